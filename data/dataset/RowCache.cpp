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

void RowCache::append(Row row)
{
    row.resize(m_columns);
    m_rows.append(std::move(row));
}

void RowCache::setRow(int i, Row row)
{
    row.resize(m_columns);
    m_rows[i] = std::move(row);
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
    return m_rows.at(row).at(col);
}

void RowCache::beginEdit(int row)
{
    m_mode = Editing;
    m_editRow = row;
    m_buffer = m_rows.at(row);
    m_modified = QVector<bool>(m_columns, false);
}

void RowCache::beginInsert(int at)
{
    at = qBound(0, at, int(m_rows.size()));
    m_rows.insert(at, Row(m_columns));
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
    m_rows[m_editRow] = m_buffer;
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
