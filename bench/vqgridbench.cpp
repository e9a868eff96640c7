// Grid responsiveness: how long a bound grid takes to read, sort, filter and size its columns,
// and the longest time it holds the event loop meanwhile, at N rows and at N/10 rows (work
// that grows faster than the rows shows in the ratio).
//
//   vqgridbench FILE [ROWS]     FILE: a generated scale file (tblParticipants); ROWS: 300000
#include "Grid.h"
#include "dataset/DataSource.h"
#include "dataset/Dataset.h"
#include "dataset/Session.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <cstdio>

namespace {
// One step: its wall time until the grid is done with it (sorting, filtering and grouping go
// on between events), and the longest time the event loop could not run meanwhile, seen by a
// timer ticking every millisecond.
struct Step
{
    double total = 0, stall = 0;
};

template <typename Action> Step timed(Grid& g, Action action)
{
    Step s;
    QElapsedTimer t;
    qint64 last = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = t.nsecsElapsed();
        s.stall = qMax(s.stall, (now - last) / 1e6);
        last = now;
    });
    probe.start();
    t.start();
    action();
    do
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    while (g.isBusy());
    QApplication::processEvents();
    s.total = t.nsecsElapsed() / 1e6;
    s.stall = qMax(s.stall, (t.nsecsElapsed() - last) / 1e6);
    return s;
}

struct Figures
{
    int rows = 0;
    Step sort, resortName, otherName, resort, sortAgain, filter, filterNext, unfilter, resize,
        scroll, groupName, groupNumber, ungroup;
};

Figures measure(Session& s, int rows)
{
    Figures f;
    Dataset ds(&s);
    ds.setSql(QStringLiteral("SELECT FIRST %1 * FROM \"tblParticipants\"").arg(rows));
    Grid g;
    g.resize(1000, 700);
    g.setDataSource(new DataSource(&ds)); // adopted by the grid
    g.show();
    ds.open();
    QApplication::processEvents();
    // the first sort reads the rest of the rows
    f.sort = timed(g, [&] { g.sortByField(QStringLiteral("NomCompletParticipant")); });
    f.rows = ds.rowCount();
    f.resortName = timed(
        g, [&] { g.sortByField(QStringLiteral("NomCompletParticipant"), Qt::DescendingOrder); });
    f.otherName = timed(g, [&] { g.sortByField(QStringLiteral("PrenomParticipant")); });
    f.resort =
        timed(g, [&] { g.sortByField(QStringLiteral("NoEntreprise"), Qt::DescendingOrder); });
    f.sortAgain =
        timed(g, [&] { g.sortByField(QStringLiteral("NoEntreprise"), Qt::DescendingOrder); });
    f.filter = timed(g, [&] { g.setFilterText(QStringLiteral("mar")); });
    f.filterNext = timed(g, [&] { g.setFilterText(QStringLiteral("mart")); }); // the next keystroke
    f.unfilter = timed(g, [&] { g.setFilterText(QString()); });
    f.resize = timed(g, [&] { g.view()->resizeColumnsToContents(); });
    f.scroll = timed(g, [&] {
        for (int i = 0; i < 50; ++i) {
            g.view()->verticalScrollBar()->setValue(g.view()->verticalScrollBar()->maximum() * i /
                                                    50);
            QApplication::processEvents();
        }
    });
    f.scroll.total /= 50;
    // grouping reads every row of the sorted list and lays out its groups
    f.groupName = timed(g, [&] { g.setGroupField(QStringLiteral("NomParticipant")); });
    f.groupNumber = timed(g, [&] { g.setGroupField(QStringLiteral("NoEntreprise")); });
    f.ungroup = timed(g, [&] { g.setGroupField(QString()); });
    return f;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: vqgridbench FILE [ROWS]\n", stderr);
        return 2;
    }
    const int big = argc > 2 ? QByteArray(argv[2]).toInt() : 300000;
    Session s;
    s.connect(QString::fromLocal8Bit(argv[1]));
    measure(s, big / 10); // warm the page cache
    const Figures small = measure(s, big / 10);
    const Figures large = measure(s, big);
    std::printf("| step | %d rows: done (ms) | longest stall | %d rows: done (ms) | longest stall "
                "| ratio done |\n|---|---:|---:|---:|---:|---:|\n",
                small.rows, large.rows);
    auto row = [](const char* name, const Step& a, const Step& b) {
        std::printf("| %s | %.1f | %.1f | %.1f | %.1f | %.1f |\n", name, a.total, a.stall, b.total,
                    b.stall, a.total > 0 ? b.total / a.total : 0.0);
    };
    row("sort by a name right after opening (reads every row)", small.sort, large.sort);
    row("sort by the name, descending", small.resortName, large.resortName);
    row("sort by another name (rows read)", small.otherName, large.otherName);
    row("sort by a number, descending", small.resort, large.resort);
    row("the same sort again", small.sortAgain, large.sortAgain);
    row("instant filter, first key", small.filter, large.filter);
    row("instant filter, next key", small.filterNext, large.filterNext);
    row("filter cleared", small.unfilter, large.unfilter);
    row("size columns", small.resize, large.resize);
    row("one scroll step (stall: 50 steps)", small.scroll, large.scroll);
    row("group by a name", small.groupName, large.groupName);
    row("group by a number instead", small.groupNumber, large.groupNumber);
    row("grouping removed", small.ungroup, large.ungroup);
    return 0;
}
