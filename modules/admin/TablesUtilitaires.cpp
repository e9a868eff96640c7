/*
 * Builds a left-side tab control with one tab per look-up table. The first tab is the centre
 * settings page (InfoCentrePage). Then come one tab for each simple table and a combined Courses
 * tab in the middle. Each simple tab comes from the local helper table(): an editable grid keyed
 * on the table's number column, with a navigator on the same data source. batirCours lays out the
 * four course-related tables in two horizontal splits, each grid with its own navigator. The tab
 * order follows the order of the calls in the constructor.
 */
#include "TablesUtilitaires.h"

#include "InfoCentrePage.h"
#include "PageBuilder.h"
#include "TqzDM.h"

namespace {
// One look-up table per tab: its grid over the whole table and its navigator.
void table(page::Tabs& pg, const char* tab, const char* caption, const char* grid, const char* nav,
           DataSource* src, const char* key, std::initializer_list<page::Column> columns)
{
    // The 4 is passed to pg.tab the same way for every tab built with this helper.
    page::Panel p = pg.tab(tab, caption, 4);
    // Editable access lets cells be changed in place. Inserting and deleting go through the
    // navigator below, which shares src.
    p.grid(grid, src, key, columns, page::Access::Editable);
    p.navigator(nav, src);
}
} // namespace

TablesUtilitaires::TablesUtilitaires(const PageContext& context, QWidget* parent)
    : QWidget(parent), dm(context.dm)
{
    // Shortens dm->source(ds) for the calls below. It captures this, so dm is read when each call
    // runs.
    auto src = [this](Dataset* ds) { return dm->source(ds); };
    page::PageBuilder ui(this, "TablesUtilitaires", 0);
    page::Tabs pg = ui.tabs("PgTablesUtilitaires");
    // a dozen tables: their tabs one under the other, every one in view
    pg.onTheLeft();

    // The page is made without a parent and handed to pg.tab as a finished widget, so it becomes
    // the first tab.
    infoCentre = new InfoCentrePage(context);
    pg.tab(infoCentre, QT_TR_NOOP("Centre"));

    table(pg, "TabSession", QT_TR_NOOP("Session types"), "GrilleTypeSession", "NavTypeSession",
          src(dm->TypeSessionDS), "NoTypeSession",
          {{"NoTypeSession", QT_TR_NOOP("No.")},
           {"TypeSession", QT_TR_NOOP("Session type")},
           {"Description", QT_TR_NOOP("Description")}});
    table(pg, "TabNiveau", QT_TR_NOOP("Course levels"), "GrilleNivCours", "NavNivCours",
          src(dm->NiveauDS), "NoNiveau",
          {{"NoNiveau", QT_TR_NOOP("No.")}, {"NiveauCours", QT_TR_NOOP("Course level")}});
    table(pg, "TabStatutEmploye", QT_TR_NOOP("Employee statuses"), "GrilleStatutEmploye",
          "NavStatutEmploye", src(dm->StatutEmployeDS), "NoStatutEmploye",
          {{"NoStatutEmploye", QT_TR_NOOP("No.")}, {"StatutEmploye", QT_TR_NOOP("Status")}});
    table(pg, "TabModePaiement", QT_TR_NOOP("Payment modes"), "GrilleModePaiement",
          "NavModePaiement", src(dm->ModePaiementDS), "NoModePaiement",
          {{"NoModePaiement", QT_TR_NOOP("No.")}, {"ModePaiement", QT_TR_NOOP("Payment mode")}});

    // Called here so the Courses tab falls between Payment modes and Company types.
    batirCours(pg);

    table(pg, "TabTypeEntreprise", QT_TR_NOOP("Company types"), "GrilleTyepEntreprise",
          "NavTypeEntreprise", src(dm->TypeEntrepriseDS), "NoType",
          {{"NoType", QT_TR_NOOP("No.")}, {"TypeEntreprise", QT_TR_NOOP("Company type")}});
    table(pg, "TabTypeMateriel", QT_TR_NOOP("Material types"), "GrilleTypeMateriel",
          "NavTypeMateriel", src(dm->TypeMaterielDS), "NoType",
          {{"NoType", QT_TR_NOOP("No.")}, {"TypeMateriel", QT_TR_NOOP("Material type")}});
    table(pg, "TabFonction", QT_TR_NOOP("Positions"), "GrilleFonction", "NavFonction",
          src(dm->FonctionDS), "NoPoste",
          {{"NoPoste", QT_TR_NOOP("No.")}, {"NomPoste", QT_TR_NOOP("Position")}});
    table(pg, "TabCategorieDepense", QT_TR_NOOP("Expense categories"), "GrilleCatDepenses",
          "NaviCatDepenses", src(dm->CatDepensesDS), "NoCat",
          {{"NoCat", QT_TR_NOOP("No.")}, {"Categorie", QT_TR_NOOP("Category")}});
    table(pg, "TabLangue", QT_TR_NOOP("Languages"), "GrilleLangue", "NavLangue", src(dm->LangueDS),
          "NoLangue", {{"NoLangue", QT_TR_NOOP("No.")}, {"Langue", QT_TR_NOOP("Language")}});
    table(pg, "TabPeriode", QT_TR_NOOP("Periods of the day"), "GrillePeriode", "NavPeriode",
          src(dm->PeriodeDS), "NoPeriode",
          {{"NoPeriode", QT_TR_NOOP("No.")}, {"Periode", QT_TR_NOOP("Period")}});
}

// Categories, course names and their titles: the titles follow the chosen course name.
void TablesUtilitaires::batirCours(page::Tabs& pg)
{
    // All four course grids are editable, like the simple tables.
    const auto E = page::Access::Editable;
    page::Panel p = pg.tab("TabCategorieCours", QT_TR_NOOP("Courses"), 4);
    // The top split holds categories beside course names. The bottom split made later holds titles
    // beside programmes.
    page::Panel top = p.split(Qt::Horizontal);
    page::Panel cat = top.column(1);
    cat.label(QT_TR_NOOP("Course categories"));
    cat.grid("GrilleCatCours", dm->source(dm->CategorieDS), "NoCategorie",
             {{"NoCategorie", QT_TR_NOOP("No.")}, {"CategorieCours", QT_TR_NOOP("Category")}}, E);
    // Each grid gets a navigator on the same source, so each table keeps its own current record.
    cat.navigator("NavCatCours", dm->source(dm->CategorieDS));
    page::Panel noms = top.column(1);
    noms.label(QT_TR_NOOP("Course names"));
    noms.grid("GrilleListeCours", dm->source(dm->ListeCoursDS), "NoCours",
              {{"NoCours", QT_TR_NOOP("No.")},
               {"NomCours", QT_TR_NOOP("Course name")},
               {"lkCategorie", QT_TR_NOOP("Category")}},
              E);
    noms.navigator("NavNomCours", dm->source(dm->ListeCoursDS));
    page::Panel bottom = p.split(Qt::Horizontal);
    page::Panel titres = bottom.column(1);
    titres.label(QT_TR_NOOP("Titles of the chosen course name"));
    // The titles grid shows NoCours so the course-name number each title belongs to stays visible.
    titres.grid("GrilleTitreCours", dm->source(dm->TitreCoursDS), "NoID",
                {{"NoID", QT_TR_NOOP("No.")},
                 {"NoCours", QT_TR_NOOP("Course name no.")},
                 {"TitreCours", QT_TR_NOOP("Course title")}},
                E);
    titres.navigator("NavTitreCours", dm->source(dm->TitreCoursDS));
    page::Panel programmes = bottom.column(1);
    programmes.label(QT_TR_NOOP("Training programmes"));
    // Programmes are keyed on their name, Nom, not on a number column.
    programmes.grid("GrilleProgrammeFormation", dm->source(dm->ProgrammeDS), "Nom",
                    {{"Nom", QT_TR_NOOP("Programme")}}, E);
    programmes.navigator("NavProgrammeFormation", dm->source(dm->ProgrammeDS));
}
