/*
 * Prepares SQL on a Firebird attachment, fills the input message from QVariant parameters, runs
 * the statement with or without a cursor and decodes output rows from a raw message buffer.
 * prepare() frees any earlier statement, then describe() caches the parameter and column
 * descriptions and each output field's data and null offsets. execute() and open() record the
 * transaction in m_cursorTx before fillInput() builds the input message, since blob parameters are
 * written in that transaction. readCell() then reads fields straight out of m_outBuf and hands
 * them to a CellSink, which value() and readRow() supply.
 */
#include "Statement.h"

#include "Decimal.h"

#include "Api.h"
#include "Connection.h"
#include "Transaction.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>
#include <cstring>

using namespace Firebird;

namespace fb {

namespace {

// Integer types with a negative scale hold NUMERIC or DECIMAL values, so they become Decimal; blob
// subtype 1 is text. Any type not listed is treated as Text.
Column::Kind kindOf(unsigned type, int scale, int subType)
{
    switch (type) {
    case SQL_TEXT:
    case SQL_VARYING:
        return Column::Text;
    case SQL_SHORT:
    case SQL_LONG:
        return scale < 0 ? Column::Decimal : Column::Integer;
    case SQL_INT64:
        return scale < 0 ? Column::Decimal : Column::BigInt;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return Column::Float;
    case SQL_TYPE_DATE:
        return Column::Date;
    case SQL_TYPE_TIME:
        return Column::Time;
    case SQL_TIMESTAMP:
        return Column::Timestamp;
    case SQL_BLOB:
        return subType == 1 ? Column::TextBlob : Column::Blob;
    case SQL_BOOLEAN:
        return Column::Boolean;
    default:
        return Column::Text;
    }
}

QVector<Column> describeMeta(IMessageMetadata* meta)
{
    QVector<Column> cols;
    call([&](ThrowStatusWrapper* st) {
        const unsigned n = meta->getCount(st);
        for (unsigned i = 0; i < n; ++i) {
            Column c;
            c.name = QString::fromUtf8(meta->getAlias(st, i));
            c.field = QString::fromUtf8(meta->getField(st, i));
            c.relation = QString::fromUtf8(meta->getRelation(st, i));
            c.sqlType = int(meta->getType(st, i));
            c.scale = meta->getScale(st, i);
            c.length = int(meta->getLength(st, i));
            c.nullable = meta->isNullable(st, i);
            c.kind = kindOf(unsigned(c.sqlType), c.scale, meta->getSubType(st, i));
            if (c.kind == Column::Text) {
                // the length is in bytes of the column's character set as sent: UTF8 takes up
                // to 4 per character, UNICODE_FSS 3, the one-byte sets and OCTETS 1
                const unsigned cs = meta->getCharSet(st, i) & 0xff;
                // The mask keeps the low byte for the comparison; e.g. a field reporting 40 bytes
                // in set 4 holds 10 characters.
                c.charLength = c.length / (cs == 4 ? 4 : cs == 3 ? 3 : 1);
            }
            cols.append(c);
        }
        return 0;
    });
    return cols;
}

qint64 pow10(int n)
{
    // Returns 1 for n <= 0, so a scale of 0 or above gives a divisor of 1.
    qint64 r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

QByteArray readBlob(IAttachment* att, ITransaction* tra, ISC_QUAD id)
{
    return call([&](ThrowStatusWrapper* st) {
        QByteArray out;
        IBlob* blob = att->openBlob(st, tra, &id, 0, nullptr);
        char buf[32768];
        for (;;) {
            unsigned len = 0;
            // RESULT_SEGMENT means a segment did not fit in buf; that part is kept and the rest
            // comes on the next call. Any other result, such as the end of the blob, ends the
            // loop.
            const int r = blob->getSegment(st, sizeof buf, buf, &len);
            if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT)
                out.append(buf, int(len));
            else
                break;
        }
        blob->close(st);
        return out;
    });
}

ISC_QUAD writeBlob(IAttachment* att, ITransaction* tra, const QByteArray& data)
{
    return call([&](ThrowStatusWrapper* st) {
        ISC_QUAD id;
        IBlob* blob = att->createBlob(st, tra, &id, 0, nullptr);
        // Example: 70000 bytes go out as segments of 32000, 32000 and 6000. An empty array makes
        // an empty blob, as the loop writes no segment.
        const int chunk = 32000;
        for (int pos = 0; pos < data.size(); pos += chunk)
            blob->putSegment(st, unsigned(qMin(chunk, int(data.size()) - pos)),
                             data.constData() + pos);
        blob->close(st);
        return id;
    });
}

} // namespace

QByteArray readBlob(Connection& conn, Transaction& tx, quint64 id)
{
    // Reading a blob needs a live transaction, so one is started when the caller has none.
    if (!tx.isActive()) tx.start();
    ISC_QUAD quad;
    static_assert(sizeof quad == sizeof id);
    // The id given to textBlobId is the 8 bytes of the ISC_QUAD copied as they are, so copying
    // them back restores the blob id; the static_assert keeps the two sizes equal.
    std::memcpy(&quad, &id, sizeof quad);
    return readBlob(conn.handle(), tx.handle(), quad);
}

Statement::Statement(Connection& conn) : m_conn(conn) {}

Statement::~Statement()
{
    // A destructor must not throw, so an Error from freeing is dropped.
    try {
        free();
    } catch (const Error&) {
    }
}

void Statement::free()
{
    // The cursor belongs to the statement and is closed before the statement goes.
    closeCursor();
    if (m_inMeta) m_inMeta->release();
    if (m_outMeta) m_outMeta->release();
    m_inMeta = m_outMeta = nullptr;
    if (m_stmt) {
        // m_stmt is cleared before the call, so even a throwing free() leaves this object
        // unprepared and a later free() skips it.
        IStatement* s = m_stmt;
        m_stmt = nullptr;
        if (m_conn.isAttached()) {
            try {
                // Freeing on the server needs the attachment; when that fails, or the connection
                // is gone, only the local handle is released.
                call([&](ThrowStatusWrapper* st) { s->free(st); });
            } catch (const Error&) {
                s->release();
            }
        } else {
            s->release();
        }
    }
    // m_type and m_paramValues are left as they are; describe() sets them again on the next
    // prepare().
    m_params.clear();
    m_columns.clear();
    m_sql.clear();
}

void Statement::prepare(Transaction& tx, const QString& sql)
{
    // Preparing again first drops the earlier statement, its metadata and any open cursor.
    free();
    if (!tx.isActive()) tx.start();
    const QByteArray text = sql.toUtf8();
    m_stmt = call([&](ThrowStatusWrapper* st) {
        // PREPARE_PREFETCH_METADATA asks for the descriptions with the prepare reply, which
        // describe() reads next.
        return m_conn.handle()->prepare(st, tx.handle(), 0, text.constData(), 3,
                                        IStatement::PREPARE_PREFETCH_METADATA);
    });
    m_sql = sql;
    describe();
}

void Statement::describe()
{
    call([&](ThrowStatusWrapper* st) {
        m_type = m_stmt->getType(st);
        m_inMeta = m_stmt->getInputMetadata(st);
        m_outMeta = m_stmt->getOutputMetadata(st);
        return 0;
    });
    m_params = describeMeta(m_inMeta);
    m_columns = describeMeta(m_outMeta);
    // Every parameter starts as a null QVariant, so an unset parameter is sent as NULL.
    m_paramValues = QVector<QVariant>(m_params.size());
    call([&](ThrowStatusWrapper* st) {
        // Offsets are read once here, so readCell() finds each field and its null indicator in
        // m_outBuf without asking the metadata again.
        m_outBuf = QByteArray(int(m_outMeta->getMessageLength(st)), '\0');
        m_outOffsets.resize(m_columns.size());
        m_outNullOffsets.resize(m_columns.size());
        for (int i = 0; i < m_columns.size(); ++i) {
            m_outOffsets[i] = m_outMeta->getOffset(st, unsigned(i));
            m_outNullOffsets[i] = m_outMeta->getNullOffset(st, unsigned(i));
        }
        return 0;
    });
}

bool Statement::isSelect() const
{
    // Both plain SELECT and SELECT ... FOR UPDATE count, as both return rows through a cursor.
    return m_type == isc_info_sql_stmt_select || m_type == isc_info_sql_stmt_select_for_upd;
}

void Statement::setParam(int index, const QVariant& value)
{
    // Indices are zero-based, one per parameter in the order the server described them.
    if (index < 0 || index >= m_paramValues.size())
        throw Error(QStringLiteral("Parameter index out of range"));
    m_paramValues[index] = value;
}

void Statement::clearParams()
{
    for (QVariant& v : m_paramValues)
        v = QVariant();
}

// Builds the input message from the parameter values, converting each to the type the server
// described. Text parameters longer than described get a wider VARCHAR so nothing is cut.
void Statement::fillInput()
{
    // With no parameters no message is built, and execute() and open() pass null in its place.
    if (m_params.isEmpty()) return;
    call([&](ThrowStatusWrapper* st) {
        // The builder starts from the current input metadata and retypes each field; the low bit
        // added to each type marks the field nullable so its null indicator is honoured.
        IMetadataBuilder* b = m_inMeta->getBuilder(st);
        QVector<QByteArray> utf8(m_params.size());
        for (int i = 0; i < m_params.size(); ++i) {
            const Column& p = m_params[i];
            const QVariant& v = m_paramValues[i];
            if (p.kind == Column::Text) {
                utf8[i] = v.isNull() ? QByteArray() : v.toString().toUtf8();
                b->setType(st, unsigned(i), SQL_VARYING + 1);
                // A text field is sized to the larger of its described length and the value's
                // UTF-8 bytes: a 10-byte field given a 25-byte string becomes 25 bytes wide, so
                // the value passes whole.
                b->setLength(st, unsigned(i), unsigned(qMax(p.length, int(utf8[i].size()))));
            } else {
                b->setType(st, unsigned(i), unsigned(p.sqlType) | 1u);
            }
        }
        IMessageMetadata* meta = b->getMetadata(st);
        b->release();
        // The built metadata replaces m_inMeta; lengths always start from m_params, so a long
        // earlier value does not widen later messages.
        if (m_inMeta) m_inMeta->release();
        m_inMeta = meta;
        m_inBuf = QByteArray(int(meta->getMessageLength(st)), '\0');
        IUtil* util = master()->getUtilInterface();
        for (int i = 0; i < m_params.size(); ++i) {
            const Column& p = m_params[i];
            const QVariant& v = m_paramValues[i];
            char* data = m_inBuf.data() + meta->getOffset(st, unsigned(i));
            auto* nullInd =
                reinterpret_cast<short*>(m_inBuf.data() + meta->getNullOffset(st, unsigned(i)));
            // A blank string for a non-text parameter counts as NULL: "  " given to an INTEGER
            // parameter is sent as NULL rather than converted.
            const bool isNull =
                v.isNull() || (v.userType() == QMetaType::QString && p.kind != Column::Text &&
                               v.toString().trimmed().isEmpty());
            *nullInd = isNull ? -1 : 0;
            if (isNull) continue;
            // Text parameters were retyped as VARYING above, so both text types write a 2-byte
            // length followed by the bytes.
            switch (p.sqlType) {
            case SQL_VARYING:
            case SQL_TEXT: {
                const QByteArray& s = utf8[i];
                const auto len = uint16_t(s.size());
                std::memcpy(data, &len, 2);
                std::memcpy(data + 2, s.constData(), size_t(s.size()));
                break;
            }
            case SQL_SHORT: {
                // Scaled fields take their integer from decimal::scaled, passed the number of
                // decimals (2 for scale -2); unscaled ones use toLongLong().
                const auto x =
                    int16_t(p.scale < 0 ? decimal::scaled(v.toDouble(), -p.scale) : v.toLongLong());
                std::memcpy(data, &x, sizeof x);
                break;
            }
            case SQL_LONG: {
                const auto x =
                    int32_t(p.scale < 0 ? decimal::scaled(v.toDouble(), -p.scale) : v.toLongLong());
                std::memcpy(data, &x, sizeof x);
                break;
            }
            case SQL_INT64: {
                const auto x =
                    int64_t(p.scale < 0 ? decimal::scaled(v.toDouble(), -p.scale) : v.toLongLong());
                std::memcpy(data, &x, sizeof x);
                break;
            }
            case SQL_FLOAT: {
                const float x = v.toFloat();
                std::memcpy(data, &x, sizeof x);
                break;
            }
            case SQL_DOUBLE:
            case SQL_D_FLOAT: {
                const double x = v.toDouble();
                std::memcpy(data, &x, sizeof x);
                break;
            }
            case SQL_TYPE_DATE: {
                // A string must be ISO 8601 date text; anything that does not parse throws instead
                // of being sent.
                const QDate d = v.userType() == QMetaType::QString
                                    ? QDate::fromString(v.toString(), Qt::ISODate)
                                    : v.toDate();
                if (!d.isValid()) throw Error(QStringLiteral("Invalid date value"));
                const ISC_DATE x =
                    util->encodeDate(unsigned(d.year()), unsigned(d.month()), unsigned(d.day()));
                std::memcpy(data, &x, sizeof x);
                break;
            }
            case SQL_TYPE_TIME: {
                const QTime t = v.userType() == QMetaType::QString
                                    ? QTime::fromString(v.toString(), Qt::ISODate)
                                    : v.toTime();
                if (!t.isValid()) throw Error(QStringLiteral("Invalid time value"));
                // ISC_TIME counts ten-thousandths of a second, so milliseconds are multiplied by
                // 10: 250 ms becomes 2500.
                const ISC_TIME x = util->encodeTime(unsigned(t.hour()), unsigned(t.minute()),
                                                    unsigned(t.second()), unsigned(t.msec()) * 10);
                std::memcpy(data, &x, sizeof x);
                break;
            }
            case SQL_TIMESTAMP: {
                const QDateTime dt =
                    v.userType() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
                if (!dt.isValid()) throw Error(QStringLiteral("Invalid timestamp value"));
                ISC_TIMESTAMP x;
                x.timestamp_date =
                    util->encodeDate(unsigned(dt.date().year()), unsigned(dt.date().month()),
                                     unsigned(dt.date().day()));
                x.timestamp_time =
                    util->encodeTime(unsigned(dt.time().hour()), unsigned(dt.time().minute()),
                                     unsigned(dt.time().second()), unsigned(dt.time().msec()) * 10);
                std::memcpy(data, &x, sizeof x);
                break;
            }
            case SQL_BOOLEAN: {
                const FB_BOOLEAN x = v.toBool() ? FB_TRUE : FB_FALSE;
                std::memcpy(data, &x, sizeof x);
                break;
            }
            case SQL_BLOB: {
                const QByteArray bytes =
                    v.userType() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
                // The blob is created in the transaction execute() or open() recorded just before
                // calling fillInput(). A QByteArray goes as its bytes, any other value as UTF-8
                // text.
                if (!m_cursorTx) throw Error(QStringLiteral("No transaction for blob"));
                const ISC_QUAD id = writeBlob(m_conn.handle(), m_cursorTx->handle(), bytes);
                std::memcpy(data, &id, sizeof id);
                break;
            }
            default:
                throw Error(QStringLiteral("Unsupported parameter type"));
            }
        }
        return 0;
    });
}

void Statement::execute(Transaction& tx)
{
    closeCursor();
    if (!tx.isActive()) tx.start();
    m_cursorTx = &tx;
    fillInput();
    call([&](ThrowStatusWrapper* st) {
        // Null metadata and buffers are passed for an empty side; a singleton with RETURNING
        // writes its row into m_outBuf, where value() and readRow() read it.
        m_stmt->execute(st, tx.handle(), m_params.isEmpty() ? nullptr : m_inMeta,
                        m_params.isEmpty() ? nullptr : m_inBuf.data(),
                        m_columns.isEmpty() ? nullptr : m_outMeta,
                        m_columns.isEmpty() ? nullptr : m_outBuf.data());
        m_affected = qint64(m_stmt->getAffectedRecords(st));
        return 0;
    });
}

void Statement::open(Transaction& tx)
{
    closeCursor();
    if (!tx.isActive()) tx.start();
    m_cursorTx = &tx;
    fillInput();
    // The cursor fetches into m_outBuf laid out by m_outMeta, as describe() measured it.
    m_rs = call([&](ThrowStatusWrapper* st) {
        return m_stmt->openCursor(st, tx.handle(), m_params.isEmpty() ? nullptr : m_inMeta,
                                  m_params.isEmpty() ? nullptr : m_inBuf.data(), m_outMeta, 0);
    });
}

bool Statement::fetch()
{
    if (!m_rs) return false;
    // Each fetched row overwrites the previous one in m_outBuf.
    const int r =
        call([&](ThrowStatusWrapper* st) { return m_rs->fetchNext(st, m_outBuf.data()); });
    if (r == IStatus::RESULT_OK) return true;
    // Any result other than RESULT_OK ends the rows, and the cursor is closed at once so
    // hasCursor() turns false.
    closeCursor();
    return false;
}

void Statement::closeCursor()
{
    if (!m_rs) return;
    IResultSet* rs = m_rs;
    // m_rs is cleared first so the cursor is never closed twice, even when close() throws.
    m_rs = nullptr;
    // Closing on the server needs both the attachment and an active cursor transaction; otherwise,
    // or when close() fails, only the local handle is released. A successful close returns without
    // release().
    if (m_conn.isAttached() && m_cursorTx && m_cursorTx->isActive()) {
        try {
            call([&](ThrowStatusWrapper* st) { rs->close(st); });
            return;
        } catch (const Error&) {
        }
    }
    rs->release();
}

namespace {
// Builds the QVariant of one cell.
class VariantSink : public CellSink
{
public:
    // The default defersTextBlobs() is kept, so value() gives the full text of a text blob.
    QVariant v;
    void null() override { v = QVariant(); }
    void int32(qint32 x) override { v = int(x); }
    void int64(qint64 x) override { v = qlonglong(x); }
    void real(double x) override { v = x; }
    // readCell() has already added the epoch, so the number is a true Julian day.
    void julianDay(qint32 jd) override { v = QDate::fromJulianDay(jd); }
    void msecsOfDay(qint32 ms) override { v = QTime::fromMSecsSinceStartOfDay(ms); }
    void timestamp(qint32 jd, qint32 ms) override
    {
        v = QDateTime(QDate::fromJulianDay(jd), QTime::fromMSecsSinceStartOfDay(ms));
    }
    void boolean(bool x) override { v = x; }
    void text(const char* utf8, qint32 len) override { v = QString::fromUtf8(utf8, len); }
    void bytes(const char* data, qint32 len) override { v = QByteArray(data, len); }
};

// ISC_DATE counts days from 17 November 1858, Julian day 2400001; ISC_TIME counts
// ten-thousandths of a second.
constexpr qint32 IscDateEpoch = 2400001;
} // namespace

QVariant Statement::value(int col) const
{
    VariantSink sink;
    readCell(col, sink);
    return sink.v;
}

void Statement::readRow(CellSink& sink) const
{
    for (int col = 0; col < m_columns.size(); ++col)
        readCell(col, sink);
}

void Statement::readCell(int col, CellSink& sink) const
{
    const Column& c = m_columns.at(col);
    // Offsets cached by describe() locate the field and its 2-byte null indicator; any nonzero
    // indicator means NULL.
    const char* data = m_outBuf.constData() + m_outOffsets[col];
    short nullInd;
    std::memcpy(&nullInd, m_outBuf.constData() + m_outNullOffsets[col], sizeof nullInd);
    if (nullInd) return sink.null();
    // The divisor undoes a NUMERIC scale: scale -2 gives 100, so a stored 12345 reads as 123.45;
    // for scale 0 or above it is 1 and unused.
    const double divisor = double(pow10(-c.scale));
    switch (c.sqlType) {
    case SQL_VARYING: {
        uint16_t len;
        std::memcpy(&len, data, 2);
        return sink.text(data + 2, len);
    }
    case SQL_TEXT: {
        int len = c.length;
        // CHAR values come padded with spaces to their full byte length, so trailing spaces are
        // dropped; a value that really ends in spaces loses them too.
        while (len > 0 && data[len - 1] == ' ')
            --len;
        return sink.text(data, len);
    }
    case SQL_SHORT: {
        int16_t x;
        std::memcpy(&x, data, sizeof x);
        return c.scale < 0 ? sink.real(x / divisor) : sink.int32(x);
    }
    case SQL_LONG: {
        int32_t x;
        std::memcpy(&x, data, sizeof x);
        return c.scale < 0 ? sink.real(x / divisor) : sink.int32(x);
    }
    case SQL_INT64: {
        int64_t x;
        std::memcpy(&x, data, sizeof x);
        return c.scale < 0 ? sink.real(double(x) / divisor) : sink.int64(x);
    }
    case SQL_FLOAT: {
        float x;
        std::memcpy(&x, data, sizeof x);
        return sink.real(double(x));
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        double x;
        std::memcpy(&x, data, sizeof x);
        return sink.real(x);
    }
    case SQL_TYPE_DATE: {
        ISC_DATE x;
        std::memcpy(&x, data, sizeof x);
        // Adding the epoch turns the stored day count into a Julian day: stored 0 gives 2400001.
        return sink.julianDay(qint32(x) + IscDateEpoch);
    }
    case SQL_TYPE_TIME: {
        ISC_TIME x;
        std::memcpy(&x, data, sizeof x);
        // Ten-thousandths of a second become milliseconds: 2500 becomes 250.
        return sink.msecsOfDay(qint32(x / 10));
    }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP x;
        std::memcpy(&x, data, sizeof x);
        return sink.timestamp(qint32(x.timestamp_date) + IscDateEpoch,
                              qint32(x.timestamp_time / 10));
    }
    case SQL_BOOLEAN: {
        FB_BOOLEAN x;
        std::memcpy(&x, data, sizeof x);
        return sink.boolean(x != 0);
    }
    case SQL_BLOB: {
        ISC_QUAD id;
        std::memcpy(&id, data, sizeof id);
        // a blob stored in a table names its table in the id's first bytes; one the query
        // made (no table) lives only as long as the request
        quint16 relation;
        // The first two bytes of the id hold the table number; 0 means the query made the blob.
        std::memcpy(&relation, &id, sizeof relation);
        // Only a stored text blob can be deferred, as its id stays valid after the request; a sink
        // that does not defer gets the text at once.
        if (c.kind == Column::TextBlob && relation != 0 && sink.defersTextBlobs()) {
            quint64 ref;
            std::memcpy(&ref, &id, sizeof ref);
            return sink.textBlobId(ref);
        }
        // Without an active transaction the blob cannot be read, so the cell is reported as NULL.
        if (!m_cursorTx || !m_cursorTx->isActive()) return sink.null();
        const QByteArray b = readBlob(m_conn.handle(), m_cursorTx->handle(), id);
        if (c.kind == Column::TextBlob) return sink.text(b.constData(), qint32(b.size()));
        return sink.bytes(b.constData(), qint32(b.size()));
    }
    default:
        // Types kindOf maps to Text by default land here and reach the sink as NULL.
        return sink.null();
    }
}

} // namespace fb
