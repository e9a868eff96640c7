#pragma once

#include "fb/Statement.h"

#include <QStringList>
#include <QVariantList>

namespace fb {
class Connection;
class Transaction;
} // namespace fb

namespace gen {

// One prepared INSERT into a table, executed once per row with every value as a parameter.
// With a key column the generated key of each row is returned by add().
class Inserter
{
public:
    Inserter(fb::Connection& conn, fb::Transaction& tx, const QString& table,
             const QStringList& columns, const QString& keyColumn = QString());
    int add(const QVariantList& values);
    qint64 count() const { return m_count; }
    const QString& table() const { return m_table; }

private:
    fb::Transaction& m_tx;
    fb::Statement m_st;
    QString m_table;
    bool m_returning = false;
    qint64 m_count = 0;
};

} // namespace gen
