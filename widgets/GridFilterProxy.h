#pragma once

#include "RowOrder.h"

#include <QAbstractProxyModel>
#include <QTimer>

#include <functional>

// Sorting and the instant filter of a grid: the filter text matches, without regard to
// case, the shown text of any of the given columns.
//
// Both read every row: a list not read to its end is read first, a batch at a time. The rows'
// sort keys and searchable texts are made once and kept until the rows change, and the work
// is done in slices of at most SliceMs between events: a big list keeps scrolling and
// painting while it sorts, and the new order replaces the old one in one step when it is
// ready (a busy cursor shows meanwhile). A small list is done at once.
// Like a spreadsheet's sort, the order is not kept up by later edits: rows edited, inserted
// or deleted stay where they are until the next sort or filter.
class GridFilterProxy : public QAbstractProxyModel
{
    Q_OBJECT
public:
    // The longest a slice of that work holds the event loop.
    static constexpr int SliceMs = 25;

    explicit GridFilterProxy(QObject* parent = nullptr);
    ~GridFilterProxy() override;

    void setSourceModel(QAbstractItemModel* src) override;
    void setFilterColumns(const QVector<int>& cols);
    void setFilterText(const QString& text);
    QString filterText() const { return m_text; }
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    int sortColumn() const { return m_sortCol; }
    Qt::SortOrder sortOrder() const { return m_order; }
    bool isSortedOrFiltered() const { return m_sortCol >= 0 || !m_text.isEmpty(); }

    // Sorts and filters every row again (after the rows were read anew).
    void reapply();
    // True while sorting or filtering goes on between events.
    bool isBusy() const { return m_busy; }
    // Does the rest of that work now.
    void finish();
    void setSliceMs(int ms) { m_sliceMs = ms; } // 0: one small step a slice

    QModelIndex mapToSource(const QModelIndex& proxy) const override;
    QModelIndex mapFromSource(const QModelIndex& source) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex&) const override { return {}; }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;

signals:
    void busyChanged(bool busy);

private:
    void start();
    bool work(const QDeadlineTimer& deadline); // true when the new order is in place
    void slice();
    void setBusy(bool busy);
    void apply();
    void setRows(bool identity, QVector<int> rows);
    int sourceCount() const;
    QString searchText(int row) const;
    void dropCaches();
    void rowsInserted(int first, int last);
    void rowsRemoved(int first, int last);
    void sourceDataChanged(const QModelIndex& tl, const QModelIndex& br);
    // a change of the shown rows, keeping persistent indexes on their source rows
    void hold();
    void release(const std::function<int(int)>& newSourceRow);

    // what is asked
    int m_sortCol = -1;
    Qt::SortOrder m_order = Qt::AscendingOrder;
    QString m_text;
    QVector<int> m_cols;

    // what is shown: the source's rows in order, or all of them as they are
    bool m_identity = true;
    QVector<int> m_rows;
    mutable QVector<int> m_proxyOf; // source row -> shown row, -1 when hidden; made on demand
    mutable bool m_proxyOfValid = false;

    // the work, kept between slices and between requests
    SortKeys m_keys;
    int m_keysCol = -1;
    SlicedSort m_sorter;
    int m_sortedCol = -1;
    Qt::SortOrder m_sortedOrder = Qt::AscendingOrder;
    SearchIndex m_search;
    QByteArray m_pattern; // what m_accepted was matched against
    QVector<bool> m_accepted;
    int m_matched = 0; // rows matched so far

    QTimer m_timer;
    int m_sliceMs = SliceMs;
    bool m_busy = false;
    SliceCursor m_cursor;
    // persistent indexes while the source inserts or removes rows in a sorted or filtered view
    QModelIndexList m_heldFrom;
    QVector<int> m_heldSource;
    QList<QMetaObject::Connection> m_conns;
};
