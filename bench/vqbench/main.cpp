// Velmarin benchmarks: start-up, list queries and memory on the demo file and on generated
// files. See bench/README.md.
#include "Measure.h"
#include "ProgramLists.h"
#include "Server.h"

#include "RechercheParticipants.h"
#include "TqzDM.h"
#include "TypeAhead.h"
#include "dataset/Dataset.h"
#include "dataset/PrefixSearch.h"
#include "dataset/Session.h"
#include "fb/Error.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"
#include "gen/Generator.h"

#include <QApplication>
#include <QCollator>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <functional>

using namespace bench;

namespace {

// Command-line settings. The defaults are scales 1 and 10, five repetitions and a 20-second budget
// per measurement.
struct Config
{
    // dataDir is required. An empty isql path leaves the isql columns as "-". out, when set,
    // receives the whole Markdown report.
    QString dataDir, demo, isql, out;
    QList<double> scales{1, 10};
    // --reps raises any value below 1 to 1.
    int reps = 5;
    bool startupOnly = false;
    bool memoryOnly = false;
    bool typeAheadOnly = false;
    bool typeAheadHard = false; // --typeahead-hard: the type-ahead on the hard-name files alone
    bool listNames = false;     // --list-names: the lists' names and texts, nothing measured
    bool server = false;        // --server: the lists over a server on this machine beside embedded
    QString fbserver;           // the script that makes that server
    QStringList lists;          // --lists: only these list queries (and no start-up or memory)
    QStringList skip;           // --skip: not these
    double budgetMs = 20000;    // repetitions of one measurement stop after this
};

struct Target
{
    QString label, path;
    double scale = 0; // 0: the demo file
};

// Every line passed to say, which finish writes to --out.
QString out;
// Prints a report line and keeps it for --out. The flush makes each line appear at once when
// stdout is a pipe.
void say(const QString& line)
{
    out += line + QLatin1Char('\n');
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}
// Progress goes to stderr, indented, and is never part of the report.
void note(const QString& line)
{
    std::fprintf(stderr, "  %s\n", qPrintable(line));
}

QString fmt(double v, int prec = 1)
{
    return QString::number(v, 'f', prec);
}
// Gives "-" when the divisor is zero or negative; otherwise two decimals, e.g. 3 and 2 give
// "1.50".
QString ratio(double a, double b)
{
    return b > 0 ? QString::number(a / b, 'f', 2) : QStringLiteral("-");
}

// The CPU comes from the first "model name" line. Memory comes from MemTotal in kB: "MemTotal:
// 16303412 kB" gives 16303412 / 1048576 = "15.5 GiB". An unreadable file leaves its part empty.
QString machine()
{
    QString cpu, mem;
    QFile c(QStringLiteral("/proc/cpuinfo"));
    if (c.open(QIODevice::ReadOnly))
        for (const QByteArray& l : c.readAll().split('\n'))
            if (l.startsWith("model name")) {
                cpu = QString::fromUtf8(l.mid(l.indexOf(':') + 1)).trimmed();
                break;
            }
    QFile m(QStringLiteral("/proc/meminfo"));
    if (m.open(QIODevice::ReadOnly))
        for (const QByteArray& l : m.readAll().split('\n'))
            if (l.startsWith("MemTotal")) {
                mem = QString::number(
                          l.mid(9).trimmed().split(' ').first().toLongLong() / 1048576.0, 'f', 1) +
                      QStringLiteral(" GiB");
                break;
            }
    return QStringLiteral("%1 cores (%2), %3, %4, Qt %5, %6")
        .arg(QThread::idealThreadCount())
        .arg(cpu, mem, QSysInfo::prettyProductName(), QString::fromLatin1(qVersion()),
             QDateTime::currentDateTime().toString(Qt::ISODate));
}

// The first three fields of /proc/loadavg, or "?" when it cannot be read.
QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("?");
    return QString::fromUtf8(f.readAll()).section(QLatin1Char(' '), 0, 2);
}

// Runs each path once to warm up, then rounds of every path in turn: the configured
// repetitions, or at least three rounds once the time budget (per path) is spent. A path
// slower than a minute runs once after its warm-up.
QVector<QVector<Timing>> interleave(const Config& cfg, const QList<std::function<Timing()>>& paths)
{
    QVector<QVector<Timing>> runs(paths.size());
    bool slow = false;
    // Every path is called even after one proves slow. These warm-up results are discarded, and
    // they only decide whether the rounds stop after one.
    for (int p = 0; p < paths.size(); ++p)
        slow = paths[p]().allMs > 60000 || slow;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < cfg.reps; ++i) {
        for (int p = 0; p < paths.size(); ++p)
            runs[p] << paths[p]();
        // The budget grows with the number of paths: four paths and 20,000 ms stop after 80 s, but
        // never before three rounds (i >= 2). The clock starts after the warm-up.
        if (slow || (i >= 2 && t.elapsed() > cfg.budgetMs * paths.size())) break;
    }
    return runs;
}

// interleave for a single path: one warm-up call decides slowness, then the median is taken. With
// an even count it is the upper middle value (four values give index 2).
double repeatMs(const Config& cfg, const std::function<double()>& run)
{
    const bool slow = run() > 60000;
    QElapsedTimer t;
    t.start();
    QVector<double> v;
    for (int i = 0; i < cfg.reps; ++i) {
        v << run();
        if (slow || (i >= 2 && t.elapsed() > cfg.budgetMs)) break;
    }
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Prepares and opens in the session's browse transaction, binding params by position. Returns
// column col of the first row, or an invalid QVariant when there is no row.
QVariant scalarRow(Session& s, const QString& sql, const QVariantList& params, int col = 0)
{
    fb::Statement st(s.connection());
    st.prepare(s.browseTx(), sql);
    for (int i = 0; i < params.size(); ++i)
        st.setParam(i, params[i]);
    st.open(s.browseTx());
    return st.fetch() ? st.value(col) : QVariant();
}

// The forms measured beside the program's lists: earlier forms of its lists, the participant
// search's whole lists (read by its type-ahead, not a declared list) and the plain participant
// table for the bare reader. `samples` gets what a
// user would have picked in a list's criteria boxes: the biggest class of the last month, its
// biggest company and one of its people.
QList<Query> referenceQueries(Session& s, QMap<QString, QVariant>* samples)
{
    // About half a year on each side of today, the period given to the program's lists and to the
    // -year forms here.
    const QDate today = QDate::currentDate();
    const QDate d1 = today.addDays(-182), d2 = today.addDays(182);
    // the biggest class of the last month, its biggest company and one of its people
    const QString biggest =
        QStringLiteral("SELECT FIRST 1 e.\"NoSeminaire\" FROM \"tblEntreprise\" e "
                       "JOIN \"tblSeminaires\" s ON s.\"NoSeminaire\" = e.\"NoSeminaire\" "
                       "JOIN \"tblParticipants\" p ON p.\"NoEntreprise\" = e.\"NoEntreprise\" "
                       "WHERE s.\"DateDebut\" BETWEEN ? AND ? GROUP BY e.\"NoSeminaire\" "
                       "ORDER BY COUNT(*) DESC, e.\"NoSeminaire\"");
    // With no class in the last 30 days the query returns no row, so seminar becomes 0 and the
    // samples below come out empty.
    const int seminar = scalarRow(s, biggest, {today.addDays(-30), today}).toInt();
    const QString bigCompany = QStringLiteral(
        "SELECT FIRST 1 e.\"NoEntreprise\", e.\"NomEntreprise\" FROM \"tblEntreprise\" e "
        "JOIN \"tblParticipants\" p ON p.\"NoEntreprise\" = e.\"NoEntreprise\" "
        "WHERE e.\"NoSeminaire\" = ? GROUP BY e.\"NoEntreprise\", e.\"NomEntreprise\" "
        "ORDER BY COUNT(*) DESC, e.\"NoEntreprise\"");
    // scalarRow reads one column per call, so the same query runs twice, once for the number and
    // once for the name.
    const int companyNo = scalarRow(s, bigCompany, {seminar}, 0).toInt();
    const QString company = scalarRow(s, bigCompany, {seminar}, 1).toString();
    const QString person =
        scalarRow(s,
                  QStringLiteral("SELECT FIRST 1 \"NomCompletParticipant\" "
                                 "FROM \"tblParticipants\" WHERE \"NoEntreprise\" = ? "
                                 "ORDER BY \"NoParticipant\""),
                  {companyNo})
            .toString();
    // Keys are parameter names, the same names ProgramLists::queries looks up to fill criteria a
    // page leaves empty.
    samples->insert(QStringLiteral("NoSeminaire"), seminar);
    samples->insert(QStringLiteral("NomEntreprise"), company);
    samples->insert(QStringLiteral("NomParticipant"), person);
    note(QStringLiteral("class list of seminar %1, company %2, person %3")
             .arg(seminar)
             .arg(company, person));
    // Named parameters are bound from periodParams wherever this clause is appended.
    const QString period = QStringLiteral(" WHERE \"DateDebut\" BETWEEN :DateDebut AND :DateFin");
    const QMap<QString, QVariant> periodParams{{QStringLiteral("DateDebut"), d1},
                                               {QStringLiteral("DateFin"), d2}};
    const QString distinctSem = QStringLiteral(
        "SELECT DISTINCT \"NoSeminaire\", \"DateDebut\", \"TitreCours\", \"NomCours\", "
        "\"DureeEnHres\", \"DureeEnJours\" FROM \"VueSeminaires\"");
    // Each entry is key, title, SQL and parameters. Keys are what --lists and --skip match, and
    // what the reports print in the first column.
    return {
        {QStringLiteral("sem-distinct"),
         QStringLiteral("seminar list, DISTINCT over the whole view"),
         distinctSem,
         {}},
        {QStringLiteral("sem-distinct-year"), QStringLiteral("seminar list, DISTINCT, one year"),
         distinctSem + period, periodParams},
        {QStringLiteral("names"),
         QStringLiteral("participant search: list of names"),
         QStringLiteral(
             "SELECT DISTINCT \"NomCompletParticipant\" AS MonChamp FROM \"VueSeminaires\""),
         {}},
        {QStringLiteral("companies"),
         QStringLiteral("participant search: list of companies"),
         QStringLiteral("SELECT DISTINCT \"NomEntreprise\" MonChamp FROM \"VueSeminaires\""),
         {}},
        {QStringLiteral("participants"),
         QStringLiteral("every participant (plain table)"),
         QStringLiteral("SELECT * FROM \"tblParticipants\""),
         {}},
        // the first form of turnover by month: a DISTINCT over the class-list view
        {QStringLiteral("ca-month"),
         QStringLiteral("turnover by month, every seminar"),
         QStringLiteral("SELECT DISTINCT \"NoSeminaire\", \"DateDebut\", \"Mois\", "
                        "\"TitreCours\", \"NomCours\", \"MontantPaye\", \"NoEntreprise\" "
                        "FROM \"VueSeminaires\""),
         {}},
        // the first forms of attendance by participant and by company (DISTINCTs over the
        // class-list view) and of turnover by company (the period's registrations sorted),
        // over a year: the lists read seminar after seminar stand for them
        {QStringLiteral("freq-participant-year-distinct"),
         QStringLiteral("attendance by participant, DISTINCT, one year"),
         QStringLiteral("SELECT DISTINCT \"NoSeminaire\", \"NomCompletParticipant\", "
                        "\"NomEntreprise\", \"DateDebut\", \"TitreCours\", \"NomCours\" "
                        "FROM \"VueSeminaires\"") +
             period,
         periodParams},
        {QStringLiteral("freq-company-year-distinct"),
         QStringLiteral("attendance by company, DISTINCT, one year"),
         QStringLiteral("SELECT DISTINCT \"NoSeminaire\", \"TypeEntreprise\", "
                        "\"NomEntreprise\", \"DateDebut\", \"TitreCours\", \"NomCours\" "
                        "FROM \"VueSeminaires\"") +
             period,
         periodParams},
        {QStringLiteral("ca-company-year-sort"),
         QStringLiteral("turnover by company, the year's registrations sorted"),
         QStringLiteral("SELECT s.\"NoSeminaire\", e.\"NomEntreprise\", s.\"DateDebut\", "
                        "s.\"TitreCours\", s.\"NomCours\", e.\"MontantPaye\", "
                        "e.\"NoEntreprise\" FROM \"tblEntreprise\" e JOIN \"tblSeminaires\" s "
                        "ON s.\"NoSeminaire\" = e.\"NoSeminaire\" WHERE EXISTS (SELECT 1 FROM "
                        "\"tblParticipants\" p WHERE p.\"NoEntreprise\" = e.\"NoEntreprise\") "
                        "AND s.\"DateDebut\" BETWEEN :DateDebut AND :DateFin "
                        "ORDER BY e.\"NoSeminaire\", e.\"NomEntreprise\", e.\"MontantPaye\", "
                        "e.\"NoEntreprise\""),
         periodParams},
        // The participant search's lists grouped along an index instead (slower whole).
        {QStringLiteral("names*"),
         QStringLiteral("names grouped over the participants' index"),
         QStringLiteral("SELECT p.\"NomCompletParticipant\" AS MonChamp FROM \"tblParticipants\" p "
                        "WHERE EXISTS (SELECT 1 FROM \"tblEntreprise\" e JOIN \"tblSeminaires\" s "
                        "ON s.\"NoSeminaire\" = e.\"NoSeminaire\" WHERE e.\"NoEntreprise\" = "
                        "p.\"NoEntreprise\") "
                        "GROUP BY p.\"NomCompletParticipant\""),
         {}},
        {QStringLiteral("companies*"),
         QStringLiteral("companies grouped over the companies' index"),
         QStringLiteral("SELECT e.\"NomEntreprise\" AS MonChamp FROM \"tblEntreprise\" e "
                        "WHERE EXISTS (SELECT 1 FROM \"tblParticipants\" p WHERE "
                        "p.\"NoEntreprise\" = e.\"NoEntreprise\") "
                        "AND EXISTS (SELECT 1 FROM \"tblSeminaires\" s WHERE s.\"NoSeminaire\" = "
                        "e.\"NoSeminaire\") "
                        "GROUP BY e.\"NomEntreprise\""),
         {}},
    };
}

// Opens and closes a Session of its own. The table name is quoted into the SQL, so it must match
// the table's exact case.
qint64 countRows(const QString& path, const char* table)
{
    Session s;
    s.connect(path);
    const qint64 n =
        scalarRow(s, QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QLatin1String(table)), {})
            .toLongLong();
    s.disconnect();
    return n;
}

// Keeps the lists --lists and --skip name.
void filterLists(const Config& cfg, QList<Query>& list)
{
    // A query goes when --lists is set, does not name it and does not start with "*all*" (from
    // --queries-only), or when --skip names it. Skip wins: --lists a,b with --skip b keeps only a.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Query& q) {
                                  return (!cfg.lists.isEmpty() && !cfg.lists.contains(q.key) &&
                                          cfg.lists.first() != QLatin1String("*all*")) ||
                                         cfg.skip.contains(q.key);
                              }),
               list.end());
}

// The same lists over a server on this machine (TCP loopback, as workstations reach theirs),
// a copy of the file in the server's folder, beside the embedded engine on the file itself:
// the four paths take turns, so a busy moment hits them alike.
void benchServer(const Config& cfg, const LocalServer& server, const Target& t)
{
    QList<Query> list;
    QMap<QString, Timing> embApp, embNative, srvApp, srvNative;
    QMap<QString, Trips> trips;
    // the copy is taken before anything attaches to the file
    note(t.label + QStringLiteral(": copying into the server's folder"));
    const QString copy = server.copyIn(t.path);
    Session local;
    local.connect(t.path);
    Session remote;
    // The remote session attaches to the copy as SYSDBA through the server, and the local one to
    // the original through the embedded engine. Both files hold the same data, so one set of
    // samples serves both.
    remote.connect(copy, server.sysdba());
    QMap<QString, QVariant> samples;
    const QList<Query> reference = referenceQueries(local, &samples);
    const QDate today = QDate::currentDate();
    ProgramLists program(t.path);
    list = program.queries(today.addDays(-182), today.addDays(182), samples) + reference;
    filterLists(cfg, list);
    for (const Query& q : std::as_const(list)) {
        note(t.label + QStringLiteral(": server ") + q.key);
        // Requests are counted once, on the remote session, before any timing, so the timed paths'
        // own fetches do not disturb the counts.
        trips[q.key] = countTrips(remote, q, server.port());
        const QList<std::function<Timing()>> paths{
            [&] { return runDataset(local, q); },
            [&] { return runStatement(local, q, Read::Native); },
            [&] { return runDataset(remote, q); },
            [&] { return runStatement(remote, q, Read::Native); }};
        // runs[0..3] follow the order of paths: embedded Dataset, embedded native, server Dataset,
        // server native.
        const QVector<QVector<Timing>> runs = interleave(cfg, paths);
        embApp[q.key] = median(runs[0]);
        embNative[q.key] = median(runs[1]);
        srvApp[q.key] = median(runs[2]);
        srvNative[q.key] = median(runs[3]);
    }
    // Both attachments close before the report, which only reads the medians kept above.
    remote.disconnect();
    local.disconnect();
    say(QString());
    say(QStringLiteral("### %1 over a server on this machine (ms, medians; server: "
                       "127.0.0.1, a copy of the file)")
            .arg(t.label));
    say(QString());
    say(QStringLiteral("| list | rows | row bytes | 200: app embedded | server | server/embedded "
                       "| native embedded | server | server/embedded | all: app embedded | "
                       "server | server/embedded | native server/embedded | requests: open (64 "
                       "rows) | to 200 | bare 64 rows | next fetch at row |"));
    say(QStringLiteral(
        "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"));
    for (const Query& q : std::as_const(list)) {
        const Timing ea = embApp[q.key], en = embNative[q.key], sa = srvApp[q.key],
                     sn = srvNative[q.key];
        const Trips tr = trips[q.key];
        // Rows come from the server's Dataset run. Every ratio is server over embedded, and "-"
        // when the embedded time is zero.
        say(QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 | %9 | %10 | %11 | %12 | %13 | "
                           "%14 | %15 | %16 | %17 |")
                .arg(q.key)
                .arg(sa.rows)
                .arg(tr.messageBytes)
                .arg(fmt(ea.first200Ms), fmt(sa.first200Ms), ratio(sa.first200Ms, ea.first200Ms),
                     fmt(en.first200Ms), fmt(sn.first200Ms), ratio(sn.first200Ms, en.first200Ms),
                     fmt(ea.allMs), fmt(sa.allMs))
                .arg(ratio(sa.allMs, ea.allMs), ratio(sn.allMs, en.allMs))
                .arg(tr.openRequests)
                .arg(tr.to200Requests)
                .arg(tr.fetch64Requests)
                .arg(tr.nextRequestRow ? QString::number(tr.nextRequestRow) : QStringLiteral("-")));
    }
    say(QString());
    say(QStringLiteral("app: our Dataset (open fetches 64 rows, then 200, then all); native: the "
                       "bare reader. Requests: what the client library sent to the server "
                       "(TCP segments on the loopback) during the Dataset's open and on to 200 "
                       "rows, and for the bare reader's execute and first 64 rows; next fetch: "
                       "the row at which it asked for the next batch, ahead of need."));
}

// A file's start-up result. slowest holds at most five datasets with their median open times,
// slowest first.
struct FileResult
{
    Target target;
    qint64 participants = 0;
    double startupMs = 0;
    double datasetsMs = 0; // the opens alone; the rest is the module and the attachment
    QVector<QPair<QString, double>> slowest;
};

void benchQueries(const Config& cfg, const Target& t)
{
    QList<Query> list;
    QMap<QString, Timing> app, bare, native, raw;
    QStringList referenceKeys;
    {
        // The session is scoped so it is closed before isql runs on the same file below.
        Session s;
        s.connect(t.path);
        QMap<QString, QVariant> samples;
        const QList<Query> reference = referenceQueries(s, &samples);
        for (const Query& q : reference)
            referenceKeys << q.key;
        const QDate today = QDate::currentDate();
        // the program's own lists, from its pages, then the reference forms
        ProgramLists program(t.path);
        list = program.queries(today.addDays(-182), today.addDays(182), samples) + reference;
        // --list-names prints key, title and the single-line literal SQL separated by tabs, then
        // returns before anything is measured.
        if (cfg.listNames) {
            for (const Query& q : std::as_const(list))
                std::printf("%s\t%s\t%s\n", qPrintable(q.key), qPrintable(q.title),
                            qPrintable(q.literalSql().simplified()));
            return;
        }
        filterLists(cfg, list);
        for (const Query& q : std::as_const(list)) {
            note(t.label + QStringLiteral(": ") + q.key);
            // the three paths take turns, so a busy moment of the machine hits them alike
            const QList<std::function<Timing()>> paths{
                [&] { return runDataset(s, q); }, [&] { return runStatement(s, q, Read::Variant); },
                [&] { return runStatement(s, q, Read::Native); },
                [&] { return runStatement(s, q, Read::Nothing); }};
            const QVector<QVector<Timing>> runs = interleave(cfg, paths);
            app[q.key] = median(runs[0]);
            bare[q.key] = median(runs[1]);
            native[q.key] = median(runs[2]);
            raw[q.key] = median(runs[3]);
        }
        s.disconnect(); // isql needs the file to itself
    }
    // Stays empty without an isql path, and that emptiness turns every isql column into "-".
    QMap<QString, QPair<double, double>> isql;
    if (!cfg.isql.isEmpty()) {
        for (const Query& q : std::as_const(list)) {
            note(t.label + QStringLiteral(": isql ") + q.key);
            const double first =
                repeatMs(cfg, [&] { return runIsqlMs(cfg.isql, t.path, q.literalFirst200Sql()); });
            const double all =
                repeatMs(cfg, [&] { return runIsqlMs(cfg.isql, t.path, q.literalSql()); });
            isql[q.key] = {first, all};
        }
    }
    say(QString());
    say(QStringLiteral("### %1: list queries (ms, medians; isql: its own elapsed time, SET STATS)")
            .arg(t.label));
    say(QString());
    say(QStringLiteral(
        "| list | rows | 200: app | native | bare | isql | all: app | native | bare | fetch only "
        "| isql | app/native 200 | app/native all | app/bare all | app/isql all |"));
    say(QStringLiteral(
        "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"));
    const QString none = QStringLiteral("-");
    for (const Query& q : std::as_const(list)) {
        const Timing a = app[q.key], n = native[q.key], b = bare[q.key], r = raw[q.key];
        // A query absent from the map reads as (0, 0), but that only matters when isql ran at all.
        const auto i = isql.value(q.key);
        say(QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 | %9 | %10 | %11 | %12 | %13 | "
                           "%14 | %15 |")
                .arg(q.key)
                .arg(a.rows)
                .arg(fmt(a.first200Ms), fmt(n.first200Ms), fmt(b.first200Ms),
                     isql.isEmpty() ? none : fmt(i.first), fmt(a.allMs), fmt(n.allMs), fmt(b.allMs),
                     fmt(r.allMs), isql.isEmpty() ? none : fmt(i.second))
                .arg(ratio(a.first200Ms, n.first200Ms), ratio(a.allMs, n.allMs),
                     ratio(a.allMs, b.allMs), isql.isEmpty() ? none : ratio(a.allMs, i.second)));
    }
    say(QString());
    say(QStringLiteral("native: the true bare reader (each cell from the message buffer into a "
                       "native value); bare: the same through QVariant. Lists named after a "
                       "grid, and the starred and -year names, are the program's own, read from "
                       "its pages; %1 are reference forms.")
            .arg(referenceKeys.join(QStringLiteral(", "))));
}

// Counts participants, discards one warm-up start-up (the engine's first attachment in the
// process), then keeps the median of reps totals and of each dataset's opens.
FileResult benchStartup(const Config& cfg, const Target& t)
{
    FileResult r;
    r.target = t;
    r.participants = countRows(t.path, "tblParticipants");
    QVector<double> totals;
    QMap<QString, QVector<double>> per;
    QStringList order;
    measureStartup(t.path); // warm-up: the engine's first attachment in this process
    for (int i = 0; i < cfg.reps; ++i) {
        const StartupTiming s = measureStartup(t.path);
        totals << s.totalMs;
        for (const auto& p : s.perDataset) {
            // Names keep the order in which they first appear, so ties in the final sort stay in
            // that order.
            if (!per.contains(p.first)) order << p.first;
            per[p.first] << p.second;
        }
    }
    std::sort(totals.begin(), totals.end());
    r.startupMs = totals[totals.size() / 2];
    for (const QString& name : std::as_const(order)) {
        QVector<double> v = per[name];
        std::sort(v.begin(), v.end());
        r.slowest.append({name, v[v.size() / 2]});
    }
    // The sum covers every dataset's median, taken before the list is cut to five.
    for (const auto& p : std::as_const(r.slowest))
        r.datasetsMs += p.second;
    std::sort(r.slowest.begin(), r.slowest.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });
    r.slowest.resize(qMin(5, int(r.slowest.size())));
    return r;
}

// Runs this program again with --memory on the file and no time limit. Fails on a bad exit or when
// no line of its output parses as memory figures.
bool memoryInChild(const Target& t, MemoryFigures* m)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory"), t.path});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) return false;
    for (const QString& line :
         QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (parseMemory(line, m)) return true;
    return false;
}

// Grid responsiveness, measured by vqgridbench (built beside this program) in a process of its
// own on the biggest file: 300,000 participants, or as many as it has, against a tenth of them.
// The participant search's own searches of names and of companies, from a page built over the
// file (connecting also brings an older file up to date, its indexes of names included).
QPair<TypeAhead::Queries, TypeAhead::Queries> pageSearches(const QString& path)
{
    // The temporary folder serves as the program's folder for the data module and is deleted on
    // return, after the page and the module are destroyed in reverse order.
    QTemporaryDir programDir;
    TqzDM dm(programDir.path());
    // A failed connection throws, so no page is ever built over a file the module could not
    // attach.
    if (!dm.ConnecterBD(path)) throw fb::Error(QStringLiteral("cannot connect to ") + path);
    RechercheParticipants page(&dm);
    return qMakePair(page.nomsParticipants(), page.nomsEntreprises());
}

// The participant search's type-ahead (modules/seminars/RechercheParticipants.cpp): each word
// typed one key at a time, the time from the key to the names offered.
void benchTypeAhead(const Config& cfg, const Target& t)
{
    const auto searches = pageSearches(t.path);
    // An empty row query means the file has no index of names; the whole file is then left out of
    // this section.
    if (searches.first.rows.isEmpty()) {
        note(t.label + QStringLiteral(": no index of names (a file made before it): skipped"));
        return;
    }
    Session s;
    s.connect(t.path);
    struct Box
    {
        const char* label;
        TypeAhead::Queries q;
        QStringList words;
    };
    // Each word is typed prefix by prefix, with mixed case, accents, an apostrophe and a space.
    const QList<Box> boxes{
        {"names",
         searches.first,
         {QStringLiteral("marc bo"), QStringLiteral("ÉLISE"), QStringLiteral("jean"),
          QStringLiteral("o'b"), QStringLiteral("zq")}},
        {"companies",
         searches.second,
         {QStringLiteral("group"), QStringLiteral("les "), QStringLiteral("b")}},
    };
    say(QString());
    say(QStringLiteral("### %1: participant search, type-ahead (ms from a key to the names "
                       "offered; median of %2, then the slowest run)")
            .arg(t.label)
            .arg(cfg.reps));
    say(QString());
    say(QStringLiteral("| box | typed | names offered | median | slowest |"));
    say(QStringLiteral("|---|---|---:|---:|---:|"));
    for (const Box& b : boxes) {
        // One PrefixSearch per box is reused for every key, so apart from the very first key each
        // key may find its statements and pages warm.
        PrefixSearch search(&s, b.q.rows, b.q.after, b.q.member);
        for (const QString& word : b.words) {
            for (int n = 1; n <= word.size(); ++n) {
                const QString typed = word.left(n);
                QVector<double> ms;
                int offered = 0;
                for (int i = 0; i < cfg.reps; ++i) {
                    QElapsedTimer clock;
                    clock.start();
                    // offered keeps the last repetition's count; the times are sorted so ms.last()
                    // is the slowest and the middle element the median.
                    offered = int(search.first(typed).size());
                    ms << clock.nsecsElapsed() / 1e6;
                }
                std::sort(ms.begin(), ms.end());
                say(QStringLiteral("| %1 | `%2` | %3 | %4 | %5 |")
                        .arg(QLatin1String(b.label), typed)
                        .arg(offered)
                        .arg(fmt(ms[ms.size() / 2]), fmt(ms.last())));
            }
        }
    }
    s.disconnect();
}

// --- The type-ahead under hard data (--typeahead-hard)
//
// Files made by the generator with names that make a prefix search work (gen::Names): for each
// scale, DIR/scale-S-homonyms.fdb and DIR/scale-S-prefix.fdb, generated when absent. The
// searches are the participant search's own (RechercheParticipants::nomsParticipants and
// nomsEntreprises on a page built over the file). Each word is typed one key at a time in a
// child process of its own, on a fresh attachment, so its first key finds the engine's page
// cache empty; the child then types it again --reps times (warm). Every key's offer is
// checked against the whole list the page reads, filtered the slow way (every name folded
// and compared).

struct HardBox
{
    QString label; // names, companies
    QStringList words;
};

// A generated file with unusual names and the words typed into each of its two boxes.
struct HardFile
{
    QString label; // homonyms, prefix
    gen::Names names;
    QList<HardBox> boxes;
};

// Two files per scale, one built with homonyms and one with a shared prefix. The words mix case,
// accents and ligatures, so every key tests folding as well as speed.
QList<HardFile> hardFiles()
{
    // The prefix words repeat a long accented text, then the same text in upper case without
    // accents.
    const QString prefix = QStringLiteral("Marie-Ève Saint-Jean-Baptiste-de-Lévis ");
    const QString company = QStringLiteral("Société Générale des Entreprises du Québec ");
    return {
        {QStringLiteral("homonyms"),
         gen::Names::Homonyms,
         {{QStringLiteral("names"),
           {QStringLiteral("jean martin"), QStringLiteral("ELISE MAR"), QStringLiteral("élise oe"),
            QStringLiteral("marie œ"), QStringLiteral("jean ça"), QStringLiteral("martin")}},
          {QStringLiteral("companies"),
           {QStringLiteral("groupe mar"), QStringLiteral("ŒUVRES"), QStringLiteral("oeuvres m"),
            QStringLiteral("ça m"), QStringLiteral("les ")}}}},
        {QStringLiteral("prefix"),
         gen::Names::SharedPrefix,
         {{QStringLiteral("names"),
           {prefix + QStringLiteral("jean"),
            QStringLiteral("MARIE-EVE SAINT-JEAN-BAPTISTE-DE-LEVIS TR")}},
          {QStringLiteral("companies"),
           {company + QStringLiteral("groupe"),
            QStringLiteral("SOCIETE GENERALE DES ENTREPRISES DU QUEBEC L")}}}},
    };
}

// Child: types `word` one key at a time with the given search texts; prints for each key of
// the first pass "C<TAB>key<TAB>ms<TAB>names separated by US", then `reps` more passes as
// "W<TAB>key<TAB>ms".
int typeAheadChild(const QString& path, const QString& rows, const QString& after,
                   const QString& member, const QString& word, int reps)
{
    // The child's whole output goes to stdout; the parent reads it only after the child exits.
    Session s;
    s.connect(path);
    PrefixSearch search(&s, rows, after, member);
    QTextStream outStream(stdout);
    QElapsedTimer ready;
    ready.start();
    search.prepare(); // as the box does when its list is chosen, before the first key
    // The "P" line reports how long prepare took, in ms with two decimals; the parent keeps the
    // largest over its children.
    outStream << "P\t0\t" << fmt(ready.nsecsElapsed() / 1e6, 2) << '\n';
    // Pass 0 is the cold pass and prints names; passes 1 to reps are warm and print times only.
    for (int pass = 0; pass <= reps; ++pass)
        for (int n = 1; n <= word.size(); ++n) {
            QElapsedTimer clock;
            clock.start();
            // The search asks for as many names as the box shows (TypeAhead::Shown).
            const QStringList names = search.first(word.left(n), TypeAhead::Shown);
            const double ms = clock.nsecsElapsed() / 1e6;
            if (pass == 0)
                outStream << "C\t" << n << '\t' << fmt(ms, 2) << '\t' << names.join(QChar(0x1f))
                          << '\n';
            else
                outStream << "W\t" << n << '\t' << fmt(ms, 2) << '\n';
        }
    outStream.flush();
    s.disconnect();
    return 0;
}

// What is wrong with `offered` for `typed`, against the whole list (empty: nothing). Right
// means: every name offered is in the whole list and starts with the typed text (case and
// accents ignored); as many names as the box shows, or every name there is; and the names
// are those of the first names in the index's order: every spelling of each name offered
// (but the last, which the count may cut), and no name skipped before the last one offered.
QString checkOffer(const QString& typed, const QStringList& offered, const QStringList& whole,
                   const QStringList& wholeFolded, const QCollator& order)
{
    const QString f = PrefixSearch::fold(typed);
    QMap<QString, QStringList> spellings; // folded name -> spellings in the whole list
    // Keeps the whole list's non-empty names whose folded form starts with the folded typed text,
    // grouped by folded form, so each group is one name's spellings.
    for (int i = 0; i < whole.size(); ++i)
        if (!whole[i].isEmpty() && wholeFolded[i].startsWith(f))
            spellings[wholeFolded[i]] << whole[i];
    // The groups are put in the collator's order, the order the offer is checked against.
    QStringList classes = spellings.keys();
    std::sort(classes.begin(), classes.end(),
              [&](const QString& a, const QString& b) { return order.compare(a, b) < 0; });
    QStringList problems;
    QSet<QString> offeredClasses;
    for (const QString& o : offered) {
        const QString of = PrefixSearch::fold(o);
        // An offered name must be one of the spellings of its own folded form, so a name that does
        // not start with the typed text fails here too.
        if (!spellings.value(of).contains(o))
            problems << QStringLiteral("offered, not in the list: ") + o;
        offeredClasses.insert(of);
    }
    qsizetype total = 0;
    for (const QStringList& l : std::as_const(spellings))
        total += l.size();
    // If, say, three names match and the box shows more, all three must be offered; with more
    // matches than that, a full box is required.
    if (offered.size() < qMin<qsizetype>(TypeAhead::Shown, total))
        problems << QStringLiteral("%1 offered of %2").arg(offered.size()).arg(total);
    // lastClass is the last group, in order, that has any name offered. Every group before it must
    // be offered whole, while that group itself may be cut by the count.
    int lastClass = -1;
    for (int c = 0; c < classes.size(); ++c)
        if (offeredClasses.contains(classes[c])) lastClass = c;
    for (int c = 0; c < lastClass; ++c)
        for (const QString& name : spellings.value(classes[c]))
            if (!offered.contains(name)) problems << QStringLiteral("missing: ") + name;
    return problems.join(QStringLiteral("; "));
}

// Figures for one key of a word. Cold times come from each child's first pass, warm times from the
// first child's later passes, and the names offered and the check from the first child alone.
struct KeyFigures
{
    QVector<double> cold, warm;
    QStringList offered;
    QString problem;
};

void benchTypeAheadHard(const Config& cfg)
{
    say(QStringLiteral("Load average at the start: ") + loadAverage());
    say(QString());
    say(QStringLiteral("### The type-ahead under hard data (ms from a key to the names offered; "
                       "cold: the slowest first pass of %1 child processes; warm: median of %2 "
                       "passes)")
            .arg(3)
            .arg(cfg.reps));
    say(QString());
    say(QStringLiteral("| file | box | typed | keys | names offered per key | right | warm "
                       "median, slowest key | cold, slowest key | cold, first key | made ready, "
                       "cold |"));
    say(QStringLiteral("|---|---|---|---:|---|---|---:|---:|---:|---:|"));
    // Folded names are ordered with an English-locale collator in checkOffer.
    QCollator order{QLocale(QLocale::English)};
    for (double scale : std::as_const(cfg.scales)) {
        for (const HardFile& hf : hardFiles()) {
            // For example, scale 1 and "homonyms" give DIR/scale-1-homonyms.fdb.
            const QString path =
                QDir(cfg.dataDir)
                    .filePath(QStringLiteral("scale-%1-%2.fdb").arg(scale).arg(hf.label));
            if (!QFileInfo::exists(path)) {
                note(QStringLiteral("generating %1").arg(path));
                gen::Options opt;
                opt.scale = scale;
                opt.names = hf.names;
                opt.progress = [](const QString& l) { note(l); };
                gen::generate(path, opt);
            }
            const auto searches = pageSearches(path);
            for (const HardBox& box : hf.boxes) {
                const TypeAhead::Queries& q =
                    box.label == QLatin1String("names") ? searches.first : searches.second;
                // A hard file without an index of names throws, which ends the section, unlike the
                // plain type-ahead, which skips.
                if (q.rows.isEmpty()) throw fb::Error(path + QStringLiteral(": no name index"));
                QStringList whole, wholeFolded;
                {
                    QElapsedTimer t;
                    t.start();
                    Session s;
                    s.connect(path);
                    Dataset ds(&s);
                    ds.setSql(q.whole);
                    // The whole list is read in full once per box, outside the children, as the
                    // reference every offer is checked against.
                    ds.setDirectOpen(true);
                    ds.open();
                    ds.fetchAll();
                    for (int i = 0; i < ds.rowCount(); ++i) {
                        whole << ds.value(i, 0).toString();
                        // Folded forms are kept index by index beside the names, so checkOffer
                        // does not fold them again for every key.
                        wholeFolded << PrefixSearch::fold(whole.last());
                    }
                    ds.close();
                    s.disconnect();
                    note(QStringLiteral("%1 %2: whole list %3 names in %4 ms")
                             .arg(hf.label, box.label)
                             .arg(whole.size())
                             .arg(t.elapsed()));
                }
                for (const QString& word : box.words) {
                    QVector<KeyFigures> keys(word.size());
                    double readyMs = 0; // the queries made ready, cold
                    const int coldRuns = 3;
                    // Three children each attach fresh. Only the first types the word reps more
                    // times warm; the others send 0, so they give cold times alone.
                    for (int run = 0; run < coldRuns; ++run) {
                        QProcess p;
                        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                        p.start(QCoreApplication::applicationFilePath(),
                                {QStringLiteral("--typeahead-child"), path, q.rows, q.after,
                                 q.member, word, QString::number(run == 0 ? cfg.reps : 0)});
                        if (!p.waitForFinished(-1) || p.exitCode() != 0)
                            throw fb::Error(QStringLiteral("type-ahead child failed on ") + path);
                        const QStringList lines = QString::fromUtf8(p.readAllStandardOutput())
                                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                        for (const QString& line : lines) {
                            const QStringList f = line.split(QLatin1Char('\t'));
                            if (f.size() < 3) continue;
                            if (f[0] == QLatin1String("P")) {
                                readyMs = qMax(readyMs, f[2].toDouble());
                                continue;
                            }
                            // Keys come 1-based from the child; lines outside the word's length
                            // are ignored.
                            const int k = f[1].toInt() - 1;
                            if (k < 0 || k >= keys.size()) continue;
                            if (f[0] == QLatin1String("W")) {
                                keys[k].warm << f[2].toDouble();
                                continue;
                            }
                            keys[k].cold << f[2].toDouble();
                            // Later children only add cold times; names and problems come from the
                            // first child alone.
                            if (run > 0) continue;
                            // Splitting an empty string would give one empty name, so an empty
                            // field becomes an empty list.
                            keys[k].offered = f.value(3).isEmpty() ? QStringList{}
                                                                   : f.value(3).split(QChar(0x1f));
                            keys[k].problem = checkOffer(word.left(k + 1), keys[k].offered, whole,
                                                         wholeFolded, order);
                            if (!keys[k].problem.isEmpty())
                                note(QStringLiteral("%1 %2 `%3`: %4")
                                         .arg(hf.label, box.label, word.left(k + 1),
                                              keys[k].problem));
                        }
                    }
                    QStringList counts;
                    double warmMax = 0, coldMax = 0;
                    int wrong = 0;
                    // warmMax is the worst per-key median, and coldMax the slowest cold time over
                    // every key and child.
                    for (KeyFigures& k : keys) {
                        counts << QString::number(k.offered.size());
                        std::sort(k.warm.begin(), k.warm.end());
                        if (!k.warm.isEmpty()) warmMax = qMax(warmMax, k.warm[k.warm.size() / 2]);
                        for (double c : std::as_const(k.cold))
                            coldMax = qMax(coldMax, c);
                        if (!k.problem.isEmpty()) ++wrong;
                    }
                    // The slowest first key over the three children, the key that finds the
                    // engine's cache empty.
                    double firstKey = 0;
                    for (double c : std::as_const(keys[0].cold))
                        firstKey = qMax(firstKey, c);
                    // long words: the counts folded where they repeat
                    QStringList shown;
                    // Runs of three or more equal counts are folded: 10,10,10,10,3,3 shows as "10
                    // ×4, 3, 3".
                    for (int i = 0; i < counts.size();) {
                        int j = i;
                        while (j + 1 < counts.size() && counts[j + 1] == counts[i])
                            ++j;
                        shown << (j - i >= 2
                                      ? QStringLiteral("%1 ×%2").arg(counts[i]).arg(j - i + 1)
                                      : QStringList(counts.mid(i, j - i + 1))
                                            .join(QStringLiteral(", ")));
                        i = j + 1;
                    }
                    say(QStringLiteral(
                            "| scale %1 %2 | %3 | `%4` | %5 | %6 | %7 | %8 | %9 | %10 | %11 |")
                            .arg(scale)
                            .arg(hf.label, box.label, word)
                            .arg(word.size())
                            .arg(shown.join(QStringLiteral(", ")),
                                 wrong == 0 ? QStringLiteral("yes")
                                            : QStringLiteral("**%1 keys wrong**").arg(wrong),
                                 fmt(warmMax), fmt(coldMax), fmt(firstKey), fmt(readyMs)));
                }
            }
        }
    }
    say(QString());
    say(QStringLiteral("Load average at the end: ") + loadAverage());
}

// Runs only on the last target, and only if it is a generated file (scale 1 or more) and start-up
// alone was not asked for. The row count is capped at 300,000.
void benchWidgets(const Config& cfg, const QList<Target>& targets)
{
    if (cfg.startupOnly || targets.isEmpty() || targets.last().scale < 1) return;
    const Target& t = targets.last();
    const qint64 rows = qMin<qint64>(300000, countRows(t.path, "tblParticipants"));
    note(QStringLiteral("grid on ") + t.label);
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A separate program in this program's folder does the measuring, and its stdout goes into the
    // report as it is.
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vqgridbench"),
            {t.path, QString::number(rows)});
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        throw fb::Error(QStringLiteral("vqgridbench failed on ") + t.label);
    say(QString());
    say(QStringLiteral("### Grid responsiveness on %1: time until done, longest event-loop stall "
                       "(ms)")
            .arg(t.label));
    say(QString());
    say(QString::fromUtf8(p.readAllStandardOutput()).trimmed());
}

// Writes what was said to --out.
int finish(const Config& cfg)
{
    // When the file cannot be opened nothing is written, and the result is still 0.
    if (!cfg.out.isEmpty()) {
        QFile f(cfg.out);
        if (f.open(QIODevice::WriteOnly)) f.write(out.toUtf8());
    }
    return 0;
}

// Prints the options to stderr and returns 2, the exit code for bad arguments.
int usage()
{
    std::fputs(
        "usage: vqbench --data DIR [--scales 1,10] [--reps N] [--demo FILE] [--isql PATH]\n"
        "               [--no-isql] [--startup-only | --memory-only | --typeahead-only |\n"
        "               --typeahead-hard]\n"
        "               [--lists a,b | --queries-only] [--skip a,b] [--list-names]\n"
        "               [--out FILE] [--server [--fbserver SCRIPT]]\n"
        "Generates scale files in DIR when absent (scale-1.fdb, ...), then measures start-up,\n"
        "list queries and memory on the demo file and on each scale. Prints Markdown.\n"
        "--server: the lists (with --lists, --skip, --scales) on each scale file through a\n"
        "Firebird server on 127.0.0.1 made for the run by SCRIPT (scripts/fbserver.sh), on a\n"
        "copy of the file in its folder, beside the embedded engine; the server is removed at\n"
        "the end. Nothing else is measured.\n",
        stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // the pages whose lists are measured are built, never shown
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // The child modes are recognised by their exact argument counts, before any option parsing.
    if (args.size() == 2 && args[0] == QLatin1String("--memory")) {
        // child: one 200,000-row list fetched whole, in a process of its own
        const MemoryFigures m = measureMemoryHere(
            args[1], QStringLiteral("SELECT FIRST 200000 * FROM \"tblParticipants\""));
        std::printf("%s\n", qPrintable(formatMemory(m)));
        return 0;
    }
    if (args.size() == 7 && args[0] == QLatin1String("--typeahead-child")) {
        try {
            // A child reports its errors on stderr and exits with 1, which makes the parent throw.
            return typeAheadChild(args[1], args[2], args[3], args[4], args[5], args[6].toInt());
        } catch (const fb::Error& e) {
            std::fprintf(stderr, "vqbench: %s\n", qPrintable(e.text()));
            return 1;
        }
    }
    Config cfg;
    // Build-time defaults; --demo and --fbserver replace them.
    cfg.demo = QStringLiteral(VQBENCH_DEMO_DB);
    // isql-fb is looked up on PATH; not found leaves the path empty, as --no-isql does.
    cfg.isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    cfg.fbserver = QStringLiteral(VQBENCH_FBSERVER);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // An option that needs a value but is last on the line fails its test and falls through to
        // usage.
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--data") && hasValue)
            cfg.dataDir = args[++i];
        else if (a == QLatin1String("--demo") && hasValue)
            cfg.demo = args[++i];
        else if (a == QLatin1String("--isql") && hasValue)
            cfg.isql = args[++i];
        else if (a == QLatin1String("--no-isql"))
            cfg.isql.clear();
        else if (a == QLatin1String("--startup-only"))
            cfg.startupOnly = true;
        else if (a == QLatin1String("--memory-only"))
            cfg.memoryOnly = true;
        else if (a == QLatin1String("--typeahead-only"))
            cfg.typeAheadOnly = true;
        else if (a == QLatin1String("--typeahead-hard"))
            cfg.typeAheadHard = true;
        else if (a == QLatin1String("--queries-only"))
            cfg.lists = QStringList{QStringLiteral("*all*")};
        else if (a == QLatin1String("--skip") && hasValue)
            cfg.skip = args[++i].split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (a == QLatin1String("--list-names"))
            cfg.listNames = true;
        else if (a == QLatin1String("--server"))
            cfg.server = true;
        else if (a == QLatin1String("--fbserver") && hasValue)
            cfg.fbserver = args[++i];
        else if (a == QLatin1String("--lists") && hasValue)
            cfg.lists = args[++i].split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (a == QLatin1String("--out") && hasValue)
            cfg.out = args[++i];
        else if (a == QLatin1String("--reps") && hasValue)
            cfg.reps = qMax(1, args[++i].toInt());
        else if (a == QLatin1String("--scales") && hasValue) {
            // --scales replaces the defaults, so "--scales 10" measures scale 10 only.
            cfg.scales.clear();
            for (const QString& s : args[++i].split(QLatin1Char(','), Qt::SkipEmptyParts))
                cfg.scales << s.toDouble();
        } else
            return usage();
    }
    if (cfg.dataDir.isEmpty()) return usage();
    QDir().mkpath(cfg.dataDir);
    // --typeahead-hard runs alone, with its own error handling, and never touches the demo copy.
    if (cfg.typeAheadHard) {
        say(QStringLiteral("## Velmarin benchmarks"));
        say(QString());
        say(QStringLiteral("Machine: ") + machine());
        try {
            benchTypeAheadHard(cfg);
        } catch (const fb::Error& e) {
            std::fprintf(stderr, "vqbench: %s\n", qPrintable(e.text()));
            return 1;
        }
        return finish(cfg);
    }

    try {
        QList<Target> targets;
        // a copy of the demo, so the build's own file is never held or changed
        const QString demoCopy = QDir(cfg.dataDir).filePath(QStringLiteral("demo.410"));
        // QFile::copy does not overwrite, so the old copy goes first; the new one is then made
        // owner read/write only.
        QFile::remove(demoCopy);
        if (!QFile::copy(cfg.demo, demoCopy))
            throw fb::Error(QStringLiteral("cannot copy ") + cfg.demo);
        QFile::setPermissions(demoCopy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        targets << Target{QStringLiteral("demo"), demoCopy, 0};
        for (double scale : std::as_const(cfg.scales)) {
            const QString path =
                QDir(cfg.dataDir).filePath(QStringLiteral("scale-%1.fdb").arg(scale));
            // Scale files are generated only when absent, and the report gives the rows and the
            // rows per second it took.
            if (!QFileInfo::exists(path)) {
                note(QStringLiteral("generating %1").arg(path));
                gen::Options opt;
                opt.scale = scale;
                opt.progress = [](const QString& l) { note(l); };
                const gen::Report r = gen::generate(path, opt);
                note(QStringLiteral("%1 rows, %2 rows/s")
                         .arg(r.totalRows())
                         .arg(r.totalRows() / r.fillSeconds, 0, 'f', 0));
            }
            targets << Target{QStringLiteral("scale %1").arg(scale), path, scale};
        }

        say(QStringLiteral("## Velmarin benchmarks"));
        say(QString());
        say(QStringLiteral("Machine: ") + machine());
        say(QString());
        // --list-names prints only the demo file's lists and returns without writing --out.
        if (cfg.listNames) {
            benchQueries(cfg, targets.first());
            return 0;
        }
        // The server is scoped, so it is removed before the closing load average. The demo (scale
        // 0) is skipped.
        if (cfg.server) {
            say(QStringLiteral("Load average at the start: ") + loadAverage());
            {
                const LocalServer server(cfg.fbserver);
                for (const Target& t : std::as_const(targets))
                    if (t.scale > 0) benchServer(cfg, server, t);
            }
            say(QString());
            say(QStringLiteral("Load average at the end: ") + loadAverage());
            return finish(cfg);
        }
        if (cfg.typeAheadOnly) {
            for (const Target& t : std::as_const(targets))
                benchTypeAhead(cfg, t);
            // Emptying the targets leaves every later section with nothing to do.
            targets.clear();
        }
        if (!cfg.memoryOnly && !cfg.typeAheadOnly) {
            QList<FileResult> starts;
            for (const Target& t : std::as_const(targets)) {
                // With --lists, or --queries-only, start-up is not measured at all.
                if (!cfg.lists.isEmpty()) break; // the lists asked for, alone
                note(QStringLiteral("start-up on ") + t.label);
                starts << benchStartup(cfg, t);
            }
            if (!starts.isEmpty()) {
                say(QStringLiteral(
                        "### Start-up: every dataset of the data module opened (ms, median of %1)")
                        .arg(cfg.reps));
                say(QString());
                say(QStringLiteral(
                    "| file | participants | total | ratio to demo | of which opens | "
                    "slowest datasets |"));
                say(QStringLiteral("|---|---:|---:|---:|---:|---|"));
                for (const FileResult& r : std::as_const(starts)) {
                    QStringList slow;
                    for (const auto& p : r.slowest)
                        slow << QStringLiteral("%1 %2").arg(p.first, fmt(p.second));
                    say(QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 |")
                            .arg(r.target.label)
                            .arg(r.participants)
                            .arg(fmt(r.startupMs), ratio(r.startupMs, starts.first().startupMs),
                                 fmt(r.datasetsMs), slow.join(QStringLiteral(", "))));
                }
            }

            for (const Target& t : std::as_const(targets))
                if (!cfg.startupOnly) benchQueries(cfg, t);
            // The type-ahead runs here only when no lists were asked for.
            for (const Target& t : std::as_const(targets))
                if (!cfg.startupOnly && cfg.lists.isEmpty()) benchTypeAhead(cfg, t);
        }

        if (!cfg.lists.isEmpty()) targets.clear(); // the lists asked for, alone
        if (cfg.typeAheadOnly) return finish(cfg);
        say(QString());
        say(QStringLiteral("### Memory: 200,000 participants fetched through a Dataset "
                           "(medians of %1 processes)")
                .arg(cfg.reps));
        say(QString());
        say(QStringLiteral("| file | rows | values (MB) | RSS growth (MB) | peak growth (MB) | "
                           "growth / values | fetch (ms) |"));
        say(QStringLiteral("|---|---:|---:|---:|---:|---:|---:|"));
        // An even count takes the upper middle value, as elsewhere in this program.
        auto median = [](QVector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        for (const Target& t : std::as_const(targets)) {
            // Only generated files are measured, since the child fetches 200,000 rows.
            if (t.scale < 1 || cfg.startupOnly) continue;
            note(QStringLiteral("memory on ") + t.label);
            MemoryFigures m;
            QVector<double> rss, peak, fetch;
            for (int i = 0; i < cfg.reps; ++i) {
                if (!memoryInChild(t, &m))
                    throw fb::Error(QStringLiteral("memory run failed on ") + t.label);
                // Growth is taken over the child's starting RSS, divided by 1024 for the MB
                // columns.
                rss << (m.rssAfter - m.rssBefore) / 1024.0;
                peak << (m.hwm - m.rssBefore) / 1024.0;
                fetch << m.fetchMs;
            }
            // The values' size and the row count come from the last child's figures.
            const double data = m.dataBytes / 1048576.0;
            say(QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 |")
                    .arg(t.label)
                    .arg(m.rows)
                    .arg(fmt(data), fmt(median(rss)), fmt(median(peak)), ratio(median(peak), data),
                         fmt(median(fetch), 0)));
        }
        if (!cfg.memoryOnly && !targets.isEmpty()) benchWidgets(cfg, targets);
    } catch (const fb::Error& e) {
        std::fprintf(stderr, "vqbench: %s\n", qPrintable(e.text()));
        return 1;
    }
    return finish(cfg);
}
