#include "PersonnelPage.h"

#include "FeuillesTemps.h"
#include "ListesEmployes.h"

#include "Catalogue.h"
#include "DbControls.h"
#include "Dialogs.h"
#include "Grid.h"
#include "LookupBox.h"
#include "Navigator.h"
#include "PageBuilder.h"
#include "SaveEdits.h"
#include "TqzDM.h"

#include <QFrame>
#include <QTabWidget>

namespace {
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

PersonnelPage::PersonnelPage(TqzDM* dm, QWidget* parent) : QWidget(parent), dm(dm)
{
    DataSource* personnel = dm->dataSource(QStringLiteral("dsPersonnelDS"));
    DataSource* competences = dm->dataSource(QStringLiteral("dsCompetencesDS"));

    page::PageBuilder ui(this, "PersonnelPage", 0);
    page::Tabs pg = ui.tabs("PgPersonnel");
    m_pg = pg.widget();

    // --- one employee
    page::Panel employes = pg.tab("TabEmployes", QT_TR_NOOP("Employees"), 4);
    page::Panel bar = employes.row();
    bar.label(QT_TR_NOOP("Employee"), "lblNomEmploye");
    m_nom = bar.add<LookupBox>("cboNomEmploye", 1);
    m_nom->setMinimumContentsLength(30);
    bar.stretch();
    page::Tabs pgEmployes = employes.tabs("PgEmployes");
    m_pgEmployes = pgEmployes.widget();

    page::Panel info = pgEmployes.tab("TabInfo", QT_TR_NOOP("Information"), 4);
    page::Panel parts = info.split(Qt::Vertical);
    page::Panel employe = parts.column();
    page::Panel fiche = employe.split(Qt::Horizontal);
    m_identite =
        fiche.inspector("InsEmploye", personnel, std::begin(kIdentite), std::end(kIdentite));
    m_pro = fiche.inspector("insInfoProfessionnelles", personnel, std::begin(kProfessionnel),
                            std::end(kProfessionnel));
    employe.navigator("NavPersonnel", personnel);
    page::Panel comp = parts.column();
    comp.label(QT_TR_NOOP("Competencies"));
    m_competences = comp.grid("GrilleCompetences", competences, "NoCompetence",
                              {{"NoCompetence", QT_TR_NOOP("No.")},
                               {"NoMatricule", QT_TR_NOOP("Employee No.")},
                               {"NomFormateur", QT_TR_NOOP("Employee")},
                               {"lkCompetence", QT_TR_NOOP("Course")},
                               {"lkTitreCours", QT_TR_NOOP("Course title")},
                               {"NiveauCompetence", QT_TR_NOOP("Level")}},
                              page::Access::Editable);
    comp.navigator("NavCompetences", competences);
    parts.setStretches({3, 2});

    pgEmployes.tab("TabNotesEmploye", QT_TR_NOOP("Notes"), 4)
        .field<DbMemo>("DBNotesEmployes", personnel, "Notes");

    m_feuilles = new FeuillesTemps(dm);
    pgEmployes.tab(m_feuilles, QT_TR_NOOP("Time sheets"));

    // the letters to the employee are written in their own tab (mail merge)
    auto* correspondance = new QFrame;
    correspondance->setObjectName(QStringLiteral("TabCorrespondance1"));
    pgEmployes.tab(correspondance, QT_TR_NOOP("Correspondence"));

    // --- the staff lists
    m_listes = new ListesEmployes(dm);
    pg.tab(m_listes, QT_TR_NOOP("Staff lists"));

    connect(m_nom, &LookupBox::entered, this, &PersonnelPage::cboNomEmployeEnter);
    connect(m_nom, &LookupBox::closeUp, this, &PersonnelPage::cboNomEmployeCloseUp);
    connect(m_listes, &ListesEmployes::employeChoisi, this, &PersonnelPage::GrilleEmployesDblClick);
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
    try {
        dm->NouvelleRequete();
        dm->RemplacerSQL(dm->MaRequete,
                         QStringLiteral("SELECT \"NomComplet\" FROM \"tblPersonnel\""));
        dm->MaRequete->open();
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException); // the box keeps its previous list
        return;
    }
    const QString shown = m_nom->currentText();
    m_nom->setListSource(dm->MaSource, QStringLiteral("NomComplet"));
    m_nom->setCurrentIndex(m_nom->findText(shown));
}

void PersonnelPage::cboNomEmployeCloseUp(bool withChoice)
{
    if (!withChoice) return;
    Dataset* ds = dm->PersonnelDS;
    if (!saveEdits(ds)) return; // the employee being edited stays, with the reason shown
    try {
        dm->RemplacerSQL(ds, QStringLiteral("SELECT * FROM \"tblPersonnel\""),
                         QStringLiteral("WHERE \"NomComplet\" = :NomComplet"));
        ds->setParam(QStringLiteral("NomComplet"), m_nom->currentText());
        ds->open();
    } catch (const fb::Error&) {
        ds->discardEdits();
        Dialogs::message(cat::strException);
    }
}

void PersonnelPage::GrilleEmployesDblClick()
{
    m_pg->setCurrentIndex(0);
    m_pgEmployes->setCurrentIndex(0);
}

void PersonnelPage::GrilleCompetencesCompetenceEditButtonClick()
{
    try {
        dm->RemplacerSQL(dm->lkListeCoursDS,
                         QStringLiteral("SELECT DISTINCT \"NomCours\" FROM \"VueListeCours\""));
        dm->lkListeCoursDS->open();
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
    }
}

void PersonnelPage::GrilleCompetencesTitreCoursEditButtonClick()
{
    Dataset* competences = dm->CompetencesDS;
    const QVariant cours = competences->isActive() && competences->currentRow() >= 0
                               ? competences->value(QStringLiteral("Competence"))
                               : QVariant();
    try {
        dm->RemplacerSQL(dm->lkTitreCoursDS,
                         QStringLiteral("SELECT DISTINCT \"TitreCours\" FROM \"VueListeCours\""),
                         QStringLiteral("WHERE \"NomCours\" = :NomCours"));
        dm->lkTitreCoursDS->setParam(QStringLiteral("NomCours"), cours);
        dm->lkTitreCoursDS->open();
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
    }
}

void PersonnelPage::GrilleCompetencesTitreCoursCloseUp(bool withChoice)
{
    if (!withChoice) return; // the narrowed list stays
    try {
        dm->RemplacerSQL(dm->lkTitreCoursDS,
                         QStringLiteral("SELECT DISTINCT \"TitreCours\" FROM \"VueListeCours\""));
        dm->lkTitreCoursDS->open();
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
    }
}
