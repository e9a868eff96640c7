#include "ChiffreAffaires.h"

#include "DateEdit.h"
#include "GraphiqueGrille.h"
#include "Grid.h"
#include "PageBuilder.h"
#include "PrintLinks.h"
#include "TqzDM.h"

#include <QEvent>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <tuple>

namespace {
// Each payment is one company's registration to one seminar: the lists carry the
// registration's number ("NoEntreprise", not shown) so that two companies that paid the same
// amount stay two rows.
struct Vue
{
    const char* lien;
    const char* requete; // the SELECT list, over kDepuis
    const char* cle;     // what the grid groups and sums by
    const char* ordre;   // what orders the groups (null: the key)
    const char* titre;
    const char* tri;
};
// Each row is one company's registration that has at least one participant, with its
// seminar: the rows and the order of the DISTINCT over the class-list view these lists were
// first written as (the company's key is among its columns, the others are the seminar's or
// the company's own), read from the seminars and their companies instead of sorting every
// participant of the view first (tst_same_rows compares both forms row by row).
const char* const kDepuis =
    " FROM \"tblSeminaires\" s JOIN \"tblEntreprise\" e ON e.\"NoSeminaire\" = s.\"NoSeminaire\"";
const char* const kAvecParticipant =
    "EXISTS (SELECT 1 FROM \"tblParticipants\" p WHERE p.\"NoEntreprise\" = e.\"NoEntreprise\")";
const char* const kOrdreInscriptions =
    "ORDER BY s.\"NoSeminaire\", e.\"MontantPaye\", e.\"NoEntreprise\"";
const Vue kVues[] = {
    {"ImprimerGrilleCAParEntreprise",
     "SELECT s.\"NoSeminaire\", e.\"NomEntreprise\", s.\"DateDebut\", s.\"TitreCours\", "
     "s.\"NomCours\", e.\"MontantPaye\", e.\"NoEntreprise\"",
     "NomEntreprise", nullptr, QT_TRANSLATE_NOOP("ChiffreAffaires", "Turnover by company"),
     "ORDER BY s.\"NoSeminaire\", e.\"NomEntreprise\", e.\"MontantPaye\", e.\"NoEntreprise\""},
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
     kOrdreInscriptions},
};
constexpr int kOnglets = int(sizeof kVues / sizeof kVues[0]);
const QString kMontant = QStringLiteral("MontantPaye");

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
} // namespace

ChiffreAffaires::ChiffreAffaires(TqzDM* dm, QWidget* parent)
    : QWidget(parent), dm(dm), m_periodes(kOnglets)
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
    page::Panel t0 = pg.tab("TabParEntreprise", QT_TR_NOOP("By company"), 4).split(Qt::Horizontal);
    m_grilles << t0.grid("GrilleCAParEntreprise", nullptr, "NoSeminaire",
                         {{"NoSeminaire", QT_TR_NOOP("Seminar")},
                          {"NomCours", QT_TR_NOOP("Course")},
                          {"TitreCours", QT_TR_NOOP("Title")},
                          {"NomEntreprise", QT_TR_NOOP("Company")},
                          {"MontantPaye", QT_TR_NOOP("Amount paid")}});
    page::Panel t1 = pg.tab("TabParCours", QT_TR_NOOP("By course"), 4).split(Qt::Horizontal);
    m_grilles << t1.grid("GrilleCAParCours", nullptr, "NoSeminaire",
                         {{"NoSeminaire", QT_TR_NOOP("Seminar")},
                          {"NomCours", QT_TR_NOOP("Course")},
                          {"TitreCours", QT_TR_NOOP("Title")},
                          {"DateDebut", QT_TR_NOOP("Start")},
                          {"MontantPaye", QT_TR_NOOP("Amount paid")}});
    page::Panel t2 = pg.tab("TabSeminaire", QT_TR_NOOP("By seminar"), 4).split(Qt::Horizontal);
    m_grilles << t2.grid("GrilleCAParSeminaire", nullptr, "NoSeminaire",
                         {{"NoSeminaire", QT_TR_NOOP("Seminar")},
                          {"NomCours", QT_TR_NOOP("Course")},
                          {"TitreCours", QT_TR_NOOP("Title")},
                          {"MontantPaye", QT_TR_NOOP("Amount paid")}});
    page::Panel t3 =
        pg.tab("TabTypeSession", QT_TR_NOOP("By session type"), 4).split(Qt::Horizontal);
    m_grilles << t3.grid("GrilleCAParTypeCours", nullptr, "NoSeminaire",
                         {{"NoSeminaire", QT_TR_NOOP("Seminar")},
                          {"TypeSession", QT_TR_NOOP("Session type")},
                          {"NomCours", QT_TR_NOOP("Course")},
                          {"MontantPaye", QT_TR_NOOP("Amount paid")}});
    page::Panel t4 = pg.tab("TabMois", QT_TR_NOOP("By month"), 4).split(Qt::Horizontal);
    m_grilles << t4.grid("GrilleCAParMois", nullptr, "NoSeminaire",
                         {{"NoSeminaire", QT_TR_NOOP("Seminar")},
                          {"NomCours", QT_TR_NOOP("Course")},
                          {"TitreCours", QT_TR_NOOP("Title")},
                          {"MontantPaye", QT_TR_NOOP("Turnover")},
                          {"DateDebut", QT_TR_NOOP("Start")},
                          {"Mois", QT_TR_NOOP("Month")}});
    page::Panel* tabs[] = {&t0, &t1, &t2, &t3, &t4};

    // the month tab's groups, named in the print
    Grid* parMois = m_grilles[4];
    ui.texts().add(QT_TR_NOOP("Month"), [parMois](const QString& t) {
        parMois->setColumnTitle(QStringLiteral("MoisAnnee"), t);
    });

    TComponentPrinter* printer = TComponentPrinter::instance();
    for (int i = 0; i < kOnglets; ++i) {
        Grid* g = m_grilles[i];
        g->setGroupField(QString::fromLatin1(kVues[i].cle));
        if (kVues[i].ordre) g->setGroupOrderField(QString::fromLatin1(kVues[i].ordre));
        g->setGroupSum(kMontant);
        g->setFooterSum(kMontant);
        g->setFilterVisible(true);
        auto* graphique = new GraphiqueCA(g, kMontant, tabs[i]->widget());
        tabs[i]->add(graphique);
        tabs[i]->setStretches({3, 2});
        m_graphiques << graphique;

        const QString lien = QString::fromLatin1(kVues[i].lien);
        printer->addLink(lien, g);
        printer->setLinkTitle(lien, [this, i] {
            const QString titre = tr(kVues[i].titre);
            const QString periode = m_periodes[i].texte();
            return periode.isEmpty() ? titre : titre + QLatin1Char(' ') + periode;
        });
        printer->setLinkPicture(
            lien, [graphique](QPainter& p, const QRectF& r) { graphique->imprimer(p, r); });
    }

    connect(afficher, &QPushButton::clicked, this, &ChiffreAffaires::btnAfficherCAClick);
    connect(imprimer, &QPushButton::clicked, this, &ChiffreAffaires::btnImprimerCAClick);
    connect(exporter, &QPushButton::clicked, this, &ChiffreAffaires::btnExporterCAClick);
}

void ChiffreAffaires::btnAfficherCAClick()
{
    const int i = m_pg->currentIndex();
    if (i < 0 || i >= kOnglets) return;
    PeriodeStatistiques periode;
    if (!periode.lire(m_debut, m_fin)) return; // every grid keeps what it showed
    const auto preparer =
        i == 4 ? std::function<void(Dataset*)>(ajouterMoisAnnee) : std::function<void(Dataset*)>();
    if (AfficherSurRequete(dm, m_grilles[i],
                           QString::fromLatin1(kVues[i].requete) + QLatin1String(kDepuis), periode,
                           preparer, QString::fromLatin1(kAvecParticipant),
                           QString::fromLatin1(kVues[i].tri)))
        m_periodes[i] = periode;
}

void ChiffreAffaires::changeEvent(QEvent* e)
{
    Dataset* mois = m_grilles[4]->dataset();
    if (e->type() == QEvent::LocaleChange && mois && mois->isActive()) {
        // the month names are calculated as the rows are read: read them again, all of them
        try {
            mois->refresh();
        } catch (const fb::Error&) {
            mois->discardEdits();
        }
        m_grilles[4]->fetchAllRows();
    }
    QWidget::changeEvent(e);
}

void ChiffreAffaires::btnImprimerCAClick()
{
    const int i = m_pg->currentIndex();
    if (i >= 0 && i < kOnglets) ImprimerLien(QString::fromLatin1(kVues[i].lien));
}

void ChiffreAffaires::btnExporterCAClick()
{
    const int i = m_pg->currentIndex();
    if (i >= 0 && i < kOnglets) ExporterListe(m_grilles[i]);
}
