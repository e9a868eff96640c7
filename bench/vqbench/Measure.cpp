/*
 * Times list queries along several paths so they can be compared. A query can run through the
 * program's Dataset, through a bare fb::Statement read three ways, or through an isql process
 * given literal values. Each path gives the time to 200 rows and to all rows, and median combines
 * repeated runs. measureStartup times opening each dataset of the data module. measureMemoryHere
 * reads resident sizes from /proc around a full fetch. formatMemory writes those figures as one
 * text line, which parseMemory reads back.
 */
#include "Measure.h"

#include "TqzDM.h"
#include "dataset/Dataset.h"
#include "dataset/Session.h"
#include "dataset/SqlParams.h"
#include "fb/Statement.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <string>

namespace bench {

namespace {

// Elapsed time in milliseconds as a double, kept from the nanosecond count, so 1,500,000 ns gives
// 1.5.
double ms(const QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}

// SQL literal text for a parameter. Null gives NULL, and integers give bare digits. Dates and
// date-times are quoted. Everything else is quoted from its toString() with single quotes doubled,
// so O'Neil becomes 'O''Neil' and a double 1.5 becomes '1.5'.
QString literal(const QVariant& v)
{
    if (v.isNull()) return QStringLiteral("NULL");
    switch (v.userType()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return QString::number(v.toLongLong());
    case QMetaType::QDate:
        return QLatin1Char('\'') + v.toDate().toString(Qt::ISODate) + QLatin1Char('\'');
    case QMetaType::QDateTime: {
        // midnight of a day given for a date column: the day, which a column of either type
        // takes
        const QDateTime d = v.toDateTime();
        // For example, 2024-03-01 00:00 becomes '2024-03-01', while 2024-03-01 09:30 keeps its
        // time as '2024-03-01 09:30:00'.
        const QString f = d.time() == QTime(0, 0) ? QStringLiteral("yyyy-MM-dd")
                                                  : QStringLiteral("yyyy-MM-dd HH:mm:ss");
        return QLatin1Char('\'') + d.toString(f) + QLatin1Char('\'');
    }
    default: {
        QString s = v.toString();
        s.replace(QLatin1Char('\''), QLatin1String("''"));
        return QLatin1Char('\'') + s + QLatin1Char('\'');
    }
    }
}

// Takes its vector by value, so sorting leaves the caller's copy alone. An empty vector gives 0.
// An even count averages the two middle values: {4, 1, 3, 2} sorts to 1, 2, 3, 4 and gives 2.5.
double medianOf(QVector<double> v)
{
    if (v.isEmpty()) return 0;
    std::sort(v.begin(), v.end());
    const int n = int(v.size());
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

// Each :Name is matched only when a word boundary follows it, so the value of :Nom does not land
// inside :NomEntreprise. Parameters are replaced in key order, and every occurrence of each gets
// the literal.
QString Query::literalSql() const
{
    // isql takes no parameters: only its copy of the text gets the values written in
    QString out = sql;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        out.replace(QRegularExpression(QStringLiteral(":%1\\b").arg(it.key())),
                    literal(it.value()));
    return out;
}

QString Query::literalFirst200Sql() const
{
    QString s = literalSql();
    // Only a SELECT at the very start, in any case, is rewritten. Its following whitespace
    // character is replaced by the single space after FIRST 200. Text beginning any other way
    // comes back unchanged.
    return s.replace(QRegularExpression(QStringLiteral("^\\s*SELECT\\s"),
                                        QRegularExpression::CaseInsensitiveOption),
                     QStringLiteral("SELECT FIRST 200 "));
}

// Each figure gets its own median, so the result can pair the first-200 time of one run with the
// full time of another. Rows come from the first run, and no runs give all zeros.
Timing median(const QVector<Timing>& runs)
{
    QVector<double> a, b;
    for (const Timing& t : runs) {
        a << t.first200Ms;
        b << t.allMs;
    }
    Timing m;
    m.first200Ms = medianOf(a);
    m.allMs = medianOf(b);
    m.rows = runs.isEmpty() ? 0 : runs.first().rows;
    return m;
}

// The total includes building the data module and connecting, while each per-dataset figure covers
// only its open(). A failed connection throws fb::Error before any dataset is opened.
StartupTiming measureStartup(const QString& path)
{
    QTemporaryDir programDir; // no settings file there: the default connection settings
    StartupTiming r;
    QElapsedTimer total;
    total.start();
    TqzDM dm(programDir.path());
    if (!dm.ConnecterBD(path)) throw fb::Error(QStringLiteral("cannot connect to ") + path);
    for (Dataset* ds : dm.datasets()) {
        QElapsedTimer t;
        t.start();
        ds->open();
        r.perDataset.append({ds->objectName(), ms(t)});
    }
    r.totalMs = ms(total);
    return r;
}

// The clock starts before the Dataset exists, so both figures include setting it up and preparing.
// When the query has a setUp, it alone configures the dataset, and `sql` and `params` are not
// applied.
Timing runDataset(Session& session, const Query& q)
{
    Timing r;
    QElapsedTimer t;
    t.start();
    Dataset ds(&session);
    if (q.setUp) {
        q.setUp(&ds);
    } else {
        ds.setSql(q.sql);
        for (auto it = q.params.cbegin(); it != q.params.cend(); ++it)
            ds.setParam(it.key(), it.value());
    }
    ds.open();
    // Asks only for what is missing to reach 200. If open brought 50 rows, it asks for 150. It
    // stops early when the result has fewer rows.
    while (ds.rowCount() < 200 && !ds.allFetched())
        ds.fetchMore(200 - ds.rowCount(), 0);
    r.first200Ms = ms(t);
    ds.fetchAll();
    // The full time is measured from the same start, so it includes the first-200 part.
    r.allMs = ms(t);
    r.rows = ds.rowCount();
    return r;
}

namespace {
// Each cell into a native value of its own kind, the last of each kept, as a reader filling
// its own structures would.
class NativeCells : public fb::CellSink
{
public:
    qint64 ints = 0, nulls = 0;
    double reals = 0;
    std::string textValue;
    void null() override { ++nulls; }
    void int32(qint32 v) override { ints += v; }
    void int64(qint64 v) override { ints += v; }
    void real(double v) override { reals += v; }
    void julianDay(qint32 jd) override { ints += jd; }
    void msecsOfDay(qint32 ms) override { ints += ms; }
    void timestamp(qint32 jd, qint32 ms) override { ints += jd + ms; }
    void boolean(bool v) override { ints += v; }
    void text(const char* utf8, qint32 len) override { textValue.assign(utf8, size_t(len)); }
    void bytes(const char* data, qint32 len) override { textValue.assign(data, size_t(len)); }
    bool defersTextBlobs() const override { return true; }
    void textBlobId(quint64 id) override { ints += qint64(id); }
};
} // namespace

// parseNamedParams turns :Name markers into positional ones and lists the names by position. Each
// position then gets the value of its name; a name missing from `params` gets QMap::value's
// default QVariant. The statement runs in the session's browse transaction.
Timing runStatement(Session& session, const Query& q, Read read)
{
    Timing r;
    QElapsedTimer t;
    t.start();
    const ParsedSql parsed = parseNamedParams(q.sql);
    fb::Statement st(session.connection());
    fb::Transaction& tx = session.browseTx();
    st.prepare(tx, parsed.positional);
    for (int i = 0; i < parsed.names.size(); ++i)
        st.setParam(i, q.params.value(parsed.names[i]));
    st.open(tx);
    const int cols = st.columnCount();
    qint64 n = 0, nulls = 0;
    NativeCells native;
    while (st.fetch()) {
        if (read == Read::Variant)
            for (int c = 0; c < cols; ++c)
                nulls += st.value(c).isNull();
        else if (read == Read::Native)
            st.readRow(native);
        // The first figure is taken when the 200th row arrives. With fewer rows, it is set to the
        // full time after the loop.
        if (++n == 200) r.first200Ms = ms(t);
    }
    r.allMs = ms(t);
    if (n < 200) r.first200Ms = r.allMs;
    r.rows = n;
    Q_UNUSED(nulls);
    Q_UNUSED(native.ints);
    return r;
}

// Writes a script that turns statistics on, sends rows to /dev/null, runs the query and restores
// output. It then runs isql on it with UTF8 as the character set and reads isql's own "Elapsed
// time = … sec" line. For example, 0.123 sec returns 123. It throws fb::Error on a failed write, a
// nonzero exit, any text on standard error, or no statistics line.
double runIsqlMs(const QString& isql, const QString& path, const QString& sql)
{
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("q.sql"));
    {
        QFile f(script);
        if (!f.open(QIODevice::WriteOnly))
            throw fb::Error(QStringLiteral("cannot write ") + script);
        // rows go to /dev/null; the statistics line still comes to standard output
        f.write("SET STATS ON;\nOUTPUT /dev/null;\n" + sql.toUtf8() + ";\nOUTPUT;\n");
    }
    QProcess p;
    p.start(isql, {QStringLiteral("-q"), QStringLiteral("-ch"), QStringLiteral("UTF8"),
                   QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-i"), script,
                   path});
    // Waits with no time limit, so a query that never ends blocks here.
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        throw fb::Error(QStringLiteral("isql failed on: ") + sql + QLatin1Char('\n') +
                        QString::fromUtf8(p.readAllStandardError()));
    const QString err = QString::fromUtf8(p.readAllStandardError()).trimmed();
    if (!err.isEmpty()) throw fb::Error(QStringLiteral("isql: ") + err);
    static const QRegularExpression elapsed(QStringLiteral("Elapsed time\\s*=\\s*([0-9.]+) sec"));
    const auto m = elapsed.match(QString::fromUtf8(p.readAllStandardOutput()));
    if (!m.hasMatch()) throw fb::Error(QStringLiteral("isql printed no statistics for: ") + sql);
    return m.captured(1).toDouble() * 1000;
}

// The number in kB after "key:" in /proc/self/status, or -1 when the file or the key is missing.
qint64 procStatusKb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray want = QByteArray(key) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(want))
            return line.mid(want.size()).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Estimated payload of one cell by column type; null is 0. Fixed-size types count 4, 1 or 8 bytes.
// Binary blobs count their byte length and texts their UTF-8 length, so "abc" counts 3 and each
// accented letter counts 2. Any type not listed counts 0.
static qint64 valueBytes(const Field& f, const QVariant& v)
{
    if (v.isNull()) return 0;
    switch (f.type) {
    case fb::Column::Integer:
        return 4;
    case fb::Column::Boolean:
        return 1;
    case fb::Column::BigInt:
    case fb::Column::Decimal:
    case fb::Column::Float:
    case fb::Column::Date:
    case fb::Column::Time:
    case fb::Column::Timestamp:
        return 8;
    case fb::Column::Blob:
        return v.toByteArray().size();
    case fb::Column::Text:
    case fb::Column::TextBlob:
        return v.toString().toUtf8().size();
    }
    return 0;
}

MemoryFigures measureMemoryHere(const QString& path, const QString& sql)
{
    MemoryFigures m;
    Session session;
    session.connect(path);
    {
        // a first pass fills the engine's page cache (a fixed amount, not the rows' cost)
        fb::Statement st(session.connection());
        st.prepare(session.browseTx(), sql);
        st.open(session.browseTx());
        while (st.fetch()) {
        }
    }
    Dataset ds(&session);
    ds.setSql(sql);
    m.rssBefore = procStatusKb("VmRSS");
    QElapsedTimer t;
    t.start();
    ds.open();
    ds.fetchAll();
    m.fetchMs = ms(t);
    m.rssAfter = procStatusKb("VmRSS");
    // Both sizes are read before the data bytes are summed, so the summing loop's own memory is
    // not counted in them.
    m.hwm = procStatusKb("VmHWM");
    m.rows = ds.rowCount();
    const QVector<Field>& fields = ds.fields();
    for (int r = 0; r < ds.rowCount(); ++r)
        for (int c = 0; c < fields.size(); ++c)
            m.dataBytes += valueBytes(fields[c], ds.value(r, c));
    return m;
}

QString formatMemory(const MemoryFigures& m)
{
    // fetchMs is written with one decimal. The field order must match the pattern in parseMemory,
    // which reads this line back.
    return QStringLiteral("MEMORY rows=%1 data=%2 before=%3 after=%4 hwm=%5 fetchms=%6")
        .arg(m.rows)
        .arg(m.dataBytes)
        .arg(m.rssBefore)
        .arg(m.rssAfter)
        .arg(m.hwm)
        .arg(m.fetchMs, 0, 'f', 1);
}

bool parseMemory(const QString& line, MemoryFigures* m)
{
    // The pattern may match anywhere in the line, so text before "MEMORY" is accepted. When it
    // does not match, false is returned and *m is left unchanged.
    static const QRegularExpression re(QStringLiteral(
        "MEMORY rows=(\\d+) data=(\\d+) before=(\\d+) after=(\\d+) hwm=(\\d+) fetchms=([\\d.]+)"));
    const auto match = re.match(line);
    if (!match.hasMatch()) return false;
    m->rows = match.captured(1).toLongLong();
    m->dataBytes = match.captured(2).toLongLong();
    m->rssBefore = match.captured(3).toLongLong();
    m->rssAfter = match.captured(4).toLongLong();
    m->hwm = match.captured(5).toLongLong();
    m->fetchMs = match.captured(6).toDouble();
    return true;
}

} // namespace bench
