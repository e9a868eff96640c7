/*
 * Runs the print dialog of the banded reports. The six side-bar items pick a kind, and each kind's
 * handler enables the criteria that kind reads. Print then fills the matching query, pipeline and
 * parameter list of TqzRptDM and shows the report in the print preview. The kind is kept in
 * m_kind, which only a side-bar click sets, and which the code box and Print both read. The Print
 * button is turned on only by such a click and turned off again each time the window is activated.
 * Every query goes through ouvrir, which shows the catalogue's exception message on a database
 * error.
 */
#include "TfrmPrintReport.h"

#include "Catalogue.h"
#include "DateEdit.h"
#include "Dialogs.h"
#include "LookupBox.h"
#include "Report.h"
#include "TqzDM.h"
#include "TqzRptDM.h"
#include "dataset/DataSource.h"
#include "dataset/Dataset.h"

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The texts follow the Kind order and the side bar's button ids, so kItemTexts[i] labels the item
// that selects kind i. They are marked under the TfrmPrintReport context and translated in
// retranslateUi, so a language change relabels them.
const char* const kItemTexts[6] = {
    QT_TRANSLATE_NOOP("TfrmPrintReport", "Training sheet"),
    QT_TRANSLATE_NOOP("TfrmPrintReport", "Attendance sheet"),
    QT_TRANSLATE_NOOP("TfrmPrintReport", "Technician's sheet"),
    QT_TRANSLATE_NOOP("TfrmPrintReport", "Course confirmation"),
    QT_TRANSLATE_NOOP("TfrmPrintReport", "Course outline"),
    QT_TRANSLATE_NOOP("TfrmPrintReport", "Training schedule"),
};
} // namespace

TfrmPrintReport::TfrmPrintReport(TqzDM* dm, TqzRptDM* rptDm, QWidget* parent)
    : QDialog(parent), dm(dm), rptDm(rptDm)
{
    setObjectName(QStringLiteral("frmPrintReport"));
    setModal(true);
    resize(560, 360);
    // The build order matters: the actions must exist before the side bar adds AcListeClasse to
    // its menu and before the buttons are wired to AcOK and AcQuitter. batirBoutons lays out the
    // criteria group built before it, and retranslateUi comes last because it sets texts on all of
    // these widgets.
    batirActions();
    batirBarre();
    batirCriteres();
    batirBoutons();
    retranslateUi();
}

void TfrmPrintReport::batirActions()
{
    // Each action is owned by the dialog, named for lookup and added to its actions. Side-bar
    // clicks and the two buttons reach the handlers through trigger().
    auto action = [this](const char* name, void (TfrmPrintReport::*handler)()) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, handler);
        addAction(a);
        return a;
    };
    AcFeuilleFormation = action("AcFeuilleFormation", &TfrmPrintReport::AcFeuilleFormationExecute);
    AcFeuillePresence = action("AcFeuillePresence", &TfrmPrintReport::AcFeuillePresenceExecute);
    AcFeuilleTech = action("AcFeuilleTech", &TfrmPrintReport::AcFeuilleTechExecute);
    AcConfirmationCours =
        action("AcConfirmationCours", &TfrmPrintReport::AcConfirmationCoursExecute);
    AcHoraireFormation = action("AcHoraireFormation", &TfrmPrintReport::AcHoraireFormationExecute);
    AcListeClasse = action("AcListeClasse", &TfrmPrintReport::AcListeClasseExecute);
    AcOK = action("AcOK", &TfrmPrintReport::AcOKExecute);
    AcQuitter = action("AcQuitter", &TfrmPrintReport::AcQuitterExecute);
}

// The side bar: one item per kind of report.
void TfrmPrintReport::batirBarre()
{
    SideBarPrint = new QFrame(this);
    SideBarPrint->setObjectName(QStringLiteral("SideBarPrint"));
    SideBarPrint->setFrameShape(QFrame::StyledPanel);
    SideBarPrint->setContextMenuPolicy(Qt::ActionsContextMenu); // the class list
    SideBarPrint->addAction(AcListeClasse);
    SideBarStore = new QObject(this);
    SideBarStore->setObjectName(QStringLiteral("SideBarStore"));
    m_items = new QButtonGroup(this);
    // Exclusive: checking one item unchecks the others, so only the current kind shows as chosen.
    m_items->setExclusive(true);
    auto* bar = new QVBoxLayout(SideBarPrint);
    for (int i = 0; i < 6; ++i) {
        auto* item = new QToolButton(SideBarPrint);
        item->setObjectName(QStringLiteral("SideBarStoreItem") + QString::number(i + 1));
        item->setCheckable(true);
        item->setAutoRaise(true);
        item->setToolButtonStyle(Qt::ToolButtonTextOnly);
        item->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        item->setMinimumHeight(32);
        // The id is the item's index 0..5, which is also its Kind value; idClicked hands it to
        // SideBarPrintItemClick.
        m_items->addButton(item, i);
        bar->addWidget(item);
        SideBarStoreItem[i] = item;
    }
    bar->addStretch(1);
    connect(m_items, &QButtonGroup::idClicked, this, &TfrmPrintReport::SideBarPrintItemClick);
}

// The period and the course code; the codes offered are read as the box is entered.
void TfrmPrintReport::batirCriteres()
{
    GrpCriteres = new QGroupBox(this);
    GrpCriteres->setObjectName(QStringLiteral("GrpCriteres"));
    cboDateDebut = new DateEdit(GrpCriteres);
    cboDateDebut->setObjectName(QStringLiteral("cboDateDebut"));
    cboDateFin = new DateEdit(GrpCriteres);
    cboDateFin->setObjectName(QStringLiteral("cboDateFin"));
    // The code box is a PickBox, used through its LookupBox interface. Its entered signal reloads
    // the codes offered for the current kind and period.
    cboCodeCours = new PickBox(GrpCriteres);
    cboCodeCours->setObjectName(QStringLiteral("cboCodeCours"));
    connect(cboCodeCours, &LookupBox::entered, this, &TfrmPrintReport::cboCodeCoursEnter);
    // Without the main data module no codes dataset is made; cboCodeCoursEnter then returns before
    // it touches m_codes.
    if (dm) {
        m_codesSource = new DataSource(nullptr, this);
        m_codes = new Dataset(dm->qzDatabase(), m_codesSource);
        m_codesSource->setDataset(m_codes);
    }
    m_lblDebut = new QLabel(GrpCriteres);
    m_lblFin = new QLabel(GrpCriteres);
    m_lblCode = new QLabel(GrpCriteres);
    auto* form = new QFormLayout(GrpCriteres);
    form->addRow(m_lblDebut, cboDateDebut);
    form->addRow(m_lblFin, cboDateFin);
    form->addRow(m_lblCode, cboCodeCours);
}

void TfrmPrintReport::batirBoutons()
{
    btnOK = new QPushButton(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // Print stays off until a side-bar item is clicked, so the button cannot reach AcOKExecute
    // before a kind is chosen.
    btnOK->setEnabled(false);
    connect(btnOK, &QPushButton::clicked, AcOK, &QAction::trigger);
    btnQuitter = new QPushButton(this);
    btnQuitter->setObjectName(QStringLiteral("btnQuitter"));
    connect(btnQuitter, &QPushButton::clicked, AcQuitter, &QAction::trigger);

    auto* right = new QVBoxLayout;
    right->addWidget(GrpCriteres);
    right->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnQuitter);
    right->addLayout(buttons);
    auto* main = new QHBoxLayout(this);
    main->addWidget(SideBarPrint);
    main->addLayout(right, 1);
}

void TfrmPrintReport::retranslateUi()
{
    setWindowTitle(cat::strTitreImpression);
    for (int i = 0; i < 6; ++i)
        SideBarStoreItem[i]->setText(tr(kItemTexts[i]));
    GrpCriteres->setTitle(tr("Criteria"));
    m_lblDebut->setText(tr("Start date"));
    m_lblFin->setText(tr("End date"));
    m_lblCode->setText(tr("Course code"));
    AcListeClasse->setText(tr("Print class list"));
    btnOK->setText(cat::strHintImprimerRapport);
    btnQuitter->setText(cat::strHintQuitterRapport);
    // The hints come from the catalogue's texts, so they are set again together with the labels.
    TitresHintsRapport();
}

void TfrmPrintReport::changeEvent(QEvent* event)
{
    // A language change relabels every text; the base class still receives the event afterwards.
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

void TfrmPrintReport::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FormShow runs only for a show the program asks for, not for a spontaneous one sent by the
    // window system.
    if (!event->spontaneous()) FormShow();
}

bool TfrmPrintReport::event(QEvent* event)
{
    // FormActivate runs on every activation, before the normal handling of the event.
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(event);
}

void TfrmPrintReport::TitresHintsRapport()
{
    auto hint = [](QAction* a, const QString& text) {
        a->setToolTip(text);
        a->setStatusTip(text);
    };
    hint(AcFeuilleFormation, cat::strHintFeuilleFormation);
    hint(AcFeuillePresence, cat::strHintFeuillePresence);
    hint(AcFeuilleTech, cat::strHintFeuilleTech);
    hint(AcConfirmationCours, cat::strHintConfirmationCours);
    hint(AcHoraireFormation, cat::strHintHoraireFormation);
    hint(AcOK, cat::strHintImprimerRapport);
    hint(AcQuitter, cat::strHintQuitterRapport);
    // the side bar's items and the buttons show the hints of what they run
    const QString itemHints[6] = {cat::strHintFeuilleFormation, cat::strHintFeuillePresence,
                                  cat::strHintFeuilleTech,      cat::strHintConfirmationCours,
                                  cat::strHintPlanCours,        cat::strHintHoraireFormation};
    for (int i = 0; i < 6; ++i)
        SideBarStoreItem[i]->setToolTip(itemHints[i]);
    // The buttons copy the actions' tooltips, so the actions' hints must be set before these two
    // lines.
    btnOK->setToolTip(AcOK->toolTip());
    btnQuitter->setToolTip(AcQuitter->toolTip());
}

void TfrmPrintReport::FormShow()
{
    TitresHintsRapport();
}

void TfrmPrintReport::FormActivate()
{
    // printing needs a kind chosen since the dialog last became active
    btnOK->setEnabled(false);
}

void TfrmPrintReport::SideBarPrintItemClick(int index)
{
    // Ids outside 0..5 are ignored, and the kind and the Print button stay as they were.
    if (index < 0 || index > 5) return;
    // m_kind is set before the kind's handler runs, because cboCodeCoursEnter and AcOKExecute read
    // it. A click on the item that is already checked sets it again and re-enables Print.
    m_kind = index;
    SideBarStoreItem[index]->setChecked(true);
    btnOK->setEnabled(true);
    switch (index) {
    case FeuilleFormation:
        AcFeuilleFormation->trigger();
        break;
    case FeuillePresence:
        AcFeuillePresence->trigger();
        break;
    case FeuilleTech:
        AcFeuilleTech->trigger();
        break;
    case ConfirmationCours:
        AcConfirmationCours->trigger();
        break;
    case PlanCours:
        // The outline has no QAction, so its handler is called directly.
        AcPlanCoursExecute();
        break;
    case HoraireFormation:
        AcHoraireFormation->trigger();
        break;
    }
}

void TfrmPrintReport::AcFeuilleFormationExecute()
{
    // Disabling the box keeps its value, and prepareDays still reads that value.
    cboCodeCours->setEnabled(false);
    cboDateDebut->setEnabled(true);
    cboDateFin->setEnabled(true);
}

void TfrmPrintReport::AcFeuillePresenceExecute()
{
    // The box is emptied as well as disabled, so no code shows for the attendance sheet.
    cboCodeCours->setValue(QString());
    cboCodeCours->setEnabled(false);
    cboDateDebut->setEnabled(true);
    cboDateFin->setEnabled(true);
}

void TfrmPrintReport::AcFeuilleTechExecute()
{
    // The code box is left enabled or disabled as the previous kind left it, as in the course
    // confirmation below.
    cboDateDebut->setEnabled(true);
    cboDateFin->setEnabled(true);
}

void TfrmPrintReport::AcConfirmationCoursExecute()
{
    cboDateDebut->setEnabled(true);
    cboDateFin->setEnabled(true);
}

void TfrmPrintReport::AcPlanCoursExecute()
{
    // the outline is chosen by its course code alone: the box it needs is open again
    cboCodeCours->setEnabled(true);
    cboDateDebut->setEnabled(false);
    cboDateFin->setEnabled(false);
}

void TfrmPrintReport::AcHoraireFormationExecute()
{
    // the schedule of the seminars starting in the period, or of one course code among them
    cboCodeCours->setEnabled(true);
    cboDateDebut->setEnabled(true);
    cboDateFin->setEnabled(true);
}

void TfrmPrintReport::AcQuitterExecute()
{
    close();
}

bool TfrmPrintReport::ouvrir(Dataset* ds, const QStringList& lines,
                             const std::function<void(Dataset*)>& parametres)
{
    try {
        // Closing first lets the new SQL and parameters be set on an idle dataset. On a database
        // error the catch closes it again, so no rows of an earlier run stay readable. Only
        // fb::Error is caught; any other exception passes to the caller.
        ds->close();
        ds->setSql(lines);
        // The parameters are set after the SQL, because they fill the marks that the new text
        // holds.
        if (parametres) parametres(ds);
        ds->open();
    } catch (const fb::Error&) {
        ds->close();
        Dialogs::message(cat::strException);
        return false;
    }
    return true;
}

bool TfrmPrintReport::periodeChoisie(Periode* out)
{
    // The start is checked here so that it gets its own prompt and the focus; the end's checks are
    // left to lirePeriode.
    if (cboDateDebut->isEmpty()) {
        Dialogs::message(cat::strPromptStartDate);
        cboDateDebut->setFocus();
        return false;
    }
    // an end that reads as no date, or comes before the start, is refused rather than guessed
    return lirePeriode(cboDateDebut, cboDateFin, out);
}

void TfrmPrintReport::cboCodeCoursEnter()
{
    if (!dm) return;
    // the outline's codes are every plan's; otherwise those of the seminars starting in the
    // period, every seminar's when no date is given
    const Periode periode{cboDateDebut->date(), cboDateFin->date()};
    // The kind is the last one clicked; before any click it is -1, and the seminars' codes are
    // offered.
    const bool plans = m_kind == PlanCours;
    QStringList sql{plans ? QStringLiteral("Select \"CodeCours\" from \"tblPlanCours\"")
                          : QStringLiteral("Select distinct \"CodeCours\" from \"VueSeminaires\"")};
    const QString where = periode.clause(QStringLiteral("DateDebut"));
    // The plans' codes ignore the period, so neither the WHERE line nor its parameters are added
    // for them. For example, choosing the outline with both dates filled still lists every plan's
    // code.
    if (!plans && !where.isEmpty()) sql << where;
    if (!ouvrir(m_codes, sql, [&](Dataset* ds) {
            if (!plans) periode.poserParametres(ds);
        }))
        return;
    cboCodeCours->setListSource(m_codesSource, QStringLiteral("CodeCours"));
}

QString TfrmPrintReport::seminaireSeul() const
{
    // SQL identifiers only: a fixed condition with its parameter mark, the number a parameter
    return m_seminaire > 0 ? QStringLiteral(" AND \"NoSeminaire\" = :\"NoSeminaire\"") : QString();
}

bool TfrmPrintReport::PrintPresenceTechConf(int kind)
{
    Periode periode;
    if (!periodeChoisie(&periode)) return false;
    // These numbers are the ones AcOKExecute passes, not Kind values: 2 is the attendance sheet, 4
    // the confirmation, and 3 (or any other value) the technician's sheet.
    const bool presence = kind == 2, confirmation = kind == 4;
    // The order depends on whether an end date bounds the period. For example, an attendance sheet
    // with no end date is sorted first by DateDebut, so seminars come in order of start.
    const bool withEnd = periode.fin.isValid();
    QString order;
    if (presence && withEnd)
        order = QStringLiteral("ORDER BY \"NoSeminaire\", \"NomCompletParticipant\", "
                               "\"DateSeminaire\"");
    else if (presence)
        order = QStringLiteral("ORDER BY \"DateDebut\", \"NoSeminaire\", "
                               "\"NomCompletParticipant\", \"DateSeminaire\"");
    else if (withEnd || confirmation)
        order = QStringLiteral("ORDER BY \"DateDebut\", \"NoEntreprise\", \"NoSeminaire\"");
    else
        order = QStringLiteral("ORDER BY \"NoEntreprise\", \"NoSeminaire\"");
    // The attendance sheet reads VueSemDatesParticipants; the technician's sheet and the
    // confirmation both read VueSeminaires, each into its own query.
    Dataset* ds = presence       ? rptDm->qrySemDatesParticipants
                  : confirmation ? rptDm->qryConfirmation
                                 : rptDm->qrySeminaire;
    const QString select = presence ? QStringLiteral("Select * from \"VueSemDatesParticipants\"")
                                    : QStringLiteral("Select * from \"VueSeminaires\"");
    // The SQL has two lines: the select, then the period's WHERE followed by the seminar condition
    // and the ORDER BY, with the order clause last.
    const bool ok = ouvrir(ds,
                           {select, periode.clause(QStringLiteral("DateDebut")) + seminaireSeul() +
                                        QLatin1Char(' ') + order},
                           [&](Dataset* q) {
                               periode.poserParametres(q);
                               if (m_seminaire > 0)
                                   q->setParam(QStringLiteral("NoSeminaire"), m_seminaire);
                           });
    rpt::Pipeline* pipeline = presence       ? rptDm->pplSemDatesParticipants
                              : confirmation ? rptDm->pplConfirmation
                                             : rptDm->pplSeminaire;
    // The pipeline and the parameters are set even when the query failed, so the report never
    // keeps the rows or criteria of an earlier run.
    pipeline->setDataSource(rptDm->source(ds));
    TppParameterList* params = presence       ? rptDm->ppParameterList2
                               : confirmation ? rptDm->ppParameterList4
                                              : rptDm->ppParameterList3;
    // The list is cleared first, then given the period as chosen; its end may be an invalid date
    // when none was given.
    params->clear();
    params->setValue(QStringLiteral("DateDebut"), periode.debut);
    params->setValue(QStringLiteral("DateFin"), periode.fin);
    // a failed query leaves an empty source: nothing is printed that would look like a
    // sheet with no one on it
    return ok;
}

bool TfrmPrintReport::prepareTrainingSheet()
{
    return prepareDays(rptDm->qryFeuilleFormation, rptDm->pplSemDatesSalles,
                       rptDm->ppParameterList1);
}

bool TfrmPrintReport::prepareSchedule()
{
    return prepareDays(rptDm->qryHoraire, rptDm->pplHoraire, rptDm->ppParameterList6);
}

bool TfrmPrintReport::prepareDays(Dataset* ds, rpt::Pipeline* pipeline, TppParameterList* params)
{
    Periode periode;
    if (!periodeChoisie(&periode)) return false;
    // The code is trimmed, so a code of spaces counts as none; for example, " AB12 " filters on
    // "AB12".
    const QString code = cboCodeCours->value().trimmed();
    QString where = periode.clause(QStringLiteral("DateDebut"));
    // SQL identifiers only: a fixed condition with its parameter mark, the code goes as a parameter
    if (!code.isEmpty()) where += QStringLiteral(" AND \"CodeCours\" = :\"CodeCours\"");
    where += seminaireSeul();
    // SQL identifiers only: the fixed order of the sheet
    where += QStringLiteral(" ORDER BY \"DateDebut\", \"NoSeminaire\", \"DateSeminaire\", "
                            "\"HreDebut\"");
    const bool ok = ouvrir(
        ds, {QStringLiteral("Select * from \"VueSeminairesDatesSalles\""), where}, [&](Dataset* q) {
            periode.poserParametres(q);
            if (!code.isEmpty()) q->setParam(QStringLiteral("CodeCours"), code);
            if (m_seminaire > 0) q->setParam(QStringLiteral("NoSeminaire"), m_seminaire);
        });
    // As with the other kinds, the pipeline and parameters are set whether or not the query
    // opened.
    pipeline->setDataSource(rptDm->source(ds));
    params->clear();
    params->setValue(QStringLiteral("DateDebut"), periode.debut);
    params->setValue(QStringLiteral("DateFin"), periode.fin);
    // The code is stored even when empty; the title band then names no code.
    params->setValue(QStringLiteral("CodeCours"), code);
    return ok;
}

bool TfrmPrintReport::prepareOutline()
{
    // The outline needs no period. An empty code prints every plan, ordered by code and then plan
    // number; a given code prints only its plans, ordered by number.
    const QString code = cboCodeCours->value().trimmed();
    const QStringList sql =
        code.isEmpty() ? QStringList{QStringLiteral("Select * from \"tblPlanCours\""),
                                     QStringLiteral("ORDER BY \"CodeCours\", \"NoPlanCours\"")}
                       : QStringList{QStringLiteral("Select * from \"tblPlanCours\""),
                                     QStringLiteral("WHERE \"CodeCours\" = :\"CodeCours\" "
                                                    "ORDER BY \"NoPlanCours\"")};
    const bool ok = ouvrir(rptDm->qryPlanCours, sql, [&](Dataset* q) {
        if (!code.isEmpty()) q->setParam(QStringLiteral("CodeCours"), code);
    });
    rptDm->pplPlanCours->setDataSource(rptDm->source(rptDm->qryPlanCours));
    rptDm->ppParameterList5->clear();
    rptDm->ppParameterList5->setValue(QStringLiteral("CodeCours"), code);
    return ok;
}

void TfrmPrintReport::printReport(rpt::Report* report)
{
    try {
        // The pipeline is prepared before the preview opens. With no pipeline, or when prepare()
        // returns 0, the message is shown and no preview opens; a database error here shows the
        // exception message instead.
        if (!report->pipeline() || report->pipeline()->prepare() == 0) {
            Dialogs::message(tr("There is nothing to print for these criteria."));
            return;
        }
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
        return;
    }
    // The page layout and the document name come from the report's definition in TqzRptDM.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(report->layout);
    printer.setDocName(report->documentName);
    bool failed = false;
    // Errors while painting are caught inside the callback and only flagged, so the preview ends
    // normally and the message comes after it closes.
    Dialogs::handler().printPreview(&printer, [report, &failed](QPrinter* p) {
        try {
            report->print(p);
        } catch (const fb::Error&) {
            failed = true; // a sub-report's rows could not be read
        }
    });
    if (failed) Dialogs::message(cat::strException);
}

void TfrmPrintReport::AcOKExecute()
{
    // Without either data module, or before a kind is chosen, Print does nothing.
    if (!dm || !rptDm || m_kind < 0) return;
    switch (m_kind) {
    case FeuilleFormation:
        // Each report prints only when its preparation returns true; a refused period or a failed
        // query has already shown its message.
        if (prepareTrainingSheet()) printReport(rptDm->rptFeuilleFormation);
        break;
    case FeuillePresence:
        if (PrintPresenceTechConf(2)) printReport(rptDm->rptListeClasseSig);
        break;
    case FeuilleTech:
        if (PrintPresenceTechConf(3)) printReport(rptDm->rptNotesTech);
        break;
    case ConfirmationCours:
        if (PrintPresenceTechConf(4)) printReport(rptDm->rptConfirmationCours);
        break;
    case PlanCours:
        if (prepareOutline()) printReport(rptDm->rptPlanCours);
        break;
    case HoraireFormation:
        if (prepareSchedule()) printReport(rptDm->rptHoraire);
        break;
    }
}

void TfrmPrintReport::AcListeClasseExecute()
{
    if (!dm || !rptDm) return;
    // The class list shares pplSemDatesSalles with the training sheet. Its source is set here, and
    // prepareTrainingSheet sets it back, so each print gives the pipeline the source it needs.
    rptDm->pplSemDatesSalles->setDataSource(rptDm->defaultClassListSource());
    printReport(rptDm->rptListeClasse);
}
