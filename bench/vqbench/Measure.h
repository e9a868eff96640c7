#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

class Dataset;
class Session;

namespace bench {

// One list query as the program runs it (named parameters) and as isql gets it (literals).
struct Query
{
    QString key;   // short name in the tables
    QString title; // what the user does
    QString sql;   // with :Name parameters
    QMap<QString, QVariant> params;
    QString literalSql() const;         // parameters replaced by literals, for isql only
    QString literalFirst200Sql() const; // the same limited to the first 200 rows
    // For a list a page declares: sets a Dataset up as the page does (its text, parameters
    // and calculated fields); `sql` and `params` are then what it sets.
    std::function<void(Dataset*)> setUp = {};
};

struct Timing
{
    double first200Ms = 0; // prepare, open and the first 200 rows (or all, when fewer)
    double allMs = 0;      // prepare, open and every row
    qint64 rows = 0;
};

// The median of each figure over the runs.
Timing median(const QVector<Timing>& runs);

// Opening every dataset of the data module as the start-up splash does.
struct StartupTiming
{
    double totalMs = 0;
    QVector<QPair<QString, double>> perDataset; // name, ms; in component order
};
StartupTiming measureStartup(const QString& path);

// Through our Dataset: open (which fetches the first rows), fetch to 200, fetch all.
Timing runDataset(Session& session, const Query& q);
// Through fb::Statement directly: prepare, open, fetch, and then for each row:
enum class Read
{
    Variant, // every column read with Statement::value() (text blobs included)
    Native,  // every column taken from the message buffer into a native value: an integer, a
             // double, the date's day number, the text's bytes; a text blob's id, as the
             // Dataset reads texts after the rows (the true bare reader)
    Nothing  // only the fetch: the engine and the message copy
};
Timing runStatement(Session& session, const Query& q, Read read);
// isql on the same file, its output thrown away: wall time of the process.
double runIsqlMs(const QString& isql, const QString& path, const QString& sql);

// Memory of a list fetched whole through a Dataset, measured in a process of its own.
struct MemoryFigures
{
    qint64 rows = 0;
    qint64 dataBytes =
        0; // the values' own size: 4 per int, UTF-8 length per text, 8 per date or decimal
    qint64 rssBefore = 0; // kB, connected, page cache filled by a first pass, before the open
    qint64 rssAfter = 0;  // kB, everything fetched
    qint64 hwm = 0;       // kB, peak
    double fetchMs = 0;
};
MemoryFigures measureMemoryHere(const QString& path, const QString& sql);
QString formatMemory(const MemoryFigures& m);
bool parseMemory(const QString& line, MemoryFigures* m);

qint64 procStatusKb(const char* key);

} // namespace bench
