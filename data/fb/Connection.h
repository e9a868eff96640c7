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
};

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

    bool isAttached() const { return m_att != nullptr; }
    const QString& path() const { return m_path; }
    Firebird::IAttachment* handle() const { return m_att; }

private:
    Firebird::IAttachment* m_att = nullptr;
    QString m_path;
};

} // namespace fb
