/*
 * Runs backup and restore through the Firebird service manager. A database name is split into the
 * service manager to attach to and the path that service should see. runService then attaches with
 * the user's credentials, starts the action that backupDatabase or restoreDatabase fills in, and
 * polls the verbose output line by line into a progress callback until the service reports nothing
 * more. All of it runs inside call, so engine failures surface as fb::Error.
 */
#include "Services.h"

#include "Api.h"

using namespace Firebird;

namespace fb {

namespace {

// "host:/path" gives the service manager of host and the path there; a file is local.
void splitServer(const QString& database, QString& service, QString& path)
{
    if (namesServer(database) && !database.startsWith(QLatin1String("inet"), Qt::CaseInsensitive)) {
        // E.g. "srv:/db/a.fdb" gives service "srv:service_mgr" and path "/db/a.fdb", while
        // "srv/3050:/db" keeps its port as "srv/3050:service_mgr".
        const int colon = int(database.indexOf(QLatin1Char(':')));
        service = database.left(colon) + QStringLiteral(":service_mgr");
        path = database.mid(colon + 1);
    } else if (namesServer(database)) {
        // inet://host[:port]/path
        const int slash =
            int(database.indexOf(QLatin1Char('/'), database.indexOf(QLatin1String("//")) + 2));
        service = database.left(slash) + QStringLiteral("/service_mgr");
        path = database.mid(slash + 1);
    } else {
        // A local file goes to the local service manager with its name unchanged.
        service = QStringLiteral("service_mgr");
        path = database;
    }
}

QByteArray bytes(IXpbBuilder* b, ThrowStatusWrapper* st)
{
    return QByteArray(reinterpret_cast<const char*>(b->getBuffer(st)), int(b->getBufferLength(st)));
}

// Starts one service action and hands every output line to `progress` until it ends.
void runService(
    const QString& database, const ConnectParams& p,
    const std::function<void(IXpbBuilder*, ThrowStatusWrapper*, const QString&)>& action,
    const std::function<void(const QString&)>& progress)
{
    QString service, path;
    splitServer(database, service, path);
    call([&](ThrowStatusWrapper* st) {
        IUtil* util = master()->getUtilInterface();
        IXpbBuilder* attach = util->getXpbBuilder(st, IXpbBuilder::SPB_ATTACH, nullptr, 0);
        attach->insertString(st, isc_spb_user_name, p.user.toUtf8().constData());
        if (!p.password.isEmpty())
            attach->insertString(st, isc_spb_password, p.password.toUtf8().constData());
        const QByteArray spb = bytes(attach, st);
        // The bytes were already copied, so the builder can be disposed before the attach.
        attach->dispose();

        IProvider* prov = master()->getDispatcher();
        IService* svc = nullptr;
        try {
            svc =
                prov->attachServiceManager(st, service.toUtf8().constData(), unsigned(spb.size()),
                                           reinterpret_cast<const unsigned char*>(spb.constData()));
        } catch (...) {
            // The provider is released whether the attach succeeds or throws.
            prov->release();
            throw;
        }
        prov->release();
        try {
            IXpbBuilder* start = util->getXpbBuilder(st, IXpbBuilder::SPB_START, nullptr, 0);
            action(start, st, path);
            // Verbose is appended after the action's items so the service produces the lines read
            // below.
            start->insertTag(st, isc_spb_verbose);
            const QByteArray req = bytes(start, st);
            start->dispose();
            svc->start(st, unsigned(req.size()),
                       reinterpret_cast<const unsigned char*>(req.constData()));

            // read the verbose output line by line until the service says it has ended
            const unsigned char items[] = {isc_info_svc_line};
            QByteArray buf(16384, '\0');
            for (;;) {
                svc->query(st, 0, nullptr, sizeof items, items, unsigned(buf.size()),
                           reinterpret_cast<unsigned char*>(buf.data()));
                const auto* b = reinterpret_cast<const unsigned char*>(buf.constData());
                // Each answer is the item tag, then a two-byte little-endian length, then that
                // many bytes of text; e.g. length bytes 5 and 0 mean a five-byte line.
                if (b[0] != isc_info_svc_line) break;
                const int len = b[1] | (b[2] << 8);
                if (len == 0) break; // no more output: the action has ended
                if (progress)
                    progress(QString::fromUtf8(reinterpret_cast<const char*>(b + 3), len));
            }
        } catch (...) {
            // On failure the service handle is only released; on success it is detached.
            svc->release();
            throw;
        }
        svc->detach(st);
    });
}

} // namespace

void backupDatabase(const QString& database, const QString& backupFile, const ConnectParams& params,
                    const std::function<void(const QString&)>& progress)
{
    runService(
        database, params,
        [&](IXpbBuilder* start, ThrowStatusWrapper* st, const QString& path) {
            start->insertTag(st, isc_action_svc_backup);
            start->insertString(st, isc_spb_dbname, path.toUtf8().constData());
            // The backup file name goes to the service unchanged, not split like the database
            // name.
            start->insertString(st, isc_spb_bkp_file, backupFile.toUtf8().constData());
        },
        progress);
}

void restoreDatabase(const QString& backupFile, const QString& database,
                     const ConnectParams& params,
                     const std::function<void(const QString&)>& progress)
{
    runService(
        database, params,
        [&](IXpbBuilder* start, ThrowStatusWrapper* st, const QString& path) {
            start->insertTag(st, isc_action_svc_restore);
            start->insertString(st, isc_spb_bkp_file, backupFile.toUtf8().constData());
            start->insertString(st, isc_spb_dbname, path.toUtf8().constData());
            // isc_spb_res_create asks the restore to make a new database at that path.
            start->insertInt(st, isc_spb_options, isc_spb_res_create);
        },
        progress);
}

} // namespace fb
