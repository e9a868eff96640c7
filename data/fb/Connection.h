#pragma once

#include <QString>

namespace Firebird {
class IAttachment;
}

namespace fb {

struct ConnectParams
{
    QString user = QStringLiteral("SYSDBA");
    QString password;
    QString role;
    QString charset = QStringLiteral("UTF8");
    // Seconds an attach through a server waits for the server to answer (0: the client
    // library's own default, 180 s).
    int connectTimeoutSeconds = 0;
};

// True when `name` reaches a database through a server rather than naming a file the
// embedded engine opens: "host:/path", "host/port:/path", "inet://host[:port]/path" (and
// inet4://, inet6://). A one-letter prefix is a drive letter, not a host.
bool namesServer(const QString& name);

// One attachment to a database file (embedded engine) or to a server ("host:/path").
class Connection
{
public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void attach(const QString& path, const ConnectParams& params = {});
    // Makes a new, empty database file with UTF8 as default character set.
    void create(const QString& path, const ConnectParams& params = {}, int pageSize = 16384);
    void detach();
    // Stops the call running on this attachment in another thread: it fails with "operation
    // was cancelled". The only call that may come from another thread.
    void cancelOperation();

    bool isAttached() const { return m_att != nullptr; }
    const QString& path() const { return m_path; }
    Firebird::IAttachment* handle() const { return m_att; }

private:
    Firebird::IAttachment* m_att = nullptr;
    QString m_path;
};

} // namespace fb
