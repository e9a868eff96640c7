#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>

namespace Firebird {
class IStatement;
class IMessageMetadata;
class IResultSet;
} // namespace Firebird

namespace fb {

class Connection;
class Transaction;

// What a column of a result (or a parameter) is, as the server describes it.
struct Column
{
    enum Kind
    {
        Text,
        Integer,
        BigInt,
        Decimal,
        Float,
        Date,
        Time,
        Timestamp,
        Blob,
        TextBlob,
        Boolean
    };
    QString name;     // alias as selected
    QString field;    // underlying column
    QString relation; // underlying table or view, empty for expressions
    Kind kind = Text;
    int sqlType = 0;
    int scale = 0;      // negative: decimals of a NUMERIC
    int length = 0;     // bytes
    int charLength = 0; // characters a text column holds (0: not a text column)
    bool nullable = true;
};

// Receives the cells of a result row as Statement::readRow decodes them from the message
// buffer, one call per cell. Dates are Julian days, times milliseconds since midnight; a
// timestamp is both, as local time.
class CellSink
{
public:
    virtual ~CellSink() = default;
    virtual void null() = 0;
    virtual void int32(qint32 v) = 0;
    virtual void int64(qint64 v) = 0;
    virtual void real(double v) = 0;
    virtual void julianDay(qint32 jd) = 0;
    virtual void msecsOfDay(qint32 ms) = 0;
    virtual void timestamp(qint32 jd, qint32 ms) = 0;
    virtual void boolean(bool v) = 0;
    virtual void text(const char* utf8, qint32 len) = 0;
    virtual void bytes(const char* data, qint32 len) = 0;
    // A sink that says so gets the id of a text blob stored in a table instead of its text,
    // to read it later with readBlob(). A blob made by the query itself is always read.
    virtual bool defersTextBlobs() const { return false; }
    virtual void textBlobId(quint64) {}
};

// The content of the blob `id` (as passed to CellSink::textBlobId), read in `tx`.
QByteArray readBlob(Connection& conn, Transaction& tx, quint64 id);

// A prepared SQL statement with positional parameters ("?"). Prepared once, executed as often
// as needed in any transaction of its connection. A cursor stays open until closeCursor(),
// a new execution or the end of its transaction.
class Statement
{
public:
    explicit Statement(Connection& conn);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void prepare(Transaction& tx, const QString& sql);
    bool isPrepared() const { return m_stmt != nullptr; }
    const QString& sql() const { return m_sql; }
    void free();

    int paramCount() const { return m_params.size(); }
    const QVector<Column>& params() const { return m_params; }
    void setParam(int index, const QVariant& value);
    void clearParams();

    int columnCount() const { return m_columns.size(); }
    const QVector<Column>& columns() const { return m_columns; }
    bool isSelect() const;

    // Statement without cursor (DML, DDL, EXECUTE BLOCK, singleton with RETURNING).
    void execute(Transaction& tx);
    // Rows changed by the last execute() (DML only).
    qint64 affectedRows() const { return m_affected; }

    void open(Transaction& tx);
    bool fetch(); // false at the end; closes the cursor then
    bool hasCursor() const { return m_rs != nullptr; }
    void closeCursor();

    // Values of the current output row (after fetch() or a RETURNING execute()).
    QVariant value(int col) const;
    // Passes every cell of the current output row, in column order, straight from the
    // message buffer: the fetch path makes no QVariant.
    void readRow(CellSink& sink) const;

private:
    void describe();
    void fillInput();
    void readCell(int col, CellSink& sink) const;

    Connection& m_conn;
    Transaction* m_cursorTx = nullptr;
    Firebird::IStatement* m_stmt = nullptr;
    Firebird::IMessageMetadata* m_inMeta = nullptr;
    Firebird::IMessageMetadata* m_outMeta = nullptr;
    Firebird::IResultSet* m_rs = nullptr;
    QString m_sql;
    unsigned m_type = 0;
    QVector<Column> m_params;
    QVector<Column> m_columns;
    QVector<QVariant> m_paramValues;
    QVector<unsigned> m_outOffsets, m_outNullOffsets;
    QByteArray m_inBuf, m_outBuf;
    qint64 m_affected = 0;
};

} // namespace fb
