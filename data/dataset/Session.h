#pragma once

#include "fb/Connection.h"
#include "fb/Error.h"
#include "fb/Transaction.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

class Dataset;

// The database session: one connection, a read-only read-committed transaction that stays
// open for every browsing cursor, and short read-write transactions for writes.
//
// Why two: one long read-write transaction committed with commit retaining would pin the
// oldest snapshot for the whole run, so no record version newer than the start could be
// garbage-collected. Cursors in a read-only read-committed transaction pin nothing and see
// every committed write at their next open.
//
// Text blobs of the rows a dataset fetches are read when their cell is first read, through
// the browsing transaction, by the id the row held. Such an id stays valid only while the
// record version it came from is kept: another workstation may change the text, and once its
// old version is garbage-collected the id names nothing, or another record's text. So while
// rows hold unread ids a read-only snapshot transaction (the keeper) runs, started before the
// rows were read: no version it could still see is collected. Soon after, every unread blob
// is read (a little at a time, between events) and the keeper ends, so garbage collection is
// held back for a moment only.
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

    // Before a dataset reads rows whose text blobs it reads later: starts the keeper when
    // it is not running. Returns its number; blob ids read while that number holds (see
    // keepsBlobs()) stay valid until readKeptBlobs() has read them.
    quint64 keepBlobs();
    bool keepsBlobs(quint64 keeper) const { return m_keeper.isActive() && m_keeperId == keeper; }
    // Reads every blob still unread in the datasets and ends the keeper; with a deadline,
    // stops when it passes (returns false, the keeper still running).
    bool readKeptBlobs(QDeadlineTimer deadline = QDeadlineTimer::Forever);
    // How long the keeper runs before the unread blobs are read.
    static constexpr int KeepBlobsMs = 1000;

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
    fb::Transaction m_keeper{m_conn, fb::TxOptions::keepVersions()};
    quint64 m_keeperId = 0;
    QTimer m_readKept;
    QList<Dataset*> m_datasets;
};
