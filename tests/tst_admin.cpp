/*
 * Tests the administration page: the centre's settings record and the look-up table grids that are
 * edited in place. Each test builds a Page, which loads a small centre into a fresh database,
 * installs the module into a shown panel and finds its widgets by object name. A test drives the
 * widgets the way a user would, with key clicks, cell editors and navigator buttons. It then reads
 * the stored values back through a separate connection to the file. RecordingDialogs answers every
 * confirmation and collects every text shown, which lets a test require that no message appeared.
 */
#include "AdministrationModule.h"
#include "Grid.h"
#include "Navigator.h"
#include "RecordInspector.h"
#include "SeminarFixture.h"
#include "TablesUtilitaires.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

// The administration page: the settings record and the look-up tables edited in place.
namespace {

// Script for the small centre: one settings record, two periods, one seminar with a morning day,
// two categories, two course names, and three titles, two for course 1 and one for course 2.
QString centre()
{
    return QStringLiteral(
        "INSERT INTO \"tblCFormation\" (\"NomCentre\", \"TauxTaxeA\", \"MailServer\") VALUES "
        "('Centre Nord', 5, 'smtp.nord.example');"
        "INSERT INTO \"tblPeriode\" (\"Periode\") VALUES ('Matin');"
        "INSERT INTO \"tblPeriode\" (\"Periode\") VALUES ('Soir');"
        "INSERT INTO \"tblSeminaires\" (\"CodeCours\", \"NomCours\") VALUES ('XL-1', 'Excel');"
        "INSERT INTO \"tblDetailSeminaire\" (\"NoSeminaire\", \"DateSeminaire\", \"Periode\") "
        "VALUES (1, '2026-03-02', 'Matin');"
        "INSERT INTO \"tblCategorieCours\" (\"CategorieCours\") VALUES ('Bureautique');"
        "INSERT INTO \"tblCategorieCours\" (\"CategorieCours\") VALUES ('Gestion');"
        "INSERT INTO \"tblListeCours\" (\"NomCours\") VALUES ('Excel');"
        "INSERT INTO \"tblListeCours\" (\"NomCours\") VALUES ('Word');"
        "INSERT INTO \"tblTitreCours\" (\"NoCours\", \"TitreCours\") VALUES (1, 'Excel base');"
        "INSERT INTO \"tblTitreCours\" (\"NoCours\", \"TitreCours\") VALUES (1, 'Excel macros');"
        "INSERT INTO \"tblTitreCours\" (\"NoCours\", \"TitreCours\") VALUES (2, 'Word base');");
}

// One administration page over the small centre, built fresh for each test.
struct Page
{
    // Members are built in the order they are declared: the fixture and its data module come
    // first, because install needs them. The panel comes before the module, so the module is
    // destroyed before the widgets it filled.
    SeminarFixture f;
    QWidget pnlParametres;
    AdministrationModule mod;
    // `more`: statements run on the small centre first
    explicit Page(const QString& more = QString()) : f(centre() + more)
    {
        // Builds the page's widgets inside the panel and binds them to the data module's datasets.
        mod.install(f.dm.get(), &pnlParametres);
        pnlParametres.resize(1000, 700);
        // Shows the panel so that focus, key clicks and cell editors behave as they would on
        // screen.
        pnlParametres.show();
    }
    template <class W> W* w(const char* name)
    {
        // findChild searches the whole widget tree by object name and returns null when no widget
        // of that type has the name.
        return pnlParametres.findChild<W*>(QString::fromLatin1(name));
    }
    // Reads through a new connection to the file, so only values that were posted and committed
    // are seen.
    QVariant stored(const QString& sql) { return TestDb::scalarAt(f.dbPath, sql); }
    // Opens the cell editor of `field` on grid row `row` and types `text` over its content.
    void typeInCell(Grid* g, int row, const char* field, const QString& text)
    {
        QTableView* v = g->view();
        // The grid's model maps the field name to its column, and that column index is then used
        // on the view's own model.
        const QModelIndex cell =
            v->model()->index(row, g->model()->columnOf(QString::fromLatin1(field)));
        v->setCurrentIndex(cell);
        // The delegate creates the line editor as a child of the viewport, which is where it is
        // looked for next.
        v->edit(cell);
        auto* editor = v->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        // Selecting everything first makes the typed text replace the old value instead of adding
        // to it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }
    QStringList column(Grid* g, const char* field)
    {
        QStringList out;
        // Lists the displayed texts of one field for every row, top to bottom, so that a test can
        // compare a whole column at once.
        const int c = g->model()->columnOf(QString::fromLatin1(field));
        for (int r = 0; r < g->view()->model()->rowCount(); ++r)
            out << g->view()->model()->index(r, c).data().toString();
        return out;
    }
};

} // namespace

class TstAdmin : public QObject
{
    Q_OBJECT
private slots:
    void everyTableHasItsTabGridAndNavigator()
    {
        Page p;
        auto* pg = p.w<QTabWidget>("PgAdministration");
        QVERIFY(pg);
        // The settings tab must come first in the page.
        QCOMPARE(pg->widget(0)->objectName(), QStringLiteral("TabConfiguration"));
        auto* tables = p.w<QTabWidget>("PgTablesUtilitaires");
        QVERIFY(tables);
        QStringList tabs;
        for (int i = 0; i < tables->count(); ++i)
            tabs << tables->widget(i)->objectName();
        // The look-up tabs must appear in exactly this order.
        QCOMPARE(tabs.join(QLatin1Char(' ')),
                 QStringLiteral("TabInfoCentre TabSession TabNiveau TabStatutEmploye "
                                "TabModePaiement TabCategorieCours TabTypeEntreprise "
                                "TabTypeMateriel TabFonction TabCategorieDepense TabLangue "
                                "TabPeriode"));
        // Each look-up grid paired with the navigator that must drive it. The names are used
        // exactly as the page names its widgets.
        const QList<std::pair<const char*, const char*>> pairs{
            {"GrilleTypeSession", "NavTypeSession"},
            {"GrilleNivCours", "NavNivCours"},
            {"GrilleStatutEmploye", "NavStatutEmploye"},
            {"GrilleModePaiement", "NavModePaiement"},
            {"GrilleCatCours", "NavCatCours"},
            {"GrilleListeCours", "NavNomCours"},
            {"GrilleTitreCours", "NavTitreCours"},
            {"GrilleProgrammeFormation", "NavProgrammeFormation"},
            {"GrilleTyepEntreprise", "NavTypeEntreprise"},
            {"GrilleTypeMateriel", "NavTypeMateriel"},
            {"GrilleFonction", "NavFonction"},
            {"GrilleCatDepenses", "NaviCatDepenses"},
            {"GrilleLangue", "NavLangue"},
            {"GrillePeriode", "NavPeriode"}};
        for (const auto& [grid, nav] : pairs) {
            Grid* g = p.w<Grid>(grid);
            Navigator* n = p.w<Navigator>(nav);
            QVERIFY2(g && n, grid);
            // A grid and its navigator have to share one data source, or the navigator's buttons
            // would act on records the grid is not showing.
            QCOMPARE(n->dataSource(), g->dataSource());
            // The look-up tables are edited in place, so no grid may be read-only.
            QVERIFY2(g->view()->editTriggers() != QAbstractItemView::NoEditTriggers, grid);
        }
        for (const char* name : {"insInfoCentre", "insParametres"})
            QVERIFY(p.w<RecordInspector>(name));
        QVERIFY(p.w<RecordInspector>("insParametres")->row(QStringLiteral("insParametresSMTP")));
        QVERIFY(p.w<Navigator>("NavParam"));
    }

    // A settings change is written at once; a rate box takes no letter, so nothing that is
    // not a number reaches the record.
    void settingsAreSavedAndBadRatesRefused()
    {
        Page p;
        auto* ins = p.w<RecordInspector>("insParametres");
        QCOMPARE(ins->row(QStringLiteral("insParametresSMTP"))->text(),
                 QStringLiteral("smtp.nord.example"));
        auto* smtp = p.w<QLineEdit>("insParametresSMTPEditor");
        QVERIFY(smtp);
        // Types over the whole server name and then posts through the navigator, the same way as a
        // Post click.
        smtp->selectAll();
        QTest::keyClicks(smtp, QStringLiteral("mail.nord.example"));
        QVERIFY(p.w<Navigator>("NavParam")->trigger(Navigator::Post));
        QCOMPARE(p.stored(QStringLiteral("SELECT \"MailServer\" FROM \"tblCFormation\"")),
                 QVariant(QStringLiteral("mail.nord.example")));
        // the e-mail sender reads the record anew
        p.f.dm->LireInfosCentre();
        QCOMPARE(p.f.dm->MailServer, QStringLiteral("mail.nord.example"));

        auto* taux = p.w<QLineEdit>("insParametresTauxTaxeAEditor");
        QVERIFY(taux);
        // a rate box takes no letter: it keeps the rate, and nothing is changed or refused
        const QString before = taux->text();
        taux->selectAll();
        QTest::keyClicks(taux, QStringLiteral("cinq"));
        QCOMPARE(taux->text(), before);
        // Posting after the refused keys must succeed without showing any message, since the field
        // still holds its old rate.
        QVERIFY(p.w<Navigator>("NavParam")->trigger(Navigator::Post));
        QVERIFY2(p.f.dlg.shown.isEmpty(), qPrintable(p.f.dlg.shown.join(QLatin1Char('\n'))));
        // The rate is compared as a number, so the stored numeric type does not matter.
        QCOMPARE(p.stored(QStringLiteral("SELECT \"TauxTaxeA\" FROM \"tblCFormation\"")).toDouble(),
                 5.0);
    }

    // The language is chosen by its name; the record keeps its number.
    void languageIsChosenByItsName_data()
    {
        // Columns: the SQL value put in CodeLangue, the text shown at first, the arrow presses
        // (positive for Down, negative for Up), the number stored after posting, and the text
        // shown after the presses.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("shownAfter");
        // With NULL stored nothing is shown, and one Down selects the first entry, English, which
        // is stored as 1.
        QTest::addRow("none stored, first one chosen") << "NULL"
                                                       << "" << 1 << 1 << "English";
        // With 1 stored, English is shown, and one Down moves to Français, which is stored as 2.
        QTest::addRow("English, French chosen") << "1"
                                                << "English" << 1 << 2 << "Fran\u00e7ais";
        QTest::addRow("French, English chosen") << "2"
                                                << "Fran\u00e7ais" << -1 << 1 << "English";
        // a number no language has is shown as it is, and kept until a language is chosen
        QTest::addRow("unknown number") << "7"
                                        << "7" << 0 << 7 << "7";
    }
    void languageIsChosenByItsName()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(int, keys);
        QFETCH(int, kept);
        QFETCH(QString, shownAfter);
        // The `stored` value is put into the SQL unchanged, so the NULL row sets the field to
        // NULL.
        Page p(QStringLiteral("UPDATE \"tblCFormation\" SET \"CodeLangue\" = ") + stored +
               QLatin1Char(';'));
        InspectorRow* row =
            p.w<RecordInspector>("insParametres")->row(QStringLiteral("insParametresCodeLangue"));
        QVERIFY(row);
        auto* box = p.w<QComboBox>("insParametresCodeLangueEditor");
        QVERIFY(box);
        // The inspector row must edit the language through this combo box, not through a plain
        // text editor.
        QCOMPARE(row->editor(), box);
        QStringList names;
        for (int i = 0; i < box->count(); ++i)
            names << box->itemText(i);
        // The box offers exactly two names, in this order, and the stored number follows that
        // order.
        QCOMPARE(names, (QStringList{QStringLiteral("English"), QStringLiteral("Fran\u00e7ais")}));
        QCOMPARE(row->text(), shown);
        box->setFocus();
        // The sign of `keys` picks the arrow key and its magnitude the number of presses. With 0,
        // the unknown number is left alone.
        for (int i = 0; i < qAbs(keys); ++i)
            QTest::keyClick(box, keys > 0 ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(row->text(), shownAfter);
        QVERIFY(p.w<Navigator>("NavParam")->trigger(Navigator::Post));
        QVERIFY2(p.f.dlg.shown.isEmpty(), qPrintable(p.f.dlg.shown.join(QLatin1Char('\n'))));
        QCOMPARE(p.stored(QStringLiteral("SELECT \"CodeLangue\" FROM \"tblCFormation\"")).toInt(),
                 kept);
    }

    // Names are copied, not referenced: renaming or deleting a period leaves the seminar days
    // that took it as they were.
    void renamedOrDeletedNamesStayOnTheRecordsThatTookThem()
    {
        Page p;
        Grid* g = p.w<Grid>("GrillePeriode");
        QCOMPARE(p.column(g, "Periode"), QStringLiteral("Matin,Soir").split(QLatin1Char(',')));
        // Renames the first period, Matin, which has key 1 in the small centre.
        p.typeInCell(g, 0, "Periode", QStringLiteral("Avant-midi"));
        QVERIFY(p.w<Navigator>("NavPeriode")->trigger(Navigator::Post));
        QCOMPARE(p.stored(QStringLiteral("SELECT \"Periode\" FROM \"tblPeriode\" WHERE "
                                         "\"NoPeriode\" = 1")),
                 QVariant(QStringLiteral("Avant-midi")));
        // The seminar day keeps its own copy of the old name.
        QCOMPARE(p.stored(QStringLiteral("SELECT \"Periode\" FROM \"tblDetailSeminaire\"")),
                 QVariant(QStringLiteral("Matin")));

        // Queues a Yes for the delete confirmation. With no answer queued, RecordingDialogs
        // answers No and nothing would be deleted.
        p.f.dlg.answers = {true};
        QVERIFY(p.w<Navigator>("NavPeriode")->trigger(Navigator::Delete));
        // One of the two periods is gone, and the seminar day still reads Matin.
        QCOMPARE(p.stored(QStringLiteral("SELECT COUNT(*) FROM \"tblPeriode\"")).toInt(), 1);
        QCOMPARE(p.stored(QStringLiteral("SELECT \"Periode\" FROM \"tblDetailSeminaire\"")),
                 QVariant(QStringLiteral("Matin")));
    }

    // The titles grid shows the titles of the course name chosen in the names grid, and a
    // title added there belongs to that name.
    void courseTitlesFollowTheChosenCourseName()
    {
        Page p;
        Grid* noms = p.w<Grid>("GrilleListeCours");
        Grid* titres = p.w<Grid>("GrilleTitreCours");
        // Row 0 is Excel, so its titles are the two entries that belong to course 1.
        noms->setCurrentRow(0);
        QCOMPARE(p.column(titres, "TitreCours"),
                 QStringLiteral("Excel base,Excel macros").split(QLatin1Char(',')));
        noms->setCurrentRow(1);
        QCOMPARE(p.column(titres, "TitreCours"), QStringList{QStringLiteral("Word base")});

        // Inserts a row into the titles of the current name, Word, and types in the new row.
        QVERIFY(p.w<Navigator>("NavTitreCours")->trigger(Navigator::Insert));
        p.typeInCell(titres, titres->currentRow(), "TitreCours", QStringLiteral("Word styles"));
        QVERIFY(p.w<Navigator>("NavTitreCours")->trigger(Navigator::Post));
        // Word is the second course name, key 2, so the new title has to carry that key.
        QCOMPARE(p.stored(QStringLiteral("SELECT \"NoCours\" FROM \"tblTitreCours\" WHERE "
                                         "\"TitreCours\" = 'Word styles'"))
                     .toInt(),
                 2);
        QVERIFY(p.f.dlg.shown.isEmpty());
    }

    // A course name added while a category is chosen is stored in that category, and an
    // existing name can be given one through its Category cell; the catalogue's list of names
    // of a category offers both at once.
    void courseNameJoinsTheChosenCategory()
    {
        Page p;
        // Brings the categories tab to the front before the grids are used.
        p.w<QTabWidget>("PgTablesUtilitaires")->setCurrentWidget(p.w<QWidget>("TabCategorieCours"));
        Grid* categories = p.w<Grid>("GrilleCatCours");
        Grid* noms = p.w<Grid>("GrilleListeCours");
        // The names grid shows a lookup column for the category, which is edited further down.
        QVERIFY(noms->model()->columnOf(QStringLiteral("lkCategorie")) >= 0);
        categories->setCurrentRow(1); // Gestion
        QVERIFY(p.w<Navigator>("NavNomCours")->trigger(Navigator::Insert));
        p.typeInCell(noms, noms->currentRow(), "NomCours", QStringLiteral("Leadership"));
        QVERIFY(p.w<Navigator>("NavNomCours")->trigger(Navigator::Post));
        // The new name takes the category that was current in the categories grid when it was
        // inserted.
        QCOMPARE(p.stored(QStringLiteral("SELECT \"CategorieCours\" FROM \"tblListeCours\" "
                                         "WHERE \"NomCours\" = 'Leadership'")),
                 QVariant(QStringLiteral("Gestion")));

        // Word had no category: it is given one by choosing it in its cell
        Dataset* ds = p.f.dm->ListeCoursDS;
        // locate makes Word the current record, and the names grid's current row follows it. That
        // row is the one whose category cell is then edited.
        QVERIFY(ds->locate(QStringLiteral("NomCours"), QStringLiteral("Word")));
        QTableView* view = noms->view();
        const QModelIndex cell = view->model()->index(
            noms->currentRow(), noms->model()->columnOf(QStringLiteral("lkCategorie")));
        view->setCurrentIndex(cell);
        view->edit(cell);
        // The lookup cell's editor is a combo box created in the viewport.
        auto* cb = view->viewport()->findChild<QComboBox*>();
        QVERIFY(cb);
        const int choice = cb->findText(QStringLiteral("Bureautique"));
        QVERIFY(choice >= 0);
        cb->setCurrentIndex(choice);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
        // signal is sent here as a click would send it.
        emit cb->activated(choice);
        QVERIFY(p.w<Navigator>("NavNomCours")->trigger(Navigator::Post));
        QCOMPARE(p.stored(QStringLiteral("SELECT \"CategorieCours\" FROM \"tblListeCours\" "
                                         "WHERE \"NomCours\" = 'Word'")),
                 QVariant(QStringLiteral("Bureautique")));

        // where course names are chosen, the new one is offered without reopening anything
        Dataset* offerts = p.f.dm->lkListeCoursDS;
        // The lookup dataset used where course names are chosen must already be open. It must hold
        // the new name without a reopen, and the category list must hold Gestion.
        QVERIFY(offerts->isActive());
        QVERIFY(offerts->locate(QStringLiteral("NomCours"), QStringLiteral("Leadership")));
        QVERIFY(p.f.dm->lkCatCoursDS->locate(QStringLiteral("CategorieCours"),
                                             QStringLiteral("Gestion")));
        QVERIFY(p.f.dlg.shown.isEmpty());
    }
};

// QTEST_MAIN builds a full application object, which the page's widgets need.
QTEST_MAIN(TstAdmin)
#include "tst_admin.moc"
