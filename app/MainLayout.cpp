// The window as the user left it: its size and place, and its splitters' positions (the grids
// keep their own column widths). A first run starts at a size that fits the screen.
#include "LayoutMemory.h"
#include "TMainDemoEng.h"

#include <QScreen>
#include <QSplitter>

void TMainDemoEng::restoreLayout()
{
    const QByteArray geometry =
        LayoutMemory::value(QStringLiteral("window/geometry")).toByteArray();
    if (geometry.isEmpty() || !restoreGeometry(geometry)) {
        // a laptop's screen is the least a centre's office has; a smaller one gets all of it
        const QRect room = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 800);
        const QSize size(qMin(1280, room.width()), qMin(800, room.height()));
        resize(size);
        move(room.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    for (QSplitter* s : findChildren<QSplitter*>()) {
        const QByteArray state =
            LayoutMemory::value(QStringLiteral("splitters/") + LayoutMemory::keyOf(s))
                .toByteArray();
        if (!state.isEmpty()) s->restoreState(state);
    }
}

void TMainDemoEng::saveLayout() const
{
    LayoutMemory::setValue(QStringLiteral("window/geometry"), saveGeometry());
    for (const QSplitter* s : findChildren<QSplitter*>())
        LayoutMemory::setValue(QStringLiteral("splitters/") + LayoutMemory::keyOf(s),
                               s->saveState());
}
