#include "TablesUtilitaires.h"

#include "InfoCentrePage.h"
#include "PageBuilder.h"
#include "TqzDM.h"

TablesUtilitaires::TablesUtilitaires(TqzDM* dm, QWidget* parent) : QWidget(parent)
{
    auto src = [dm](const char* name) { return dm->dataSource(QString::fromLatin1(name)); };
    page::PageBuilder ui(this, "TablesUtilitaires", 0);
    page::Tabs pg = ui.tabs("PgTablesUtilitaires");
    const auto E = page::Access::Editable;

    infoCentre = new InfoCentrePage(dm);
    pg.tab(infoCentre, QT_TR_NOOP("Centre"));

    // One look-up table per tab: its grid over the whole table and its navigator.
    auto table = [&](const char* tab, const char* caption, const char* grid, const char* nav,
                     const char* dataSource, const char* key,
                     std::initializer_list<page::Column> columns) {
        page::Panel p = pg.tab(tab, caption, 4);
        p.grid(grid, src(dataSource), key, columns, E);
        p.navigator(nav, src(dataSource));
    };
    table("TabSession", QT_TR_NOOP("Session types"), "GrilleTypeSession", "NavTypeSession",
          "dsTypeSessionDS", "NoTypeSession",
          {{"NoTypeSession", QT_TR_NOOP("No.")},
           {"TypeSession", QT_TR_NOOP("Session type")},
           {"Description", QT_TR_NOOP("Description")}});
    table("TabNiveau", QT_TR_NOOP("Course levels"), "GrilleNivCours", "NavNivCours", "dsNiveauDS",
          "NoNiveau",
          {{"NoNiveau", QT_TR_NOOP("No.")}, {"NiveauCours", QT_TR_NOOP("Course level")}});
    table("TabStatutEmploye", QT_TR_NOOP("Employee statuses"), "GrilleStatutEmploye",
          "NavStatutEmploye", "dsStatutEmploye", "NoStatutEmploye",
          {{"NoStatutEmploye", QT_TR_NOOP("No.")}, {"StatutEmploye", QT_TR_NOOP("Status")}});
    table("TabModePaiement", QT_TR_NOOP("Payment modes"), "GrilleModePaiement", "NavModePaiement",
          "dsModePaiementDS", "NoModePaiement",
          {{"NoModePaiement", QT_TR_NOOP("No.")}, {"ModePaiement", QT_TR_NOOP("Payment mode")}});

    // Categories, course names and their titles: the titles follow the chosen course name.
    {
        page::Panel p = pg.tab("TabCategorieCours", QT_TR_NOOP("Courses"), 4);
        page::Panel top = p.split(Qt::Horizontal);
        page::Panel cat = top.column(1);
        cat.label(QT_TR_NOOP("Course categories"));
        cat.grid("GrilleCatCours", src("dsCategorieDS"), "NoCategorie",
                 {{"NoCategorie", QT_TR_NOOP("No.")}, {"CategorieCours", QT_TR_NOOP("Category")}},
                 E);
        cat.navigator("NavCatCours", src("dsCategorieDS"));
        page::Panel noms = top.column(1);
        noms.label(QT_TR_NOOP("Course names"));
        noms.grid("GrilleListeCours", src("dsListeCoursDS"), "NoCours",
                  {{"NoCours", QT_TR_NOOP("No.")},
                   {"NomCours", QT_TR_NOOP("Course name")},
                   {"lkCategorie", QT_TR_NOOP("Category")}},
                  E);
        noms.navigator("NavNomCours", src("dsListeCoursDS"));
        page::Panel bottom = p.split(Qt::Horizontal);
        page::Panel titres = bottom.column(1);
        titres.label(QT_TR_NOOP("Titles of the chosen course name"));
        titres.grid("GrilleTitreCours", src("dsTitreCoursDS"), "NoID",
                    {{"NoID", QT_TR_NOOP("No.")},
                     {"NoCours", QT_TR_NOOP("Course name no.")},
                     {"TitreCours", QT_TR_NOOP("Course title")}},
                    E);
        titres.navigator("NavTitreCours", src("dsTitreCoursDS"));
        page::Panel programmes = bottom.column(1);
        programmes.label(QT_TR_NOOP("Training programmes"));
        programmes.grid("GrilleProgrammeFormation", src("dsProgrammeDS"), "Nom",
                        {{"Nom", QT_TR_NOOP("Programme")}}, E);
        programmes.navigator("NavProgrammeFormation", src("dsProgrammeDS"));
    }

    table("TabTypeEntreprise", QT_TR_NOOP("Company types"), "GrilleTyepEntreprise",
          "NavTypeEntreprise", "dsTypeEntrepriseDS", "NoType",
          {{"NoType", QT_TR_NOOP("No.")}, {"TypeEntreprise", QT_TR_NOOP("Company type")}});
    table("TabTypeMateriel", QT_TR_NOOP("Material types"), "GrilleTypeMateriel", "NavTypeMateriel",
          "dsTypeMaterielDS", "NoType",
          {{"NoType", QT_TR_NOOP("No.")}, {"TypeMateriel", QT_TR_NOOP("Material type")}});
    table("TabFonction", QT_TR_NOOP("Positions"), "GrilleFonction", "NavFonction", "dsFonctionDS",
          "NoPoste", {{"NoPoste", QT_TR_NOOP("No.")}, {"NomPoste", QT_TR_NOOP("Position")}});
    table("TabCategorieDepense", QT_TR_NOOP("Expense categories"), "GrilleCatDepenses",
          "NaviCatDepenses", "dsCatDepensesDS", "NoCat",
          {{"NoCat", QT_TR_NOOP("No.")}, {"Categorie", QT_TR_NOOP("Category")}});
    table("TabLangue", QT_TR_NOOP("Languages"), "GrilleLangue", "NavLangue", "dsLangueDS",
          "NoLangue", {{"NoLangue", QT_TR_NOOP("No.")}, {"Langue", QT_TR_NOOP("Language")}});
    table("TabPeriode", QT_TR_NOOP("Periods of the day"), "GrillePeriode", "NavPeriode",
          "dsPeriodeDS", "NoPeriode",
          {{"NoPeriode", QT_TR_NOOP("No.")}, {"Periode", QT_TR_NOOP("Period")}});
}
