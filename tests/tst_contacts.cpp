/*
 * Tests the contacts module's two panels against a seeded database: searching contacts by a
 * criterion, the calls and follow-ups linked to them, the all-calls, request and intervention
 * lists, the print and export commands, and a refused save when another connection changed the
 * record being edited. A Page builds the database from centre(), installs the module on two bare
 * panels and finds controls by object name in either panel. Its helpers drive widgets as a user
 * would: picking a value and closing the list, clicking, or typing into a box or a grid cell.
 * colonne reads a whole column of a dataset in sorted order, so the checks do not depend on row
 * order. Each test builds its own Page, so no state passes from one test to the next.
 */
#include "ContactsModule.h"
#include "ContactsPage.h"
#include "Grid.h"
#include "LookupBox.h"
#include "ModuleHost.h"
#include "Navigator.h"
#include "PrintLinks.h"
#include "SeminaireDates.h"
#include "SeminairesModule.h"
#include "SeminarFixture.h"
#include "SupportTechnique.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

// The contacts page (search, lists, calls and follow-ups) and the technical-support page.
namespace {

// Two contacts named Léa Petit sharing one telephone, and Marc Blanc; Léa Petit (1) called
// twice, Marc Blanc once. Ana Roy has two competencies (two rows of the employees' view).
QString centre()
{
    // The calls and the follow-up point at rows by number, so they rely on the inserts getting
    // NoContact 1 to 3 and NoAppel 1 to 3 in this order. Contact 1 then owns calls 1 and 2,
    // contact 3 owns call 3, and the follow-up belongs to call 2. Contacts 1 and 2 have the same
    // name and telephone, which is what the value lists must collapse.
    return QStringLiteral(
        "INSERT INTO \"tblContacts\" (\"NomComplet\", \"TelContact\") VALUES ('Léa Petit', '418 "
        "555-0102');"
        "INSERT INTO \"tblContacts\" (\"NomComplet\", \"TelContact\") VALUES ('Léa Petit', '418 "
        "555-0102');"
        "INSERT INTO \"tblContacts\" (\"NomComplet\", \"TelContact\") VALUES ('Marc Blanc', '514 "
        "555-0190');"
        "INSERT INTO \"tblAppels\" (\"NoContact\", \"MotifAppel\") VALUES (1, 'Prix Excel');"
        "INSERT INTO \"tblAppels\" (\"NoContact\", \"MotifAppel\") VALUES (1, 'Dates Word');"
        "INSERT INTO \"tblAppels\" (\"NoContact\", \"MotifAppel\") VALUES (3, 'Facture');"
        "INSERT INTO \"tblSuivi\" (\"NoAppel\", \"ProchaineAction\") VALUES (2, 'Rappeler');"
        "INSERT INTO \"tblPersonnel\" (\"NomComplet\") VALUES ('Ana Roy');"
        "INSERT INTO \"tblPersonnel\" (\"NomComplet\") VALUES ('Luc Dion');"
        "INSERT INTO \"tblCompetences\" (\"NoMatricule\", \"Competence\") VALUES (1, 'Excel');"
        "INSERT INTO \"tblCompetences\" (\"NoMatricule\", \"Competence\") VALUES (1, 'Word');"
        "INSERT INTO \"tblSeminaires\" (\"CodeCours\", \"NomCours\") VALUES ('XL-1', 'Excel');"
        "INSERT INTO \"tblSupport\" (\"NomDemandeur\") VALUES ('Gill');");
}

// Reads one field of every row of a dataset and returns the values sorted, so tests compare
// contents whatever the row order. For contact 1's calls it gives the two call reasons in
// alphabetical order.
QStringList colonne(Dataset* ds, const char* field)
{
    QStringList out;
    // A null or closed dataset gives an empty list rather than a failure, so a test can assert
    // isEmpty on a child dataset that has nothing to show.
    if (!ds || !ds->isActive()) return out;
    // Every row is fetched first, so rowCount and the loop cover the whole result and not only the
    // rows read so far.
    ds->fetchAll();
    for (int i = 0; i < ds->rowCount(); ++i)
        out << ds->value(i, QString::fromLatin1(field)).toString();
    out.sort();
    return out;
}

// Members are built in declaration order: the fixture and its data module exist before the
// constructor installs the module on them, and the two panels exist to receive the module's
// widgets.
struct Page
{
    SeminarFixture f{centre()};
    QWidget pnlContacts, pnlSupport;
    ContactsModule mod;
    Page() { mod.install(f.dm.get(), &pnlContacts, &pnlSupport); }
    TqzDM* dm() { return f.dm.get(); }
    // Looks up a widget by object name in the contacts panel first, then in the support panel, and
    // returns null when neither holds it.
    template <class W> W* find(const char* name)
    {
        W* w = pnlContacts.findChild<W*>(QString::fromLatin1(name));
        if (!w) w = pnlSupport.findChild<W*>(QString::fromLatin1(name));
        return w;
    }
    // The criterion box: in these tests index 0 searches by full name, 1 by telephone, and -1
    // clears the criterion.
    LookupBox* critere() { return find<LookupBox>("cboCritere"); }
    LookupBox* valeurs() { return find<LookupBox>("cboValeurs"); }
    // Item texts of the value box, sorted. Two contacts share a name and a telephone, so an
    // expected list of two entries shows that each value is listed once.
    QStringList liste()
    {
        QStringList out;
        for (int i = 0; i < valeurs()->count(); ++i)
            out << valeurs()->itemText(i);
        out.sort();
        return out;
    }
    // Picks a value in the list: the search runs when the list closes with a choice.
    void chercher(const QString& valeur)
    {
        const int i = valeurs()->findText(valeur);
        // A value missing from the list fails the check and returns from this helper only; the
        // calling test goes on after it.
        QVERIFY2(i >= 0, qPrintable(valeur));
        valeurs()->setCurrentIndex(i);
        // Called directly with true, which stands for the list closing on a choice. The criterion
        // test calls the same handler with false and expects the dataset left as it was.
        mod.contacts->cboValeursCloseUp(true);
    }
    // A click as the program takes it: an error no handler caught reaches its general error
    // box (Application::notify).
    void cliquer(const char* bouton)
    {
        // An fb::Error thrown out of the click handlers is caught here and given to
        // Dialogs::error, so its text ends up in the fixture's recorded messages, which the
        // refused-save test compares.
        try {
            QTest::mouseClick(find<QPushButton>(bouton), Qt::LeftButton);
        } catch (const fb::Error& e) {
            Dialogs::error(e.text());
        }
    }
    // Types into a record box, or into a grid cell ("Grille.Field") selected then typed over.
    void taper(const QString& control, const QString& text)
    {
        // Splits at the first dot. "GrilleAppels.MotifAppel" gives grid GrilleAppels and field
        // MotifAppel; a name without a dot gives an empty field, so the target is a line edit.
        const QString name = control.section(QLatin1Char('.'), 0, 0);
        const QString field = control.section(QLatin1Char('.'), 1);
        if (field.isEmpty()) {
            auto* box = find<QLineEdit>(name.toLatin1().constData());
            QVERIFY2(box, qPrintable(name));
            box->setFocus();
            // Selecting the whole text first makes the keys replace the record's value instead of
            // adding to it.
            box->selectAll();
            QTest::keyClicks(box, text);
            return;
        }
        auto* grid = find<Grid>(name.toLatin1().constData());
        QVERIFY2(grid, qPrintable(name));
        QTableView* v = grid->view();
        v->setFocus();
        // The cell is at the dataset's current row, in the grid's column for the field, so the
        // keys edit the record the test located beforehand.
        v->setCurrentIndex(
            v->model()->index(grid->dataset()->currentRow(), grid->model()->columnOf(field)));
        for (const QChar c : text) {
            // Each key goes to the cell's editor once one is open, and to the view otherwise. The
            // first key opens the editor, and the later keys then reach it.
            QWidget* editor = v->indexWidget(v->currentIndex());
            QTest::keyClick(editor ? editor : v, c.toLatin1());
        }
    }
};
} // namespace

// Every test builds its own Page or fixture, so the database and the widgets are new for each test
// function and for each data row.
class TstContacts : public QObject
{
    Q_OBJECT
private slots:
    void aSaveRefusedBeforeShowIsSaidOnce_data()
    {
        QTest::addColumn<QString>("show");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("edited");
        // Each row pairs a show-list button with a control typed into, an update committed by
        // another connection to the same row, the record text expected in the refusal, and the
        // dataset that must still be editing.
        QTest::addRow("contact, contacts list")
            << "btnAfficherListeContacts"
            << "InsContactsVilleEditor"
            << "UPDATE \"tblContacts\" SET \"Ville\" = 'Rennes' WHERE \"NoContact\" = 1"
            << "Record: tblContacts, NoContact = 1"
            << "ContactsDS";
        QTest::addRow("its call typed in the grid, contacts list")
            << "btnAfficherListeContacts"
            << "GrilleAppels.MotifAppel"
            << "UPDATE \"tblAppels\" SET \"MotifAppel\" = 'Autre' WHERE \"NoAppel\" = 1"
            << "Record: tblAppels, NoAppel = 1"
            << "AppelsDS";
        QTest::addRow("request, requests list")
            << "btnAfficherListeDemande"
            << "insSupportNomDemandeurEditor"
            << "UPDATE \"tblSupport\" SET \"NomDemandeur\" = 'Gilles' WHERE \"NoDemande\" = 1"
            << "Record: tblSupport, NoDemande = 1"
            << "SupportDS";
    }
    void aSaveRefusedBeforeShowIsSaidOnce()
    {
        QFETCH(QString, show);
        QFETCH(QString, control);
        QFETCH(QString, meanwhile);
        QFETCH(QString, record);
        QFETCH(QString, edited);
        Page p;
        // Both panels are shown so the typed controls can take focus and receive keys.
        p.pnlContacts.show();
        p.pnlSupport.show();
        // Contact 1 and its call 1 are made current, so the typing edits exactly the rows that the
        // concurrent updates change.
        QVERIFY(p.dm()->ContactsDS->locate(QStringLiteral("NoContact"), 1));
        QVERIFY(p.dm()->AppelsDS->locate(QStringLiteral("NoAppel"), 1));
        p.taper(control, QStringLiteral("Typed here"));
        {
            // another workstation changes the same value and commits
            fb::Connection c;
            c.attach(p.f.dbPath);
            // The data rows carry no final semicolon, so one is appended for the script runner.
            fb::runScript(c, meanwhile + QLatin1Char(';'));
        }
        // The show button makes the pending edit be saved before the list is shown. That save is
        // refused because the row changed underneath, and cliquer turns the thrown error into the
        // recorded message.
        p.cliquer(show.toLatin1().constData());
        // Exactly one message: the standard text, then on the next line the record concerned, for
        // example "Record: tblContacts, NoContact = 1" for the first row.
        QCOMPARE(p.f.dlg.shown,
                 QStringList{Dataset::changedByOtherUserText() + QLatin1Char('\n') + record});
        // the edit stays, to be mended
        QCOMPARE(p.dm()->dataset(edited)->state(), Dataset::Edit);
    }

    void criterionListsEachValueOnceAndFindsEveryMatch_data()
    {
        QTest::addColumn<int>("critere");
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<QString>("choix");
        QTest::addColumn<int>("trouves");
        // The full-name row expects two matches because two contacts share that name. The
        // telephone row picks contact 3's number, which no one else has, and expects one.
        QTest::addRow("full name")
            << 0 << QStringList{QStringLiteral("Léa Petit"), QStringLiteral("Marc Blanc")}
            << QStringLiteral("Léa Petit") << 2;
        QTest::addRow("telephone")
            << 1 << QStringList{QStringLiteral("418 555-0102"), QStringLiteral("514 555-0190")}
            << QStringLiteral("514 555-0190") << 1;
    }
    void criterionListsEachValueOnceAndFindsEveryMatch()
    {
        QFETCH(int, critere);
        QFETCH(QStringList, liste);
        QFETCH(QString, choix);
        QFETCH(int, trouves);
        Page p;
        // Changing the criterion refills the value box from the contacts' values for that field.
        p.critere()->setCurrentIndex(critere);
        QCOMPARE(p.liste(), liste);
        p.chercher(choix);
        Dataset* ds = p.dm()->ContactsDS;
        QVERIFY(ds->isActive());
        ds->fetchAll();
        QCOMPARE(ds->rowCount(), trouves);
        const char* champ = critere == 0 ? "NomComplet" : "TelContact";
        // QStringList(n, value) repeats the chosen value n times, so every row found must hold
        // exactly that value, for example the shared name twice.
        QCOMPARE(colonne(ds, champ), QStringList(trouves, choix));
        // a list closed without a choice changes nothing
        p.dm()->RemplacerSQL(ds, QStringLiteral("SELECT * FROM \"tblContacts\""));
        ds->open();
        p.mod.contacts->cboValeursCloseUp(false);
        // Three rows and no message: closing without a choice searched nothing and reported
        // nothing.
        QCOMPARE(colonne(ds, "NoContact").size(), 3);
        QVERIFY(p.f.dlg.shown.isEmpty());
    }

    void switchingCriterionEmptiesTheValueList_data()
    {
        QTest::addColumn<int>("ensuite");
        QTest::addColumn<QStringList>("liste");
        QTest::addRow("to telephone")
            << 1 << QStringList{QStringLiteral("418 555-0102"), QStringLiteral("514 555-0190")};
        QTest::addRow("to none") << -1 << QStringList{};
    }
    void switchingCriterionEmptiesTheValueList()
    {
        QFETCH(int, ensuite);
        QFETCH(QStringList, liste);
        Page p;
        p.critere()->setCurrentIndex(0);
        // Index 0 first fills the box with names. The second change must replace them, with
        // telephone numbers, or with nothing when the criterion is cleared to -1.
        p.critere()->setCurrentIndex(ensuite);
        QCOMPARE(p.liste(), liste);
        // In both cases no name is left among the values.
        QCOMPARE(p.valeurs()->findText(QStringLiteral("Léa Petit")), -1);
    }

    // What the module offers stays on its panel: a module installed later, through another
    // host over the same panels, puts the contact's letter into the contact's own tab.
    void correspondenceTabIsOfferedToModulesInstalledLater()
    {
        SeminarFixture f{centre()};
        QWidget pnlContacts, pnlSupport;
        ContactsModule mod;
        {
            // The first host lives only inside this block, so what is checked after it is what the
            // install left on the panels themselves.
            ModuleHost host(PageContext::standard(f.dm.get()));
            host.addPanel(panneaux::Contacts, &pnlContacts);
            host.addPanel(panneaux::Support, &pnlSupport);
            mod.install(host);
        }
        QVERIFY(pnlContacts.isAncestorOf(mod.contacts));
        QVERIFY(pnlSupport.isAncestorOf(mod.support));
        // A second host that knows only the contacts panel has to find the tab among the panel's
        // widgets.
        ModuleHost later(PageContext::standard(f.dm.get()));
        later.addPanel(panneaux::Contacts, &pnlContacts);
        auto* lettre = new QLabel;
        // The label has no parent until placeIn. Its parent must then be the tab that the contacts
        // module made, not a new widget.
        QVERIFY(
            later.placeIn(panneaux::Contacts, QStringLiteral("TabCorrespondanceContact"), lettre));
        QCOMPARE(lettre->parentWidget(),
                 pnlContacts.findChild<QWidget*>(QStringLiteral("TabCorrespondanceContact")));
    }

    void showingTheListAfterASearchBringsEveryContactBack()
    {
        Page p;
        p.critere()->setCurrentIndex(0);
        // The search narrows ContactsDS to the one contact that matches.
        p.chercher(QStringLiteral("Marc Blanc"));
        QCOMPARE(colonne(p.dm()->ContactsDS, "NomComplet"),
                 QStringList{QStringLiteral("Marc Blanc")});
        auto* pg = p.find<QTabWidget>("PgContacts");
        // The list tab is made current before the click, as the user would see it.
        pg->setCurrentWidget(p.find<QWidget>("TabListeContacts"));
        p.cliquer("btnAfficherListeContacts");
        // Showing the list brings all three contacts back into the same dataset that the search
        // had narrowed.
        QCOMPARE(colonne(p.dm()->ContactsDS, "NoContact").size(), 3);
        // the contact tab shows the same dataset: back to it on a double click
        emit p.find<Grid>("GrilleListeContacts")->doubleClicked(0, QStringLiteral("NomContact"));
        QCOMPARE(pg->currentWidget()->objectName(), QStringLiteral("TabContact"));
    }

    void callsFollowTheContactAndFollowUpsTheCall()
    {
        Page p;
        Dataset* contacts = p.dm()->ContactsDS;
        // Locating contact 1 moves the calls grid to that contact's two calls.
        QVERIFY(contacts->locate(QStringLiteral("NoContact"), 1));
        QCOMPARE(colonne(p.find<Grid>("GrilleAppels")->dataset(), "MotifAppel"),
                 (QStringList{QStringLiteral("Dates Word"), QStringLiteral("Prix Excel")}));
        // Call 2 is the one with a follow-up, so the follow-ups grid lists just that action.
        QVERIFY(p.dm()->AppelsDS->locate(QStringLiteral("NoAppel"), 2));
        QCOMPARE(colonne(p.find<Grid>("GrilleSuivi")->dataset(), "ProchaineAction"),
                 QStringList{QStringLiteral("Rappeler")});
        // Contact 3's only call has no follow-up, so the follow-ups dataset is left empty.
        QVERIFY(contacts->locate(QStringLiteral("NoContact"), 3));
        QCOMPARE(colonne(p.dm()->AppelsDS, "MotifAppel"), QStringList{QStringLiteral("Facture")});
        QVERIFY(colonne(p.dm()->SuiviDS, "NoSuivi").isEmpty());
    }

    // A call names its contact; the number stays what the call is kept by.
    void callsNameTheirContact()
    {
        Page p;
        // Finds the column headed "Contact" in the view's model (the last one if there are
        // several) and lists its texts sorted. With no such column the list is empty and the
        // comparison fails.
        const auto noms = [](Grid* g) {
            QStringList out;
            QAbstractItemModel* m = g->view()->model();
            int col = -1;
            for (int c = 0; c < m->columnCount(); ++c)
                if (m->headerData(c, Qt::Horizontal).toString() == QLatin1String("Contact"))
                    col = c;
            for (int r = 0; col >= 0 && r < m->rowCount(); ++r)
                out << m->index(r, col).data().toString();
            out.sort();
            return out;
        };
        const QString lea = QStringLiteral("L\u00e9a Petit"), marc = QStringLiteral("Marc Blanc");
        p.cliquer("btnAfficherTousAppels");
        // All calls: contact 1's name for its two calls and contact 3's name for its one call,
        // which shows the grid gives names and not contact numbers.
        QCOMPARE(noms(p.find<Grid>("GrilleTousAppels")), (QStringList{lea, lea, marc}));
        QVERIFY(p.dm()->ContactsDS->locate(QStringLiteral("NoContact"), 1));
        Grid* appels = p.find<Grid>("GrilleAppels");
        // The contact's own grid shows only its two calls, each with the contact's name.
        QCOMPARE(noms(appels), (QStringList{lea, lea}));
        // a call being entered names the contact it is for before it is saved
        QVERIFY(p.dm()->ContactsDS->locate(QStringLiteral("NoContact"), 3));
        QVERIFY(p.find<Navigator>("NavAppels")->trigger(Navigator::Insert));
        // Inserting on contact 3 adds an unsaved row next to its one existing call. Both rows must
        // already show contact 3's name, so the list has two entries.
        QCOMPARE(noms(appels), (QStringList{marc, marc}));
        // No message: the insert raised no error.
        QVERIFY(p.f.dlg.shown.isEmpty());
    }

    // A call begun and cancelled leaves nothing behind (the calls grid, following the row
    // being dropped, once saved it on the way).
    void cancelledCallIsNotSaved()
    {
        Page p;
        const QString count = QStringLiteral("SELECT COUNT(*) FROM \"tblAppels\"");
        // The count is read through TestDb on a connection of its own, so only rows that were
        // really written are counted.
        const int before = TestDb::scalarAt(p.f.dbPath, count).toInt();
        QVERIFY(p.dm()->ContactsDS->locate(QStringLiteral("NoContact"), 3));
        auto* nav = p.find<Navigator>("NavAppels");
        QVERIFY(nav->trigger(Navigator::Insert));
        QVERIFY(nav->trigger(Navigator::Cancel));
        QVERIFY(p.dm()->ContactsDS->locate(QStringLiteral("NoContact"), 1));
        // saveAllEdits writes everything still pending, so any row left by the cancelled insert
        // would now show in the count.
        p.dm()->qzDatabase()->saveAllEdits();
        QCOMPARE(TestDb::scalarAt(p.f.dbPath, count).toInt(), before);
    }

    void navigatorShownOnlyOnTheEntryTab_data()
    {
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QString>("nav");
        QTest::addColumn<QString>("grille");
        // Each row names a page control, its navigator, and the list grid whose double click
        // returns to the entry tab.
        QTest::addRow("follow-ups") << "PgSuivi"
                                    << "NavSuivi"
                                    << "GrilleSuivi";
        QTest::addRow("interventions") << "PgDetailSupport"
                                       << "NavDetailSupport"
                                       << "GrilleListeSupport";
    }
    void navigatorShownOnlyOnTheEntryTab()
    {
        QFETCH(QString, pages);
        QFETCH(QString, nav);
        QFETCH(QString, grille);
        Page p;
        auto* pg = p.find<QTabWidget>(qPrintable(pages));
        auto* n = p.find<Navigator>(qPrintable(nav));
        // On the entry tab, index 0, the navigator is visible.
        QVERIFY(!n->isHidden());
        pg->setCurrentIndex(1);
        // Moving to index 1 hides it.
        QVERIFY(n->isHidden());
        emit p.find<Grid>(qPrintable(grille))->doubleClicked(0, QString());
        // A double click on a row of the list goes back to index 0, and the navigator shows again.
        QCOMPARE(pg->currentIndex(), 0);
        QVERIFY(!n->isHidden());
    }

    void showingAllCallsTwiceReplacesTheQuery()
    {
        Page p;
        auto* grille = p.find<Grid>("GrilleTousAppels");
        p.cliquer("btnAfficherTousAppels");
        // QPointer becomes null when the dataset object is deleted, so the test can see whether
        // the first query outlived the second click.
        QPointer<Dataset> premier = grille->dataset();
        QVERIFY(premier);
        const QStringList lignes = colonne(premier, "MotifAppel");
        // Three rows: every call of every contact.
        QCOMPARE(lignes.size(), 3);
        p.cliquer("btnAfficherTousAppels");
        QCOMPARE(colonne(grille->dataset(), "MotifAppel"), lignes);
        // The same rows come from a different dataset object, so the query was built again rather
        // than refreshed.
        QVERIFY(grille->dataset() != premier.data());
        QVERIFY(premier.isNull()); // the earlier query is gone with its source
        // the contact's own calls are not touched
        QVERIFY(p.dm()->AppelsDS != grille->dataset());
        QVERIFY(p.f.dlg.shown.isEmpty());
    }

    void doneByListNamesEveryEmployeeOnceEvenAfterASeminarNarrowedIt()
    {
        Page p;
        QWidget pnlSeminaires, pnlFormateurs;
        SeminairesModule sem;
        sem.install(p.dm(), &pnlSeminaires, &pnlFormateurs);
        // The seminar module is installed on the same data module, so both pages share
        // FormateurDS; seminar 1 is the seeded course.
        showSeminar(p.dm(), sem.page, 1);
        // the seminar's instructor box narrows the shared list to Excel's instructors
        auto* dates = pnlSeminaires.findChild<SeminaireDates*>();
        QVERIFY(dates);
        dates->cboFormateurEnter();
        // Only employee 1 holds the competency of the seminar's course, so a single name is left.
        QCOMPARE(colonne(p.dm()->FormateurDS, "NomComplet"),
                 QStringList{QStringLiteral("Ana Roy")});
        auto* par = p.find<LookupBox>("dbPar");
        // Entering the done-by box must widen the same shared dataset back to every employee.
        emit par->entered();
        QCOMPARE(colonne(p.dm()->FormateurDS, "NomComplet"),
                 (QStringList{QStringLiteral("Ana Roy"), QStringLiteral("Luc Dion")}));
        // Two items, not three: employee 1's two competency rows give a single entry.
        QCOMPARE(par->count(), 2);
        QVERIFY(p.f.dlg.shown.isEmpty());
    }

    void showRequestsListsEveryRequestAndInterventionsFollowIt()
    {
        Page p;
        // The request list is first narrowed to no row, so the full list seen after the click can
        // only come from the show button.
        p.f.dm->RemplacerSQL(p.dm()->SupportDS, QStringLiteral("SELECT * FROM \"tblSupport\""),
                             QStringLiteral("WHERE 1 = 0"));
        p.dm()->SupportDS->open();
        p.cliquer("btnAfficherListeDemande");
        // The one seeded request is listed.
        QCOMPARE(colonne(p.find<Grid>("GrilleListeDemande")->dataset(), "NomDemandeur"),
                 QStringList{QStringLiteral("Gill")});
        // an intervention entered on the request is saved under it with its report
        auto* nav = p.find<Navigator>("NavDetailSupport");
        QVERIFY(nav->trigger(Navigator::Insert));
        p.dm()->DetailSupportDS->setValue(QStringLiteral("Rapport"), QStringLiteral("Réinstallé"));
        p.dm()->DetailSupportDS->setValue(QStringLiteral("Formateur"), QStringLiteral("Ana Roy"));
        // Post writes the intervention row and ValiderTransaction commits it. The check then reads
        // the table through another connection, so only committed data counts.
        QVERIFY(nav->trigger(Navigator::Post));
        p.dm()->ValiderTransaction();
        // The intervention carries NoDemande 1, the request that is current in the list.
        QCOMPARE(TestDb::scalarAt(p.f.dbPath,
                                  QStringLiteral("SELECT \"NoDemande\" FROM \"tblDetailSupport\" "
                                                 "WHERE \"Rapport\" = 'Réinstallé'"))
                     .toInt(),
                 1);
    }
    void printCommandsPreviewTheirLists_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<QString>("lien");
        QTest::addColumn<QString>("grille");
        // Each row names the command, the print link that must become current, and the grid that
        // link must print.
        QTest::addRow("contact's calls") << "btnImprimerListeAppels"
                                         << "ImprimerGrilleAppelsContact"
                                         << "GrilleAppels";
        QTest::addRow("contacts") << "btnImprimerListeContacts"
                                  << "ImprimerGrilleListeContacts"
                                  << "GrilleListeContacts";
        QTest::addRow("all calls") << "btnImprimerTousAppels"
                                   << "ImprimerGrilleTousAppels"
                                   << "GrilleTousAppels";
        QTest::addRow("requests") << "btnImprimerListeDemande"
                                  << "ImprimerGrilleListeDemandes"
                                  << "GrilleListeDemande";
        QTest::addRow("interventions") << "ImprimerInterventions"
                                       << "ImprimerGrilleListeSupport"
                                       << "GrilleListeSupport";
    }
    void printCommandsPreviewTheirLists()
    {
        QFETCH(QString, commande);
        QFETCH(QString, lien);
        QFETCH(QString, grille);
        Page p;
        // All calls are shown first so the all-calls grid has a dataset to print; the other rows
        // do not need it.
        p.cliquer("btnAfficherTousAppels");
        // A command with no push button of that name is looked up as an action and triggered
        // instead.
        if (auto* b = p.find<QPushButton>(qPrintable(commande)))
            QTest::mouseClick(b, Qt::LeftButton);
        else
            p.find<QAction>(qPrintable(commande))->trigger();
        // One preview, with the printer's current link and the grid behind it being the ones named
        // by the row.
        QCOMPARE(p.f.dlg.previews, 1);
        TComponentPrinter* printer = TComponentPrinter::instance();
        QCOMPARE(printer->currentLink(), lien);
        QCOMPARE(printer->linkGrid(lien), p.find<Grid>(qPrintable(grille)));
    }

    void exportWritesTheListToTheChosenFile_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<QString>("texte");
        QTest::addRow("contacts") << "btnExporterContacts"
                                  << "514 555-0190";
        QTest::addRow("requests") << "btnExporterListeDemande"
                                  << "Gill";
    }
    void exportWritesTheListToTheChosenFile()
    {
        QFETCH(QString, commande);
        QFETCH(QString, texte);
        Page p;
        // saveName is what the recorded file dialog answers; the file goes in the fixture's
        // temporary root.
        p.f.dlg.saveName = p.f.root.path() + QStringLiteral("/liste.csv");
        p.cliquer(qPrintable(commande));
        QFile f(p.f.dlg.saveName);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file must hold a value known to be in the list: contact 3's telephone, or the one
        // request's name.
        QVERIFY(QString::fromUtf8(f.readAll()).contains(texte));
    }
};

// QTEST_MAIN creates the application object that the widget tests need and runs every private
// slot.
QTEST_MAIN(TstContacts)
#include "tst_contacts.moc"
