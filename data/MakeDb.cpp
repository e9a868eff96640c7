/*
 * Builds a database file by running the schema script stored as a Qt resource, then the demo
 * script when asked, and then recomputes the statistics of every user-defined index. Both create
 * and recomputeStatistics follow one path: open a connection (created or attached), run the
 * statistics pass on it, then detach. The statistics pass reads the index names in its own
 * committed transaction and only afterwards runs one script built from them.
 */
#include "MakeDb.h"

#include "fb/Connection.h"
#include "fb/Script.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"

#include <QFile>
#include <QStringList>

// Resources of a static library are registered explicitly (outside any namespace).
static void initSchemaResource()
{
    Q_INIT_RESOURCE(schema);
}

namespace makedb {

static QString resource(const QString& name)
{
    initSchemaResource();
    QFile f(name);
    // A resource that cannot be opened yields an empty string, which is then handed to runScript
    // as it is.
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

QString schemaSql()
{
    return resource(QStringLiteral(":/schema/schema.sql"));
}

QString demoSql()
{
    return resource(QStringLiteral(":/schema/demo.sql"));
}

static void statistics(fb::Connection& conn)
{
    QStringList names;
    {
        // The names are collected and this transaction committed before the script runs, so the
        // script does not run inside this read.
        fb::Transaction tx(conn, fb::TxOptions::write());
        fb::Statement st(conn);
        st.prepare(tx, QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES "
                                      "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
        st.open(tx);
        while (st.fetch())
            names << st.value(0).toString();
        st.free();
        tx.commit();
    }
    QString script;
    // One SET STATISTICS line per index; with no user index the script is empty.
    for (const QString& n : std::as_const(names))
        // SQL identifiers only: index names as the database lists them
        script += QStringLiteral("SET STATISTICS INDEX \"") + n + QStringLiteral("\";\n");
    fb::runScript(conn, script);
}

void create(const QString& path, bool withDemo)
{
    fb::Connection conn;
    conn.create(path);
    fb::runScript(conn, schemaSql());
    if (withDemo) fb::runScript(conn, demoSql());
    statistics(conn);
    conn.detach();
}

void recomputeStatistics(const QString& path)
{
    fb::Connection conn;
    conn.attach(path);
    statistics(conn);
    conn.detach();
}

} // namespace makedb
