/*
 * Shows a data source's dataset in a table. The dataset feeds a DatasetModel, which a
 * GridFilterProxy (sort and filter) wraps, and which a GroupModel wraps in turn; the QTableView
 * shows that last model. The grid keeps the dataset's current row and the view's selected row in
 * step in both directions, using m_syncing as a guard, and maps rows between view and dataset
 * through the two wrapping models. Column settings kept by field name (listed fields, titles,
 * widths, groups, sums) are applied again whenever the dataset, its rows or the locale change.
 * Group rows span columns, and a footer shows totals of chosen columns over the filtered rows.
 */
#include "Grid.h"

#include <QEvent>

#include "Dialogs.h"
#include "Refusals.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

// Totals under the grid, each under its column.
class GridFooter : public QWidget
{
public:
    explicit GridFooter(Grid* g) : QWidget(g), m_grid(g)
    {
        // One text line high plus 6 pixels of padding. The footer stays hidden until a total is
        // asked for.
        setMinimumHeight(fontMetrics().height() + 6);
        setVisible(false);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().alternateBase());
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(0, 0, width(), 0);
        p.setPen(palette().color(QPalette::Text));
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        QHeaderView* h = m_grid->m_view->horizontalHeader();
        // Footer cells are shifted right by the row header's width when that header is shown, so
        // they line up with the columns above.
        const int x0 = m_grid->m_view->verticalHeader()->isVisible()
                           ? m_grid->m_view->verticalHeader()->width()
                           : 0;
        for (const QString& field : std::as_const(m_grid->m_footerFields)) {
            const int col = m_grid->m_model->columnOf(field);
            if (col < 0 || h->isSectionHidden(col)) continue;
            // Example: section at viewport x 120, frame width 1, no row header gives a cell at x
            // 121. Its width is 4 pixels less than the section, so right-aligned text clears the
            // cell edge.
            const QRect r(x0 + h->sectionViewportPosition(col) + m_grid->m_view->frameWidth(), 0,
                          h->sectionSize(col) - 4, height());
            p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, m_grid->footerText(field));
        }
    }

private:
    Grid* m_grid;
};

Grid::Grid(QWidget* parent)
    : QWidget(parent), m_view(new QTableView(this)), m_filter(new QLineEdit(this)),
      m_footer(nullptr), m_model(new DatasetModel(static_cast<DataSource*>(nullptr), this)),
      m_proxy(new GridFilterProxy(this)), m_groups(new GroupModel(this))
{
    // Order matters: buildLayout creates the footer that connectView wires to, and setUpView sets
    // the model before connectView uses the view's selection model.
    buildLayout();
    buildModels();
    setUpView();
    connectView();
}

void Grid::buildLayout()
{
    // a refused value is named by its column's heading here
    Refusals::addCaptions(
        this, this, [this] { return dataset(); },
        [this](const QString& field) {
            // A listed column is named by its title or heading. Any other field is named only by a
            // title set for it, otherwise by nothing.
            return m_columns.contains(field) ? columnTitle(field) : m_titles.value(field);
        });
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);
    m_filter->setPlaceholderText(tr("Filter"));
    m_filter->setClearButtonEnabled(true);
    m_filter->setVisible(false);
    m_filter->setObjectName(QStringLiteral("filterBox"));
    lay->addWidget(m_filter);
    lay->addWidget(m_view, 1);
    m_footer = new GridFooter(this);
    lay->addWidget(m_footer);
}

void Grid::buildModels()
{
    delete m_model;
    m_model = new DatasetModel(&m_viewSource, this);
    m_proxy->setSourceModel(m_model);
    m_groups->setSourceModel(m_proxy);
    // rows read anew (a refresh) are sorted and filtered again
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        // Only a sorted or filtered list needs the work again. m_reapplyQueued folds several
        // resets into one queued reapply.
        if (!m_proxy->isSortedOrFiltered() || m_reapplyQueued) return;
        m_reapplyQueued = true;
        // Queued so that it runs after the reset has finished. By then the dataset may be closed,
        // hence the isActive check.
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_reapplyQueued = false;
                Dataset* ds = dataset();
                if (ds && ds->isActive()) m_proxy->reapply();
            },
            Qt::QueuedConnection);
    });
}

void Grid::setUpView()
{
    m_view->setModel(m_groups);
    installDelegate();
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setAlternatingRowColors(true);
    m_view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    // Rows have a fixed height of one text line plus 8 pixels, so row height never depends on
    // content.
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 8);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setVisible(false);
    m_view->horizontalHeader()->setSectionsMovable(true);
    m_view->horizontalHeader()->setHighlightSections(false);
    m_view->horizontalHeader()->setSortIndicatorShown(true);
    // Column -1 means no column shows a sort indicator until the user sorts.
    m_view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_view->horizontalHeader()->setResizeContentsPrecision(100);
    m_view->horizontalHeader()->setSectionsClickable(true);
    setFocusProxy(m_view);
    watchColumnWidths();
}

void Grid::connectView()
{
    connect(m_view->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) {
        const bool same = m_proxy->sortColumn() == col;
        // Clicking the column already sorted ascending sorts it descending. Any other click,
        // including on a descending column, sorts ascending.
        const Qt::SortOrder order = same && m_proxy->sortOrder() == Qt::AscendingOrder
                                        ? Qt::DescendingOrder
                                        : Qt::AscendingOrder;
        sortByField(fieldAt(col), order);
    });
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Grid::viewRowChanged);
    connect(m_view, &QTableView::clicked, this, [this](const QModelIndex& i) {
        // A click on a group row opens or closes the group and spans the rows again. It emits no
        // clicked signal.
        if (m_groups->entry(i.row()).group) {
            m_groups->setCollapsed(i.row(), !m_groups->isCollapsed(i.row()));
            updateSpans();
            return;
        }
        // Rows and columns are passed as dataset row and field name, so receivers never see view
        // positions.
        emit clicked(datasetRowOfView(i.row()), fieldAt(i.column()));
    });
    connect(m_view, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (m_groups->entry(i.row()).group) return;
        emit doubleClicked(datasetRowOfView(i.row()), fieldAt(i.column()));
    });
    connect(m_filter, &QLineEdit::textChanged, this, &Grid::setFilterText);
    connect(m_groups, &QAbstractItemModel::modelReset, this, [this] {
        // A group reset drops the view's selection, so columns, spans and footer are redone and
        // the dataset's current row is selected again.
        applyColumns();
        updateSpans();
        updateFooter();
        if (Dataset* ds = dataset()) syncFromDataset(ds->currentRow());
    });
    connect(m_groups, &QAbstractItemModel::rowsInserted, this, [this] {
        // New rows size the columns only until a sizing with rows has happened.
        if (!m_autoSized) applyColumns();
        updateFooter();
    });
    connect(m_groups, &QAbstractItemModel::rowsRemoved, this, &Grid::updateFooter);
    connect(m_groups, &QAbstractItemModel::dataChanged, this, &Grid::updateFooter);
    // Footer cells follow header sections, so resizing or scrolling sideways repaints them.
    connect(m_view->horizontalHeader(), &QHeaderView::sectionResized, m_footer,
            qOverload<>(&QWidget::update));
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, m_footer,
            qOverload<>(&QWidget::update));
    // Large grouped lists only span rows near the screen, so scrolling or a new range must span
    // again.
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &Grid::updateSpansOnScreen);
    connect(m_view->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &Grid::updateSpansOnScreen);
}

Grid::~Grid()
{
    // the models go first so nothing reads a dataset the adopted source is deleting, and
    // their last signals (the children die after this grid) must not reach it
    m_view->setModel(nullptr);
    disconnect(m_groups, nullptr, this, nullptr);
    disconnect(m_model, nullptr, this, nullptr);
    if (m_bound) disconnect(m_bound, nullptr, this, nullptr);
    if (m_source) disconnect(m_source, nullptr, this, nullptr);
}

void Grid::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LocaleChange) {
        // the texts are made as the cells are painted: paint them again, sized to their new
        // length ("23 Nov 2026" becomes "23 nov. 2026")
        m_autoSized = false;
        applyColumns();
        m_groups->refresh(); // group rows named by dates, months or numbers
        m_view->viewport()->update();
        m_footer->update();
    }
    if (e->type() == QEvent::LanguageChange) {
        m_filter->setPlaceholderText(tr("Filter"));
        // the headings' new length, once the page has given them
        QMetaObject::invokeMethod(this, &Grid::fitColumns, Qt::QueuedConnection);
    }
    QWidget::changeEvent(e);
}

void Grid::setDataSource(DataSource* src)
{
    // Setting the same source again does nothing, which keeps an adopted source from being
    // deleted.
    if (src == m_source) return;
    if (m_source) disconnect(m_source, nullptr, this, nullptr);
    DataSource* old = m_adopted;
    m_source = src;
    // A source with no parent is adopted: the grid becomes its parent and owner.
    if (src && !src->parent()) {
        src->setParent(this);
        m_adopted = src;
    }
    if (src) connect(src, &DataSource::datasetChanged, this, &Grid::bind);
    bind();
    // The previously adopted source is deleted only after bind has left its dataset, and only when
    // another parentless source was adopted in its place.
    if (old && old != m_adopted) delete old;
}

void Grid::bind()
{
    // A new dataset has its columns sized to its own rows.
    m_autoSized = false;
    Dataset* ds = m_source ? m_source->dataset() : nullptr;
    if (m_bound) disconnect(m_bound, nullptr, this, nullptr);
    m_bound = ds;
    m_cellStartedEdit = false;
    m_viewSource.setDataset(ds); // the model follows its source
    if (ds) {
        connect(ds, &Dataset::currentRowChanged, this, &Grid::syncFromDataset);
        // Before the dataset posts or moves, an open cell editor hands over its text.
        connect(ds, &Dataset::updateRecordRequested, this, &Grid::commitEditor);
        connect(ds, &Dataset::stateChanged, this, [this](Dataset::State s) {
            // The flag is kept only while the dataset is editing or inserting.
            if (s != Dataset::Edit && s != Dataset::Insert) m_cellStartedEdit = false;
        });
        // a list shown anew is sized to its own rows
        connect(ds, &Dataset::opened, this, [this] {
            m_autoSized = false;
            applyColumns();
        });
    }
    // Sort and sort indicator are cleared for the new dataset.
    m_proxy->sort(-1);
    m_view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    applyColumns();
    if (ds) syncFromDataset(ds->currentRow());
}

QString Grid::fieldAt(int column) const
{
    Dataset* ds = dataset();
    // Out-of-range columns (including -1 when nothing is sorted) give an empty name. View columns
    // are taken to match the dataset's field order.
    if (!ds || column < 0 || column >= ds->fieldCount()) return QString();
    return ds->fields().at(column).name;
}

void Grid::applyColumns()
{
    Dataset* ds = dataset();
    if (!ds || !ds->isActive()) return;
    QHeaderView* h = m_view->horizontalHeader();
    const int n = ds->fieldCount();
    for (int c = 0; c < n; ++c) {
        const Field& f = ds->fields().at(c);
        // With no column list, each field's own visible flag decides. With a list, only listed
        // fields show. A hidden column stays hidden either way.
        const bool visible = (m_columns.isEmpty() ? f.visible : m_columns.contains(f.name)) &&
                             !isColumnHidden(f.name);
        h->setSectionHidden(c, !visible);
    }
    // screen order as listed
    for (int i = 0; i < m_columns.size(); ++i) {
        const int col = ds->fieldIndex(m_columns[i]);
        if (col < 0) continue;
        const int from = h->visualIndex(col);
        if (from != i) h->moveSection(from, i);
    }
    for (int c = 0; c < n; ++c) {
        const QString& name = ds->fields().at(c).name;
        const QString title = m_titles.value(name);
        // Titles are written into the fields' labels, which is where the header reads them.
        if (!title.isEmpty()) ds->field(name)->label = title;
    }
    if (!m_autoSized) {
        // sized on the rows the view holds (a sort or filter may not have given them back yet),
        // the first screen of them only: never reads the whole list
        fitColumns();
        // The grid counts as sized only if there were rows to size from. An empty list is sized
        // again on the next call.
        m_autoSized = m_groups->rowCount() > 0;
    }
    QVector<int> filterCols;
    for (int c = 0; c < n; ++c)
        if (!h->isSectionHidden(c)) filterCols << c;
    // The filter text is matched only against the columns the user can see.
    m_proxy->setFilterColumns(filterCols);
    applyGroupColumns();
}

void Grid::applyGroupColumns()
{
    Dataset* ds = dataset();
    if (!ds || !ds->isActive()) return;
    QVector<int> sums;
    for (const QString& f : std::as_const(m_groupSumFields))
        if (ds->fieldIndex(f) >= 0) sums << ds->fieldIndex(f);
    m_groups->setSumColumns(sums);
    // An empty order field sets -1, which leaves the order column unset.
    m_groups->setOrderColumn(m_groupOrderField.isEmpty() ? -1 : ds->fieldIndex(m_groupOrderField));
    // The group column is changed here only when a group field is named. Removing grouping goes
    // through setGroupField.
    if (!m_groupField.isEmpty()) m_groups->setGroupColumn(ds->fieldIndex(m_groupField));
}

void Grid::setColumns(const QStringList& fields)
{
    m_columns = fields;
    applyColumns();
}

void Grid::setColumnTitle(const QString& field, const QString& title)
{
    m_titles.insert(field, title);
    if (Dataset* ds = dataset())
        if (Field* f = ds->field(field)) {
            f->label = title;
            // Every header section is asked to repaint, since the title's column is not looked up
            // in the model.
            emit m_model->headerDataChanged(Qt::Horizontal, 0, m_model->columnCount() - 1);
        }
}

QString Grid::columnTitle(const QString& field) const
{
    const QString t = m_titles.value(field);
    if (!t.isEmpty()) return t;
    Dataset* ds = dataset();
    const Field* f = ds ? ds->field(field) : nullptr;
    // Falls back to the field's heading, and without a field to the raw field name.
    return f ? f->heading() : field;
}

void Grid::setColumnWidth(const QString& field, int pixels)
{
    m_widths.insert(field, pixels);
    applyColumns();
    fitColumns();
}

int Grid::columnWidth(const QString& field) const
{
    const int col = m_model->columnOf(field);
    // A field not shown by the model has width 0.
    return col < 0 ? 0 : m_view->horizontalHeader()->sectionSize(col);
}

void Grid::setColumnCheckBox(const QString& field, bool on)
{
    if (on)
        m_checkColumns.insert(field);
    else
        m_checkColumns.remove(field);
    m_view->viewport()->update();
}

void Grid::setColumnButton(const QString& field, bool on)
{
    if (on)
        m_buttons.insert(field);
    else
        m_buttons.remove(field);
}

QStringList Grid::visibleFields() const
{
    QStringList out;
    Dataset* ds = dataset();
    if (!ds || !ds->isActive()) return out;
    QHeaderView* h = m_view->horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        const int col = h->logicalIndex(v);
        if (!h->isSectionHidden(col) && col < ds->fieldCount()) out << ds->fields().at(col).name;
    }
    return out;
}

QVariant Grid::keyValue() const
{
    Dataset* ds = dataset();
    // Null without a key field or without a current row.
    if (!ds || m_keyField.isEmpty() || ds->currentRow() < 0) return QVariant();
    return ds->value(m_keyField);
}

void Grid::setReadOnly(bool ro)
{
    m_view->setEditTriggers(ro ? QAbstractItemView::NoEditTriggers
                               : QAbstractItemView::DoubleClicked |
                                     QAbstractItemView::EditKeyPressed |
                                     QAbstractItemView::AnyKeyPressed);
}

int Grid::datasetRowOfView(int viewRow) const
{
    // A group row has no proxy row, so it maps to -1.
    const int pr = m_groups->sourceRowOf(viewRow);
    if (pr < 0) return -1;
    return m_proxy->mapToSource(m_proxy->index(pr, 0)).row();
}

int Grid::viewRowOfDataset(int dsRow) const
{
    if (dsRow < 0) return -1;
    // A dataset row hidden by the filter, or not yet loaded into the model, has no view row.
    const QModelIndex pi = m_proxy->mapFromSource(m_model->index(dsRow, 0));
    if (!pi.isValid()) return -1;
    return m_groups->rowOfSource(pi.row());
}

int Grid::currentRow() const
{
    Dataset* ds = dataset();
    return ds && ds->isActive() ? ds->currentRow() : -1;
}

void Grid::setCurrentRow(int datasetRow)
{
    if (Dataset* ds = dataset()) ds->setCurrentRow(datasetRow);
}

void Grid::syncFromDataset(int row)
{
    // Setting the view's current index below fires currentRowChanged into viewRowChanged, which
    // returns while this flag is set, so the dataset is not moved again.
    if (m_syncing) return;
    m_syncing = true;
    const int vr = viewRowOfDataset(row);
    if (vr >= 0) {
        // The cursor keeps its column when it moves to the new row.
        const int col = qMax(0, m_view->currentIndex().column());
        m_view->selectionModel()->setCurrentIndex(m_groups->index(vr, col),
                                                  QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
    } else {
        m_view->selectionModel()->clearSelection();
    }
    m_syncing = false;
    // The signal is emitted even when the row is filtered out of view.
    emit currentRowChanged(row);
}

void Grid::viewRowChanged(const QModelIndex& cur, const QModelIndex&)
{
    if (m_syncing || !cur.isValid()) return;
    Dataset* ds = dataset();
    if (!ds || !ds->isActive()) return;
    const int row = datasetRowOfView(cur.row());
    // Group rows (-1) and the row already current leave the dataset alone.
    if (row < 0 || row == ds->currentRow()) return;
    try {
        ds->setCurrentRow(row);
    } catch (const fb::Error& e) {
        // the edited row could not be saved: stay on it
        Refusals::show(e, ds);
        // The selection is put back on the row the dataset stayed on.
        syncFromDataset(ds->currentRow());
    }
}

void Grid::fetchAllRows()
{
    Dataset* ds = dataset();
    if (!ds || ds->allFetched()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        ds->fetchAll();
    } catch (const fb::Error& e) {
        // The wait cursor is restored on both paths, so a failed fetch does not leave it set.
        QApplication::restoreOverrideCursor();
        Dialogs::message(e.text());
        return;
    }
    QApplication::restoreOverrideCursor();
}

void Grid::sortByField(const QString& field, Qt::SortOrder order)
{
    const int col = m_model->columnOf(field);
    if (col < 0) return;
    m_proxy->sort(col, order); // reads the rest of the rows first
    m_view->horizontalHeader()->setSortIndicator(col, order);
}

QString Grid::sortField() const
{
    return fieldAt(m_proxy->sortColumn());
}

Qt::SortOrder Grid::sortOrder() const
{
    return m_proxy->sortOrder();
}

void Grid::setFilterVisible(bool on)
{
    m_filter->setVisible(on);
}

void Grid::setFilterText(const QString& text)
{
    // Setting the box's text emits textChanged, which calls this again; the comparison stops that
    // second pass from setting the text.
    if (m_filter->text() != text) m_filter->setText(text);
    m_proxy->setFilterText(text);
}

void Grid::setGroupField(const QString& field)
{
    m_groupField = field;
    // the grouping reads the rest of the rows itself, between events
    m_groups->setGroupColumn(field.isEmpty() ? -1 : m_model->columnOf(field));
    updateSpans();
}

QString Grid::groupField() const
{
    return m_groupField;
}

void Grid::setGroupOrderField(const QString& field)
{
    m_groupOrderField = field;
    applyGroupColumns();
    updateSpans();
}

void Grid::setGroupSum(const QString& field, bool on)
{
    // Removing before appending keeps each field at most once; turning one on again moves it to
    // the end.
    m_groupSumFields.removeAll(field);
    if (on) m_groupSumFields << field;
    applyGroupColumns();
    updateSpans();
}

double Grid::groupSumValue(int viewRow, const QString& field) const
{
    const int col = m_model->columnOf(field);
    // A field not in the model sums to 0.
    if (col < 0) return 0;
    return m_groups->index(viewRow, col).data(GroupModel::SumRole).toDouble();
}

QString Grid::groupSumText(int viewRow, const QString& field) const
{
    return totalText(field, groupSumValue(viewRow, field));
}

namespace {
// Beyond this many rows only the group rows on and near the screen span their row: a span
// costs the view, and a list of many small groups would spend a long pause on them.
constexpr int AllSpansUpTo = 2000;
constexpr int SpanMargin = 200; // rows above and below the screen
} // namespace

void Grid::updateSpans()
{
    m_view->clearSpans();
    // Old spans are cleared first, so ungrouping or a new layout leaves none behind.
    if (!m_groups->isGrouped()) return;
    // a group row spans the row from the first column shown, which carries its text
    QHeaderView* h = m_view->horizontalHeader();
    // The label column is the first visible column in screen order, not the first field.
    int first = -1;
    for (int v = 0; v < h->count() && first < 0; ++v)
        if (!h->isSectionHidden(h->logicalIndex(v))) first = h->logicalIndex(v);
    if (first < 0) return;
    m_groups->setLabelColumn(first);
    // up to the first column that shows a group sum, which keeps its own cell
    int end = h->count();
    for (const QString& f : std::as_const(m_groupSumFields)) {
        const int col = m_model->columnOf(f);
        if (col >= 0 && !h->isSectionHidden(col) && h->visualIndex(col) > h->visualIndex(first))
            end = qMin(end, h->visualIndex(col));
    }
    const int span = end - h->visualIndex(first); // a span counts columns in screen order
    // A span of one column has nothing to merge.
    if (span < 2) return;
    int from = 0, to = m_groups->rowCount();
    if (to > AllSpansUpTo) {
        const int top = qMax(0, m_view->rowAt(0));
        // rowAt returns -1 when the rows end above the viewport's bottom. The window is then the
        // top row plus 100 rows, plus the margins.
        const int bottom = m_view->rowAt(m_view->viewport()->height());
        from = qMax(0, top - SpanMargin);
        to = qMin(to, (bottom < 0 ? top + 100 : bottom) + SpanMargin);
    }
    for (int r = from; r < to; ++r)
        if (m_groups->sourceRowOf(r) < 0) m_view->setSpan(r, first, 1, span);
}

void Grid::updateSpansOnScreen()
{
    // Small lists already have all their spans, so scrolling changes nothing for them.
    if (m_groups->isGrouped() && m_groups->rowCount() > AllSpansUpTo) updateSpans();
}

void Grid::setFooterSum(const QString& field, bool on)
{
    m_footerFields.removeAll(field);
    if (on) m_footerFields << field;
    m_footer->setVisible(!m_footerFields.isEmpty());
    updateFooter();
}

double Grid::footerValue(const QString& field) const
{
    Dataset* ds = dataset();
    const int col = m_model->columnOf(field);
    if (!ds || col < 0) return 0;
    // the rows the grid holds, as filtered; kept until they change, not summed on each paint
    const auto kept = m_footerSums.constFind(field);
    if (kept != m_footerSums.cend()) return *kept;
    double sum = 0;
    for (int r = 0; r < m_proxy->rowCount(); ++r)
        sum += m_proxy->index(r, col).data(Qt::EditRole).toDouble();
    m_footerSums.insert(field, sum);
    return sum;
}

QString Grid::footerText(const QString& field) const
{
    return totalText(field, footerValue(field));
}

QString Grid::totalText(const QString& field, double value) const
{
    Dataset* ds = dataset();
    const Field* f = ds ? ds->field(field) : nullptr;
    if (!f) return QString();
    Field shown = *f;
    // The field is copied, so a Float total is shown through the Decimal formatting with this
    // scale while the dataset's own field stays unchanged.
    if (shown.type == fb::Column::Float) shown.type = fb::Column::Decimal, shown.scale = -2;
    return DatasetModel::displayText(shown, value);
}

void Grid::updateFooter()
{
    // Cached totals are dropped on every row change, so the next footer paint sums again.
    m_footerSums.clear();
    if (!m_footerFields.isEmpty()) m_footer->update();
}
