// The program run from the command line as a user or a script runs it: a copy of the demo
// centre in a clean folder, the files written read back with the tools a user would open
// them with (pdftotext, Python's spreadsheet and calendar readers, the calendar library).
#include "TestDb.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <libical/ical.h>

using namespace Qt::StringLiterals;

namespace {

// Result of one run of the program. code stays -1 when the run did not finish in time or did not
// exit normally, and both outputs then stay empty.
struct Run
{
    int code = -1;
    QString out, err;
};

// A private copy of the demo database inside a temporary folder that is also the program's working
// and home folder, so every file a test writes and every change an import makes goes away with the
// object.
class Centre
{
public:
    Centre()
    {
        db = dir.filePath(u"centre.fdb"_s);
        QFile::copy(QStringLiteral(VQ_DEMO_DB), db);
        // The copy gets owner read and write whatever permissions the demo file had, so runs that
        // change the database, such as the import, can write to it.
        QFile::setPermissions(db, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // Paths inside the temporary folder, such as file("rooms.csv"). Bare output names such as
    // x.pdf given on the command line also land here, because the run's working directory is this
    // folder.
    QString file(const QString& name) const { return dir.filePath(name); }

    // The program with `args`, in English unless told, on this centre's copy.
    Run run(QStringList args, bool withDatabase = true) const
    {
        // The copy is added last unless withDatabase is false. Rows that bring their own
        // --database pass false, so only their path is given.
        if (withDatabase) args << u"--database"_s << db;
        // A test that asks for a language keeps it. Every other run gets English, so the messages
        // compared below are the English ones.
        if (!args.contains(u"--language"_s)) args << u"--language"_s << u"en"_s;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With neither the platform variable nor DISPLAY set, a run that tried to open a window
        // could not reach a display, so these runs also check that the commands work without one.
        env.remove(u"QT_QPA_PLATFORM"_s); // the program needs no screen of its own
        env.remove(u"DISPLAY"_s);
        // Fixes the process's time zone, so the times written to files do not depend on the
        // machine running the tests.
        env.insert(u"TZ"_s, u"Europe/Paris"_s);
        // Anything the program writes under the home folder goes to the temporary folder rather
        // than to the tester's own.
        env.insert(u"HOME"_s, dir.path());
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());
        // VQ_BIN_DIR is pasted into the literal at compile time, giving the full path of the built
        // program.
        p.start(QStringLiteral(VQ_BIN_DIR "/velmarin"), args);
        Run r;
        // Waits up to three minutes. A run still going then comes back with code -1 and no output.
        if (!p.waitForFinished(180000)) return r;
        // A crash also gives -1, so a test comparing the code with 0, 1 or 2 fails rather than
        // reading a signal number as a status.
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }
    // One value read from the copy through TestDb. The tests use it to derive their expected
    // results from the same data the program reads.
    QVariant scalar(const QString& sql, const QVariant& param = {}) const
    {
        return TestDb::scalarAt(db, sql, param);
    }

    QTemporaryDir dir;
    QString db;
};

// Empty when the tool is not on the PATH, which is what REQUIRE_TOOL tests.
QString tool(const QString& name)
{
    return QStandardPaths::findExecutable(name);
}

QString pdfText(const QString& path)
{
    QProcess p;
    // -layout keeps the columns of each line together, and "-" sends the text to standard output.
    // If the tool is missing or fails, the text comes back empty.
    p.start(tool(u"pdftotext"_s), {u"-layout"_s, path, u"-"_s});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The system's Python, which Debian's packages (openpyxl, icalendar, xlrd) are installed for,
// rather than one of the user's own found first on the PATH.
QString pythonPath()
{
    // Falls back to whatever python3 the PATH gives when /usr/bin/python3 is absent.
    static const QString system = u"/usr/bin/python3"_s;
    return QFile::exists(system) ? system : u"python3"_s;
}

// A Python script's standard output, or a skip when the module it needs is missing.
bool python(const QString& script, const QStringList& args, QString* out)
{
    QProcess p;
    // The script goes after -c, so the extra arguments become sys.argv[1] onward. Each script here
    // reads the file to check from sys.argv[1].
    p.start(pythonPath(), QStringList{u"-c"_s, script} + args);
    // A script that times out counts as a failure and leaves out unchanged.
    if (!p.waitForFinished(60000)) return false;
    *out = QString::fromUtf8(p.readAllStandardOutput());
    // out is filled even when the script fails; only the return value tells whether it succeeded.
    return p.exitCode() == 0;
}

// True when importing the module succeeds. The tests use it to skip, rather than fail, when a
// reader is not installed.
bool pythonHas(const char* module)
{
    QProcess p;
    p.start(pythonPath(), {u"-c"_s, u"import "_s + QLatin1String(module)});
    return p.waitForFinished(30000) && p.exitCode() == 0;
}

// QSKIP returns from the test function, so nothing after it runs. The name is pasted into the
// literal, giving for example "pdftotext is not installed".
#define REQUIRE_TOOL(name)                                                                         \
    if (tool(QStringLiteral(name)).isEmpty()) QSKIP(name " is not installed")

// The events of a calendar file as libical reads it: UID -> DTSTART as written.
QMap<QString, QString> icsEvents(const QString& path, QString* tzid = nullptr)
{
    QFile f(path);
    // An unreadable or unparsable file gives an empty map, which the size comparisons in the tests
    // then catch.
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray text = f.readAll();
    icalcomponent* cal = icalparser_parse_string(text.constData());
    QMap<QString, QString> events;
    if (!cal) return events;
    // The map is keyed by UID, so two events with the same UID count once and the later one's
    // start replaces the earlier one.
    for (icalcomponent* ev = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); ev;
         ev = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT)) {
        icalproperty* start = icalcomponent_get_first_property(ev, ICAL_DTSTART_PROPERTY);
        // The start as libical prints it: the date, then the time after a T with no separators,
        // such as T090000 for nine o'clock. seminarCalendar matches that tail.
        const icaltimetype t = icalproperty_get_dtstart(start);
        events.insert(QString::fromUtf8(icalcomponent_get_uid(ev)),
                      QString::fromLatin1(icaltime_as_ical_string(t)));
        icalparameter* z = icalproperty_get_first_parameter(start, ICAL_TZID_PARAMETER);
        // Only the zone of the last event that has one is kept, and the test then checks it.
        if (tzid && z) *tzid = QString::fromUtf8(icalparameter_get_tzid(z));
    }
    // Frees the whole tree parsed from the text, events included. The strings already copied into
    // the map do not depend on it.
    icalcomponent_free(cal);
    return events;
}

} // namespace

class TstCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // Both help runs and the version run pass no database, so they must succeed with only the
    // program itself.
    void helpAndVersionNeedNoDatabaseNorScreen()
    {
        Centre c;
        const Run help = c.run({u"--help"_s}, false);
        QCOMPARE(help.code, 0);
        // The help text must name every command, the database option, and the lists and reports a
        // user can ask for.
        for (const QString& s :
             {u"--export"_s, u"--report"_s, u"--calendar"_s, u"--database"_s, u"--screenshot"_s,
              u"ListeOccupation"_s, u"attendance-sheet"_s, u"class-list"_s, u"schedule"_s})
            QVERIFY2(help.out.contains(s), qPrintable(s));
        const Run fr = c.run({u"--help"_s, u"--language"_s, u"fr"_s}, false);
        QCOMPARE(fr.code, 0);
        // Only the first 400 characters are printed on failure, to keep the message short.
        QVERIFY2(fr.out.contains(u"Listes"_s), qPrintable(fr.out.left(400)));

        const Run version = c.run({u"--version"_s}, false);
        QCOMPARE(version.code, 0);
        QVERIFY(version.out.contains(QStringLiteral(VELMARIN_VERSION)));
    }

    // Each row holds arguments that must be refused before anything is done, and a piece of text
    // that standard error must contain.
    void badUsageSaysWhyAndEndsWith2_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("said");
        QTest::addRow("unknown option") << QStringList{u"--frobnicate"_s} << u"frobnicate"_s;
        QTest::addRow("two commands")
            << QStringList{u"--export"_s, u"ListeOccupation"_s, u"--report"_s,
                           u"schedule"_s, u"--output"_s,        u"x.pdf"_s}
            << u"cannot be asked together"_s;
        QTest::addRow("no output") << QStringList{u"--export"_s, u"ListeOccupation"_s}
                                   << u"--export needs --output FILE."_s;
        QTest::addRow("unknown format")
            << QStringList{u"--export"_s, u"ListeOccupation"_s, u"--output"_s, u"x.doc"_s}
            << u"Unknown format doc"_s;
        QTest::addRow("not a date")
            << QStringList{u"--export"_s,   u"ListeOccupation"_s, u"--from"_s,
                           u"2026-02-31"_s, u"--output"_s,        u"x.csv"_s}
            << u"--from 2026-02-31 is not a date"_s;
        QTest::addRow("period backwards")
            << QStringList{u"--export"_s, u"ListeOccupation"_s, u"--from"_s,   u"2026-03-10"_s,
                           u"--to"_s,     u"2026-03-01"_s,      u"--output"_s, u"x.csv"_s}
            << u"ends (--to) before it starts"_s;
        QTest::addRow("seminar not a number")
            << QStringList{u"--report"_s, u"attendance-sheet"_s, u"--seminar"_s,
                           u"abc"_s,      u"--output"_s,         u"x.pdf"_s}
            << u"--seminar wants a seminar's number, not abc."_s;
        QTest::addRow("report not to a pdf")
            << QStringList{u"--report"_s,   u"schedule"_s, u"--from"_s,
                           u"2026-03-01"_s, u"--output"_s, u"x.xlsx"_s}
            << u"A report is printed to a PDF file"_s;
        QTest::addRow("seminar and period")
            << QStringList{u"--report"_s, u"schedule"_s,   u"--seminar"_s, u"3"_s,
                           u"--from"_s,   u"2026-03-01"_s, u"--output"_s,  u"x.pdf"_s}
            << u"either --seminar or --from"_s;
        QTest::addRow("option of another command")
            << QStringList{u"--export"_s, u"ListeOccupation"_s, u"--seminar"_s,
                           u"3"_s,        u"--output"_s,        u"x.csv"_s}
            << u"--seminar does not go with --export."_s;
        QTest::addRow("argument too many") << QStringList{u"--export"_s, u"ListeOccupation"_s,
                                                          u"--output"_s, u"x.csv"_s, u"extra"_s}
                                           << u"Unexpected argument: extra."_s;
        QTest::addRow("unknown list")
            << QStringList{u"--export"_s, u"Nowhere"_s, u"--output"_s, u"x.csv"_s}
            << u"There is no list named Nowhere"_s;
        QTest::addRow("unknown report") << QStringList{u"--report"_s,   u"nowhere"_s,  u"--from"_s,
                                                       u"2026-03-01"_s, u"--output"_s, u"x.pdf"_s}
                                        << u"There is no report named nowhere"_s;
        QTest::addRow("report without its seminar or period")
            << QStringList{u"--report"_s, u"attendance-sheet"_s, u"--output"_s, u"x.pdf"_s}
            << u"needs --seminar N, else --from DATE"_s;
        QTest::addRow("unknown calendar")
            << QStringList{u"--calendar"_s, u"planet"_s, u"3"_s, u"--output"_s, u"x.ics"_s}
            << u"Unknown calendar planet"_s;
        QTest::addRow("calendar without its key")
            << QStringList{u"--calendar"_s, u"room"_s, u"--output"_s, u"x.ics"_s}
            << u"--calendar room needs"_s;
        // This row runs without a database; see the test function below.
        QTest::addRow("screenshot without its file")
            << QStringList{u"--screenshot"_s, u"TabIntro"_s} << u"needs the PNG file"_s;
        QTest::addRow("unknown language")
            << QStringList{u"--export"_s, u"ListeOccupation"_s, u"--output"_s,
                           u"x.csv"_s,    u"--language"_s,      u"de"_s}
            << u"Unknown language de"_s;
        QTest::addRow("import without its company")
            << QStringList{u"--import"_s, u"list.csv"_s, u"--seminar"_s, u"1"_s}
            << u"--import needs --company NAME"_s;
        QTest::addRow("import without its seminar")
            << QStringList{u"--import"_s, u"list.csv"_s, u"--company"_s, u"ACME"_s}
            << u"--import needs --seminar N"_s;
        QTest::addRow("dry run without import")
            << QStringList{u"--export"_s, u"ListeOccupation"_s, u"--output"_s, u"x.csv"_s,
                           u"--dry-run"_s}
            << u"--dry-run does not go with --export"_s;
    }
    void badUsageSaysWhyAndEndsWith2()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, said);
        Centre c;
        // a database for the names only known once the pages are made
        const bool db = !args.contains(u"--screenshot"_s);
        const Run r = c.run(args, db);
        QVERIFY2(r.err.contains(said), qPrintable(r.err));
        QCOMPARE(r.code, 2);
        // x.* matches every output the rows name (x.pdf, x.csv, x.ics, x.xlsx, x.doc), and they
        // would resolve into this folder because it is the working directory.
        QVERIFY(QDir(c.dir.path()).entryList({u"x.*"_s}).isEmpty()); // nothing written
    }

    // The same refusal as the "no output" row, but its message must come out in French.
    void badUsageInFrench()
    {
        Centre c;
        const Run r = c.run({u"--export"_s, u"ListeOccupation"_s, u"--language"_s, u"fr"_s});
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(u"--export demande --output FICHIER."_s), qPrintable(r.err));
    }

    // Arguments that parse correctly but fail when run; these must end with status 1.
    void failuresEndWith1AndWriteNothing_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("said");
        QTest::addRow("no such database")
            << QStringList{u"--report"_s, u"schedule"_s, u"--from"_s,     u"2026-03-01"_s,
                           u"--output"_s, u"x.pdf"_s,    u"--database"_s, u"/nowhere/centre.fdb"_s}
            << u"There is no database file /nowhere/centre.fdb."_s;
        QTest::addRow("no such seminar")
            << QStringList{u"--report"_s, u"attendance-sheet"_s, u"--seminar"_s,
                           u"99999"_s,    u"--output"_s,         u"x.pdf"_s}
            << u"There is no seminar numbered 99999."_s;
        QTest::addRow("nothing in the period")
            << QStringList{u"--report"_s, u"attendance-sheet"_s, u"--from"_s,   u"2090-01-01"_s,
                           u"--to"_s,     u"2090-01-31"_s,       u"--output"_s, u"x.pdf"_s}
            << u"There is nothing to print for these criteria."_s;
        QTest::addRow("folder missing")
            << QStringList{u"--calendar"_s, u"room"_s, u"Salle Champlain"_s, u"--output"_s,
                           u"missing/x.ics"_s}
            << u"missing"_s;
    }
    void failuresEndWith1AndWriteNothing()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, said);
        Centre c;
        // The row that names a missing database gets no copy appended, so only its path is used.
        const Run r = c.run(args, !args.contains(u"--database"_s));
        QVERIFY2(r.err.contains(said), qPrintable(r.err));
        QCOMPARE(r.code, 1);
        QVERIFY(QDir(c.dir.path()).entryList({u"x.*"_s}).isEmpty());
    }

    void exportedListReadsBack_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addRow("pdf") << u"pdf"_s;
        QTest::addRow("xlsx") << u"xlsx"_s;
        QTest::addRow("xls") << u"xls"_s;
        QTest::addRow("csv") << u"csv"_s;
    }
    void exportedListReadsBack()
    {
        QFETCH(QString, format);
        Centre c;
        // the room allocation of the demo centre's whole year
        const QDate from = QDate::currentDate().addDays(-400),
                    to = QDate::currentDate().addDays(400);
        // Rows of the view whose start falls within 400 days either side of today, the same window
        // as from and to. Each of them must give at least one row of the export.
        const int days = c.scalar(u"SELECT COUNT(*) FROM \"VueSeminairesDatesSalles\" "
                                  "WHERE \"DateDebut\" BETWEEN CURRENT_DATE - 400 AND "
                                  "CURRENT_DATE + 400"_s)
                             .toInt();
        // With too few days in the demo file, a nearly empty export could still pass the row
        // counts below.
        QVERIFY(days > 5);
        // Every room of the view joined with '|', with no period filter. Each room must appear in
        // the exported text.
        const QString rooms = c.scalar(u"SELECT LIST(DISTINCT \"Salle\", '|') FROM "
                                       "\"VueSeminairesDatesSalles\""_s)
                                  .toString();
        const QString out = c.file(u"rooms."_s + format);
        const Run r =
            c.run({u"--export"_s, u"ListeOccupation"_s, u"--from"_s, from.toString(Qt::ISODate),
                   u"--to"_s, to.toString(Qt::ISODate), u"--output"_s, out});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QString text;
        if (format == u"pdf"_s) {
            REQUIRE_TOOL("pdftotext");
            text = pdfText(out);
            QVERIFY2(text.contains(u"Room allocation"_s), qPrintable(text.left(300)));
        } else if (format == u"xlsx"_s) {
            if (!pythonHas("openpyxl")) QSKIP("python3-openpyxl is not installed");
            // The first printed line is the sheet's row count, followed by every row joined with
            // '|'. This lets both the count and the room names be read from the text.
            QVERIFY(python(u"import sys, openpyxl\n"
                           "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                           "print(ws.max_row)\n"
                           "for row in ws.iter_rows(values_only=True):\n"
                           "    print('|'.join('' if v is None else str(v) for v in row))"_s,
                           {out}, &text));
            // the heading row(s) and one row for each day
            QVERIFY2(text.section(u'\n', 0, 0).toInt() >= days + 1, qPrintable(text.left(200)));
        } else if (format == u"xls"_s) {
            if (!pythonHas("xlrd")) QSKIP("python3-xlrd is not installed");
            QVERIFY(python(u"import sys, xlrd\n"
                           "ws = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                           "print(ws.nrows)\n"
                           "for r in range(ws.nrows):\n"
                           "    print('|'.join(str(v) for v in ws.row_values(r)))"_s,
                           {out}, &text));
            // As for xlsx, the first printed line is the row count. For example, 30 days need at
            // least 31 rows: the heading and one row per day.
            QVERIFY(text.section(u'\n', 0, 0).toInt() >= days + 1);
        } else {
            QFile f(out);
            QVERIFY(f.open(QIODevice::ReadOnly));
            text = QString::fromUtf8(f.readAll());
            // Newlines stand for lines here. A heading and one line per day need at least days+1
            // of them.
            QVERIFY(text.count(u'\n') >= days + 1);
        }
        // For the PDF, text is pdftotext's output; for the spreadsheets, it is the rows the script
        // printed.
        for (const QString& room : rooms.split(u'|'))
            QVERIFY2(text.contains(room), qPrintable(room));
    }

    // One seminar's attendance sheet: its participants, no one of another seminar.
    void attendanceSheetOfOneSeminar()
    {
        REQUIRE_TOOL("pdftotext");
        Centre c;
        // The seminar with the most rows in the view, so its sheet is the fullest one to check.
        const int seminar = c.scalar(u"SELECT FIRST 1 \"NoSeminaire\" FROM "
                                     "\"VueSemDatesParticipants\" GROUP BY \"NoSeminaire\" "
                                     "ORDER BY COUNT(*) DESC"_s)
                                .toInt();
        // If no row matched, LIST gives NULL, toString gives an empty string, and split gives one
        // empty name. The check below refuses that.
        const QStringList own = c.scalar(u"SELECT LIST(DISTINCT \"NomParticipant\", '|') FROM "
                                         "\"VueSemDatesParticipants\" WHERE \"NoSeminaire\" = ?"_s,
                                         seminar)
                                    .toString()
                                    .split(u'|');
        QStringList others;
        // Names from the other seminars, minus anyone who is also in this one, so a person
        // registered in both is not expected to be absent. SkipEmptyParts drops the empty string
        // left when there is no other seminar.
        for (const QString& name :
             c.scalar(u"SELECT LIST(DISTINCT \"NomParticipant\", '|') FROM "
                      "\"VueSemDatesParticipants\" WHERE \"NoSeminaire\" <> ?"_s,
                      seminar)
                 .toString()
                 .split(u'|', Qt::SkipEmptyParts))
            if (!own.contains(name)) others << name;
        QVERIFY(!own.isEmpty() && !own.first().isEmpty());
        const QString out = c.file(u"presence.pdf"_s);
        const Run r = c.run({u"--report"_s, u"attendance-sheet"_s, u"--seminar"_s,
                             QString::number(seminar), u"--output"_s, out});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        const QString text = pdfText(out);
        for (const QString& name : own)
            QVERIFY2(text.contains(name), qPrintable(name));
        for (const QString& name : others)
            QVERIFY2(!text.contains(name), qPrintable(name));
    }

    // Each report is run over the same window of 400 days either side of today.
    void reportsOfAPeriod_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addRow("training schedule") << u"schedule"_s;
        QTest::addRow("training sheets") << u"training-sheet"_s;
        QTest::addRow("class list") << u"class-list"_s;
        QTest::addRow("attendance sheets") << u"attendance-sheet"_s;
    }
    void reportsOfAPeriod()
    {
        QFETCH(QString, report);
        REQUIRE_TOOL("pdftotext");
        Centre c;
        const QDate from = QDate::currentDate().addDays(-400),
                    to = QDate::currentDate().addDays(400);
        const QString out = c.file(u"report.pdf"_s);
        const Run r = c.run({u"--report"_s, report, u"--from"_s, from.toString(Qt::ISODate),
                             u"--to"_s, to.toString(Qt::ISODate), u"--output"_s, out});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        // The course code of the lowest-numbered seminar in the view. It must be printed in
        // whichever of the four reports is run.
        const QString code = c.scalar(u"SELECT FIRST 1 \"CodeCours\" FROM "
                                      "\"VueSemDatesParticipants\" ORDER BY \"NoSeminaire\""_s)
                                 .toString();
        QVERIFY2(pdfText(out).contains(code), qPrintable(code));
    }

    // The days of a seminar as a calendar: one event each at its times in the centre's zone,
    // the same UIDs at each export, and the same as in the room's and the instructor's.
    // --import: a company's .csv into its registration; --dry-run tells the same and writes
    // nothing; the real run adds the new participant and skips the one already registered.
    void importParticipants()
    {
        // The lowest-numbered company that already has participants, so one of them can serve as
        // the duplicate line.
        Centre c;
        const int entreprise =
            c.scalar(u"SELECT FIRST 1 e.\"NoEntreprise\" FROM \"tblEntreprise\" e "
                     "WHERE EXISTS (SELECT 1 FROM \"tblParticipants\" p WHERE "
                     "p.\"NoEntreprise\" = e.\"NoEntreprise\") ORDER BY 1"_s)
                .toInt();
        // The seminar the company is tied to. It and the company's name are what the command line
        // gives.
        const int seminaire = c.scalar(u"SELECT \"NoSeminaire\" FROM \"tblEntreprise\" WHERE "
                                       "\"NoEntreprise\" = ?"_s,
                                       entreprise)
                                  .toInt();
        const QString societe = c.scalar(u"SELECT \"NomEntreprise\" FROM \"tblEntreprise\" WHERE "
                                         "\"NoEntreprise\" = ?"_s,
                                         entreprise)
                                    .toString();
        // A participant already registered for this company, used as a line the import must skip.
        const QString inscrit = c.scalar(u"SELECT FIRST 1 \"NomCompletParticipant\" FROM "
                                         "\"tblParticipants\" WHERE \"NoEntreprise\" = ?"_s,
                                         entreprise)
                                    .toString();
        // Counted again after each run to see what was written.
        const auto compte = [&] {
            return c
                .scalar(u"SELECT COUNT(*) FROM \"tblParticipants\" WHERE \"NoEntreprise\" = ?"_s,
                        entreprise)
                .toInt();
        };
        const int avant = compte();
        QFile f(c.file(u"list.csv"_s));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write((u"Full name,E-mail\nZoé Lapointe,zoe@example.com\n"_s + inscrit +
                 u",x@example.com\n"_s)
                    .toUtf8());
        f.close();
        // The company's name is given in upper case, so the program has to find it whatever the
        // case.
        const QStringList args{u"--import"_s,  u"list.csv"_s,
                               u"--seminar"_s, QString::number(seminaire),
                               u"--company"_s, societe.toUpper()};
        // The dry run reports both lines as the real run would, yet the count must not change.
        Run r = c.run(args + QStringList{u"--dry-run"_s});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY2(r.out.contains(u"Line 2: Zoé Lapointe added"_s), qPrintable(r.out));
        QVERIFY2(r.out.contains(u"Line 3: "_s + inscrit + u" skipped"_s), qPrintable(r.out));
        QCOMPARE(compte(), avant);

        r = c.run(args);
        QVERIFY2(r.code == 0, qPrintable(r.err));
        // The summary counts the one new participant and the one duplicate line skipped.
        QVERIFY(
            r.out.contains(u"1 participants added, 0 already registered kept, 1 lines skipped."_s));
        QCOMPARE(compte(), avant + 1);
        // The e-mail column of the CSV must be stored with the new participant.
        QCOMPARE(c.scalar(u"SELECT \"EmailParticipant\" FROM \"tblParticipants\" WHERE "
                          "\"NomCompletParticipant\" = ?"_s,
                          u"Zoé Lapointe"_s)
                     .toString(),
                 u"zoe@example.com"_s);

        // a refused line: nothing written, the line told, status 1
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("Full name,E-mail\nAnne Roy,anne@example.com\nLuc Roy,not an address\n");
        f.close();
        r = c.run(args);
        // Status 1 for the refused line. The count still at avant+1 shows that Anne Roy's valid
        // line was not added either.
        QCOMPARE(r.code, 1);
        QVERIFY2(r.out.contains(u"Line 3: not an address is not an e-mail address."_s),
                 qPrintable(r.out));
        QCOMPARE(compte(), avant + 1);
    }

    // A seminar with more than one day, so several events are compared.
    void seminarCalendar()
    {
        Centre c;
        const int seminar = c.scalar(u"SELECT FIRST 1 \"NoSeminaire\" FROM \"tblDetailSeminaire\" "
                                     "GROUP BY \"NoSeminaire\" HAVING COUNT(*) > 1"_s)
                                .toInt();
        const int days = c.scalar(u"SELECT COUNT(*) FROM \"tblDetailSeminaire\" WHERE "
                                  "\"NoSeminaire\" = ?"_s,
                                  seminar)
                             .toInt();
        // FIRST 1 with no ORDER BY takes whichever row the engine gives. The room and instructor
        // calendars need only contain this seminar's days.
        const QString room = c.scalar(u"SELECT FIRST 1 \"Salle\" FROM \"tblDetailSeminaire\" "
                                      "WHERE \"NoSeminaire\" = ?"_s,
                                      seminar)
                                 .toString();
        const QString instructor =
            c.scalar(u"SELECT FIRST 1 \"Formateur\" FROM \"tblDetailSeminaire\" WHERE "
                     "\"NoSeminaire\" = ?"_s,
                     seminar)
                .toString();
        const QString first = c.file(u"first.ics"_s), second = c.file(u"second.ics"_s);
        // Two exports of the same seminar, compared below by UID.
        for (const QString& f : {first, second}) {
            const Run r =
                c.run({u"--calendar"_s, u"seminar"_s, QString::number(seminar), u"--output"_s, f});
            QVERIFY2(r.code == 0, qPrintable(r.err));
        }
        QString tzid;
        const QMap<QString, QString> a = icsEvents(first, &tzid), b = icsEvents(second);
        // One event for each day of the seminar. Because the map is keyed by UID, repeated UIDs
        // would make this count come out short.
        QCOMPARE(a.size(), days);
        QCOMPARE(a.keys(), b.keys()); // importing again updates the same events
        QCOMPARE(tzid, u"Europe/Paris"_s);
        QFile f(first);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        // The file must carry the zone's definition, not only its name.
        QVERIFY(text.contains("BEGIN:VTIMEZONE"));
        QVERIFY(text.contains("TZID:Europe/Paris"));
        const QTime start = c.scalar(u"SELECT FIRST 1 \"HreDebut\" FROM \"tblDetailSeminaire\" "
                                     "WHERE \"NoSeminaire\" = ? ORDER BY \"DateSeminaire\""_s,
                                     seminar)
                                .toTime();
        // The start time is formatted like the tail of DTSTART, so 09:00 gives T090000. a.first()
        // is the event with the lowest UID in map order.
        QVERIFY2(a.first().contains(start.toString(u"'T'HHmmss"_s)), qPrintable(a.first()));

        // the room's and the instructor's calendars hold the same days under the same UIDs
        const QString rooms = c.file(u"room.ics"_s), instructors = c.file(u"instructor.ics"_s);
        QCOMPARE(c.run({u"--calendar"_s, u"room"_s, room, u"--output"_s, rooms}).code, 0);
        QCOMPARE(
            c.run({u"--calendar"_s, u"instructor"_s, instructor, u"--output"_s, instructors}).code,
            0);
        const QMap<QString, QString> inRoom = icsEvents(rooms),
                                     withInstructor = icsEvents(instructors);
        // Every event of the seminar's calendar must appear in both other calendars under the same
        // UID.
        for (const QString& uid : a.keys()) {
            QVERIFY2(inRoom.contains(uid), qPrintable(uid));
            QVERIFY2(withInstructor.contains(uid), qPrintable(uid));
        }

        if (!pythonHas("icalendar")) QSKIP("python3-icalendar is not installed");
        QString read;
        // A second reader. It prints one line per event: the UID, the start with its offset, and
        // the summary.
        QVERIFY(python(u"import sys, icalendar\n"
                       "cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
                       "for e in cal.walk('VEVENT'):\n"
                       "    print(e['UID'], e['DTSTART'].dt.isoformat(), e['SUMMARY'])"_s,
                       {first}, &read));
        QCOMPARE(read.trimmed().split(u'\n').size(), days);
        // Paris is at +01:00 in winter and +02:00 in summer, so either offset shows that the
        // starts were read as zoned times.
        QVERIFY2(read.contains(u"+01:00"_s) || read.contains(u"+02:00"_s), qPrintable(read));
    }
};

// A test main with a non-GUI application, since these tests only start processes and read files.
QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_commandline.moc"
