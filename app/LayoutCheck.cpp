/*
 * Walks a widget tree and reports layout and wording problems as Problem records, each made of a
 * kind, a widget path and a text. check() builds a Checker, which visits the visible widgets
 * depth-first and chooses one check according to the widget's type. Each check measures the shown
 * text with the widget's font metrics and compares it with the room the widget has. Every shown
 * text also goes through words(), which flags database-style names listed in Options.rawNames and
 * texts listed in Options.foreign. The same problem is recorded only once. path() names a widget
 * by the object names between it and the root.
 */
#include "LayoutCheck.h"

#include "Grid.h"
#include "dataset/Dataset.h"

#include <QAbstractBarSeries>
#include <QAbstractButton>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>

namespace layoutcheck {

namespace {

// A name as the database spells it: all capitals, or words run together, or joined by "_".
bool looksRaw(const QString& t)
{
    // The pattern matches an all-capital token of two or more characters (for example "OK" or
    // "SEMINAR_NO"), a lower-case letter followed by a capital, or any underscore. "Room" does not
    // match.
    static const QRegularExpression raw(QStringLiteral("^[A-Z0-9_]{2,}$|[a-z][A-Z]|_"));
    return raw.match(t).hasMatch();
}

QString plain(const QString& text)
{
    QString t = text;
    // Removes the mnemonic markers, so "&Save" is measured and compared as "Save".
    t.remove(QLatin1Char('&'));
    return t.trimmed();
}

int widest(const QFontMetrics& fm, const QString& text)
{
    int w = 0;
    // For text on several lines, only the widest line counts.
    for (const QString& line : text.split(QLatin1Char('\n')))
        w = qMax(w, fm.horizontalAdvance(line));
    return w;
}

class Checker
{
public:
    Checker(QWidget* root, const Options& o) : m_root(root), m_options(o) {}

    QList<Problem> run()
    {
        walk(m_root);
        return m_problems;
    }

private:
    void add(const char* kind, const QWidget* w, const QString& text)
    {
        Problem p{QLatin1String(kind), path(w, m_root), text};
        // A problem equal to one already recorded is not added a second time, so walking the same
        // widget again does not add duplicates.
        if (!m_problems.contains(p)) m_problems << p;
    }

    // A text a user reads: neither a database name nor a text of the other language.
    void words(const QWidget* w, const QString& shown)
    {
        const QString t = plain(shown);
        if (t.isEmpty()) return;
        QString bare = t;
        // A trailing colon is dropped, so a label reading "SEMINAR_NO:" is checked as
        // "SEMINAR_NO".
        if (bare.endsWith(QLatin1Char(':'))) bare.chop(1);
        // A text is flagged only when it both has the raw shape and is listed in rawNames. A
        // listed name that looks like an ordinary word is not flagged.
        if (looksRaw(bare) && m_options.rawNames.contains(bare.trimmed())) add("raw-name", w, t);
        if (m_options.foreign.contains(t) || m_options.foreign.contains(shown))
            add("other-language", w, t);
    }

    void walk(QWidget* w)
    {
        // A hidden or zero-size widget is skipped together with its whole subtree.
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0) return;
        // A chart view is checked as a whole, and its children are not visited.
        if (auto* view = qobject_cast<QChartView*>(w)) {
            chart(view);
            return;
        }
        // Only the first matching type is checked. After that the children are walked in every
        // case.
        if (auto* table = qobject_cast<QTableView*>(w))
            list(table);
        else if (auto* l = qobject_cast<QLabel*>(w))
            label(l);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            button(b);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            group(g);
        else if (auto* bar = qobject_cast<QTabBar*>(w))
            tabs(bar);
        else if (auto* sa = qobject_cast<QScrollArea*>(w))
            scrolls(sa);
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            words(e, e->placeholderText());
        else if (auto* c = qobject_cast<QComboBox*>(w))
            combo(c);
        for (QObject* child : w->children())
            if (child->isWidgetType()) walk(static_cast<QWidget*>(child));
    }

    void label(const QLabel* l)
    {
        // Labels that show a picture, and empty labels, have nothing to measure.
        if (!l->pixmap().isNull() || l->text().isEmpty()) return;
        const bool rich = l->textFormat() == Qt::RichText ||
                          (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        QString text = l->text();
        if (rich) {
            // Rich text is turned into plain text so that tags do not count toward the width.
            QTextDocument doc;
            doc.setHtml(text);
            text = doc.toPlainText();
        }
        // The '&' is a mnemonic only when the label has a buddy; otherwise it is shown as written.
        if (l->buddy()) text.remove(QLatin1Char('&'));
        words(l, text);
        // Example: with a contents width of 200, a margin of 4 and an indent of -1, the room is
        // 200 - 8 - 0 = 192.
        const int room = l->contentsRect().width() - 2 * l->margin() - qMax(0, l->indent());
        if (l->wordWrap()) {
            // A wrapped label is cut when the height it needs at its current width is more than 1
            // px above its actual height.
            if (l->heightForWidth(l->width()) > l->height() + 1) add("cut", l, text.trimmed());
        } else if (widest(l->fontMetrics(), text) > room + 1) {
            add("cut", l, text.trimmed());
        }
    }

    void button(const QAbstractButton* b)
    {
        const QString text = plain(b->text());
        if (text.isEmpty()) return;
        words(b, b->text());
        // Example: a push button with 60 px of text and a 16 px icon needs 60 + 16 + 4 + 8 = 88
        // px, so it is reported when it is narrower than that.
        int need = widest(b->fontMetrics(), text);
        if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) {
            need += b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
                    b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
        } else if (auto* tb = qobject_cast<const QToolButton*>(b)) {
            if (tb->toolButtonStyle() == Qt::ToolButtonIconOnly) return;
            if (tb->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !tb->icon().isNull())
                need += tb->iconSize().width() + 4;
            need += 4;
        } else {
            if (!b->icon().isNull()) need += b->iconSize().width() + 4;
            need += 8;
        }
        if (need > b->width()) add("cut", b, text);
    }

    void group(const QGroupBox* g)
    {
        const QString text = plain(g->title());
        if (text.isEmpty()) return;
        words(g, g->title());
        // The extra 16 px allows for the frame around the title.
        if (widest(g->fontMetrics(), text) + 16 > g->width()) add("cut", g, text);
    }

    void combo(const QComboBox* c)
    {
        const QString text = c->currentText();
        // An editable combo shows what the user typed, so it is not checked.
        if (text.isEmpty() || c->isEditable()) return;
        words(c, text);
        // The scroll bar width stands in for the width of the drop-down arrow. Example: 100 px of
        // text, an arrow of 16 and 8 px of padding make 124.
        const int arrow = c->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, c);
        if (widest(c->fontMetrics(), text) + arrow + 8 > c->width()) add("cut", c, text);
    }

    void tabs(const QTabBar* bar)
    {
        // Visible scroll arrows mean the tabs do not fit. This is reported once per bar.
        for (const QToolButton* arrow : bar->findChildren<QToolButton*>())
            if (arrow->isVisible()) {
                add("tab-arrows", bar, QString());
                break;
            }
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i)) continue;
            const QString text = plain(bar->tabText(i));
            words(bar, bar->tabText(i));
            if (widest(bar->fontMetrics(), text) + 8 > bar->tabRect(i).width())
                add("cut", bar, text);
        }
    }

    void scrolls(const QScrollArea* sa)
    {
        // Any visible scroll bar in a scroll area is reported as a problem.
        if (sa->verticalScrollBar()->isVisible() || sa->horizontalScrollBar()->isVisible())
            add("scrolls", sa, QString());
    }

    void list(const QTableView* t)
    {
        const QAbstractItemModel* m = t->model();
        if (!m) return;
        const QHeaderView* h = t->horizontalHeader();
        // A horizontal scroll range means the columns are wider than the viewport. The report
        // gives both widths.
        if (t->horizontalScrollBar()->maximum() > 0)
            add("list-wider", t,
                QStringLiteral("%1 px of columns in %2")
                    .arg(h->length())
                    .arg(t->viewport()->width()));
        const int margin = t->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        QList<int> columns;
        // Visual positions are mapped to logical columns. Hidden and zero-width columns are left
        // out here and also in the cell check below.
        for (int v = 0; v < h->count(); ++v) {
            const int c = h->logicalIndex(v);
            if (h->isSectionHidden(c) || h->sectionSize(c) <= 0) continue;
            columns << c;
            const QString heading = m->headerData(c, Qt::Horizontal).toString();
            words(t, heading);
            // A heading is checked for width only when the header is shown, but its words are
            // checked either way.
            if (!h->isHidden() && headingCut(h, c, heading, margin)) add("heading-cut", t, heading);
        }
        // rowAt returns -1 when no row is at the top of the viewport, for example in an empty
        // table.
        const int first = t->rowAt(0);
        if (first < 0) return;
        int last = t->rowAt(t->viewport()->height() - 1);
        // When the rows end above the bottom of the viewport, rowAt gives -1 there. Example: with
        // 3 rows, last becomes 2.
        if (last < 0) last = m->rowCount() - 1;
        const QFontMetrics fm = t->fontMetrics();
        for (int r = first; r <= last; ++r)
            for (int c : std::as_const(columns)) {
                // Spanned cells and text on several lines are skipped, because one column's width
                // does not bound them.
                if (t->columnSpan(r, c) > 1) continue;
                const QModelIndex i = m->index(r, c);
                const QString text = i.data(Qt::DisplayRole).toString();
                if (text.isEmpty() || text.contains(QLatin1Char('\n'))) continue;
                if (widest(fm, text) + 8 > t->columnWidth(c))
                    add("cell-cut", t,
                        m->headerData(c, Qt::Horizontal).toString() + QLatin1String(": ") + text +
                            (freeText(t, c)   ? QLatin1String(" [free text]")
                             : givesWay(t, c) ? QLatin1String(" [gives way]")
                                              : QLatin1String("")));
            }
    }

    // A column of long free text (remarks, reports, descriptions) of a program grid.
    static const Field* fieldOf(const QTableView* t, int column)
    {
        const Grid* grid = nullptr;
        // The nearest Grid ancestor is used only when this table is that grid's own view. The
        // column number is then taken as the index of the dataset field.
        for (const QWidget* p = t->parentWidget(); p && !grid; p = p->parentWidget())
            grid = qobject_cast<const Grid*>(p);
        const Dataset* ds = grid && grid->view() == t ? grid->dataset() : nullptr;
        return ds && column < ds->fieldCount() ? &ds->fields().at(column) : nullptr;
    }

    static bool freeText(const QTableView* t, int column)
    {
        const Field* f = fieldOf(t, column);
        // Example: a Text field with maxChars 150 counts as free text, and so does any TextBlob.
        return f && (f->type == fb::Column::TextBlob || f->maxChars >= 100);
    }

    // A name or title the grid narrowed to share a list's room (never a number, date or code).
    static bool givesWay(const QTableView* t, int column)
    {
        const Field* f = fieldOf(t, column);
        // Example: maxChars 20 does not count, while 21 or 0 does.
        return f && f->type == fb::Column::Text && (f->maxChars == 0 || f->maxChars > 20);
    }

    // A heading wider than its section, on as many lines as the header has room for.
    static bool headingCut(const QHeaderView* h, int c, const QString& heading, int margin)
    {
        const QFontMetrics fm = h->fontMetrics();
        const int room = h->sectionSize(c) - 2 * margin;
        // A header less than two lines tall is compared on one line. A taller header lets the
        // heading wrap within the section's room, with 1000 px as the height limit.
        if (h->height() < 2 * fm.height()) return widest(fm, heading) > room;
        const QRect need = fm.boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap, heading);
        return need.width() > room || need.height() > h->height();
    }

    void chart(const QChartView* view)
    {
        const QChart* c = view->chart();
        // A chart with no series has nothing to check.
        if (!c || c->series().isEmpty()) return;
        for (const QAbstractSeries* s : c->series())
            if (auto* bars = qobject_cast<const QAbstractBarSeries*>(s))
                if (!bars->isLabelsVisible())
                    add("chart", view, QStringLiteral("bars without values"));
        for (QAbstractAxis* a : c->axes()) {
            if (!a->isVisible()) continue;
            if (a->titleText().isEmpty() || !a->isTitleVisible())
                add("chart", view, QStringLiteral("axis without title"));
            if (!a->labelsVisible()) add("chart", view, QStringLiteral("axis without labels"));
            // Dates count as in the user's language only when the chart localizes numbers and its
            // locale's language matches the default QLocale.
            if (qobject_cast<QDateTimeAxis*>(a) &&
                (!c->localizeNumbers() || c->locale().language() != QLocale().language()))
                add("chart", view, QStringLiteral("dates not in the user's language"));
            auto* cats = qobject_cast<QBarCategoryAxis*>(a);
            if (!cats || cats->count() == 0) continue;
            const QFontMetrics fm(cats->labelsFont());
            const bool across = cats->orientation() == Qt::Horizontal;
            // Each category gets an equal share of the plot. Example: a plot 600 px wide with 4
            // categories gives 150 px each.
            const qreal room =
                (across ? c->plotArea().width() : c->plotArea().height()) / cats->count();
            for (const QString& cat : cats->categories()) {
                words(view, cat);
                const bool fits =
                    across ? (cats->labelsAngle() != 0 || fm.horizontalAdvance(cat) <= room)
                           : (fm.height() <= room + 1 &&
                              fm.horizontalAdvance(cat) <= c->plotArea().left());
                if (!fits) add("chart", view, QStringLiteral("label cut: ") + cat);
            }
        }
    }

    QWidget* m_root;
    // This is a reference, so a Checker must not outlive the Options it was given. check() uses it
    // within a single expression.
    const Options& m_options;
    QList<Problem> m_problems;
};

} // namespace

// Example: root > "page" > a label without a name gives "page/QLabel". Empty names and names
// starting with "qt_" are skipped.
QString path(const QWidget* w, const QWidget* root)
{
    QStringList names;
    for (const QWidget* p = w; p && p != root; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(p->objectName());
    if (names.isEmpty() || names.last() != w->objectName())
        names << QString::fromLatin1(w->metaObject()->className());
    return names.join(QLatin1Char('/'));
}

QList<Problem> check(QWidget* root, const Options& options)
{
    return Checker(root, options).run();
}

} // namespace layoutcheck
