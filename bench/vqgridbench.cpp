// Grid responsiveness: how long a bound grid holds the event loop while it fetches, sorts,
// filters and sizes its columns, at N rows and at N/10 rows (work that grows faster than the
// rows shows in the ratio). Each step runs on the user-interface thread, so its wall time is
// the stall the user sees.
//
//   vqgridbench FILE [ROWS]     FILE: a generated scale file (tblParticipants); ROWS: 300000
#include "Grid.h"
#include "Session.h"
#include "dataset/DataSource.h"
#include "dataset/Dataset.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <cstdio>

namespace {
struct Figures
{
    int rows = 0;
    double fetch = 0, sort = 0, filter = 0, filterNext = 0, resize = 0, scroll = 0;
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
    QElapsedTimer t;
    ds.open();
    QApplication::processEvents();
    t.start();
    g.fetchAllRows();
    QApplication::processEvents();
    f.fetch = t.nsecsElapsed() / 1e6;
    f.rows = ds.rowCount();
    t.restart();
    g.sortByField(QStringLiteral("NomCompletParticipant"));
    QApplication::processEvents();
    f.sort = t.nsecsElapsed() / 1e6;
    t.restart();
    g.setFilterText(QStringLiteral("mar"));
    QApplication::processEvents();
    f.filter = t.nsecsElapsed() / 1e6;
    t.restart();
    g.setFilterText(QStringLiteral("mart")); // the next keystroke
    QApplication::processEvents();
    f.filterNext = t.nsecsElapsed() / 1e6;
    g.setFilterText(QString());
    t.restart();
    g.view()->resizeColumnsToContents();
    QApplication::processEvents();
    f.resize = t.nsecsElapsed() / 1e6;
    t.restart();
    for (int i = 0; i < 50; ++i) {
        g.view()->verticalScrollBar()->setValue(g.view()->verticalScrollBar()->maximum() * i / 50);
        QApplication::processEvents();
    }
    f.scroll = t.nsecsElapsed() / 1e6 / 50;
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
    std::printf("| step (ms) | %d rows | %d rows | ratio |\n|---|---:|---:|---:|\n", small.rows,
                large.rows);
    auto row = [](const char* name, double a, double b) {
        std::printf("| %s | %.1f | %.1f | %.1f |\n", name, a, b, a > 0 ? b / a : 0.0);
    };
    row("fetch every row", small.fetch, large.fetch);
    row("sort by a name", small.sort, large.sort);
    row("instant filter, first key", small.filter, large.filter);
    row("instant filter, next key", small.filterNext, large.filterNext);
    row("size columns", small.resize, large.resize);
    row("one scroll step", small.scroll, large.scroll);
    return 0;
}
