/*
 * The constructor copies each visible column's description, lets any pending sort, filter and
 * grouping finish, then fixes the row order. Ungrouped, it only counts the proxy's rows. Grouped,
 * it lists one entry per group row or record. datasetRow() turns an entry into a dataset row, and
 * the cell readers then read the dataset by that row and the column's dataset index.
 */
#include "GridContent.h"

#include "Grid.h"
#include "Progress.h"

#include <QHeaderView>
#include <QTableView>

bool GridContent::fetchAll(Grid* grid, const QString& label)
{
    Dataset* ds = grid ? grid->dataset() : nullptr;
    if (!ds || !ds->isActive() || ds->allFetched()) return true;
    ProgressScope progress(label, 0);
    while (!ds->allFetched()) {
        // Rows are fetched in chunks of 4096. After each chunk the progress gets the row count,
        // and a false from it stops with rows still unfetched.
        ds->fetchMore(4096, 100);
        if (!progress.advance(ds->rowCount())) return false;
    }
    return true;
}

GridContent::GridContent(Grid* grid) : m_grid(grid), m_ds(grid ? grid->dataset() : nullptr)
{
    // Without an active dataset the object stays empty: no columns and no entries.
    if (!grid || !m_ds || !m_ds->isActive()) return;
    // a grid never shown still has its heading unless a page hid it
    m_headings = !grid->view()->horizontalHeader()->isHidden();
    const QStringList footers = grid->footerFields();
    for (const QString& name : grid->visibleFields()) {
        const Field* f = m_ds->field(name);
        // A visible field the dataset lacks is skipped, which keeps m_columns and m_fields aligned
        // index for index.
        if (!f) continue;
        Column c;
        c.field = name;
        c.index = m_ds->fieldIndex(name);
        c.title = grid->columnTitle(name);
        c.widthPx = grid->columnWidth(name);
        c.kind = f->type;
        c.scale = f->scale;
        c.numeric = f->isNumeric();
        c.checkBox = grid->isCheckBoxColumn(name);
        if (footers.contains(name)) {
            c.footer = grid->footerText(name);
            m_hasFooter = true;
        }
        m_columns << c;
        m_fields << *f;
    }

    grid->proxy()->finish();  // a sort or filter still going on: its rows, in its order
    grid->groups()->finish(); // and its groups
    GroupModel* groups = grid->groups();
    m_grouped = groups->groupColumn() >= 0;
    if (!m_grouped) {
        // Ungrouped, only the count is kept; datasetRow() maps each entry through the proxy when
        // it is asked.
        m_records = grid->proxy()->rowCount();
        return;
    }
    const QString groupTitle = grid->columnTitle(grid->groupField());
    const QVector<GroupModel::Entry> all = groups->allEntries();
    m_entries.reserve(all.size());
    GridFilterProxy* proxy = grid->proxy();
    // where each column's group sum sits among the entry's sums (-1: none)
    QVector<int> sumOf;
    for (const Column& c : std::as_const(m_columns)) {
        // -1 when the group model sums nothing in this column's dataset index.
        sumOf << int(groups->sumColumns().indexOf(c.index));
        if (sumOf.last() >= 0) m_hasGroupSums = true;
    }
    for (const GroupModel::Entry& e : all) {
        if (e.group) {
            // A group with an empty value reads "Ville: — (3)".
            const QString value = e.text.isEmpty() ? QStringLiteral("\u2014") : e.text;
            m_groupTexts << QStringLiteral("%1: %2 (%3)").arg(groupTitle, value).arg(e.count);
            QStringList sums;
            for (int c = 0; c < m_columns.size(); ++c)
                sums << (sumOf[c] >= 0 ? grid->totalText(m_columns[c].field, e.sums.value(sumOf[c]))
                                       : QString());
            m_groupSums << sums;
            // Group k, counting from 0, is stored as -(k+1), so the first group row gets -1 and 0
            // stays a valid dataset row.
            m_entries << -int(m_groupTexts.size());
        } else {
            // e.sourceRow is used as a proxy row and mapped to its dataset row.
            m_entries << proxy->mapToSource(proxy->index(e.sourceRow, 0)).row();
            ++m_records;
        }
    }
}

int GridContent::entryCount() const
{
    return m_grouped ? int(m_entries.size()) : m_records;
}

QString GridContent::groupSum(int entry, int column) const
{
    if (!isGroupRow(entry)) return QString();
    // -m_entries[entry] - 1 turns -1 back into group 0.
    return m_groupSums.value(-m_entries[entry] - 1).value(column);
}

bool GridContent::isGroupRow(int entry) const
{
    // An out-of-range entry reads as 0 and is therefore not a group row.
    return m_grouped && m_entries.value(entry) < 0;
}

QString GridContent::groupText(int entry) const
{
    return isGroupRow(entry) ? m_groupTexts.value(-m_entries[entry] - 1) : QString();
}

int GridContent::datasetRow(int entry) const
{
    if (m_grouped) {
        const int r = m_entries.value(entry, -1);
        return r < 0 ? -1 : r;
    }
    if (!m_grid || entry < 0 || entry >= m_records) return -1;
    GridFilterProxy* proxy = m_grid->proxy();
    // Mapped on each call, so the result follows the proxy's order at that time.
    return proxy->mapToSource(proxy->index(entry, 0)).row();
}

QVariant GridContent::value(int row, int column) const
{
    // The guarded pointer is null once the dataset is gone, which gives an empty value.
    if (!m_ds || row < 0 || row >= m_ds->rowCount() || column < 0 || column >= m_columns.size())
        return QVariant();
    return m_ds->value(row, m_columns[column].index);
}

QString GridContent::text(int row, int column) const
{
    const QString t = fullText(row, column);
    // A memo shows only its text before the first line break.
    if (m_columns.value(column).kind == fb::Column::TextBlob)
        return t.section(QLatin1Char('\n'), 0, 0);
    return t;
}

QString GridContent::fullText(int row, int column) const
{
    const QVariant v = value(row, column);
    if (v.isNull()) return QString();
    return DatasetModel::displayText(m_fields[column], v);
}

bool GridContent::isChecked(int row, int column) const
{
    const QVariant v = value(row, column);
    // A string is ticked only for "O" or "o", so "1" held as text is not. Any other type goes
    // through toInt().
    if (v.userType() == QMetaType::QString)
        return v.toString().compare(QLatin1String("O"), Qt::CaseInsensitive) == 0;
    return v.toInt() != 0;
}
