#include "RowCache.h"

void RowCache::reset(int columnCount)
{
    m_rows.clear();
    m_columns = columnCount;
    m_mode = None;
    m_editRow = -1;
    m_buffer.clear();
    m_modified.clear();
}

namespace {
QByteArray pack(const Row& row)
{
    QByteArray out;
    packed::Writer w(out);
    for (const QVariant& v : row) w.variant(v);
    return out;
}
} // namespace

void RowCache::append(const Row& row)
{
    m_rows.append(pack(row));
}

Row RowCache::row(int i) const
{
    Row r(m_columns);
    for (int c = 0; c < m_columns; ++c) r[c] = packed::cell(m_rows.at(i), c);
    return r;
}

void RowCache::setRow(int i, Row row)
{
    m_rows[i] = pack(row);
}

void RowCache::remove(int i)
{
    if (m_mode != None && i == m_editRow) {
        m_mode = None;
        m_editRow = -1;
    } else if (m_mode != None && i < m_editRow) {
        --m_editRow;
    }
    m_rows.remove(i);
}

QVariant RowCache::value(int row, int col) const
{
    if (col < 0 || col >= m_columns) return QVariant();
    if (m_mode != None && row == m_editRow) return m_buffer.at(col);
    if (row < 0 || row >= m_rows.size()) return QVariant();
    return packed::cell(m_rows.at(row), col);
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
    m_rows.insert(at, QByteArray());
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
    return m_modified.contains(true);
}

bool RowCache::isColumnModified(int col) const
{
    return m_mode != None && col >= 0 && col < m_modified.size() && m_modified.at(col);
}

void RowCache::commit()
{
    if (m_mode == None) return;
    m_rows[m_editRow] = pack(m_buffer);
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
        m_rows.remove(m_editRow);
    }
    m_mode = None;
    m_editRow = -1;
    m_buffer.clear();
    m_modified.clear();
    return removed;
}
