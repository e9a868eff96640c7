#include "ChiffreAffaires.h"

#include "DateEdit.h"
#include "GraphiqueGrille.h"
#include "Grid.h"
#include "ListeSeminaires.h"
#include "PageBuilder.h"
#include "dataset/Dataset.h"

#include <QEvent>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <tuple>

namespace {
// The month of the seminar's first day with its year ("March 2026"), in the active language:
// the month tab's groups, ordered by the first day.
void ajouterMoisAnnee(Dataset* ds)
{
    ds->addCalcField(QStringLiteral("MoisAnnee"), fb::Column::Text);
    ds->setCalcHandler([](Dataset& d, int row) {
        const QDate debut = d.value(row, QStringLiteral("DateDebut")).toDate();
        d.setCalc(QStringLiteral("MoisAnnee"),
                  debut.isValid() ? QLocale().standaloneMonthName(debut.month()) +
                                        QLatin1Char(' ') + QString::number(debut.year())
                                  : QString());
    });
}

// Each payment is one company's registration to one seminar: the lists carry the
// registration's number ("NoEntreprise", not shown) so that two companies that paid the same
// amount stay two rows.
struct Vue
{
    const char* lien;
    const char* requete; // the SELECT list, over kDepuis (unless entiere)
    const char* cle;     // what the grid groups and sums by
    const char* ordre;   // what orders the groups (null: the key)
    const char* titre;
    const char* tri;
    void (*preparer)(Dataset*) = nullptr; // calculated fields of the list
    bool entiere = false; // requete is the whole query, with its own conditions and order
};
// Each row is one company's registration that has at least one participant, with its
// seminar: the rows and the order of the DISTINCT over the class-list view these lists were
// first written as (the company's key is among its columns, the others are the seminar's or
// the company's own), read from the registrations and their seminars instead of sorting every
// participant of the view first (tst_same_rows compares both forms row by row).
//
// The registrations are read along an index in the lists' order (seminar, amount and
// registration), so the first rows come at once instead of after a sort of the whole period.
// Over a period, the walk starts at the lowest number of the period's seminars and stops after
// the highest, both found among the period's own seminars along the index of first days: the
// seminar's own condition still decides, these bounds only spare the walk what lies outside
// them. An open end of the period sets no bound (nothing is looked up for it), and a period
// without seminars walks nothing. The list by company, ordered by the company's name within a
// seminar, is read seminar after seminar by the database's own procedure, each seminar's
// registrations sorted among themselves.
const char* const kDepuis =
    " FROM \"tblEntreprise\" e JOIN \"tblSeminaires\" s ON s.\"NoSeminaire\" = e.\"NoSeminaire\"";
const char* const kAvecParticipant =
    "EXISTS (SELECT 1 FROM \"tblParticipants\" p WHERE p.\"NoEntreprise\" = e.\"NoEntreprise\") "
    "AND e.\"NoSeminaire\" >= CASE WHEN CAST(:DateDebut AS DATE) IS NULL THEN -2147483648 ELSE "
    "COALESCE((SELECT MIN(b.\"NoSeminaire\") FROM \"tblSeminaires\" b WHERE b.\"DateDebut\" "
    "BETWEEN :DateDebut AND COALESCE(:DateFin, DATE '9999-12-31')), 2147483647) END "
    "AND e.\"NoSeminaire\" <= CASE WHEN CAST(:DateFin AS DATE) IS NULL THEN 2147483647 ELSE "
    "COALESCE((SELECT MAX(b.\"NoSeminaire\") FROM \"tblSeminaires\" b WHERE b.\"DateDebut\" "
    "BETWEEN COALESCE(:DateDebut, DATE '0001-01-01') AND :DateFin), -2147483648) END";
const char* const kOrdreInscriptions =
    "ORDER BY e.\"NoSeminaire\", e.\"MontantPaye\", e.\"NoEntreprise\"";
const Vue kVues[] = {
    {"ImprimerGrilleCAParEntreprise",
     "SELECT \"NoSeminaire\", \"NomEntreprise\", \"DateDebut\", \"TitreCours\", \"NomCours\", "
     "\"MontantPaye\", \"NoEntreprise\" FROM \"ChiffreAffairesParEntreprise\"(:DateDebut, "
     ":DateFin)",
     "NomEntreprise", nullptr, QT_TRANSLATE_NOOP("ChiffreAffaires", "Turnover by company"), nullptr,
     nullptr, true},
    {"ImprimerGrilleCAParCours",
     "SELECT s.\"NoSeminaire\", s.\"TitreCours\", s.\"DateDebut\", s.\"NomCours\", "
     "e.\"MontantPaye\", e.\"NoEntreprise\"",
     "NomCours", nullptr, QT_TRANSLATE_NOOP("ChiffreAffaires", "Turnover by course"),
     kOrdreInscriptions},
    {"ImprimerGrilleCAParSeminaire",
     "SELECT s.\"NoSeminaire\", s.\"DateDebut\", s.\"TitreCours\", s.\"NomCours\", "
     "e.\"MontantPaye\", e.\"NoEntreprise\"",
     "NoSeminaire", nullptr, QT_TRANSLATE_NOOP("ChiffreAffaires", "Turnover by seminar"),
     kOrdreInscriptions},
    {"ImprimerGrilleCAParTypeCours",
     "SELECT s.\"NoSeminaire\", s.\"TypeSession\", s.\"NomCours\", s.\"DateDebut\", "
     "e.\"MontantPaye\", e.\"NoEntreprise\"",
     "TypeSession", nullptr, QT_TRANSLATE_NOOP("ChiffreAffaires", "Turnover by session type"),
     kOrdreInscriptions},
    {"ImprimerGrilleCAParMois",
     "SELECT s.\"NoSeminaire\", s.\"DateDebut\", EXTRACT(MONTH FROM s.\"DateDebut\") AS "
     "\"Mois\", s.\"TitreCours\", s.\"NomCours\", e.\"MontantPaye\", e.\"NoEntreprise\"",
     "MoisAnnee", "DateDebut", QT_TRANSLATE_NOOP("ChiffreAffaires", "Turnover by month"),
     kOrdreInscriptions, ajouterMoisAnnee},
};
constexpr int kOnglets = int(sizeof kVues / sizeof kVues[0]);
const QString kMontant = QStringLiteral("MontantPaye");
} // namespace

ChiffreAffaires::ChiffreAffaires(TqzDM* dm, QWidget* parent)
    : ChiffreAffaires(PageContext::standard(dm), parent)
{
}

ChiffreAffaires::ChiffreAffaires(const PageContext& context, QWidget* parent)
    : QWidget(parent), m_listes(new PageLists(context, this))
{
    page::PageBuilder ui(this, "ChiffreAffaires", 4);
    page::Panel bar = ui.row();
    std::tie(m_debut, m_fin) =
        bar.period("lblDateDebut", "cboDateDebut", "lblDateFin", "cboDateFin");
    QPushButton* afficher = bar.button("btnAfficherCA", QT_TR_NOOP("Show"));
    QPushButton* imprimer = bar.button("btnImprimerCA", QT_TR_NOOP("Print"));
    QPushButton* exporter = bar.button("btnExporterCA", QT_TR_NOOP("Export"));
    bar.stretch();

    page::Tabs pg = ui.tabs("PgChiffreAffaires");
    m_pg = pg.widget();
    batirOnglets(pg);
    // the month tab's groups, named in the print
    Grid* parMois = m_grilles[4];
    ui.texts().add(QT_TR_NOOP("Month"), [parMois](const QString& t) {
        parMois->setColumnTitle(QStringLiteral("MoisAnnee"), t);
    });
    batirListes();
    m_listes->bindTabs(m_pg, afficher, imprimer, exporter);
}

void ChiffreAffaires::batirOnglets(page::Tabs& pg)
{
    // beside the chart: the course's title says which course it is
    onglet(pg, "TabParEntreprise", QT_TR_NOOP("By company"), "GrilleCAParEntreprise",
           {{"NoSeminaire", QT_TR_NOOP("Seminar")},
            {"TitreCours", QT_TR_NOOP("Title")},
            {"NomEntreprise", QT_TR_NOOP("Company")},
            {"MontantPaye", QT_TR_NOOP("Amount paid")}});
    onglet(pg, "TabParCours", QT_TR_NOOP("By course"), "GrilleCAParCours",
           {{"NoSeminaire", QT_TR_NOOP("Seminar")},
            {"NomCours", QT_TR_NOOP("Course")},
            {"TitreCours", QT_TR_NOOP("Title")},
            {"DateDebut", QT_TR_NOOP("Start")},
            {"MontantPaye", QT_TR_NOOP("Amount paid")}});
    onglet(pg, "TabSeminaire", QT_TR_NOOP("By seminar"), "GrilleCAParSeminaire",
           {{"NoSeminaire", QT_TR_NOOP("Seminar")},
            {"NomCours", QT_TR_NOOP("Course")},
            {"TitreCours", QT_TR_NOOP("Title")},
            {"MontantPaye", QT_TR_NOOP("Amount paid")}});
    onglet(pg, "TabTypeSession", QT_TR_NOOP("By session type"), "GrilleCAParTypeCours",
           {{"NoSeminaire", QT_TR_NOOP("Seminar")},
            {"TypeSession", QT_TR_NOOP("Session type")},
            {"NomCours", QT_TR_NOOP("Course")},
            {"MontantPaye", QT_TR_NOOP("Amount paid")}});
    onglet(pg, "TabMois", QT_TR_NOOP("By month"), "GrilleCAParMois",
           {{"NoSeminaire", QT_TR_NOOP("Seminar")},
            {"NomCours", QT_TR_NOOP("Course")},
            {"TitreCours", QT_TR_NOOP("Title")},
            {"MontantPaye", QT_TR_NOOP("Turnover")},
            {"DateDebut", QT_TR_NOOP("Start")},
            {"Mois", QT_TR_NOOP("Month")}});
}

// The next tab: its grid grouped by the key of its list, with the group sums and the total of
// the amounts, and the bars of the groups beside it.
void ChiffreAffaires::onglet(page::Tabs& pg, const char* nom, const char* titre, const char* grille,
                             std::initializer_list<page::Column> colonnes)
{
    const Vue& v = kVues[m_grilles.size()];
    page::Panel t = pg.tab(nom, titre, 4).split(Qt::Horizontal);
    Grid* g = t.grid(grille, nullptr, "NoSeminaire", colonnes);
    g->setGroupField(QString::fromLatin1(v.cle));
    if (v.ordre) g->setGroupOrderField(QString::fromLatin1(v.ordre));
    g->setGroupSum(kMontant);
    g->setFooterSum(kMontant);
    g->setFilterVisible(true);
    auto* graphique = new GraphiqueCA(g, kMontant, t.widget());
    t.add(graphique);
    t.setStretches({3, 2});
    m_grilles << g;
    m_graphiques << graphique;
}

// Tab i shows list i: the paying registrations of the period's seminars; its print is the
// grouped list, then the chart.
void ChiffreAffaires::batirListes()
{
    for (int i = 0; i < kOnglets; ++i) {
        const Vue& v = kVues[i];
        DeclaredList l = listeParPremierJour(m_grilles[i], m_debut, m_fin);
        if (v.entiere) {
            l.select = QString::fromLatin1(v.requete);
        } else {
            l.select = QString::fromLatin1(v.requete) + QLatin1String(kDepuis);
            l.condition = QString::fromLatin1(kAvecParticipant);
            l.order = QString::fromLatin1(v.tri);
        }
        if (v.preparer) l.prepare = v.preparer;
        l.printLink = v.lien;
        l.titleContext = "ChiffreAffaires";
        l.title = v.titre;
        GraphiqueCA* graphique = m_graphiques[i];
        l.picture = [graphique](QPainter& p, const QRectF& r) { graphique->imprimer(p, r); };
        m_listes->add(std::move(l));
    }
}

void ChiffreAffaires::changeEvent(QEvent* e)
{
    Grid* parMois = m_grilles.value(4);
    Dataset* mois = parMois ? parMois->dataset() : nullptr;
    if (e->type() == QEvent::LocaleChange && mois && mois->isActive()) {
        // the month names are calculated as the rows are read: read them again, all of them
        // (a list that cannot be read again keeps the rows it has)
        try {
            mois->refresh();
        } catch (const fb::Error&) {
            mois->discardEdits();
        }
        parMois->fetchAllRows();
    }
    QWidget::changeEvent(e);
}
