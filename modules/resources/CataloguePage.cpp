/*
 * Builds the course catalogue page: a toolbar, a grid of the catalogue and, beside it, the current
 * course's record with its navigator, all reading the data module's catalogue data source. The
 * grid is declared as a list to the page lists, which run its SELECT and serve the Show, Print and
 * Export buttons. The category, course-name and title rows pick from look-up datasets of the data
 * module; opening one refills its dataset, narrowed by the current record's category or course
 * name, and closing the name or title list reopens it unfiltered. The constructor builds the
 * widgets first, because relierListes connects to m_ins.
 */
#include "CataloguePage.h"

#include "Grid.h"
#include "LookupBox.h"
#include "Navigator.h"
#include "PageBuilder.h"
#include "PageLists.h"
#include "RecordInspector.h"
#include "TqzDM.h"

#include <QPushButton>
#include <QToolButton>

namespace {
// Row names shared by kRows, setRowList and the handlers in relierListes that dispatch on the row
// name, so a change here reaches all of them.
const char* const kCategorie = "insCatalogueCategorie";
const char* const kNomCours = "insCatalogueNomCours";
const char* const kTitreCours = "insCatalogueTitreCours";

const page::Row kRows[] = {
    {"insCatalogueNoCours", "NoCours", QT_TRANSLATE_NOOP("CataloguePage", "No.")},
    {"insCatalogueCodeCours", "CodeCours", QT_TRANSLATE_NOOP("CataloguePage", "Course code")},
    {kCategorie, "Categorie", QT_TRANSLATE_NOOP("CataloguePage", "Category"), InspectorRow::Lookup,
     true},
    {kNomCours, "NomCours", QT_TRANSLATE_NOOP("CataloguePage", "Course name"), InspectorRow::Lookup,
     true},
    {kTitreCours, "TitreCours", QT_TRANSLATE_NOOP("CataloguePage", "Title"), InspectorRow::Lookup,
     true},
    {"insCatalogueNiveau", "lkNiveau", QT_TRANSLATE_NOOP("CataloguePage", "Level"),
     InspectorRow::Lookup},
    {"insCatalogueLangue", "lkLangue", QT_TRANSLATE_NOOP("CataloguePage", "Language"),
     InspectorRow::Lookup},
    {"insCatalogueDureeEnHres", "DureeEnHres", QT_TRANSLATE_NOOP("CataloguePage", "Hours")},
    {"insCatalogueDureeEnJours", "DureeEnJours", QT_TRANSLATE_NOOP("CataloguePage", "Days")},
    {"insCatalogueCoutHoraire", "CoutHoraire", QT_TRANSLATE_NOOP("CataloguePage", "Hourly cost"),
     InspectorRow::Currency},
    {"insCatalogueCoutJour", "CoutJour", QT_TRANSLATE_NOOP("CataloguePage", "Daily cost"),
     InspectorRow::Currency},
};

// Full lists with no WHERE and no terminator, because the name and title handlers append a second
// line with their filter.
const QString kToutesCategories =
    QStringLiteral("Select distinct \"CategorieCours\" from \"VueListeCours\"");
const QString kTousNoms = QStringLiteral("Select distinct \"NomCours\" from \"VueListeCours\"");
const QString kTousTitres = QStringLiteral("Select distinct \"TitreCours\" from \"VueListeCours\"");
} // namespace

CataloguePage::CataloguePage(const PageContext& context, QWidget* parent)
    : QWidget(parent), dm(context.dm), m_lists(new PageLists(context, this))
{
    batirListe();
    relierListes();
}

void CataloguePage::batirListe()
{
    DataSource* src = dm->source(dm->CatalogueDS);
    page::PageBuilder ui(this, "TabCatalogue", 4);
    page::Panel bar = ui.row();
    QPushButton* afficher = bar.button("btnAfficherCatalogue", QT_TR_NOOP("Show"));
    QPushButton* imprimer = bar.button("btnImprimerCatalogue", QT_TR_NOOP("Print"));
    QPushButton* exporter = bar.button("btnExporterCatalogue", QT_TR_NOOP("Export"));
    bar.stretch();

    page::Panel split = ui.split(Qt::Horizontal);
    m_grille = split.grid("GrilleCatalogue", src, "NoCours",
                          {{"NoCours", QT_TR_NOOP("No.")},
                           {"CodeCours", QT_TR_NOOP("Course code")},
                           {"NomCours", QT_TR_NOOP("Course name")},
                           {"TitreCours", QT_TR_NOOP("Title")},
                           {"Categorie", QT_TR_NOOP("Category")},
                           {"DureeEnJours", QT_TR_NOOP("Days")},
                           {"CoutJour", QT_TR_NOOP("Daily cost")}});
    batirFiche(split, src);
    // Grid and record share the width 3 to 2, so a 1000-pixel split gives about 600 and 400.
    split.setStretches({3, 2});

    DeclaredList liste;
    liste.grid = m_grille;
    liste.dataset = dm->CatalogueDS;
    liste.select = QStringLiteral("SELECT * FROM \"tblCatalogue\"");
    liste.printLink = "ImprimerGrilleCatalogue";
    liste.titleContext = "CataloguePage";
    liste.title = QT_TR_NOOP("Course catalogue");
    // This is the first list added to m_lists, which is why btnAfficherCatalogueClick shows index
    // 0.
    m_lists->bind(m_lists->add(std::move(liste)), afficher, imprimer, exporter);
}

// The record of the current course, its navigator under it.
void CataloguePage::batirFiche(page::Panel& split, DataSource* src)
{
    page::Panel record = split.column();
    m_ins = record.inspector("insCatalogue", src, std::begin(kRows), std::end(kRows));
    // The category list uses the data module's own source for lkCatCoursDS, while the name and
    // title sources are created here with the page as parent.
    m_ins->setRowList(QString::fromLatin1(kCategorie), dm->source(dm->lkCatCoursDS),
                      QStringLiteral("CategorieCours"));
    // the course-name and title lists have no data source of their own in the data module
    m_ins->setRowList(QString::fromLatin1(kNomCours), new DataSource(dm->lkListeCoursDS, this),
                      QStringLiteral("NomCours"));
    m_ins->setRowList(QString::fromLatin1(kTitreCours), new DataSource(dm->lkTitreCoursDS, this),
                      QStringLiteral("TitreCours"));
    m_nav = record.navigator("NavCatalogue", src);
}

// A row's button opens its list; the list is narrowed as it opens (the drop-down arrow is the
// same button) and widened again when it closes.
void CataloguePage::relierListes()
{
    // Only rows that have a look-up box react; any other row's button does nothing.
    connect(m_ins, &RecordInspector::editButtonClicked, this, [this](const QString& row) {
        if (InspectorRow* r = m_ins->row(row); r && r->lookupBox()) r->lookupBox()->showPopup();
    });
    // The category list is refilled whole each time it opens; only the name and title lists take a
    // filter.
    connect(m_ins, &RecordInspector::popup, this, [this](const QString& row) {
        if (row == QLatin1String(kCategorie))
            insCatalogueCategorieEditButtonClick();
        else if (row == QLatin1String(kNomCours))
            insCatalogueNomCoursEditButtonClick();
        else if (row == QLatin1String(kTitreCours))
            insCatalogueTitreCoursEditButtonClick();
    });
    // Category is not widened here because it was never narrowed; the bool argument is ignored.
    connect(m_ins, &RecordInspector::closeUp, this, [this](const QString& row, bool) {
        if (row == QLatin1String(kNomCours))
            insCatalogueNomCoursCloseUp();
        else if (row == QLatin1String(kTitreCours))
            insCatalogueTitreCoursCloseUp();
    });
}

void CataloguePage::btnAfficherCatalogueClick()
{
    m_lists->show(m_lists->at(0));
}

// Gives a null QVariant when the catalogue is closed or has no current row, and that null is then
// bound as the filter's parameter.
QVariant CataloguePage::texteAffiche(const char* field) const
{
    Dataset* ds = dm->CatalogueDS;
    if (!ds->isActive() || ds->currentRow() < 0) return QVariant();
    return ds->value(QString::fromLatin1(field));
}

// Closes before changing the SQL, then reopens. With a null line2 the SELECT is line1 alone; with
// a filter it is two lines, e.g. kTousNoms followed by the WHERE on :Categorie, with param set to
// value.
void CataloguePage::remplirListe(Dataset* ds, const QString& line1, const QString& line2,
                                 const char* param, const QVariant& value)
{
    // Only fb::Error is caught; any other exception still reaches the caller.
    try {
        ds->close();
        ds->setSql(line2.isNull() ? QStringList{line1} : QStringList{line1, line2});
        if (param) ds->setParam(QString::fromLatin1(param), value);
        ds->open();
    } catch (const fb::Error&) {
        // a look-up list that cannot be read stays as the server left it, without a word
    }
}

void CataloguePage::insCatalogueCategorieEditButtonClick()
{
    remplirListe(dm->lkCatCoursDS, kToutesCategories);
}

void CataloguePage::insCatalogueNomCoursEditButtonClick()
{
    // If the current course's category is X, the list holds only the names whose CategorieCours is
    // X.
    remplirListe(dm->lkListeCoursDS, kTousNoms,
                 QStringLiteral("where \"CategorieCours\" = :Categorie"), "Categorie",
                 texteAffiche("Categorie"));
}

void CataloguePage::insCatalogueNomCoursCloseUp()
{
    // Reloads every name so the list no longer depends on the category that was current when it
    // opened.
    remplirListe(dm->lkListeCoursDS, kTousNoms);
}

void CataloguePage::insCatalogueTitreCoursEditButtonClick()
{
    // Titles are narrowed to those of the current record's course name, the same way names are
    // narrowed by category.
    remplirListe(dm->lkTitreCoursDS, kTousTitres, QStringLiteral("where \"NomCours\" = :NomCours"),
                 "NomCours", texteAffiche("NomCours"));
}

void CataloguePage::insCatalogueTitreCoursCloseUp()
{
    remplirListe(dm->lkTitreCoursDS, kTousTitres);
}
