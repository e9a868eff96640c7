#include "Grid.h"
#include "OutputFixture.h"
#include "OutputTexts.h"
#include "PrintLinks.h"
#include "Progress.h"
#include "RecordingDialogs.h"
#include "dataset/Session.h"
#include "TestDb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QPrinter>
#include <QProcess>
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
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

#define REQUIRE_PDFTOTEXT()                                                                       \
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())                                 \
        QSKIP("pdftotext (Debian poppler-utils) is needed to read the PDF back");

// The preview of the program, answered as a user printing to a PDF file from it would.
class PdfPreview : public RecordingDialogs
{
public:
    QString pdfPath;
    bool landscape = false;
    int fromPage = 0, toPage = 0;
    void printPreview(QPrinter* printer, const std::function<void(QPrinter*)>& paint) override
    {
        ++previews;
        if (landscape) printer->setPageOrientation(QPageLayout::Landscape);
        if (fromPage) printer->setFromTo(fromPage, toPage);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfPath);
        if (paint) paint(printer);
    }
};

} // namespace

// Print links: the pages a link lays out, read back from PDF.
class TstOutputPrint : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TComponentPrinter* p = TComponentPrinter::instance();
        for (const QString& name : p->linkNames()) p->removeLink(name);
        p->pageStyle() = TPageStyle{p->pageStyle().name};
    }

    void printLinkToPdf()
    {
        REQUIRE_PDFTOTEXT();
        Fixture f(manyRows(120));
        f.grid->sortByField(u"Nom"_s, Qt::DescendingOrder);
        f.grid->setGroupField(u"Ville"_s);
        f.grid->setFooterSum(u"MontantPaye"_s);
        TComponentPrinter::instance()->addLink(u"ImprimerGrilleListeTest"_s, f.grid.get(),
                                               u"Liste d'essai"_s);
        QTemporaryDir dir;
        PdfPreview dlg;
        dlg.pdfPath = dir.filePath(u"liste.pdf"_s);
        ImprimerLien(u"imprimergrillelistetest"_s); // letter case ignored
        QCOMPARE(dlg.previews, 1);
        QCOMPARE(TComponentPrinter::instance()->currentLink(), u"ImprimerGrilleListeTest"_s);

        const QStringList pages = pdfPages(dlg.pdfPath);
        QVERIFY(pages.size() > 1);
        const QString all = pages.join(u"\n"_s);
        for (int i = 0; i < pages.size(); ++i) {
            QVERIFY2(pages[i].contains(outtext::pageOfPages(i + 1, int(pages.size()))),
                     qPrintable(u"page %1"_s.arg(i + 1)));
            QVERIFY(pages[i].contains(u"Liste d'essai"_s));
            QVERIFY(pages[i].contains(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)));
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
        const qsizetype lyon = all.indexOf(u"Ville: Lyon"_s), paris = all.indexOf(u"Ville: Paris"_s);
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
        QCOMPARE(pages.size(), 1); // only the page asked for is laid out
        QVERIFY(pages.first().contains(u"page 2 / "_s));
        QVERIFY(pages.first().contains(u"ListeTest"_s)); // title from the link's name
        QVERIFY(!pages.first().contains(u"Nom 00001"_s));
        // the page setup holds for the next print
        QCOMPARE(printer->pageStyle().layout.orientation(), QPageLayout::Landscape);
    }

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
        if (!open) f.ds->close();
        TComponentPrinter::instance()->addLink(u"ImprimerGrilleListeTest"_s, f.grid.get());
        QTemporaryDir dir;
        PdfPreview dlg;
        dlg.pdfPath = dir.filePath(u"vide.pdf"_s);
        ImprimerLien(linkName);
        QCOMPARE(dlg.previews, previews);
        QVERIFY(dlg.shown.isEmpty());
        if (!previews) {
            QVERIFY(!QFile::exists(dlg.pdfPath));
            return;
        }
        const QStringList pages = pdfPages(dlg.pdfPath);
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.first().contains(u"page 1 / 1"_s));
    }

    void longPreviewShowsProgressAndStops()
    {
        Fixture f(manyRows(2500));
        TComponentPrinter::instance()->addLink(u"ImprimerGrilleListeTest"_s, f.grid.get());
        QTemporaryDir dir;
        PdfPreview dlg;
        dlg.pdfPath = dir.filePath(u"long.pdf"_s);
        {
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
        QCOMPARE(progress.ends, progress.labels.size());
    }

    void printToPdfFile()
    {
        REQUIRE_PDFTOTEXT();
        Fixture f;
        TComponentPrinter* printer = TComponentPrinter::instance();
        printer->addLink(u"ImprimerGrilleListeTest"_s, f.grid.get(), u"Essai"_s);
        QTemporaryDir dir;
        QString error;
        QVERIFY(printer->printToPdf(u"ImprimerGrilleListeTest"_s, dir.filePath(u"a.pdf"_s), &error));
        QVERIFY(pdfPages(dir.filePath(u"a.pdf"_s)).first().contains(u"Chloé €"_s));
        const QString bad = dir.filePath(u"absent/a.pdf"_s);
        QVERIFY(!printer->printToPdf(u"ImprimerGrilleListeTest"_s, bad, &error));
        QCOMPARE(error, sysText(ENOENT));
        QCOMPARE(entriesOf(dir.path()), QStringList{u"a.pdf"_s});
    }
};

QTEST_MAIN(TstOutputPrint)
#include "tst_output_print.moc"
