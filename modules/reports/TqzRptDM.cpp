/*
 * Builds in code the banded reports that the print dialog fills and prints. It makes six
 * pipelines, queries with their data sources, and six parameter lists, then seven report layouts
 * and two sub-reports out of labels, data fields, formatted texts, lines, boxes and group counts.
 * Sizes and positions are in millimetres on A4. The constructor's order is required: the build
 * functions attach pipelines and parameter lists that must already exist, and each sub-report is
 * built before the report that embeds it. The layouts hold no rows. Before each print their
 * pipelines get a source and the parameter lists their values, and the title bands read those
 * values when they are drawn.
 */
#include "TqzRptDM.h"

#include "OutputTexts.h"
#include "TqzDM.h"
#include "dataset/DataSource.h"
#include "dataset/Dataset.h"
#include "dataset/DatasetModel.h"

#include <QCoreApplication>
#include <QPointer>

using namespace rpt;

namespace {

// This matches the context under which the texts here are marked by QT_TRANSLATE_NOOP and
// QT_TR_NOOP; label hands it over with each text.
const char* const kContext = "TqzRptDM";
constexpr qreal kPortrait = 190;  // A4 portrait inside 10 mm margins
constexpr qreal kLandscape = 277; // A4 landscape inside 10 mm margins

// The attendance sheet's columns: company, participant, remarks, seven boxes, signature
constexpr qreal kBox = 14;
// Column starts in millimetres. The seven 14 mm boxes start at 134 and end at 134 + 98 = 232,
// where the signature column begins; on the 277 mm landscape width that column is 45 mm wide.
constexpr qreal xCompany = 0, xName = 42, xRemarks = 84, xBoxes = 134, xSign = xBoxes + 7 * kBox;

Label* label(Band& b, const QRectF& r, const char* text, qreal points = 9, bool bold = false)
{
    // The text is read as UTF-8 and kept with kContext; the size is in points, and the weight is
    // regular unless bold is asked for.
    auto* l = b.add<Label>(r, QString::fromUtf8(text), kContext);
    l->font.setPointSizeF(points);
    l->font.setBold(bold);
    return l;
}

DBText* field(Band& b, const QRectF& r, const QString& name, bool wrap = false, qreal points = 9,
              bool bold = false)
{
    // Bound to the row's field `name`. Wrapped text is aligned top-left, so a value of several
    // lines starts at the top of its cell.
    auto* t = b.add<DBText>(r, name, wrap);
    t->font.setPointSizeF(points);
    t->font.setBold(bold);
    if (wrap) t->align = Qt::AlignLeft | Qt::AlignTop;
    return t;
}

// A text made of the row's values (or anything the context knows).
DBText* text(Band& b, const QRectF& r, std::function<QString(const Context&)> fmt, qreal points = 9,
             bool bold = false, bool wrap = false)
{
    // Made with no field name, so its value comes only from fmt, which receives the print context.
    DBText* t = field(b, r, QString(), wrap, points, bold);
    t->format = std::move(fmt);
    return t;
}

// A heading cell: grey box with its bold label.
Label* heading(Band& b, const QRectF& r, const char* text, qreal points = 8)
{
    // The grey box is added first, on the same rectangle as the label; the label wraps and centres
    // its text inside it.
    auto* box = b.add<Shape>(r);
    box->fill = QColor(230, 230, 230);
    Label* l = label(b, r, text, points, true);
    l->wrap = true;
    l->align = Qt::AlignCenter;
    return l;
}

// "Code - Name", either part may be missing.
QString joined(const QString& a, const QString& b, const QString& sep = QStringLiteral(" - "))
{
    // For example, ("A1", "") gives "A1", ("", "Excel") gives "Excel", and ("A1", "Excel") gives
    // "A1 - Excel"; the separator never stands alone.
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    return a + sep + b;
}

QString participantName(const Context& c)
{
    const QString full = c.text(QStringLiteral("NomCompletParticipant"));
    // A full name made only of spaces counts as missing. The first name and the last name are then
    // joined by one space, and either one may be absent.
    if (!full.trimmed().isEmpty()) return full;
    return joined(c.text(QStringLiteral("PrenomParticipant")),
                  c.text(QStringLiteral("NomParticipant")), QStringLiteral(" "));
}

void pageFooter(Report* r, qreal width)
{
    Band& b = r->pageFooter;
    // An 8 mm band: a thin rule at 1 mm, then at 2 mm the "Printed on" label over the first 22 mm,
    // the print date and time over the next 60 mm, and the page count right-aligned in the last 40
    // mm.
    b.height = 8;
    b.add<Line>(QRectF(0, 1, width, 0), 0.2);
    label(b, QRectF(0, 2, 22, 5), QT_TRANSLATE_NOOP("TqzRptDM", "Printed on"), 7);
    auto* when = b.add<SystemVariable>(QRectF(22, 2, 60, 5), SystemVariable::PrintDateTime);
    when->name = QStringLiteral("DateHre");
    when->font.setPointSizeF(7);
    auto* page = b.add<SystemVariable>(QRectF(width - 40, 2, 40, 5), SystemVariable::PageOfPages);
    page->font.setPointSizeF(7);
    page->align = Qt::AlignRight | Qt::AlignVCenter;
}

// The report's name and what was asked for: the period, the course code.
void titleBand(Band& b, const char* name, qreal width, const TppParameterList* params)
{
    b.height = 16;
    label(b, QRectF(0, 0, width, 8), name, 15, true);
    // The lambda keeps the list's pointer and reads it when the band is drawn, so it shows the
    // values the dialog set before that print, not those at build time.
    text(b, QRectF(0, 8, width, 6), [params](const Context&) {
        const QDate from = params->value(QStringLiteral("DateDebut")).toDate();
        const QDate to = params->value(QStringLiteral("DateFin")).toDate();
        const QString code = params->value(QStringLiteral("CodeCours")).toString();
        QString out;
        // With both dates it writes "From %1 to %2", with a start only "From %1", and with no
        // valid start nothing, even when an end is set. A code is appended after two spaces; for
        // example, a start with code AB gives "From <date>  Course code AB".
        if (from.isValid() && to.isValid())
            out = QCoreApplication::translate("TqzRptDM", "From %1 to %2")
                      .arg(DatasetModel::dateText(from), DatasetModel::dateText(to));
        else if (from.isValid())
            out = QCoreApplication::translate("TqzRptDM", "From %1")
                      .arg(DatasetModel::dateText(from));
        if (!code.isEmpty())
            out = joined(out, QCoreApplication::translate("TqzRptDM", "Course code %1").arg(code),
                         QStringLiteral("  "));
        return out;
    });
}

// The seminar named in a group header: course, title, dates.
qreal seminarBlock(Band& b, qreal top, qreal width)
{
    // Three rows, at top, top + 6 and top + 11: the code and name of the course in 11-point bold,
    // the wrapped title, then the seminar's number and its dates.
    text(
        b, QRectF(0, top, width, 6),
        [](const Context& c) {
            return joined(c.text(QStringLiteral("CodeCours")), c.text(QStringLiteral("NomCours")));
        },
        11, true);
    field(b, QRectF(0, top + 6, width, 5), QStringLiteral("TitreCours"), true);
    text(b, QRectF(0, top + 11, width, 5), [](const Context& c) {
        return QCoreApplication::translate("TqzRptDM", "Seminar %1, from %2 to %3")
            .arg(c.text(QStringLiteral("NoSeminaire")), c.text(QStringLiteral("DateDebut")),
                 c.text(QStringLiteral("DateFin")));
    });
    // Returns the position below the block's 16 mm; for example, a top of 2 returns 18, where the
    // caller places its next row.
    return top + 16;
}

} // namespace

TqzRptDM::TqzRptDM(TqzDM* dm, QObject* parent) : QObject(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("qzRptDM"));
    auto pipeline = [this](const char* name) {
        // Each pipeline is owned by this module and named for lookup.
        return new Pipeline(QString::fromLatin1(name), this);
    };
    pplSeminaire = pipeline("pplSeminaire");
    pplSemDatesParticipants = pipeline("pplSemDatesParticipants");
    pplConfirmation = pipeline("pplConfirmation");
    pplHoraire = pipeline("pplHoraire");
    pplSemDatesSalles = pipeline("pplSemDatesSalles");
    pplPlanCours = pipeline("pplPlanCours");
    // Without the main data module, the schedule and the dated-days pipelines start with no
    // source, and query returns null for every query below.
    if (dm) {
        // Until the dialog prepares them, the schedule and the dated-days pipeline read the main
        // module's datasets.
        m_horaire = dm->source(dm->VueHoraireDS);
        m_semDatesSalles = dm->source(dm->SemDatesSallesDS);
        pplHoraire->setDataSource(m_horaire);
        pplSemDatesSalles->setDataSource(m_semDatesSalles);
    }
    // These queries start with no SQL; the dialog sets their text and opens them before each
    // print.
    qrySeminaire = query(QStringLiteral("qrySeminaire"));
    qrySemDatesParticipants = query(QStringLiteral("qrySemDatesParticipants"));
    qryConfirmation = query(QStringLiteral("qryConfirmation"));
    qryFeuilleFormation = query(QStringLiteral("qryFeuilleFormation"));
    qryHoraire = query(QStringLiteral("qryHoraire"));
    qryPlanCours = query(QStringLiteral("qryPlanCours"));
    auto params = [this](const char* name) {
        return new TppParameterList(QString::fromLatin1(name), this);
    };
    ppParameterList1 = params("ppParameterList1");
    ppParameterList2 = params("ppParameterList2");
    ppParameterList3 = params("ppParameterList3");
    ppParameterList4 = params("ppParameterList4");
    ppParameterList5 = params("ppParameterList5");
    ppParameterList6 = params("ppParameterList6");

    // The build functions come after the pipelines and parameter lists they attach;
    // buildConfirmation and buildClassList each build their sub-report first.
    buildTrainingSheet();
    buildAttendanceSheet();
    buildTechnicianSheet();
    buildConfirmation();
    buildSchedule();
    buildClassList();
    buildOutline();
}

TqzRptDM::~TqzRptDM() = default;

Dataset* TqzRptDM::query(const QString& name)
{
    // Returns null without the main module; subPipeline then leaves its pipeline without a source.
    if (!m_dm) return nullptr;
    // The data source is made before the dataset it serves and joined to it afterwards, and the
    // pair is recorded in m_sources under the dataset.
    auto* src = new DataSource(nullptr, this);
    auto* ds = new Dataset(m_dm->qzDatabase(), src);
    ds->setObjectName(name);
    src->setDataset(ds);
    m_sources.insert(ds, src);
    return ds;
}

Pipeline* TqzRptDM::subPipeline(const QString& name, const QStringList& sql)
{
    auto* p = new Pipeline(name, this);
    // The dataset is named after the pipeline plus "DS"; its SQL is set here but it is not opened.
    if (Dataset* ds = query(name + QStringLiteral("DS"))) {
        ds->setSql(sql);
        p->setDataSource(source(ds));
    }
    return p;
}

// Training sheet: the dated days of the seminars of the period (and of the course code),
// with their rooms, times and instructors; one group per seminar.
void TqzRptDM::buildTrainingSheet()
{
    const qreal w = kPortrait;
    Report* r = rptFeuilleFormation = new Report(QStringLiteral("rptFeuilleFormation"), this);
    // Shares pplSemDatesSalles with the class list; its title reads ppParameterList1, which
    // prepareTrainingSheet fills.
    r->setPipeline(pplSemDatesSalles);
    r->designWidth = w;
    r->documentName = tr("Training sheet");
    titleBand(r->title, QT_TR_NOOP("Training sheet"), w, ppParameterList1);
    Group& g = r->addGroup(QStringLiteral("NoSeminaire"));
    Band& h = g.header;
    // 32 mm: the seminar block drawn from 2 mm ends at 18, the duration line takes 18 to 23, and
    // the column headings 24 to 30.
    h.height = 32;
    const qreal y = seminarBlock(h, 2, w);
    text(h, QRectF(0, y, w, 5), [](const Context& c) {
        return tr("Duration: %1 h, %2 days   Language: %3   Advisor: %4")
            .arg(c.text(QStringLiteral("DureeEnHres")), c.text(QStringLiteral("DureeEnJours")),
                 c.text(QStringLiteral("LangueCours")),
                 c.text(QStringLiteral("ConseillerFormation")));
    });
    // Column edges: each heading spans to the next edge, so the widths are 28, 30, 30, 40, 40 and
    // 22 mm, ending at 190.
    const qreal cols[] = {0, 28, 58, 88, 128, 168, 190};
    const char* heads[] = {QT_TR_NOOP("Date"),  QT_TR_NOOP("Time"),       QT_TR_NOOP("Room"),
                           QT_TR_NOOP("Place"), QT_TR_NOOP("Instructor"), QT_TR_NOOP("Hours")};
    for (int i = 0; i < 6; ++i)
        heading(h, QRectF(cols[i], y + 6, cols[i + 1] - cols[i], 6), heads[i]);
    Band& d = r->detail;
    d.height = 6;
    field(d, QRectF(cols[0], 0, 28, 6), QStringLiteral("DateSeminaire"));
    text(d, QRectF(cols[1], 0, 30, 6), [](const Context& c) {
        const QString times = joined(c.text(QStringLiteral("HreDebut")),
                                     c.text(QStringLiteral("HreFin")), QStringLiteral(" - "));
        // The start and end times when either is given, otherwise the text of the Horaire field.
        return times.isEmpty() ? c.text(QStringLiteral("Horaire")) : times;
    });
    field(d, QRectF(cols[2], 0, 30, 6), QStringLiteral("Salle"), true);
    field(d, QRectF(cols[3], 0, 40, 6), QStringLiteral("Lieu"), true);
    field(d, QRectF(cols[4], 0, 40, 6), QStringLiteral("Formateur"), true);
    DBText* hours = field(d, QRectF(cols[5], 0, 22, 6), QStringLiteral("DureeEnHre"));
    hours->align = Qt::AlignRight | Qt::AlignTop;
    Band& f = g.footer;
    f.height = 9;
    f.add<Line>(QRectF(0, 1, w, 0), 0.2);
    label(f, QRectF(100, 2, 60, 6), QT_TR_NOOP("Days and hours"), 9, true);
    // The group's row count is its number of dated days; beside it, in bold, is the sum of their
    // hours.
    f.add<DBCalc>(QRectF(150, 2, 18, 6), DBCalc::Count, DBCalc::OwnGroup);
    auto* sum = f.add<DBCalc>(QRectF(168, 2, 22, 6), DBCalc::Sum, DBCalc::OwnGroup,
                              QStringLiteral("DureeEnHre"));
    sum->font.setBold(true);
    pageFooter(r, w);
}

// Attendance sheet: a page per seminar day, a row per participant with the company, the
// remarks, seven boxes and room to sign; the day's class count closes the page.
void TqzRptDM::buildAttendanceSheet()
{
    const qreal w = kLandscape;
    Report* r = rptListeClasseSig = new Report(QStringLiteral("rptListeClasseSig"), this);
    r->setPipeline(pplSemDatesParticipants);
    r->layout.setOrientation(QPageLayout::Landscape);
    r->designWidth = w;
    r->gatherGroups = true; // the day's participants together, whatever the rows' order
    r->documentName = tr("Attendance sheet");

    Band& ph = r->pageHeader;
    ph.height = 10;
    label(ph, QRectF(0, 0, 150, 8), QT_TR_NOOP("Attendance sheet"), 15, true);

    // Two levels of grouping: the seminar, then its days by NoDetail, and each day starts a new
    // page.
    Group& seminar = r->addGroup(QStringLiteral("NoSeminaire"));
    seminar.header.height = 24;
    qreal y = seminarBlock(seminar.header, 0, w);
    text(seminar.header, QRectF(0, y, w, 5), [](const Context& c) {
        return tr("Training advisor: %1").arg(c.text(QStringLiteral("ConseillerFormation")));
    });

    Group& day = r->addGroup(QStringLiteral("NoDetail"));
    day.newPage = true;
    attendanceDayHeader(day.header, w);
    attendanceDetail(r->detail, w);

    Band& f = day.footer;
    f.height = 18;
    f.add<Line>(QRectF(0, 0, w, 0), 0.3);
    label(f, QRectF(0, 2, 60, 6), QT_TR_NOOP("Participants in class:"), 10, true);
    // Counts NoParticipant over the day's rows, giving the participants on that day's page.
    auto* count = f.add<DBCalc>(QRectF(60, 2, 15, 6), DBCalc::Count, DBCalc::OwnGroup,
                                QStringLiteral("NoParticipant"));
    count->name = QStringLiteral("nbParticipants");
    count->font.setPointSizeF(10);
    count->font.setBold(true);
    count->align = Qt::AlignLeft | Qt::AlignVCenter;
    label(f, QRectF(150, 2, 60, 6), QT_TR_NOOP("Instructor's signature:"), 10);
    f.add<Line>(QRectF(150, 15, 120, 0), 0.2);
    pageFooter(r, w);
}

// The day's heading: its date, times, room and instructor, and the columns' headings.
void TqzRptDM::attendanceDayHeader(Band& h, qreal w)
{
    // 27 mm: the day's date and its times on a 7 mm row at the top, then the column headings, 16
    // mm tall, from 10 mm.
    h.height = 27;
    text(
        h, QRectF(0, 1, 120, 7),
        [](const Context& c) {
            const QDate d = c.value(QStringLiteral("DateSeminaire")).toDate();
            // The weekday name comes from the default locale and is followed by the date. When the
            // group has continued onto a new page, outtext::groupContinued marks the heading.
            const QString day = tr("Day of %1")
                                    .arg(QLocale().dayName(d.dayOfWeek()) + QLatin1Char(' ') +
                                         DatasetModel::dateText(d));
            return c.continued ? outtext::groupContinued(day) : day;
        },
        12, true);
    text(h, QRectF(120, 1, w - 120, 7), [](const Context& c) {
        const QString times = joined(c.text(QStringLiteral("HreDebut")),
                                     c.text(QStringLiteral("HreFin")), QStringLiteral(" - "));
        // The room and the place are joined by a comma, and either one may be missing.
        return tr("Time: %1   Room: %2   Instructor: %3")
            .arg(times.isEmpty() ? c.text(QStringLiteral("Horaire")) : times,
                 joined(c.text(QStringLiteral("Salle")), c.text(QStringLiteral("Lieu")),
                        QStringLiteral(", ")),
                 c.text(QStringLiteral("Formateur")));
    });
    const qreal hy = 10;
    heading(h, QRectF(xCompany, hy, 42, 16), QT_TR_NOOP("Company"));
    heading(h, QRectF(xName, hy, 42, 16), QT_TR_NOOP("Participant"));
    heading(h, QRectF(xRemarks, hy, 50, 16), QT_TR_NOOP("Remarks"));
    const char* boxes[] = {QT_TR_NOOP("Confirmed"),       QT_TR_NOOP("Morning"),
                           QT_TR_NOOP("Afternoon"),       QT_TR_NOOP("Late arrival"),
                           QT_TR_NOOP("Early departure"), QT_TR_NOOP("Material received"),
                           QT_TR_NOOP("Absence recorded")};
    // The box headings use 6 points so that their texts wrap inside the 14 mm columns.
    for (int i = 0; i < 7; ++i)
        heading(h, QRectF(xBoxes + i * kBox, hy, kBox, 16), boxes[i], 6);
    // The signature column takes the rest of the width: 277 − 232 = 45 mm.
    heading(h, QRectF(xSign, hy, w - xSign, 16), QT_TR_NOOP("Signature"));
}

// A participant's row, with room to sign.
void TqzRptDM::attendanceDetail(Band& d, qreal w)
{
    d.height = 12; // room to sign
    d.add<Line>(QRectF(0, 0, w, 0), 0.2);
    field(d, QRectF(xCompany, 0.5, 42, 11), QStringLiteral("Entreprise"), true, 9);
    // This item is named NomParticipant, though its value comes from participantName.
    DBText* name = text(d, QRectF(xName, 0.5, 42, 11), participantName, 9, true, true);
    name->name = QStringLiteral("NomParticipant");
    d.add<DBMemo>(QRectF(xRemarks, 0.5, 50, 11), QStringLiteral("RemParticipant"))
        ->font.setPointSizeF(8);
    // Only the first and last boxes are bound, to Confirme and NbAbsences; the five others get no
    // field.
    const QString ticked[] = {
        QStringLiteral("Confirme"),  QString(), QString(), QString(), QString(), QString(),
        QStringLiteral("NbAbsences")};
    // Each 5 mm box starts 4.5 mm into its 14 mm column, and 4.5 + 5 + 4.5 centres it.
    for (int i = 0; i < 7; ++i)
        d.add<CheckBox>(QRectF(xBoxes + i * kBox + 4.5, 3, 5, 5), ticked[i]);
    // Inset 2 mm on each side and 1 mm from the top, so the box is 10 mm tall in the 12 mm row.
    d.add<Shape>(QRectF(xSign + 2, 1, w - xSign - 4, 10), Shape::RoundRect)->width = 0.15;
}

// Technician's sheet: per seminar its data and the notes to the technician, then who comes
// and the material each one takes.
void TqzRptDM::buildTechnicianSheet()
{
    const qreal w = kPortrait;
    Report* r = rptNotesTech = new Report(QStringLiteral("rptNotesTech"), this);
    r->setPipeline(pplSeminaire);
    r->designWidth = w;
    r->documentName = tr("Technician's sheet");
    titleBand(r->title, QT_TR_NOOP("Technician's sheet"), w, ppParameterList3);
    Group& g = r->addGroup(QStringLiteral("NoSeminaire"));
    Band& h = g.header;
    // 50 mm: the block from 3 mm ends at 19, the session line takes 19 to 24, the notes label sits
    // at 25, the memo at 30 to 36, and the headings at 38 to 44.
    h.height = 50;
    qreal y = seminarBlock(h, 3, w);
    text(h, QRectF(0, y, w, 5), [](const Context& c) {
        return tr("Session: %1   Language: %2   Material: %3")
            .arg(c.text(QStringLiteral("TypeSession")), c.text(QStringLiteral("LangueCours")),
                 joined(c.text(QStringLiteral("TypeMateriel")),
                        c.text(QStringLiteral("TitreMateriel"))));
    });
    label(h, QRectF(0, y + 6, w, 5), QT_TR_NOOP("Notes to the technician"), 9, true);
    h.add<DBMemo>(QRectF(0, y + 11, w, 6), QStringLiteral("NotesAuTech"));
    heading(h, QRectF(0, y + 19, 70, 6), QT_TR_NOOP("Company"));
    heading(h, QRectF(70, y + 19, 60, 6), QT_TR_NOOP("Participant"));
    heading(h, QRectF(130, y + 19, 60, 6), QT_TR_NOOP("Material"));
    Band& d = r->detail;
    d.height = 6;
    field(d, QRectF(0, 0, 70, 6), QStringLiteral("NomEntreprise"), true);
    text(d, QRectF(70, 0, 60, 6), participantName, 9, false, true);
    field(d, QRectF(130, 0, 60, 6), QStringLiteral("MaterielPedagogique"), true);
    Band& f = g.footer;
    f.height = 10;
    f.add<Line>(QRectF(0, 1, w, 0), 0.2);
    label(f, QRectF(100, 2, 60, 6), QT_TR_NOOP("Participants:"), 9, true);
    // Counts NoParticipant over the seminar's rows.
    f.add<DBCalc>(QRectF(160, 2, 30, 6), DBCalc::Count, DBCalc::OwnGroup,
                  QStringLiteral("NoParticipant"));
    pageFooter(r, w);
}

// Course confirmation: a letter per registered company of each seminar, with the seminar's
// days (a sub-report), the company's correspondence text and its participants.
void TqzRptDM::buildConfirmation()
{
    const qreal w = kPortrait;
    // The dates sub-report is built first, because the header below embeds m_datesSub.
    buildConfirmationDates();

    Report* r = rptConfirmationCours = new Report(QStringLiteral("rptConfirmationCours"), this);
    r->setPipeline(pplConfirmation);
    r->designWidth = w;
    r->documentName = tr("Course confirmation");
    // An outer group by seminar with reprintHeader off; inside it, the company group starts each
    // letter on a new page.
    r->addGroup(QStringLiteral("NoSeminaire")).reprintHeader = false;
    Group& company = r->addGroup(QStringLiteral("NoEntreprise"));
    company.newPage = true;
    Band& h = company.header;
    // 100 mm: the address block takes 0 to 32, and the seminar block runs from 36 to 52. Below it
    // come the duration line, the dates sub-report at y + 7, the correspondence at y + 15, and the
    // participants' headings at y + 27.
    h.height = 100;
    label(h, QRectF(0, 0, w, 9), QT_TR_NOOP("Course confirmation"), 16, true);
    field(h, QRectF(0, 12, 110, 5), QStringLiteral("NomEntreprise"), false, 10, true);
    text(h, QRectF(0, 17, 110, 5), [](const Context& c) {
        return tr("Attention: %1").arg(c.text(QStringLiteral("RespFormation")));
    });
    field(h, QRectF(0, 22, 110, 5), QStringLiteral("Adresse"), true);
    text(h, QRectF(0, 27, 110, 5), [](const Context& c) {
        return joined(c.text(QStringLiteral("Ville")), c.text(QStringLiteral("CodePostal")),
                      QStringLiteral("  "));
    });
    const qreal y = seminarBlock(h, 36, w);
    text(h, QRectF(0, y, w, 5), [](const Context& c) {
        return tr("Duration: %1 h, %2 days   Language: %3")
            .arg(c.text(QStringLiteral("DureeEnHres")), c.text(QStringLiteral("DureeEnJours")),
                 c.text(QStringLiteral("LangueCours")));
    });
    // The sub-report is given NoSeminaire as both names; its own query filters on the :NoSeminaire
    // parameter.
    h.add<SubReport>(QRectF(0, y + 7, w, 6), m_datesSub, QStringLiteral("NoSeminaire"),
                     QStringLiteral("NoSeminaire"));
    h.add<DBRichText>(QRectF(0, y + 15, w, 4), QStringLiteral("Correspondance"));
    label(h, QRectF(0, y + 21, w, 6), QT_TR_NOOP("Registered participants"), 10, true);
    heading(h, QRectF(0, y + 27, 70, 6), QT_TR_NOOP("Participant"));
    heading(h, QRectF(70, y + 27, 60, 6), QT_TR_NOOP("Profession"));
    heading(h, QRectF(130, y + 27, 60, 6), QT_TR_NOOP("E-mail"));
    Band& d = r->detail;
    d.height = 6;
    text(d, QRectF(0, 0, 70, 6), participantName, 9, false, true);
    field(d, QRectF(70, 0, 60, 6), QStringLiteral("Profession"), true);
    field(d, QRectF(130, 0, 60, 6), QStringLiteral("EmailParticipant"), true);
    Band& f = company.footer;
    f.height = 16;
    f.add<Line>(QRectF(0, 1, w, 0), 0.2);
    label(f, QRectF(0, 2, 60, 6), QT_TR_NOOP("Participants:"), 9, true);
    auto* n = f.add<DBCalc>(QRectF(60, 2, 20, 6), DBCalc::Count, DBCalc::OwnGroup,
                            QStringLiteral("NoParticipant"));
    n->align = Qt::AlignLeft | Qt::AlignVCenter;
    text(f, QRectF(0, 8, w, 6), [](const Context& c) {
        return tr("Amount paid: %1   Balance: %2")
            .arg(c.text(QStringLiteral("MontantPaye")), c.text(QStringLiteral("SoldeRestant")));
    });
    pageFooter(r, w);
}

// The seminar's days in the confirmation: a sub-report of the seminar's dated days.
void TqzRptDM::buildConfirmationDates()
{
    m_datesSub = new Report(QStringLiteral("rptDatesConfirmation"), this);
    // The sub-report has its own pipeline and query, which lists the seminar's days in date order.
    m_datesSub->setPipeline(subPipeline(
        QStringLiteral("pplDatesConfirmation"),
        {QStringLiteral("SELECT * FROM \"VueSeminairesDatesSalles\""),
         QStringLiteral("WHERE \"NoSeminaire\" = :NoSeminaire ORDER BY \"DateSeminaire\"")}));
    Band& t = m_datesSub->title;
    t.height = 6;
    heading(t, QRectF(0, 0, 35, 6), QT_TR_NOOP("Date"));
    heading(t, QRectF(35, 0, 35, 6), QT_TR_NOOP("Time"));
    heading(t, QRectF(70, 0, 50, 6), QT_TR_NOOP("Room"));
    heading(t, QRectF(120, 0, 70, 6), QT_TR_NOOP("Place"));
    Band& d = m_datesSub->detail;
    d.height = 5;
    field(d, QRectF(0, 0, 35, 5), QStringLiteral("DateSeminaire"));
    text(d, QRectF(35, 0, 35, 5), [](const Context& c) {
        const QString times = joined(c.text(QStringLiteral("HreDebut")),
                                     c.text(QStringLiteral("HreFin")), QStringLiteral(" - "));
        return times.isEmpty() ? c.text(QStringLiteral("Horaire")) : times;
    });
    field(d, QRectF(70, 0, 50, 5), QStringLiteral("Salle"), true);
    field(d, QRectF(120, 0, 70, 5), QStringLiteral("Lieu"), true);
}

// Training schedule: the dated days of the seminars of the period (and of the course code),
// one group per seminar with its course and dates, the days counted at the end.
void TqzRptDM::buildSchedule()
{
    const qreal w = kPortrait;
    Report* r = rptHoraire = new Report(QStringLiteral("rptHoraire"), this);
    r->setPipeline(pplHoraire);
    r->designWidth = w;
    r->documentName = tr("Training schedule");
    titleBand(r->title, QT_TR_NOOP("Training schedule"), w, ppParameterList6);
    const qreal cols[] = {0, 30, 60, 90, 120, 160, 190};
    const char* heads[] = {QT_TR_NOOP("Date"), QT_TR_NOOP("Time"),       QT_TR_NOOP("Period"),
                           QT_TR_NOOP("Room"), QT_TR_NOOP("Instructor"), QT_TR_NOOP("Hours")};
    // The column headings sit in the page header, so they repeat on every page; the same edges
    // place the detail cells.
    r->pageHeader.height = 7;
    for (int i = 0; i < 6; ++i)
        heading(r->pageHeader, QRectF(cols[i], 0, cols[i + 1] - cols[i], 6), heads[i]);
    Group& g = r->addGroup(QStringLiteral("NoSeminaire"));
    // The block drawn from 2 mm ends at 18, and one more millimetre gives a 19 mm header.
    g.header.height = seminarBlock(g.header, 2, w) + 1;
    Band& d = r->detail;
    d.height = 6;
    field(d, QRectF(cols[0], 0, 30, 6), QStringLiteral("DateSeminaire"));
    text(d, QRectF(cols[1], 0, 30, 6), [](const Context& c) {
        const QString times = joined(c.text(QStringLiteral("HreDebut")),
                                     c.text(QStringLiteral("HreFin")), QStringLiteral(" - "));
        return times.isEmpty() ? c.text(QStringLiteral("Horaire")) : times;
    });
    field(d, QRectF(cols[2], 0, 30, 6), QStringLiteral("Periode"), true);
    text(
        d, QRectF(cols[3], 0, 30, 6),
        [](const Context& c) {
            return joined(c.text(QStringLiteral("Salle")), c.text(QStringLiteral("Lieu")),
                          QStringLiteral(", "));
        },
        9, false, true);
    field(d, QRectF(cols[4], 0, 40, 6), QStringLiteral("Formateur"), true);
    field(d, QRectF(cols[5], 0, 30, 6), QStringLiteral("DureeEnHre"))->align =
        Qt::AlignRight | Qt::AlignTop;
    g.footer.height = 8;
    g.footer.add<Line>(QRectF(0, 1, w, 0), 0.2);
    label(g.footer, QRectF(100, 2, 60, 6), QT_TR_NOOP("Hours"), 9, true);
    // Each seminar's hours are summed in its footer; the summary counts every detail row of the
    // report, that is, every day.
    g.footer.add<DBCalc>(QRectF(160, 2, 30, 6), DBCalc::Sum, DBCalc::OwnGroup,
                         QStringLiteral("DureeEnHre"));
    Band& s = r->summary;
    s.height = 10;
    label(s, QRectF(100, 2, 60, 6), QT_TR_NOOP("Days in the schedule"), 9, true);
    s.add<DBCalc>(QRectF(160, 2, 30, 6), DBCalc::Count, DBCalc::WholeReport);
    pageFooter(r, w);
}

// Class list: per seminar its days and rooms, then its participants (a sub-report).
void TqzRptDM::buildClassList()
{
    const qreal w = kPortrait;
    // The participants sub-report is built first, because the seminar's footer embeds
    // m_participantsSub.
    buildClassParticipants();

    Report* r = rptListeClasse = new Report(QStringLiteral("rptListeClasse"), this);
    // The same pipeline as the training sheet; AcListeClasseExecute gives it its source before
    // this report prints.
    r->setPipeline(pplSemDatesSalles);
    r->designWidth = w;
    r->documentName = tr("Class list");
    r->pageHeader.height = 10;
    label(r->pageHeader, QRectF(0, 0, w, 9), QT_TR_NOOP("Class list"), 15, true);
    Group& g = r->addGroup(QStringLiteral("NoSeminaire"));
    g.newPage = true;
    Band& h = g.header;
    // 24 mm: the block from 1 mm ends at 17, and the headings take 18 to 24.
    h.height = 24;
    const qreal y = seminarBlock(h, 1, w);
    heading(h, QRectF(0, y + 1, 35, 6), QT_TR_NOOP("Date"));
    heading(h, QRectF(35, y + 1, 35, 6), QT_TR_NOOP("Time"));
    heading(h, QRectF(70, y + 1, 60, 6), QT_TR_NOOP("Room"));
    heading(h, QRectF(130, y + 1, 60, 6), QT_TR_NOOP("Instructor"));
    Band& d = r->detail;
    d.height = 5;
    field(d, QRectF(0, 0, 35, 5), QStringLiteral("DateSeminaire"));
    text(d, QRectF(35, 0, 35, 5), [](const Context& c) {
        const QString times = joined(c.text(QStringLiteral("HreDebut")),
                                     c.text(QStringLiteral("HreFin")), QStringLiteral(" - "));
        return times.isEmpty() ? c.text(QStringLiteral("Horaire")) : times;
    });
    text(
        d, QRectF(70, 0, 60, 5),
        [](const Context& c) {
            return joined(c.text(QStringLiteral("Salle")), c.text(QStringLiteral("Lieu")),
                          QStringLiteral(", "));
        },
        9, false, true);
    field(d, QRectF(130, 0, 60, 5), QStringLiteral("Formateur"), true);
    g.footer.height = 8;
    // The participants come in the seminar's footer, after all its days, linked by NoSeminaire.
    g.footer.add<SubReport>(QRectF(0, 2, w, 6), m_participantsSub, QStringLiteral("NoSeminaire"),
                            QStringLiteral("NoSeminaire"));
    pageFooter(r, w);
}

// The participants of a seminar in the class list: a sub-report.
void TqzRptDM::buildClassParticipants()
{
    const qreal w = kPortrait;
    m_participantsSub = new Report(QStringLiteral("rptParticipantsClasse"), this);
    // Lists the seminar's participants, ordered by company and then by full name.
    m_participantsSub->setPipeline(
        subPipeline(QStringLiteral("pplParticipantsClasse"),
                    {QStringLiteral("SELECT * FROM \"VueSeminaires\""),
                     QStringLiteral("WHERE \"NoSeminaire\" = :NoSeminaire "
                                    "ORDER BY \"NomEntreprise\", \"NomCompletParticipant\"")}));
    Band& t = m_participantsSub->title;
    t.height = 13;
    label(t, QRectF(0, 1, w, 6), QT_TR_NOOP("Participants"), 10, true);
    heading(t, QRectF(0, 7, 65, 6), QT_TR_NOOP("Participant"));
    heading(t, QRectF(65, 7, 65, 6), QT_TR_NOOP("Company"));
    heading(t, QRectF(130, 7, 45, 6), QT_TR_NOOP("Telephone"));
    heading(t, QRectF(175, 7, 15, 6), QT_TR_NOOP("Confirmed"), 6.5);
    Band& d = m_participantsSub->detail;
    d.height = 6;
    text(d, QRectF(0, 0, 65, 6), participantName, 9, false, true);
    field(d, QRectF(65, 0, 65, 6), QStringLiteral("NomEntreprise"), true);
    field(d, QRectF(130, 0, 45, 6), QStringLiteral("Telephone"));
    // The 4 mm box lies inside the 15 mm Confirmed column, which starts at 175.
    d.add<CheckBox>(QRectF(180, 1, 4, 4), QStringLiteral("Confirme"));
    Band& s = m_participantsSub->summary;
    s.height = 7;
    label(s, QRectF(100, 1, 60, 6), QT_TR_NOOP("Participants:"), 9, true);
    // Counts the rows of each run of the sub-report, which holds one seminar's participants.
    s.add<DBCalc>(QRectF(160, 1, 30, 6), DBCalc::Count, DBCalc::WholeReport);
}

// Course outline: each plan of the course code on its own pages, section by section.
void TqzRptDM::buildOutline()
{
    const qreal w = kPortrait;
    Report* r = rptPlanCours = new Report(QStringLiteral("rptPlanCours"), this);
    r->setPipeline(pplPlanCours);
    r->designWidth = w;
    r->documentName = tr("Course outline");
    // One group per plan, each starting a new page, with reprintHeader off.
    Group& g = r->addGroup(QStringLiteral("NoPlanCours"));
    g.newPage = true;
    g.reprintHeader = false;
    Band& h = g.header;
    h.height = 30;
    label(h, QRectF(0, 0, w, 9), QT_TR_NOOP("Course outline"), 15, true);
    text(
        h, QRectF(0, 10, w, 7),
        [](const Context& c) {
            return joined(c.text(QStringLiteral("CodeCours")), c.text(QStringLiteral("NomCours")));
        },
        12, true);
    field(h, QRectF(0, 17, w, 6), QStringLiteral("TitreCours"), true, 10);
    text(h, QRectF(0, 23, w, 6), [](const Context& c) {
        return tr("Duration: %1 h, %2 days   Language: %3   Software: %4 %5")
            .arg(c.text(QStringLiteral("DureeEnHres")), c.text(QStringLiteral("DureeEnJours")),
                 c.text(QStringLiteral("LangueCours")), c.text(QStringLiteral("LangueLogiciel")),
                 c.text(QStringLiteral("VersionLogiciel")));
    });
    Band& d = r->detail;
    struct Section
    {
        const char* title;
        const char* field;
    };
    // Each section pairs a title marked for translation with the field that holds its text.
    const Section sections[] = {
        {QT_TR_NOOP("Description"), "Description"},    {QT_TR_NOOP("Audience"), "PublicVise"},
        {QT_TR_NOOP("Prerequisites"), "Prealables"},   {QT_TR_NOOP("Objectives"), "Objectif"},
        {QT_TR_NOOP("Methodology"), "Methodologie"},   {QT_TR_NOOP("Topics"), "SujetsTraites"},
        {QT_TR_NOOP("Detailed plan"), "PlanDetaille"}, {QT_TR_NOOP("Syllabus"), "Syllabus"},
        {QT_TR_NOOP("Remarks"), "Remarques"},
    };
    qreal y = 0;
    // Each section takes 13 mm: its title at +2, a rule at +8 and the rich text from +9. Nine
    // sections make 9 × 13 = 117 mm.
    for (const Section& s : sections) {
        label(d, QRectF(0, y + 2, w, 6), s.title, 11, true);
        d.add<Line>(QRectF(0, y + 8, w, 0), 0.2);
        d.add<DBRichText>(QRectF(0, y + 9, w, 4), QString::fromLatin1(s.field));
        y += 13;
    }
    d.height = y;
    text(d, QRectF(0, y, w, 6), [](const Context& c) {
        return tr("Material used: %1").arg(c.text(QStringLiteral("MaterielUtilise")));
    });
    pageFooter(r, w);
}
