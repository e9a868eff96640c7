#pragma once

#include "PackedRow.h"

#include <QVariant>
#include <QVector>

using Row = QVector<QVariant>;

// The rows a dataset holds and the edit buffer of the one row being edited or inserted.
// Rows are stored packed (PackedRow.h) and decoded cell by cell as they are read.
// No database and no Qt model in here: plain data, tested on its own.
class RowCache
{
public:
    enum Mode { None, Editing, Inserting };

    void reset(int columnCount);
    int columnCount() const { return m_columns; }
    int size() const { return int(m_rows.size()); }

    void append(const Row& row);
    // A row packed by the caller (the fetch path writes cells straight from the database).
    void appendPacked(QByteArray row) { m_rows.append(std::move(row)); }
    Row row(int i) const;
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

private:
    QVector<QByteArray> m_rows;
    int m_columns = 0;
    Mode m_mode = None;
    int m_editRow = -1;
    Row m_buffer;
    QVector<bool> m_modified;
};
