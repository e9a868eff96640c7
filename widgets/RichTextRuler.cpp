/*
 * The ruler paints a centimetre scale over its QTextEdit's text area, with the current block's
 * indent and tab-stop markers, and turns mouse presses, drags and releases into block-format
 * changes. Marker positions are kept in document pixels from the text's left edge, and origin()
 * turns them into ruler pixels using the viewport's offset, the document margin and the horizontal
 * scroll. A press picks a marker into m_drag. Moves only change m_dragPos and m_dragOff for
 * painting. The release calls apply, which merges the change into the cursor's selection. The
 * ruler repaints whenever the caret, the text or the scroll position changes.
 */
#include "RichTextRuler.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

namespace {
// This assumes 96 pixels an inch, so one centimetre is about 37.8 pixels.
constexpr qreal pxPerCm = 96.0 / 2.54;
constexpr int grabDistance = 5; // how near a marker a press takes it

// The block's full left indent in pixels is its margin plus its indent levels times the document's
// indent width; for example, margin 10 and two levels at 40 give 90.
qreal leftIndent(const QTextBlockFormat& f, const QTextDocument* doc)
{
    return f.leftMargin() + f.indent() * doc->indentWidth();
}
} // namespace

RichTextRuler::RichTextRuler(QTextEdit* edit, QWidget* parent) : QWidget(parent), m_edit(edit)
{
    setObjectName(QStringLiteral("RichTextRuler"));
    setMouseTracking(false);
    auto redraw = [this] { update(); };
    connect(edit, &QTextEdit::cursorPositionChanged, this, redraw);
    connect(edit->document(), &QTextDocument::contentsChanged, this, redraw);
    connect(edit->horizontalScrollBar(), &QScrollBar::valueChanged, this, redraw);
}

QSize RichTextRuler::sizeHint() const
{
    return {200, fontMetrics().height() + 10};
}

qreal RichTextRuler::origin() const
{
    if (!m_edit) return 0;
    // Both points are mapped into a common ancestor, so the difference of their x values is the
    // viewport's offset as seen from the ruler, whatever widgets lie between them.
    const QPoint vp =
        m_edit->viewport()->mapTo(parentWidget() ? parentWidget() : m_edit, QPoint(0, 0));
    const QPoint me = mapTo(parentWidget() ? parentWidget() : m_edit, QPoint(0, 0));
    return vp.x() - me.x() + m_edit->document()->documentMargin() -
           m_edit->horizontalScrollBar()->value();
}

qreal RichTextRuler::textWidth() const
{
    if (!m_edit) return 0;
    const QTextDocument* doc = m_edit->document();
    // A document without a fixed text width wraps at the viewport's width.
    const qreal w = doc->textWidth() > 0 ? doc->textWidth() : m_edit->viewport()->width();
    return w - 2 * doc->documentMargin();
}

int RichTextRuler::markerX(Marker m, int index) const
{
    if (!m_edit) return -1;
    const QTextBlockFormat f = m_edit->textCursor().blockFormat();
    const QTextDocument* doc = m_edit->document();
    qreal x = -1;
    switch (m) {
    case Left:
        x = leftIndent(f, doc);
        break;
    case FirstLine:
        // The first-line indent is relative to the left indent, so a negative textIndent puts this
        // marker left of the Left marker (a hanging indent).
        x = leftIndent(f, doc) + f.textIndent();
        break;
    case Right:
        x = textWidth() - f.rightMargin();
        break;
    case Tab:
        if (index < 0 || index >= f.tabPositions().size()) return -1;
        x = f.tabPositions().at(index).position;
        break;
    case None:
        return -1;
    }
    return qRound(origin() + x);
}

void RichTextRuler::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const qreal o = origin();
    const qreal w = textWidth();
    const int h = height();
    p.fillRect(rect(), palette().window());
    p.fillRect(QRectF(o, 2, w, h - 4), palette().base());
    p.setPen(palette().color(QPalette::WindowText));
    QFont small = font();
    small.setPointSizeF(qMax(6.0, font().pointSizeF() * 0.75));
    p.setFont(small);
    // Each step is half a centimetre: odd steps draw a tick and even steps the whole-centimetre
    // number, so step 4, at about 75.6 pixels, is labelled 2.
    for (int half = 1; half * pxPerCm / 2 < w; ++half) {
        const qreal x = o + half * pxPerCm / 2;
        if (half % 2)
            p.drawLine(QPointF(x, h - 6), QPointF(x, h - 3));
        else
            p.drawText(QRectF(x - 10, 0, 20, h - 2), Qt::AlignCenter, QString::number(half / 2));
    }
    if (!m_edit) return;
    auto tri = [&](qreal x, bool down) {
        const qreal y = down ? 2 : h - 2;
        const qreal d = down ? 5 : -5;
        const QPointF pts[3] = {{x - 4, y}, {x + 4, y}, {x, y + d}};
        p.setBrush(palette().color(QPalette::WindowText));
        p.drawPolygon(pts, 3);
    };
    auto at = [&](Marker m, int i = 0) {
        // A marker being dragged is drawn at the drag position, because the block format changes
        // only on release.
        return (m_drag == m && m_dragIndex == i) ? o + m_dragPos : qreal(markerX(m, i));
    };
    tri(at(FirstLine), true);
    tri(at(Left), false);
    tri(at(Right), false);
    const auto tabs = m_edit->textCursor().blockFormat().tabPositions();
    for (int i = 0; i < tabs.size(); ++i) {
        // A tab stop dragged off the ruler is hidden while it is off, showing that the release
        // will remove it.
        if (m_drag == Tab && m_dragIndex == i && m_dragOff) continue;
        const qreal x = at(Tab, i);
        p.drawLine(QPointF(x, h - 8), QPointF(x, h - 2));
        p.drawLine(QPointF(x, h - 2), QPointF(x + 5, h - 2));
    }
}

void RichTextRuler::mousePressEvent(QMouseEvent* e)
{
    if (!m_edit || e->button() != Qt::LeftButton) return;
    const qreal x = e->position().x();
    const qreal half = height() / 2.0;
    m_drag = None;
    const auto tabs = m_edit->textCursor().blockFormat().tabPositions();
    // Tab stops are tried first, in list order, and the first one within grab distance wins, so a
    // tab stop lying on an indent marker is the one taken.
    for (int i = 0; i < tabs.size() && m_drag == None; ++i)
        if (qAbs(markerX(Tab, i) - x) <= grabDistance) {
            m_drag = Tab;
            m_dragIndex = i;
        }
    if (m_drag == None) {
        // FirstLine can share an x with Left. Its triangle points down from the top, so only a
        // press in the upper half takes it.
        if (e->position().y() < half && qAbs(markerX(FirstLine) - x) <= grabDistance)
            m_drag = FirstLine;
        else if (qAbs(markerX(Left) - x) <= grabDistance)
            m_drag = Left;
        else if (qAbs(markerX(Right) - x) <= grabDistance)
            m_drag = Right;
        m_dragIndex = 0;
    }
    if (m_drag == None) { // a new left tab stop where the ruler was clicked
        // Index -1 makes apply append a new left tab stop, and only a click inside the text width
        // adds one.
        if (x >= origin() && x <= origin() + textWidth()) apply(Tab, -1, x - origin(), false);
        return;
    }
    m_dragPos = x - origin();
    m_dragOff = false;
}

void RichTextRuler::mouseMoveEvent(QMouseEvent* e)
{
    if (m_drag == None) return;
    // The drag position is clamped to the text area, from 0 to the wrap width.
    m_dragPos = qBound(0.0, e->position().x() - origin(), textWidth());
    // A tab stop counts as dragged off once the pointer is more than 10 pixels above or below the
    // ruler.
    m_dragOff = m_drag == Tab && (e->position().y() < -10 || e->position().y() > height() + 10);
    update();
}

void RichTextRuler::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_drag == None) return;
    // The release position becomes the final one. m_drag is cleared before apply, so the repaint
    // draws the marker from the new format.
    mouseMoveEvent(e);
    const Marker m = m_drag;
    m_drag = None;
    apply(m, m_dragIndex, m_dragPos, m_dragOff);
    update();
}

void RichTextRuler::apply(Marker m, int index, qreal pos, bool remove)
{
    QTextCursor c = m_edit->textCursor();
    const QTextBlockFormat cur = c.blockFormat();
    const QTextDocument* doc = m_edit->document();
    // This format holds only the changed property, so mergeBlockFormat leaves every other property
    // of each selected block as it was.
    QTextBlockFormat f;
    switch (m) {
    case Left: // the paragraph moves, its first line with it
        f.setIndent(0);
        f.setLeftMargin(pos);
        break;
    case FirstLine:
        f.setTextIndent(pos - leftIndent(cur, doc));
        break;
    case Right:
        // A drag past the wrap width gives a right margin of 0, never a negative one.
        f.setRightMargin(qMax(0.0, textWidth() - pos));
        break;
    case Tab: {
        QList<QTextOption::Tab> tabs = cur.tabPositions();
        if (index >= 0 && index < tabs.size()) {
            if (remove)
                tabs.removeAt(index);
            else
                tabs[index].position = pos;
        } else {
            tabs << QTextOption::Tab(pos, QTextOption::LeftTab);
        }
        // Tab stops are kept in position order, since markerX and the press search address them by
        // list index.
        std::sort(tabs.begin(), tabs.end(),
                  [](const auto& a, const auto& b) { return a.position < b.position; });
        f.setTabPositions(tabs);
        break;
    }
    case None:
        return;
    }
    c.mergeBlockFormat(f);
    // The changed cursor is handed back so the edit and the ruler read the new block format.
    m_edit->setTextCursor(c);
    update();
}
