/*
 * Starts a private Firebird server through a shell script, then reads its address, database folder
 * and password from the `env` file the script leaves in the server's root. The server is removed
 * in the destructor, or by a detached watcher once this process is gone. `copyIn` puts database
 * files where that server can attach them. `requestsSent` counts the TCP data segments this
 * process has sent to the server's port. `countTrips` takes those counts around a Dataset's open
 * and fetches, and around a bare Statement's fetches, to show how many requests each step cost.
 */
#include "Server.h"

#include "dataset/Dataset.h"
#include "dataset/Session.h"
#include "dataset/SqlParams.h"
#include "fb/Api.h"
#include "fb/Error.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUuid>

#include <arpa/inet.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace bench {

namespace {

// Runs the script with bash, passing its stderr through to ours, and returns its stdout trimmed. A
// run longer than 120 s, a crash or a non-zero exit throws fb::Error naming the script and its
// arguments.
QString runScript(const QString& script, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral("bash"), QStringList{script} + args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw fb::Error(QStringLiteral("%1 %2 failed").arg(script, args.join(QLatin1Char(' '))));
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

LocalServer::LocalServer(const QString& script) : m_script(script)
{
    if (!QFileInfo::exists(script)) throw fb::Error(QStringLiteral("no ") + script);
    // The root is the last line of the trimmed output, so lines printed before it are ignored; for
    // example, "starting\n/srv/x" gives "/srv/x".
    m_root = runScript(script, {QStringLiteral("create")}).split(QLatin1Char('\n')).last();
    // Should this process end without unwinding, a watcher removes the server once it is gone.
    QProcess::startDetached(
        QStringLiteral("setsid"),
        {QStringLiteral("sh"), QStringLiteral("-c"),
         QStringLiteral("while kill -0 \"$0\" 2>/dev/null; do sleep 1; done; "
                        "[ -d \"$2\" ] && bash \"$1\" remove \"$2\" >/dev/null 2>&1; true"),
         QString::number(QCoreApplication::applicationPid()), script, m_root});
    // A constructor that throws never reaches the destructor, so the server just made is removed
    // here before throwing.
    QFile env(m_root + QStringLiteral("/env"));
    if (!env.open(QIODevice::ReadOnly)) {
        runScript(script, {QStringLiteral("remove"), m_root});
        throw fb::Error(QStringLiteral("no settings in ") + m_root);
    }
    // Each line is KEY=value. Lines without '=' are skipped and unknown keys are ignored, a
    // repeated key keeps its last value, and a key that never appears leaves its member empty.
    for (const QByteArray& line : env.readAll().split('\n')) {
        const int eq = line.indexOf('=');
        if (eq < 0) continue;
        const QByteArray key = line.left(eq);
        const QString value = QString::fromUtf8(line.mid(eq + 1)).trimmed();
        if (key == "VQ_SERVER")
            m_address = value;
        else if (key == "VQ_SERVER_DIR")
            m_dbDir = value;
        else if (key == "VQ_SERVER_SYSDBA_PASSWORD")
            m_sysdbaPassword = value;
    }
    m_port = m_address.section(QLatin1Char('/'), 1).toInt();
}

LocalServer::~LocalServer()
{
    try {
        // A failed removal is swallowed so the destructor never throws.
        runScript(m_script, {QStringLiteral("remove"), m_root});
    } catch (const fb::Error&) {
        // the watcher removes it
    }
}

// An older file of the same name is deleted first, because QFile::copy does not overwrite. The
// copy is then made owner read/write only, and its attach name is address + ':' + path.
QString LocalServer::copyIn(const QString& file) const
{
    const QString path = QDir(m_dbDir).filePath(QFileInfo(file).fileName());
    QFile::remove(path);
    if (!QFile::copy(file, path)) throw fb::Error(QStringLiteral("cannot copy ") + file);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return m_address + QLatin1Char(':') + path;
}

// Only the password and a 10-second connect timeout are set; every other field keeps
// ConnectParams' defaults.
fb::ConnectParams LocalServer::sysdba() const
{
    fb::ConnectParams p;
    p.password = m_sysdbaPassword;
    p.connectTimeoutSeconds = 10;
    return p;
}

// Tries descriptors 0 to 4095 and skips any that is not an IPv4 socket connected to the port.
// tcpi_data_segs_out counts over a connection's whole life, so callers only use differences
// between two calls.
quint64 requestsSent(int port)
{
    quint64 total = 0;
    for (int fd = 0; fd < 4096; ++fd) {
        sockaddr_in peer{};
        socklen_t len = sizeof peer;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &len) != 0 ||
            peer.sin_family != AF_INET || ntohs(peer.sin_port) != port)
            continue;
        tcp_info info{};
        socklen_t infoLen = sizeof info;
        if (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &infoLen) == 0)
            total += info.tcpi_data_segs_out;
    }
    return total;
}

Trips countTrips(Session& session, const Query& q, int port)
{
    Trips t;
    {
        // The Dataset lives in its own scope, so it is gone before the bare statement below runs
        // on the same session.
        Dataset ds(&session);
        if (q.setUp) {
            q.setUp(&ds);
        } else {
            ds.setSql(q.sql);
            for (auto it = q.params.cbegin(); it != q.params.cend(); ++it)
                ds.setParam(it.key(), it.value());
        }
        const quint64 before = requestsSent(port);
        ds.open();
        const quint64 opened = requestsSent(port);
        // Tops up to 200 rows: for example, 64 rows after open makes the first call ask for 136
        // more.
        while (ds.rowCount() < 200 && !ds.allFetched())
            ds.fetchMore(200 - ds.rowCount(), 0);
        t.openRequests = int(opened - before);
        t.to200Requests = int(requestsSent(port) - opened);
    }
    // Named parameters become positional, and their names stay in order for binding. This raw
    // prepare (dialect 3) serves only to read one output row's message length before it is freed.
    const ParsedSql parsed = parseNamedParams(q.sql);
    fb::Transaction& tx = session.browseTx();
    t.messageBytes = fb::call([&](Firebird::ThrowStatusWrapper* st) {
        Firebird::IStatement* stmt = session.connection().handle()->prepare(
            st, tx.handle(), 0, parsed.positional.toUtf8().constData(), 3,
            Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        Firebird::IMessageMetadata* meta = stmt->getOutputMetadata(st);
        const int bytes = int(meta->getMessageLength(st));
        meta->release();
        stmt->free(st);
        return bytes;
    });
    fb::Statement st(session.connection());
    st.prepare(tx, parsed.positional);
    // Binds by position from the names; a name absent from q.params binds an invalid QVariant.
    for (int i = 0; i < parsed.names.size(); ++i)
        st.setParam(i, q.params.value(parsed.names[i]));
    const quint64 before = requestsSent(port);
    st.open(tx);
    quint64 last = requestsSent(port);
    const int openSent = int(last - before); // the execute, when it does not wait for a fetch
    int row = 0, fetchSent = 0;
    // The bare reader stops at 2,000 rows, which is the horizon for nextRequestRow.
    while (row < 2000 && st.fetch()) {
        ++row;
        const quint64 now = requestsSent(port);
        // The first change in the count (the first batch's fetch) only makes fetchSent positive,
        // so the next change marks the row. For example, one segment at row 1 and the next one
        // while row 150 is fetched gives 150.
        if (now != last && fetchSent > 0 && t.nextRequestRow == 0) t.nextRequestRow = row;
        fetchSent += int(now - last);
        last = now;
        if (row == 64) t.fetch64Requests = openSent + fetchSent;
    }
    // With fewer than 64 rows, the figure is everything sent while reading them.
    if (row < 64) t.fetch64Requests = openSent + fetchSent;
    if (st.hasCursor()) st.closeCursor();
    return t;
}

} // namespace bench
