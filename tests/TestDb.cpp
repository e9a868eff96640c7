/*
 * Gives each test case its own writable copy of the prepared empty database and runs scripts or
 * single-value queries on it. Every exec and scalar call attaches a new connection and lets it go
 * on return, so what one call writes is committed before the next reads it. The static At and On
 * forms do the same on another file path or on a connection the caller already holds.
 */
#include "TestDb.h"

#include "fb/Connection.h"
#include "fb/Script.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"

#include <QFile>
#include <QTest>
#include <QVariant>

TestDb::TestDb() : m_dir(std::make_unique<QTemporaryDir>())
{
    m_path = m_dir->path() + QStringLiteral("/test.fdb");
    // A missing or unreadable source file stops the whole test run, because no test can go on
    // without a database.
    if (!QFile::copy(QStringLiteral(VQ_EMPTY_DB), m_path))
        qFatal("cannot copy the empty test database %s", VQ_EMPTY_DB);
    // Makes the copy readable and writable by its owner, whatever permissions the copy came out
    // with, so scripts can write to it.
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestDb::exec(const QString& script) const
{
    execAt(m_path, script);
}

void TestDb::execAt(const QString& path, const QString& script)
{
    fb::Connection conn;
    conn.attach(path);
    fb::runScript(conn, script);
}

QVariant TestDb::scalar(const QString& sql) const
{
    return scalarAt(m_path, sql);
}

QVariant TestDb::scalarOn(fb::Connection& conn, const QString& sql, const QVariant& param)
{
    fb::Transaction tx(conn, fb::TxOptions::browse());
    fb::Statement st(conn);
    st.prepare(tx, sql);
    // A query with no placeholder leaves `param` unused, so one call shape serves both kinds of
    // query.
    if (st.paramCount() > 0) st.setParam(0, param);
    st.open(tx);
    // A query that returns no row gives an invalid QVariant instead of failing.
    const QVariant v = st.fetch() ? st.value(0) : QVariant();
    st.free();
    tx.commit();
    return v;
}

QVariant TestDb::scalarAt(const QString& path, const QString& sql, const QVariant& param)
{
    fb::Connection conn;
    conn.attach(path);
    return scalarOn(conn, sql, param);
}
