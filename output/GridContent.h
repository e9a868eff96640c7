#pragma once

#include "dataset/Field.h"

#include <QPointer>
#include <QString>
#include <QVector>

class Dataset;
class Grid;

// What a grid shows, read for printing and export: its visible columns in screen order with
// their headings and widths, its rows in the current sort and filter with the group rows
// (collapsed groups included), and its footer totals. The row order is taken once; the values
// are read from the dataset as they are needed, so nothing holds a copy of the list.
class GridContent
{
public:
    struct Column
    {
        QString field;
        int index = -1; // dataset column
        QString title;
        int widthPx = 0;
        fb::Column::Kind kind = fb::Column::Text;
        int scale = 0;
        bool numeric = false;
        bool checkBox = false; // shown as a check box: printed as one
        QString footer;        // total shown under the column; empty when none
    };

    // Fetches the rows the dataset has not fetched yet, showing progress once the list proves
    // long. False when the user stopped it. Throws fb::Error when the database fails.
    static bool fetchAll(Grid* grid, const QString& label);

    explicit GridContent(Grid* grid);

    const QVector<Column>& columns() const { return m_columns; }
    bool headingsShown() const { return m_headings; }
    bool hasFooter() const { return m_hasFooter; }

    // Rows as printed: group rows and records.
    int entryCount() const;
    int recordCount() const { return m_records; }
    bool isGroupRow(int entry) const;
    QString groupText(int entry) const; // "Ville: Lyon (2)"
    // A group row's sum under a column that shows group sums; empty otherwise.
    QString groupSum(int entry, int column) const;
    bool hasGroupSums() const { return m_hasGroupSums; }
    int datasetRow(int entry) const; // -1 for a group row

    QVariant value(int datasetRow, int column) const;
    // The text the grid shows in the cell (a memo's first line).
    QString text(int datasetRow, int column) const;
    // The cell's whole text (a memo with all its lines), for export.
    QString fullText(int datasetRow, int column) const;
    // A check-box cell: ticked for the flag "O" (any case) or a non-zero number.
    bool isChecked(int datasetRow, int column) const;

private:
    QPointer<Grid> m_grid;
    QPointer<Dataset> m_ds;
    QVector<Column> m_columns;
    QVector<Field> m_fields; // per column, for the shown text
    bool m_headings = true;
    bool m_hasFooter = false;
    bool m_grouped = false;
    int m_records = 0;
    // grouped: dataset row per entry, or -(group number + 1) for a group row
    QVector<int> m_entries;
    QStringList m_groupTexts;
    QVector<QStringList> m_groupSums; // per group row, per column
    bool m_hasGroupSums = false;
};
