#pragma once

#include "SqlParams.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <memory>

class Session;
namespace fb {
class Statement;
}

// A reusable SQL statement without result set (direct updates such as stock movements).
// It runs in the session's pending write transaction and is NOT committed by itself: the
// caller commits (ValiderTransaction) or rolls back what is pending.
class SqlCommand
{
public:
    explicit SqlCommand(Session* session);
    ~SqlCommand();

    void setSql(const QStringList& lines);
    QStringList sql() const { return m_sql; }
    void setParam(const QString& name, const QVariant& value) { m_params.insert(name, value); }
    // Executes; returns the number of rows changed. Throws fb::Error.
    qint64 exec();
    // Drops the prepared statement (before the session goes away).
    void release();

private:
    Session* m_session;
    QStringList m_sql;
    QHash<QString, QVariant> m_params;
    std::unique_ptr<fb::Statement> m_stmt;
    int m_attachment = 0; // the session attachment m_stmt was prepared on
    ParsedSql m_parsed;
};
