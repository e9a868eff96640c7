#include "GridPrinter.h"

#include "GridContent.h"
#include "OutputTexts.h"
#include "Progress.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QHash>
#include <algorithm>
#include <memory>
#include <cmath>

namespace {
class TextWidths;
}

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
    QVector<qreal> x, w; // per column
    std::shared_ptr<TextWidths> bodyWidths, boldWidths; // shared by every page of a print
};

GridPrinter::GridPrinter(const GridContent& content, const TPageStyle& style,
                         const QString& title, const QDateTime& printedAt)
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
    l.ascent = fm.ascent();
    l.textHeight = fm.height();
    l.pad = dpi / 36;   // 2 points
    l.line = dpi / 144; // half a point
    l.rowH = std::ceil(fm.height() * 1.3);
    l.headerH = (m_style.titleInHeader || m_style.dateInHeader) ? tm.height() * 1.8 : 0;
    l.headingH = m_content.headingsShown() ? l.rowH * 1.2 : 0;
    l.footerH = m_style.pageNumbers ? fm.height() * 2.2 : 0;
    const qreal body = l.height - l.headerH - l.headingH - l.footerH;
    l.rowsPerPage = qMax(1, int(std::floor(body / l.rowH)));
    l.items = m_content.entryCount() + (m_content.hasFooter() ? 1 : 0);
    l.pages = qMax(1, (l.items + l.rowsPerPage - 1) / l.rowsPerPage);

    // screen widths at 96 pixels to the inch, narrowed together when the page is too small
    qreal total = 0;
    for (const GridContent::Column& c : m_content.columns())
        total += qMax(24, c.widthPx) * dpi / 96.0;
    const qreal scale = total > l.width ? l.width / total : 1.0;
    qreal x = 0;
    for (const GridContent::Column& c : m_content.columns()) {
        const qreal cw = qMax(24, c.widthPx) * dpi / 96.0 * scale;
        l.x << x;
        l.w << cw;
        x += cw;
    }
    return l;
}

int GridPrinter::pageCount(QPrinter* printer) const
{
    return measure(printer).pages;
}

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
            const QString date = QLocale().toString(m_printedAt.date(), QLocale::ShortFormat);
            p.drawText(QPointF(l.width - fm.horizontalAdvance(date), base), date);
        }
        p.setPen(thin);
        p.drawLine(QPointF(0, tm.height() * 1.3), QPointF(l.width, tm.height() * 1.3));
        p.setPen(Qt::black);
    }

    qreal y = l.headerH;
    if (l.headingH > 0) {
        p.fillRect(QRectF(0, y, right, l.headingH), QColor(225, 225, 225));
        p.setFont(l.bold);
        const qreal base = y + (l.headingH - bm.height()) / 2 + bm.ascent();
        for (int c = 0; c < cols.size(); ++c)
            cellText(p, boldWidths, l.x[c], l.w[c], base, l.pad, cols[c].title, cols[c].numeric);
        y += l.headingH;
        p.setPen(thin);
        p.drawLine(QPointF(0, y), QPointF(right, y));
        p.setPen(Qt::black);
    }

    const int first = (page - 1) * l.rowsPerPage;
    const int last = qMin(l.items, first + l.rowsPerPage);
    const int entries = m_content.entryCount();
    p.setFont(l.body);
    bool bodyFont = true;
    for (int i = first; i < last; ++i, y += l.rowH) {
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
            continue;
        }
        if (m_content.isGroupRow(i)) {
            p.fillRect(QRectF(0, y, right, l.rowH), QColor(240, 240, 240));
            p.setFont(l.bold);
            cellText(p, boldWidths, 0, right, base, l.pad, m_content.groupText(i), false);
            bodyFont = false;
            continue;
        }
        if (!bodyFont) {
            p.setFont(l.body);
            bodyFont = true;
        }
        const int row = m_content.datasetRow(i);
        for (int c = 0; c < cols.size(); ++c)
            cellText(p, bodyWidths, l.x[c], l.w[c], base, l.pad, m_content.text(row, c), cols[c].numeric);
    }

    if (l.footerH > 0) {
        const qreal top = l.height - l.footerH + fm.height() * 0.6;
        p.setPen(thin);
        p.drawLine(QPointF(0, top), QPointF(l.width, top));
        p.setPen(Qt::black);
        p.setFont(l.body);
        const QString text = outtext::pageOfPages(page, l.pages);
        p.drawText(QPointF((l.width - fm.horizontalAdvance(text)) / 2, top + fm.height() * 0.4 + fm.ascent()),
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
    for (int page = first; page <= last; ++page) order << page;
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
