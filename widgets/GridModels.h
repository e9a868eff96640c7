#pragma once

#include "GridFilterProxy.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSet>
#include <QVector>

// Group rows: the rows of the source grouped by one column, each group announced by a header
// row ("value (count)") that can be collapsed. Without a group column it passes rows through.
class GroupModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int GroupRole = Qt::UserRole + 1; // true on a group header row

    explicit GroupModel(QObject* parent = nullptr);
    void setSourceModel(QAbstractItemModel* src);
    QAbstractItemModel* sourceModel() const { return m_src; }
    void setGroupColumn(int col); // -1: no grouping
    int groupColumn() const { return m_groupCol; }
    // The column whose cell of a group row holds its text: the first one shown.
    void setLabelColumn(int col);
    int labelColumn() const { return m_labelCol; }
    // Columns whose totals per group the group's text shows after its count.
    void setSumColumns(const QVector<int>& cols);
    // The total of `col` over the group of value `group` (0 when not summed).
    double groupSum(const QString& group, int col) const;
    void setCollapsed(int row, bool collapsed);
    bool isCollapsed(int row) const;
    void expandAll();

    struct Entry
    {
        bool group = false;
        QString text; // group value shown
        int sourceRow = -1;
        int count = 0;
    };
    // Without grouping rows pass straight through: nothing is built per row.
    Entry entry(int row) const
    {
        return m_groupCol < 0 ? Entry{false, QString(), row, 0} : m_entries.at(row);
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
    QVector<Entry> m_entries;
    QVector<int> m_rowOfSource;
    QSet<QString> m_collapsed;
    QVector<int> m_sumCols;
    QHash<QString, QVector<double>> m_sums; // per group, in the order of m_sumCols
    QList<QMetaObject::Connection> m_conns;
};
