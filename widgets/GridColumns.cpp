// How a grid shares its width between its columns: numbers, dates and codes get what their
// heading and the rows on screen need and are never cut; the text columns share the rest,
// the widest one taking what is left over; widths the user set by hand are kept, and
// remembered for the next run.
#include "Grid.h"
#include "GridModels.h"
#include "LayoutMemory.h"
#include "dataset/Dataset.h"

#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QToolTip>

#include <algorithm>

namespace {

// A text that may give way: a name, a title, a remark; codes and other short texts are read
// whole like numbers.
bool isText(const Field& f)
{
    if (f.type == fb::Column::TextBlob) return true;
    return f.type == fb::Column::Text && (f.maxChars == 0 || f.maxChars > 20);
}

// The width a heading needs on two lines, broken between words.
int twoLineWidth(const QFontMetrics& fm, const QString& title)
{
    const QStringList words = title.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int best = fm.horizontalAdvance(title);
    for (int i = 1; i < words.size(); ++i) {
        const int first = fm.horizontalAdvance(words.mid(0, i).join(QLatin1Char(' ')));
        const int second = fm.horizontalAdvance(words.mid(i).join(QLatin1Char(' ')));
        best = std::min(best, std::max(first, second));
    }
    return best;
}

} // namespace

QString Grid::widthKey(const QString& field) const
{
    return QStringLiteral("columns/") + LayoutMemory::keyOf(this) + QLatin1Char('/') + field;
}

void Grid::setOptionalColumns(const QStringList& fields)
{
    m_optional = fields;
    applyColumns();
    fitColumns();
}

bool Grid::isColumnHidden(const QString& field) const
{
    if (!m_optional.contains(field)) return false;
    // what the user chose in the headings' menu, else hidden until asked for
    const QVariant chosen = LayoutMemory::value(widthKey(field) + QStringLiteral("/shown"));
    return chosen.isValid() ? !chosen.toBool() : !m_shownOptional.contains(field);
}

void Grid::setColumnHidden(const QString& field, bool hidden)
{
    if (hidden)
        m_shownOptional.remove(field);
    else
        m_shownOptional.insert(field);
    LayoutMemory::setValue(widthKey(field) + QStringLiteral("/shown"), !hidden);
    applyColumns();
    fitColumns();
}

void Grid::headingsMenu(const QPoint& at)
{
    if (m_optional.isEmpty()) return;
    QMenu menu(this);
    for (const QString& field : std::as_const(m_columns)) {
        QAction* a = menu.addAction(columnTitle(field));
        a->setCheckable(true);
        a->setChecked(!isColumnHidden(field));
        a->setEnabled(m_optional.contains(field));
        connect(a, &QAction::toggled, this,
                [this, field](bool on) { setColumnHidden(field, !on); });
    }
    menu.exec(m_view->horizontalHeader()->mapToGlobal(at));
}

void Grid::watchColumnWidths()
{
    m_view->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            &Grid::headingsMenu);
    m_view->viewport()->installEventFilter(this);
    m_view->horizontalHeader()->viewport()->installEventFilter(this);
    connect(m_view->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int size) {
                // only a width the user draws with the mouse is theirs (Qt resizes sections
                // itself as columns are shown, hidden or moved)
                if (m_fitting || size <= 0 || !m_drawingWidth) return;
                // the user drew the column's edge: the width is theirs from now on
                const QString field = fieldAt(column);
                if (field.isEmpty()) return;
                m_widths.insert(field, size);
                LayoutMemory::setValue(widthKey(field), size);
            });
}

bool Grid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view->viewport() && event->type() == QEvent::Resize) fitColumns();
    if (watched == m_view->horizontalHeader()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) m_drawingWidth = true;
        if (event->type() == QEvent::MouseButtonRelease) m_drawingWidth = false;
    }
    if (watched == m_view->viewport() && event->type() == QEvent::ToolTip) {
        // a text its column shows only the start of, whole in a tip
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex i = m_view->indexAt(help->pos());
        const QString text = i.isValid() ? i.data(Qt::DisplayRole).toString() : QString();
        if (!text.isEmpty() &&
            m_view->fontMetrics().horizontalAdvance(text) + 8 > m_view->visualRect(i).width()) {
            QToolTip::showText(help->globalPos(), text, m_view->viewport());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

int Grid::contentWidth(int column) const
{
    const QAbstractItemModel* m = m_view->model();
    const int rows = m ? m->rowCount() : 0;
    if (rows == 0) return 0;
    const QFontMetrics fm = m_view->fontMetrics();
    const int first = std::max(0, m_view->rowAt(0));
    const int onScreen = m_view->viewport()->height() / std::max(1, m_view->rowHeight(first)) + 1;
    const int last = std::min(rows - 1, first + std::max(onScreen, 30));
    const QString field = fieldAt(column);
    if (m_checkColumns.contains(field)) return 28;
    int width = 0;
    for (int r = first; r <= last; ++r) {
        if (m_view->columnSpan(r, column) > 1) continue;
        const QString text = m->index(r, column).data(Qt::DisplayRole).toString();
        width = std::max(width, fm.horizontalAdvance(text.section(QLatin1Char('\n'), 0, 0)));
    }
    // the cell's margins, and the button of a column that has one
    return width + 12 + (m_buttons.contains(field) ? m_view->rowHeight(first) : 0);
}

void Grid::fitColumns()
{
    Dataset* ds = dataset();
    if (!ds || !ds->isActive() || m_fitting) return;
    QHeaderView* h = m_view->horizontalHeader();
    struct Column
    {
        int index;
        int natural;
        bool text;
        int heading; // what its heading needs
    };
    // the columns as their headings on one line, then on two when that is not enough
    QList<Column> columns;
    int fixed = 0, texts = 0;
    const int room = m_view->viewport()->width();
    bool headingsWrap = false;
    for (bool twoLines : {false, true}) {
        headingsWrap = twoLines;
        columns.clear();
        fixed = texts = 0;
        for (int v = 0; v < h->count(); ++v) {
            const int c = h->logicalIndex(v);
            if (h->isSectionHidden(c) || c >= ds->fieldCount()) continue;
            const Field& f = ds->fields().at(c);
            int width = m_widths.value(f.name);
            if (width <= 0) width = LayoutMemory::value(widthKey(f.name)).toInt();
            const bool given = width > 0;
            int heading = h->sectionSizeHint(c);
            if (!given) {
                if (twoLines) {
                    const QString title = m_model->headerData(c, Qt::Horizontal).toString();
                    heading -= h->fontMetrics().horizontalAdvance(title) -
                               twoLineWidth(h->fontMetrics(), title);
                }
                width = std::max(heading, contentWidth(c));
            }
            const bool text = !given && isText(f);
            columns.append({c, width, text, heading});
            (text ? texts : fixed) += width;
        }
        if (!twoLines && fixed + texts <= room) break;
    }
    // headings on two lines when the list needs their room
    h->setDefaultAlignment(headingsWrap ? Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap)
                                        : Qt::AlignCenter);
    const int headingHeight = headingsWrap ? 2 * h->fontMetrics().height() + 8 : 0;
    if (h->minimumHeight() != headingHeight) {
        h->setMinimumHeight(headingHeight);
        emit h->geometriesChanged(); // the view places its rows under the new height
    }
    if (columns.isEmpty()) return;
    m_fitting = true;
    if (fixed + texts <= room) {
        // everything fits: the widest text column takes what is left
        auto widest = columns.end();
        for (auto it = columns.begin(); it != columns.end(); ++it)
            if (it->text && (widest == columns.end() || it->natural > widest->natural)) widest = it;
        for (const Column& c : std::as_const(columns))
            h->resizeSection(c.index, c.natural);
        if (widest != columns.end())
            h->resizeSection(widest->index, widest->natural + room - fixed - texts);
    } else {
        // the text columns share what the others leave, the longest giving way first, none
        // below its heading: each is cut to a cap found so that together they take `share`
        auto widthAt = [](const Column& c, int cap) {
            if (!c.text) return c.natural;
            const int floor = std::min(c.natural, std::max(c.heading, 60));
            return std::max(floor, std::min(c.natural, cap));
        };
        auto textsAt = [&](int cap) {
            int sum = 0;
            for (const Column& c : std::as_const(columns))
                if (c.text) sum += widthAt(c, cap);
            return sum;
        };
        const int share = std::max(room - fixed, textsAt(0));
        int lo = 0, hi = 0;
        for (const Column& c : std::as_const(columns))
            if (c.text) hi = std::max(hi, c.natural);
        while (lo < hi) {
            const int mid = (lo + hi + 1) / 2;
            if (textsAt(mid) <= share)
                lo = mid;
            else
                hi = mid - 1;
        }
        for (const Column& c : std::as_const(columns))
            h->resizeSection(c.index, widthAt(c, lo));
    }
    m_fitting = false;
    // the room changed under the sharing (a scroll bar came or went): share it again
    if (m_view->viewport()->width() != room)
        QMetaObject::invokeMethod(this, &Grid::fitColumns, Qt::QueuedConnection);
}
