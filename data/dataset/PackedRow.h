#pragma once

#include <QByteArray>
#include <QVariant>
#include <cstring>

namespace fb {
class Statement;
}

// A row kept as one compact byte string: per cell a tag byte and its payload (texts as
// UTF-8 after their length, written in 7-bit groups: one byte below 128). Two hundred
// thousand rows of QVariants cost about eight times the values' own size; packed, little more
// than the values. Cells are decoded when read.
namespace packed {

enum Tag : char
{
    Null,
    Int32,
    Int64,
    Double,
    Date,
    Time,
    DateTime,
    Text,
    Bytes,
    Bool,
    // a text blob not read yet: its id, then the index of its text once read (-1 before)
    BlobRef
};

// Appends cells to a row being built.
class Writer
{
public:
    explicit Writer(QByteArray& out) : m_out(out) {}
    void null() { *room(1) = char(Null); }
    void int32(qint32 v) { put(Int32, &v, sizeof v); }
    void int64(qint64 v) { put(Int64, &v, sizeof v); }
    void real(double v) { put(Double, &v, sizeof v); }
    void julianDay(qint32 jd) { put(Date, &jd, sizeof jd); }
    void msecsOfDay(qint32 ms) { put(Time, &ms, sizeof ms); }
    void dateTime(qint64 msecs) { put(DateTime, &msecs, sizeof msecs); }
    void boolean(bool b)
    {
        char* at = room(2);
        at[0] = char(Bool);
        at[1] = char(b ? 1 : 0);
    }
    void text(const char* utf8, qint32 len) { sized(Text, utf8, len); }
    void bytes(const char* data, qint32 len) { sized(Bytes, data, len); }
    void blobRef(quint64 id)
    {
        const qint32 unread = -1;
        char* at = room(1 + sizeof id + sizeof unread);
        *at = char(BlobRef);
        std::memcpy(at + 1, &id, sizeof id);
        std::memcpy(at + 1 + sizeof id, &unread, sizeof unread);
    }
    void variant(const QVariant& v);

private:
    // `n` more bytes at the end, to be written: one size change per cell, the room growing
    // by doubling (a general append per piece cost more than the cells' own decoding)
    char* room(qsizetype n)
    {
        const qsizetype at = m_out.size();
        if (m_out.capacity() - at < n) m_out.reserve(qMax(at + n, 2 * m_out.capacity()));
        m_out.resize(at + n);
        return m_out.data() + at;
    }
    void put(Tag t, const void* p, int n)
    {
        char* at = room(1 + n);
        *at = char(t);
        std::memcpy(at + 1, p, size_t(n));
    }
    void sized(Tag t, const char* p, qint32 n)
    {
        char head[6];
        int k = 0;
        head[k++] = char(t);
        auto len = quint32(n);
        while (len >= 0x80) {
            head[k++] = char((len & 0x7f) | 0x80);
            len >>= 7;
        }
        head[k++] = char(len);
        char* at = room(k + n);
        std::memcpy(at, head, size_t(k));
        if (n > 0) std::memcpy(at + k, p, size_t(n));
    }
    QByteArray& m_out;
};

// Appends every cell of the statement's current output row, read straight from its message
// buffer. With `deferTextBlobs`, a text blob stored in a table is kept as its id (BlobRef)
// instead of being read. Returns how many were kept so.
int appendRow(const fb::Statement& statement, QByteArray& out, bool deferTextBlobs = false);

// The value of cell `col` of a packed row. The row must hold more than `col` cells; a null
// row pointer reads as a row of nulls. A BlobRef reads as null: its text is kept elsewhere
// (RowCache).
QVariant cell(const char* row, int col);
// Where cell `col` of a packed row starts (its tag).
const char* cellAt(const char* row, int col);
// The value of the cell starting at `cell`.
QVariant decode(const char* cell);

// A BlobRef cell: the blob's id, and the index of its text (-1 while unread).
quint64 blobId(const char* cell);
qint32 blobSlot(const char* cell);
void setBlobSlot(char* cell, qint32 slot);

// The bytes taken by the first `cells` cells of a packed row.
int size(const char* row, int cells);

} // namespace packed
