#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

namespace fb {
class Connection;
}

// A fresh database file made from the schema, in its own temporary folder, for one test
// case. Copying the prepared empty file is far quicker than running the schema each time.
class TestDb
{
public:
    TestDb();
    const QString& path() const { return m_path; }
    QString dir() const { return m_dir->path(); }
    // Runs SQL statements (a script) on the file through a connection of its own.
    void exec(const QString& script) const;
    // The same on the file at `path` (another workstation's statements).
    static void execAt(const QString& path, const QString& script);
    // The first column of the first row of a query, through a connection of its own.
    QVariant scalar(const QString& sql) const;
    // The same on a given connection, in a read-only transaction of its own; a query with a
    // parameter takes `param`.
    static QVariant scalarOn(fb::Connection& conn, const QString& sql, const QVariant& param = {});
    // The same through a new connection to the file at `path`.
    static QVariant scalarAt(const QString& path, const QString& sql, const QVariant& param = {});

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};
