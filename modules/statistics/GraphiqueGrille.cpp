#include "GraphiqueGrille.h"

#include "Grid.h"
#include "dataset/Dataset.h"
#include "dataset/DatasetModel.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QEvent>
#include <QGraphicsLayout>
#include <QHorizontalBarSeries>
#include <QLocale>
#include <QMap>
#include <QPainter>
#include <QScatterSeries>
#include <QTableView>
#include <QTimer>
#include <QValueAxis>

#include <algorithm>
#include <memory>

GraphiqueGrille::GraphiqueGrille(Grid* grid, QWidget* parent) : QChartView(parent), m_grid(grid)
{
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->hide();
    chart()->setMargins(QMargins(4, 4, 4, 4));
    setMinimumSize(220, 160);
    QAbstractItemModel* rows = grid->view()->model();
    connect(rows, &QAbstractItemModel::modelReset, this, &GraphiqueGrille::planifier);
    connect(rows, &QAbstractItemModel::layoutChanged, this, &GraphiqueGrille::planifier);
    connect(rows, &QAbstractItemModel::rowsInserted, this, &GraphiqueGrille::planifier);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &GraphiqueGrille::planifier);
    connect(rows, &QAbstractItemModel::dataChanged, this, &GraphiqueGrille::planifier);
}

void GraphiqueGrille::planifier()
{
    // a burst of changes (rows read in batches) draws once
    if (m_planifie) return;
    m_planifie = true;
    QTimer::singleShot(0, this, [this] {
        m_planifie = false;
        actualiser();
    });
}

void GraphiqueGrille::actualiser()
{
    QChart* c = chart();
    c->setTitle(QString());
    c->removeAllSeries();
    for (QAbstractAxis* a : c->axes()) {
        c->removeAxis(a);
        delete a;
    }
    if (m_grid) remplir(c);
}

void GraphiqueGrille::changeEvent(QEvent* e)
{
    // a new language: the axes' dates and numbers in it
    if (e->type() == QEvent::LocaleChange) planifier();
    QChartView::changeEvent(e);
}

void GraphiqueGrille::imprimer(QPainter& p, const QRectF& area)
{
    if (area.isEmpty() || !m_grid) return;
    // a chart of its own, laid out at a screen size of the page's proportions and drawn scaled
    // onto the page: the one on screen keeps its size, and items it has let go of are not
    // drawn
    std::unique_ptr<GraphiqueGrille> copie(nouveau());
    QChart* c = copie->chart();
    const qreal w = 760;
    c->resize(w, w * area.height() / area.width());
    copie->actualiser();
    c->layout()->activate();
    copie->scene()->render(&p, area, QRectF(QPointF(0, 0), c->size()), Qt::KeepAspectRatio);
}

// --- turnover by key

GraphiqueCA::GraphiqueCA(Grid* grid, const QString& champMontant, QWidget* parent)
    : GraphiqueGrille(grid, parent), m_montant(champMontant)
{
    setObjectName(grid->objectName() + QStringLiteral("Graphique"));
}

void GraphiqueCA::remplir(QChart* chart)
{
    m_categories.clear();
    m_valeurs.clear();
    Grid* g = grid();
    Dataset* ds = g->dataset();
    if (!ds || !ds->isActive() || g->groups()->groupColumn() < 0) return;
    const int colonne = ds->fieldIndex(m_montant);
    const int somme = int(g->groups()->sumColumns().indexOf(colonne));
    if (somme < 0) return;
    for (const GroupModel::Entry& e : g->groups()->allEntries()) {
        if (!e.group) continue;
        m_categories << (e.text.isEmpty() ? QStringLiteral("\u2014") : e.text);
        m_valeurs << e.sums.value(somme);
    }
    if (m_categories.isEmpty()) return;
    if (m_categories.size() > MaxBarres) replier();
    // the first group on top, as in the grid
    QStringList categories = m_categories;
    QVector<double> valeurs = m_valeurs;
    std::reverse(categories.begin(), categories.end());
    std::reverse(valeurs.begin(), valeurs.end());
    auto* barres = new QBarSet(g->columnTitle(m_montant));
    double max = 0;
    for (double v : std::as_const(valeurs)) {
        *barres << v;
        max = qMax(max, v);
    }
    auto* serie = new QHorizontalBarSeries;
    serie->append(barres);
    serie->setBarWidth(0.7);
    chart->addSeries(serie);
    auto* axeCles = new QBarCategoryAxis;
    axeCles->append(categories);
    chart->addAxis(axeCles, Qt::AlignLeft);
    serie->attachAxis(axeCles);
    auto* axeMontants = new QValueAxis;
    axeMontants->setRange(0, max > 0 ? max * 1.05 : 1);
    axeMontants->setLabelFormat(QStringLiteral("%.0f"));
    axeMontants->applyNiceNumbers();
    chart->addAxis(axeMontants, Qt::AlignBottom);
    serie->attachAxis(axeMontants);
}

// Thousands of bars draw slowly and read as nothing: the biggest groups keep their bar, in the
// grid's order, and the others share the last one.
void GraphiqueCA::replier()
{
    QVector<int> rang(m_valeurs.size());
    for (int i = 0; i < rang.size(); ++i)
        rang[i] = i;
    std::stable_sort(rang.begin(), rang.end(),
                     [this](int a, int b) { return m_valeurs[a] > m_valeurs[b]; });
    QVector<bool> garde(m_valeurs.size(), false);
    for (int k = 0; k < MaxBarres - 1; ++k)
        garde[rang[k]] = true;
    QStringList categories;
    QVector<double> valeurs;
    double autres = 0;
    for (int i = 0; i < m_valeurs.size(); ++i) {
        if (garde[i]) {
            categories << m_categories[i];
            valeurs << m_valeurs[i];
        } else {
            autres += m_valeurs[i];
        }
    }
    categories << tr("%n others", nullptr, int(m_valeurs.size()) - (MaxBarres - 1));
    valeurs << autres;
    m_categories = categories;
    m_valeurs = valeurs;
}

// --- rooms by day

GraphiqueOccupation::GraphiqueOccupation(Grid* grid, QWidget* parent)
    : GraphiqueGrille(grid, parent)
{
    setObjectName(QStringLiteral("GraphiqueOccupationSalles"));
}

void GraphiqueOccupation::remplir(QChart* chart)
{
    m_salles.clear();
    m_marques = 0;
    Grid* g = grid();
    Dataset* ds = g->dataset();
    if (!ds || !ds->isActive()) return;
    const int jour = ds->fieldIndex(QStringLiteral("DateSeminaire"));
    const int salle = ds->fieldIndex(QStringLiteral("Salle"));
    if (jour < 0 || salle < 0) return;
    // the rows the grid holds, as filtered
    QMap<QString, QVector<QDate>> jours; // room -> its days, rooms in name order
    QAbstractItemModel* rows = g->proxy();
    const int n = qMin(rows->rowCount(), int(MaxMarques));
    for (int r = 0; r < n; ++r) {
        const QDate d = rows->index(r, jour).data(Qt::EditRole).toDate();
        if (!d.isValid()) continue;
        const QString s = rows->index(r, salle).data(Qt::DisplayRole).toString();
        jours[s.isEmpty() ? QStringLiteral("\u2014") : s] << d;
        ++m_marques;
    }
    if (jours.isEmpty()) return;
    if (rows->rowCount() > n) chart->setTitle(tr("The first %1 seminar dates").arg(n));
    m_salles = jours.keys();
    auto* axeSalles = new QCategoryAxis;
    axeSalles->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axeSalles->setRange(-0.5, m_salles.size() - 0.5);
    auto* axeJours = new QDateTimeAxis;
    axeJours->setFormat(QStringLiteral("d MMM yy"));
    chart->addAxis(axeJours, Qt::AlignBottom);
    chart->addAxis(axeSalles, Qt::AlignLeft);
    for (int y = 0; y < m_salles.size(); ++y) // labels from the bottom up, as the axis wants
        axeSalles->append(m_salles[m_salles.size() - 1 - y], y);
    QDate premier, dernier;
    for (int i = 0; i < m_salles.size(); ++i) {
        const int y = int(m_salles.size()) - 1 - i; // the first room on top
        auto* serie = new QScatterSeries;
        serie->setName(m_salles[i]);
        serie->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        serie->setMarkerSize(10);
        for (const QDate& d : jours.value(m_salles[i])) {
            serie->append(QDateTime(d, QTime(12, 0)).toMSecsSinceEpoch(), y);
            if (!premier.isValid() || d < premier) premier = d;
            if (!dernier.isValid() || d > dernier) dernier = d;
        }
        chart->addSeries(serie);
        serie->attachAxis(axeJours);
        serie->attachAxis(axeSalles);
    }
    axeJours->setRange(QDateTime(premier, QTime(0, 0)).addSecs(-6 * 3600),
                       QDateTime(dernier.addDays(1), QTime(6, 0)));
    axeJours->setTickCount(qBound(2, int(premier.daysTo(dernier)) + 2, 8));
}
