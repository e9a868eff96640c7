#pragma once

#include "fb/Connection.h"
#include "fb/Transaction.h"

#include <QObject>

class Dataset;

// The database session: one connection, a read-only read-committed transaction that stays
// open for every browsing cursor, and short read-write transactions for writes.
//
// Why two: one long read-write transaction committed with commit retaining would pin the
// oldest snapshot for the whole run, so no record version newer than the start could be
// garbage-collected. Cursors in a read-only read-committed transaction pin nothing and see
// every committed write at their next open.
class Session : public QObject
{
    Q_OBJECT
public:
    explicit Session(QObject* parent = nullptr);
    ~Session() override;

    void connect(const QString& path, const fb::ConnectParams& params = {});
    // Closes every dataset, commits pending writes, ends the transactions, detaches.
    void disconnect();
    bool isConnected() const { return m_conn.isAttached(); }

    fb::Connection& connection() { return m_conn; }
    fb::Transaction& browseTx();
    // The pending write transaction, started on demand.
    fb::Transaction& writeTx();
    bool hasPendingWrites() const { return m_write.isActive(); }
    void commitWrites();
    void rollbackWrites();

    void registerDataset(Dataset* ds);
    void unregisterDataset(Dataset* ds);
    void closeAllDatasets();
    // Saves what any dataset is editing (see Dataset::checkBrowseMode()); throws at the first
    // save refused, leaving that dataset editing.
    void saveAllEdits();

private:
    fb::Connection m_conn;
    fb::Transaction m_browse{m_conn, fb::TxOptions::browse()};
    fb::Transaction m_write{m_conn, fb::TxOptions::write()};
    QList<Dataset*> m_datasets;
};
