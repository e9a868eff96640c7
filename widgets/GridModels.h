#pragma once

#include "GridFilterProxy.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QSet>
#include <QVector>

#include <memory>

// The rows of a model grouped by one column: each group's text, the sums of its rows, its rows
// in the model's order, and the order the groups are shown in.
struct RowGroups
{
    QStringList texts; // per group, as the group column shows it
    QVector<int> sumCols;
    QVector<double> sums; // per group, one a sum column
    QVector<int> start;   // the rows of group g: rows[start[g]] .. rows[start[g + 1] - 1]
    QVector<int> rows;
    QVector<int> order; // the groups as shown

    int count(int g) const { return start[g + 1] - start[g]; }
    QVector<double> sumsOf(int g) const
    {
        const int n = int(sumCols.size());
        return QVector<double>(sums.cbegin() + qsizetype(g) * n,
                               sums.cbegin() + qsizetype(g) * n + n);
    }
};

// Grouping a model's rows, a step at a time: every row is read once (a list not read to its end
// is read first, a batch at a time), then the groups are put in order. It can stop after any
// step and go on between events.
class GroupWork
{
public:
    GroupWork();
    ~GroupWork();
    void start(int groupCol, int orderCol, const QVector<int>& sumCols);
    void stop();
    bool active() const { return m_active; }
    // True when rows put in from that row on are still to be read: no need to start again.
    bool takesRowsFrom(int first) const { return m_active && !m_sorting && first >= m_next; }
    // Goes on until the deadline passes or the groups are ready; true when they are. Without
    // mayFetch the rows not read yet wait for a later call.
    bool run(QAbstractItemModel* src, const QDeadlineTimer& deadline, bool mayFetch);
    RowGroups take();

private:
    bool m_active = false;
    bool m_sorting = false;
    int m_groupCol = -1, m_orderCol = -1;
    int m_next = 0;
    QHash<QString, int> m_groupOf;
    QVector<int> m_groupOfRow;
    RowGroups m_groups;
    std::unique_ptr<SortKeys> m_keys; // in the language of the day the work started
    SlicedSort m_sorter;
};

// Group rows: the rows of the source grouped by one column, each group announced by a header
// row ("value (count)") that can be collapsed, and carrying the sums of its rows' values in the
// sum columns. Groups come in the order of the values of an order column (the group column
// itself unless another is given: dates and numbers by value), read from each group's first
// row; rows keep the source's order inside their group. Without a group column it passes rows
// through.
//
// A big list is grouped in slices of at most GridFilterProxy::SliceMs between events, with a
// busy cursor; what is shown meanwhile stays (the old groups, or the rows as they come when
// the source was read anew), and the new groups replace it in one step. A source that is a
// GridFilterProxy still sorting or filtering is waited for.
class GroupModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int GroupRole = Qt::UserRole + 1; // true on a group header row
    static constexpr int SumRole = Qt::UserRole + 2;   // a group row's sum in a sum column

    explicit GroupModel(QObject* parent = nullptr);
    ~GroupModel() override;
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

    // True while the rows shown are grouped (false while the first grouping is under way).
    bool isGrouped() const { return m_grouped; }
    // True while grouping goes on between events.
    bool isBusy() const { return m_busy; }
    // Does the rest of that work now.
    void finish();
    void setSliceMs(int ms) { m_sliceMs = ms; } // 0: one small step a slice

    struct Entry
    {
        bool group = false;
        QString text; // group value shown
        int sourceRow = -1;
        int count = 0;
        QVector<double> sums; // a group row's sums, one per sum column
    };
    // Without grouping rows pass straight through: nothing is built per row.
    Entry entry(int row) const;
    // Every source row in the grouped order, collapsed groups included, with group headers.
    // While grouping is under way, the rows as they stand are grouped at once.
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

signals:
    void busyChanged(bool busy);

private:
    // grouping asked for again; inside a source's signal the rows are not fetched yet
    void regroup(bool mayFetch);
    void step(bool mayFetch);
    void setBusy(bool busy);
    void install(RowGroups groups);
    void showFlat();
    void layOut();
    // keeps the groups shown on their rows when the source's rows move: -1 drops a row
    void remap(const std::function<int(int)>& newRow);
    void aboutToChange(); // a reset of the rows shown, unless one is open
    void changed();
    static QVector<Entry> entriesOf(const RowGroups& g, const QSet<QString>* collapsed);

    QPointer<QAbstractItemModel> m_src;
    QPointer<GridFilterProxy> m_proxySrc;
    // what is asked
    int m_groupCol = -1;
    int m_labelCol = 0;
    int m_orderCol = -1;
    QVector<int> m_sumCols;
    QSet<QString> m_collapsed;
    // what is shown
    bool m_grouped = false;
    RowGroups m_shown;
    QVector<int> m_layout; // a source row, or -(g + 1) for the header of group g
    QVector<int> m_rowOfSource;
    // the work
    GroupWork m_work;
    QTimer m_timer;
    int m_sliceMs = GridFilterProxy::SliceMs;
    bool m_busy = false;
    SliceCursor m_cursor;
    bool m_stepping = false;
    bool m_resetOpen = false;   // a reset of the rows shown is announced
    bool m_sourceReset = false; // ... for the source's reset or new layout
    bool m_rowReset = false;    // ... for rows put in or taken out
    bool m_forwarding = false;  // rows put in or taken out pass through
    bool m_holding = false;     // m_heldBase holds the rows shown
    QVector<int> m_heldBase;    // while the source's layout changes: the base row of each row shown
    QList<QMetaObject::Connection> m_conns;
};
