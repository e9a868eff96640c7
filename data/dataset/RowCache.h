#pragma once

#include "PackedRow.h"

#include <QDeadlineTimer>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

using Row = QVector<QVariant>;

// The rows a dataset holds and the edit buffer of the one row being edited or inserted.
// Rows are stored packed (PackedRow.h), one after another in large blocks (or in the batch
// they were fetched into), and decoded cell by cell as they are read: a row costs its packed
// bytes and one pointer. A row is never
// split between blocks; one larger than a block gets a block of its own. A row written again
// (a saved edit) is packed anew at the end and its old bytes stay unused until reset().
// A text blob may be kept as its id (packed::BlobRef) until its cell is first read: the
// blob reader then gives its text, which is packed into the blocks like any cell and found
// from then on through the slot its BlobRef holds.
// No database and no Qt model in here: plain data, tested on its own.
class RowCache
{
public:
    enum Mode
    {
        None,
        Editing,
        Inserting
    };

    void reset(int columnCount);
    int columnCount() const { return m_columns; }
    int size() const { return int(m_rows.size()); }

    // Largest block; a dataset's first blocks are smaller, so a short list stays small.
    static constexpr int BlockSize = 1 << 20;

    // A row of up to columnCount() cells (missing ones are null, extra ones dropped).
    void append(const Row& row);
    // A row packed by the caller, exactly columnCount() cells of `size` bytes (the fetch path
    // writes cells straight from the database). The bytes are copied.
    void appendPacked(const char* row, int size);
    // Rows packed one after another into `batch` by the caller, row i ending at ends[i], each
    // of exactly columnCount() cells: they stay where they are, without a copy.
    void adoptPacked(QByteArray batch, const QVector<int>& ends);
    Row row(int i) const;

    // Gives the text of an unread blob of cell (row, col), or null when it cannot be read.
    // Called once per cell: the cell keeps what it gave.
    using BlobReader = std::function<QVariant(int row, int col, quint64 id)>;
    void setBlobReader(BlobReader reader) { m_blobReader = std::move(reader); }
    // Rows appended with BlobRef cells tell how many they hold.
    void addUnreadBlobs(int n) { m_unreadBlobs += n; }
    bool hasUnreadBlobs() const { return m_unreadBlobs > 0; }
    // Reads unread blobs, row after row, until none is left (true) or the deadline passed.
    bool readUnreadBlobs(QDeadlineTimer deadline = QDeadlineTimer::Forever);
    void setRow(int i, Row row);
    void remove(int i);

    // The value shown for a cell: the edit buffer's while its row is being edited.
    QVariant value(int row, int col) const;

    Mode mode() const { return m_mode; }
    int editRow() const { return m_editRow; }
    void beginEdit(int row);
    // Inserts a blank row at index `at` (0..size) and edits it.
    void beginInsert(int at);
    void setValue(int col, const QVariant& v);
    const Row& buffer() const { return m_buffer; }
    bool isModified() const;
    bool isColumnModified(int col) const;
    // Writes the buffer into its row and leaves edit mode.
    void commit();
    // Drops the buffer; a row being inserted disappears. Returns that row's index or -1.
    int cancel();

    // Bytes held in blocks and adopted batches, used or not (for measurements and tests).
    qint64 blockBytes() const { return m_blockBytes; }

private:
    const char* store(const char* row, int size);
    QVariant stored(int row, int col) const;
    QVariant blobText(int row, int col, const char* cell) const;
    const char* store(const Row& row);

    QVector<const char*> m_rows; // into the blocks; nullptr: a row of nulls being inserted
    std::vector<std::unique_ptr<char[]>> m_blocks;
    std::vector<QByteArray> m_batches; // adopted as they were fetched
    char* m_free = nullptr;            // the free tail of the block being filled
    int m_freeSize = 0;
    int m_nextBlock = 0;
    qint64 m_blockBytes = 0;
    QByteArray m_scratch; // a row being packed before it is stored
    int m_columns = 0;
    Mode m_mode = None;
    int m_editRow = -1;
    Row m_buffer;
    QVector<bool> m_modified;
    BlobReader m_blobReader;
    // read blobs, packed like any cell into the blocks, by the slot their BlobRef holds
    mutable std::vector<const char*> m_blobCells;
    mutable int m_unreadBlobs = 0; // may count blobs of rows since removed or rewritten
    int m_unreadFrom = 0;          // rows before this one hold no unread blob
};
