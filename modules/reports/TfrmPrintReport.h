#pragma once

#include "dataset/Periode.h"

#include <QDialog>

#include <functional>

class DataSource;
class Dataset;
class DateEdit;
class LookupBox;
class QAction;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TqzDM;
class TqzRptDM;
class TppParameterList;
namespace rpt {
class Pipeline;
class Report;
} // namespace rpt

// The print dialog of the banded reports: the side bar chooses the kind of report, the
// criteria give its period and course code, Print prepares the rows and shows the report in
// the print preview (from which it goes to the printer). Created for one modal use and
// destroyed when it closes, so every opening starts afresh.
class TfrmPrintReport : public QDialog
{
    Q_OBJECT
public:
    // The side bar's kinds, in its order.
    enum Kind
    {
        FeuilleFormation,
        FeuillePresence,
        FeuilleTech,
        ConfirmationCours,
        PlanCours,
        HoraireFormation
    };
    TfrmPrintReport(TqzDM* dm, TqzRptDM* rptDm, QWidget* parent = nullptr);

    QFrame* SideBarPrint;
    QObject* SideBarStore;
    QToolButton* SideBarStoreItem[6];
    QGroupBox* GrpCriteres;
    DateEdit* cboDateDebut;
    DateEdit* cboDateFin;
    LookupBox* cboCodeCours;
    QPushButton *btnOK, *btnQuitter;
    QAction *AcFeuilleFormation, *AcFeuillePresence, *AcFeuilleTech, *AcConfirmationCours,
        *AcHoraireFormation, *AcListeClasse, *AcOK, *AcQuitter;

    // Narrows the sheets and the schedule to one seminar among those of the period (a command
    // that prints one seminar's sheets); 0: every seminar of the period.
    void setSeminaire(int noSeminaire) { m_seminaire = noSeminaire; }

    // The kind chosen in the side bar; -1 before any choice.
    int selectedKind() const { return m_kind; }

    // Sets the hints of the commands from the catalogue's current texts.
    void TitresHintsRapport();
    // Prepares the rows of the attendance sheet (2), the course confirmation (4) or the
    // technician's sheet (any other value) for the period of the pickers and gives them to the
    // report's pipeline. False when nothing may be printed: no start date, or the query failed
    // (the message was shown; the pipeline then holds an empty source).
    bool PrintPresenceTechConf(int kind);

    // --- handlers
    void FormShow();
    void FormActivate();
    void SideBarPrintItemClick(int index);
    void AcFeuilleFormationExecute();
    void AcFeuillePresenceExecute();
    void AcFeuilleTechExecute();
    void AcConfirmationCoursExecute();
    void AcPlanCoursExecute();
    void AcHoraireFormationExecute();
    void AcListeClasseExecute();
    void cboCodeCoursEnter();
    void AcOKExecute();
    void AcQuitterExecute();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void batirActions();
    void batirBarre();
    void batirCriteres();
    void batirBoutons();
    void retranslateUi();
    // Opens `ds` on `lines` with the parameters `parametres` sets; false, with the message
    // shown, when it fails (the query is then closed: nothing from an earlier run is printed).
    static bool ouvrir(Dataset* ds, const QStringList& lines,
                       const std::function<void(Dataset*)>& parametres);
    // The period of the pickers, the start required: false, with the prompt, when it is missing.
    bool periodeChoisie(Periode* out);
    bool prepareTrainingSheet();
    bool prepareSchedule();
    // The dated days of the seminars starting in the period of the pickers (the start is
    // required), of the course code when one is given, for the pipeline of the training sheet
    // or of the schedule; the criteria go to the report's parameters.
    bool prepareDays(Dataset* ds, rpt::Pipeline* pipeline, TppParameterList* params);
    bool prepareOutline();
    // The condition joined to a period's WHERE line when one seminar is asked for.
    QString seminaireSeul() const;
    // Shows the report in the print preview; a report with no row says so and prints nothing.
    void printReport(rpt::Report* report);

    TqzDM* dm;
    TqzRptDM* rptDm;
    // The course codes the code box offers, read as the box is entered.
    Dataset* m_codes = nullptr;
    DataSource* m_codesSource = nullptr;
    int m_kind = -1;
    int m_seminaire = 0;
    QButtonGroup* m_items;
    QLabel *m_lblDebut, *m_lblFin, *m_lblCode;
};
