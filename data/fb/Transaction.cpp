/*
 * Wraps one Firebird transaction on a connection: start() turns TxOptions into a transaction
 * parameter block and starts it, and the other methods end or retain it. m_tra is null whenever
 * nothing runs, which is what isActive() reports, and every method but start() then does nothing.
 */
#include "Transaction.h"

#include "Api.h"
#include "Connection.h"

#include <QByteArray>

using namespace Firebird;

namespace fb {

Transaction::Transaction(Connection& conn, TxOptions opts) : m_conn(conn), m_opts(opts) {}

Transaction::~Transaction()
{
    // A transaction still running is rolled back, never committed, when the object goes.
    if (!m_tra) return;
    try {
        rollback();
    } catch (const Error&) {
        // the attachment may already be gone
    }
}

void Transaction::start()
{
    // Calling start() again while running keeps the existing transaction.
    if (m_tra) return;
    if (!m_conn.isAttached()) throw Error(QStringLiteral("Not connected to a database"));
    m_tra = call([&](ThrowStatusWrapper* st) {
        IXpbBuilder* tpb =
            master()->getUtilInterface()->getXpbBuilder(st, IXpbBuilder::TPB, nullptr, 0);
        tpb->insertTag(st, m_opts.readOnly ? isc_tpb_read : isc_tpb_write);
        if (m_opts.isolation == TxOptions::ReadCommitted) {
            tpb->insertTag(st, isc_tpb_read_committed);
            // rec_version lets reads see the latest committed version of a row instead of waiting
            // on an uncommitted change.
            tpb->insertTag(st, isc_tpb_rec_version);
        } else {
            tpb->insertTag(st, isc_tpb_concurrency);
        }
        if (m_opts.wait) {
            tpb->insertTag(st, isc_tpb_wait);
            // The timeout is written only when waiting and positive; browse() and keepVersions()
            // use nowait.
            if (m_opts.lockTimeoutSeconds > 0)
                tpb->insertInt(st, isc_tpb_lock_timeout, m_opts.lockTimeoutSeconds);
        } else {
            tpb->insertTag(st, isc_tpb_nowait);
        }
        ITransaction* t = nullptr;
        try {
            t = m_conn.handle()->startTransaction(st, tpb->getBufferLength(st), tpb->getBuffer(st));
        } catch (...) {
            // The builder is disposed on both paths; the exception is rethrown unchanged.
            tpb->dispose();
            throw;
        }
        tpb->dispose();
        return t;
    });
}

void Transaction::commit()
{
    if (!m_tra) return;
    call([&](ThrowStatusWrapper* st) { m_tra->commit(st); });
    // m_tra is cleared only after a successful commit, so a failed commit leaves the transaction
    // active for a rollback.
    m_tra = nullptr;
}

void Transaction::commitRetaining()
{
    if (!m_tra) return;
    call([&](ThrowStatusWrapper* st) { m_tra->commitRetaining(st); });
}

void Transaction::rollback()
{
    if (!m_tra) return;
    ITransaction* t = m_tra;
    // Cleared before the call: after a failed rollback the handle is released and isActive() is
    // false, though the Error still propagates.
    m_tra = nullptr;
    try {
        call([&](ThrowStatusWrapper* st) { t->rollback(st); });
    } catch (const Error&) {
        t->release();
        throw;
    }
}

void Transaction::abandon()
{
    try {
        rollback();
    } catch (const Error&) {
    }
}

void Transaction::rollbackRetaining()
{
    if (!m_tra) return;
    call([&](ThrowStatusWrapper* st) { m_tra->rollbackRetaining(st); });
}

} // namespace fb
