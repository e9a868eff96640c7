/*
 * Groups a source model's rows by the display text of one column, shows each group as a header row
 * followed by its rows, and sums chosen columns per group. GroupWork does this in deadline-bounded
 * steps: it assigns rows to groups, reads every remaining row, sorts the groups by their first
 * row's order value, then buckets rows by group. GroupModel drives it from a zero-interval timer,
 * waits while a GridFilterProxy source is busy, and installs finished groups with a reset.
 * m_layout then lists header rows as -(g + 1) and data rows as source rows. Between groupings,
 * source insertions, removals and layout changes move the shown rows through remap.
 */
#include "GridModels.h"

#include <QApplication>
#include <QHash>

#include <algorithm>

// --- the work

GroupWork::GroupWork() = default;
GroupWork::~GroupWork() = default;

void GroupWork::start(int groupCol, int orderCol, const QVector<int>& sumCols)
{
    stop();
    m_active = true;
    m_groupCol = groupCol;
    // With no order column, groups are ordered by the group column's own values; a fresh key list
    // replaces any earlier one.
    m_orderCol = orderCol >= 0 ? orderCol : groupCol;
    m_groups.sumCols = sumCols;
    m_keys = std::make_unique<SortKeys>();
}

void GroupWork::stop()
{
    m_active = false;
    m_sorting = false;
    m_next = 0;
    m_groupOf.clear();
    m_groupOfRow.clear();
    m_groups = RowGroups();
    m_keys.reset();
    m_sorter.stop();
}

bool GroupWork::run(QAbstractItemModel* src, const QDeadlineTimer& deadline, bool mayFetch)
{
    // Returns true when groups are ready for take, or when nothing is active; false when the
    // deadline passes or more rows could be fetched but mayFetch is false. m_next and the members
    // keep progress between calls.
    if (!m_active) return true;
    if (!m_sorting) {
        // the groups in the order their value first appears, each with its rows in the
        // source's (sorted) order; values the collator finds equal ("Emile", "emile") stay
        // apart, each in its own group
        for (;;) {
            // Re-read on each pass, since fetchMore grows the row count.
            const int n = src ? src->rowCount() : 0;
            const qsizetype nSums = m_groups.sumCols.size();
            while (m_next < n) {
                const int r = m_next++;
                const QString text = src->index(r, m_groupCol).data(Qt::DisplayRole).toString();
                auto it = m_groupOf.constFind(text);
                int g;
                // A text seen first gets the next group number, a zeroed block of sums and one
                // key, so key, text and group numbers line up.
                if (it == m_groupOf.cend()) {
                    g = int(m_groups.texts.size());
                    m_groupOf.insert(text, g);
                    m_groups.texts << text;
                    m_groups.sums.resize(m_groups.sums.size() + nSums, 0.0);
                    // a group is ordered by its first row's value
                    m_keys->append(src->index(r, m_orderCol).data(Qt::EditRole));
                } else {
                    g = *it;
                }
                m_groupOfRow.append(g);
                // Sums sit in one flat array, nSums per group: with two sum columns, group 3 uses
                // entries 6 and 7.
                double* sums = m_groups.sums.data() + qsizetype(g) * nSums;
                for (qsizetype s = 0; s < nSums; ++s)
                    sums[s] += src->index(r, m_groups.sumCols[s]).data(Qt::EditRole).toDouble();
                // Checked every 64 rows, after the row was fully counted, so stopping here loses
                // nothing.
                if ((m_next & 63) == 0 && deadline.hasExpired()) return false;
            }
            // every row takes part: the rest of a long list is read first, a batch at a time
            if (!src || !src->canFetchMore({})) break;
            if (!mayFetch) return false;
            src->fetchMore({});
            if (!m_active) return true;      // stopped while the rows came
            if (src->rowCount() == n) break; // the cursor is gone: the rows read so far
            if (deadline.hasExpired()) return false;
        }
        // Every row has been read, so later calls only resume the sort of the groups.
        m_sorting = true;
        m_sorter.start(int(m_groups.texts.size()));
    }
    const bool sorted = m_sorter.run(
        [this](int a, int b) {
            // Groups compare by their first row's key; equal keys fall back to the texts, which
            // all differ, so the order is total.
            if (m_keys->less(a, b)) return true;
            if (m_keys->less(b, a)) return false;
            return m_groups.texts[a] < m_groups.texts[b];
        },
        deadline);
    if (!sorted) return false;
    // each group's rows, in the source's order
    const int groups = int(m_groups.texts.size());
    // A counting sort: start[g + 1] first counts group g's rows, and the running sum makes
    // start[g] its first slot. Rows 0–3 in groups 0, 1, 0, 2 give start 0, 2, 3, 4 and rows 0, 2,
    // 1, 3.
    m_groups.start = QVector<int>(groups + 1, 0);
    for (int g : std::as_const(m_groupOfRow))
        ++m_groups.start[g + 1];
    for (int g = 0; g < groups; ++g)
        m_groups.start[g + 1] += m_groups.start[g];
    QVector<int> at(m_groups.start.cbegin(), m_groups.start.cend() - 1);
    m_groups.rows.resize(m_groupOfRow.size());
    for (int r = 0; r < m_groupOfRow.size(); ++r)
        m_groups.rows[at[m_groupOfRow[r]]++] = r;
    // order lists group numbers in sorted order; the groups keep their first-seen numbers.
    m_groups.order = m_sorter.order();
    return true;
}

RowGroups GroupWork::take()
{
    // Leaves the work idle, so a later run returns true at once.
    RowGroups out = std::move(m_groups);
    stop();
    return out;
}

// --- the model

GroupModel::GroupModel(QObject* parent) : QAbstractTableModel(parent)
{
    // a slice each time the event loop has been round once
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    // Steps from the timer may fetch more rows.
    connect(&m_timer, &QTimer::timeout, this, [this] { step(true); });
}

GroupModel::~GroupModel()
{
    m_timer.stop();
}

void GroupModel::setSourceModel(QAbstractItemModel* src)
{
    beginResetModel();
    // m_resetOpen marks a reset already open, so the handlers, install and showFlat open no second
    // one.
    m_resetOpen = true;
    for (const auto& c : std::as_const(m_conns))
        disconnect(c);
    m_conns.clear();
    m_src = src;
    // Null unless the source is a GridFilterProxy, whose busy state holds grouping back.
    m_proxySrc = qobject_cast<GridFilterProxy*>(src);
    m_grouped = false;
    m_shown = RowGroups();
    m_layout.clear();
    m_rowOfSource.clear();
    m_heldBase.clear();
    if (src) {
        // without groups shown, fine-grained signals pass through; with groups, the rows shown
        // follow the source's rows (or, when the source was read anew, rows pass through) until
        // the groups made again replace them
        m_conns << connect(src, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
            if (m_resetOpen) return;
            beginResetModel();
            // m_sourceReset pairs this begin with the end in modelReset or layoutChanged.
            m_resetOpen = m_sourceReset = true;
        });
        m_conns << connect(src, &QAbstractItemModel::modelReset, this, [this] {
            if (!m_sourceReset) return;
            m_sourceReset = false;
            m_grouped = false;
            m_shown = RowGroups();
            m_layout.clear();
            m_rowOfSource.clear();
            // The new rows pass through flat until grouping them finishes.
            regroup(false);
            m_resetOpen = false;
            endResetModel();
        });
        m_conns << connect(src, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] {
            if (m_resetOpen) return;
            beginResetModel();
            m_resetOpen = m_sourceReset = true;
            // the source's own rows keep the groups shown on their records
            m_heldBase.clear();
            // With a proxy source, each shown row's base row is recorded under its proxy row, so
            // the same records can be found once the proxy's order has changed.
            auto* proxy = qobject_cast<QAbstractProxyModel*>(m_src.data());
            if (!m_grouped || !proxy) return;
            m_heldBase = QVector<int>(m_rowOfSource.size(), -1);
            for (int r : std::as_const(m_shown.rows))
                if (r < m_heldBase.size())
                    m_heldBase[r] = proxy->mapToSource(proxy->index(r, 0)).row();
            m_holding = true;
        });
        m_conns << connect(src, &QAbstractItemModel::layoutChanged, this, [this] {
            if (!m_sourceReset) return;
            m_sourceReset = false;
            if (m_grouped) {
                auto* proxy = qobject_cast<QAbstractProxyModel*>(m_src.data());
                if (m_holding && proxy && proxy->sourceModel()) {
                    // rowOfBase inverts the proxy's new mapping, base row to proxy row or -1 when
                    // hidden; remap sends each held proxy row through its base row to its new
                    // proxy row and drops the ones gone.
                    QVector<int> rowOfBase(proxy->sourceModel()->rowCount(), -1);
                    const int n = proxy->rowCount();
                    for (int p = 0; p < n; ++p) {
                        const int b = proxy->mapToSource(proxy->index(p, 0)).row();
                        if (b >= 0 && b < rowOfBase.size()) rowOfBase[b] = p;
                    }
                    remap([&](int r) {
                        const int b = m_heldBase.value(r, -1);
                        return b < 0 ? -1 : rowOfBase.value(b, -1);
                    });
                } else {
                    m_grouped = false; // the rows pass through until grouped again
                    m_shown = RowGroups();
                    m_layout.clear();
                    m_rowOfSource.clear();
                }
            }
            m_holding = false;
            m_heldBase.clear();
            // remap only keeps the old groups on show; the groups are made again for the new
            // order.
            regroup(false);
            m_resetOpen = false;
            endResetModel();
        });
        if (auto* proxy = qobject_cast<QAbstractProxyModel*>(src); proxy && proxy->sourceModel()) {
            // rows put in or taken out of the proxy's source while its layout changes: the
            // records held move with them
            QAbstractItemModel* base = proxy->sourceModel();
            // Between the proxy's layoutAboutToBeChanged and layoutChanged, base rows put in move
            // the recorded rows at or after them down by the count.
            m_conns << connect(base, &QAbstractItemModel::rowsAboutToBeInserted, this,
                               [this](const QModelIndex&, int f, int l) {
                                   if (!m_holding) return;
                                   for (int& b : m_heldBase)
                                       if (b >= f) b += l - f + 1;
                               });
            m_conns << connect(base, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                               [this](const QModelIndex&, int f, int l) {
                                   if (!m_holding) return;
                                   // Removed base rows become -1 and later ones move up: f 2, l 3
                                   // turns 5 into 3 and 2 into -1.
                                   for (int& b : m_heldBase)
                                       if (b > l)
                                           b -= l - f + 1;
                                       else if (b >= f)
                                           b = -1;
                               });
        }
        m_conns << connect(src, &QAbstractItemModel::rowsAboutToBeInserted, this,
                           [this](const QModelIndex&, int f, int l) {
                               if (m_resetOpen) return;
                               // Flat: the insertion is forwarded and m_forwarding tells
                               // rowsInserted to close it. Grouped with rows added past the rows
                               // laid out: nothing shown moves, so no signal goes out.
                               if (!m_grouped) {
                                   beginInsertRows({}, f, l);
                                   m_forwarding = true;
                               } else if (f < m_rowOfSource.size()) {
                                   // rows shown move down
                                   beginResetModel();
                                   m_resetOpen = m_rowReset = true;
                               }
                           });
        m_conns << connect(src, &QAbstractItemModel::rowsInserted, this,
                           [this](const QModelIndex&, int f, int l) {
                               const int count = l - f + 1;
                               if (m_forwarding) {
                                   m_forwarding = false;
                                   endInsertRows();
                               } else if (m_rowReset) {
                                   m_rowReset = false;
                                   // Shown source rows at or after f move down by count.
                                   remap([f, count](int r) { return r >= f ? r + count : r; });
                                   m_resetOpen = false;
                                   endResetModel();
                               }
                               // rows the work has still to read need no new start
                               if (m_groupCol >= 0 && !m_work.takesRowsFrom(f)) regroup(false);
                           });
        m_conns << connect(src, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                           [this](const QModelIndex&, int f, int l) {
                               if (m_resetOpen) return;
                               if (!m_grouped) {
                                   beginRemoveRows({}, f, l);
                                   m_forwarding = true;
                               } else {
                                   // Grouped: removed rows may be shown anywhere, so a reset
                                   // covers the removal.
                                   beginResetModel();
                                   m_resetOpen = m_rowReset = true;
                               }
                           });
        m_conns << connect(
            src, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int f, int l) {
                const int count = l - f + 1;
                if (m_forwarding) {
                    m_forwarding = false;
                    endRemoveRows();
                } else if (m_rowReset) {
                    m_rowReset = false;
                    // Removed rows leave their groups and later ones move up; remap drops groups
                    // left empty.
                    remap([f, l, count](int r) { return r < f ? r : r > l ? r - count : -1; });
                    m_resetOpen = false;
                    endResetModel();
                }
                // Every removal regroups, since counts and sums have changed.
                if (m_groupCol >= 0) regroup(false);
            });
        m_conns << connect(
            src, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& tl, const QModelIndex& br) {
                if (m_resetOpen) return;
                if (!m_grouped) {
                    emit dataChanged(index(tl.row(), tl.column()), index(br.row(), br.column()));
                } else {
                    // Each changed row is signalled at its shown position; rows in collapsed
                    // groups have none.
                    for (int r = tl.row(); r <= br.row(); ++r) {
                        const int shown = rowOfSource(r);
                        if (shown >= 0)
                            emit dataChanged(index(shown, tl.column()), index(shown, br.column()));
                    }
                }
                if (m_groupCol < 0) return;
                // only a value the groups are made of makes them again
                auto within = [&](int c) { return c >= tl.column() && c <= br.column(); };
                bool mine = within(m_groupCol) || within(m_orderCol);
                for (int c : std::as_const(m_sumCols))
                    mine = mine || within(c);
                if (mine) regroup(false);
            });
        m_conns << connect(src, &QAbstractItemModel::headerDataChanged, this,
                           &QAbstractItemModel::headerDataChanged);
        if (m_proxySrc)
            // its new order is in place: group it
            m_conns << connect(m_proxySrc, &GridFilterProxy::busyChanged, this, [this](bool busy) {
                // Grouping waits while the proxy is busy; once it is idle the pending step runs,
                // unless a step is already under way.
                if (!busy && m_work.active() && !m_stepping) step(true);
            });
    }
    regroup(false);
    m_resetOpen = false;
    endResetModel();
}

void GroupModel::regroup(bool mayFetch)
{
    // With no group column or no source, pending work and slices stop and the rows pass through
    // flat.
    if (m_groupCol < 0 || !m_src) {
        m_work.stop();
        m_timer.stop();
        if (m_grouped) showFlat();
        setBusy(false);
        return;
    }
    m_work.start(m_groupCol, m_orderCol, m_sumCols);
    if (m_stepping) return; // the step under way starts it again
    step(mayFetch);
}

void GroupModel::step(bool mayFetch)
{
    if (!m_work.active()) return;
    if (m_proxySrc && m_proxySrc->isBusy()) {
        // grouped once the proxy's order is in place
        m_timer.stop();
        setBusy(true);
        return;
    }
    m_stepping = true;
    // No fetching while a reset is open; run then stops at the rows read so far.
    const bool done = m_work.run(m_src, QDeadlineTimer(m_sliceMs), mayFetch && !m_resetOpen);
    m_stepping = false;
    if (!done) {
        m_timer.start();
        setBusy(true);
        return;
    }
    m_timer.stop();
    // run also returns true for work stopped meanwhile, so only work still active is installed.
    if (m_work.active()) install(m_work.take());
    setBusy(false);
}

void GroupModel::finish()
{
    if (!m_busy) return;
    if (m_proxySrc && m_proxySrc->isBusy()) m_proxySrc->finish(); // its order, then the groups
    if (m_work.active()) {
        m_stepping = true;
        m_work.run(m_src, QDeadlineTimer(QDeadlineTimer::Forever), !m_resetOpen);
        m_stepping = false;
        if (m_work.active()) install(m_work.take());
    }
    m_timer.stop();
    setBusy(false);
}

void GroupModel::setBusy(bool busy)
{
    if (busy == m_busy) return;
    m_busy = busy;
    m_cursor.set(busy);
    emit busyChanged(busy);
}

void GroupModel::install(RowGroups groups)
{
    const bool own = !m_resetOpen;
    // install can run inside a reset handler, so it opens its own reset only when none is open.
    if (own) beginResetModel();
    m_shown = std::move(groups);
    m_grouped = true;
    layOut();
    if (own) endResetModel();
}

void GroupModel::showFlat()
{
    const bool own = !m_resetOpen;
    if (own) beginResetModel();
    m_grouped = false;
    m_shown = RowGroups();
    m_layout.clear();
    m_rowOfSource.clear();
    if (own) endResetModel();
}

void GroupModel::layOut()
{
    // Each group in sorted order adds a header entry -(g + 1), then its source rows unless its
    // text is collapsed; m_rowOfSource records each shown row's position. Group 1 with rows 4, 6
    // coming first gives -2, 4, 6.
    const int n = m_src ? m_src->rowCount() : 0;
    m_layout.clear();
    m_layout.reserve(m_shown.rows.size() + m_shown.order.size());
    m_rowOfSource = QVector<int>(n, -1);
    for (int g : std::as_const(m_shown.order)) {
        m_layout.append(-(g + 1));
        if (!m_collapsed.isEmpty() && m_collapsed.contains(m_shown.texts[g])) continue;
        for (int k = m_shown.start[g]; k < m_shown.start[g + 1]; ++k) {
            const int r = m_shown.rows[k];
            // Rows past the current row count stay shown but get no reverse entry.
            if (r < n) m_rowOfSource[r] = int(m_layout.size());
            m_layout.append(r);
        }
    }
}

void GroupModel::remap(const std::function<int(int)>& newRow)
{
    // newRow gives each shown row's new number, or -1 to drop it; groups keep their numbers, texts
    // and order.
    RowGroups& s = m_shown;
    const int groups = int(s.texts.size());
    QVector<int> rows;
    rows.reserve(s.rows.size());
    QVector<int> start(groups + 1, 0);
    for (int g = 0; g < groups; ++g) {
        start[g] = int(rows.size());
        for (int k = s.start[g]; k < s.start[g + 1]; ++k) {
            const int r = newRow(s.rows[k]);
            if (r >= 0) rows.append(r);
        }
    }
    start[groups] = int(rows.size());
    s.rows = std::move(rows);
    s.start = std::move(start);
    // a group whose rows all went goes too; the counts and sums are made again by the work
    s.order.removeIf([&s](int g) { return s.count(g) == 0; });
    layOut();
}

// --- what is asked

void GroupModel::setGroupColumn(int col)
{
    if (col == m_groupCol) return;
    m_groupCol = col;
    // Collapsed groups are known by their texts, which mean nothing under another column, so they
    // are cleared first.
    if (!m_collapsed.isEmpty()) {
        m_collapsed.clear();
        if (m_grouped) {
            beginResetModel();
            layOut();
            endResetModel();
        }
    }
    // A request from outside may fetch the rest of the rows.
    regroup(true);
}

void GroupModel::setLabelColumn(int col)
{
    if (col == m_labelCol) return;
    m_labelCol = col;
    // Only header rows show a label, but one signal covers the whole table.
    if (m_grouped && !m_layout.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

void GroupModel::setOrderColumn(int col)
{
    if (col == m_orderCol) return;
    m_orderCol = col;
    if (m_groupCol >= 0) regroup(true);
}

void GroupModel::setSumColumns(const QVector<int>& cols)
{
    if (cols == m_sumCols) return;
    m_sumCols = cols;
    if (m_groupCol >= 0) regroup(true);
}

void GroupModel::setCollapsed(int row, bool collapsed)
{
    // Only header rows collapse. A negative m_layout entry marks one, and -v - 1 gives its group,
    // e.g. -3 is group 2.
    if (!m_grouped || row < 0 || row >= m_layout.size() || m_layout[row] >= 0) return;
    beginResetModel();
    const QString& text = m_shown.texts[-m_layout[row] - 1];
    if (collapsed)
        m_collapsed.insert(text);
    else
        m_collapsed.remove(text);
    layOut();
    endResetModel();
}

bool GroupModel::isCollapsed(int row) const
{
    return m_grouped && row >= 0 && row < m_layout.size() && m_layout[row] < 0 &&
           m_collapsed.contains(m_shown.texts[-m_layout[row] - 1]);
}

void GroupModel::expandAll()
{
    beginResetModel();
    m_collapsed.clear();
    if (m_grouped) layOut();
    endResetModel();
}

void GroupModel::refresh()
{
    if (m_groupCol < 0) return;
    if (!m_collapsed.isEmpty()) {
        m_collapsed.clear(); // kept by their texts, which change
        if (m_grouped) {
            beginResetModel();
            layOut();
            endResetModel();
        }
    }
    regroup(true);
}

// --- what is shown

QVector<GroupModel::Entry> GroupModel::entriesOf(const RowGroups& g, const QSet<QString>* collapsed)
{
    // Built like layOut, but as entries: a header with text, count and sums for each group in
    // order, then its rows unless its text is in collapsed.
    QVector<Entry> out;
    out.reserve(g.rows.size() + g.order.size());
    for (int k : std::as_const(g.order)) {
        out.append(Entry{true, g.texts[k], -1, g.count(k), g.sumsOf(k)});
        if (collapsed && collapsed->contains(g.texts[k])) continue;
        for (int i = g.start[k]; i < g.start[k + 1]; ++i)
            out.append(Entry{false, QString(), g.rows[i], 0, {}});
    }
    return out;
}

GroupModel::Entry GroupModel::entry(int row) const
{
    if (!m_grouped) return Entry{false, QString(), row, 0, {}};
    // A row out of range gives a default Entry.
    if (row < 0 || row >= m_layout.size()) return Entry{};
    const int v = m_layout[row];
    if (v >= 0) return Entry{false, QString(), v, 0, {}};
    const int g = -v - 1;
    return Entry{true, m_shown.texts[g], -1, m_shown.count(g), m_shown.sumsOf(g)};
}

QVector<GroupModel::Entry> GroupModel::allEntries() const
{
    QVector<Entry> out;
    if (!m_src) return out;
    if (m_groupCol < 0) {
        const int n = m_src->rowCount();
        out.reserve(n);
        for (int r = 0; r < n; ++r)
            out.append(Entry{false, QString(), r, 0, {}});
        return out;
    }
    // Ready groups are used as they stand; no collapsed set is passed, so every row appears.
    if (m_grouped && !m_busy) return entriesOf(m_shown, nullptr);
    // not ready yet: the rows as they stand, grouped now
    GroupWork work;
    work.start(m_groupCol, m_orderCol, m_sumCols);
    // A separate GroupWork leaves the running one untouched; with no deadline and no fetching,
    // only the rows read so far take part.
    work.run(m_src, QDeadlineTimer(QDeadlineTimer::Forever), false);
    return entriesOf(work.take(), nullptr);
}

int GroupModel::sourceRowOf(int row) const
{
    if (!m_grouped) return row >= 0 && m_src && row < m_src->rowCount() ? row : -1;
    // Header rows give -1.
    return row >= 0 && row < m_layout.size() && m_layout[row] >= 0 ? m_layout[row] : -1;
}

int GroupModel::rowOfSource(int sourceRow) const
{
    if (!m_grouped)
        return sourceRow >= 0 && m_src && sourceRow < m_src->rowCount() ? sourceRow : -1;
    return sourceRow >= 0 && sourceRow < m_rowOfSource.size() ? m_rowOfSource[sourceRow] : -1;
}

int GroupModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    if (!m_grouped) return m_src ? m_src->rowCount() : 0;
    return int(m_layout.size());
}

int GroupModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_src ? 0 : m_src->columnCount();
}

QVariant GroupModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return QVariant();
    if (!m_grouped) {
        // GroupRole tells a view whether a row is a group header.
        if (role == GroupRole) return false;
        return m_src->index(index.row(), index.column()).data(role);
    }
    const int v = m_layout[index.row()];
    if (v < 0) {
        const int g = -v - 1;
        if (role == GroupRole) return true;
        if (role == SumRole) {
            // SumRole on a header gives the group's sum for that column, found at g ×
            // sumCols.size() + s, or nothing for a column that is not summed.
            const qsizetype s = m_shown.sumCols.indexOf(index.column());
            return s >= 0 ? QVariant(m_shown.sums[qsizetype(g) * m_shown.sumCols.size() + s])
                          : QVariant();
        }
        // The label column shows one marker when the group is collapsed and another when expanded,
        // then the text or a placeholder when it is empty, then the row count.
        if (role == Qt::DisplayRole && index.column() == m_labelCol) {
            const QString& text = m_shown.texts[g];
            return QStringLiteral("%1 %2 (%3)")
                .arg(m_collapsed.contains(text) ? QStringLiteral("\u25b8")
                                                : QStringLiteral("\u25be"),
                     text.isEmpty() ? QStringLiteral("\u2014") : text)
                .arg(m_shown.count(g));
        }
        return QVariant();
    }
    if (role == GroupRole) return false;
    return m_src->index(v, index.column()).data(role);
}

bool GroupModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int sr = sourceRowOf(index.row());
    // Header rows cannot be edited.
    if (sr < 0) return false;
    return m_src->setData(m_src->index(sr, index.column()), value, role);
}

QVariant GroupModel::headerData(int section, Qt::Orientation o, int role) const
{
    return m_src ? m_src->headerData(section, o, role) : QVariant();
}

Qt::ItemFlags GroupModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    const int sr = sourceRowOf(index.row());
    // Header rows are enabled and selectable, nothing more.
    if (sr < 0) return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return m_src->flags(m_src->index(sr, index.column()));
}

// With a group column the grouping reads every row itself.
bool GroupModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_src && m_groupCol < 0 && m_src->canFetchMore({});
}

void GroupModel::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid() && m_src && m_groupCol < 0) m_src->fetchMore({});
}
