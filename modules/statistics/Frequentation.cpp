#include "Frequentation.h"

#include "DateEdit.h"
#include "Grid.h"
#include "ListeSeminaires.h"
#include "PageBuilder.h"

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
    // The company names, then the participants' names, with a participant in each seminar of
    // the period: the rows and the order of the DISTINCT over the class-list view these lists
    // were first written as, read seminar after seminar by the database's own procedures, each
    // seminar's few rows sorted among themselves, so that the first rows come at once instead
    // of after a sort of the whole period (tst_same_rows compares both forms row by row).
    {"ImprimerGrilleFreqParEntreprise",
     "SELECT \"NoSeminaire\", \"TypeEntreprise\", \"NomEntreprise\", \"DateDebut\", "
     "\"TitreCours\", \"NomCours\" FROM \"FrequentationParEntreprise\"(:DateDebut, :DateFin)",
     "NomEntreprise", QT_TRANSLATE_NOOP("Frequentation", "Attendance by company")},
    {"ImprimerGrilleFreqParParticipant",
     "SELECT \"NoSeminaire\", \"NomCompletParticipant\", \"NomEntreprise\", \"DateDebut\", "
     "\"TitreCours\", \"NomCours\" FROM \"FrequentationParParticipant\"(:DateDebut, :DateFin)",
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
    : Frequentation(PageContext::standard(dm), parent)
{
}

Frequentation::Frequentation(const PageContext& context, QWidget* parent)
    : QWidget(parent), m_listes(new PageLists(context, this))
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
    batirOnglets(pg);
    batirListes();
    m_listes->bindTabs(m_pg, afficher, imprimer, exporter);
}

void Frequentation::batirOnglets(page::Tabs& pg)
{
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
}

// Tab i shows list i: its own query over the period, grouped by its key.
void Frequentation::batirListes()
{
    for (int i = 0; i < kOnglets; ++i) {
        const Vue& v = kVues[i];
        m_grilles[i]->setGroupField(QString::fromLatin1(v.cle));
        m_grilles[i]->setFilterVisible(true);
        DeclaredList l = listeParPremierJour(m_grilles[i], m_debut, m_fin);
        l.select = QString::fromLatin1(v.requete);
        l.condition = QString::fromLatin1(v.condition);
        l.order = QString::fromLatin1(v.tri);
        l.printLink = v.lien;
        l.titleContext = "Frequentation";
        l.title = v.titre;
        m_listes->add(std::move(l));
    }
}
