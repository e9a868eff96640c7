#pragma once

#include "fb/Connection.h"
#include "fb/Error.h"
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
    // A failure that says the connection is gone (server stopped, network cut) marks the
    // session lost; the next open, post, delete or command attaches again first, with the
    // same name and parameters. Rows and edits the datasets hold are kept.
    void noteFailure(const fb::Error& e);
    bool isLost() const { return m_lost; }
    // Attaches again when the session was lost; throws (and stays lost) while it cannot.
    void ensureConnected();
    // Counts the attachments of this session: a statement prepared under an earlier one must
    // be prepared again.
    int attachment() const { return m_attachment; }
    // Closes every dataset, commits pending writes, ends the transactions, detaches.
    void disconnect();
    // A lost session still counts as connected: its next action attaches again.
    bool isConnected() const { return m_conn.isAttached() || m_lost; }

    fb::Connection& connection() { return m_conn; }
    // What connect() was given: another session (a list read in the background) attaches
    // with the same.
    const QString& path() const { return m_path; }
    const fb::ConnectParams& params() const { return m_params; }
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
    void reconnect();

    fb::Connection m_conn;
    QString m_path;
    fb::ConnectParams m_params;
    bool m_lost = false;
    int m_attachment = 0;
    fb::Transaction m_browse{m_conn, fb::TxOptions::browse()};
    fb::Transaction m_write{m_conn, fb::TxOptions::write()};
    QList<Dataset*> m_datasets;
};
