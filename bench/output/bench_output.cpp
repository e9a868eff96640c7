// Export and preview figures of the output library: cells per second of each file format
// against libxlsxwriter writing the same cells on its own, peak memory over the dataset's own
// rows at two list sizes (flat when nothing holds a copy of the list), and the time a 10,000-row
// print preview takes to show its first page.
//
//   vqbench_output [rows]      (default 100000; the Excel 4.0 run takes 16,000 of them)

#include "Dialogs.h"
#include "Grid.h"
#include "GridContent.h"
#include "ListExport.h"
#include "PrintLinks.h"
#include "Progress.h"
#include "TestDb.h"
#include "dataset/Session.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <xlsxwriter.h>

namespace {

const QString kTable = QStringLiteral(
    "CREATE TABLE \"tblB\" (\"NoB\" INTEGER NOT NULL PRIMARY KEY, \"Nom\" VARCHAR(40),"
    " \"Ville\" VARCHAR(30), \"Montant\" NUMERIC(18,2), \"Jour\" DATE, \"Taux\" DOUBLE PRECISION,"
    " \"Places\" SMALLINT, \"Code\" VARCHAR(10), \"Note\" VARCHAR(80), \"Gros\" BIGINT);");

QString fill(int rows)
{
    return QStringLiteral(
               "SET TERM ^ ;\nEXECUTE BLOCK AS DECLARE i INTEGER = 1; BEGIN WHILE (i <= %1) DO "
               "BEGIN INSERT INTO \"tblB\" VALUES (:i, 'Participant ' || :i, "
               "IIF(MOD(:i, 7) = 0, 'Montréal', 'Québec'), :i * 1.25, DATEADD(MOD(:i, 900) DAY TO "
               "DATE '2024-01-01'), :i / 7.0, MOD(:i, 30), 'C' || MOD(:i, 500), "
               "'Note de suivi ' || :i || ' — séance €', :i * 1000); i = i + 1; END END^\n"
               "SET TERM ; ^\n")
        .arg(rows);
}

// kB of a line of /proc/self/status ("VmHWM", "VmRSS").
long statusKb(const char* key)
{
    // Returns -1 when the file cannot be opened or the key is missing. Otherwise it returns the
    // first token after the colon, so "VmHWM:   123456 kB" gives 123456.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLong();
    return -1;
}

// Starts a fresh peak (VmHWM) from the current resident size.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    // If the file cannot be opened for writing, nothing is written and the peak keeps whatever the
    // process reached before.
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// One list as a page shows it: a connected session, a dataset limited to the first `rows` rows by
// key, a data source and a grid. `owner` parents the dataset and the data source. The grid is
// reset first, then `owner` deletes the dataset and the source, and the session goes last, so
// nothing outlives what it points to.
struct List
{
    Session session;
    QObject owner;
    Dataset* ds = nullptr;
    std::unique_ptr<Grid> grid;
    List(const QString& path, int rows)
    {
        session.connect(path);
        ds = new Dataset(&session, &owner);
        // ROWS limits the result to the first `rows` keys, so a 16,000-row list over a 100,000-row
        // table holds rows 1 to 16,000.
        ds->setSql(QStringLiteral("SELECT * FROM \"tblB\" ORDER BY \"NoB\" ROWS %1").arg(rows));
        auto* src = new DataSource(ds, &owner);
        ds->open();
        grid = std::make_unique<Grid>();
        grid->setObjectName(QStringLiteral("GrilleBench"));
        grid->setDataSource(src);
    }
    ~List() { grid.reset(); }
};

// Runs an export of an already fetched list; prints cells/s and the peak memory over the rows.
void exportRun(const char* name, List& list, SheetFormat format, const QString& path)
{
    // The content is built before the resident size is read, so its own cost counts in the
    // baseline and not in the peak. The peak figure is the high-water mark after the reset minus
    // that baseline.
    const GridContent content(list.grid.get());
    const long rss = statusKb("VmRSS");
    resetPeak();
    QElapsedTimer t;
    t.start();
    const ListExport::Outcome out = ListExport::write(content, path, format);
    const double s = t.nsecsElapsed() / 1e9;
    const long peak = statusKb("VmHWM");
    // Cells are records times columns. For example, 16,000 rows of the ten-column table give
    // 160,000 cells, and at 0.5 s that prints 320000 cells/s.
    const qint64 cells = qint64(content.recordCount()) * content.columns().size();
    std::printf(
        "%-22s %8d rows x %2lld cols  %7.3f s  %9.0f cells/s  peak +%6ld kB  file %7lld kB%s\n",
        name, content.recordCount(), qint64(content.columns().size()), s, cells / s, peak - rss,
        QFileInfo(path).size() / 1024,
        out.status == ListExport::Outcome::Written ? "" : "  FAILED");
    // Each file is removed once measured, so the temporary directory never holds more than one
    // export at a time.
    QFile::remove(path);
}

// libxlsxwriter alone, constant memory, the same kinds of cells: the reference figure.
void rawXlsx(int rows, const QString& path)
{
    // Writes the same ten kinds of cells as the fill, row by row: the number, "Participant n", a
    // fixed city, n × 1.25, a fixed date text, n / 7.0, n mod 30, "C" plus n mod 500, a note, and
    // n × 1000. Rows start at 0 here, while the table starts at 1. Constant-memory mode flushes
    // each row as it goes, so cells must be written in row order.
    resetPeak();
    const long rss = statusKb("VmRSS");
    QElapsedTimer t;
    t.start();
    lxw_workbook_options o{};
    o.constant_memory = LXW_TRUE;
    lxw_workbook* wb = workbook_new_opt(QFile::encodeName(path).constData(), &o);
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    // 96 bytes hold the longest note with its digits; snprintf truncates rather than overruns if a
    // number ever made it longer.
    char buf[96];
    for (int r = 0; r < rows; ++r) {
        worksheet_write_number(ws, lxw_row_t(r), 0, r, nullptr);
        std::snprintf(buf, sizeof buf, "Participant %d", r);
        worksheet_write_string(ws, lxw_row_t(r), 1, buf, nullptr);
        worksheet_write_string(ws, lxw_row_t(r), 2,
                               "Qu\xc3\xa9"
                               "bec",
                               nullptr);
        worksheet_write_number(ws, lxw_row_t(r), 3, r * 1.25, nullptr);
        worksheet_write_string(ws, lxw_row_t(r), 4, "01/02/2024", nullptr);
        worksheet_write_number(ws, lxw_row_t(r), 5, r / 7.0, nullptr);
        worksheet_write_number(ws, lxw_row_t(r), 6, r % 30, nullptr);
        std::snprintf(buf, sizeof buf, "C%d", r % 500);
        worksheet_write_string(ws, lxw_row_t(r), 7, buf, nullptr);
        std::snprintf(buf, sizeof buf,
                      "Note de suivi %d \xe2\x80\x94 s\xc3\xa9"
                      "ance \xe2\x82\xac",
                      r);
        worksheet_write_string(ws, lxw_row_t(r), 8, buf, nullptr);
        worksheet_write_number(ws, lxw_row_t(r), 9, r * 1000.0, nullptr);
    }
    workbook_close(wb);
    const double s = t.nsecsElapsed() / 1e9;
    std::printf("%-22s %8d rows x 10 cols  %7.3f s  %9.0f cells/s  peak +%6ld kB\n",
                "libxlsxwriter alone", rows, s, rows * 10.0 / s, statusKb("VmHWM") - rss);
    QFile::remove(path);
}

// The program's preview, timed to the moment its first page is on screen.
class TimedPreview : public DialogHandler
{
public:
    // Must point at a started timer before printPreview is called; every time below is read from
    // it, in milliseconds since it started.
    QElapsedTimer* clock = nullptr;
    double shownAfter = 0;
    double paintMs = 0; // laying out and drawing every page
    int pages = 0;
    void message(const QString&, const QString&) override {}
    bool confirm(const QString&, const QString&) override { return false; }
    void error(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    QString saveFileName(const QString&, const QString&, const QString&, QString*) override
    {
        return QString();
    }
    QString openFileName(const QString&, const QString&, const QString&) override
    {
        return QString();
    }
    void printPreview(QPrinter* printer, const std::function<void(QPrinter*)>& paint) override
    {
        // what QPrintPreviewDialog shows: the widget lays out every page, then paints the first
        QPrintPreviewWidget w(printer);
        // The lambda captures `paint`, `clock` and this handler by reference. That holds because
        // the widget, and with it the connection, is destroyed before printPreview returns. Each
        // paint request adds its own duration to paintMs, so repeated requests accumulate.
        QObject::connect(&w, &QPrintPreviewWidget::paintRequested, &w, [&](QPrinter* p) {
            const double start = clock->nsecsElapsed() / 1e6;
            paint(p);
            paintMs += clock->nsecsElapsed() / 1e6 - start;
        });
        w.resize(900, 1000);
        w.show(); // lays the pages out the first time it is shown, as in the dialog
        // Lets the show, the layout and the first paint run before the time is read, so shownAfter
        // covers them.
        QCoreApplication::processEvents();
        // Measured from the start of `clock`, which main starts just before printing. So the
        // figure includes opening the list as well as the preview.
        shownAfter = clock->nsecsElapsed() / 1e6;
        pages = w.pageCount();
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, because the platform plugin is chosen then.
    // With it, the grids and the preview need no display.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    // A count given on the command line is raised to at least 16,000 because the BIFF4 list always
    // takes 16,000 rows. Text that atoi cannot read gives 0, which also becomes 16,000.
    const int rows = argc > 1 ? qMax(16000, atoi(argv[1])) : 100000;
    TestDb db;
    QElapsedTimer t;
    t.start();
    // Creates the table and fills it in a single script, and the time printed covers both.
    db.exec(kTable + fill(rows));
    std::printf("filled %d rows in %.1f s\n\n", rows, t.nsecsElapsed() / 1e9);
    QTemporaryDir dir;

    struct Quiet : ProgressHandler // the benchmark times the work, not a dialog
    {
        void begin(const QString&, qint64) override {}
        bool update(qint64, qint64) override { return true; }
        void end() override {}
    } quiet;
    Progress::install(&quiet);

    std::printf("Export (each list fetched first; peak = memory above the fetched rows)\n");
    {
        // The three formats share one 16,000-row list, so their figures compare at the same size.
        List biff(db.path(), 16000);
        t.restart();
        // Every row is fetched before any export, so the export times and peaks below exclude
        // fetching.
        biff.grid->fetchAllRows();
        std::printf("%-22s %8d rows fetched in %.3f s\n", "fetch", biff.ds->rowCount(),
                    t.nsecsElapsed() / 1e9);
        exportRun("Excel 4.0 (BIFF4)", biff, SheetFormat::Biff4,
                  dir.filePath(QStringLiteral("b.xls")));
        exportRun("Excel workbook", biff, SheetFormat::Xlsx,
                  dir.filePath(QStringLiteral("b.xlsx")));
        exportRun("CSV", biff, SheetFormat::Csv, dir.filePath(QStringLiteral("b.csv")));
    }
    {
        // Only the workbook and CSV formats run at the full row count, through a second list
        // opened and fetched on its own.
        List big(db.path(), rows);
        t.restart();
        big.grid->fetchAllRows();
        std::printf("%-22s %8d rows fetched in %.3f s\n", "fetch", big.ds->rowCount(),
                    t.nsecsElapsed() / 1e9);
        exportRun("Excel workbook", big, SheetFormat::Xlsx, dir.filePath(QStringLiteral("x.xlsx")));
        exportRun("CSV", big, SheetFormat::Csv, dir.filePath(QStringLiteral("x.csv")));
    }
    // Runs at the same row count as the large list, so its cells/s compares directly with the
    // workbook line above it.
    rawXlsx(rows, dir.filePath(QStringLiteral("raw.xlsx")));

    std::printf("\nPreview of a 10,000-row list (rows not fetched yet), to the first page shown\n");
    // Each run builds a fresh list whose rows have not been fetched, so every run pays for opening
    // the query as well as the preview.
    for (int run = 0; run < 3; ++run) {
        List list(db.path(), 10000);
        // Registers the grid under the name that ImprimerLien then looks up to print.
        TComponentPrinter::instance()->addLink(QStringLiteral("ImprimerGrilleBench"),
                                               list.grid.get());
        TimedPreview preview;
        QElapsedTimer clock;
        preview.clock = &clock;
        // The timing handler is installed only around the print call. It is removed right after,
        // before `preview` goes out of scope at the end of the iteration.
        Dialogs::install(&preview);
        clock.start();
        ImprimerLien(QStringLiteral("ImprimerGrilleBench"));
        Dialogs::install(nullptr);
        std::printf(
            "run %d: first page shown after %.0f ms (%d pages; %.0f ms of it painting them)\n",
            run + 1, preview.shownAfter, preview.pages, preview.paintMs);
    }
    // Removes the progress handler before `quiet`, a local of main, is destroyed.
    Progress::install(nullptr);
    return 0;
}
