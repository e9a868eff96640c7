#include "GridPrinter.h"

#include <QTextOption>

#include "GridContent.h"
#include "OutputTexts.h"
#include "Progress.h"
#include "dataset/DatasetModel.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// Widths of texts in one font on one device. Shaping a text is what a page's time goes to, and
// drawing it shapes it anyway: widths of plain Latin text are summed from cached character
// advances instead (an upper bound, as kerning only narrows), other scripts are measured.
class TextWidths
{
public:
    TextWidths(const QFont& font, QPaintDevice* device) : m_fm(font, device)
    {
        m_ellipsis = m_fm.horizontalAdvance(QStringLiteral("\u2026"));
    }
    qreal width(const QString& text)
    {
        qreal w = 0;
        for (QChar ch : text) {
            const char16_t c = ch.unicode();
            if (!simple(c)) return m_fm.horizontalAdvance(text);
            w += advance(c);
        }
        return w;
    }
    // The text cut to fit `avail` with an ellipsis at its end.
    QString elided(const QString& text, qreal avail)
    {
        for (QChar ch : text)
            if (!simple(ch.unicode())) return m_fm.elidedText(text, Qt::ElideRight, avail);
        qreal w = m_ellipsis;
        qsizetype n = 0;
        while (n < text.size() && w + advance(text.at(n).unicode()) <= avail)
            w += advance(text.at(n++).unicode());
        return n == 0 ? QString() : text.left(n) + QStringLiteral("\u2026");
    }

private:
    // Latin letters with their accents, punctuation and currency signs: one glyph each
    static bool simple(char16_t c)
    {
        return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c < 0x250) ||
               (c >= 0x2010 && c <= 0x2027) || (c >= 0x2030 && c <= 0x205E) ||
               (c >= 0x20A0 && c < 0x20C0);
    }
    qreal advance(char16_t c)
    {
        auto it = m_advances.constFind(c);
        if (it == m_advances.cend()) it = m_advances.insert(c, m_fm.horizontalAdvance(QChar(c)));
        return it.value();
    }
    QFontMetricsF m_fm;
    QHash<char16_t, qreal> m_advances;
    qreal m_ellipsis = 0;
};

// Records read to find the width a column needs: the first ones of a long list tell enough,
// and the footer totals, usually the widest numbers, are measured too.
constexpr int kMeasuredRecords = 5000;
// A text column whose texts are no longer than this is a code: it keeps its width.
constexpr int kCodeChars = 12;
// What a text column shrinks to before anything else gives way, in characters.
constexpr int kTextFloorChars = 10;

const QString kUnchecked = QStringLiteral("\u2610");
const QString kChecked = QStringLiteral("\u2611");

bool keepsWidth(const GridContent::Column& c)
{
    switch (c.kind) {
    case fb::Column::Date:
    case fb::Column::Time:
    case fb::Column::Timestamp:
        return true;
    default:
        return c.numeric || c.checkBox;
    }
}

// Widths narrowed from the widest down, never below their floor, until they sum to `target`
// or all stand at their floor.
void narrowWidest(QVector<qreal>& w, const QVector<qreal>& floor, const QVector<int>& columns,
                  qreal target)
{
    auto sumAt = [&](qreal level) {
        qreal s = 0;
        for (int c : columns)
            s += qMax(floor[c], qMin(w[c], level));
        return s;
    };
    qreal lo = 0, hi = 0;
    for (int c : columns)
        hi = qMax(hi, w[c]);
    if (sumAt(hi) <= target) return;
    for (int i = 0; i < 50; ++i) {
        const qreal mid = (lo + hi) / 2;
        if (sumAt(mid) > target)
            hi = mid;
        else
            lo = mid;
    }
    for (int c : columns)
        w[c] = qMax(floor[c], qMin(w[c], lo));
}
} // namespace

struct GridPrinter::Layout
{
    QFont body, bold, title;
    qreal ascent = 0, textHeight = 0;
    qreal width = 0, height = 0; // printable area, device pixels
    qreal pad = 0, line = 0;
    qreal headerH = 0, headingH = 0, rowH = 0, footerH = 0;
    int rowsPerPage = 1;
    int items = 0; // entries plus the totals row
    int pages = 1;
    int listPages = 1;   // the list's own pages; a picture page may follow
    QVector<qreal> x, w; // per column
    qreal wanted = 0;    // what the columns need side by side to show every text whole
    bool checkGlyphs = false;
    bool headingsWrap = false; // a heading wider than its column goes on two lines
    // Grouped lists: the first item of each page, and the group row announced again at its top
    // (-1: none). Empty for a list without groups, whose pages all hold rowsPerPage items.
    QVector<int> pageStart, pageGroup;
    std::shared_ptr<TextWidths> bodyWidths, boldWidths; // shared by every page of a print

    int firstItem(int page) const
    {
        return pageStart.isEmpty() ? (page - 1) * rowsPerPage : pageStart[page - 1];
    }
    int endItem(int page) const
    {
        if (pageStart.isEmpty()) return qMin(items, page * rowsPerPage);
        return page < pageStart.size() ? pageStart[page] : items;
    }
};

GridPrinter::GridPrinter(const GridContent& content, const TPageStyle& style, const QString& title,
                         const QDateTime& printedAt)
    : m_content(content), m_style(style), m_title(title), m_printedAt(printedAt)
{
}

GridPrinter::Layout GridPrinter::measure(QPrinter* printer) const
{
    Layout l;
    const qreal dpi = printer->resolution();
    const QRectF area = printer->pageLayout().paintRectPixels(int(dpi));
    l.width = area.width();
    l.height = area.height();
    l.body.setPointSizeF(m_style.fontPoints);
    l.bold = l.body;
    l.bold.setBold(true);
    l.title = l.bold;
    l.title.setPointSizeF(m_style.fontPoints * 1.5);
    const QFontMetricsF fm(l.body, printer);
    const QFontMetricsF tm(l.title, printer);
    l.bodyWidths = std::make_shared<TextWidths>(l.body, printer);
    l.boldWidths = std::make_shared<TextWidths>(l.bold, printer);
    l.checkGlyphs =
        fm.inFontUcs4(kChecked.at(0).unicode()) && fm.inFontUcs4(kUnchecked.at(0).unicode());
    l.ascent = fm.ascent();
    l.textHeight = fm.height();
    l.pad = dpi / 36;   // 2 points
    l.line = dpi / 144; // half a point
    l.rowH = std::ceil(fm.height() * 1.3);
    l.headerH = (m_style.titleInHeader || m_style.dateInHeader) ? tm.height() * 1.8 : 0;
    l.footerH = m_style.pageNumbers ? fm.height() * 2.2 : 0;
    l.items = m_content.entryCount() + (m_content.hasFooter() ? 1 : 0);
    measureColumns(l, printer);
    // a heading is never cut: one that its column cannot hold goes on as many lines as it needs
    int lines = 1;
    const QFontMetricsF bm(l.bold, printer);
    if (m_content.headingsShown())
        for (int c = 0; c < m_content.columns().size(); ++c) {
            const QString& title = m_content.columns()[c].title;
            if (l.boldWidths->width(title) + 2 * l.pad + 1 <= l.w[c]) continue;
            l.headingsWrap = true;
            const QRectF need = bm.boundingRect(
                QRectF(0, 0, qMax(qreal(1), l.w[c] - 2 * l.pad), 1e6), Qt::TextWrapAnywhere, title);
            lines = qMax(lines, int(std::ceil(need.height() / bm.lineSpacing() - 0.01)));
        }
    l.headingH = !m_content.headingsShown() ? 0
                 : l.headingsWrap           ? bm.lineSpacing() * lines + 4 * l.pad
                                            : l.rowH * 1.2;
    const qreal body = l.height - l.headerH - l.headingH - l.footerH;
    l.rowsPerPage = qMax(1, int(std::floor(body / l.rowH)));
    paginate(l);
    l.listPages = l.pages;
    if (m_lastPage) ++l.pages;
    return l;
}

void GridPrinter::measureColumns(Layout& l, QPrinter* printer) const
{
    const QVector<GridContent::Column>& cols = m_content.columns();
    const int n = int(cols.size());
    TextWidths& body = *l.bodyWidths;
    TextWidths& bold = *l.boldWidths;
    const qreal checkW =
        l.checkGlyphs ? body.width(kChecked) : QFontMetricsF(l.body, printer).height() * 0.8;

    QVector<qreal> need(n, 0), heading(n, 0);
    QVector<int> longest(n, 0); // characters
    if (m_content.headingsShown())
        for (int c = 0; c < n; ++c)
            heading[c] = bold.width(cols[c].title);
    const int entries = m_content.entryCount();
    for (int e = 0, records = 0; e < entries && records < kMeasuredRecords; ++e) {
        const int row = m_content.datasetRow(e);
        if (row < 0) continue;
        ++records;
        for (int c = 0; c < n; ++c) {
            if (cols[c].checkBox) continue;
            const QString t = m_content.text(row, c);
            longest[c] = qMax(longest[c], int(t.size()));
            need[c] = qMax(need[c], body.width(t));
        }
    }
    for (int c = 0; c < n; ++c) {
        if (cols[c].checkBox) need[c] = checkW;
        if (!cols[c].footer.isEmpty()) need[c] = qMax(need[c], bold.width(cols[c].footer));
    }
    if (m_content.hasGroupSums())
        for (int e = 0; e < entries; ++e)
            if (m_content.isGroupRow(e))
                for (int c = 0; c < n; ++c)
                    need[c] = qMax(need[c], bold.width(m_content.groupSum(e, c)));

    // what each column wants, and what it may give up: text columns down to their floor first,
    // then the columns that keep their width down to their values (cutting their heading)
    const qreal minW = 24 * printer->resolution() / 96.0;
    const qreal charW = body.width(QStringLiteral("abcdefghijklmnopqrstuvwxyz")) / 26;
    QVector<qreal> w(n), floor(n), least(n);
    QVector<int> texts, kept;
    // a device pixel to spare, so that a text measured to fit is never found too wide when
    // drawn by a rounding of its width
    const qreal margin = 2 * l.pad + 1;
    for (int c = 0; c < n; ++c) {
        least[c] = qMax(minW, need[c] + margin);
        w[c] = qMax(least[c], heading[c] + margin);
        const bool keep = keepsWidth(cols[c]) ||
                          (cols[c].kind != fb::Column::TextBlob && longest[c] <= kCodeChars);
        if (keep) {
            kept << c;
            floor[c] = w[c];
        } else {
            texts << c;
            floor[c] = qMin(w[c], qMax(minW, kTextFloorChars * charW + margin));
        }
    }
    l.wanted = 0;
    for (qreal v : std::as_const(w))
        l.wanted += v;

    auto total = [&] {
        qreal s = 0;
        for (qreal v : std::as_const(w))
            s += v;
        return s;
    };
    if (total() > l.width) {
        qreal keptW = 0;
        for (int c : std::as_const(kept))
            keptW += w[c];
        narrowWidest(w, floor, texts, l.width - keptW);
    }
    if (total() > l.width) {
        // headings of kept columns give up their slack, widest first
        for (int c : std::as_const(kept))
            floor[c] = least[c];
        qreal textW = 0;
        for (int c : std::as_const(texts))
            textW += w[c];
        narrowWidest(w, floor, kept, l.width - textW);
    }
    const qreal sum = total();
    const qreal scale = sum > l.width ? l.width / sum : 1.0; // nothing else fits: texts are cut
    qreal x = 0;
    for (int c = 0; c < n; ++c) {
        l.x << x;
        l.w << w[c] * scale;
        x += w[c] * scale;
    }
}

void GridPrinter::paginate(Layout& l) const
{
    const int entries = m_content.entryCount();
    bool grouped = false;
    for (int e = 0; e < entries && !grouped; ++e)
        grouped = m_content.isGroupRow(e);
    if (!grouped) {
        l.pages = qMax(1, (l.items + l.rowsPerPage - 1) / l.rowsPerPage);
        return;
    }
    int group = -1;
    for (int i = 0; i < l.items || l.pageStart.isEmpty();) {
        // a page opening inside a group announces it again, on a line of its own
        const int again = l.rowsPerPage > 1 && i < entries && !m_content.isGroupRow(i) ? group : -1;
        int end = qMin(l.items, i + l.rowsPerPage - (again >= 0 ? 1 : 0));
        // a group row never ends a page: it goes on with its first rows
        if (end < l.items && end - 1 > i && m_content.isGroupRow(end - 1)) --end;
        for (int k = i; k < end && k < entries; ++k)
            if (m_content.isGroupRow(k)) group = k;
        l.pageStart << i;
        l.pageGroup << again;
        if (end <= i) break; // an empty list: one page
        i = end;
    }
    l.pages = int(l.pageStart.size());
}

int GridPrinter::pageCount(QPrinter* printer) const
{
    return measure(printer).pages;
}

QPageLayout::Orientation GridPrinter::fittingOrientation(QPrinter* printer) const
{
    QPageLayout portrait = printer->pageLayout();
    portrait.setOrientation(QPageLayout::Portrait);
    const qreal width = portrait.paintRectPixels(printer->resolution()).width();
    return measure(printer).wanted > width ? QPageLayout::Landscape : QPageLayout::Portrait;
}

namespace {
// One line of text in a cell, cut with an ellipsis when it does not fit.
void cellText(QPainter& p, TextWidths& widths, qreal x, qreal w, qreal baseline, qreal pad,
              QString text, bool right)
{
    if (text.isEmpty()) return;
    const qreal avail = w - 2 * pad;
    if (avail <= 0) return;
    qreal tw = widths.width(text);
    if (tw > avail) {
        text = widths.elided(text, avail);
        tw = widths.width(text);
    }
    p.drawText(QPointF(right ? x + w - pad - tw : x + pad, baseline), text);
}
} // namespace

void GridPrinter::paintPage(QPainter& p, const Layout& l, int page) const
{
    const QFontMetricsF fm(l.body, p.device());
    const QFontMetricsF bm(l.bold, p.device());
    const QFontMetricsF tm(l.title, p.device());
    TextWidths& bodyWidths = *l.bodyWidths;
    TextWidths& boldWidths = *l.boldWidths;
    const QVector<GridContent::Column>& cols = m_content.columns();
    const QColor rule(120, 120, 120);
    QPen thin(rule, l.line);
    const qreal right = l.x.isEmpty() ? l.width : qMin(l.width, l.x.last() + l.w.last());

    // header: title on the left, print date on the right
    if (l.headerH > 0) {
        const qreal base = tm.ascent();
        if (m_style.titleInHeader) {
            p.setFont(l.title);
            p.drawText(QPointF(0, base), tm.elidedText(m_title, Qt::ElideRight, l.width * 0.7));
        }
        if (m_style.dateInHeader) {
            p.setFont(l.body);
            const QString date = DatasetModel::dateText(m_printedAt.date());
            p.drawText(QPointF(l.width - fm.horizontalAdvance(date), base), date);
        }
        p.setPen(thin);
        p.drawLine(QPointF(0, tm.height() * 1.3), QPointF(l.width, tm.height() * 1.3));
        p.setPen(Qt::black);
    }

    if (m_lastPage && page > l.listPages) {
        // the page after the list: a picture of it (a chart) in the space between header and
        // footer
        const QRectF area(0, l.headerH, l.width, l.height - l.headerH - l.footerH);
        p.save();
        m_lastPage(p, area);
        p.restore();
    } else {
        qreal y = l.headerH;
        if (l.headingH > 0) {
            p.fillRect(QRectF(0, y, right, l.headingH), QColor(225, 225, 225));
            p.setFont(l.bold);
            const qreal base = y + (l.headingH - bm.height()) / 2 + bm.ascent();
            for (int c = 0; c < cols.size(); ++c) {
                if (boldWidths.width(cols[c].title) + 2 * l.pad + 1 > l.w[c]) {
                    // on two lines, broken between words (within one where it must)
                    const QRectF cell(l.x[c] + l.pad, y, l.w[c] - 2 * l.pad, l.headingH);
                    QTextOption wrap(Qt::AlignVCenter |
                                     (cols[c].numeric ? Qt::AlignRight : Qt::AlignLeft));
                    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                    p.drawText(cell, cols[c].title, wrap);
                    continue;
                }
                cellText(p, boldWidths, l.x[c], l.w[c], base, l.pad, cols[c].title,
                         cols[c].numeric);
            }
            y += l.headingH;
            p.setPen(thin);
            p.drawLine(QPointF(0, y), QPointF(right, y));
            p.setPen(Qt::black);
        }

        // a group row: its text across the page up to the first column showing a group sum, and
        // the sums in their columns (a group announced again on a new page shows no sums)
        auto groupRow = [&](const QString& text, int entry) {
            const qreal base = y + (l.rowH - l.textHeight) / 2 + l.ascent;
            p.fillRect(QRectF(0, y, right, l.rowH), QColor(240, 240, 240));
            p.setFont(l.bold);
            qreal textEnd = right;
            if (entry >= 0)
                for (int c = 0; c < cols.size(); ++c) {
                    const QString sum = m_content.groupSum(entry, c);
                    if (sum.isEmpty()) continue;
                    if (l.x[c] > 0) textEnd = qMin(textEnd, l.x[c]);
                    cellText(p, boldWidths, l.x[c], l.w[c], base, l.pad, sum, true);
                }
            cellText(p, boldWidths, 0, textEnd, base, l.pad, text, false);
            y += l.rowH;
        };
        auto checkBox = [&](qreal x, qreal w, qreal base, bool on) {
            if (l.checkGlyphs) {
                const QString glyph = on ? kChecked : kUnchecked;
                p.drawText(QPointF(x + (w - bodyWidths.width(glyph)) / 2, base), glyph);
                return;
            }
            const qreal side = l.textHeight * 0.7;
            const QRectF box(x + (w - side) / 2, base - side, side, side);
            p.setPen(QPen(Qt::black, l.line));
            p.setBrush(Qt::NoBrush);
            p.drawRect(box);
            if (on) {
                p.setPen(QPen(Qt::black, l.line * 2));
                p.drawPolyline(QPolygonF{{box.left() + side * 0.2, box.top() + side * 0.55},
                                         {box.left() + side * 0.42, box.bottom() - side * 0.2},
                                         {box.right() - side * 0.18, box.top() + side * 0.22}});
            }
            p.setPen(Qt::black);
        };

        const int first = l.firstItem(page);
        const int last = l.endItem(page);
        const int entries = m_content.entryCount();
        if (!l.pageGroup.isEmpty() && l.pageGroup[page - 1] >= 0)
            groupRow(outtext::groupContinued(m_content.groupText(l.pageGroup[page - 1])), -1);
        p.setFont(l.body);
        bool bodyFont = true;
        for (int i = first; i < last; ++i) {
            const qreal base = y + (l.rowH - l.textHeight) / 2 + l.ascent;
            if (i >= entries) {
                // the totals row, under a rule
                p.setPen(thin);
                p.drawLine(QPointF(0, y), QPointF(right, y));
                p.setPen(Qt::black);
                p.setFont(l.bold);
                for (int c = 0; c < cols.size(); ++c)
                    cellText(p, boldWidths, l.x[c], l.w[c], base, l.pad, cols[c].footer, true);
                bodyFont = false;
                y += l.rowH;
                continue;
            }
            if (m_content.isGroupRow(i)) {
                groupRow(m_content.groupText(i), i);
                bodyFont = false;
                continue;
            }
            if (!bodyFont) {
                p.setFont(l.body);
                bodyFont = true;
            }
            const int row = m_content.datasetRow(i);
            for (int c = 0; c < cols.size(); ++c) {
                if (cols[c].checkBox)
                    checkBox(l.x[c], l.w[c], base, m_content.isChecked(row, c));
                else
                    cellText(p, bodyWidths, l.x[c], l.w[c], base, l.pad, m_content.text(row, c),
                             cols[c].numeric);
            }
            y += l.rowH;
        }
    }

    if (l.footerH > 0) {
        const qreal top = l.height - l.footerH + fm.height() * 0.6;
        p.setPen(thin);
        p.drawLine(QPointF(0, top), QPointF(l.width, top));
        p.setPen(Qt::black);
        p.setFont(l.body);
        const QString text = outtext::pageOfPages(page, l.pages);
        p.drawText(QPointF((l.width - fm.horizontalAdvance(text)) / 2,
                           top + fm.height() * 0.4 + fm.ascent()),
                   text);
    }
}

bool GridPrinter::print(QPrinter* printer) const
{
    QPainter p;
    if (!p.begin(printer)) return false;
    const Layout l = measure(printer);
    int first = 1, last = l.pages;
    if (printer->fromPage() > 0) {
        first = qMax(1, printer->fromPage());
        last = printer->toPage() > 0 ? qMin(l.pages, printer->toPage()) : l.pages;
    }
    QVector<int> order;
    for (int page = first; page <= last; ++page)
        order << page;
    if (printer->pageOrder() == QPrinter::LastPageFirst) std::reverse(order.begin(), order.end());

    ProgressScope progress(outtext::layingOutPages(), order.size(), m_content.entryCount());
    for (int i = 0; i < order.size(); ++i) {
        if (i > 0) printer->newPage();
        paintPage(p, l, order[i]);
        if (!progress.advance(i + 1)) {
            p.end();
            return false;
        }
    }
    return p.end();
}
