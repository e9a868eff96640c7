/*
 * Shows a flat source model's rows sorted by one column and filtered by a substring over chosen
 * columns, doing the work in time-boxed slices. Requests go through start, which runs work against
 * a deadline. When the deadline runs out, start arms a zero-interval single-shot timer whose slice
 * resumes the work, and finish completes it without a deadline. work fetches every row, keeps
 * per-row sort keys and search texts across requests, sorts and matches, and apply installs the
 * result through setRows. While m_identity holds, source row changes pass straight through;
 * otherwise they are folded into m_rows, with hold and release keeping persistent indexes on their
 * source rows.
 */
#include "GridFilterProxy.h"

#include <QApplication>

GridFilterProxy::GridFilterProxy(QObject* parent) : QAbstractProxyModel(parent)
{
    // a slice each time the event loop has been round once
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &GridFilterProxy::slice);
}

GridFilterProxy::~GridFilterProxy()
{
    m_timer.stop();
}

void GridFilterProxy::setSourceModel(QAbstractItemModel* src)
{
    // The whole switch happens inside one reset, so views never see old rows under the new source.
    beginResetModel();
    for (const auto& c : std::as_const(m_conns))
        disconnect(c);
    m_conns.clear();
    QAbstractProxyModel::setSourceModel(src);
    // The asked sort column and filter text stay set, but the rows shown revert to the source's
    // order until a request calls start again.
    m_identity = true;
    m_rows.clear();
    m_proxyOfValid = false;
    dropCaches();
    if (src) {
        // A source reset or layout change is mirrored as a reset: every cache names rows by
        // number, so all are dropped and the view passes through.
        auto resetting = [this] { beginResetModel(); };
        auto reset = [this] {
            m_identity = true;
            m_rows.clear();
            m_proxyOfValid = false;
            dropCaches();
            endResetModel();
        };
        m_conns << connect(src, &QAbstractItemModel::modelAboutToBeReset, this, resetting);
        m_conns << connect(src, &QAbstractItemModel::modelReset, this, reset);
        m_conns << connect(src, &QAbstractItemModel::layoutAboutToBeChanged, this, resetting);
        m_conns << connect(src, &QAbstractItemModel::layoutChanged, this, reset);
        // While passing through, insertions are announced row for row; when sorted or filtered
        // they become a layout change, opened here by hold and closed by release in rowsInserted.
        m_conns << connect(src, &QAbstractItemModel::rowsAboutToBeInserted, this,
                           [this](const QModelIndex&, int f, int l) {
                               if (m_identity)
                                   beginInsertRows({}, f, l);
                               else
                                   hold();
                           });
        m_conns << connect(src, &QAbstractItemModel::rowsInserted, this,
                           [this](const QModelIndex&, int f, int l) { rowsInserted(f, l); });
        m_conns << connect(src, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                           [this](const QModelIndex&, int f, int l) {
                               if (m_identity)
                                   beginRemoveRows({}, f, l);
                               else
                                   hold();
                           });
        m_conns << connect(src, &QAbstractItemModel::rowsRemoved, this,
                           [this](const QModelIndex&, int f, int l) { rowsRemoved(f, l); });
        m_conns << connect(
            src, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& tl, const QModelIndex& br) { sourceDataChanged(tl, br); });
        m_conns << connect(src, &QAbstractItemModel::headerDataChanged, this,
                           &QAbstractItemModel::headerDataChanged);
    }
    endResetModel();
}

int GridFilterProxy::sourceCount() const
{
    return sourceModel() ? sourceModel()->rowCount() : 0;
}

// Forgets everything worked out from the rows; m_rows, the rows shown, is left as it is.
void GridFilterProxy::dropCaches()
{
    m_keys.clear();
    m_keysCol = -1;
    m_sorter.stop();
    m_sortedCol = -1;
    m_search.clear();
    m_pattern.clear();
    m_accepted.clear();
    m_matched = 0;
}

// --- what is asked

void GridFilterProxy::setFilterColumns(const QVector<int>& cols)
{
    if (cols == m_cols) return;
    m_cols = cols;
    // The search texts depend on these columns and are rebuilt; the sort keys stay. Without filter
    // text nothing needs matching, so no work starts.
    m_search.clear();
    m_pattern.clear();
    if (!m_text.isEmpty()) start();
}

void GridFilterProxy::setFilterText(const QString& text)
{
    if (text == m_text) return;
    m_text = text;
    start();
}

void GridFilterProxy::sort(int column, Qt::SortOrder order)
{
    // A different request abandons a sort under way; repeating the same one resumes it, so calls
    // made while busy do not start over.
    if (column != m_sortCol || order != m_order) m_sorter.stop();
    m_sortCol = column;
    m_order = order;
    start();
}

void GridFilterProxy::reapply()
{
    if (isSortedOrFiltered()) start();
}

// --- the work, in slices

void GridFilterProxy::start()
{
    if (!sourceModel()) return;
    // A small list is done within the first slice and shown at once; otherwise the timer carries
    // on and the busy cursor shows.
    if (work(QDeadlineTimer(m_sliceMs))) {
        m_timer.stop();
        setBusy(false);
    } else {
        m_timer.start();
        setBusy(true);
    }
}

void GridFilterProxy::slice()
{
    // An unfinished slice rearms the single-shot timer, so the next one runs after the event loop
    // has had its turn.
    if (!work(QDeadlineTimer(m_sliceMs))) {
        m_timer.start();
        return;
    }
    m_timer.stop();
    setBusy(false);
}

void GridFilterProxy::finish()
{
    if (!isBusy()) return;
    work(QDeadlineTimer(QDeadlineTimer::Forever));
    m_timer.stop();
    setBusy(false);
}

void GridFilterProxy::setBusy(bool busy)
{
    // Only changes pass on, so busyChanged fires once when work starts waiting and once when it
    // ends.
    if (busy == m_busy) return;
    m_busy = busy;
    m_cursor.set(busy);
    emit busyChanged(busy);
}

QString GridFilterProxy::searchText(int row) const
{
    // Builds the text one row is matched against: the chosen columns, or every column when none
    // are chosen, each followed by a separator; chosen columns past the source's count are
    // skipped.
    QAbstractItemModel* src = sourceModel();
    const int n = src->columnCount();
    QString out;
    auto add = [&](int c) {
        const QModelIndex i = src->index(row, c);
        const QVariant raw = i.data(Qt::EditRole);
        // a text shows as itself: skip the formatting done for numbers and dates
        out += raw.userType() == QMetaType::QString ? raw.toString()
                                                    : i.data(Qt::DisplayRole).toString();
        out += QChar(0x1f); // never typed: a match cannot span two cells
    };
    if (m_cols.isEmpty())
        for (int c = 0; c < n; ++c)
            add(c);
    else
        for (int c : m_cols)
            if (c < n) add(c);
    return out;
}

bool GridFilterProxy::work(const QDeadlineTimer& deadline)
{
    // Returns false as soon as the deadline passes; progress stays in the members, so the next
    // call resumes in the same order: fetch the rest, read keys, sort, build texts, match, then
    // apply.
    QAbstractItemModel* src = sourceModel();
    if (!src) return true;
    if (!isSortedOrFiltered()) {
        apply();
        return true;
    }
    // every row takes part: the rest of a long list is read first, a batch at a time
    while (src->canFetchMore({})) {
        const int before = src->rowCount();
        src->fetchMore({});
        if (src->rowCount() == before) break; // the cursor is gone: the rows read so far
        if (deadline.hasExpired()) return false;
    }
    const int n = src->rowCount();
    if (m_sortCol >= 0) {
        // Keys of another column, or more keys than rows, cannot be reused.
        if (m_keysCol != m_sortCol || m_keys.size() > n) {
            m_keys.clear();
            m_keysCol = m_sortCol;
            m_sorter.stop();
            m_sortedCol = -1;
        }
        // Only keys missing at the end are read, e.g. 200 when 1000 are kept and there are 1200
        // rows; any new key voids a finished or partial order.
        if (m_keys.size() < n) {
            m_keys.reserve(n);
            m_sorter.stop();
            m_sortedCol = -1;
            for (int r = m_keys.size(); r < n; ++r) {
                m_keys.append(src->index(r, m_sortCol).data(Qt::EditRole));
                if ((r & 127) == 127 && deadline.hasExpired()) return false;
            }
        }
        if (m_sortedCol == m_sortCol && m_sortedOrder != m_order) {
            // the same column the other way: no need to sort again
            if (m_sortedOrder == Qt::AscendingOrder)
                m_sorter.reverse([this](int a, int b) { return m_keys.less(a, b); });
            else
                m_sorter.reverse([this](int a, int b) { return m_keys.less(b, a); });
            m_sortedOrder = m_order;
        } else if (m_sortedCol != m_sortCol || m_sortedOrder != m_order) {
            if (!m_sorter.started()) {
                m_sorter.start(n);
                m_sortedCol = -1; // that order is being overwritten
            }
            const bool sorted =
                m_order == Qt::AscendingOrder
                    ? m_sorter.run([this](int a, int b) { return m_keys.less(a, b); }, deadline)
                    : m_sorter.run([this](int a, int b) { return m_keys.less(b, a); }, deadline);
            if (!sorted) return false;
            m_sortedCol = m_sortCol;
            m_sortedOrder = m_order;
        }
    }
    if (!m_text.isEmpty()) {
        if (m_search.size() > n) m_search.clear();
        if (m_search.size() < n) {
            m_pattern.clear();
            for (int r = m_search.size(); r < n; ++r) {
                m_search.append(searchText(r));
                // Done once, at row 256, from the average so far plus half: 25,600 bytes over 256
                // rows with n = 10,000 reserves 100 × 10,000 × 1.5 = 1,500,000 bytes.
                if (r == 255 && n > 256)
                    // room for every row at once: growing a block of tens of megabytes
                    // step by step would copy it in one long pause
                    m_search.reserve(n, m_search.bytes() / 256 * n * 3 / 2);
                if ((r & 63) == 63 && deadline.hasExpired()) return false;
            }
        }
        const QByteArray pattern = SearchIndex::fold(m_text);
        // A changed text or row count restarts matching from row 0 with nothing accepted;
        // otherwise matching resumes at m_matched.
        if (pattern != m_pattern || m_accepted.size() != n) {
            m_pattern = pattern;
            m_accepted = QVector<bool>(n, false);
            m_matched = 0;
        }
        const QByteArrayMatcher matcher(pattern);
        // Blocks of 8192 rows with a deadline check between them: n = 20,000 matches 0–8192,
        // 8192–16384, then 16384–20000.
        while (m_matched < n) {
            const int to = std::min(n, m_matched + 8192);
            m_search.match(matcher, m_matched, to, m_accepted);
            m_matched = to;
            if (m_matched < n && deadline.hasExpired()) return false;
        }
    }
    apply();
    return true;
}

void GridFilterProxy::apply()
{
    if (!isSortedOrFiltered()) {
        // Going back to pass-through is a layout change too, made only if the view was not already
        // passing through.
        if (!m_identity) setRows(true, {});
        return;
    }
    // Needs the work finished, with the order and accepted flags covering every source row.
    // Example: order 2, 0, 1 with row 0 rejected shows rows 2, 1.
    const int n = sourceCount();
    const bool sorted = m_sortCol >= 0, filtered = !m_text.isEmpty();
    QVector<int> rows;
    rows.reserve(n);
    for (int i = 0; i < n; ++i) {
        const int r = sorted ? m_sorter.order().at(i) : i;
        if (!filtered || m_accepted.at(r)) rows.append(r);
    }
    setRows(false, std::move(rows));
}

// --- the shown rows

void GridFilterProxy::setRows(bool identity, QVector<int> rows)
{
    hold();
    m_identity = identity;
    m_rows = std::move(rows);
    m_proxyOfValid = false;
    release([](int sourceRow) { return sourceRow; });
}

void GridFilterProxy::hold()
{
    // Opens a layout change and records each persistent index's source row through the current
    // mapping; release must close it.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_heldFrom = persistentIndexList();
    m_heldSource.clear();
    for (const QModelIndex& i : std::as_const(m_heldFrom))
        m_heldSource.append(mapToSource(i).row());
}

void GridFilterProxy::release(const std::function<int(int)>& newSourceRow)
{
    // newSourceRow gives a held row's number after the change, or -1 when it is gone; such
    // indexes, and those whose row is now hidden, become invalid. m_rows must already be in its
    // new state, since mapFromSource rebuilds its map from it.
    QModelIndexList to;
    to.reserve(m_heldFrom.size());
    for (int k = 0; k < m_heldFrom.size(); ++k) {
        const int sr = m_heldSource[k] < 0 ? -1 : newSourceRow(m_heldSource[k]);
        to.append(sr < 0 ? QModelIndex()
                         : mapFromSource(sourceModel()->index(sr, m_heldFrom[k].column())));
    }
    changePersistentIndexList(m_heldFrom, to);
    m_heldFrom.clear();
    m_heldSource.clear();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void GridFilterProxy::rowsInserted(int first, int last)
{
    const int count = last - first + 1;
    // rows appended keep what was worked out for the others; rows put in between do not
    if (first < m_keys.size()) m_keys.clear(), m_keysCol = -1;
    if (first < m_search.size()) m_search.clear();
    // A finished order and match results no longer cover every row, so the next request sorts and
    // matches again.
    m_sorter.stop();
    m_sortedCol = -1;
    m_pattern.clear();
    // While passing through, this closes the insertion begun before; otherwise hold ran then and
    // release closes it below.
    if (m_identity) {
        endInsertRows();
        return;
    }
    // shown next to the row before them, sorted or not, filtered or not
    int at = first == 0 ? 0 : int(m_rows.indexOf(first - 1)) + 1;
    // If row first - 1 is hidden, indexOf gives -1 and the new rows go last. Example: m_rows 5, 2,
    // 7 with row 3 inserted gives at = 2 and rows 6, 2, 3, 8.
    if (at == 0 && first > 0) at = int(m_rows.size());
    for (int& r : m_rows)
        if (r >= first) r += count;
    for (int r = first; r <= last; ++r)
        m_rows.insert(at++, r);
    m_proxyOfValid = false;
    release([first, count](int r) { return r >= first ? r + count : r; });
}

void GridFilterProxy::rowsRemoved(int first, int last)
{
    const int count = last - first + 1;
    dropCaches();
    if (m_identity) {
        endRemoveRows();
        return;
    }
    // Removed rows leave and later ones move up: first 2, last 3 turns 4, 1, 3, 0 into 2, 1, 0.
    QVector<int> rows;
    rows.reserve(m_rows.size());
    for (int r : std::as_const(m_rows))
        if (r < first)
            rows.append(r);
        else if (r > last)
            rows.append(r - count);
    m_rows = std::move(rows);
    m_proxyOfValid = false;
    release([first, last, count](int r) { return r < first ? r : r > last ? r - count : -1; });
}

void GridFilterProxy::sourceDataChanged(const QModelIndex& tl, const QModelIndex& br)
{
    for (int r = tl.row(); r <= br.row(); ++r) {
        // The kept key and text follow the edit, voiding the finished order or the match results,
        // but the shown order stays until the next request.
        if (m_keysCol >= tl.column() && m_keysCol <= br.column() && r < m_keys.size()) {
            m_keys.set(r, sourceModel()->index(r, m_keysCol).data(Qt::EditRole));
            m_sorter.stop();
            m_sortedCol = -1;
        }
        if (r < m_search.size()) {
            m_search.replace(r, searchText(r));
            m_pattern.clear();
        }
    }
    if (m_identity) {
        emit dataChanged(index(tl.row(), tl.column()), index(br.row(), br.column()));
        return;
    }
    // Rows shown are scattered, so each changed row still shown gets its own signal; hidden ones
    // get none.
    for (int r = tl.row(); r <= br.row(); ++r) {
        const QModelIndex p = mapFromSource(sourceModel()->index(r, 0));
        if (p.isValid()) emit dataChanged(index(p.row(), tl.column()), index(p.row(), br.column()));
    }
}

// --- mapping

QModelIndex GridFilterProxy::mapToSource(const QModelIndex& proxy) const
{
    if (!proxy.isValid() || !sourceModel()) return {};
    const int r = m_identity ? proxy.row() : m_rows.value(proxy.row(), -1);
    return r < 0 ? QModelIndex() : sourceModel()->index(r, proxy.column());
}

QModelIndex GridFilterProxy::mapFromSource(const QModelIndex& source) const
{
    if (!source.isValid()) return {};
    if (m_identity) return index(source.row(), source.column());
    // Rebuilt on first use after m_rows changes, which each change marks by clearing
    // m_proxyOfValid.
    if (!m_proxyOfValid) {
        m_proxyOf = QVector<int>(sourceCount(), -1);
        for (int i = 0; i < m_rows.size(); ++i)
            if (m_rows[i] < m_proxyOf.size()) m_proxyOf[m_rows[i]] = i;
        m_proxyOfValid = true;
    }
    const int p = m_proxyOf.value(source.row(), -1);
    return p < 0 ? QModelIndex() : index(p, source.column());
}

QModelIndex GridFilterProxy::index(int row, int column, const QModelIndex& parent) const
{
    // A flat table: a valid parent, or a row or column out of range, gives an invalid index.
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return {};
    return createIndex(row, column);
}

int GridFilterProxy::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    return m_identity ? sourceCount() : int(m_rows.size());
}

int GridFilterProxy::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

bool GridFilterProxy::hasChildren(const QModelIndex& parent) const
{
    return !parent.isValid() && rowCount() > 0 && columnCount() > 0;
}
