#include "Session.h"

#include "Dataset.h"

Session::Session(QObject* parent) : QObject(parent) {}

Session::~Session()
{
    for (Dataset* ds : std::as_const(m_datasets)) ds->detachSession();
    try {
        disconnect();
    } catch (const fb::Error&) {
    }
}

void Session::connect(const QString& path, const fb::ConnectParams& params)
{
    if (m_conn.isAttached()) disconnect();
    m_conn.attach(path, params);
    try {
        m_browse.start();
    } catch (...) {
        m_conn.detach();
        throw;
    }
}

void Session::disconnect()
{
    if (!m_conn.isAttached()) return;
    closeAllDatasets();
    m_write.commit();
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
    for (Dataset* ds : all) ds->checkBrowseMode();
}

void Session::closeAllDatasets()
{
    const QList<Dataset*> all = m_datasets;
    for (Dataset* ds : all) ds->close();
}
