// Typing in the grids of the running program: the first key starts the record's edit on every
// grid a user can type in, and what is typed survives whatever ends the edit (the navigator,
// a page's Show, the language switch, Quit).
#include "DateEdit.h"
#include "Grid.h"
#include "Navigator.h"
#include "Startup.h"
#include "TMainDemoNetAng.h"
#include "TqzDM.h"
#include "tst_shell_fixture.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// Shows the module page holding `w` through its command, and every tab on the way to it.
void reveal(TMainDemoEng* main, QWidget* w)
{
    // Climbs from w through its parents until it reaches a widget that is itself a page of
    // PgControlMain; if w lies outside that page control, page ends up null and the QVERIFY fails.
    QWidget* page = w;
    while (page && main->PgControlMain->indexOf(page) < 0)
        page = page->parentWidget();
    QVERIFY(page);
    // The module's command is preferred so that whatever the program does when a module is chosen
    // runs as it would for a user; the page is set directly only when moduleCommand returns null.
    if (QAction* command = main->moduleCommand(page))
        command->trigger();
    else
        main->PgControlMain->setCurrentWidget(page);
    // Walks from w back up to the page; a QTabWidget keeps its pages inside an inner stacked
    // widget, so the tab widget holding x is x's grandparent, and the indexOf check limits this to
    // real tab pages.
    for (QWidget* x = w; x && x != page; x = x->parentWidget()) {
        QWidget* stack = x->parentWidget();
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->indexOf(x) >= 0) tabs->setCurrentWidget(x);
    }
    // w only becomes visible once the page and every enclosing tab are current, so this catches a
    // widget that no tab on the way could reach.
    QVERIFY(w->isVisible());
}

// A grid counts as one a user can type in as soon as its view accepts any edit trigger.
bool editable(const Grid* g)
{
    return g->view()->editTriggers() != QAbstractItemView::NoEditTriggers;
}

// The program on the demo centre, a grid of it, and the user typing in its current row.
struct Program
{
    // Declared before app so the program folder and database exist when start runs and are removed
    // only after app is destroyed, since members are destroyed in reverse order.
    ShellInstall inst;
    // Declared before app so its event filter is in place before any window shows, and removed
    // only after the program is gone.
    EventLog events;
    Velmarin app;
    TMainDemoNetAng* w = nullptr;
    Grid* grid = nullptr;
    Navigator* nav = nullptr;
    // Read in start and refreshed after a Post; stored binds it to the WHERE clause.
    QVariant key; // of the row typed in

    void start(const QString& gridName)
    {
        // A failed QVERIFY only returns from start, so callers check QTest::currentTestFailed
        // right after it.
        QVERIFY(app.start(inst.bin));
        w = app.mainWindow();
        // Makes the main window active so that the focus set in selectCell takes effect.
        QApplication::setActiveWindow(w);
        grid = w->findChild<Grid*>(gridName);
        QVERIFY(grid);
        reveal(w, grid);
        // The last navigator sharing the grid's data source is kept; if none shares it, nav stays
        // null and the next check fails.
        for (Navigator* n : w->findChildren<Navigator*>())
            if (n->dataSource() == grid->dataSource()) nav = n;
        QVERIFY2(nav, "the grid's navigator");
        // For a detail dataset with no rows, the loop below steps its master forward until the
        // detail has rows or the master reaches its end; a dataset without a master is left as it
        // is.
        Dataset* ds = grid->dataset();
        QVERIFY(ds && ds->isActive());
        // rows that belong to another one: the first record above that has some
        for (Dataset* m = ds->master(); m && ds->rowCount() == 0 && !m->eof();)
            m->next();
        // A current row below zero means the dataset is empty, so there would be nothing to type
        // in.
        QVERIFY2(ds->currentRow() >= 0, "the demo centre has rows in this grid");
        // The key is taken before any typing so that stored can find the row again afterwards.
        key = ds->value(ds->keyField());
    }
    // Keeps the view's current row and moves only to the column that the grid's model gives for
    // the field.
    void selectCell(const QString& field)
    {
        // Focus comes first so the key clicks of typeInCell go to this view.
        QTableView* v = grid->view();
        v->setFocus();
        v->setCurrentIndex(
            v->model()->index(v->currentIndex().row(), grid->model()->columnOf(field)));
    }
    // The editor is looked up again before each character because the first key may open an editor
    // on the cell, and the keys after it must reach that editor rather than the view.
    void typeInCell(const QString& text)
    {
        QTableView* v = grid->view();
        for (const QChar c : text) {
            QWidget* editor = v->indexWidget(v->currentIndex());
            // toLatin1 limits typing to characters with a Latin-1 code.
            QTest::keyClick(editor ? editor : v, c.toLatin1());
        }
    }
    // The tests use the navigator's Post button being enabled as the sign that an edit is pending.
    bool postEnabled() const { return nav->button(Navigator::Post)->isEnabled(); }
    // What the database holds for the row typed in, read by a connection of its own.
    QString stored(const QString& field) const
    {
        // Builds a parameterized query on the dataset's update table and key column, e.g. field
        // Langue gives SELECT "Langue" FROM "<table>" WHERE "<key>" = ?, so it reads what was
        // committed rather than the grid's buffer.
        const Dataset* ds = grid->dataset();
        return TestDb::scalarAt(inst.dbPath,
                                QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"%3\" = ?")
                                    .arg(field, ds->updateTable(), ds->keyField()),
                                key)
            .toString();
    }
};

// Every grid of the program a user can type in, with a column of it and what is typed there.
struct Editable
{
    const char* grid;
    const char* field;
    // Used for every grid whose entry gives no text of its own.
    const char* typed = "Zed";
};
// Must name exactly the grids whose views accept editing; everyGridAUserCanTypeInIsListedHere
// fails when a grid is added or loses its edit triggers.
const Editable kEditable[] = {
    {"GrilleTypeSession", "TypeSession"},
    {"GrilleNivCours", "NiveauCours"},
    {"GrilleStatutEmploye", "StatutEmploye"},
    {"GrilleModePaiement", "ModePaiement"},
    {"GrilleCatCours", "CategorieCours"},
    {"GrilleListeCours", "NomCours"},
    {"GrilleTitreCours", "TitreCours"},
    {"GrilleProgrammeFormation", "Nom"},
    {"GrilleTyepEntreprise", "TypeEntreprise"},
    {"GrilleTypeMateriel", "TypeMateriel"},
    {"GrilleFonction", "NomPoste"},
    {"GrilleCatDepenses", "Categorie"},
    {"GrilleLangue", "Langue"},
    {"GrillePeriode", "Periode"},
    {"GrilleAppels", "MotifAppel"},
    {"GrilleCompetences", "NiveauCompetence", "3"},
    {"GrilleDetailCommande", "Description"},
    {"GrilleCoursAssocie", "TitreCours"},
    {"GrilleGestionParticipants", "Telephone"},
    {"GrilleDatesSeminaire", "Lieu"},
};

} // namespace

class TstShellGridEdit : public QObject
{
    Q_OBJECT
private slots:
    void everyGridAUserCanTypeInIsListedHere()
    {
        ShellInstall inst;
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        QStringList found, listed;
        // Searches every Grid under the main window, including those on pages not yet shown.
        for (const Grid* g : app.mainWindow()->findChildren<Grid*>())
            if (editable(g)) found << g->objectName();
        for (const Editable& e : kEditable)
            listed << QString::fromLatin1(e.grid);
        // Both lists are sorted and joined so that a failure prints the two sets side by side,
        // independent of creation order.
        found.sort();
        listed.sort();
        QCOMPARE(found.join(QLatin1Char(' ')), listed.join(QLatin1Char(' ')));
    }

    void theFirstKeyStartsTheEditAndPostSavesIt_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        // One row per listed grid, named after the grid.
        for (const Editable& e : kEditable)
            QTest::addRow("%s", e.grid) << e.grid << e.field << e.typed;
    }
    void theFirstKeyStartsTheEditAndPostSavesIt()
    {
        QFETCH(QString, grid);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        Program s;
        s.start(grid);
        // Stops here when start failed, since its QVERIFY only left start.
        if (QTest::currentTestFailed()) return;
        s.selectCell(field);
        // Before any key, nothing is pending.
        QVERIFY(!s.postEnabled());
        // Only the first character is typed here: that one key alone must put the dataset in Edit
        // and enable Post.
        s.typeInCell(typed.left(1));
        QCOMPARE(s.grid->dataset()->state(), Dataset::Edit);
        QVERIFY(s.postEnabled());
        s.typeInCell(typed.mid(1));
        QTest::mouseClick(s.nav->button(Navigator::Post), Qt::LeftButton);
        // Saving must not bring up any message.
        QVERIFY2(s.events.shown.isEmpty(), qPrintable(s.events.shown.join(QLatin1Char('\n'))));
        Dataset* ds = s.grid->dataset();
        s.key = ds->value(ds->keyField()); // a grid showing its key may have had it typed anew
        QCOMPARE(s.stored(field), typed);
        // A successful Post leaves the dataset browsing again.
        QCOMPARE(s.grid->dataset()->state(), Dataset::Browse);
    }

    void whatIsTypedSurvivesWhateverEndsTheEdit_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("field");
        // Either way the object is found by objectName under the main window.
        QTest::addColumn<QString>("trigger"); // a button of the page, or a command
        QTest::addColumn<QString>("typed");
        QTest::addRow("call, Show the contacts list") << "GrilleAppels"
                                                      << "MotifAppel"
                                                      << "btnAfficherListeContacts"
                                                      << "Zed";
        QTest::addRow("order line, Show the orders") << "GrilleDetailCommande"
                                                     << "Description"
                                                     << "btnAfficherListeCommandes"
                                                     << "Zed";
        QTest::addRow("course level, switch to French then Post") << "GrilleNivCours"
                                                                  << "NiveauCours"
                                                                  << "optFrancais"
                                                                  << "Zed";
        QTest::addRow("call, switch to French then Post") << "GrilleAppels"
                                                          << "MotifAppel"
                                                          << "optFrancais"
                                                          << "Zed";
        QTest::addRow("course level, Quit") << "GrilleNivCours"
                                            << "NiveauCours"
                                            << "ActionQuitter"
                                            << "Zed";
        QTest::addRow("competence level, Quit") << "GrilleCompetences"
                                                << "NiveauCompetence"
                                                << "ActionQuitter"
                                                << "3";
    }
    void whatIsTypedSurvivesWhateverEndsTheEdit()
    {
        QFETCH(QString, grid);
        QFETCH(QString, field);
        QFETCH(QString, trigger);
        QFETCH(QString, typed);
        Program s;
        s.start(grid);
        if (QTest::currentTestFailed()) return;
        s.selectCell(field);
        s.typeInCell(typed);
        // Actions are looked up first; any name not found as an action must be a push button.
        if (auto* command = s.w->findChild<QAction*>(trigger)) {
            s.events.answers = {true}; // "Exit ...?"
            command->trigger();
        } else {
            auto* button = s.w->findChild<QPushButton*>(trigger);
            QVERIFY(button);
            // The button's page and tabs are made current first so the click lands on a visible
            // widget.
            reveal(s.w, button);
            // a list of a period: from the first of the year
            if (auto* from = button->parentWidget()->findChild<DateEdit*>())
                from->setDate(QDate(QDate::currentDate().year(), 1, 1));
            QTest::mouseClick(button, Qt::LeftButton);
        }
        // The language switch leaves the edit pending instead of ending it, so the test posts it
        // and expects the text to be saved.
        if (trigger == QLatin1String("optFrancais")) {
            // the cell still holds what was typed; the navigator saves it
            QCOMPARE(s.grid->dataset()->state(), Dataset::Edit);
            QTest::mouseClick(s.nav->button(Navigator::Post), Qt::LeftButton);
        }
        // A copy, so the Quit prompt can be dropped without touching the recorded list.
        QStringList shown = s.events.shown;
        if (trigger == QLatin1String("ActionQuitter")) {
            // Quit must first ask exactly one confirmation, answered yes above, before anything
            // else is shown.
            QVERIFY(!shown.isEmpty() && shown.first().startsWith(QLatin1String("Exit ")));
            shown.removeFirst();
            // After Quit the data module's database is disconnected, so the edit must have been
            // saved on the way out.
            QVERIFY(!s.app.dm()->qzDatabase()->isConnected()); // the program ended
        }
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join(QLatin1Char('\n'))));
        // stored uses its own connection, so this works even after the program has ended.
        QCOMPARE(s.stored(field), typed);
    }
};

QTEST_MAIN(TstShellGridEdit)
#include "tst_shell_gridedit.moc"
