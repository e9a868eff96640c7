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
#include <QFontMetricsF>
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
#include <cmath>
#include <memory>

namespace {
// The share of a chart's width the axes at one side may take before their labels are cut.
constexpr qreal kPartAxe = 0.4;
// The widest a chart asks to be for its labels: past it, beside a list on a screen 1280 pixels
// wide, the list would have no room left.
constexpr int kLargeurMax = 720;
// The highest: a page in a window 800 pixels high.
constexpr int kHauteurMax = 560;
// Digits of a bar's value label: every digit of an amount to the cent, never an exponent.
constexpr int kChiffres = 15;

// The round step (1, 2 or 5 times a power of ten) at least `x`.
double pasRond(double x)
{
    if (!(x > 0)) return 1;
    const double p = std::pow(10.0, std::floor(std::log10(x)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * p >= x) return m * p;
    return 10 * p;
}
} // namespace

GraphiqueGrille::GraphiqueGrille(Grid* grid, QWidget* parent) : QChartView(parent), m_grid(grid)
{
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->hide();
    chart()->setMargins(QMargins(4, 4, 4, 4));
    setMinimumSize(220, 160);
    connect(chart(), &QChart::plotAreaChanged, this, [this](const QRectF& zone) {
        if (m_place || zone.isEmpty()) return;
        m_place = true;
        placer(zone);
        m_place = false;
    });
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
    // numbers and dates in the language of the screen
    c->setLocale(QLocale());
    c->setLocalizeNumbers(true);
    c->setTitle(QString());
    c->removeAllSeries();
    for (QAbstractAxis* a : c->axes()) {
        c->removeAxis(a);
        delete a;
    }
    if (m_grid) remplir(c);
    if (!c->plotArea().isEmpty()) {
        m_place = true;
        placer(c->plotArea());
        m_place = false;
    }
}

void GraphiqueGrille::reserver(qreal largeurEtiquettes, int lignes, const QFont& police,
                               qreal trace)
{
    const QFontMetricsF fm(police);
    // the axis' labels, its title turned along it, the paddings and the chart's margins
    const qreal axe = largeurEtiquettes + 2 * fm.height() + 24;
    const int largeur = int(std::ceil(qMax(axe / kPartAxe, axe + trace + 24)));
    // each line with the margins of its text, and the bottom axis with its labels and title
    const int hauteur = int(std::ceil(lignes * (fm.height() + 10) + 4 * fm.height() + 24));
    setMinimumSize(qBound(220, largeur, kLargeurMax), qBound(160, hauteur, kHauteurMax));
}

void GraphiqueGrille::changeEvent(QEvent* e)
{
    // a new language: the axes' titles, dates and numbers in it
    if (e->type() == QEvent::LocaleChange || e->type() == QEvent::LanguageChange) planifier();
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
    m_max = 0;
    setMinimumSize(220, 160);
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
    for (double v : std::as_const(valeurs)) {
        // the amount to the cent, as the grid shows it
        const double montant = std::round(v * 100) / 100;
        *barres << montant;
        m_max = qMax(m_max, montant);
    }
    barres->setLabelColor(palette().color(QPalette::WindowText));
    auto* serie = new QHorizontalBarSeries;
    serie->append(barres);
    serie->setBarWidth(0.7);
    // each bar's amount after its end, in the language of the screen
    serie->setLabelsVisible(true);
    serie->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    serie->setLabelsPrecision(kChiffres);
    chart->addSeries(serie);
    auto* axeCles = new QBarCategoryAxis;
    axeCles->append(categories);
    const QString cle = g->columnTitle(g->groupField());
    axeCles->setTitleText(cle.isEmpty() || cle == g->groupField() ? tr("Group") : cle);
    chart->addAxis(axeCles, Qt::AlignLeft);
    serie->attachAxis(axeCles);
    auto* axeMontants = new QValueAxis;
    axeMontants->setRange(0, m_max > 0 ? m_max * 1.05 : 1);
    axeMontants->setLabelFormat(QStringLiteral("%.0f"));
    axeMontants->setTickType(QValueAxis::TicksDynamic);
    axeMontants->setTickAnchor(0);
    axeMontants->setTickInterval(pasRond(axeMontants->max() / 4));
    axeMontants->setTitleText(g->columnTitle(m_montant));
    chart->addAxis(axeMontants, Qt::AlignBottom);
    serie->attachAxis(axeMontants);
    m_axeMontants = axeMontants;
    m_barres = barres;
    // every group's name whole, each on its line
    const QFontMetricsF fm(axeCles->labelsFont());
    qreal largeur = 0;
    for (const QString& c : std::as_const(categories))
        largeur = qMax(largeur, fm.horizontalAdvance(c));
    // the plot: the longest amount after its bar and a mark under it with its amount
    const QFontMetricsF fmMontants(barres->labelFont());
    const qreal montant =
        fmMontants.horizontalAdvance(chart->locale().toString(m_max, 'g', kChiffres));
    reserver(largeur, int(categories.size()), axeCles->labelsFont(), 2 * montant + 64);
}

// The amounts' axis goes far enough past the longest bar for its value label to show whole,
// with a mark at each round step that leaves its label room.
void GraphiqueCA::placer(const QRectF& plotArea)
{
    if (!m_axeMontants || !m_barres || m_max <= 0) return;
    const QLocale langue = chart()->locale();
    const QFontMetricsF fmBarres(m_barres->labelFont());
    qreal etiquette = 0;
    for (int i = 0; i < m_barres->count(); ++i)
        etiquette =
            qMax(etiquette,
                 fmBarres.horizontalAdvance(langue.toString(m_barres->at(i), 'g', kChiffres)));
    double haut = m_max * 1.05;
    const qreal libre = plotArea.width() - etiquette - 12;
    if (libre > plotArea.width() / 4) haut = qMax(haut, m_max * plotArea.width() / libre);
    if (!qFuzzyCompare(m_axeMontants->max(), haut)) m_axeMontants->setRange(0, haut);
    const QFontMetricsF fm(m_axeMontants->labelsFont());
    const qreal graduation = fm.horizontalAdvance(langue.toString(haut, 'f', 0)) + 24;
    const double pas = pasRond(haut * graduation / plotArea.width());
    if (!qFuzzyCompare(m_axeMontants->tickInterval(), pas)) m_axeMontants->setTickInterval(pas);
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
    m_jours = 0;
    setMinimumSize(220, 160);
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
    axeSalles->setTitleText(tr("Room"));
    auto* axeJours = new QDateTimeAxis;
    axeJours->setFormat(QStringLiteral("d MMM yyyy"));
    axeJours->setTitleText(tr("Day"));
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
    m_jours = int(premier.daysTo(dernier));
    axeJours->setTickCount(qBound(2, m_jours + 2, 8));
    m_axeJours = axeJours;
    // every room's name whole, each on its line
    const QFontMetricsF fm(axeSalles->labelsFont());
    qreal largeur = 0;
    for (const QString& s : std::as_const(m_salles))
        largeur = qMax(largeur, fm.horizontalAdvance(s));
    // the plot: three dates side by side
    const qreal date =
        fm.horizontalAdvance(chart->locale().toString(QDate(2026, 9, 28), axeJours->format()));
    reserver(largeur, int(m_salles.size()), axeSalles->labelsFont(), 3 * (date + 16));
}

// As many dates along the axis as their labels leave room for, never more than one a day.
void GraphiqueOccupation::placer(const QRectF& plotArea)
{
    if (!m_axeJours) return;
    const QFontMetricsF fm(m_axeJours->labelsFont());
    const QLocale langue = chart()->locale();
    // the widest a date of the axis' format can be in this language
    qreal etiquette = 0;
    for (int mois = 1; mois <= 12; ++mois)
        etiquette = qMax(etiquette, fm.horizontalAdvance(langue.toString(QDate(2026, mois, 28),
                                                                         m_axeJours->format())));
    etiquette += 16;
    const int place = int(plotArea.width() / etiquette) + 1;
    m_axeJours->setTickCount(qBound(2, qMin(place, m_jours + 2), 13));
}
