#include "Session.h"

#include "Dataset.h"
#include "LongCall.h"

Session::Session(QObject* parent) : QObject(parent)
{
    m_readKept.setSingleShot(true);
    QObject::connect(&m_readKept, &QTimer::timeout, this, [this] {
        // a slice at a time: the window stays responsive while a long list is read; not while
        // a cursor is being opened on another thread (the attachment would keep this one)
        if (longCallRunning())
            m_readKept.start(100);
        else if (!readKeptBlobs(QDeadlineTimer(20)))
            m_readKept.start(0);
    });
}

Session::~Session()
{
    for (Dataset* ds : std::as_const(m_datasets))
        ds->detachSession();
    try {
        disconnect();
    } catch (const fb::Error&) {
    }
}

void Session::connect(const QString& path, const fb::ConnectParams& params)
{
    if (isConnected()) disconnect();
    m_conn.attach(path, params);
    m_path = path;
    m_params = params;
    m_lost = false;
    ++m_attachment;
    try {
        m_browse.start();
    } catch (...) {
        m_conn.detach();
        throw;
    }
}

void Session::noteFailure(const fb::Error& e)
{
    if (e.isConnectionLost() && m_conn.isAttached()) m_lost = true;
}

void Session::ensureConnected()
{
    if (!m_lost) return;
    try {
        reconnect();
    } catch (const fb::Error& e) {
        throw fb::Error(Dataset::connectionLostText() + QLatin1Char('\n') + e.text(), e.codes(),
                        e.osError());
    }
}

void Session::reconnect()
{
    // Everything prepared or started on the dead attachment is let go without asking it.
    for (Dataset* ds : std::as_const(m_datasets))
        ds->dropStatements();
    m_write.abandon();
    m_keeper.abandon(); // unread ids are not trusted any more (Dataset::readTextBlob)
    m_readKept.stop();
    m_browse.abandon();
    try {
        m_conn.detach();
    } catch (const fb::Error&) {
    }
    m_conn.attach(m_path, m_params); // throws while the server is still away: still lost
    ++m_attachment;
    m_lost = false;
    m_browse.start();
}

void Session::disconnect()
{
    if (m_lost) {
        try {
            reconnect(); // the server may be back: what is being edited can still be saved
        } catch (const fb::Error&) {
            // nothing can be saved or committed on a dead attachment: let it go
            for (Dataset* ds : std::as_const(m_datasets))
                ds->discardEdits();
            m_lost = false;
            try {
                m_conn.detach();
            } catch (const fb::Error&) {
            }
            return;
        }
    }
    if (!m_conn.isAttached()) return;
    closeAllDatasets();
    // statements prepared on this attachment are no use to the next one (a database
    // opened in its place, a restore)
    for (Dataset* ds : std::as_const(m_datasets))
        ds->dropStatements();
    m_write.commit();
    m_readKept.stop();
    m_keeper.commit();
    m_browse.commit();
    m_conn.detach();
}

fb::Transaction& Session::browseTx()
{
    if (!m_browse.isActive()) m_browse.start();
    return m_browse;
}

fb::Transaction& Session::writeTx()
{
    if (!m_write.isActive()) m_write.start();
    return m_write;
}

void Session::commitWrites()
{
    m_write.commit();
}

void Session::rollbackWrites()
{
    m_write.rollback();
}

quint64 Session::keepBlobs()
{
    if (!m_keeper.isActive()) {
        m_keeper.start();
        ++m_keeperId;
        m_readKept.start(KeepBlobsMs);
    }
    return m_keeperId;
}

bool Session::readKeptBlobs(QDeadlineTimer deadline)
{
    if (!m_keeper.isActive()) return true;
    const QList<Dataset*> all = m_datasets;
    for (Dataset* ds : all)
        if (!ds->readUnreadTextBlobs(deadline)) return false;
    m_readKept.stop();
    try {
        m_keeper.commit();
    } catch (const fb::Error& e) {
        noteFailure(e);
        m_keeper.abandon();
    }
    return true;
}

void Session::registerDataset(Dataset* ds)
{
    if (!m_datasets.contains(ds)) m_datasets.append(ds);
}

void Session::unregisterDataset(Dataset* ds)
{
    m_datasets.removeAll(ds);
}

void Session::saveAllEdits()
{
    const QList<Dataset*> all = m_datasets;
    for (Dataset* ds : all)
        ds->checkBrowseMode();
}

void Session::closeAllDatasets()
{
    const QList<Dataset*> all = m_datasets;
    for (Dataset* ds : all)
        ds->close();
}
