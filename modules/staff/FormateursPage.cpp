/*
 * Fills the instructors' tab widget with five pages: employees' absences, reports, the schedule,
 * hours taught and competencies. Each page is a grid declared as a list in PageLists and bound to
 * its own Show, Print and Export buttons. The schedule and hours lists filter by the period of
 * their two pickers and build their titles from it. A further list with no grid narrows the data
 * module's seminar dates dataset to one seminar, and is read again at every change of tab. Picking
 * an employee's name in the absence inspector copies that employee's number into the absence.
 */
#include "FormateursPage.h"

#include "DateEdit.h"
#include "DbControls.h"
#include "Dialogs.h"
#include "ExportCalendrier.h"
#include "Grid.h"
#include "Navigator.h"
#include "PageBuilder.h"
#include "PageLists.h"
#include "RecordInspector.h"
#include "TqzDM.h"

#include <QPushButton>
#include <QTabWidget>
#include <tuple>

namespace {
// "Schedule from 2 Mar 2026 to 30 Jun 2026", or the list's name alone without a period.
QString titrePeriode(const QString& liste, const Periode& periode)
{
    // With liste set to Hours taught and only a start of 2 Mar 2026, the result is Hours taught
    // from 2 Mar 2026; with neither bound, it is the name alone.
    const QString d = DateEdit::format(periode.debut), f = DateEdit::format(periode.fin);
    if (periode.debut.isValid() && periode.fin.isValid())
        return FormateursPage::tr("%1 from %2 to %3").arg(liste, d, f);
    if (periode.debut.isValid()) return FormateursPage::tr("%1 from %2").arg(liste, d);
    if (periode.fin.isValid()) return FormateursPage::tr("%1 up to %2").arg(liste, f);
    return liste;
}

// A list of the page with its print link and the title of its printed pages.
DeclaredList liste(Grid* grille, const char* lien, const char* titre = nullptr)
{
    DeclaredList l;
    l.grid = grille;
    l.printLink = lien;
    // The title is a QT_TR_NOOP text, so it is translated in this class's context. It stays null
    // for the schedule and hours, whose titles come from titleOf.
    l.titleContext = "FormateursPage";
    l.title = titre;
    return l;
}

// Show, Print and Export of a list, in a bar of their own.
struct Barre
{
    QPushButton *afficher, *imprimer, *exporter;
};
} // namespace

FormateursPage::FormateursPage(TqzDM* dm, QTabWidget* pgHresFormateurs, QWidget* parent)
    : FormateursPage(PageContext::standard(dm), pgHresFormateurs, parent)
{
}

FormateursPage::FormateursPage(const PageContext& context, QTabWidget* pgHresFormateurs,
                               QWidget* parent)
    : QWidget(parent), dm(context.dm), m_lists(new PageLists(context, this)), m_pg(pgHresFormateurs)
{
    page::PageBuilder ui(this, "TabConsultationFormateurs", 0);
    page::Tabs pg = ui.tabs(pgHresFormateurs);
    batirAbsences(pg);
    batirCompteRendu(pg);
    batirHoraire(pg);
    batirHres(pg);
    batirCompetences(pg);
    // Declared after the tabs; it adds a list of its own with no grid and no buttons.
    declarerSeminaireSuivi();
    // Connected after the tabs and lists exist, so the slot can rely on m_seminaireSuivi being
    // declared.
    connect(m_pg, &QTabWidget::currentChanged, this, &FormateursPage::PgHresFormateursChange);
}

// The employees' absences: the absence being edited beside the list of every absence.
void FormateursPage::batirAbsences(page::Tabs& pg)
{
    DataSource* absences = dm->source(dm->AbsencesDS);
    page::Panel tabAbs = pg.tab("TabAbsences", QT_TR_NOOP("Absences"), 4);
    page::Panel splitAbs = tabAbs.split(Qt::Horizontal);
    page::Panel ficheAbs = splitAbs.column();
    RecordInspector* insAbsences = ficheAbs.inspector(
        "insAbsences", absences,
        {{"insAbsencesNoAbsence", "NoAbsence", QT_TR_NOOP("Absence No.")},
         {"insAbsenceslkNomComplet", "lkNomComplet", QT_TR_NOOP("Employee"), InspectorRow::Lookup},
         {"insAbsencesNoMatricule", "NoMatricule", QT_TR_NOOP("Employee No.")},
         {"insAbsencesDateAbsence", "DateAbsence", QT_TR_NOOP("From"), InspectorRow::Date},
         {"insAbsencesDateFin", "DateFin", QT_TR_NOOP("To"), InspectorRow::Date},
         {"insAbsencesHreDebut", "HreDebut", QT_TR_NOOP("Start time"), InspectorRow::Time},
         {"insAbsencesHreFin", "HreFin", QT_TR_NOOP("End time"), InspectorRow::Time},
         {"insAbsenceslkPeriode", "lkPeriode", QT_TR_NOOP("Period"), InspectorRow::Lookup},
         {"insAbsencesMotif", "Motif", QT_TR_NOOP("Reason")},
         {"insAbsencesIndisponible", "Indisponible", QT_TR_NOOP("Unavailable"),
          InspectorRow::CheckBox}});
    ficheAbs.navigator("NavAbsences", absences);
    page::Panel listeAbs = splitAbs.column(1);
    page::Panel barAbs = listeAbs.row();
    const Barre b{barAbs.button("btnAfficherListeAbsences", QT_TR_NOOP("Show list")),
                  barAbs.button("btnImprimerListeAbsences", QT_TR_NOOP("Print list")),
                  barAbs.button("btnExporterListeAbsences", QT_TR_NOOP("Export"))};
    barAbs.stretch();
    // the absence's and the employee's numbers are in the record beside; the list reads by name
    Grid* grille = listeAbs.grid("GrilleListeAbsences", absences, "NoAbsence",
                                 {{"NomComplet", QT_TR_NOOP("Employee")},
                                  {"DateAbsence", QT_TR_NOOP("From")},
                                  {"DateFin", QT_TR_NOOP("To")},
                                  {"HreDebut", QT_TR_NOOP("Start time")},
                                  {"HreFin", QT_TR_NOOP("End time")},
                                  {"Periode", QT_TR_NOOP("Period")},
                                  {"Motif", QT_TR_NOOP("Reason")},
                                  {"Indisponible", QT_TR_NOOP("Unavailable")}});
    // Shows the Unavailable flag as a check box rather than its stored value.
    grille->setColumnCheckBox(QStringLiteral("Indisponible"));
    splitAbs.setStretches({1, 2});

    // No pickers are given, so this list has no period bounds.
    DeclaredList l = liste(grille, "ImprimerGrilleListeAbsences", QT_TR_NOOP("Absences"));
    l.dataset = dm->AbsencesDS;
    l.select = QStringLiteral("SELECT * FROM \"tblAbsences\"");
    // add stores the list and returns it, and bind ties the three buttons to that stored entry.
    m_lists->bind(m_lists->add(std::move(l)), b.afficher, b.imprimer, b.exporter);
    // When a lookup in the inspector closes, insAbsencesCloseUp fills in the employee number from
    // the chosen name.
    connect(insAbsences, &RecordInspector::closeUp, this, &FormateursPage::insAbsencesCloseUp);
}

// The reports: the report being edited beside the list of every report.
void FormateursPage::batirCompteRendu(page::Tabs& pg)
{
    DataSource* compteRendu = dm->source(dm->CompteRenduDS);
    page::Panel tabCR = pg.tab("TabCompteRendu", QT_TR_NOOP("Reports"), 4);
    page::Panel splitCR = tabCR.split(Qt::Horizontal);
    page::Panel ficheCR = splitCR.column();
    ficheCR.inspector("insCompteRendu", compteRendu,
                      {{"insCompteRenduNoCompteRendu", "NoCompteRendu", QT_TR_NOOP("Report No.")},
                       {"insCompteRenduTypeCompteRendu", "TypeCompteRendu", QT_TR_NOOP("Kind")},
                       {"insCompteRenduDateCompteRendu", "DateCompteRendu",
                        QT_TR_NOOP("Written on"), InspectorRow::Date},
                       {"insCompteRenduDescriptionCompteRendu", "DescriptionCompteRendu",
                        QT_TR_NOOP("Description")},
                       {"insCompteRenduDateEvenement", "DateEvenement", QT_TR_NOOP("Event on"),
                        InspectorRow::Date},
                       {"insCompteRendulkpNomComplet", "lkpNomComplet", QT_TR_NOOP("Written by"),
                        InspectorRow::Lookup},
                       {"insCompteRenduNomContact", "NomContact", QT_TR_NOOP("Contact")}});
    ficheCR.label(QT_TR_NOOP("Report"));
    // The full report text is edited in a memo below the inspector and also appears as the grid's
    // last column.
    ficheCR.field<DbMemo>("dbDetailCompteRendu", compteRendu, "DetailCompteRendu");
    ficheCR.navigator("NavCompteRendu", compteRendu);
    page::Panel listeCR = splitCR.column(1);
    page::Panel barCR = listeCR.row();
    const Barre b{barCR.button("btnAfficherListeCompteRendu", QT_TR_NOOP("Show list")),
                  barCR.button("btnImprimerListeCompteRendu", QT_TR_NOOP("Print list")),
                  barCR.button("btnExporterCompteRendu", QT_TR_NOOP("Export"))};
    barCR.stretch();
    // the report's number is in the record beside
    Grid* grille = listeCR.grid("GrilleListeCompteRendu", compteRendu, "NoCompteRendu",
                                {{"TypeCompteRendu", QT_TR_NOOP("Kind")},
                                 {"DateCompteRendu", QT_TR_NOOP("Written on")},
                                 {"DescriptionCompteRendu", QT_TR_NOOP("Description")},
                                 {"DateEvenement", QT_TR_NOOP("Event on")},
                                 {"EffectuePar", QT_TR_NOOP("Written by")},
                                 {"NomContact", QT_TR_NOOP("Contact")},
                                 {"DetailCompteRendu", QT_TR_NOOP("Report")}});
    splitCR.setStretches({1, 2});

    DeclaredList l = liste(grille, "ImprimerGrilleListeCompteRendu", QT_TR_NOOP("Reports"));
    l.dataset = dm->CompteRenduDS;
    l.select = QStringLiteral("SELECT * FROM \"tblCompteRendu\"");
    m_lists->bind(m_lists->add(std::move(l)), b.afficher, b.imprimer, b.exporter);
}

// The schedule: a row per instructor of each seminar starting in the period.
void FormateursPage::batirHoraire(page::Tabs& pg)
{
    page::Panel tabHoraire = pg.tab("TabHoraire", QT_TR_NOOP("Schedule"), 4);
    page::Panel barHoraire = tabHoraire.row();
    // There is no grid yet and no fixed title: the grid is set below, and the title comes from the
    // period.
    DeclaredList l = liste(nullptr, "ImprimerGrilleHoraire");
    std::tie(l.from, l.to) = barHoraire.period("lblDateDebutHoraire", "cboDateDebutHoraire",
                                               "lblDateFinHoraire", "cboDateFinHoraire");
    const Barre b{barHoraire.button("btnAfficherHoraire", QT_TR_NOOP("Show")),
                  barHoraire.button("btnImprimerHoraire", QT_TR_NOOP("Print")),
                  barHoraire.button("btnExproterHoraire", QT_TR_NOOP("Export"))};
    // Kept outside the Barre because its handler is connected separately below.
    QPushButton* calendrier =
        barHoraire.button("btnCalendrierHoraire", QT_TR_NOOP("Export to calendar..."));
    barHoraire.stretch();
    // The grid starts with no data source; NoSeminaire is also the keyField given to the list
    // below.
    l.grid = tabHoraire.grid("GrilleHoraire", nullptr, "NoSeminaire",
                             {{"NoSeminaire", QT_TR_NOOP("Seminar")},
                              {"Formateur", QT_TR_NOOP("Instructor")},
                              {"NomCours", QT_TR_NOOP("Course")},
                              {"TitreCours", QT_TR_NOOP("Title")},
                              {"DateDebut", QT_TR_NOOP("Start")},
                              {"Salle", QT_TR_NOOP("Room")}});

    // The view also has a DateSeminaire column, which is not selected here, so rows that differ
    // only by it collapse into one under DISTINCT.
    l.select = QStringLiteral("SELECT DISTINCT \"NoSeminaire\",\"Formateur\",\"NomCours\", "
                              "\"TitreCours\", \"DateDebut\", \"Salle\",\"DureeEnHres\","
                              "\"DureeEnHre\",\"DureeEnJours\" FROM \"VueSeminairesDatesSalles\"");
    // The period is tested on the start date. A seminar from 27 Feb to 3 Mar is therefore left out
    // of a period starting 1 Mar, while the hours tab still counts its days from 1 to 3 Mar.
    l.dateColumn = QStringLiteral("DateDebut");
    l.keyField = QStringLiteral("NoSeminaire");
    DeclaredList& horaire = m_lists->add(std::move(l));
    // Captures the stored list, not the moved-from l, and calls the class's static tr each time,
    // so the title reads the current period.
    horaire.titleOf = [decl = &horaire] { return titrePeriode(tr("Schedule"), decl->periode); };
    m_lists->bind(horaire, b.afficher, b.imprimer, b.exporter);
    // the days of the instructor of the current row, over the period asked
    connect(calendrier, &QPushButton::clicked, this, [this, decl = &horaire] {
        const QString formateur =
            calendrier::valeurCourante(decl->grid, QStringLiteral("Formateur"));
        if (formateur.isEmpty()) {
            Dialogs::message(tr("Show the schedule and choose the instructor's line first."));
            return;
        }
        // Dates are read at click time, and a list without a picker passes a null QDate. The
        // export callback captures formateur and both dates by value, so later changes to the
        // pickers do not reach it.
        const QDate debut = decl->from ? decl->from->date() : QDate();
        const QDate fin = decl->to ? decl->to->date() : QDate();
        calendrier::exporter(dm, formateur, formateur, [=](Session* s) {
            return calendrier::joursFormateur(s, formateur, debut, fin);
        });
    });
}

// The hours taught: per seminar and instructor, only the days this instructor taught within
// the period, each with its own hours. A seminar shared by two instructors gives each one the
// days they taught, never the seminar's whole length.
void FormateursPage::batirHres(page::Tabs& pg)
{
    page::Panel tabHres = pg.tab("TabHresCours", QT_TR_NOOP("Hours"), 4);
    page::Panel barHres = tabHres.row();
    // Built like the schedule, with its own pickers and print link.
    DeclaredList l = liste(nullptr, "ImprimerGrilleHresFormateurs");
    std::tie(l.from, l.to) =
        barHres.period("lblDateDebutHres", "cboDateDebutHres", "lblDateFinHres", "cboDateFinHres");
    const Barre b{barHres.button("btnAfficherHresCours", QT_TR_NOOP("Show")),
                  barHres.button("btnImprimerHresCours", QT_TR_NOOP("Print")),
                  barHres.button("btnExporterHresFormateurs", QT_TR_NOOP("Export"))};
    barHres.stretch();
    l.grid = tabHres.grid("GrilleHresFormateurs", nullptr, "NoSeminaire",
                          {{"NoSeminaire", QT_TR_NOOP("Seminar")},
                           {"CodeCours", QT_TR_NOOP("Course code")},
                           {"Formateur", QT_TR_NOOP("Instructor")},
                           {"NomCours", QT_TR_NOOP("Course")},
                           {"TitreCours", QT_TR_NOOP("Title")},
                           {"DateDebut", QT_TR_NOOP("Start")},
                           {"DureeEnHres", QT_TR_NOOP("Hours")},
                           {"DureeEnJours", QT_TR_NOOP("Days")}});
    // hours per instructor, and in all
    l.grid->setGroupField(QStringLiteral("Formateur"));
    l.grid->setGroupSum(QStringLiteral("DureeEnHres"));
    l.grid->setGroupSum(QStringLiteral("DureeEnJours"));
    l.grid->setFooterSum(QStringLiteral("DureeEnHres"));
    l.grid->setFooterSum(QStringLiteral("DureeEnJours"));

    // SUM adds the hours of every row that falls in the period, and COUNT DISTINCT counts dates. A
    // date taught in two sessions of 3 and 4 hours therefore gives 7 hours but 1 day.
    l.select = QStringLiteral("SELECT \"NoSeminaire\", \"Formateur\", \"CodeCours\", "
                              "\"NomCours\", \"TitreCours\", \"DateDebut\", "
                              "SUM(\"DureeEnHre\") AS \"DureeEnHres\", "
                              "COUNT(DISTINCT \"DateSeminaire\") AS \"DureeEnJours\" "
                              "FROM \"VueSeminairesDatesSalles\"");
    // Filtering on each row's date rather than the start date keeps only the days inside the
    // period.
    l.dateColumn = QStringLiteral("DateSeminaire");
    // the line after the period's condition: the rows summed per seminar and instructor
    l.order = QStringLiteral("GROUP BY \"NoSeminaire\", \"Formateur\", \"CodeCours\", "
                             "\"NomCours\", \"TitreCours\", \"DateDebut\"");
    l.keyField = QStringLiteral("NoSeminaire");
    DeclaredList& hres = m_lists->add(std::move(l));
    hres.titleOf = [decl = &hres] { return titrePeriode(tr("Hours taught"), decl->periode); };
    m_lists->bind(hres, b.afficher, b.imprimer, b.exporter);
}

// Every employee's competencies, the grid taking the list once shown.
void FormateursPage::batirCompetences(page::Tabs& pg)
{
    page::Panel tabComp = pg.tab("TabListeCompetences", QT_TR_NOOP("Competencies"), 4);
    page::Panel barComp = tabComp.row();
    const Barre b{barComp.button("btnAfficherListeCompetences", QT_TR_NOOP("Show")),
                  barComp.button("btnImprimerListeCompetences", QT_TR_NOOP("Print")),
                  barComp.button("btnExporterCompetences", QT_TR_NOOP("Export"))};
    barComp.stretch();
    Grid* grille = tabComp.grid("GrilleListeCompetences", nullptr, "NoMatricule",
                                {{"NoMatricule", QT_TR_NOOP("Employee No.")},
                                 {"NoEntreprise", QT_TR_NOOP("Company No.")},
                                 {"Nom", QT_TR_NOOP("Last name")},
                                 {"Prenom", QT_TR_NOOP("First name")},
                                 {"NomComplet", QT_TR_NOOP("Full name")},
                                 {"Competence", QT_TR_NOOP("Course")},
                                 {"DetailCompetence", QT_TR_NOOP("Details")},
                                 {"NiveauCompetence", QT_TR_NOOP("Level")}});

    DeclaredList l = liste(grille, "ImprimerGrilleListeCompetences", QT_TR_NOOP("Competencies"));
    // Unlike the other lists, this one names only the data module's dataset, with no select of its
    // own.
    l.dataset = dm->ListesPersonnelDS;
    // The grid is created without a data source and attached to the personnel lists dataset only
    // when the list is shown; the key field is set again along with it.
    l.shown = [this, grille] {
        grille->setDataSource(dm->source(dm->ListesPersonnelDS));
        grille->setKeyField(QStringLiteral("NoMatricule"));
    };
    m_lists->bind(m_lists->add(std::move(l)), b.afficher, b.imprimer, b.exporter);
}

// The upcoming list's dates narrowed to the seminar current there (none: an empty list).
void FormateursPage::declarerSeminaireSuivi()
{
    DeclaredList l;
    l.dataset = dm->SemDatesSallesDS;
    l.select = QStringLiteral("SELECT * FROM \"VueSeminairesDatesSalles\"");
    l.condition = QStringLiteral("\"NoSeminaire\" = :NoSeminaire");
    // Reads m_noSeminaire when the list is prepared, so the value set by PgHresFormateursChange
    // just before is used.
    l.prepare = [this](Dataset* ds) { ds->setParam(QStringLiteral("NoSeminaire"), m_noSeminaire); };
    m_seminaireSuivi = &m_lists->add(std::move(l));
}

void FormateursPage::insAbsencesCloseUp(const QString& row, bool withChoice)
{
    // Acts only on a choice made in the employee-name lookup; other rows, or a lookup closed
    // without a choice, leave the absence alone.
    if (!withChoice || row != QLatin1String("insAbsenceslkNomComplet")) return;
    Dataset* abs = dm->AbsencesDS;
    Dataset* noms = dm->NomCompletPersonnelDS;
    if (!abs->isActive() || abs->currentRow() < 0 || !noms->isActive()) return;
    const QVariant nom = abs->value(QStringLiteral("NomComplet"));
    // Fetches every name first, so the search sees the whole list and not only the rows fetched so
    // far.
    noms->fetchAll();
    // Linear search for the first row with the same full name. When two employees share a name,
    // the first one's number is taken; with no match, NoMatricule is left unchanged.
    for (int r = 0; r < noms->rowCount(); ++r)
        if (noms->value(r, QStringLiteral("NomComplet")) == nom) {
            abs->setValue(QStringLiteral("NoMatricule"),
                          noms->value(r, QStringLiteral("NoMatricule")).toString());
            break;
        }
}

void FormateursPage::PgHresFormateursChange(int)
{
    if (!dm->qzDatabase()->isConnected()) return; // tabs being added while the window is built
    // The number is taken from the current row of SemDatesSallesDS before the list is shown,
    // because that same dataset is the one the list reopens. An inactive dataset or no current row
    // gives a null number.
    Dataset* ds = dm->SemDatesSallesDS;
    // the seminar current in the upcoming list stays shown there
    m_noSeminaire = ds->isActive() && ds->currentRow() >= 0
                        ? ds->value(QStringLiteral("NoSeminaire"))
                        : QVariant();
    // Runs on every change of tab, whichever tab is chosen; the tab index is not used.
    m_lists->show(*m_seminaireSuivi);
}
