#pragma once

#include "Report.h"

#include <QHash>
#include <QObject>
#include <QVariantHash>
#include <QtGlobal>

class DataSource;
class Dataset;
class TqzDM;

// The values a report prints besides its rows (the period and the course code asked for).
class TppParameterList : public QObject
{
    Q_OBJECT
public:
    explicit TppParameterList(const QString& name, QObject* parent = nullptr) : QObject(parent)
    {
        setObjectName(name);
    }
    QVariant value(const QString& name) const { return m_values.value(name); }
    void setValue(const QString& name, const QVariant& v) { m_values.insert(name, v); }
    void clear() { m_values.clear(); }

private:
    QVariantHash m_values;
};

// The report data module: the printed reports, the pipelines that feed them and the reports'
// parameters. Created once after the data module, before the main window, and lives until
// the end; each pipeline keeps the data source it was last given until the next preparation.
class TqzRptDM : public QObject
{
    Q_OBJECT
public:
    // Without a data module (a shell test) the reports exist but the pipelines of the
    // schedule, the class list and the sub-reports have no data source.
    explicit TqzRptDM(TqzDM* dm = nullptr, QObject* parent = nullptr);
    ~TqzRptDM() override;

    rpt::Report *rptFeuilleFormation, *rptListeClasseSig, *rptNotesTech, *rptConfirmationCours,
        *rptHoraire, *rptListeClasse, *rptPlanCours;
    rpt::Pipeline *pplSeminaire, *pplSemDatesParticipants, *pplConfirmation, *pplHoraire,
        *pplSemDatesSalles, *pplPlanCours;
    // 1 training sheet, 2 attendance sheet, 3 technician's sheet, 4 confirmation, 5 outline,
    // 6 training schedule
    TppParameterList *ppParameterList1, *ppParameterList2, *ppParameterList3, *ppParameterList4,
        *ppParameterList5, *ppParameterList6;

    // The rows the print dialog prepares, one query for each pipeline it feeds, whose SELECT
    // it sets with the criteria of each preparation (nullptr without a data module).
    Dataset *qrySeminaire, *qrySemDatesParticipants, *qryConfirmation, *qryFeuilleFormation,
        *qryHoraire, *qryPlanCours;
    // The data source the module keeps for one of its queries.
    DataSource* source(const Dataset* ds) const { return m_sources.value(ds); }

    // The class list and the training schedule read these data sources of the data module
    // until a preparation gives their pipelines another (the print dialog prepares the
    // schedule of the period it is given).
    DataSource* defaultClassListSource() const { return m_semDatesSalles; }
    DataSource* defaultScheduleSource() const { return m_horaire; }

private:
    void buildTrainingSheet();
    void buildAttendanceSheet();
    void attendanceDayHeader(rpt::Band& h, qreal w);
    void attendanceDetail(rpt::Band& d, qreal w);
    void buildTechnicianSheet();
    void buildConfirmation();
    void buildConfirmationDates();
    void buildSchedule();
    void buildClassList();
    void buildClassParticipants();
    void buildOutline();
    // A query of the module's own, with its data source.
    Dataset* query(const QString& name);
    // A detail dataset of a sub-report: its SELECT takes the master's value as :NoSeminaire.
    rpt::Pipeline* subPipeline(const QString& name, const QStringList& sql);

    TqzDM* m_dm;
    DataSource* m_semDatesSalles = nullptr;
    DataSource* m_horaire = nullptr;
    rpt::Report *m_datesSub = nullptr, *m_participantsSub = nullptr;
    QHash<const Dataset*, DataSource*> m_sources;
};
