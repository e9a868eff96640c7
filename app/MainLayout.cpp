// The window as the user left it: its size and place, and its splitters' positions (the grids
// keep their own column widths). A first run starts at a size that fits the screen.
#include "LayoutMemory.h"
#include "TMainDemoEng.h"

#include <QEvent>
#include <QScreen>
#include <QSplitter>
#include <QTimer>

namespace {
// Puts a splitter's parts back where the user left them once it is first laid out on screen
// (a splitter not yet shown shares out any sizes given again when it is).
class SplitterPlaces : public QObject
{
public:
    SplitterPlaces(const QList<int>& sizes, QSplitter* s) : QObject(s), m_sizes(sizes) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* s = static_cast<QSplitter*>(watched);
            const QList<int> sizes = m_sizes;
            QTimer::singleShot(0, s, [s, sizes] { s->setSizes(sizes); });
            deleteLater();
        }
        return false;
    }

private:
    QList<int> m_sizes;
};
} // namespace

void TMainDemoEng::restoreLayout()
{
    // a laptop's screen is the least a centre's office has; a smaller one gets all of it
    const QRect room = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 800);
    QSize size = LayoutMemory::value(QStringLiteral("window/size")).toSize();
    if (!size.isValid()) size = QSize(qMin(1280, room.width()), qMin(800, room.height()));
    resize(size);
    const QPoint place = LayoutMemory::value(QStringLiteral("window/place")).toPoint();
    move(room.contains(place) ? place
                              : room.center() - QPoint(size.width() / 2, size.height() / 2));
    if (LayoutMemory::value(QStringLiteral("window/maximized")).toBool())
        setWindowState(windowState() | Qt::WindowMaximized);
    for (QSplitter* s : findChildren<QSplitter*>()) {
        const QVariantList kept =
            LayoutMemory::value(QStringLiteral("splitters/") + LayoutMemory::keyOf(s)).toList();
        QList<int> sizes;
        for (const QVariant& v : kept)
            if (v.toInt() > 0) sizes << v.toInt();
        if (sizes.size() == s->count()) s->installEventFilter(new SplitterPlaces(sizes, s));
    }
}

void TMainDemoEng::saveLayout() const
{
    LayoutMemory::setValue(QStringLiteral("window/maximized"), isMaximized());
    if (!isMaximized()) {
        LayoutMemory::setValue(QStringLiteral("window/size"), size());
        LayoutMemory::setValue(QStringLiteral("window/place"), pos());
    }
    // the splitters the user has seen: one of a page never opened has no positions of its own
    for (const QSplitter* s : findChildren<QSplitter*>())
        if (s->isVisible() && !s->sizes().contains(0)) {
            QVariantList sizes;
            for (int size : s->sizes())
                sizes << size;
            LayoutMemory::setValue(QStringLiteral("splitters/") + LayoutMemory::keyOf(s), sizes);
        }
}
