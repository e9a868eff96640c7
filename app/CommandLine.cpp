/*
 * Reads the command line into a CommandLine value holding one action and its values, or a usage
 * error text. A single option setup (addOptions) serves both parsing and the usage text. parse
 * allows at most one command option, rejects any option that does not belong to that command
 * (optionsOf), then checks the command's own values: dates and period order, the seminar number,
 * the format, and the calendar kind and key. runsWithoutWindow and languageAsked read argv before
 * the application exists, the first through parse and the second by plain string comparison.
 */
#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLocale>

#include <cstring>

namespace {

QCommandLineOption option(const char* name, const QString& description,
                          const QString& value = QString())
{
    QCommandLineOption o(QString::fromLatin1(name), description);
    // An option without a value name takes no value, so it acts as a switch.
    if (!value.isEmpty()) o.setValueName(value);
    return o;
}

// The options; the same parser reads the arguments and writes the usage.
void addOptions(QCommandLineParser& p)
{
    p.setApplicationDescription(CommandLine::tr(
        "Runs the training centre's program. With one of --export, --report, --calendar, "
        "--new-database, --help or --version it does that without a window and ends: status 0 "
        "when done, 1 when it failed, 2 when the command was not understood."));
    // Built directly so help and version also answer to -h and -v.
    p.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                   CommandLine::tr("Shows this usage and ends.")));
    p.addOption(QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                                   CommandLine::tr("Shows the program's version and ends.")));
    p.addOption(option("database",
                       CommandLine::tr("Works on this database: a file, or server:path."),
                       CommandLine::tr("PATH")));
    p.addOption(option("language", CommandLine::tr("Texts in English (en) or French (fr)."),
                       QStringLiteral("en|fr")));
    p.addOption(option("export",
                       CommandLine::tr("Saves a list, as its page shows it, to --output. The "
                                       "lists are named below."),
                       CommandLine::tr("LIST")));
    p.addOption(option("report",
                       CommandLine::tr("Prints a report to the PDF file --output: "
                                       "attendance-sheet, class-list, training-sheet, "
                                       "technician-sheet, confirmation, schedule or outline."),
                       CommandLine::tr("NAME")));
    p.addOption(option("calendar",
                       CommandLine::tr("Saves to the iCalendar file --output the days of a "
                                       "seminar (seminar N), an instructor's schedule "
                                       "(instructor CODE) or a room's occupation (room NAME)."),
                       QStringLiteral("seminar|instructor|room")));
    p.addOption(option("import",
                       CommandLine::tr("Imports the participants of a spreadsheet (.xlsx, .ods "
                                       "or .csv) into the registration of --company for "
                                       "--seminar, and says on standard output what became of "
                                       "each line."),
                       CommandLine::tr("FILE")));
    p.addOption(option("company", CommandLine::tr("The company whose registration --import fills."),
                       CommandLine::tr("NAME")));
    p.addOption(option("sheet", CommandLine::tr("The sheet --import reads; by default the first."),
                       CommandLine::tr("NAME")));
    p.addOption(QCommandLineOption(
        QStringLiteral("dry-run"),
        CommandLine::tr("With --import: says what the import would do and writes nothing.")));
    p.addOption(option("from", CommandLine::tr("First day of the period (2026-03-02)."),
                       CommandLine::tr("DATE")));
    p.addOption(option("to", CommandLine::tr("Last day of the period (2026-03-31)."),
                       CommandLine::tr("DATE")));
    p.addOption(option("seminar", CommandLine::tr("The seminar of that number only."),
                       QStringLiteral("N")));
    p.addOption(option("course", CommandLine::tr("The seminars of that course code only."),
                       CommandLine::tr("CODE")));
    p.addOption(option("format",
                       CommandLine::tr("The file's format; by default the one its name ends "
                                       "with."),
                       QStringLiteral("pdf|xlsx|xls|csv")));
    p.addOption(option("output", CommandLine::tr("The file written."), CommandLine::tr("FILE")));
    p.addOption(option("screenshot",
                       CommandLine::tr("Opens the window on PAGE with its lists shown, saves it "
                                       "to the PNG file given after it, and ends."),
                       CommandLine::tr("PAGE")));
    p.addOption(option("size", CommandLine::tr("The window's size for --screenshot."),
                       QStringLiteral("WIDTHxHEIGHT")));
    p.addOption(option("new-database",
                       CommandLine::tr("Makes the demo centre or an empty database where the "
                                       "program looks for it, and ends."),
                       QStringLiteral("demo|empty")));
    // At most one positional argument, used only by --screenshot and --calendar.
    p.addPositionalArgument(QStringLiteral("FILE|KEY"),
                            CommandLine::tr("The PNG file of --screenshot; the seminar, "
                                            "instructor or room of --calendar."),
                            QStringLiteral("[FILE|KEY]"));
}

// Which options each command takes besides --database and --language.
QStringList optionsOf(CommandLine::Action a)
{
    // Window returns the empty list by default, so any command-specific option given without a
    // command is rejected.
    switch (a) {
    case CommandLine::Screenshot:
        return {QStringLiteral("screenshot"), QStringLiteral("size")};
    case CommandLine::NewDatabase:
        return {QStringLiteral("new-database")};
    case CommandLine::Export:
        return {QStringLiteral("export"), QStringLiteral("from"), QStringLiteral("to"),
                QStringLiteral("format"), QStringLiteral("output")};
    case CommandLine::Report:
        return {QStringLiteral("report"),  QStringLiteral("from"),   QStringLiteral("to"),
                QStringLiteral("seminar"), QStringLiteral("course"), QStringLiteral("output"),
                QStringLiteral("format")};
    case CommandLine::Calendar:
        return {QStringLiteral("calendar"), QStringLiteral("from"), QStringLiteral("to"),
                QStringLiteral("output")};
    case CommandLine::Import:
        return {QStringLiteral("import"), QStringLiteral("seminar"), QStringLiteral("company"),
                QStringLiteral("sheet"), QStringLiteral("dry-run")};
    default:
        return {};
    }
}

QString dashed(const QString& name)
{
    return QStringLiteral("--") + name;
}

} // namespace

// Tries ISO first, then the locale's short format, then d/M/yyyy, and returns the first valid
// result. For example, " 2/3/2026 " is trimmed, and when the locale cannot read it the last
// pattern gives 2 March 2026. When all three fail the result is an invalid date.
QDate CommandLine::readDate(const QString& text)
{
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t, Qt::ISODate);
    if (!d.isValid()) d = QLocale().toDate(t, QLocale::ShortFormat);
    if (!d.isValid()) d = QLocale().toDate(t, QStringLiteral("d/M/yyyy"));
    return d;
}

bool CommandLine::runsWithoutWindow(int argc, char** argv)
{
    // read before the application exists (texts untranslated, only the action counts): a
    // command, and a command line that is not understood, need no screen to say so
    QStringList args;
    // argv[0] is included, since QCommandLineParser expects the program name first.
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const CommandLine c = parse(args);
    // Usage errors and every command except the normal window and the screenshot are reported
    // without a window.
    return !c.usageError.isEmpty() || (c.action != Window && c.action != Screenshot);
}

QString CommandLine::languageAsked(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        // Accepts both "--language fr" and "--language=fr" (11 is the length of "--language=");
        // the first occurrence wins, and a trailing "--language" with nothing after it is passed
        // over.
        if (std::strcmp(argv[i], "--language") == 0 && i + 1 < argc)
            return QString::fromLocal8Bit(argv[i + 1]);
        if (std::strncmp(argv[i], "--language=", 11) == 0)
            return QString::fromLocal8Bit(argv[i] + 11);
    }
    return QString();
}

QString CommandLine::usage()
{
    // A fresh parser with the same options as parse, so the usage always matches what is accepted.
    QCommandLineParser p;
    addOptions(p);
    return p.helpText();
}

CommandLine CommandLine::parse(const QStringList& arguments)
{
    CommandLine c;
    QCommandLineParser p;
    addOptions(p);
    // Returns a copy carrying the reason; the other fields stay as far as they were filled.
    auto bad = [&c](const QString& why) {
        c.usageError = why;
        return c;
    };
    // QCommandLineParser fails on an unknown option or an option missing its value.
    if (!p.parse(arguments)) return bad(p.errorText());

    // one command at a time
    struct Command
    {
        const char* option;
        Action action;
    };
    // Every command given is collected; action holds the last, but two or more are refused just
    // below.
    static const Command commands[] = {{"help", Help},
                                       {"version", Version},
                                       {"screenshot", Screenshot},
                                       {"new-database", NewDatabase},
                                       {"export", Export},
                                       {"report", Report},
                                       {"calendar", Calendar},
                                       {"import", Import}};
    QStringList given;
    for (const Command& k : commands) {
        if (p.isSet(QString::fromLatin1(k.option))) {
            given << dashed(QString::fromLatin1(k.option));
            c.action = k.action;
        }
    }
    if (given.size() > 1)
        return bad(tr("%1 cannot be asked together: give one of them.")
                       .arg(given.join(QStringLiteral(", "))));
    // Help and version ignore every other option.
    if (c.action == Help || c.action == Version) return c;

    c.database = p.value(QStringLiteral("database"));
    // --database is only accepted with the four commands that open the database.
    if (p.isSet(QStringLiteral("database")) && c.action != Export && c.action != Report &&
        c.action != Calendar && c.action != Import)
        return bad(
            tr("--database goes with a command (--export, --report, --calendar, --import)."));
    c.language = p.value(QStringLiteral("language"));
    if (p.isSet(QStringLiteral("language")) && c.language != QLatin1String("en") &&
        c.language != QLatin1String("fr"))
        return bad(tr("Unknown language %1: en or fr.").arg(c.language));

    // an option the command does not take is a mistake, not something to ignore
    const QStringList own = optionsOf(c.action);
    // Every command-specific option; --database and --language were handled above and are left
    // out.
    static const char* const narrowing[] = {
        "export", "report", "calendar",     "from",   "to",      "seminar", "course", "format",
        "output", "size",   "new-database", "import", "company", "sheet",   "dry-run"};
    for (const char* o : narrowing) {
        const QString name = QString::fromLatin1(o);
        if (p.isSet(name) && !own.contains(name)) {
            // With no command given, the option has nothing to belong to; otherwise given holds
            // the command, so given.first() names it.
            if (c.action == Window)
                return bad(tr("%1 goes with a command (--export, --report, --calendar, --import).")
                               .arg(dashed(name)));
            return bad(tr("%1 does not go with %2.").arg(dashed(name), given.first()));
        }
    }

    const QStringList rest = p.positionalArguments();
    // Only --screenshot and --calendar take the positional argument, and only one.
    const bool wantsKey = c.action == Screenshot || c.action == Calendar;
    if (!wantsKey && !rest.isEmpty()) return bad(tr("Unexpected argument: %1.").arg(rest.first()));
    if (wantsKey && rest.size() > 1) return bad(tr("Unexpected argument: %1.").arg(rest.at(1)));

    switch (c.action) {
    case Window:
    case Help:
    case Version:
        return c;
    case Screenshot: {
        c.page = p.value(QStringLiteral("screenshot"));
        if (rest.isEmpty()) return bad(tr("--screenshot PAGE needs the PNG file to write."));
        c.screenshotFile = rest.first();
        if (p.isSet(QStringLiteral("size"))) {
            const QStringList wh = p.value(QStringLiteral("size")).split(QLatin1Char('x'));
            // "1280x800" gives 1280 by 800; a part that is not a number reads as 0, and a value
            // that does not split in two leaves c.size as it was, to face the same 200 check.
            if (wh.size() == 2) c.size = QSize(wh.at(0).toInt(), wh.at(1).toInt());
            if (c.size.width() < 200 || c.size.height() < 200)
                return bad(tr("--size wants WIDTHxHEIGHT, each of 200 or more."));
        }
        return c;
    }
    case NewDatabase:
        c.newDatabase = p.value(QStringLiteral("new-database"));
        if (c.newDatabase != QLatin1String("demo") && c.newDatabase != QLatin1String("empty"))
            return bad(tr("--new-database wants demo or empty."));
        return c;
    case Import: {
        c.name = p.value(QStringLiteral("import"));
        bool ok = false;
        // The isSet check comes first, so a missing --seminar gets its own message rather than the
        // "not a number" one.
        c.seminar = p.value(QStringLiteral("seminar")).toInt(&ok);
        if (!p.isSet(QStringLiteral("seminar")))
            return bad(tr("--import needs --seminar N, the seminar of the registration."));
        if (!ok || c.seminar <= 0)
            return bad(tr("--seminar wants a seminar's number, not %1.")
                           .arg(p.value(QStringLiteral("seminar"))));
        c.company = p.value(QStringLiteral("company")).trimmed();
        if (c.company.isEmpty())
            return bad(tr("--import needs --company NAME, the company registered."));
        c.sheet = p.value(QStringLiteral("sheet"));
        c.dryRun = p.isSet(QStringLiteral("dry-run"));
        return c;
    }
    default:
        break;
    }

    // --export, --report and --calendar: a name, perhaps a period, and the file written
    c.name = p.value(given.first().mid(2));
    if (c.name.trimmed().isEmpty()) return bad(tr("%1 needs a name.").arg(given.first()));
    c.output = p.value(QStringLiteral("output"));
    if (c.output.isEmpty()) return bad(tr("%1 needs --output FILE.").arg(given.first()));
    // Each end that was given is read with readDate; an unreadable one is refused with the ISO
    // form as the example.
    for (const char* end : {"from", "to"}) {
        const QString name = QString::fromLatin1(end);
        if (!p.isSet(name)) continue;
        const QDate d = readDate(p.value(name));
        if (!d.isValid())
            return bad(tr("%1 %2 is not a date: write it as 2026-03-02.")
                           .arg(dashed(name), p.value(name)));
        (name == QLatin1String("from") ? c.from : c.to) = d;
        (name == QLatin1String("from") ? c.hasFrom : c.hasTo) = true;
    }
    // Equal dates are allowed: a period of one day.
    if (c.hasFrom && c.hasTo && c.to < c.from)
        return bad(tr("The period ends (--to) before it starts (--from)."));
    if (p.isSet(QStringLiteral("seminar"))) {
        bool ok = false;
        c.seminar = p.value(QStringLiteral("seminar")).toInt(&ok);
        if (!ok || c.seminar <= 0)
            return bad(tr("--seminar wants a seminar's number, not %1.")
                           .arg(p.value(QStringLiteral("seminar"))));
    }
    c.course = p.value(QStringLiteral("course"));

    // the format: the one asked, else the one the file's name ends with
    c.format = p.value(QStringLiteral("format")).toLower();
    // The text after the last dot: "out/list.XLSX" gives "xlsx". A name with no dot gives the
    // whole name, which the export and report checks then refuse.
    if (c.format.isEmpty()) c.format = c.output.section(QLatin1Char('.'), -1).toLower();
    if (c.action == Export) {
        static const QStringList formats{QStringLiteral("pdf"), QStringLiteral("xlsx"),
                                         QStringLiteral("xls"), QStringLiteral("csv")};
        if (!formats.contains(c.format))
            return bad(tr("Unknown format %1: pdf, xlsx, xls or csv.").arg(c.format));
    } else if (c.action == Report) {
        // Reports only print, so the file must be a PDF.
        if (c.format != QLatin1String("pdf"))
            return bad(tr("A report is printed to a PDF file: --output FILE.pdf."));
        // A seminar fixes its own day, so combining it with a period is refused.
        if (c.seminar > 0 && (c.hasFrom || c.hasTo))
            return bad(tr("Give either --seminar or --from and --to, not both."));
    } else if (c.action == Calendar) {
        // The key is the positional argument; for the seminar calendar it is also read as the
        // number exportCalendar uses.
        c.key = rest.value(0);
        static const QStringList kinds{QStringLiteral("seminar"), QStringLiteral("instructor"),
                                       QStringLiteral("room")};
        if (!kinds.contains(c.name))
            return bad(tr("Unknown calendar %1: seminar, instructor or room.").arg(c.name));
        if (c.key.trimmed().isEmpty())
            return bad(tr("--calendar %1 needs the seminar's number, the instructor's code or "
                          "the room's name after it.")
                           .arg(c.name));
        if (c.name == QLatin1String("seminar")) {
            bool ok = false;
            c.seminar = c.key.toInt(&ok);
            if (!ok || c.seminar <= 0)
                return bad(tr("--seminar wants a seminar's number, not %1.").arg(c.key));
        }
    }
    return c;
}
