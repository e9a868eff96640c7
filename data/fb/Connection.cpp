/*
 * Opens, creates and closes Firebird attachments through the dispatcher, tells server database
 * names from local file names, and hands out the process-wide master interface every other
 * Firebird call goes through. attach and create both drop any current attachment first, build the
 * same parameter buffer and keep the path only once the engine has accepted it.
 */
#include "Connection.h"

#include "Api.h"

#include <QRegularExpression>

using namespace Firebird;

namespace fb {

IMaster* master()
{
    // Fetched once on first use and shared by every caller.
    static IMaster* m = fb_get_master_interface();
    return m;
}

bool namesServer(const QString& name)
{
    static const QRegularExpression url(QStringLiteral("^inet[46]?://[^/]+/.+"),
                                        QRegularExpression::CaseInsensitiveOption);
    // The host part needs at least two characters before the colon, so "C:/data/a.fdb" stays a
    // file while "srv:/data/a.fdb" and "srv/3050:/data/a.fdb" name a server.
    static const QRegularExpression hostPath(
        QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]+(/[A-Za-z0-9_-]+)?:.+"));
    const QString n = name.trimmed();
    return url.match(n).hasMatch() || hostPath.match(n).hasMatch();
}

namespace {

QByteArray buildDpb(const ConnectParams& p, int pageSize)
{
    return call([&](ThrowStatusWrapper* st) {
        IXpbBuilder* dpb =
            master()->getUtilInterface()->getXpbBuilder(st, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(st, isc_dpb_user_name, p.user.toUtf8().constData());
        if (!p.password.isEmpty())
            dpb->insertString(st, isc_dpb_password, p.password.toUtf8().constData());
        if (!p.role.isEmpty())
            dpb->insertString(st, isc_dpb_sql_role_name, p.role.toUtf8().constData());
        // An empty charset falls back to UTF8.
        dpb->insertString(
            st, isc_dpb_lc_ctype,
            (p.charset.isEmpty() ? QStringLiteral("UTF8") : p.charset).toUtf8().constData());
        if (p.connectTimeoutSeconds > 0)
            dpb->insertInt(st, isc_dpb_connect_timeout, p.connectTimeoutSeconds);
        // Only create passes a page size; those items also make UTF8 the new database's default
        // character set and select SQL dialect 3.
        if (pageSize > 0) {
            dpb->insertInt(st, isc_dpb_page_size, pageSize);
            dpb->insertString(st, isc_dpb_set_db_charset, "UTF8");
            dpb->insertInt(st, isc_dpb_sql_dialect, 3);
        }
        // The bytes are copied out before dispose, since the buffer belongs to the builder.
        QByteArray out(reinterpret_cast<const char*>(dpb->getBuffer(st)),
                       int(dpb->getBufferLength(st)));
        dpb->dispose();
        return out;
    });
}

} // namespace

Connection::~Connection()
{
    try {
        // Detach failures are swallowed so the destructor never throws.
        detach();
    } catch (const Error&) {
    }
}

void Connection::attach(const QString& path, const ConnectParams& params)
{
    detach();
    const QByteArray dpb = buildDpb(params, 0);
    m_att = call([&](ThrowStatusWrapper* st) {
        IProvider* prov = master()->getDispatcher();
        IAttachment* a = nullptr;
        try {
            a = prov->attachDatabase(st, path.toUtf8().constData(), unsigned(dpb.size()),
                                     reinterpret_cast<const unsigned char*>(dpb.constData()));
        } catch (...) {
            // The provider reference is released on failure and on success alike.
            prov->release();
            throw;
        }
        prov->release();
        return a;
    });
    m_path = path;
}

void Connection::create(const QString& path, const ConnectParams& params, int pageSize)
{
    detach();
    const QByteArray dpb = buildDpb(params, pageSize);
    m_att = call([&](ThrowStatusWrapper* st) {
        IProvider* prov = master()->getDispatcher();
        IAttachment* a = nullptr;
        try {
            a = prov->createDatabase(st, path.toUtf8().constData(), unsigned(dpb.size()),
                                     reinterpret_cast<const unsigned char*>(dpb.constData()));
        } catch (...) {
            prov->release();
            throw;
        }
        prov->release();
        return a;
    });
    m_path = path;
}

void Connection::detach()
{
    if (!m_att) return;
    IAttachment* a = m_att;
    // The handle is cleared before detaching, so a failed detach never leaves the object pointing
    // at it; the interface is then released and the error passed on.
    m_att = nullptr;
    m_path.clear();
    try {
        call([&](ThrowStatusWrapper* st) { a->detach(st); });
    } catch (const Error&) {
        a->release();
        throw;
    }
}

void Connection::cancelOperation()
{
    if (!m_att) return;
    try {
        call([&](ThrowStatusWrapper* st) { m_att->cancelOperation(st, fb_cancel_raise); });
    } catch (const Error&) {
        // nothing was running: there is nothing to stop
    }
}

} // namespace fb
