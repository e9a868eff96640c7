// Several workstations on one Firebird server. The cases that need the test server run when
// scripts/test-server.sh started it (VQ_SERVER set); the others run everywhere.
#include "DatabaseIni.h"
#include "ServerDb.h"
#include "Startup.h"
#include "TMainDemoNetAng.h"
#include "TqzDM.h"
#include "dataset/Dataset.h"
#include "tst_shell_fixture.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <arpa/inet.h>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Start of every start-up refusal the cases expect: each expected message is this newline-ended
// line followed by the reason that case checks for.
const QString kUnable = QStringLiteral("Unable to connect to database\n");

// Skips the current test function, rather than failing it, when ServerDb reports no server; QSKIP
// returns from the function, so this has to be the first statement of a case that needs the
// server.
#define NEED_SERVER()                                                                              \
    if (!ServerDb::available()) QSKIP("no test server: run scripts/test-server.sh")

// Path of the scripted workstation program, fixed at build time through VQ_BIN_DIR.
QString sessionProgram()
{
    return QStringLiteral(VQ_BIN_DIR "/vqsession");
}

// Runs scripted workstations side by side and returns each one's output lines.
QVector<QStringList> runSessions(const QVector<QStringList>& argLists,
                                 const QProcessEnvironment& env, int timeoutMs)
{
    // Every process is started before any is waited on, so the workstations really run at the same
    // time; waiting inside the start loop would run them one after another.
    std::vector<std::unique_ptr<QProcess>> procs;
    for (const QStringList& args : argLists) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        // The children's stderr goes straight to the test's own stderr, so only stdout is
        // collected and parsed below.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(sessionProgram(), args);
        procs.push_back(std::move(p));
    }
    QVector<QStringList> out;
    for (auto& p : procs) {
        // Each wait gets the full timeoutMs counted from when that wait begins, so a later process
        // can run longer than timeoutMs overall. A process that overruns is killed and then
        // reaped, and whatever it printed before that is still read.
        if (!p->waitForFinished(timeoutMs)) {
            p->kill();
            p->waitForFinished();
        }
        // The result keeps the order of argLists, one list of lines per process. Empty lines,
        // including the one after the final newline, are dropped, so a process that printed
        // nothing yields an empty list.
        out << QString::fromUtf8(p->readAllStandardOutput())
                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    return out;
}

// A socket on 127.0.0.1 that takes connections into its queue and never says a word; closed,
// its port is one where nothing listens.
class SilentServer
{
public:
    // The zeroed address leaves the port at 0, so bind lets the kernel choose a free port and
    // getsockname reads it back. With listen and a backlog of 8, connects succeed at TCP level,
    // but nothing is ever accepted or sent. Any failed step ends the whole test run through
    // qFatal.
    SilentServer()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), len) != 0 ||
            ::listen(m_fd, 8) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            qFatal("cannot open a socket on 127.0.0.1");
        // Kept in host byte order. It stays readable after close(), so a test can aim at a port
        // just known to be free.
        m_port = ntohs(a.sin_port);
    }
    ~SilentServer() { close(); }
    // Resets the descriptor to -1, so the destructor does not close it again after an explicit
    // close().
    void close()
    {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }
    quint16 port() const { return m_port; }

private:
    int m_fd = -1;
    quint16 m_port = 0;
};

// Runs fbserver.sh with the command and VQ_SERVER_ROOT as its arguments, and blocks until the
// script ends. It is true only for exit code 0, so a script that cannot be started or crashes also
// gives false.
bool serverControl(const char* command)
{
    return QProcess::execute(QStringLiteral("bash"), {QStringLiteral(VQ_SCRIPTS_DIR "/fbserver.sh"),
                                                      QString::fromLatin1(command),
                                                      qEnvironmentVariable("VQ_SERVER_ROOT")}) == 0;
}

// Makes an installation whose settings file points at a database through a server.
ShellInstall serverInstall(const QByteArray& ini)
{
    ShellInstall inst{QString()}; // no local file: the server's is used
    // The settings file goes into inst.bin, the directory the cases later hand to Velmarin::start.
    QFile f(inst.bin + QStringLiteral("/vq.ini"));
    f.open(QIODevice::WriteOnly);
    f.write(ini);
    // The QFile is closed when it goes out of scope here, which writes the bytes out before the
    // caller uses the installation.
    return inst;
}

} // namespace

class TstServer : public QObject
{
    Q_OBJECT
private slots:
    // A server that is not there, or that never answers, is said so within the time-out.
    void unreachableServerIsSaidSoQuickly_data()
    {
        // With false, the socket is closed and connects to the port are refused. With true, it
        // stays open, so the connection is queued but never answered.
        QTest::addColumn<bool>("listening");
        QTest::addRow("nothing listens on the port") << false;
        QTest::addRow("the server never answers") << true;
    }
    void unreachableServerIsSaidSoQuickly()
    {
        QFETCH(bool, listening);
        SilentServer silent;
        // The port is read before any close, so both rows use a port the kernel picked.
        const quint16 port = silent.port();
        if (!listening) silent.close();
        const QByteArray ini = "[Database Settings]\ndatabase=127.0.0.1/" +
                               QByteArray::number(port) +
                               ":/srv/vq/vq.fdb\nuser_name=STAFF\npassword=x\n";
        ShellInstall inst{QString()};
        QFile f(inst.bin + QStringLiteral("/vq.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ini);
        f.close();
        EventLog events;
        QElapsedTimer t;
        t.start();
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        // ServerConnectTimeout is taken as seconds here, since it is multiplied by 1000 to compare
        // with elapsed milliseconds. With a time-out of 10, start-up must finish under 30,000 ms.
        QVERIFY2(t.elapsed() < (DatabaseIni::ServerConnectTimeout + 20) * 1000,
                 qPrintable(QString::number(t.elapsed())));
        // Exactly one message is shown, and the window still opens, with no connection.
        QCOMPARE(events.shown, QStringList{kUnable + cat::strServeurInjoignable});
        QVERIFY(app.mainWindow()->isVisible());
        QVERIFY(!app.dm()->qzDatabase()->isConnected());
    }

    // Start-up through the server with the settings file's user, password and role; each
    // refusal has its own line under "Unable to connect to database".
    void startupThroughTheServer_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        // An empty fault and message mark the row where start-up must succeed.
        QTest::addRow("right settings") << ""
                                        << "";
        QTest::addRow("wrong password") << "password" << cat::strAccesRefuse;
        QTest::addRow("file missing on the server") << "file" << cat::strBaseIntrouvableServeur;
    }
    void startupThroughTheServer()
    {
        NEED_SERVER();
        QFETCH(QString, fault);
        QFETCH(QString, message);
        ServerDb db(QStringLiteral(VQ_DEMO_DB));
        // The "file" row adds ".missing" to the real name, so the server is reached but has no
        // such file. The "password" row keeps the name but sends a password other than the server
        // user's.
        const QString dbName =
            fault == QLatin1String("file") ? db.name + QStringLiteral(".missing") : db.name;
        const QString pw = fault == QLatin1String("password") ? QStringLiteral("not-the-password")
                                                              : ServerDb::user().password;
        ShellInstall inst = serverInstall(ServerDb::iniFor(dbName, pw));
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        // On success, no message is shown, CheminBaseDonnees holds the server database name, and
        // every dataset except VueSeminaireDS is open.
        if (message.isEmpty()) {
            QCOMPARE(events.shown, QStringList());
            QCOMPARE(app.mainWindow()->CheminBaseDonnees, db.name);
            for (Dataset* ds : app.dm()->datasets())
                if (ds != app.dm()->VueSeminaireDS)
                    QVERIFY2(ds->isActive(), qPrintable(ds->objectName()));
            // Run on the application's own connection, so it shows the user and role that
            // connection actually attached with.
            QCOMPARE(
                TestDb::scalarOn(
                    app.dm()->qzDatabase()->connection(),
                    QStringLiteral("SELECT CURRENT_USER || ' ' || CURRENT_ROLE FROM RDB$DATABASE"))
                    .toString(),
                qEnvironmentVariable("VQ_SERVER_USER") + QStringLiteral(" RDB$ADMIN"));
        } else {
            QCOMPARE(events.shown, QStringList{kUnable + message});
            QVERIFY(!app.dm()->qzDatabase()->isConnected());
        }
    }

    // Two workstations confirm the last unit of a material at the same moment, twenty times
    // over: each time one takes it, the other is told the stock is out, and the stock ends at 0.
    void lastUnitTakenOnce()
    {
        NEED_SERVER();
        ServerDb db;
        constexpr int rounds = 20;
        QStringList designations;
        QString script;
        // One material per round, each with a stock of 1, all inserted in one script. The
        // designations are collected in the same order and passed joined with ';'.
        for (int k = 0; k < rounds; ++k) {
            designations << QStringLiteral("Last unit %1").arg(k);
            script +=
                QStringLiteral(
                    "INSERT INTO \"tblMaterielPedagogique\" (\"Designation\", \"QuantiteEnStock\") "
                    "VALUES ('Last unit %1', 1);\n")
                    .arg(k);
        }
        db.exec(script);
        // both start well after they are attached, then move at the same instants
        const QString at = QString::number(QDateTime::currentMSecsSinceEpoch() + 4000);
        // Both sessions get identical arguments, hence the same start instant and the same step.
        const QStringList args{
            QStringLiteral("take"),           db.name,
            QStringLiteral("--designations"), designations.join(QLatin1Char(';')),
            QStringLiteral("--at"),           at,
            QStringLiteral("--step"),         QStringLiteral("150")};
        // Two copies of the same session, each waited on for up to 120 s.
        const auto out = runSessions({args, args}, ServerDb::sessionEnv(), 120000);
        // For round k, the third word of each line starting "took k " is collected. After sorting,
        // the list must be exactly done and stockout, which also rules out a missing or repeated
        // line. The trailing space keeps "took 1 " from matching "took 12 ...".
        for (int k = 0; k < rounds; ++k) {
            QStringList results;
            for (const QStringList& lines : out)
                for (const QString& l : lines)
                    if (l.startsWith(QStringLiteral("took %1 ").arg(k)))
                        results << l.section(QLatin1Char(' '), 2);
            results.sort();
            QCOMPARE(results, (QStringList{QStringLiteral("done"), QStringLiteral("stockout")}));
        }
        // The sum alone could hide a -1 balanced by a +1; a minimum of 0 as well means no stock
        // went below zero.
        QCOMPARE(db.scalar(QStringLiteral(
                               "SELECT SUM(\"QuantiteEnStock\") FROM \"tblMaterielPedagogique\""))
                     .toInt(),
                 0);
        QCOMPARE(db.scalar(QStringLiteral(
                               "SELECT MIN(\"QuantiteEnStock\") FROM \"tblMaterielPedagogique\""))
                     .toInt(),
                 0);
    }

    // Ten workstations add 1 to shared rows 1,000 times each, every edit from the value they
    // read: a write that would lose another's update is refused, named, kept and retried.
    void tenWorkstationsLoseNoUpdate()
    {
        NEED_SERVER();
        ServerDb db;
        constexpr int workstations = 10, edits = 1000, rows = 10;
        QString script;
        // Rows WS-0 to WS-9 start at 0. The STARTING WITH 'WS-' filter below sums only these rows.
        for (int r = 0; r < rows; ++r)
            script +=
                QStringLiteral(
                    "INSERT INTO \"tblMaterielPedagogique\" (\"CodeMateriel\", \"Designation\", "
                    "\"QuantiteEnStock\") VALUES ('WS-%1', 'Shared %1', 0);\n")
                    .arg(r);
        db.exec(script);
        QVector<QStringList> argLists;
        for (int w = 0; w < workstations; ++w)
            argLists << QStringList{QStringLiteral("edits"),   db.name,
                                    QStringLiteral("--id"),    QString::number(w),
                                    QStringLiteral("--edits"), QString::number(edits),
                                    QStringLiteral("--rows"),  QString::number(rows)};
        // Up to 900 s of waiting per workstation.
        const auto out = runSessions(argLists, ServerDb::sessionEnv(), 900000);
        int check = 0, lock = 0, update = 0;
        for (int w = 0; w < workstations; ++w) {
            const QStringList& lines = out.at(w);
            // Each session's last line must begin "done <id> saves 1000 ", e.g. "done 4 saves 1000
            // ". An empty output fails with the text "no output".
            QVERIFY2(!lines.isEmpty() && lines.last().startsWith(
                                             QStringLiteral("done %1 saves %2 ").arg(w).arg(edits)),
                     qPrintable(lines.isEmpty() ? QStringLiteral("no output") : lines.last()));
            for (const QString& l : lines) {
                if (!l.startsWith(QLatin1String("conflict "))) continue;
                // every refusal names the record
                QVERIFY2(
                    l.contains(QLatin1String("Record: tblMaterielPedagogique, NoReference = ")),
                    qPrintable(l));
                // The second word of a line such as "conflict lock ..." is its kind. Each
                // comparison adds 1 or 0, and kinds other than these three are not counted.
                const QString kind = l.section(QLatin1Char(' '), 1, 1);
                check += kind == QLatin1String("check");
                lock += kind == QLatin1String("lock");
                update += kind == QLatin1String("update");
            }
        }
        // Every edit adds 1, so the total must be 10 × 1000 = 10,000. Any lost update would leave
        // it short.
        QCOMPARE(db.scalar(QStringLiteral(
                               "SELECT SUM(\"QuantiteEnStock\") FROM \"tblMaterielPedagogique\" "
                               "WHERE \"CodeMateriel\" STARTING WITH 'WS-'"))
                     .toInt(),
                 workstations * edits);
        // The conflict counts are only reported, never checked.
        qInfo("%d edits saved; refused and retried: %d changed meanwhile, %d lock conflicts, %d "
              "update conflicts",
              workstations * edits, check, lock, update);
    }

    // The server stops while the program runs: the next save says so and keeps the edit;
    // once the server is back, saving again attaches again and saves, without a restart.
    void serverStoppedWhileRunning()
    {
        NEED_SERVER();
        ServerDb db;
        db.exec(QStringLiteral(
            "INSERT INTO \"tblMaterielPedagogique\" (\"Designation\", \"QuantiteEnStock\") "
            "VALUES ('Kept', 1);"));
        // Connects directly through Session and Dataset rather than through Velmarin, with
        // NoReference as the key of the table that posts update.
        Session s;
        s.connect(db.name, ServerDb::user());
        Dataset ds(&s);
        ds.setSql(QStringLiteral(
            "SELECT \"NoReference\", \"QuantiteEnStock\" FROM \"tblMaterielPedagogique\""));
        ds.setUpdateTable(QStringLiteral("tblMaterielPedagogique"), QStringLiteral("NoReference"));
        ds.open();
        // The edit is left pending before the server is stopped.
        ds.setValue(QStringLiteral("QuantiteEnStock"), 7);
        QVERIFY(serverControl("stop"));
        for (int attempt = 0; attempt < 2; ++attempt) { // at the first action and while it is away
            try {
                // Each attempt must throw the connection-lost error, and must leave the dataset in
                // Edit with the unsaved 7 still in place.
                ds.post();
                QFAIL("saved without a server");
            } catch (const fb::Error& e) {
                QVERIFY2(e.text().startsWith(Dataset::connectionLostText()), qPrintable(e.text()));
                QVERIFY(e.isConnectionLost());
            }
            QCOMPARE(ds.state(), Dataset::Edit);
            QCOMPARE(ds.value(QStringLiteral("QuantiteEnStock")).toInt(), 7);
        }
        QVERIFY(serverControl("start"));
        // The same dataset posts again with no explicit reconnect, after the server is back.
        ds.post();
        QCOMPARE(
            db.scalar(QStringLiteral("SELECT \"QuantiteEnStock\" FROM \"tblMaterielPedagogique\""))
                .toInt(),
            7);
        // Reread from the server, so the 7 seen is the stored value and not the pending edit.
        ds.refresh();
        QCOMPARE(ds.value(QStringLiteral("QuantiteEnStock")).toInt(), 7);
    }

    // After 10,000 posts in one run through the server, garbage collection is not held back.
    void postsDoNotPinGarbageCollectionOnTheServer()
    {
        NEED_SERVER();
        ServerDb db;
        db.exec(QStringLiteral(
            "INSERT INTO \"tblMaterielPedagogique\" (\"Designation\", \"QuantiteEnStock\") "
            "VALUES ('GC', 0);"));
        Session s;
        s.connect(db.name, ServerDb::user());
        Dataset ds(&s);
        ds.setSql(QStringLiteral(
            "SELECT \"NoReference\", \"QuantiteEnStock\" FROM \"tblMaterielPedagogique\""));
        ds.setUpdateTable(QStringLiteral("tblMaterielPedagogique"), QStringLiteral("NoReference"));
        ds.open();
        // The same row is set and posted 10,000 times, with values 1 to 10,000.
        for (int i = 1; i <= 10000; ++i) {
            ds.setValue(QStringLiteral("QuantiteEnStock"), i);
            ds.post();
        }
        Dataset mon(&s);
        // The distance between the next transaction number and the oldest snapshot still needed.
        // Under 1000 after 10,000 posts, the posts are not keeping an old snapshot alive.
        mon.setSql(QStringLiteral(
            "SELECT MON$NEXT_TRANSACTION - MON$OLDEST_SNAPSHOT AS GAP FROM MON$DATABASE"));
        mon.open();
        const qint64 gap = mon.value(QStringLiteral("GAP")).toLongLong();
        QVERIFY2(gap < 1000, qPrintable(QString::number(gap)));
        qInfo("next transaction - oldest snapshot after 10,000 posts: %lld", gap);
    }
};

// Supplies main: it creates the application and runs each private slot as a test, fed by the rows
// of the _data slot of the same name.
QTEST_MAIN(TstServer)
#include "tst_server.moc"
