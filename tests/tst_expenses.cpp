/*
 * Drives the expenses, orders and suppliers screens end to end against a real database copy,
 * checking computed taxes, period filters, grid footers, export, printing and installation through
 * a module host. Each test builds its own Page, which copies an empty database into a temporary
 * program folder, loads the sample rows from centre(), opens every dataset of the data module and
 * builds the page on a bare panel. Tests act only through named child widgets and navigators, as a
 * user would. Results are read back from datasets, editors, grid footers, print links or a direct
 * query on the database file. RecordingDialogs holds the save name a test chooses and the messages
 * the page showed, which tests check.
 */
#include "Catalogue.h"
#include "CommandesPage.h"
#include "DateEdit.h"
#include "DbControls.h"
#include "DepensesPage.h"
#include "ExpensesModule.h"
#include "Grid.h"
#include "Navigator.h"
#include "PrintLinks.h"
#include "RecordingDialogs.h"
#include "TestDb.h"
#include "TqzDM.h"
#include "fb/Connection.h"
#include "fb/Script.h"

#include <QDir>
#include <QFile>
#include <QLayout>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

namespace {
// Expenses 1..5 on fixed days (3 without tax A rate, 4 without amount, 5 without tax B rate),
// orders 1..4 with their lines, two suppliers, and the centre's tax rates.
QString centre()
{
    // Order 4 has neither supplier nor lines and order 3 has no lines. Orders 2 and 3 share a day,
    // as do expenses 2 and 3, which the same-day period cases rely on.
    return QStringLiteral(
        "INSERT INTO \"tblCFormation\" (\"NomCentre\", \"TauxTaxeA\", \"TauxTaxeB\") VALUES "
        "('Centre', 5, 9.975);"
        "INSERT INTO \"tblDepenses\" (\"DateDepense\", \"Designation\", \"MontantHT\", "
        "\"TauxTaxesA\", \"TauxTaxesB\") VALUES (DATE '2026-03-02', 'Papier', 100, 7, 7.5);"
        "INSERT INTO \"tblDepenses\" (\"DateDepense\", \"Designation\", \"MontantHT\", "
        "\"TauxTaxesA\", \"TauxTaxesB\") VALUES (DATE '2026-03-09', 'Encre', 250, 5, 9.975);"
        "INSERT INTO \"tblDepenses\" (\"DateDepense\", \"Designation\", \"MontantHT\", "
        "\"TauxTaxesA\", \"TauxTaxesB\") VALUES (DATE '2026-03-09', 'Repas', 80, NULL, 9.975);"
        "INSERT INTO \"tblDepenses\" (\"DateDepense\", \"Designation\", \"MontantHT\", "
        "\"TauxTaxesA\", \"TauxTaxesB\") VALUES (DATE '2026-03-16', 'Taxi', NULL, 5, 9.975);"
        "INSERT INTO \"tblDepenses\" (\"DateDepense\", \"Designation\", \"MontantHT\", "
        "\"TauxTaxesA\", \"TauxTaxesB\") VALUES (DATE '2026-03-20', 'Livres', 40, 5, NULL);"
        "INSERT INTO \"tblCommandes\" (\"DateCommande\", \"Par\", \"DateSouhaitee\", "
        "\"Fournisseur\") VALUES (DATE '2026-03-02', 'Anne Roy', DATE '2026-03-10', 'Papeterie "
        "Lune');"
        "INSERT INTO \"tblCommandes\" (\"DateCommande\", \"Par\", \"Fournisseur\") VALUES (DATE "
        "'2026-03-09', 'Paul Gill', 'Bureau Plus');"
        "INSERT INTO \"tblCommandes\" (\"DateCommande\", \"Par\", \"Fournisseur\") VALUES (DATE "
        "'2026-03-09', 'Anne Roy', 'Papeterie Lune');"
        "INSERT INTO \"tblCommandes\" (\"DateCommande\", \"Par\") VALUES (DATE '2026-03-16', 'Anne "
        "Roy');"
        "INSERT INTO \"tblDetailCommande\" (\"NoCommande\", \"Description\", \"Prix\", "
        "\"Quantite\") VALUES (1, 'Cahiers', 2.5, 40);"
        "INSERT INTO \"tblDetailCommande\" (\"NoCommande\", \"Description\", \"Prix\", "
        "\"Quantite\") VALUES (1, 'Stylos', 0.8, 100);"
        "INSERT INTO \"tblDetailCommande\" (\"NoCommande\", \"Description\", \"Prix\", "
        "\"Quantite\") VALUES (2, 'Classeurs', 4, 12);"
        "INSERT INTO \"tblFournisseurs\" (\"NomFournisseur\", \"Adresse\", \"Suite\", \"Ville\", "
        "\"CodePostal\", \"Telephone\", \"Fax\", \"Email\", \"SiteWeb\", \"Contact\") "
        "VALUES ('Papeterie Lune', '12 rue Haute', 'B', 'Laval', 'H7A 1A1', '450 555-0101', '450 "
        "555-0102', 'lune@example.org', 'lune.example.org', 'Rita Blais');"
        "INSERT INTO \"tblFournisseurs\" (\"NomFournisseur\", \"Ville\") VALUES ('Bureau Plus', "
        "'Longueuil');");
}

// A program folder with a fresh database holding the centre above, the data module with
// every dataset open, and the expenses page as the main window installs it.
struct Page
{
    // Removed with its contents when the Page goes out of scope, so each test starts from an
    // untouched database.
    QTemporaryDir root;
    QString dbPath;
    // Tests set saveName to choose where an export goes and read shown to check which messages
    // appeared.
    RecordingDialogs dlg;
    // Declared before pnlDepenses, so it is destroyed after it: the page goes before the data
    // module it uses.
    std::unique_ptr<TqzDM> dm;
    // Owns the DepensesPage through Qt parenting, so findChild reaches the page's widgets and the
    // page is deleted with this panel.
    std::unique_ptr<QWidget> pnlDepenses;

    Page()
    {
        // bin and data sit side by side under the root. The data module is given the bin folder,
        // and the test relies on CheminBD leading from there to the file made here.
        QDir(root.path()).mkpath(QStringLiteral("bin"));
        QDir(root.path()).mkpath(QStringLiteral("data"));
        dbPath = root.path() + QStringLiteral("/data/vq.410");
        // QFile::copy carries over the source's permissions, so the next line makes the copy
        // readable and writable by its owner before anything opens it.
        QFile::copy(QStringLiteral(VQ_EMPTY_DB), dbPath);
        QFile::setPermissions(dbPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        {
            // Scoped so this connection object is gone before the data module attaches to the same
            // file.
            fb::Connection c;
            c.attach(dbPath);
            fb::runScript(c, centre());
        }
        dm = std::make_unique<TqzDM>(root.path() + QStringLiteral("/bin"));
        // Connects to the path the data module derives itself; every dataset is then opened so the
        // page finds them ready.
        dm->ConnecterBD(dm->CheminBD());
        for (Dataset* ds : dm->datasets())
            ds->open();
        pnlDepenses = std::make_unique<QWidget>();
        // Not kept in a member: its parent is the panel, which deletes it.
        new DepensesPage(dm.get(), pnlDepenses.get());
    }
    template <typename T> T* w(const QString& name)
    {
        // Searches the whole widget tree under the panel by object name; qFatal stops the run if
        // nothing matches, so a renamed widget fails loudly instead of handing null to a test.
        T* found = pnlDepenses->findChild<T*>(name);
        if (!found) qFatal("no widget %s", qPrintable(name));
        return found;
    }
    void period(const char* from, const char* to, const QDate& d, const QDate& f)
    {
        // from and to are widget object names. Tests pass an invalid QDate for a missing bound.
        w<DateEdit>(QString::fromLatin1(from))->setDate(d);
        w<DateEdit>(QString::fromLatin1(to))->setDate(f);
    }
    void showExpenses(const QDate& d, const QDate& f)
    {
        // A January 2026 start with no end takes every sample expense.
        period("cboDateDebutDepenses", "cboDateFinDepenses", d, f);
        w<QPushButton>(QStringLiteral("btnAfficherDepenses"))->click();
    }
    static QList<int> keys(Dataset* ds, const char* key)
    {
        QList<int> out;
        // fetchAll comes first so rowCount counts the whole result; sorting then makes the
        // comparison ignore the query's order.
        ds->fetchAll();
        for (int r = 0; r < ds->rowCount(); ++r)
            out << ds->value(r, QString::fromLatin1(key)).toInt();
        std::sort(out.begin(), out.end());
        return out;
    }
    // The text an inspector row's editor shows.
    QString shown(const char* row)
    {
        // Each inspector row's editor is named after the row with Editor appended, so
        // InsDepensesTotalTTC gives InsDepensesTotalTTCEditor.
        return w<DbEdit>(QString::fromLatin1(row) + QStringLiteral("Editor"))->text();
    }
};

QString money(double v)
{
    // Two decimals in the default locale, so expected texts use the same decimal mark as the
    // locale-formatted text they are compared with.
    return QLocale().toString(v, 'f', 2);
}
} // namespace

class TstExpenses : public QObject
{
    Q_OBJECT
private slots:
    // Tax B is taken on the amount plus tax A. For expense 1, 100 plus 7 is 107, and 7.5 % of 107
    // is 8.025, rounded to 8.03, so the total is 115.03. For expense 2, 9.975 % of 262.5 is
    // 26.184375, giving 26.18. An empty rate or an empty amount gives zero tax, not an empty
    // result.
    void taxesOfStoredExpenses_data()
    {
        QTest::addColumn<int>("expense");
        QTest::addColumn<double>("taxA");
        QTest::addColumn<double>("taxB");
        QTest::addColumn<double>("total");
        QTest::addRow("100 at 7 and 7.5, tax B on 107") << 1 << 7.0 << 8.03 << 115.03;
        QTest::addRow("250 at 5 and 9.975, tax B to the cent") << 2 << 12.5 << 26.18 << 288.68;
        QTest::addRow("tax A rate empty") << 3 << 0.0 << 7.98 << 87.98;
        QTest::addRow("amount empty") << 4 << 0.0 << 0.0 << 0.0;
        QTest::addRow("tax B rate empty") << 5 << 2.0 << 0.0 << 42.0;
    }
    void taxesOfStoredExpenses()
    {
        QFETCH(int, expense);
        QFETCH(double, taxA);
        QFETCH(double, taxB);
        QFETCH(double, total);
        Page p;
        p.showExpenses(QDate(2026, 1, 1), QDate());
        Dataset* ds = p.dm->DepensesDS;
        // The January start with no end takes all five expenses, so each of them can be located.
        QVERIFY(ds->locate(QStringLiteral("NoDepenses"), expense));
        // QCOMPARE on doubles is fuzzy only at the level of rounding noise, so 8.03 matches only
        // if the value was already rounded to the cent; 8.025 would fail.
        QCOMPARE(ds->value(QStringLiteral("MontantTaxesA")).toDouble(), taxA);
        QCOMPARE(ds->value(QStringLiteral("MontantTaxesB")).toDouble(), taxB);
        QCOMPARE(ds->value(QStringLiteral("TotalTTC")).toDouble(), total);
        // the record shows the amounts with two decimals
        QCOMPARE(p.shown("InsDepensesMontantTxB"), money(taxB));
        QCOMPARE(p.shown("InsDepensesTotalTTC"), money(total));
    }

    void footerTotalsOfTheMoneyColumns()
    {
        Page p;
        // March 1 to 31 takes all five. Tax A adds 7 + 12.5 + 0 + 0 + 2 = 21.5. Tax B adds 8.03 +
        // 26.18 + 7.98 = 42.19. The totals add 115.03 + 288.68 + 87.98 + 0 + 42 = 533.69.
        p.showExpenses(QDate(2026, 3, 1), QDate(2026, 3, 31));
        auto* grid = p.w<Grid>(QStringLiteral("GrilleDepenses"));
        // 100 + 250 + 80 + 40; expense 4's empty amount adds nothing.
        QCOMPARE(grid->footerValue(QStringLiteral("MontantHT")), 470.0);
        QCOMPARE(grid->footerValue(QStringLiteral("MontantTaxesA")), 7 + 12.5 + 2.0);
        // the totals add the amounts as shown, so they match a sum done by hand
        QCOMPARE(grid->footerText(QStringLiteral("MontantTaxesB")), money(42.19));
        QCOMPARE(grid->footerText(QStringLiteral("TotalTTC")), money(533.69));
    }

    void exportHasTheAmountsAsShown()
    {
        Page p;
        // Only March 9, which holds expenses 2 and 3.
        p.showExpenses(QDate(2026, 3, 9), QDate(2026, 3, 9));
        // The export is written to this path, inside the temporary folder.
        p.dlg.saveName = p.root.path() + QStringLiteral("/depenses.csv");
        p.w<QPushButton>(QStringLiteral("btnExporterDepenses"))->click();
        QFile f(p.dlg.saveName);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        // the grid shows 26.18 and 288.68, and so does the file, as numbers
        for (const char* amount : {"26.18", "288.68"}) {
            const QString point = QString::fromLatin1(amount);
            // Either decimal mark is accepted, since the file may follow the locale.
            const QString comma = QString(point).replace(QLatin1Char('.'), QLatin1Char(','));
            QVERIFY2(text.contains(point) || text.contains(comma), qPrintable(text));
        }
        // 184375 is the tail of the unrounded 26.184375, so its absence shows that the file
        // carries the rounded cents.
        QVERIFY2(!text.contains(QLatin1String("184375")), qPrintable(text));
    }

    void typingUpdatesTheTaxesAtOnce()
    {
        Page p;
        p.showExpenses(QDate(2026, 1, 1), QDate());
        Dataset* ds = p.dm->DepensesDS;
        // Leaves the dataset inserting a new row, as the navigator's insert button would.
        QVERIFY(p.w<Navigator>(QStringLiteral("NavDepenses"))->trigger(Navigator::Insert));
        // a new expense takes the centre's rates
        QCOMPARE(ds->value(QStringLiteral("TauxTaxesA")).toDouble(), 5.0);
        QCOMPARE(ds->value(QStringLiteral("TauxTaxesB")).toDouble(), 9.975);
        auto* montant = p.w<DbEdit>(QStringLiteral("InsDepensesMontantHTEditor"));
        // 5 % of 200 is 10, and 9.975 % of 210 is 20.9475, shown as 20.95, so the total is 230.95.
        // All of this is checked before any post, so the taxes follow each key press.
        QTest::keyClicks(montant, QStringLiteral("200"));
        QCOMPARE(p.shown("InsDepensesMontantTxA"), money(10));
        QCOMPARE(p.shown("InsDepensesMontantTxB"), money(20.95));
        QCOMPARE(p.shown("InsDepensesTotalTTC"), money(230.95));
        auto* tauxA = p.w<DbEdit>(QStringLiteral("InsDepensesTauxTxAEditor"));
        tauxA->selectAll();
        // With the selection replaced, tax A becomes 7 % of 200 = 14. Then 9.975 % of 214 is
        // 21.3465, shown as 21.35, so the total is 200 + 14 + 21.35 = 235.35.
        QTest::keyClicks(tauxA, QStringLiteral("7"));
        QCOMPARE(p.shown("InsDepensesMontantTxA"), money(14));
        QCOMPARE(p.shown("InsDepensesTotalTTC"), money(235.35));
        QVERIFY(p.w<Navigator>(QStringLiteral("NavDepenses"))->trigger(Navigator::Post));
        // Read straight from the file, to show that Post stored the typed rate rather than the
        // centre's 5.
        QCOMPARE(TestDb::scalarAt(
                     p.dbPath,
                     QStringLiteral(
                         "SELECT \"TauxTaxesA\" FROM \"tblDepenses\" WHERE \"MontantHT\" = 200"))
                     .toDouble(),
                 7.0);
        QCOMPARE(ds->value(QStringLiteral("TotalTTC")).toDouble(), 235.35);
        QCOMPARE(p.shown("InsDepensesTotalTTC"), money(235.35));

        // an expense being changed: emptying its amount clears every tax
        QVERIFY(ds->locate(QStringLiteral("NoDepenses"), 1));
        montant->selectAll();
        // Backspace on the selected text empties the amount of expense 1. The dataset goes to
        // Edit, and with no amount all three computed values show zero, with no message along the
        // way.
        QTest::keyClick(montant, Qt::Key_Backspace);
        QCOMPARE(ds->state(), Dataset::Edit);
        QCOMPARE(p.shown("InsDepensesMontantTxA"), money(0));
        QCOMPARE(p.shown("InsDepensesMontantTxB"), money(0));
        QCOMPARE(p.shown("InsDepensesTotalTTC"), money(0));
        QVERIFY(p.dlg.shown.isEmpty());
    }

    // 12.345 typed: the screen, the stored row and the row read back all say 12.35 with the
    // same taxes, rounded half away from zero to the cent.
    void whatIsShownIsWhatIsStored()
    {
        Page p;
        p.showExpenses(QDate(2026, 1, 1), QDate());
        Dataset* ds = p.dm->DepensesDS;
        QVERIFY(p.w<Navigator>(QStringLiteral("NavDepenses"))->trigger(Navigator::Insert));
        auto* montant = p.w<DbEdit>(QStringLiteral("InsDepensesMontantHTEditor"));
        montant->setFocus();
        // Only the amount goes through an editor; the date is set on the dataset.
        ds->setValue(QStringLiteral("DateDepense"), QDate(2026, 4, 1)); // within the list shown
        // Typed in the locale's own format with three decimals, so the amount has to be rounded to
        // the cent after it is typed.
        QTest::keyClicks(montant, QLocale().toString(12.345, 'f', 3));
        // 12.35 at 5 % is 0.6175, shown 0.62; (12.35 + 0.62) at 9.975 % is 1.2937575, shown 1.29
        const QStringList vus{p.shown("InsDepensesMontantTxA"), p.shown("InsDepensesMontantTxB"),
                              p.shown("InsDepensesTotalTTC")};
        QCOMPARE(vus, (QStringList{money(0.62), money(1.29), money(14.26)}));
        QVERIFY(p.w<Navigator>(QStringLiteral("NavDepenses"))->trigger(Navigator::Post));
        // After Post the amount editor shows 12.35, and the query below reads the same value from
        // the newest row.
        QCOMPARE(p.shown("InsDepensesMontantHT"), money(12.35));
        QCOMPARE(TestDb::scalarAt(p.dbPath, QStringLiteral("SELECT \"MontantHT\" FROM "
                                                           "\"tblDepenses\" WHERE \"NoDepenses\" "
                                                           "= (SELECT MAX(\"NoDepenses\") FROM "
                                                           "\"tblDepenses\")"))
                     .toDouble(),
                 12.35);
        // The key is kept so the same row can be found again after the re-query.
        const QVariant no = ds->value(QStringLiteral("NoDepenses"));
        p.showExpenses(QDate(2026, 1, 1), QDate()); // the row as the database now holds it
        QVERIFY(ds->locate(QStringLiteral("NoDepenses"), no));
        QCOMPARE(ds->value(QStringLiteral("MontantHT")).toDouble(), 12.35);
        // Taxes computed from the row as read back must equal the ones shown while typing.
        QCOMPARE((QStringList{p.shown("InsDepensesMontantTxA"), p.shown("InsDepensesMontantTxB"),
                              p.shown("InsDepensesTotalTTC")}),
                 vus);
        QVERIFY(p.dlg.shown.isEmpty());
    }

    // Expenses fall on the 2nd (1), the 9th (2 and 3), the 16th (4) and the 20th (5) of March, and
    // orders on the 2nd (1), the 9th (2 and 3) and the 16th (4). So a start of the 9th alone gives
    // expenses 2, 3, 4 and 5, and an end of the 2nd alone gives order 1.
    void showByPeriod_data()
    {
        QTest::addColumn<bool>("orders");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("message");
        const QDate d2(2026, 3, 2), d9(2026, 3, 9), d16(2026, 3, 16);
        QTest::addRow("expenses, start only, that day included")
            << false << d9 << QDate() << QList<int>{2, 3, 4, 5} << QString();
        QTest::addRow("expenses, end only, that day included")
            << false << QDate() << d9 << QList<int>{1, 2, 3} << QString();
        QTest::addRow("expenses, both bounds inclusive")
            << false << d2 << d16 << QList<int>{1, 2, 3, 4} << QString();
        QTest::addRow("expenses, neither date")
            << false << QDate() << QDate() << QList<int>{} << cat::strPromptDate;
        QTest::addRow("expenses, end before start")
            << false << d9 << d2 << QList<int>{} << cat::strDateInvalide;
        QTest::addRow("orders, same day") << true << d9 << d9 << QList<int>{2, 3} << QString();
        QTest::addRow("orders, start only") << true << d16 << QDate() << QList<int>{4} << QString();
        QTest::addRow("orders, end only") << true << QDate() << d2 << QList<int>{1} << QString();
        QTest::addRow("orders, neither date")
            << true << QDate() << QDate() << QList<int>{} << cat::strPromptDate;
        QTest::addRow("orders, end one day before start")
            << true << d9 << d9.addDays(-1) << QList<int>{} << cat::strDateInvalide;
    }
    void showByPeriod()
    {
        QFETCH(bool, orders);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QList<int>, rows);
        QFETCH(QString, message);
        Page p;
        Dataset* ds = orders ? p.dm->CommandesDS : p.dm->DepensesDS;
        const char* key = orders ? "NoCommande" : "NoDepenses";
        // WHERE 1 = 0 matches no row. It is put into the dataset's SQL as a marker, so a refused
        // period can be seen to leave the marker last in the SQL.
        const QString before = QStringLiteral("WHERE 1 = 0");
        p.dm->RemplacerSQL(ds, ds->sql().first(), before);
        ds->open();
        if (orders)
            p.period("cboDebutCommande", "cboFinCommande", from, to);
        else
            p.period("cboDateDebutDepenses", "cboDateFinDepenses", from, to);
        p.w<QPushButton>(
             QString::fromLatin1(orders ? "btnAfficherListeCommandes" : "btnAfficherDepenses"))
            ->click();
        // A refused period must show exactly its one message and must leave the SQL as the marker
        // set it.
        if (!message.isEmpty()) {
            QCOMPARE(p.dlg.shown, QStringList{message});
            QCOMPARE(ds->sql().last(), before); // nothing was queried
            return;
        }
        // An accepted period shows no message, and its rows include both bounds.
        QVERIFY(p.dlg.shown.isEmpty());
        QCOMPARE(Page::keys(ds, key), rows);
    }

    void orderLinesFollowTheCurrentOrder()
    {
        Page p;
        // March holds all four orders.
        p.period("cboDebutCommande", "cboFinCommande", QDate(2026, 3, 1), QDate(2026, 3, 31));
        p.w<QPushButton>(QStringLiteral("btnAfficherListeCommandes"))->click();
        Dataset* cmd = p.dm->CommandesDS;
        Dataset* lignes = p.dm->DetailCommandeDS;
        QVERIFY(cmd->locate(QStringLiteral("NoCommande"), 1));
        QCOMPARE(Page::keys(lignes, "NoDetail"), (QList<int>{1, 2}));
        // The printer is one shared instance. Its order-form link follows the current order, so
        // the title names the order number and its supplier.
        auto* printer = TComponentPrinter::instance();
        const QString title = printer->linkTitle(QStringLiteral("ImprimerGrilleDetailCommande"));
        QVERIFY2(title.contains(QStringLiteral("1")) &&
                     title.contains(QStringLiteral("Papeterie Lune")),
                 qPrintable(title));
        // the order form: each line's amount and the order's total
        Grid* bon = printer->linkGrid(QStringLiteral("ImprimerGrilleDetailCommande"));
        QVERIFY(bon);
        // 2.5 × 40 + 0.8 × 100 = 100 + 80 = 180, the total of order 1's two lines.
        QCOMPARE(bon->footerValue(QStringLiteral("MontantLigne")), 2.5 * 40 + 0.8 * 100);
        const QString pdf = p.root.path() + QStringLiteral("/bon.pdf");
        QString error;
        QVERIFY2(printer->printToPdf(QStringLiteral("ImprimerGrilleDetailCommande"), pdf, &error),
                 qPrintable(error));
        // Of the PDF, only a non-empty file is checked.
        QVERIFY(QFile(pdf).size() > 0);
        QVERIFY(cmd->locate(QStringLiteral("NoCommande"), 2));
        QCOMPARE(Page::keys(lignes, "NoDetail"), QList<int>{3});
        QVERIFY(printer->linkTitle(QStringLiteral("ImprimerGrilleDetailCommande"))
                    .contains(QStringLiteral("Bureau Plus")));
        // a line added goes to the current order
        QVERIFY(p.w<Navigator>(QStringLiteral("NavDetailCommande"))->trigger(Navigator::Insert));
        // Only Description is set; the order number has to come from the current order, 2, as the
        // query below confirms.
        lignes->setValue(QStringLiteral("Description"), QStringLiteral("Agrafes"));
        QVERIFY(p.w<Navigator>(QStringLiteral("NavDetailCommande"))->trigger(Navigator::Post));
        QCOMPARE(TestDb::scalarAt(p.dbPath,
                                  QStringLiteral("SELECT \"NoCommande\" FROM \"tblDetailCommande\" "
                                                 "WHERE \"Description\" = 'Agrafes'"))
                     .toInt(),
                 2);
        QVERIFY(p.dlg.shown.isEmpty());
    }

    void suppliersShowBringsBackEveryColumn()
    {
        Page p;
        Dataset* ds = p.dm->FournisseursDS;
        // what the material record's supplier pick list leaves in the shared dataset
        p.dm->RemplacerSQL(
            ds, QStringLiteral("SELECT DISTINCT \"NomFournisseur\" FROM \"tblFournisseurs\""));
        ds->open();
        QVERIFY(!ds->field(QStringLiteral("Ville")));
        // Showing the list has to replace that narrowed query in the shared dataset, or the
        // columns checked below would be missing.
        p.w<QPushButton>(QStringLiteral("btnAfficherListeFournisseurs"))->click();
        QCOMPARE(Page::keys(ds, "NoFournisseur"), (QList<int>{1, 2}));
        QVERIFY(ds->locate(QStringLiteral("NoFournisseur"), 1));
        const QList<QPair<const char*, const char*>> expected{{"NomFournisseur", "Papeterie Lune"},
                                                              {"Adresse", "12 rue Haute"},
                                                              {"Suite", "B"},
                                                              {"Ville", "Laval"},
                                                              {"CodePostal", "H7A 1A1"},
                                                              {"Telephone", "450 555-0101"},
                                                              {"Fax", "450 555-0102"},
                                                              {"Email", "lune@example.org"},
                                                              {"SiteWeb", "lune.example.org"},
                                                              {"Contact", "Rita Blais"}};
        for (const auto& [field, value] : expected)
            QCOMPARE(ds->value(QString::fromLatin1(field)).toString(), QString::fromUtf8(value));
        // every column the list shows is one of them, read anew
        auto* grid = p.w<Grid>(QStringLiteral("GrilleListeFournisseurs"));
        // Every column visible in the grid has to be a field of the dataset as read anew.
        for (const QString& field : grid->visibleFields())
            QVERIFY2(ds->field(field), qPrintable(field));
        QCOMPARE(grid->model()->rowCount(), 2);
        // what the list leaves to the record
        QCOMPARE(p.shown("insFournisseursFax"), QStringLiteral("450 555-0102"));
        QCOMPARE(p.shown("insFournisseursSiteWeb"), QStringLiteral("lune.example.org"));
        QCOMPARE(p.shown("insFournisseursContact"), QStringLiteral("Rita Blais"));
        QVERIFY(p.dlg.shown.isEmpty());
    }

    // Installed through the window's host, the page sits in the expenses panel and its lists
    // go out through what the host hands it: Export gives the expenses grid to the host's
    // exporter, and the program's own save dialog writes nothing.
    void installedThroughTheHost()
    {
        Page p;
        QWidget pnl;
        QList<Grid*> exported;
        // The host gets the data module, the shared printer and an exporter that only records the
        // grid handed to it.
        ModuleHost host(
            {p.dm.get(), TComponentPrinter::instance(), [&exported](Grid* g) { exported << g; }});
        // Registers the panel under panneaux::Depenses. Install is expected to put the page at
        // index 0 of that panel's layout.
        host.addPanel(panneaux::Depenses, &pnl);
        ExpensesModule mod;
        mod.install(host);
        QVERIFY(mod.page && pnl.layout());
        QCOMPARE(pnl.layout()->indexOf(mod.page), 0);
        // These widgets are looked up under the host's panel, so they belong to the page the
        // module installed, not to the Page member's own page.
        pnl.findChild<DateEdit*>(QStringLiteral("cboDateDebutDepenses"))
            ->setDate(QDate(2026, 3, 9));
        pnl.findChild<DateEdit*>(QStringLiteral("cboDateFinDepenses"))->setDate(QDate(2026, 3, 9));
        pnl.findChild<QPushButton*>(QStringLiteral("btnAfficherDepenses"))->click();
        QCOMPARE(Page::keys(p.dm->DepensesDS, "NoDepenses"), (QList<int>{2, 3}));
        p.dlg.saveName = p.root.path() + QStringLiteral("/depenses.csv");
        pnl.findChild<QPushButton*>(QStringLiteral("btnExporterDepenses"))->click();
        // Exactly one grid reached the host's exporter: the installed page's expenses grid.
        QCOMPARE(exported, QList<Grid*>{pnl.findChild<Grid*>(QStringLiteral("GrilleDepenses"))});
        // The page's own save path is never written, since export went through the host.
        QVERIFY(!QFile::exists(p.dlg.saveName));
        QVERIFY(p.dlg.shown.isEmpty());
    }
};

// QTEST_MAIN creates the application object and runs each private slot in turn, feeding every slot
// the rows of its _data namesake.
QTEST_MAIN(TstExpenses)
#include "tst_expenses.moc"
