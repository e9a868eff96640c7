/*
 * Builds one INSERT per table from quoted column names and ? marks, prepares it once in the given
 * transaction and runs it for each row add() receives, counting the rows written; with a key
 * column the statement ends in RETURNING and add() hands back that key.
 */
#include "Inserter.h"

#include "fb/Error.h"

namespace gen {

namespace {
QString quoted(const QString& ident)
{
    return QLatin1Char('"') + ident + QLatin1Char('"');
}
} // namespace

Inserter::Inserter(fb::Connection& conn, fb::Transaction& tx, const QString& table,
                   const QStringList& columns, const QString& keyColumn)
    : m_tx(tx), m_st(conn), m_table(table), m_returning(!keyColumn.isEmpty())
{
    QStringList cols, marks;
    for (const QString& c : columns) {
        cols << quoted(c);
        marks << QStringLiteral("?");
    }
    QString sql = QStringLiteral("INSERT INTO ") + quoted(table) + QStringLiteral(" (") +
                  cols.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                  marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    if (m_returning) sql += QStringLiteral(" RETURNING ") + quoted(keyColumn);
    m_st.prepare(tx, sql);
}

int Inserter::add(const QVariantList& values)
{
    // Checked before any parameter is set, so a row of the wrong length throws without executing.
    if (values.size() != m_st.paramCount())
        throw fb::Error(QStringLiteral("%1: %2 values for %3 columns")
                            .arg(m_table)
                            .arg(values.size())
                            .arg(m_st.paramCount()));
    for (int i = 0; i < values.size(); ++i)
        m_st.setParam(i, values.at(i));
    m_st.execute(m_tx);
    ++m_count;
    // Tables without a key column give 0.
    return m_returning ? m_st.value(0).toInt() : 0;
}

} // namespace gen
