#pragma once

#include <QPointer>
#include <QWidget>

class QTextEdit;

// The ruler above a rich-text editor: the current paragraph's left and first-line indents,
// its right indent and its tab stops, in centimetres from the text's left edge. Dragging a
// marker changes the selected paragraphs; a click on the ruler adds a left tab stop there,
// and a tab stop dragged off the ruler is removed.
class RichTextRuler : public QWidget
{
    Q_OBJECT
public:
    explicit RichTextRuler(QTextEdit* edit, QWidget* parent = nullptr);
    QSize sizeHint() const override;

    enum Marker
    {
        None,
        FirstLine,
        Left,
        Right,
        Tab
    };
    // Where a marker stands now, in ruler pixels (the tab stop `index` for Tab); -1 if none.
    int markerX(Marker m, int index = 0) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    qreal origin() const;    // ruler x of the text's left edge
    qreal textWidth() const; // the width lines wrap at
    void apply(Marker m, int index, qreal pos, bool remove);

    QPointer<QTextEdit> m_edit;
    Marker m_drag = None;
    int m_dragIndex = -1;
    qreal m_dragPos = 0; // document pixels from the text's left edge
    bool m_dragOff = false;
};
