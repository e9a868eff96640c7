/*
 * Builds the five ready-made staff lists as tabs of one tab control, under a Show, Print and
 * Export bar, and declares one list per tab to a PageLists that ties the three buttons to the
 * tabs. The four staff tabs put their grids on the personnel source and reread the whole
 * tblPersonnel. The birthdays tab reads a view of its own. Lists are added in the same order as
 * the tabs and as kListes, which also gives the print links, the titles and the names that
 * nommerListe puts into the button hints.
 */
#include "ListesEmployes.h"

#include "Catalogue.h"
#include "Grid.h"
#include "PageBuilder.h"
#include "PageLists.h"
#include "TqzDM.h"

#include <QPushButton>
#include <QTabWidget>

namespace {
// One row per tab. The print link and title go into the tab's DeclaredList, and the name goes into
// the Show and Print hints.
struct Liste
{
    const char* lien;
    const char* nom; // as the buttons' hints name it, after the catalogue's verb
    const char* titre;
};
// in the order of the tabs
const Liste kListes[5] = {
    {"ImprimerGrilleListeEmployes", "la liste des employ\u00e9s",
     QT_TRANSLATE_NOOP("ListesEmployes", "Employees")},
    {"ImprimerGrilleListeTel", "la liste t\u00e9l\u00e9phonique",
     QT_TRANSLATE_NOOP("ListesEmployes", "Telephone list")},
    {"ImprimerGrilleListeSalaires", "la liste des salaires",
     QT_TRANSLATE_NOOP("ListesEmployes", "Salaries")},
    {"ImprimerGrilleListeAnciennete", "la liste d'anciennet\u00e9",
     QT_TRANSLATE_NOOP("ListesEmployes", "Seniority")},
    {"ImprimerGrilleListeAnniversaire", "la liste des anniversaires",
     QT_TRANSLATE_NOOP("ListesEmployes", "Birthdays")},
};

// Starts the list for tab index from kListes, so index must be 0 to 4. Callers then add the
// dataset, query and order, which differ between the staff tabs and the birthdays.
DeclaredList liste(int index, Grid* grille)
{
    DeclaredList l;
    l.grid = grille;
    l.printLink = kListes[index].lien;
    l.titleContext = "ListesEmployes";
    l.title = kListes[index].titre;
    return l;
}
} // namespace

ListesEmployes::ListesEmployes(TqzDM* dm, QWidget* parent)
    : ListesEmployes(PageContext::standard(dm), parent)
{
}

ListesEmployes::ListesEmployes(const PageContext& context, QWidget* parent)
    : QWidget(parent), m_lists(new PageLists(context, this))
{
    page::PageBuilder ui(this, "TabListePersonnel", 4);
    page::Panel bar = ui.row();
    m_afficher = bar.button("btnAfficherListes", QT_TR_NOOP("Show"));
    m_imprimer = bar.button("btnImprimerListe", QT_TR_NOOP("Print"));
    QPushButton* exporter = bar.button("btnExporterListeEmployes", QT_TR_NOOP("Export"));
    bar.stretch();

    // The staff tabs are built first and the birthdays last, which makes tab 4 the birthdays, as
    // kListes expects.
    page::Tabs pg = ui.tabs("PgListesEmployes");
    m_pg = pg.widget();
    batirListesPersonnel(pg);
    batirAnniversaires(pg);

    connect(m_afficher, &QPushButton::clicked, this, &ListesEmployes::nommerListe);
    m_lists->bindTabs(m_pg, m_afficher, m_imprimer, exporter);
}

// The four lists over the whole staff, each Show reading it again.
void ListesEmployes::batirListesPersonnel(page::Tabs& pg)
{
    TqzDM* dm = m_lists->context().dm;
    DataSource* personnel = dm->source(dm->PersonnelDS);
    Grid* grilles[4];
    grilles[0] = pg.tab("TabListesEmployes", QT_TR_NOOP("Employees"))
                     .grid("GrilleEmployes", personnel, "NoMatricule",
                           {{"NoMatricule", QT_TR_NOOP("No.")},
                            {"NomComplet", QT_TR_NOOP("Full name")},
                            {"Prenom", QT_TR_NOOP("First name")},
                            {"Statut", QT_TR_NOOP("Status")},
                            {"DateNaissance", QT_TR_NOOP("Date of birth")},
                            {"NASSS", QT_TR_NOOP("Social insurance No.")},
                            {"DateEmbauche", QT_TR_NOOP("Hired on")},
                            {"DateFin", QT_TR_NOOP("Left on")},
                            {"Actif", QT_TR_NOOP("Active")}});
    // Actif is drawn as a check box.
    grilles[0]->setColumnCheckBox(QStringLiteral("Actif"));
    grilles[1] = pg.tab("TabTelephonique", QT_TR_NOOP("Telephone"))
                     .grid("GrilleTel", personnel, "NoMatricule",
                           {{"NoMatricule", QT_TR_NOOP("No.")},
                            {"NomComplet", QT_TR_NOOP("Full name")},
                            {"Telephone", QT_TR_NOOP("Telephone")},
                            {"Cellulaire", QT_TR_NOOP("Mobile")},
                            {"Email", QT_TR_NOOP("E-mail")}});
    grilles[2] = pg.tab("TabSalaires", QT_TR_NOOP("Salaries"))
                     .grid("GrilleSalaires", personnel, "NoMatricule",
                           {{"NoMatricule", QT_TR_NOOP("No.")},
                            {"NomComplet", QT_TR_NOOP("Full name")},
                            {"TauxHoraire", QT_TR_NOOP("Hourly rate A")},
                            {"TauxHoraireB", QT_TR_NOOP("Hourly rate B")},
                            {"SalaireMensuel", QT_TR_NOOP("Monthly salary")},
                            {"SalaireAnnuel", QT_TR_NOOP("Yearly salary")},
                            {"DateEmbauche", QT_TR_NOOP("Hired on")}});
    grilles[3] = pg.tab("TabListeAnnciennete", QT_TR_NOOP("Seniority"))
                     .grid("GrilleAnciennete", personnel, "NoMatricule",
                           {{"NoMatricule", QT_TR_NOOP("No.")},
                            {"NomComplet", QT_TR_NOOP("Full name")},
                            {"Statut", QT_TR_NOOP("Status")},
                            {"DateEmbauche", QT_TR_NOOP("Hired on")},
                            {"PosteOccupe", QT_TR_NOOP("Position")}});
    // Only the employees grid forwards its double-click, connected straight to the signal.
    connect(grilles[0], &Grid::doubleClicked, this, &ListesEmployes::employeChoisi);
    // All four lists name the same dataset and read all of tblPersonnel, so Show on any of these
    // tabs rereads every employee into that one dataset, which the four grids share.
    for (int i = 0; i < 4; ++i) {
        DeclaredList l = liste(i, grilles[i]);
        l.dataset = dm->PersonnelDS;
        l.select = QStringLiteral("SELECT * FROM \"tblPersonnel\"");
        m_lists->add(std::move(l));
    }
}

// The birthdays, by month then day, from a query of their own.
void ListesEmployes::batirAnniversaires(page::Tabs& pg)
{
    // The birthdays grid is made with no source and no key, and its list sets no dataset, unlike
    // the staff tabs. NomComplet is read but is not a column.
    DeclaredList l = liste(
        4, pg.tab("TabAnniversaire", QT_TR_NOOP("Birthdays"))
               .grid("GrilleAnniversaire", nullptr, nullptr,
                     {{"Nom", QT_TR_NOOP("Name")}, {"Anniversaire", QT_TR_NOOP("Birthday")}}));
    l.select =
        QStringLiteral("SELECT \"Nom\", \"NomComplet\", \"Anniversaire\" FROM \"VueAnniversaire\"");
    l.order = QStringLiteral("ORDER BY \"MoisNaissance\", \"JourNaissance\"");
    m_lists->add(std::move(l));
}

void ListesEmployes::nommerListe()
{
    const int index = m_pg->currentIndex();
    // currentIndex is -1 when there is no tab, and no kListes row exists past 4; either case
    // leaves the hints unchanged.
    if (index < 0 || index > 4) return;
    const QString nom = QString::fromUtf8(kListes[index].nom);
    // Each hint is the catalogue's verb followed by the list's name. For example, on tab 1 the
    // Show hint is cat::strAfficher followed by "la liste téléphonique".
    m_afficher->setToolTip(cat::strAfficher + nom);
    m_imprimer->setToolTip(cat::strImprimer + nom);
}
