/*
 * Builds the course-plan tab: a grid of plans, and beside it a navigator and tabs holding the
 * plan's record, eight rich-text sections and the syllabus, all bound to the PlansCoursDS source.
 * Picking a course code in the record first refreshes the course list from the server. When a
 * course is then chosen, the page locates it and copies its name, title, costs, language and
 * durations into the plan as typed text, without posting. The syllabus is loaded from a file into
 * its editor and is written and posted to the plan only by its save button.
 */
#include "PlansCoursPage.h"

#include "Dialogs.h"
#include "Grid.h"
#include "LookupBox.h"
#include "Navigator.h"
#include "PageBuilder.h"
#include "PageLists.h"
#include "RecordInspector.h"
#include "Refusals.h"
#include "RichTextEditor.h"
#include "TqzDM.h"
#include "dataset/DatasetModel.h"

#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

namespace {
// The object name of the course-code row. The inspector's signals pass row names, which are
// compared with it, so it must match the name used in kRows.
const char* const kCodeCours = "insPlanCoursCodeCours";

// The rows of the plan's record in display order: object name, column and caption, plus the kind
// for the lookup and currency rows.
const page::Row kRows[] = {
    {"insPlanCoursNoPlanCours", "NoPlanCours", QT_TRANSLATE_NOOP("PlansCoursPage", "No.")},
    {"insPlanCoursCodePlanCours", "CodePlanCours",
     QT_TRANSLATE_NOOP("PlansCoursPage", "Plan code")},
    {kCodeCours, "lkCodeCours", QT_TRANSLATE_NOOP("PlansCoursPage", "Course code"),
     InspectorRow::Lookup, true},
    {"insPlanCoursNomCours", "NomCours", QT_TRANSLATE_NOOP("PlansCoursPage", "Course name")},
    {"insPlanCoursTitreCours", "TitreCours", QT_TRANSLATE_NOOP("PlansCoursPage", "Title")},
    {"insPlanCoursDureeEnHres", "DureeEnHres", QT_TRANSLATE_NOOP("PlansCoursPage", "Hours")},
    {"insPlanCoursDureeEnJours", "DureeEnJours", QT_TRANSLATE_NOOP("PlansCoursPage", "Days")},
    {"insPlanCoursCoutHoraire", "CoutHoraire", QT_TRANSLATE_NOOP("PlansCoursPage", "Hourly cost"),
     InspectorRow::Currency},
    {"insPlanCoursCoutJour", "CoutJour", QT_TRANSLATE_NOOP("PlansCoursPage", "Daily cost"),
     InspectorRow::Currency},
    {"insPlanCoursLangueCours", "LangueCours",
     QT_TRANSLATE_NOOP("PlansCoursPage", "Course language")},
    {"insPlanCoursLangueLogiciel", "lkLangueLogiciel",
     QT_TRANSLATE_NOOP("PlansCoursPage", "Software language"), InspectorRow::Lookup},
    {"insPlanCoursVersionLogiciel", "VersionLogiciel",
     QT_TRANSLATE_NOOP("PlansCoursPage", "Software version")},
    {"insPlanCoursMaterielUtilise", "MaterielUtilise",
     QT_TRANSLATE_NOOP("PlansCoursPage", "Material used")},
};

// The plan's sections: editor, tab, caption and column
struct Section
{
    const char* editor;
    const char* tab;
    const char* caption;
    const char* field;
};
// Each entry becomes one tab of PgDetailPlan, in this order, holding a rich-text editor bound to
// its column. The editor's name also names its toolbar, so dbNotesPlan gets dbNotesPlanToolBar.
const Section kSections[] = {
    {"dbDescription", "TabDescription", QT_TRANSLATE_NOOP("PlansCoursPage", "Description"),
     "Description"},
    {"dbPlublicVise", "TabPublicVise", QT_TRANSLATE_NOOP("PlansCoursPage", "Target audience"),
     "PublicVise"},
    {"dbPrealable", "TabPrealables", QT_TRANSLATE_NOOP("PlansCoursPage", "Prerequisites"),
     "Prealables"},
    {"dbMethodologie", "TabMethodologie", QT_TRANSLATE_NOOP("PlansCoursPage", "Method"),
     "Methodologie"},
    {"dbObjectifs", "TabObjectifs", QT_TRANSLATE_NOOP("PlansCoursPage", "Objectives"), "Objectif"},
    {"dbSujetsTraites", "TabSujetsTraites", QT_TRANSLATE_NOOP("PlansCoursPage", "Topics"),
     "SujetsTraites"},
    {"dbPlanDetaille", "TabPlanDetaille", QT_TRANSLATE_NOOP("PlansCoursPage", "Detailed outline"),
     "PlanDetaille"},
    {"dbNotesPlan", "TabNotes", QT_TRANSLATE_NOOP("PlansCoursPage", "Notes"), "Remarques"},
};

// Catalogue column -> plan column, copied as typed text when a course is chosen
const char* const kCopies[][2] = {
    {"NomCours", "NomCours"},         {"TitreCours", "TitreCours"}, {"CoutHoraire", "CoutHoraire"},
    {"CoutJour", "CoutJour"},         {"Langue", "LangueCours"},    {"DureeEnHres", "DureeEnHres"},
    {"DureeEnJours", "DureeEnJours"},
};
} // namespace

PlansCoursPage::PlansCoursPage(const PageContext& context, QWidget* parent)
    : QWidget(parent), dm(context.dm), m_lists(new PageLists(context, this))
{
    DataSource* src = dm->source(dm->PlansCoursDS);
    page::PageBuilder ui(this, "TabPlansCours", 4);
    page::Panel bar = ui.row();
    QPushButton* afficher = bar.button("btnAfficherPlanCours", QT_TR_NOOP("Show"));
    bar.stretch();

    // The grid on the left shows only code, name and title; the full record is on the right.
    page::Panel split = ui.split(Qt::Horizontal);
    m_grille = split.grid("GrilleListePlans", src, "NoPlanCours",
                          {{"CodeCours", QT_TR_NOOP("Course code")},
                           {"NomCours", QT_TR_NOOP("Course name")},
                           {"TitreCours", QT_TR_NOOP("Title")}});
    page::Panel droite = split.column();
    m_nav = droite.navigator("NavPlanCours", src);
    page::Tabs pgPlans = droite.tabs("PgPlansCours");
    m_pgPlans = pgPlans.widget();
    // batirFiche creates m_ins, so it must run before the connections at the end of this
    // constructor, which use it.
    batirFiche(pgPlans, src);
    batirSyllabus(pgPlans, src);
    // The grid gets two parts of the width for every five the record and its tabs get; its minimum
    // width stops it from shrinking to nothing.
    split.setStretches({2, 5});
    m_grille->setMinimumWidth(300);

    DeclaredList liste;
    liste.grid = m_grille;
    liste.dataset = dm->PlansCoursDS;
    liste.select = QStringLiteral("SELECT * FROM \"tblPlanCours\"");
    // This is the only list declared here, so the Show handler reaches it at position 0; it is
    // bound without a print button.
    m_lists->bind(m_lists->add(std::move(liste)), afficher);

    // the row's button opens the course list, read anew as it opens
    connect(m_ins, &RecordInspector::editButtonClicked, this, [this](const QString& row) {
        // A row with a lookup box opens its popup from the edit button; a click on a row without
        // one does nothing.
        if (InspectorRow* r = m_ins->row(row); r && r->lookupBox()) r->lookupBox()->showPopup();
    });
    connect(m_ins, &RecordInspector::popup, this, [this](const QString& row) {
        // Opening the course-code popup refreshes the course list first, so it offers what the
        // server holds now.
        if (row == QLatin1String(kCodeCours)) insPlanCoursCodeCoursEditButtonClick();
    });
    connect(m_ins, &RecordInspector::closeUp, this, [this](const QString& row, bool chosen) {
        // Closing the popup passes on whether a course was picked; only that case copies anything.
        if (row == QLatin1String(kCodeCours)) insPlanCoursCodeCoursCloseUp(chosen);
    });
}

// The plan's record and its sections.
void PlansCoursPage::batirFiche(page::Tabs& pgPlans, DataSource* src)
{
    page::Panel saisie = pgPlans.tab("TabSaisiePlan", QT_TR_NOOP("Plan"), 4);
    page::Panel saisieSplit = saisie.split(Qt::Vertical);
    m_ins = saisieSplit.inspector("insPlanCours", src, std::begin(kRows), std::end(kRows));
    page::Tabs pgDetail = saisieSplit.tabs("PgDetailPlan");
    m_pgDetail = pgDetail.widget();
    // eight sections: their tabs one under the other beside the text, every one in view
    pgDetail.onTheLeft();
    for (const Section& s : kSections) {
        auto* ed = pgDetail.tab(s.tab, s.caption).field<DbRichTextEditor>(s.editor, src, s.field);
        // Each toolbar gets a name of its own, built from its editor's name, so the eight can be
        // told apart.
        ed->toolBar()->setObjectName(QString::fromLatin1(s.editor) + QStringLiteral("ToolBar"));
    }
    // The record gets two parts of the height for every three the section editors get.
    saisieSplit.setStretches({2, 3});
    // the rich-text editors would take every pixel: the record and the list keep a useful size
    m_ins->setMinimumHeight(230);
}

// The syllabus: brought in from a file and saved with the plan.
void PlansCoursPage::batirSyllabus(page::Tabs& pgPlans, DataSource* src)
{
    page::Panel importer = pgPlans.tab("TabImporter", QT_TR_NOOP("Syllabus"), 4);
    page::Panel commandes = importer.row();
    QPushButton* ouvrir = commandes.button("btnOuvrirSyllabus", QT_TR_NOOP("Open a file..."));
    QPushButton* enregistrer = commandes.button("btnImporter", QT_TR_NOOP("Save the syllabus"));
    commandes.stretch();
    // This editor is bound to the Syllabus column, so it shows the stored syllabus of the current
    // plan.
    m_syllabus = importer.field<DbRichTextEditor>("Syllabus", src, "Syllabus", 1);
    m_syllabus->toolBar()->setObjectName(QStringLiteral("WPTBPlansCours"));
    m_syllabus->setCommandNames(QStringLiteral("PopMenuPlan"), QStringLiteral("optPreviewPlan"),
                                QStringLiteral("optFormatPlan"));
    connect(enregistrer, &QPushButton::clicked, this, &PlansCoursPage::btnImporterClick);
    // Saving and opening are wired here because their buttons are built here; the Show button is
    // wired by PageLists.
    connect(ouvrir, &QPushButton::clicked, this, &PlansCoursPage::btnOuvrirSyllabusClick);
}

void PlansCoursPage::btnAfficherPlanCoursClick()
{
    m_lists->show(m_lists->at(0));
}

// This is called from the popup connection before the course list drops down.
void PlansCoursPage::insPlanCoursCodeCoursEditButtonClick()
{
    try {
        dm->RefreshCombo(dm->CodeCoursDS);
    } catch (const fb::Error&) {
        // the course list stays as the server left it
    }
}

void PlansCoursPage::insPlanCoursCodeCoursCloseUp(bool withChoice)
{
    if (!withChoice) return;
    Dataset* plan = dm->PlansCoursDS;
    Dataset* cours = dm->CodeCoursDS;
    // Nothing is copied unless there is a current plan row and the course list is open.
    if (!plan->isActive() || plan->currentRow() < 0 || !cours->isActive()) return;
    // the chosen course becomes the current row of the course list
    const QString code = m_ins->row(QString::fromLatin1(kCodeCours))->text();
    // The code is taken from the row's text. If no course in the list has that code, the plan is
    // left unchanged.
    if (!cours->locate(QStringLiteral("CodeCours"), code)) return;
    try {
        // The plan is put into editing first so that setValue has a record to write into. Nothing
        // here posts it, so the copied values wait for the plan's own save.
        if (!plan->isEditing()) dm->EditerSource(dm->source(dm->PlansCoursDS));
        for (const auto& c : kCopies) {
            const Field* from = cours->field(QString::fromLatin1(c[0]));
            // A catalogue column that the course list lacks is skipped, and the remaining ones are
            // still copied.
            if (!from) continue;
            // as if typed: the shown text of the catalogue value, a null as empty text
            const QVariant v = cours->value(QString::fromLatin1(c[0]));
            // The catalogue's Langue column lands in the plan's LangueCours column; every other
            // pair keeps its name.
            plan->setValue(QString::fromLatin1(c[1]), DatasetModel::displayText(*from, v));
        }
    } catch (const fb::Error& e) {
        // A refusal while editing or writing is shown against the plan. Values written by earlier
        // passes of the loop stay in the edit.
        Refusals::show(e, plan);
    }
}

void PlansCoursPage::btnImporterClick()
{
    Dataset* ds = dm->PlansCoursDS;
    // Without a current plan row there is nowhere to store the text, so the user is told to show
    // and choose a plan.
    if (!ds->isActive() || ds->currentRow() < 0) {
        Dialogs::message(tr("There is no course plan to save the syllabus in: show the plans and "
                            "choose one."));
        return;
    }
    try {
        if (!ds->isEditing()) dm->EditerSource(dm->source(dm->PlansCoursDS));
        const QString text = m_syllabus->html();
        // An empty editor is stored as null rather than as an empty string.
        ds->setValue(QStringLiteral("Syllabus"), text.isEmpty() ? QVariant() : QVariant(text));
        // The syllabus is posted at once, unlike the course close-up. The post writes the whole
        // current plan row, so other edits in progress on it are saved too.
        ds->post();
    } catch (const fb::Error& e) {
        Refusals::show(e, ds);
    }
}

void PlansCoursPage::btnOuvrirSyllabusClick()
{
    Dataset* ds = dm->PlansCoursDS;
    // The same guard as in the save: a file is only opened when there is a plan row to hold it.
    if (!ds->isActive() || ds->currentRow() < 0) {
        Dialogs::message(tr("There is no course plan to bring the document into: show the plans "
                            "and choose one."));
        return;
    }
    // The syllabus tab is brought forward before the file is opened into its editor.
    m_pgPlans->setCurrentWidget(m_syllabus->parentWidget());
    m_syllabus->openFile();
}
