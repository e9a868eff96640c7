#pragma once

#include "PageStyle.h"

#include <QDateTime>
#include <QRectF>
#include <QString>
#include <functional>

class GridContent;
class QPainter;
class QPrinter;

// Lays a grid's content out on pages and paints them on a printer: a header with the list's
// title and the print date, the column headings repeated on every page, the rows (group rows
// in bold across the page, a group going on to the next page announced again there), the footer
// totals after the last row, and "page n / m" below; a picture page (a chart) may follow.
//
// Columns take the width their heading and texts need. A list wider than the page gives way
// from its widest text columns first; dates, numbers, check boxes and short codes keep their
// width, and a text is cut with "…" only when nothing else makes the list fit.
//
// Every row takes one line, so pages are found by counting lines: nothing is painted ahead, and
// pages outside the printer's range are never painted.
class GridPrinter
{
public:
    GridPrinter(const GridContent& content, const TPageStyle& style, const QString& title,
                const QDateTime& printedAt = QDateTime::currentDateTime());

    // A page after the list's own, with its header and page number, on which `paint` draws
    // within the given area (a chart of the list).
    using Picture = std::function<void(QPainter&, const QRectF&)>;
    void setLastPage(Picture paint) { m_lastPage = std::move(paint); }

    int pageCount(QPrinter* printer) const;
    // Landscape when the columns need more than the width of the printer's page in portrait.
    QPageLayout::Orientation fittingOrientation(QPrinter* printer) const;
    // Paints the pages in the printer's range (all when none). False when the painter could not
    // start on the printer or the user stopped a long layout.
    bool print(QPrinter* printer) const;

private:
    struct Layout;
    Layout measure(QPrinter* printer) const;
    void measureColumns(Layout& l, QPrinter* printer) const;
    void paginate(Layout& l) const;
    void paintPage(QPainter& p, const Layout& l, int page) const;

    const GridContent& m_content;
    TPageStyle m_style;
    QString m_title;
    QDateTime m_printedAt;
    Picture m_lastPage;
};
