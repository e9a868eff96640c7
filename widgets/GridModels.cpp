#include "GridModels.h"

#include <QHash>

#include <algorithm>

GroupModel::GroupModel(QObject* parent) : QAbstractTableModel(parent) {}

void GroupModel::setSourceModel(QAbstractItemModel* src)
{
    beginResetModel();
    for (const auto& c : std::as_const(m_conns))
        disconnect(c);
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
                               if (m_groupCol < 0)
                                   beginInsertRows({}, f, l);
                               else
                                   beginResetModel();
                           });
        m_conns << connect(src, &QAbstractItemModel::rowsInserted, this, [this] {
            rebuild();
            if (m_groupCol < 0)
                endInsertRows();
            else
                endResetModel();
        });
        m_conns << connect(src, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                           [this](const QModelIndex&, int f, int l) {
                               if (m_groupCol < 0)
                                   beginRemoveRows({}, f, l);
                               else
                                   beginResetModel();
                           });
        m_conns << connect(src, &QAbstractItemModel::rowsRemoved, this, [this] {
            rebuild();
            if (m_groupCol < 0)
                endRemoveRows();
            else
                endResetModel();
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

void GroupModel::setLabelColumn(int col)
{
    if (col == m_labelCol) return;
    m_labelCol = col;
    if (m_groupCol >= 0 && !m_entries.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

void GroupModel::setOrderColumn(int col)
{
    if (col == m_orderCol) return;
    beginResetModel();
    m_orderCol = col;
    rebuild();
    endResetModel();
}

void GroupModel::setSumColumns(const QVector<int>& cols)
{
    if (cols == m_sumCols) return;
    beginResetModel();
    m_sumCols = cols;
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
        for (int r = 0; r < n; ++r)
            out.append(Entry{false, QString(), r, 0, {}});
        return out;
    }
    // the groups in the order their value first appears, each with its rows in the source's
    // (sorted) order; values the collator finds equal ("Emile", "emile") stay apart, each in
    // its own group
    QHash<QString, int> groupOf;
    QStringList texts;
    QVector<QVector<int>> members;
    QVector<QVector<double>> sums;
    for (int r = 0; r < n; ++r) {
        const QString text = m_src->index(r, m_groupCol).data(Qt::DisplayRole).toString();
        auto it = groupOf.constFind(text);
        int g;
        if (it == groupOf.cend()) {
            g = int(texts.size());
            groupOf.insert(text, g);
            texts << text;
            members.append(QVector<int>());
            sums.append(QVector<double>(m_sumCols.size(), 0.0));
        } else {
            g = *it;
        }
        members[g].append(r);
        for (int s = 0; s < m_sumCols.size(); ++s)
            sums[g][s] += m_src->index(r, m_sumCols[s]).data(Qt::EditRole).toDouble();
    }
    const int orderCol = m_orderCol >= 0 ? m_orderCol : m_groupCol;
    SortKeys keys;
    keys.reserve(int(texts.size()));
    for (const QVector<int>& rows : std::as_const(members))
        keys.append(m_src->index(rows.first(), orderCol).data(Qt::EditRole));
    QVector<int> order(texts.size());
    for (int g = 0; g < order.size(); ++g)
        order[g] = g;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (keys.less(a, b)) return true;
        if (keys.less(b, a)) return false;
        return texts[a] < texts[b];
    });
    out.reserve(n + order.size());
    for (int g : std::as_const(order)) {
        out.append(Entry{true, texts[g], -1, int(members[g].size()), sums[g]});
        if (includeCollapsed || !m_collapsed.contains(texts[g]))
            for (int r : std::as_const(members[g]))
                out.append(Entry{false, QString(), r, 0, {}});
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
    if (collapsed)
        m_collapsed.insert(m_entries[row].text);
    else
        m_collapsed.remove(m_entries[row].text);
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

void GroupModel::refresh()
{
    if (m_groupCol < 0) return;
    beginResetModel();
    m_collapsed.clear(); // kept by their texts, which change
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
    if (m_groupCol < 0)
        return sourceRow >= 0 && m_src && sourceRow < m_src->rowCount() ? sourceRow : -1;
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
        if (role == SumRole) {
            const int s = m_sumCols.indexOf(index.column());
            return s >= 0 ? QVariant(e.sums.value(s)) : QVariant();
        }
        if (role == Qt::DisplayRole && index.column() == m_labelCol)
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
