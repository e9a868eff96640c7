#pragma once

#include "GridFilterProxy.h"

#include <QAbstractTableModel>
#include <QSet>
#include <QVector>

// Group rows: the rows of the source grouped by one column, each group announced by a header
// row ("value (count)") that can be collapsed, and carrying the sums of its rows' values in the
// sum columns. Groups come in the order of the values of an order column (the group column
// itself unless another is given: dates and numbers by value), read from each group's first
// row; rows keep the source's order inside their group. Without a group column it passes rows
// through.
class GroupModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int GroupRole = Qt::UserRole + 1; // true on a group header row
    static constexpr int SumRole = Qt::UserRole + 2;   // a group row's sum in a sum column

    explicit GroupModel(QObject* parent = nullptr);
    void setSourceModel(QAbstractItemModel* src);
    QAbstractItemModel* sourceModel() const { return m_src; }
    void setGroupColumn(int col); // -1: no grouping
    int groupColumn() const { return m_groupCol; }
    // The column whose cell of a group row holds its text: the first one shown.
    void setLabelColumn(int col);
    int labelColumn() const { return m_labelCol; }
    void setOrderColumn(int col); // -1: the group column
    int orderColumn() const { return m_orderCol; }
    // Columns whose values each group row sums (numbers; an empty value counts 0).
    void setSumColumns(const QVector<int>& cols);
    const QVector<int>& sumColumns() const { return m_sumCols; }
    void setCollapsed(int row, bool collapsed);
    bool isCollapsed(int row) const;
    void expandAll();
    // Groups made again from the source's texts (shown in a new language).
    void refresh();

    struct Entry
    {
        bool group = false;
        QString text; // group value shown
        int sourceRow = -1;
        int count = 0;
        QVector<double> sums; // a group row's sums, one per sum column
    };
    // Without grouping rows pass straight through: nothing is built per row.
    Entry entry(int row) const
    {
        return m_groupCol < 0 ? Entry{false, QString(), row, 0, {}} : m_entries.at(row);
    }
    // Every source row in the grouped order, collapsed groups included, with group headers.
    QVector<Entry> allEntries() const;
    int sourceRowOf(int row) const;
    int rowOfSource(int sourceRow) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    void rebuild();
    QVector<Entry> build(bool includeCollapsed) const;

    QAbstractItemModel* m_src = nullptr;
    int m_groupCol = -1;
    int m_labelCol = 0;
    int m_orderCol = -1;
    QVector<int> m_sumCols;
    QVector<Entry> m_entries;
    QVector<int> m_rowOfSource;
    QSet<QString> m_collapsed;
    QList<QMetaObject::Connection> m_conns;
};
