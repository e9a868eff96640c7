/*
 * Builds the personnel page. Its first tab finds one employee by full name and shows the record in
 * sub-tabs; its second tab holds the staff lists. The identity and professional inspectors sit on
 * the personnel source, which the staff lists' grids also use, so a row chosen in a list is
 * already current in the record. declarerListes registers five lists with a PageLists, and
 * connecter wires the name box and the competencies grid's lookups to show them.
 */
#include "PersonnelPage.h"

#include "FeuillesTemps.h"
#include "ListesEmployes.h"

#include "DbControls.h"
#include "Grid.h"
#include "LookupBox.h"
#include "Navigator.h"
#include "PageBuilder.h"
#include "PageLists.h"
#include "TqzDM.h"

#include <QFrame>
#include <QTabWidget>

namespace {
// Each row gives the inspector row's object name, its field and its label, plus a row kind where
// one is set.
const page::Row kIdentite[] = {
    {"InsEmployeNoMatricule", "NoMatricule", QT_TRANSLATE_NOOP("PersonnelPage", "Employee No.")},
    {"InsEmployeMatricule", "Matricule", QT_TRANSLATE_NOOP("PersonnelPage", "Employee code")},
    {"InsEmployeNom", "Nom", QT_TRANSLATE_NOOP("PersonnelPage", "Last name")},
    {"InsEmployePrenom", "Prenom", QT_TRANSLATE_NOOP("PersonnelPage", "First name")},
    {"InsEmployeNomComplet", "NomComplet", QT_TRANSLATE_NOOP("PersonnelPage", "Full name")},
    {"InsEmployeAdresse", "Adresse", QT_TRANSLATE_NOOP("PersonnelPage", "Address")},
    {"InsEmployeVille", "Ville", QT_TRANSLATE_NOOP("PersonnelPage", "City")},
    {"InsEmployeCodePostal", "CodePostal", QT_TRANSLATE_NOOP("PersonnelPage", "Postal code")},
    {"InsEmployeTelephone", "Telephone", QT_TRANSLATE_NOOP("PersonnelPage", "Telephone")},
    {"InsEmployeCellulaire", "Cellulaire", QT_TRANSLATE_NOOP("PersonnelPage", "Mobile")},
    {"InsEmployeEmail", "Email", QT_TRANSLATE_NOOP("PersonnelPage", "E-mail")},
    {"InsEmployeNomContact", "NomContact", QT_TRANSLATE_NOOP("PersonnelPage", "Person to contact")},
    {"InsEmployeTelContact", "TelContact", QT_TRANSLATE_NOOP("PersonnelPage", "Contact telephone")},
    {"InsEmployeDateNaissance", "DateNaissance",
     QT_TRANSLATE_NOOP("PersonnelPage", "Date of birth"), InspectorRow::Date},
    {"InsEmployeNASSS", "NASSS", QT_TRANSLATE_NOOP("PersonnelPage", "Social insurance No.")},
};
const page::Row kProfessionnel[] = {
    {"insInfoProfessionnellesEmailProfessionnel", "EmailProfessionnel",
     QT_TRANSLATE_NOOP("PersonnelPage", "Work e-mail")},
    {"insInfoProfessionnelleslkStatutEmploye", "lkStatutEmploye",
     QT_TRANSLATE_NOOP("PersonnelPage", "Status"), InspectorRow::Lookup},
    {"insInfoProfessionnelleslkFonction", "lkFonction",
     QT_TRANSLATE_NOOP("PersonnelPage", "Position"), InspectorRow::Lookup},
    {"insInfoProfessionnellesTauxHoraire", "TauxHoraire",
     QT_TRANSLATE_NOOP("PersonnelPage", "Hourly rate A"), InspectorRow::Currency},
    {"insInfoProfessionnellesTauxHoraireB", "TauxHoraireB",
     QT_TRANSLATE_NOOP("PersonnelPage", "Hourly rate B"), InspectorRow::Currency},
    {"insInfoProfessionnellesSalaireMensuel", "SalaireMensuel",
     QT_TRANSLATE_NOOP("PersonnelPage", "Monthly salary"), InspectorRow::Currency},
    {"insInfoProfessionnellesSalaireAnnuel", "SalaireAnnuel",
     QT_TRANSLATE_NOOP("PersonnelPage", "Yearly salary"), InspectorRow::Currency},
    {"insInfoProfessionnellesDateEmbauche", "DateEmbauche",
     QT_TRANSLATE_NOOP("PersonnelPage", "Hired on"), InspectorRow::Date},
    {"insInfoProfessionnellesDateFin", "DateFin", QT_TRANSLATE_NOOP("PersonnelPage", "Left on"),
     InspectorRow::Date},
    {"insInfoProfessionnellesActif", "Actif", QT_TRANSLATE_NOOP("PersonnelPage", "Active"),
     InspectorRow::CheckBox},
};
} // namespace

PersonnelPage::PersonnelPage(TqzDM* dm, QWidget* parent)
    : PersonnelPage(PageContext::standard(dm), parent)
{
}

PersonnelPage::PersonnelPage(const PageContext& context, QWidget* parent)
    : QWidget(parent), dm(context.dm), m_lists(new PageLists(context, this))
{
    page::PageBuilder ui(this, "PersonnelPage", 0);
    page::Tabs pg = ui.tabs("PgPersonnel");
    m_pg = pg.widget();
    // The employee tab must stay tab 0 and its Information sub-tab must stay sub-tab 0, because
    // GrilleEmployesDblClick switches to both by index.
    batirEmploye(pg, context);

    // --- the staff lists
    m_listes = new ListesEmployes(context);
    // The staff lists declare their lists on their own PageLists. Only their double-click signal
    // reaches this page.
    pg.tab(m_listes, QT_TR_NOOP("Staff lists"));

    // Both calls come after building: the lists' callbacks use m_nom, and connecter uses m_nom,
    // m_listes and m_competences.
    declarerListes();
    connecter();
}

// One employee: found by name, with the tabs of the employee's record.
void PersonnelPage::batirEmploye(page::Tabs& pg, const PageContext& context)
{
    page::Panel employes = pg.tab("TabEmployes", QT_TR_NOOP("Employees"), 4);
    page::Panel bar = employes.row();
    bar.label(QT_TR_NOOP("Employee"), "lblNomEmploye");
    // The box's names come from m_noms, which is shown each time the box is entered.
    m_nom = bar.add<LookupBox>("cboNomEmploye", 1);
    m_nom->setMinimumContentsLength(30);
    bar.stretch();
    page::Tabs pgEmployes = employes.tabs("PgEmployes");
    m_pgEmployes = pgEmployes.widget();

    batirInformation(pgEmployes);
    pgEmployes.tab("TabNotesEmploye", QT_TR_NOOP("Notes"), 4)
        .field<DbMemo>("DBNotesEmployes", dm->source(dm->PersonnelDS), "Notes");

    m_feuilles = new FeuillesTemps(context);
    pgEmployes.tab(m_feuilles, QT_TR_NOOP("Time sheets"));

    // the letters to the employee are written in their own tab (mail merge)
    m_correspondance = new QFrame;
    m_correspondance->setObjectName(QStringLiteral("TabCorrespondance1"));
    pgEmployes.tab(m_correspondance, QT_TR_NOOP("Correspondence"));
}

// The employee's identity and professional data over the competencies.
void PersonnelPage::batirInformation(page::Tabs& pgEmployes)
{
    DataSource* personnel = dm->source(dm->PersonnelDS);
    DataSource* competences = dm->source(dm->CompetencesDS);
    page::Panel info = pgEmployes.tab("TabInfo", QT_TR_NOOP("Information"), 4);
    // The employee's two inspectors and navigator go on top and the competencies below. Stretches
    // of 4 and 1 give the top about four fifths of the height.
    page::Panel parts = info.split(Qt::Vertical);
    page::Panel employe = parts.column();
    page::Panel fiche = employe.split(Qt::Horizontal);
    fiche.inspector("InsEmploye", personnel, std::begin(kIdentite), std::end(kIdentite));
    fiche.inspector("insInfoProfessionnelles", personnel, std::begin(kProfessionnel),
                    std::end(kProfessionnel));
    employe.navigator("NavPersonnel", personnel);
    page::Panel comp = parts.column();
    comp.label(QT_TR_NOOP("Competencies"));
    // The competencies grid is editable. Its lkCompetence and lkTitreCours cells choose from the
    // course and title lists declared in declarerListes.
    m_competences = comp.grid("GrilleCompetences", competences, "NoCompetence",
                              {{"NoCompetence", QT_TR_NOOP("No.")},
                               {"NoMatricule", QT_TR_NOOP("Employee No.")},
                               {"NomFormateur", QT_TR_NOOP("Employee")},
                               {"lkCompetence", QT_TR_NOOP("Course")},
                               {"lkTitreCours", QT_TR_NOOP("Course title")},
                               {"NiveauCompetence", QT_TR_NOOP("Level")}},
                              page::Access::Editable);
    comp.navigator("NavCompetences", competences);
    parts.setStretches({4, 1});
}

void PersonnelPage::declarerListes()
{
    // the search box lists every employee's full name, one entry each (namesakes included)
    DeclaredList noms;
    noms.select = QStringLiteral("SELECT \"NomComplet\" FROM \"tblPersonnel\"");
    // This list names no dataset. adopt gives the source it was read into to the box, then
    // reselects by text the name shown before the reread.
    noms.adopt = [this](DataSource* src) {
        const QString shown = m_nom->currentText();
        m_nom->setListSource(src, QStringLiteral("NomComplet"));
        m_nom->setCurrentIndex(m_nom->findText(shown));
    };
    m_noms = &m_lists->add(std::move(noms));

    DeclaredList employe;
    employe.dataset = dm->PersonnelDS;
    employe.select = QStringLiteral("SELECT * FROM \"tblPersonnel\"");
    // Namesakes share a full name, so choosing one reads every employee of that name.
    employe.condition = QStringLiteral("\"NomComplet\" = :NomComplet");
    // The parameter takes the box's text when the list is shown, that is, after a choice in
    // cboNomEmployeCloseUp.
    employe.prepare = [this](Dataset* ds) {
        ds->setParam(QStringLiteral("NomComplet"), m_nom->currentText());
    };
    m_employe = &m_lists->add(std::move(employe));

    DeclaredList cours;
    cours.dataset = dm->lkListeCoursDS;
    cours.select = QStringLiteral("SELECT DISTINCT \"NomCours\" FROM \"VueListeCours\"");
    m_cours = &m_lists->add(std::move(cours));

    // a competency's title is one of its course's; once chosen, every row shows its own again
    DeclaredList titres;
    titres.dataset = dm->lkTitreCoursDS;
    titres.select = QStringLiteral("SELECT DISTINCT \"TitreCours\" FROM \"VueListeCours\"");
    // This list is added before condition and prepare are set, so m_titres reads every title. The
    // same DeclaredList, once narrowed to one course, is added again below as m_titresDuCours.
    m_titres = &m_lists->add(titres);
    titres.condition = QStringLiteral("\"NomCours\" = :NomCours");
    titres.prepare = [this](Dataset* ds) {
        // The course is the Competence field of the current competency row. When the dataset is
        // closed or has no current row, the parameter is null, and "NomCours" = NULL matches no
        // row, so no title is listed.
        Dataset* competences = dm->CompetencesDS;
        ds->setParam(QStringLiteral("NomCours"),
                     competences->isActive() && competences->currentRow() >= 0
                         ? competences->value(QStringLiteral("Competence"))
                         : QVariant());
    };
    m_titresDuCours = &m_lists->add(std::move(titres));
}

void PersonnelPage::connecter()
{
    connect(m_nom, &LookupBox::entered, this, &PersonnelPage::cboNomEmployeEnter);
    connect(m_nom, &LookupBox::closeUp, this, &PersonnelPage::cboNomEmployeCloseUp);
    connect(m_listes, &ListesEmployes::employeChoisi, this, &PersonnelPage::GrilleEmployesDblClick);
    // lkCompetence opens on every course; lkTitreCours opens only on the titles of the row's
    // course.
    connect(m_competences, &Grid::lookupPopup, this, [this](const QString& field) {
        if (field == QLatin1String("lkCompetence")) GrilleCompetencesCompetenceEditButtonClick();
        if (field == QLatin1String("lkTitreCours")) GrilleCompetencesTitreCoursEditButtonClick();
    });
    connect(m_competences, &Grid::lookupCloseUp, this,
            [this](const QString& field, bool withChoice) {
                if (field == QLatin1String("lkTitreCours"))
                    GrilleCompetencesTitreCoursCloseUp(withChoice);
            });
}

void PersonnelPage::cboNomEmployeEnter()
{
    // The names are reread on each entry, so employees added since the last entry are listed.
    m_lists->show(*m_noms); // failing, the box keeps its previous list
}

void PersonnelPage::cboNomEmployeCloseUp(bool withChoice)
{
    // A dismissed drop-down leaves the record as it was.
    if (withChoice) m_lists->show(*m_employe);
}

void PersonnelPage::GrilleEmployesDblClick()
{
    // Nothing is reread: the list's grid and the record share the personnel source, so these two
    // tabs show the employee who is already current.
    m_pg->setCurrentIndex(0);
    m_pgEmployes->setCurrentIndex(0);
}

void PersonnelPage::GrilleCompetencesCompetenceEditButtonClick()
{
    m_lists->show(*m_cours);
}

void PersonnelPage::GrilleCompetencesTitreCoursEditButtonClick()
{
    m_lists->show(*m_titresDuCours);
}

void PersonnelPage::GrilleCompetencesTitreCoursCloseUp(bool withChoice)
{
    // After a choice, every title is read back, so the other rows' title cells, which belong to
    // other courses, show their titles again.
    if (withChoice) m_lists->show(*m_titres); // without a choice the narrowed list stays
}
