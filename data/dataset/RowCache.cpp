/*
 * Holds a dataset's rows as packed bytes with one pointer per row, plus the edit buffer of one
 * row. append(), appendPacked(), setRow() and commit() copy rows into growing blocks through
 * store(); adoptPacked() keeps fetched batches in place. value() reads the buffer for the edited
 * row and stored() for the others, and a blob id is turned into text once, its slot written into
 * the cell. setValue() only works between beginEdit() or beginInsert() and commit() or cancel().
 */
#include "RowCache.h"

#include <cstring>

void RowCache::reset(int columnCount)
{
    m_rows.clear();
    m_blocks.clear();
    m_batches.clear();
    m_free = nullptr;
    m_freeSize = 0;
    // Zero makes the next block start small again, at 16 KiB.
    m_nextBlock = 0;
    m_blockBytes = 0;
    m_scratch.clear();
    m_columns = columnCount;
    m_mode = None;
    m_editRow = -1;
    m_buffer.clear();
    m_modified.clear();
    m_blobCells.clear();
    m_unreadBlobs = 0;
    m_unreadFrom = 0;
}

const char* RowCache::store(const char* row, int size)
{
    // A null pointer in m_rows reads back as a row of nulls.
    if (size == 0) return nullptr; // no columns
    if (size > m_freeSize) {
        // rows never straddle two blocks: the rest of this one stays unused
        constexpr int firstBlock = 16 << 10;
        // Block sizes double, from 16384 through 32768 up to BlockSize (1048576). A 2 MiB row gets
        // n == size, which makes it a block of its own.
        m_nextBlock = qBound(firstBlock, m_nextBlock * 2, BlockSize);
        const int n = qMax(m_nextBlock, size);
        m_blocks.emplace_back(new char[size_t(n)]);
        m_blockBytes += n;
        // m_free is left untouched, so later small rows still go into the earlier block's free
        // tail.
        if (n == size) { // a row of its own: keep filling the block before
            char* own = m_blocks.back().get();
            std::memcpy(own, row, size_t(size));
            return own;
        }
        m_free = m_blocks.back().get();
        m_freeSize = n;
    }
    char* at = m_free;
    std::memcpy(at, row, size_t(size));
    m_free += size;
    m_freeSize -= size;
    return at;
}

const char* RowCache::store(const Row& row)
{
    // resize(0) keeps the capacity, so packing a row reuses one buffer.
    m_scratch.resize(0);
    packed::Writer w(m_scratch);
    for (int c = 0; c < m_columns; ++c)
        w.variant(row.value(c));
    return store(m_scratch.constData(), int(m_scratch.size()));
}

void RowCache::append(const Row& row)
{
    m_rows.append(store(row));
}

void RowCache::appendPacked(const char* row, int size)
{
    // The size is checked only in debug builds; a wrong size would misplace every later row.
    Q_ASSERT(packed::size(row, m_columns) == size);
    m_rows.append(store(row, size));
}

void RowCache::adoptPacked(QByteArray batch, const QVector<int>& ends)
{
    if (ends.isEmpty()) return;
    // a batch reserved for more rows than came gives back what it will never use
    if (batch.capacity() - batch.size() > batch.size() / 4 + 4096) batch.squeeze();
    char* base = batch.data(); // its own bytes: a blob read later writes its slot in place
    int start = 0;
    for (int end : ends) {
        Q_ASSERT(packed::size(base + start, m_columns) == end - start);
        // An empty row becomes nullptr, as in store().
        m_rows.append(end == start ? nullptr : base + start);
        start = end;
    }
    // The capacity is counted, since that is what the batch holds.
    m_blockBytes += batch.capacity();
    m_batches.push_back(std::move(batch));
}

Row RowCache::row(int i) const
{
    Row r(m_columns);
    for (int c = 0; c < m_columns; ++c)
        r[c] = stored(i, c);
    return r;
}

QVariant RowCache::stored(int row, int col) const
{
    const char* r = m_rows.at(row);
    if (!r) return QVariant();
    const char* cell = packed::cellAt(r, col);
    if (*cell == packed::BlobRef) return blobText(row, col, cell);
    return packed::decode(cell);
}

QVariant RowCache::blobText(int row, int col, const char* cell) const
{
    // A non-negative slot means the blob was read before: its packed text is decoded and the
    // reader is not called again.
    qint32 slot = packed::blobSlot(cell);
    if (slot >= 0) return packed::decode(m_blobCells.at(size_t(slot)));
    QVariant text;
    if (m_blobReader) text = m_blobReader(row, col, packed::blobId(cell));
    // Reading a cell fills this cache in: the text goes into the blocks (as compact as a
    // fetched text) and the row's own bytes point at it.
    QByteArray packedText;
    packed::Writer(packedText).variant(text);
    // Reading is const to callers but fills the cache in, so the cell's bytes are rewritten in
    // place. Blocks and adopted batches are both memory this cache owns.
    auto* self = const_cast<RowCache*>(this);
    slot = qint32(m_blobCells.size());
    m_blobCells.push_back(self->store(packedText.constData(), int(packedText.size())));
    packed::setBlobSlot(const_cast<char*>(cell), slot);
    if (m_unreadBlobs > 0) --m_unreadBlobs;
    return text;
}

bool RowCache::readUnreadBlobs(QDeadlineTimer deadline)
{
    // m_unreadFrom carries across calls, so a call cut short by the deadline resumes at the same
    // row. The deadline is checked once per row.
    for (; m_unreadBlobs > 0 && m_unreadFrom < m_rows.size(); ++m_unreadFrom) {
        if (deadline.hasExpired()) return false;
        const char* cell = m_rows.at(m_unreadFrom);
        if (!cell) continue;
        // cellAt(cell, 1) steps from one cell to the next.
        for (int c = 0; c < m_columns; ++c, cell = packed::cellAt(cell, 1))
            if (*cell == packed::BlobRef && packed::blobSlot(cell) < 0)
                blobText(m_unreadFrom, c, cell);
    }
    // what is still counted belonged to rows removed or written anew
    m_unreadBlobs = 0;
    return true;
}

void RowCache::setRow(int i, Row row)
{
    m_rows[i] = store(row);
}

void RowCache::remove(int i)
{
    // Removing the edited row ends the edit; removing a row above it shifts m_editRow so that it
    // still names the same row.
    if (m_mode != None && i == m_editRow) {
        m_mode = None;
        m_editRow = -1;
    } else if (m_mode != None && i < m_editRow) {
        --m_editRow;
    }
    if (i < m_unreadFrom) --m_unreadFrom;
    m_rows.remove(i);
}

QVariant RowCache::value(int row, int col) const
{
    if (col < 0 || col >= m_columns) return QVariant();
    // The buffer is checked before the bounds, so an inserted row, whose entry is nullptr, shows
    // its edited values.
    if (m_mode != None && row == m_editRow) return m_buffer.at(col);
    if (row < 0 || row >= m_rows.size()) return QVariant();
    return stored(row, col);
}

void RowCache::beginEdit(int row)
{
    m_mode = Editing;
    m_editRow = row;
    m_buffer = this->row(row);
    m_modified = QVector<bool>(m_columns, false);
}

void RowCache::beginInsert(int at)
{
    at = qBound(0, at, int(m_rows.size()));
    if (at < m_unreadFrom) ++m_unreadFrom;
    // The nullptr placeholder keeps the indices of later rows right until commit() stores the
    // buffer.
    m_rows.insert(at, nullptr);
    m_mode = Inserting;
    m_editRow = at;
    m_buffer = Row(m_columns);
    m_modified = QVector<bool>(m_columns, false);
}

void RowCache::setValue(int col, const QVariant& v)
{
    if (m_mode == None || col < 0 || col >= m_columns) return;
    m_buffer[col] = v;
    m_modified[col] = true;
}

bool RowCache::isModified() const
{
    // This is false outside an edit, since commit() and cancel() clear m_modified.
    return m_modified.contains(true);
}

bool RowCache::isColumnModified(int col) const
{
    return m_mode != None && col >= 0 && col < m_modified.size() && m_modified.at(col);
}

void RowCache::commit()
{
    if (m_mode == None) return;
    // The row is packed anew at the end; its old bytes stay unused until reset().
    m_rows[m_editRow] = store(m_buffer);
    m_mode = None;
    m_editRow = -1;
    m_buffer.clear();
    m_modified.clear();
}

int RowCache::cancel()
{
    int removed = -1;
    if (m_mode == Inserting) {
        removed = m_editRow;
        // This undoes the shift that beginInsert() made to m_unreadFrom.
        if (m_editRow < m_unreadFrom) --m_unreadFrom;
        m_rows.remove(m_editRow);
    }
    m_mode = None;
    m_editRow = -1;
    m_buffer.clear();
    m_modified.clear();
    return removed;
}
