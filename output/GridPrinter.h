#pragma once

#include "PageStyle.h"

#include <QDateTime>
#include <QString>

class GridContent;
class QPainter;
class QPrinter;

// Lays a grid's content out on pages and paints them on a printer: a header with the list's
// title and the print date, the column headings repeated on every page, the rows (group rows
// in bold across the page), the footer totals after the last row, and "page n / m" below.
// Every row takes one line, so a page holds a fixed number of rows and any page is found by
// arithmetic: nothing is laid out ahead, and pages outside the printer's range are never painted.
class GridPrinter
{
public:
    GridPrinter(const GridContent& content, const TPageStyle& style, const QString& title,
                const QDateTime& printedAt = QDateTime::currentDateTime());

    int pageCount(QPrinter* printer) const;
    // Paints the pages in the printer's range (all when none). False when the painter could not
    // start on the printer or the user stopped a long layout.
    bool print(QPrinter* printer) const;

private:
    struct Layout;
    Layout measure(QPrinter* printer) const;
    void paintPage(QPainter& p, const Layout& l, int page) const;

    const GridContent& m_content;
    TPageStyle m_style;
    QString m_title;
    QDateTime m_printedAt;
};
