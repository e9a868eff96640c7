#pragma once

namespace Firebird {
class ITransaction;
}

namespace fb {

class Connection;

struct TxOptions
{
    enum Isolation
    {
        ReadCommitted,
        Snapshot
    };
    Isolation isolation = ReadCommitted;
    bool readOnly = false;
    bool wait = true;
    int lockTimeoutSeconds = 5; // with wait: how long a write waits for a locked row

    static TxOptions browse() { return {ReadCommitted, true, false, 0}; }
    static TxOptions write() { return {ReadCommitted, false, true, 5}; }
    // Reads nothing itself: while it runs, no record version it could see is collected.
    static TxOptions keepVersions() { return {Snapshot, true, false, 0}; }
};

// A transaction on one connection. Not started until start().
class Transaction
{
public:
    Transaction(Connection& conn, TxOptions opts);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void start();
    void commit();
    void commitRetaining();
    void rollback();
    void rollbackRetaining();
    // Forgets a transaction whose connection is gone (rolled back where the server still can).
    void abandon();

    bool isActive() const { return m_tra != nullptr; }
    const TxOptions& options() const { return m_opts; }
    Connection& connection() const { return m_conn; }
    Firebird::ITransaction* handle() const { return m_tra; }

private:
    Connection& m_conn;
    TxOptions m_opts;
    Firebird::ITransaction* m_tra = nullptr;
};

} // namespace fb
