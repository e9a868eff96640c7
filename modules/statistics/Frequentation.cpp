#include "Frequentation.h"

#include "DateEdit.h"
#include "Grid.h"
#include "PageBuilder.h"
#include "PrintLinks.h"
#include "TqzDM.h"

#include <QPushButton>
#include <QTabWidget>
#include <tuple>

namespace {
struct Vue
{
    const char* lien;
    const char* requete;
    const char* cle; // what the grid groups and counts by
    const char* titre;
    const char* condition = nullptr; // joined to the period's
    const char* tri = nullptr;
};
const Vue kVues[] = {
    {"ImprimerGrilleFreqParEntreprise",
     "SELECT DISTINCT \"NoSeminaire\", \"TypeEntreprise\", \"NomEntreprise\", \"DateDebut\", "
     "\"TitreCours\", \"NomCours\" FROM \"VueSeminaires\"",
     "NomEntreprise", QT_TRANSLATE_NOOP("Frequentation", "Attendance by company")},
    {"ImprimerGrilleFreqParParticipant",
     "SELECT DISTINCT \"NoSeminaire\", \"NomCompletParticipant\", \"NomEntreprise\", "
     "\"DateDebut\", \"TitreCours\", \"NomCours\" FROM \"VueSeminaires\"",
     "NomCompletParticipant", QT_TRANSLATE_NOOP("Frequentation", "Attendance by participant")},
    // The seminars that have at least one participant, in the order of their numbers: the
    // rows and the order of the DISTINCT over the class-list view (one row per seminar, since
    // every column is the seminar's own), but read along the seminars' key instead of sorting
    // every participant of the view first (tst_same_rows compares both forms row by row).
    {"ImprimerGrilleFreqParCours",
     "SELECT s.\"NoSeminaire\", s.\"DateDebut\", s.\"TitreCours\", s.\"NomCours\", "
     "s.\"DureeEnHres\", s.\"DureeEnJours\" FROM \"tblSeminaires\" s",
     "NomCours", QT_TRANSLATE_NOOP("Frequentation", "Attendance by course"),
     "EXISTS (SELECT 1 FROM \"tblEntreprise\" e JOIN \"tblParticipants\" p "
     "ON p.\"NoEntreprise\" = e.\"NoEntreprise\" WHERE e.\"NoSeminaire\" = s.\"NoSeminaire\")",
     "ORDER BY s.\"NoSeminaire\""},
};
constexpr int kOnglets = int(sizeof kVues / sizeof kVues[0]);
} // namespace

Frequentation::Frequentation(TqzDM* dm, QWidget* parent)
    : QWidget(parent), dm(dm), m_periodes(kOnglets)
{
    page::PageBuilder ui(this, "Frequentation", 4);
    page::Panel bar = ui.row();
    std::tie(m_debut, m_fin) = bar.period("lblDateDebutFrequentation", "cboDateDebutFrequentation",
                                          "lblDateFinFrequentation", "cboDateFinFrequentation");
    QPushButton* afficher = bar.button("btnAfficherFrequentation", QT_TR_NOOP("Show"));
    QPushButton* imprimer = bar.button("btnImprimerFrequentation", QT_TR_NOOP("Print"));
    QPushButton* exporter = bar.button("btnExporterFrequentation", QT_TR_NOOP("Export"));
    bar.stretch();

    page::Tabs pg = ui.tabs("PgFrequentation");
    m_pg = pg.widget();
    m_grilles << pg.tab("TabFreqParEntreprise", QT_TR_NOOP("By company"), 4)
                     .grid("GrilleFreqParEntreprise", nullptr, "NoSeminaire",
                           {{"NoSeminaire", QT_TR_NOOP("Seminar")},
                            {"NomEntreprise", QT_TR_NOOP("Company")},
                            {"NomCours", QT_TR_NOOP("Course")},
                            {"TitreCours", QT_TR_NOOP("Title")},
                            {"DateDebut", QT_TR_NOOP("Start")}});
    m_grilles << pg.tab("TabFreqParParticipant", QT_TR_NOOP("By participant"), 4)
                     .grid("GrilleFreqParParticipant", nullptr, "NoSeminaire",
                           {{"NoSeminaire", QT_TR_NOOP("Seminar")},
                            {"NomCompletParticipant", QT_TR_NOOP("Participant")},
                            {"NomEntreprise", QT_TR_NOOP("Company")},
                            {"NomCours", QT_TR_NOOP("Course")},
                            {"TitreCours", QT_TR_NOOP("Title")},
                            {"DateDebut", QT_TR_NOOP("Start")}});
    m_grilles << pg.tab("TabFreqParCours", QT_TR_NOOP("By course"), 4)
                     .grid("GrilleFreqParCours", nullptr, "NoSeminaire",
                           {{"NoSeminaire", QT_TR_NOOP("Seminar")},
                            {"NomCours", QT_TR_NOOP("Course")},
                            {"TitreCours", QT_TR_NOOP("Title")},
                            {"DateDebut", QT_TR_NOOP("Start")},
                            {"DureeEnHres", QT_TR_NOOP("Hours")},
                            {"DureeEnJours", QT_TR_NOOP("Days")}});

    TComponentPrinter* printer = TComponentPrinter::instance();
    for (int i = 0; i < kOnglets; ++i) {
        m_grilles[i]->setGroupField(QString::fromLatin1(kVues[i].cle));
        m_grilles[i]->setFilterVisible(true);
        const QString lien = QString::fromLatin1(kVues[i].lien);
        printer->addLink(lien, m_grilles[i]);
        printer->setLinkTitle(lien, [this, i] {
            const QString titre = tr(kVues[i].titre);
            const QString periode = m_periodes[i].texte();
            return periode.isEmpty() ? titre : titre + QLatin1Char(' ') + periode;
        });
    }

    connect(afficher, &QPushButton::clicked, this, &Frequentation::btnAfficherFrequentationClick);
    connect(imprimer, &QPushButton::clicked, this, &Frequentation::btnImprimerFrequentationClick);
    connect(exporter, &QPushButton::clicked, this, &Frequentation::btnExporterFrequentationClick);
}

void Frequentation::btnAfficherFrequentationClick()
{
    const int i = m_pg->currentIndex();
    if (i < 0 || i >= kOnglets) return;
    PeriodeStatistiques periode;
    if (!periode.lire(m_debut, m_fin)) return; // every grid keeps what it showed
    if (AfficherSurRequete(dm, m_grilles[i], QString::fromLatin1(kVues[i].requete), periode, {},
                           QString::fromLatin1(kVues[i].condition),
                           QString::fromLatin1(kVues[i].tri)))
        m_periodes[i] = periode;
}

void Frequentation::btnImprimerFrequentationClick()
{
    const int i = m_pg->currentIndex();
    if (i >= 0 && i < kOnglets) ImprimerLien(QString::fromLatin1(kVues[i].lien));
}

void Frequentation::btnExporterFrequentationClick()
{
    const int i = m_pg->currentIndex();
    if (i >= 0 && i < kOnglets) ExporterListe(m_grilles[i]);
}
