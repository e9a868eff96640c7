/*
 * Encodes and decodes the packed row format. Writer::variant picks a tag from a QVariant's type,
 * and WriterSink passes a statement's row reader straight into a Writer. The readers walk the
 * cells tag by tag to find, size or decode them. Cells vary in length, so reaching cell n means
 * skipping the n cells before it: cellAt and cell cost more the further right the column is. A
 * blob reference holds an 8-byte id followed by a 4-byte slot, which blobId, blobSlot and
 * setBlobSlot access in place. All values are copied with memcpy in native byte order.
 */
#include "PackedRow.h"

#include "fb/Statement.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cstring>

namespace packed {

void Writer::variant(const QVariant& v)
{
    // A null QVariant of any type becomes a Null tag.
    if (v.isNull()) return null();
    switch (v.userType()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
        return int32(v.toInt());
    case QMetaType::LongLong:
    // UInt and Long widen into Int64, so their values keep their range.
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Long:
        return int64(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return real(v.toDouble());
    case QMetaType::QDate:
        // Dates are stored as Julian day numbers, times as milliseconds since midnight, and
        // date-times as milliseconds since the epoch.
        return julianDay(qint32(v.toDate().toJulianDay()));
    case QMetaType::QTime:
        return msecsOfDay(v.toTime().msecsSinceStartOfDay());
    case QMetaType::QDateTime:
        return dateTime(v.toDateTime().toMSecsSinceEpoch());
    case QMetaType::Bool:
        return boolean(v.toBool());
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        return bytes(b.constData(), qint32(b.size()));
    }
    // Any other type is stored as its string in UTF-8 and decodes back as a QString, not as its
    // original type.
    default: {
        const QByteArray u = v.toString().toUtf8();
        return text(u.constData(), qint32(u.size()));
    }
    }
}

namespace {
class WriterSink : public fb::CellSink
{
public:
    WriterSink(QByteArray& out, bool defer) : w(out), m_defer(defer) {}
    int deferred = 0;
    void null() override { w.null(); }
    void int32(qint32 v) override { w.int32(v); }
    void int64(qint64 v) override { w.int64(v); }
    void real(double v) override { w.real(v); }
    void julianDay(qint32 jd) override { w.julianDay(jd); }
    void msecsOfDay(qint32 ms) override { w.msecsOfDay(ms); }
    void timestamp(qint32 jd, qint32 ms) override
    {
        // The server's day and milliseconds are joined as a local date-time, matching decode's
        // fromMSecsSinceEpoch, which also gives local time.
        w.dateTime(QDateTime(QDate::fromJulianDay(jd), QTime::fromMSecsSinceStartOfDay(ms))
                       .toMSecsSinceEpoch());
    }
    void boolean(bool v) override { w.boolean(v); }
    void text(const char* utf8, qint32 len) override { w.text(utf8, len); }
    void bytes(const char* data, qint32 len) override { w.bytes(data, len); }
    bool defersTextBlobs() const override { return m_defer; }
    void textBlobId(quint64 id) override
    {
        w.blobRef(id);
        // This counts the BlobRef cells written; appendRow returns the count.
        ++deferred;
    }

private:
    Writer w;
    bool m_defer;
};
} // namespace

int appendRow(const fb::Statement& statement, QByteArray& out, bool deferTextBlobs)
{
    WriterSink sink(out, deferTextBlobs);
    statement.readRow(sink);
    return sink.deferred;
}

namespace {
template <typename T> T read(const char* p)
{
    T v;
    // memcpy avoids unaligned reads, since cells are packed without padding.
    std::memcpy(&v, p, sizeof v);
    return v;
}

// A text's length, written in 7-bit groups, low group first; `p` moves past it.
qint32 readLength(const char*& p)
{
    quint32 len = 0;
    // The length 300 is stored as 0xAC 0x02: 300 & 0x7f = 44, plus the continue bit 0x80, gives
    // 0xAC; then 300 >> 7 = 2. Reading it back gives 44 | 2 << 7 = 300.
    for (int shift = 0;; shift += 7) {
        const auto b = quint8(*p++);
        len |= quint32(b & 0x7f) << shift;
        if (!(b & 0x80)) return qint32(len);
    }
}

// The cell after the one at `p`.
const char* skip(const char* p)
{
    switch (Tag(*p++)) {
    case Null:
        return p;
    case Int32:
    case Date:
    case Time:
        return p + 4;
    case Int64:
    case Double:
    case DateTime:
        return p + 8;
    case Bool:
        return p + 1;
    case BlobRef:
        // BlobRef is an 8-byte id plus a 4-byte slot.
        return p + 12;
    case Text:
    case Bytes: {
        // readLength has already moved p past the length bytes, so adding len lands on the next
        // tag.
        const qint32 len = readLength(p);
        return p + len;
    }
    }
    // A byte matching no tag advances past the tag byte only.
    return p;
}
} // namespace

int size(const char* row, int cells)
{
    const char* p = row;
    // A null row measures 0 bytes.
    if (p)
        for (int c = 0; c < cells; ++c)
            p = skip(p);
    return int(p - row);
}

const char* cellAt(const char* row, int col)
{
    const char* p = row;
    // Column 0 returns row itself; each further column skips one more cell.
    for (int c = 0; c < col; ++c)
        p = skip(p);
    return p;
}

QVariant cell(const char* row, int col)
{
    return row ? decode(cellAt(row, col)) : QVariant();
}

quint64 blobId(const char* cell)
{
    // The id follows the tag at offset 1, and the slot follows the id at offset 9.
    return read<quint64>(cell + 1);
}

qint32 blobSlot(const char* cell)
{
    return read<qint32>(cell + 9);
}

void setBlobSlot(char* cell, qint32 slot)
{
    std::memcpy(cell + 9, &slot, sizeof slot);
}

QVariant decode(const char* p)
{
    const char* d = p + 1;
    switch (Tag(*p)) {
    case Null:
    case BlobRef:
        return QVariant();
    case Int32:
        return read<qint32>(d);
    case Int64:
        return qlonglong(read<qint64>(d));
    case Double:
        return read<double>(d);
    case Date:
        return QDate::fromJulianDay(read<qint32>(d));
    case Time:
        return QTime::fromMSecsSinceStartOfDay(read<qint32>(d));
    case DateTime:
        return QDateTime::fromMSecsSinceEpoch(read<qint64>(d));
    case Bool:
        // Any nonzero byte reads as true; Writer itself writes only 0 or 1.
        return bool(*d);
    case Text: {
        const qint32 len = readLength(d);
        return QString::fromUtf8(d, len);
    }
    case Bytes: {
        const qint32 len = readLength(d);
        return QByteArray(d, len);
    }
    }
    return QVariant();
}

} // namespace packed
