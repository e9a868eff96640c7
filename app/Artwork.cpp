/*
 * Paints the logo and every command icon with QPainter at run time. logo builds each shape from
 * fractions of the side, so one routine serves any pixel size with the same proportions. icon asks
 * the private draw routine to paint a glyph on a 24-unit grid once for each of four sizes, scaling
 * the painter to fit each pixmap. The four pixmaps are gathered in one QIcon, from which Qt picks
 * the size closest to the one it needs.
 */
#include "Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace art {

QPixmap logo(int side)
{
    QPixmap pm(side, side);
    // A new QPixmap's pixels are undefined, so it is cleared first; the corners outside the
    // rounded square then stay see-through.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Held as qreal so every fraction below is computed in floating point; for a side of 64 the
    // corner radius is 12.8 pixels.
    const qreal s = side;
    QLinearGradient g(0, 0, s, s);
    g.setColorAt(0, QColor(0x3d, 0x8b, 0xd4));
    g.setColorAt(1, QColor(0x1c, 0x4e, 0x80));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.2, s * 0.2);
    // an open book with a V rising from it: teaching
    p.setBrush(QColor(255, 255, 255, 235));
    // One closed path for both pages: the top edge dips to 0.68 at the spine in the middle, and
    // the bottom edge runs 0.16 lower, so the pages meet at the centre line.
    QPainterPath book;
    book.moveTo(s * 0.16, s * 0.62);
    book.quadTo(s * 0.33, s * 0.56, s * 0.5, s * 0.68);
    book.quadTo(s * 0.67, s * 0.56, s * 0.84, s * 0.62);
    book.lineTo(s * 0.84, s * 0.78);
    book.quadTo(s * 0.67, s * 0.72, s * 0.5, s * 0.84);
    book.quadTo(s * 0.33, s * 0.72, s * 0.16, s * 0.78);
    book.closeSubpath();
    p.drawPath(book);
    // The stroke width follows the side (0.09 × 48 = 4.32 pixels for a 48-pixel logo), and round
    // caps and joins round off the V's ends and point.
    QPen pen(QColor(255, 255, 255), s * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    // The V is an open path, so the brush is cleared; otherwise the white fill would close it into
    // a triangle.
    p.setBrush(Qt::NoBrush);
    QPainterPath v;
    v.moveTo(s * 0.3, s * 0.18);
    v.lineTo(s * 0.5, s * 0.52);
    v.lineTo(s * 0.7, s * 0.18);
    p.drawPath(v);
    return pm;
}

namespace {

// Glyphs are drawn on a 24 x 24 grid.
void draw(QPainter& p, Glyph glyph, const QColor& c)
{
    // The width is in grid units and is scaled with everything else: at 16 pixels the line is 1.8
    // × 16/24 = 1.2 pixels wide.
    QPen pen(c, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Used by the glyphs that switch off the pen and fill small solid marks in the glyph's own
    // colour.
    auto fill = [&](const QColor& col) { p.setBrush(col); };
    switch (glyph) {
    case Glyph::Seminars: // a calendar
        p.drawRoundedRect(QRectF(3.5, 5, 17, 15.5), 2, 2);
        p.drawLine(QPointF(3.5, 9.5), QPointF(20.5, 9.5));
        p.drawLine(QPointF(8, 3), QPointF(8, 6.5));
        p.drawLine(QPointF(16, 3), QPointF(16, 6.5));
        // The pen is removed so the day cells keep exactly their 2.4-unit size instead of growing
        // by half a stroke width.
        p.setPen(Qt::NoPen);
        fill(c);
        // Two rows of three cells, 4.2 units apart across and 4 down: their left edges sit at x
        // 6.5, 10.7 and 14.9.
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 3; ++k)
                p.drawRect(QRectF(6.5 + k * 4.2, 12 + r * 4, 2.4, 2.4));
        break;
    case Glyph::Resources: // an open book
        p.drawLine(QPointF(12, 6.5), QPointF(12, 19.5));
        // The lambda is called on the spot and builds the outline of both pages, which share the
        // spine at x = 12 drawn just above.
        p.drawPath([] {
            QPainterPath b;
            b.moveTo(12, 6.5);
            b.quadTo(7, 4.5, 3, 5.5);
            b.lineTo(3, 18.5);
            b.quadTo(7, 17.5, 12, 19.5);
            b.quadTo(17, 17.5, 21, 18.5);
            b.lineTo(21, 5.5);
            b.quadTo(17, 4.5, 12, 6.5);
            return b;
        }());
        break;
    case Glyph::Instructors: // a board on an easel with a pointer
        p.drawRect(QRectF(3.5, 4, 17, 11));
        p.drawLine(QPointF(8, 15), QPointF(6, 21));
        p.drawLine(QPointF(16, 15), QPointF(18, 21));
        p.drawLine(QPointF(7, 11.5), QPointF(10.5, 8.5));
        p.drawLine(QPointF(10.5, 8.5), QPointF(13, 10.5));
        p.drawLine(QPointF(13, 10.5), QPointF(17, 7));
        break;
    case Glyph::Personnel: // one person
        p.drawEllipse(QPointF(12, 8), 4, 4);
        p.drawPath([] {
            QPainterPath b;
            b.moveTo(4.5, 21);
            b.cubicTo(4.5, 14, 19.5, 14, 19.5, 21);
            return b;
        }());
        break;
    case Glyph::Contacts: // an address card
        p.drawRoundedRect(QRectF(2.5, 5, 19, 14), 2, 2);
        p.drawEllipse(QPointF(8, 10.5), 2.2, 2.2);
        p.drawLine(QPointF(5, 16), QPointF(11, 16));
        p.drawLine(QPointF(13.5, 9.5), QPointF(18.5, 9.5));
        p.drawLine(QPointF(13.5, 13), QPointF(18.5, 13));
        break;
    case Glyph::Support: // a life buoy
        p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
        p.drawEllipse(QPointF(12, 12), 3.8, 3.8);
        p.drawLine(QPointF(9.3, 9.3), QPointF(6, 6));
        p.drawLine(QPointF(14.7, 9.3), QPointF(18, 6));
        p.drawLine(QPointF(9.3, 14.7), QPointF(6, 18));
        p.drawLine(QPointF(14.7, 14.7), QPointF(18, 18));
        break;
    case Glyph::Expenses: // a stack of coins
        for (int k = 0; k < 3; ++k)
            p.drawEllipse(QRectF(4, 13.5 - k * 4.5, 16, 6));
        break;
    case Glyph::Rooms: // a door
        p.drawRect(QRectF(6, 3.5, 12, 17));
        p.drawLine(QPointF(3, 20.5), QPointF(21, 20.5));
        p.setPen(Qt::NoPen);
        fill(c);
        p.drawEllipse(QPointF(15, 12.5), 1.3, 1.3);
        break;
    case Glyph::Attendance: // a bar chart
        p.drawLine(QPointF(3.5, 20.5), QPointF(20.5, 20.5));
        p.setPen(Qt::NoPen);
        fill(c);
        p.drawRect(QRectF(5, 12, 3.6, 7));
        p.drawRect(QRectF(10.2, 6, 3.6, 13));
        p.drawRect(QRectF(15.4, 9.5, 3.6, 9.5));
        break;
    case Glyph::Finance: // a pie chart with a slice out
        // Qt angles are in sixteenths of a degree: this pie starts at twelve o'clock and turns
        // 270° anticlockwise, leaving out the upper-right quarter, which the next pie draws 2
        // units up and to the right.
        p.drawPie(QRectF(3, 4, 16, 16), 90 * 16, 270 * 16);
        p.drawPie(QRectF(5, 2, 16, 16), 0, 90 * 16);
        break;
    case Glyph::Settings: // a database cylinder
        p.drawEllipse(QRectF(4.5, 3, 15, 5.5));
        // The sides run from the middle height of the top ellipse (3 + 5.5/2 = 5.75) to that of
        // the lowest band (15.5 + 2.75 = 18.25).
        p.drawLine(QPointF(4.5, 5.75), QPointF(4.5, 18.25));
        p.drawLine(QPointF(19.5, 5.75), QPointF(19.5, 18.25));
        // Only the lower half of each ellipse is drawn (from 180° through 180°), the front edge of
        // a band on the cylinder.
        p.drawArc(QRectF(4.5, 9.25, 15, 5.5), 180 * 16, 180 * 16);
        p.drawArc(QRectF(4.5, 15.5, 15, 5.5), 180 * 16, 180 * 16);
        break;
    case Glyph::Print: // a printer
        p.drawRect(QRectF(7, 3.5, 10, 5));
        p.drawRoundedRect(QRectF(3, 8.5, 18, 8.5), 1.5, 1.5);
        p.drawRect(QRectF(7, 14, 10, 6.5));
        break;
    case Glyph::About: // an i in a circle
    // Both share the circle and the bold text; only the letter drawn differs.
    case Glyph::Help:  // a question mark in a circle
    {
        p.drawEllipse(QPointF(12, 12), 9, 9);
        QFont f = p.font();
        f.setBold(true);
        // The pixel size is in grid units as well, so after scaling the letter is about half the
        // icon's height at every size.
        f.setPixelSize(13);
        p.setFont(f);
        p.drawText(QRectF(3, 3, 18, 18), Qt::AlignCenter,
                   glyph == Glyph::About ? QStringLiteral("i") : QStringLiteral("?"));
        break;
    }
    case Glyph::Web: // a globe
        p.drawEllipse(QPointF(12, 12), 9, 9);
        p.drawEllipse(QRectF(8, 3, 8, 18));
        p.drawLine(QPointF(3, 12), QPointF(21, 12));
        break;
    case Glyph::Quit: // a power sign
        // The arc runs from 120° through 300°, ending at 60°; the 60° gap at the top is centred on
        // 90°, where the vertical stroke stands.
        p.drawArc(QRectF(4, 4.5, 16, 16), 120 * 16, 300 * 16);
        p.drawLine(QPointF(12, 2.5), QPointF(12, 11));
        break;
    }
}

} // namespace

QIcon icon(Glyph glyph, const QColor& color)
{
    QIcon result;
    // Each size is painted separately, so thin strokes are drawn for that size rather than shrunk
    // from a large image.
    for (int side : {16, 24, 32, 48}) {
        QPixmap pm(side, side);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // Maps the 24-unit grid onto the pixmap: a factor of 2/3 at 16 pixels and 2 at 48 pixels.
        p.scale(side / 24.0, side / 24.0);
        draw(p, glyph, color);
        // The painter is ended before the pixmap goes to the icon, so all painting on it is
        // finished.
        p.end();
        result.addPixmap(pm);
    }
    return result;
}

} // namespace art
