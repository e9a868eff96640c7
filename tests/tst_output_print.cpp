/*
 * Checks how a registered print link lays out a grid's rows as pages. Each test prints into a PDF
 * through a recording preview, then reads every page's text back with the external pdftotext tool.
 * The preview subclass plays the user: it notes the orientation offered, may switch to landscape
 * or a page range, points the printer at a PDF file and runs the paint callback. Each test
 * registers the fixture's grid as a link on the shared component printer, calls the print entry
 * point, and checks headings, page footers, group headers, cut texts and totals in the extracted
 * text. Tests that read a PDF skip when pdftotext is not on the path.
 */
#include "Grid.h"
#include "ListExport.h"
#include "OutputFixture.h"
#include "OutputTexts.h"
#include "PrintLinks.h"
#include "Progress.h"
#include "RecordingDialogs.h"
#include "TestDb.h"
#include "dataset/Session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using namespace outputfixture;

// The text of each page of a PDF, by pdftotext.
QStringList pdfPages(const QString& path)
{
    // With -layout, pdftotext keeps columns at their horizontal positions, so heading order and
    // line endings can be checked; "-" sends the text to standard output.
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    // A timeout of two minutes or a non-zero exit gives an empty list, so the callers' page-count
    // checks fail.
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return {};
    // pdftotext ends every page with a form feed, so splitting on it gives one entry per page plus
    // a trailing piece.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    // That trailing piece holds only whitespace and is dropped: "p1\fp2\f" splits into three
    // pieces and two are kept.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// A macro, so that QSKIP leaves the calling test function itself; a helper function would only
// leave itself.
#define REQUIRE_PDFTOTEXT()                                                                        \
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())                                  \
        QSKIP("pdftotext (Debian poppler-utils) is needed to read the PDF back");

// The preview of the program, answered as a user printing to a PDF file from it would.
class PdfPreview : public RecordingDialogs
{
public:
    // Output file for the printer; each test sets it before printing.
    QString pdfPath;
    bool landscape = false;
    // Zero leaves the whole document; equal values ask for that one page.
    int fromPage = 0, toPage = 0;
    QPageLayout::Orientation offered = QPageLayout::Portrait; // as the preview opened
    // Replaces the interactive preview. Page setup is applied before paint runs, so the layout
    // already sees the chosen orientation and range.
    void printPreview(QPrinter* printer, const std::function<void(QPrinter*)>& paint) override
    {
        ++previews;
        // Read before the landscape switch, so tests see the orientation the program chose on its
        // own.
        offered = printer->pageLayout().orientation();
        if (landscape) printer->setPageOrientation(QPageLayout::Landscape);
        if (fromPage) printer->setFromTo(fromPage, toPage);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfPath);
        // An empty paint function is not called, so nothing is laid out.
        if (paint) paint(printer);
    }
};

// The lines of a printed page between the column headings and the page footer.
QStringList bodyLines(const QString& page)
{
    QStringList lines = page.split(QLatin1Char('\n'));
    qsizetype i = 0;
    // Skips to the heading line, taken as the first line holding both the "Ville" and "Nom"
    // titles.
    while (i < lines.size() && !(lines[i].contains(u"Ville"_s) && lines[i].contains(u"Nom"_s)))
        ++i;
    QStringList out;
    // Starts after the heading line and stops at the footer, the first line with "page ". If no
    // heading line was found, i is already past the end and the result is empty.
    for (++i; i < lines.size() && !lines[i].contains(u"page "_s); ++i)
        if (!lines[i].trimmed().isEmpty()) out << lines[i].trimmed();
    return out;
}

QString dateText(int y, int m, int d)
{
    // Uses the dataset model's own date format, so the expected text matches what the grid and the
    // print show.
    return DatasetModel::dateText(QDate(y, m, d));
}

} // namespace

// Print links: the pages a link lays out, read back from PDF.
class TstOutputPrint : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test. The printer instance is shared, so it drops every link and resets the
    // page style to its defaults, keeping only its name. This stops orientation and fit settings
    // from leaking between tests.
    void init()
    {
        TComponentPrinter* p = TComponentPrinter::instance();
        for (const QString& name : p->linkNames())
            p->removeLink(name);
        p->pageStyle() = TPageStyle{p->pageStyle().name};
    }

    void printLinkToPdf()
    {
        REQUIRE_PDFTOTEXT();
        // 120 rows, which group by Ville as Lyon (40) and Paris (80), as checked below.
        Fixture f(manyRows(120));
        f.grid->sortByField(u"Nom"_s, Qt::DescendingOrder);
        f.grid->setGroupField(u"Ville"_s);
        f.grid->setFooterSum(u"MontantPaye"_s);
        TComponentPrinter::instance()->addLink(u"ImprimerGrilleListeTest"_s, f.grid.get(),
                                               u"Liste d'essai"_s);
        QTemporaryDir dir;
        PdfPreview dlg;
        dlg.pdfPath = dir.filePath(u"liste.pdf"_s);
        // The link prints even though it is named in lower case; the current link then reports the
        // spelling it was registered with.
        ImprimerLien(u"imprimergrillelistetest"_s); // letter case ignored
        QCOMPARE(dlg.previews, 1);
        QCOMPARE(TComponentPrinter::instance()->currentLink(), u"ImprimerGrilleListeTest"_s);

        const QStringList pages = pdfPages(dlg.pdfPath);
        // More than one page, so the per-page heading and "page i / n" checks also cover a page
        // break.
        QVERIFY(pages.size() > 1);
        const QString all = pages.join(u"\n"_s);
        for (int i = 0; i < pages.size(); ++i) {
            QVERIFY2(pages[i].contains(outtext::pageOfPages(i + 1, int(pages.size()))),
                     qPrintable(u"page %1"_s.arg(i + 1)));
            QVERIFY(pages[i].contains(u"Liste d'essai"_s));
            QVERIFY(pages[i].contains(DatasetModel::dateText(QDate::currentDate())));
            // headings on every page, in screen order
            const QString heading = pages[i].section(QLatin1Char('\n'), 0, 3);
            QVERIFY2(heading.indexOf(u"Ville"_s) < heading.indexOf(u"Nom"_s) &&
                         heading.indexOf(u"Nom"_s) < heading.indexOf(u"Payé"_s),
                     qPrintable(heading));
        }
        QVERIFY(!all.contains(u"Cache"_s)); // a hidden column is not printed
        QVERIFY(all.contains(u"Ville: Lyon (40)"_s));
        QVERIFY(all.contains(u"Ville: Paris (80)"_s));
        // rows in the grid's order: groups, and descending names inside each
        const qsizetype lyon = all.indexOf(u"Ville: Lyon"_s),
                        paris = all.indexOf(u"Ville: Paris"_s);
        // Lyon's header comes before its highest name, and with the descending sort its lowest
        // name comes before Paris's header; the same order holds inside Paris.
        QVERIFY(lyon >= 0 && lyon < all.indexOf(u"Nom 00120"_s));
        QVERIFY(all.indexOf(u"Nom 00120"_s) < all.indexOf(u"Nom 00003"_s));
        QVERIFY(all.indexOf(u"Nom 00003"_s) < paris && paris < all.indexOf(u"Nom 00119"_s));
        QVERIFY(all.indexOf(u"Nom 00119"_s) < all.indexOf(u"Nom 00001"_s));
        // the footer total, after the last row
        const QString total = f.grid->footerText(u"MontantPaye"_s);
        QVERIFY(!total.isEmpty());
        QVERIFY2(pages.last().contains(total), qPrintable(total));
        QVERIFY(pages.last().indexOf(total) > pages.last().indexOf(u"Nom 00001"_s));
    }

    void printRangeAndPageSetup()
    {
        REQUIRE_PDFTOTEXT();
        // 200 rows, so that a page 2 exists.
        Fixture f(manyRows(200));
        TComponentPrinter* printer = TComponentPrinter::instance();
        printer->addLink(u"ImprimerGrilleListeTest"_s, f.grid.get());
        QTemporaryDir dir;
        PdfPreview dlg;
        dlg.pdfPath = dir.filePath(u"page2.pdf"_s);
        dlg.landscape = true; // page setup in the preview
        dlg.fromPage = 2;
        dlg.toPage = 2;
        ImprimerLien(u"ImprimerGrilleListeTest"_s);
        const QStringList pages = pdfPages(dlg.pdfPath);
        // Only page 2 is in the file, but its footer still counts the whole document ("page 2 /
        // n").
        QCOMPARE(pages.size(), 1); // only the page asked for is laid out
        QVERIFY(pages.first().contains(u"page 2 / "_s));
        QVERIFY(pages.first().contains(u"ListeTest"_s)); // title from the link's name
        QVERIFY(!pages.first().contains(u"Nom 00001"_s));
        // the page setup holds for the next print
        QCOMPARE(printer->pageStyle().layout.orientation(), QPageLayout::Landscape);
    }

    // An unknown link name shows no preview. A closed dataset still prints one empty page, and its
    // upper-case name shows that letter case is ignored.
    void printWhatNeedsNoRows_data()
    {
        QTest::addColumn<QString>("linkName");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("previews");
        QTest::addRow("unknown link name") << u"ImprimerGrilleInconnue"_s << true << 0;
        QTest::addRow("tab never shown: empty list") << u"IMPRIMERGRILLELISTETEST"_s << false << 1;
    }
    void printWhatNeedsNoRows()
    {
        REQUIRE_PDFTOTEXT();
        QFETCH(QString, linkName);
        QFETCH(bool, open);
        QFETCH(int, previews);
        Fixture f;
        // Closing the dataset means no rows are read, as for a tab never shown.
        if (!open) f.ds->close();
        TComponentPrinter::instance()->addLink(u"ImprimerGrilleListeTest"_s, f.grid.get());
        QTemporaryDir dir;
        PdfPreview dlg;
        dlg.pdfPath = dir.filePath(u"vide.pdf"_s);
        ImprimerLien(linkName);
        QCOMPARE(dlg.previews, previews);
        // No message is shown in either case.
        QVERIFY(dlg.shown.isEmpty());
        if (!previews) {
            // No preview ran, so no PDF may have been written.
            QVERIFY(!QFile::exists(dlg.pdfPath));
            return;
        }
        const QStringList pages = pdfPages(dlg.pdfPath);
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.first().contains(u"page 1 / 1"_s));
    }

    void longPreviewShowsProgressAndStops()
    {
        // No pdftotext check here: this test reads only the progress labels, never the PDF.
        Fixture f(manyRows(2500));
        TComponentPrinter::instance()->addLink(u"ImprimerGrilleListeTest"_s, f.grid.get());
        QTemporaryDir dir;
        PdfPreview dlg;
        dlg.pdfPath = dir.filePath(u"long.pdf"_s);
        {
            // The enclosing block ends this recorder before the second print, so the second
            // recorder sees only that print's steps.
            RecordingProgress progress;
            progress.stopAt = 1; // Cancel while the rows are read: no preview
            ImprimerLien(u"ImprimerGrilleListeTest"_s);
            QCOMPARE(progress.labels, QStringList{outtext::readingRows()});
            QCOMPARE(dlg.previews, 0);
        }
        RecordingProgress progress;
        ImprimerLien(u"ImprimerGrilleListeTest"_s);
        QCOMPARE(dlg.previews, 1);
        // rows the stopped reading left behind are read first, then the pages laid out
        QVERIFY(!progress.labels.isEmpty());
        QCOMPARE(progress.labels.last(), outtext::layingOutPages());
        // Every label shown gets a matching end, so no progress step is left open.
        QCOMPARE(progress.ends, progress.labels.size());
    }

    // Columns that fit the page: the orientation follows the list, the widest texts give way
    // first, dates and amounts are never cut.
    void columnsFitThePage_data()
    {
        QTest::addColumn<int>("nameLength");
        QTest::addColumn<bool>("userPortrait"); // portrait chosen in an earlier page setup
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("namesCut");
        QTest::addRow("narrow list: portrait, nothing cut")
            << 30 << false << int(QPageLayout::Portrait) << false;
        QTest::addRow("list wider than portrait: landscape, nothing cut")
            << 80 << false << int(QPageLayout::Landscape) << false;
        QTest::addRow("list wider than landscape: the long names give way")
            << 220 << false << int(QPageLayout::Landscape) << true;
        QTest::addRow("portrait kept by the user: the long names give way")
            << 80 << true << int(QPageLayout::Portrait) << true;
    }
    void columnsFitThePage()
    {
        REQUIRE_PDFTOTEXT();
        QFETCH(int, nameLength);
        QFETCH(bool, userPortrait);
        QFETCH(int, orientation);
        QFETCH(bool, namesCut);
        QString data;
        // The name is 15 characters of prefix plus nameLength−20 'x's. For example, 30 gives 25
        // characters and 220 gives 215.
        const QString name = u"Titre numero %1 "_s + QString(nameLength - 20, QLatin1Char('x'));
        // Three rows with dates 2026-03-01 to 03 and amounts of 1234567.25 × i with two decimals,
        // wide enough to be at risk of cutting.
        for (int i = 1; i <= 3; ++i)
            data += uR"(INSERT INTO "tblO" ("NoO", "Nom", "Ville", "MontantPaye", "DateDebut",
                        "Places", "Taux") VALUES (%1, '%2', 'Lyon', %3, '2026-03-0%1', %1, 0.5);)"_s
                        .arg(i)
                        .arg(name.arg(i))
                        .arg(1234567.25 * i, 0, 'f', 2);
        Fixture f(data, u"SELECT * FROM \"tblO\" ORDER BY \"NoO\""_s,
                  {u"Ville"_s, u"Nom"_s, u"DateDebut"_s, u"Places"_s, u"MontantPaye"_s, u"Taux"_s,
                   u"NoO"_s});
        TComponentPrinter* printer = TComponentPrinter::instance();
        // With fitOrientation off, the printer keeps portrait even for a wide list.
        if (userPortrait) printer->pageStyle().fitOrientation = false;
        printer->addLink(u"ImprimerGrilleListeTest"_s, f.grid.get());
        QTemporaryDir dir;
        PdfPreview dlg;
        dlg.pdfPath = dir.filePath(u"large.pdf"_s);
        ImprimerLien(u"ImprimerGrilleListeTest"_s);
        // The preview's own landscape switch is off here, so offered is the program's own choice.
        QCOMPARE(int(dlg.offered), orientation);
        const QStringList pages = pdfPages(dlg.pdfPath);
        QCOMPARE(pages.size(), 1);
        const QString page = pages.first();
        for (int i = 1; i <= 3; ++i) {
            const int row = i - 1;
            QVERIFY2(page.contains(dateText(2026, 3, i)), qPrintable(page));
            // The amount must appear whole, exactly as the grid's model displays it.
            QVERIFY2(page.contains(f.grid->model()
                                       ->index(row, f.ds->fieldIndex(u"MontantPaye"_s))
                                       .data()
                                       .toString()),
                     qPrintable(page));
            // The full name appears only when it is not cut; the "Titre numero i" prefix must
            // survive in every case.
            QCOMPARE(page.contains(name.arg(i)), !namesCut);
            QVERIFY(page.contains(u"Titre numero %1"_s.arg(i))); // cut, never dropped
        }
        // only the names are cut
        QCOMPARE(int(page.count(u"\u2026"_s)), namesCut ? 3 : 0);
        // On each body line the ellipsis must come after the name's start, so it falls inside the
        // name column.
        for (const QString& line : bodyLines(page))
            if (line.contains(u"\u2026"_s))
                QVERIFY2(line.indexOf(u"\u2026"_s) > line.indexOf(u"Titre"_s), qPrintable(line));
    }

    // Narrow columns under long headings in a list wider than the page (the room allocation's
    // "Seminar", "Room" over one-digit numbers): the headings go on two lines, never cut.
    void headingsAreNeverCut()
    {
        REQUIRE_PDFTOTEXT();
        QString data;
        // 200 'x's make the list wider than any page; these names carry no "Titre".
        const QString name = QString(200, QLatin1Char('x'));
        for (int i = 1; i <= 3; ++i)
            data += uR"(INSERT INTO "tblO" ("NoO", "Nom", "Ville", "MontantPaye", "DateDebut",
                        "Places", "Taux") VALUES (%1, '%2', 'Lyon', 1, '2026-03-0%1', %1, 0.5);)"_s
                        .arg(i)
                        .arg(name);
        Fixture f(data, u"SELECT * FROM \"tblO\" ORDER BY \"NoO\""_s,
                  {u"NoO"_s, u"Places"_s, u"Nom"_s, u"Taux"_s, u"MontantPaye"_s, u"Ville"_s});
        const QStringList titles{u"Seminar number in the catalogue of the centre"_s,
                                 u"Places reserved for the participants of companies"_s,
                                 u"Occupation rate of the room over the whole period"_s,
                                 u"Amount paid by the company before the opening day"_s,
                                 u"City where the seminar is held for the participants"_s};
        // Nom keeps its own heading; the five other columns get long titles over narrow values.
        const QStringList fields{u"NoO"_s, u"Places"_s, u"Taux"_s, u"MontantPaye"_s, u"Ville"_s};
        for (int i = 0; i < fields.size(); ++i)
            f.grid->setColumnTitle(fields[i], titles[i]);
        TComponentPrinter::instance()->addLink(u"ImprimerGrilleListeTest"_s, f.grid.get());
        QTemporaryDir dir;
        PdfPreview dlg;
        dlg.pdfPath = dir.filePath(u"headings.pdf"_s);
        ImprimerLien(u"ImprimerGrilleListeTest"_s);
        const QString page = pdfPages(dlg.pdfPath).value(0);
        // Everything before the first run of x's, which is the first name, is taken as the heading
        // area.
        const QString headings = page.left(page.indexOf(u"xxxx"_s));
        // every word of every heading is printed, on whichever line
        for (const QString& title : titles)
            for (const QString& word : title.split(QLatin1Char(' ')))
                QVERIFY2(headings.contains(word), qPrintable(word + u" in "_s + headings));
        // Headings are wrapped onto more lines, never shortened with an ellipsis.
        QVERIFY2(!headings.contains(u"\u2026"_s), qPrintable(headings));
    }

    void checkBoxPrintsAsABox_data()
    {
        QTest::addColumn<QString>("flag"); // the column's SQL
        QTest::addColumn<QStringList>("exported");
        // Odd NoO gives the set value; each exported list holds the stored value for rows 1 to 3.
        QTest::addRow("yes/no text")
            << uR"(IIF(MOD("NoO", 2) = 1, 'O', 'N'))"_s << QStringList{u"O"_s, u"N"_s, u"O"_s};
        QTest::addRow("number") << uR"(MOD("NoO", 2))"_s << QStringList{u"1"_s, u"0"_s, u"1"_s};
    }
    void checkBoxPrintsAsABox()
    {
        REQUIRE_PDFTOTEXT();
        QFETCH(QString, flag);
        QFETCH(QStringList, exported);
        Fixture f(
            kSample,
            u"SELECT \"NoO\", \"Nom\", \"Ville\", %1 AS \"Actif\" FROM \"tblO\" ORDER BY \"NoO\""_s
                .arg(flag),
            {u"Ville"_s, u"Nom"_s, u"Actif"_s});
        f.grid->setColumnCheckBox(u"Actif"_s);
        TComponentPrinter::instance()->addLink(u"ImprimerGrilleListeTest"_s, f.grid.get());
        QTemporaryDir dir;
        PdfPreview dlg;
        dlg.pdfPath = dir.filePath(u"cases.pdf"_s);
        ImprimerLien(u"ImprimerGrilleListeTest"_s);
        const QStringList rows = bodyLines(pdfPages(dlg.pdfPath).value(0));
        // kSample must give exactly three body rows for the row-by-row checks below.
        QCOMPARE(rows.size(), 3);
        for (int r = 0; r < 3; ++r) {
            const QString& line = rows[r];
            // A printed line never ends with the stored value.
            QVERIFY2(!line.endsWith(exported[r]), qPrintable(line)); // never the stored value
            // Box glyphs are checked only when the default font has U+2611. Rows whose value
            // equals row 2's unset value print an empty box; the others print a checked box.
            if (QFontMetricsF(QFont()).inFontUcs4(0x2611))
                QVERIFY2(line.endsWith(exported[r] == exported[1] ? u"\u2610"_s : u"\u2611"_s),
                         qPrintable(line));
        }
        // an export keeps the stored value
        dlg.saveName = dir.filePath(u"cases.csv"_s);
        // The recording dialogs answer the save dialog with saveName, so the CSV lands in the
        // temporary directory.
        ExporterListe(f.grid.get());
        QFile csv(dlg.saveName);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QStringList stored;
        // Skips the header line and keeps three data rows; the last field, after a comma or
        // semicolon, is Actif.
        for (const QByteArray& line : csv.readAll().split('\n').mid(1, 3))
            stored << QString::fromUtf8(line.trimmed()).section(QRegularExpression(u"[,;]"_s), -1);
        QCOMPARE(stored, exported);
    }

    void groupGoingOnRepeatsItsHeader()
    {
        REQUIRE_PDFTOTEXT();
        Fixture f(manyRows(120));
        f.grid->setGroupField(u"Ville"_s);
        TComponentPrinter::instance()->addLink(u"ImprimerGrilleListeTest"_s, f.grid.get());
        QTemporaryDir dir;
        PdfPreview dlg;
        dlg.pdfPath = dir.filePath(u"groupes.pdf"_s);
        ImprimerLien(u"ImprimerGrilleListeTest"_s);
        const QStringList pages = pdfPages(dlg.pdfPath);
        // 120 rows need at least two pages, so a group runs across a break.
        QVERIFY(pages.size() >= 2);
        int records = 0;
        for (int i = 0; i < pages.size(); ++i) {
            const QStringList rows = bodyLines(pages[i]);
            QVERIFY(!rows.isEmpty());
            // every page opens on its group, and no group header is left alone at a page's end
            QVERIFY2(rows.first().startsWith(u"Ville: "_s), qPrintable(rows.first()));
            QVERIFY2(!rows.last().startsWith(u"Ville: "_s), qPrintable(rows.last()));
            QVERIFY2(!pages[i].contains(u"\u2026"_s), qPrintable(pages[i])); // room for all
            // Lyon's 40 rows open the first page; each later page reopens Paris with the
            // "continued" form of its header.
            if (i == 0)
                QCOMPARE(rows.first(), u"Ville: Lyon (40)"_s);
            else
                QCOMPARE(rows.first(), outtext::groupContinued(u"Ville: Paris (80)"_s));
            for (const QString& r : rows)
                records += r.contains(u"Nom 0"_s) ? 1 : 0;
        }
        QCOMPARE(records, 120); // each record printed once
    }

    void printToPdfFile()
    {
        REQUIRE_PDFTOTEXT();
        Fixture f;
        TComponentPrinter* printer = TComponentPrinter::instance();
        printer->addLink(u"ImprimerGrilleListeTest"_s, f.grid.get(), u"Essai"_s);
        QTemporaryDir dir;
        QString error;
        // printToPdf writes the file directly, with no preview.
        QVERIFY(
            printer->printToPdf(u"ImprimerGrilleListeTest"_s, dir.filePath(u"a.pdf"_s), &error));
        // The default fixture holds an accented name and a euro sign, which must come through the
        // PDF text intact.
        QVERIFY(pdfPages(dir.filePath(u"a.pdf"_s)).first().contains(u"Chloé €"_s));
        // the page that shows the list titles it with what it shows, asked when printing
        QString shows;
        // Registered with a lower-case name; the callback runs at print time, so later changes to
        // shows are seen.
        printer->setLinkTitle(u"imprimergrillelistetest"_s, [&shows] { return shows; });
        // While the callback returns an empty text, the title given at addLink is used.
        QCOMPARE(printer->linkTitle(u"ImprimerGrilleListeTest"_s), u"Essai"_s); // nothing yet
        shows = u"Essais du 2 mars 2026"_s;
        QVERIFY(
            printer->printToPdf(u"ImprimerGrilleListeTest"_s, dir.filePath(u"b.pdf"_s), &error));
        QVERIFY(pdfPages(dir.filePath(u"b.pdf"_s)).first().contains(shows));
        QVERIFY(QFile::remove(dir.filePath(u"b.pdf"_s)));
        // The directory "absent" does not exist, so the write fails.
        const QString bad = dir.filePath(u"absent/a.pdf"_s);
        QVERIFY(!printer->printToPdf(u"ImprimerGrilleListeTest"_s, bad, &error));
        // The error text is the system's message for ENOENT.
        QCOMPARE(error, sysText(ENOENT));
        // The failed print left no file, and b.pdf was removed, so only a.pdf remains.
        QCOMPARE(entriesOf(dir.path()), QStringList{u"a.pdf"_s});
    }
};

// QTEST_MAIN creates the application object, which the widgets, fonts and printer used here need.
QTEST_MAIN(TstOutputPrint)
#include "tst_output_print.moc"
