#include "GridModels.h"

#include <QCollator>
#include <QDate>
#include <algorithm>

namespace {
// Names sort as people expect: without regard to case, accents after their letter.
const QCollator& collator()
{
    static const QCollator c = [] {
        QCollator col(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
        col.setCaseSensitivity(Qt::CaseInsensitive);
        col.setNumericMode(true);
        return col;
    }();
    return c;
}
} // namespace

GridFilterProxy::GridFilterProxy(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortRole(Qt::EditRole);
    setDynamicSortFilter(false);
}

void GridFilterProxy::setSourceModel(QAbstractItemModel* src)
{
    if (sourceModel()) disconnect(sourceModel(), nullptr, this, nullptr);
    QSortFilterProxyModel::setSourceModel(src);
    if (!src) return;
    // any change of the rows makes the kept keys and texts stale; rows appended at the end
    // (a fetch) only add texts, made when first searched
    connect(src, &QAbstractItemModel::modelReset, this, &GridFilterProxy::dropCaches);
    connect(src, &QAbstractItemModel::layoutChanged, this, &GridFilterProxy::dropCaches);
    connect(src, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int) {
                m_keyColumn = -1;
                if (first < m_search.size()) m_search.clear();
            });
    connect(src, &QAbstractItemModel::rowsRemoved, this, &GridFilterProxy::dropCaches);
    connect(src, &QAbstractItemModel::dataChanged, this, &GridFilterProxy::dropCaches);
}

void GridFilterProxy::dropCaches()
{
    m_keyColumn = -1;
    m_textKeys.clear();
    m_valueKeys.clear();
    m_isText.clear();
    m_search.clear();
}

void GridFilterProxy::setFilterColumns(const QVector<int>& cols)
{
    if (cols == m_cols) return;
    m_cols = cols;
    m_search.clear();
    if (!m_text.isEmpty()) invalidateFilter();
}

void GridFilterProxy::setFilterText(const QString& text)
{
    if (text == m_text) return;
    m_text = text;
    invalidateFilter();
}

QString GridFilterProxy::searchText(int row) const
{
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
        for (int c = 0; c < n; ++c) add(c);
    else
        for (int c : m_cols)
            if (c < n) add(c);
    return out.toCaseFolded();
}

bool GridFilterProxy::filterAcceptsRow(int row, const QModelIndex& parent) const
{
    if (m_text.isEmpty() || parent.isValid()) return true;
    const int n = sourceModel()->rowCount();
    if (m_search.size() > n) m_search.clear();
    if (m_search.size() < n) {
        m_search.reserve(n);
        for (int r = int(m_search.size()); r < n; ++r) m_search.append(searchText(r));
    }
    return m_search.at(row).contains(m_text.toCaseFolded());
}

void GridFilterProxy::buildSortKeys(int column)
{
    QAbstractItemModel* src = sourceModel();
    const int n = src ? src->rowCount() : 0;
    m_textKeys.clear();
    m_valueKeys.clear();
    m_isText = QVector<bool>(n, false);
    m_valueKeys.reserve(n);
    for (int r = 0; r < n; ++r) {
        const QVariant v = src->index(r, column).data(Qt::EditRole);
        if (v.userType() == QMetaType::QString) m_isText[r] = true;
        m_valueKeys.append(v);
    }
    if (m_isText.contains(true)) {
        m_textKeys.reserve(n);
        for (int r = 0; r < n; ++r)
            m_textKeys.append(collator().sortKey(m_isText[r] ? m_valueKeys[r].toString() : QString()));
    }
    m_keyColumn = column;
}

void GridFilterProxy::sort(int column, Qt::SortOrder order)
{
    if (column >= 0 && sourceModel() &&
        (m_keyColumn != column || m_valueKeys.size() != sourceModel()->rowCount()))
        buildSortKeys(column);
    QSortFilterProxyModel::sort(column, order);
}

bool GridFilterProxy::lessThan(const QModelIndex& a, const QModelIndex& b) const
{
    const bool cached = a.column() == m_keyColumn && a.row() < m_valueKeys.size() &&
                        b.row() < m_valueKeys.size();
    const QVariant va = cached ? m_valueKeys[a.row()] : a.data(Qt::EditRole);
    const QVariant vb = cached ? m_valueKeys[b.row()] : b.data(Qt::EditRole);
    // empty values first, then by type
    if (va.isNull() || vb.isNull()) return va.isNull() && !vb.isNull();
    switch (va.userType()) {
    case QMetaType::QString:
        if (cached && !m_textKeys.isEmpty())
            return m_textKeys[a.row()].compare(m_textKeys[b.row()]) < 0;
        return collator().compare(va.toString(), vb.toString()) < 0;
    case QMetaType::QDate: return va.toDate() < vb.toDate();
    case QMetaType::Int:
    case QMetaType::LongLong: return va.toLongLong() < vb.toLongLong();
    case QMetaType::Double: return va.toDouble() < vb.toDouble();
    default:
        return QVariant::compare(va, vb) == QPartialOrdering::Less;
    }
}

GroupModel::GroupModel(QObject* parent) : QAbstractTableModel(parent) {}

void GroupModel::setSourceModel(QAbstractItemModel* src)
{
    beginResetModel();
    for (const auto& c : std::as_const(m_conns)) disconnect(c);
    m_conns.clear();
    m_src = src;
    if (src) {
        // pass-through mode forwards fine-grained signals; grouped mode rebuilds
        m_conns << connect(src, &QAbstractItemModel::modelAboutToBeReset, this,
                           [this] { beginResetModel(); });
        m_conns << connect(src, &QAbstractItemModel::modelReset, this, [this] {
            rebuild();
            endResetModel();
        });
        m_conns << connect(src, &QAbstractItemModel::layoutAboutToBeChanged, this,
                           [this] { beginResetModel(); });
        m_conns << connect(src, &QAbstractItemModel::layoutChanged, this, [this] {
            rebuild();
            endResetModel();
        });
        m_conns << connect(src, &QAbstractItemModel::rowsAboutToBeInserted, this,
                           [this](const QModelIndex&, int f, int l) {
                               if (m_groupCol < 0) beginInsertRows({}, f, l);
                               else beginResetModel();
                           });
        m_conns << connect(src, &QAbstractItemModel::rowsInserted, this, [this] {
            rebuild();
            if (m_groupCol < 0) endInsertRows();
            else endResetModel();
        });
        m_conns << connect(src, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                           [this](const QModelIndex&, int f, int l) {
                               if (m_groupCol < 0) beginRemoveRows({}, f, l);
                               else beginResetModel();
                           });
        m_conns << connect(src, &QAbstractItemModel::rowsRemoved, this, [this] {
            rebuild();
            if (m_groupCol < 0) endRemoveRows();
            else endResetModel();
        });
        m_conns << connect(src, &QAbstractItemModel::dataChanged, this,
                           [this](const QModelIndex& tl, const QModelIndex& br) {
                               if (m_groupCol >= 0) {
                                   beginResetModel();
                                   rebuild();
                                   endResetModel();
                                   return;
                               }
                               emit dataChanged(index(tl.row(), tl.column()),
                                                index(br.row(), br.column()));
                           });
        m_conns << connect(src, &QAbstractItemModel::headerDataChanged, this,
                           &QAbstractItemModel::headerDataChanged);
    }
    rebuild();
    endResetModel();
}

void GroupModel::setGroupColumn(int col)
{
    if (col == m_groupCol) return;
    beginResetModel();
    m_groupCol = col;
    m_collapsed.clear();
    rebuild();
    endResetModel();
}

QVector<GroupModel::Entry> GroupModel::build(bool includeCollapsed) const
{
    QVector<Entry> out;
    if (!m_src) return out;
    const int n = m_src->rowCount();
    if (m_groupCol < 0) {
        out.reserve(n);
        for (int r = 0; r < n; ++r) out.append(Entry{false, QString(), r, 0});
        return out;
    }
    // stable by group value, keeping the source's (sorted) order inside a group
    QVector<QPair<QString, int>> rows;
    rows.reserve(n);
    for (int r = 0; r < n; ++r)
        rows.append({m_src->index(r, m_groupCol).data(Qt::DisplayRole).toString(), r});
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return collator().compare(a.first, b.first) < 0;
    });
    for (int i = 0; i < rows.size();) {
        int j = i;
        while (j < rows.size() && rows[j].first == rows[i].first) ++j;
        out.append(Entry{true, rows[i].first, -1, j - i});
        if (includeCollapsed || !m_collapsed.contains(rows[i].first))
            for (int k = i; k < j; ++k) out.append(Entry{false, QString(), rows[k].second, 0});
        i = j;
    }
    return out;
}

void GroupModel::rebuild()
{
    if (m_groupCol < 0) {
        // pass-through: row i is source row i, no table to keep
        m_entries.clear();
        m_rowOfSource.clear();
        return;
    }
    m_entries = build(false);
    m_rowOfSource = QVector<int>(m_src ? m_src->rowCount() : 0, -1);
    for (int i = 0; i < m_entries.size(); ++i)
        if (!m_entries[i].group) m_rowOfSource[m_entries[i].sourceRow] = i;
}

QVector<GroupModel::Entry> GroupModel::allEntries() const
{
    return build(true);
}

void GroupModel::setCollapsed(int row, bool collapsed)
{
    if (m_groupCol < 0 || row < 0 || row >= m_entries.size() || !m_entries[row].group) return;
    beginResetModel();
    if (collapsed) m_collapsed.insert(m_entries[row].text);
    else m_collapsed.remove(m_entries[row].text);
    rebuild();
    endResetModel();
}

bool GroupModel::isCollapsed(int row) const
{
    return m_groupCol >= 0 && row >= 0 && row < m_entries.size() && m_entries[row].group &&
           m_collapsed.contains(m_entries[row].text);
}

void GroupModel::expandAll()
{
    beginResetModel();
    m_collapsed.clear();
    rebuild();
    endResetModel();
}

int GroupModel::sourceRowOf(int row) const
{
    if (m_groupCol < 0) return row >= 0 && m_src && row < m_src->rowCount() ? row : -1;
    return row >= 0 && row < m_entries.size() ? m_entries[row].sourceRow : -1;
}

int GroupModel::rowOfSource(int sourceRow) const
{
    if (m_groupCol < 0) return sourceRow >= 0 && m_src && sourceRow < m_src->rowCount() ? sourceRow : -1;
    return sourceRow >= 0 && sourceRow < m_rowOfSource.size() ? m_rowOfSource[sourceRow] : -1;
}

int GroupModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    if (m_groupCol < 0) return m_src ? m_src->rowCount() : 0;
    return int(m_entries.size());
}

int GroupModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_src ? 0 : m_src->columnCount();
}

QVariant GroupModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return QVariant();
    if (m_groupCol < 0) {
        if (role == GroupRole) return false;
        return m_src->index(index.row(), index.column()).data(role);
    }
    const Entry& e = m_entries[index.row()];
    if (e.group) {
        if (role == GroupRole) return true;
        if (role == Qt::DisplayRole && index.column() == 0)
            return QStringLiteral("%1 %2 (%3)")
                .arg(m_collapsed.contains(e.text) ? QStringLiteral("\u25b8")
                                                  : QStringLiteral("\u25be"),
                     e.text.isEmpty() ? QStringLiteral("\u2014") : e.text)
                .arg(e.count);
        return QVariant();
    }
    if (role == GroupRole) return false;
    return m_src->index(e.sourceRow, index.column()).data(role);
}

bool GroupModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int sr = sourceRowOf(index.row());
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
    if (sr < 0) return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return m_src->flags(m_src->index(sr, index.column()));
}

bool GroupModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_src && m_src->canFetchMore({});
}

void GroupModel::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid() && m_src) m_src->fetchMore({});
}
