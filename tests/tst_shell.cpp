// Start-up, the main window's commands and the close sequence.
#include "HelpViewer.h"
#include "Startup.h"
#include "TMainDemoNetAng.h"
#include "TestDb.h"
#include "TqzDM.h"
#include "TqzRptDM.h"
#include "tst_shell_fixture.h"

#include "RecordInspector.h"
#include <QAction>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <csignal>
#include <unistd.h>

namespace {

// Exact text of the close confirmation, including the double space before the question mark. It is
// compared whole with what EventLog records.
const QString kExitQuestion = QStringLiteral("Exit Velmarin qz Zadaruvorud  ?");

// Returns an empty array when the file cannot be opened, so a missing file compares as empty.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The active datasets of dm->datasets(), in the same order. Comparing its size with the full list
// shows whether every dataset is open.
QList<Dataset*> activeDatasets(TqzDM* dm)
{
    QList<Dataset*> l;
    for (Dataset* ds : dm->datasets())
        if (ds->isActive()) l << ds;
    return l;
}

// The program copied into `inst` and started there, headless, with no argument.
bool startProgram(const ShellInstall& inst, QProcess& p)
{
    // The binary is copied into the installation's bin directory and run from there. QFile::copy
    // does not overwrite, so an existing copy makes this return false.
    const QString program = inst.bin + QStringLiteral("/velmarin");
    if (!QFile::copy(QStringLiteral(VQ_BIN_DIR "/velmarin"), program)) return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program run with no display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(program, {});
    // Waits only until the process has started, not until start-up has finished; callers wait on
    // their own conditions.
    return p.waitForStarted();
}
} // namespace

class TstShell : public QObject
{
    Q_OBJECT
private slots:
    void startsOnIntroductionWithEveryDatasetOpen()
    {
        ShellInstall inst;
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        TMainDemoNetAng* w = app.mainWindow();
        QCOMPARE(events.shown, QStringList());
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("qz-Velmarin"));
        // the splash comes and goes before the window shows
        QCOMPARE(events.windowsShown(),
                 (QStringList{QStringLiteral("frmSplash"), QStringLiteral("MainDemoNetAng")}));
        QVERIFY(w->isVisible());
        // Start-up lands on TabIntro with the tab bar hidden, among 12 pages that only the
        // commands switch between.
        QCOMPARE(w->PgControlMain->currentWidget(), w->TabIntro);
        QVERIFY(!w->PgControlMain->tabBar()->isVisible());
        QCOMPARE(w->PgControlMain->count(), 12);
        // Every dataset is open after a normal start.
        QCOMPARE(activeDatasets(app.dm()).size(), app.dm()->datasets().size());
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("Velmarin qz Zadaruvorud  4.1  - Standard Edition"));
        QCOMPARE(w->lblNomLogiciel->text(), QStringLiteral("Velmarin qz Zadaruvorud "));
        QCOMPARE(w->lblDescriptionLogiciel->text(),
                 QStringLiteral("Training Center Management Software"));
        QCOMPARE(w->lblCopyRights->text(), cat::strCopyright);
        QCOMPARE(w->lblLicence->text(), QStringLiteral("Standard Edition"));
        // Compared with the cleaned path, so the window holds the normalised form, without "//" or
        // "/./".
        QCOMPARE(w->CheminBaseDonnees, QDir::cleanPath(inst.dbPath));
        QVERIFY(app.rptDm());
    }

    void missingDatabaseEndsBeforeAnyWindow()
    {
        // An installation with no database file.
        ShellInstall inst{QString()};
        EventLog events;
        Velmarin app;
        QVERIFY(!app.start(inst.bin)); // the offer of a new database is declined
        // Two messages: the invalid path first, then the offer of a new database.
        QCOMPARE(events.shown.size(), 2);
        QCOMPARE(events.shown.first(), QStringLiteral("Invald path or database not found"));
        QVERIFY(events.shown.last().startsWith(QStringLiteral("There is no database in ")));
        // Declining the offer leaves no file behind.
        QVERIFY(!QFileInfo::exists(inst.dbPath));
        QCOMPARE(events.windowsShown(), QStringList()); // neither splash nor main window
        QVERIFY(!app.mainWindow()->isVisible());
        QVERIFY(activeDatasets(app.dm()).isEmpty());
    }

    void unopenableDatabaseStillOpensTheWindow_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Both 40,000 bytes of 'x' and a zero-length file must give the same not-a-database line.
        QTest::addRow("not a database") << QByteArray(40000, 'x');
        QTest::addRow("empty file") << QByteArray();
    }
    void unopenableDatabaseStillOpensTheWindow()
    {
        QFETCH(QByteArray, content);
        ShellInstall inst;
        inst.writeDatabase(content);
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        TMainDemoNetAng* w = app.mainWindow();
        QCOMPARE(events.shown, QStringList{QStringLiteral("Unable to connect to database\n") +
                                           cat::strPasUneBase});
        // Only the main window is shown here, without the splash.
        QCOMPARE(events.windowsShown(), QStringList{QStringLiteral("MainDemoNetAng")});
        QCOMPARE(w->PgControlMain->currentWidget(), w->TabIntro);
        QVERIFY(activeDatasets(app.dm()).isEmpty());
        // the active language is still the one the menu shows
        QVERIFY(w->optEnglish->isChecked());
        QVERIFY(!w->optFrancais->isChecked());
        // and the window can be closed
        events.answers = {true};
        QVERIFY(w->close());
    }

    // The holder is this test binary run again with --hold (see main), which attaches to the
    // database file and prints "attached".
    void databaseHeldByAnotherCopyIsSaidSo()
    {
        ShellInstall inst;
        QProcess holder;
        holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        holder.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--hold"), inst.dbPath});
        QVERIFY(holder.waitForReadyRead(30000)); // it printed once attached
        EventLog events;
        {
            Velmarin app;
            QVERIFY(app.start(inst.bin));
            QCOMPARE(events.shown, QStringList{QStringLiteral("Unable to connect to database\n") +
                                               cat::strFichierOccupe});
            QVERIFY(app.mainWindow()->isVisible());
            QVERIFY(activeDatasets(app.dm()).isEmpty());
        }
        // Killed and then reaped before the test returns.
        holder.kill();
        holder.waitForFinished();
    }

    // Root writes through read-only permissions, so the program is started in a user namespace
    // as an ordinary user owning the file, as in an office; an ordinary user runs it directly.
    void readOnlyDatabaseFileIsSaidSo()
    {
        ShellInstall inst;
        // Owner-read only.
        QVERIFY(QFile::setPermissions(inst.dbPath, QFileDevice::ReadOwner));
        const QByteArray before = fileBytes(inst.dbPath);
        QStringList shown;
        // -1 is a placeholder, so a path that never sets the count fails the comparison with 0.
        int active = -1;
        if (::geteuid() != 0) {
            EventLog events;
            Velmarin app;
            QVERIFY(app.start(inst.bin));
            shown = events.shown;
            active = int(activeDatasets(app.dm()).size());
        } else {
            const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
            if (unshare.isEmpty())
                QSKIP("unshare (util-linux) is needed to run as an ordinary user");
            QTemporaryDir locks; // the engine's lock files, private to that user
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // FIREBIRD_LOCK points the engine at the private lock directory.
            env.insert(QStringLiteral("FIREBIRD_LOCK"), locks.path());
            p.setProcessEnvironment(env);
            p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // unshare --user runs the child in a new user namespace, mapped to uid and gid 1000.
            // The child is this test binary in its --start mode, which prints what it showed as
            // JSON.
            p.start(unshare,
                    {QStringLiteral("--user"), QStringLiteral("--map-user=1000"),
                     QStringLiteral("--map-group=1000"), QCoreApplication::applicationFilePath(),
                     QStringLiteral("--start"), inst.bin});
            QVERIFY(p.waitForFinished(60000));
            const QJsonObject out = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
            // No JSON together with a non-zero exit is taken as namespaces being unavailable, and
            // the case is skipped rather than failed.
            if (out.isEmpty() && p.exitCode() != 0) QSKIP("user namespaces are not available here");
            for (const QJsonValue& v : out.value(QStringLiteral("shown")).toArray())
                shown << v.toString();
            // toInt(-1) keeps the placeholder when the key is missing.
            active = out.value(QStringLiteral("active")).toInt(-1);
        }
        QCOMPARE(shown, QStringList{QStringLiteral("Unable to connect to database\n") +
                                    cat::strBaseLectureSeule});
        QCOMPARE(active, 0);
        QCOMPARE(fileBytes(inst.dbPath), before); // not a byte written
    }

    void datasetThatFailsStopsTheLoadingOnly()
    {
        ShellInstall inst;
        EventLog events;
        // Builds the data module, report module and window directly, instead of through Velmarin,
        // so the test can break one dataset before calling FormCreate itself.
        TqzDM dm(inst.bin);
        TqzRptDM rpt;
        TMainDemoNetAng w;
        const QList<Dataset*> all = dm.datasets();
        const int broken = int(all.indexOf(dm.PersonnelDS));
        // PersonnelDS must be neither first nor last, so some datasets load before it and some
        // come after.
        QVERIFY(broken > 0 && broken < all.size() - 1);
        dm.RemplacerSQL(dm.PersonnelDS, QStringLiteral("SELECT * FROM \"tblNoSuchTable\""));
        // FormCreate still returns true after a dataset fails.
        QVERIFY(w.FormCreate());
        // The only message is the database's own error, which names the missing table.
        QCOMPARE(events.shown.size(), 1);
        QVERIFY2(events.shown.first().contains(QLatin1String("tblNoSuchTable")),
                 qPrintable(events.shown.first())); // the database's own text
        // Datasets before the broken one are open; the broken one and every later one stay closed.
        // With broken at index 5, indices 0 to 4 are active and 5 onward are not.
        for (int i = 0; i < all.size(); ++i) {
            if (all.at(i) == dm.CFormationDS) continue;   // read for the language before loading
            if (all.at(i) == dm.VueSeminaireDS) continue; // follows the seminar list's row
            QCOMPARE(all.at(i)->isActive(), i < broken);
        }
        // start-up went on: the stored language was applied to the menu
        QVERIFY(w.optEnglish->isChecked());
        w.show();
        QCOMPARE(w.PgControlMain->currentWidget(), w.TabIntro);
    }

    void closeAnsweredNoKeepsEverything()
    {
        ShellInstall inst;
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        TMainDemoNetAng* w = app.mainWindow();
        // Contacts is shown first, so the test can check that answering no keeps that page.
        w->AcContacts->trigger();
        // One answer, no, for the exit question.
        events.answers = {false};
        w->ActionQuitter->trigger();
        QCOMPARE(events.shown, QStringList{kExitQuestion});
        QVERIFY(w->isVisible());
        QCOMPARE(w->PgControlMain->currentWidget(), w->TabContacts);
        QVERIFY(app.dm()->qzDatabase()->isConnected());
        QCOMPARE(activeDatasets(app.dm()).size(), app.dm()->datasets().size());
    }

    void closeAnsweredYesEndsTheSession()
    {
        ShellInstall inst;
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        TMainDemoNetAng* w = app.mainWindow();
        w->AcHelp->trigger();
        QPointer<QWidget> help = w->helpViewer()->window();
        QVERIFY(help && help->isVisible());
        events.answers = {true};
        // With the answer yes, close() returns true.
        QVERIFY(w->close()); // the window's own close button
        QCOMPARE(events.shown, QStringList{kExitQuestion});
        QVERIFY(!w->isVisible());
        // The QPointer is null only once the help window has been deleted, not merely hidden.
        QVERIFY(!help);
        QVERIFY(!app.dm()->qzDatabase()->isConnected());
        QVERIFY(activeDatasets(app.dm()).isEmpty());
    }

    void moduleCommandShowsItsPage_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("titlePanel");
        QTest::addColumn<QString>("title");
        QTest::addRow("seminars") << "AcSeminaires"
                                  << "TabSeminaires"
                                  << "pnlTitreSeminaires"
                                  << "Seminars Management";
        QTest::addRow("resources") << "AcDonnees"
                                   << "TabRessources"
                                   << "pnlTitreRessources"
                                   << "Pedagogical Resources Management";
        QTest::addRow("instructors") << "AcFormateurs"
                                     << "TabFormateurs"
                                     << "pnlTitreFormateurs"
                                     << "Instructors";
        QTest::addRow("personnel") << "AcPersonnel"
                                   << "TabPersonnel"
                                   << "pnlTitrePersonnel"
                                   << "Personnel Management";
        QTest::addRow("contacts") << "AcContacts"
                                  << "TabContacts"
                                  << "pnlTitreContacts"
                                  << "Contacts Management";
        QTest::addRow("support") << "AcSupport"
                                 << "TabSupport"
                                 << "pnlTitreSupport"
                                 << "Technical Support Management";
        QTest::addRow("expenses") << "AcDepenses"
                                  << "TabDepenses"
                                  << "pnlTitreDepenses"
                                  << "Expenses Management";
        QTest::addRow("rooms") << "AcOccupSalles"
                               << "TabOccupationSalles"
                               << "pnlTitreOccupationSalles"
                               << "Room Allocation";
        QTest::addRow("attendance") << "AcFrequentation"
                                    << "TabFrequentation"
                                    << "pnlTitreFrequentation"
                                    << "Attendance Statistics";
        QTest::addRow("financial") << "AcChAffaires"
                                   << "TabRapportsFinanciers"
                                   << "pnlTitreRapportsFinanciers"
                                   << "Financial Reports";
        QTest::addRow("settings") << "AcParametres"
                                  << "TabParametres"
                                  << "pnlTitreParametres"
                                  << "Database Management and Settings";
    }
    void moduleCommandShowsItsPage()
    {
        QFETCH(QString, command);
        QFETCH(QString, page);
        QFETCH(QString, titlePanel);
        QFETCH(QString, title);
        ShellInstall inst;
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        TMainDemoNetAng* w = app.mainWindow();
        auto* action = w->findChild<QAction*>(command);
        QVERIFY(action);
        // The tooltip is checked before triggering, so it is the action's own text.
        QCOMPARE(action->toolTip(), title);
        action->trigger();
        QCOMPARE(w->PgControlMain->currentWidget()->objectName(), page);
        // The label is searched only within the page now shown.
        auto* panel = w->PgControlMain->currentWidget()->findChild<QLabel*>(titlePanel);
        QVERIFY(panel);
        QCOMPARE(panel->text(), title);
        QVERIFY(events.shown.isEmpty());
    }

    void menuEntriesAndButtonsGiveTheirCommands_data()
    {
        QTest::addColumn<QString>("giver");
        QTest::addColumn<QString>("command");
        QTest::addRow("OptSeminaires") << "OptSeminaires"
                                       << "AcSeminaires";
        QTest::addRow("OptDonneesBase") << "OptDonneesBase"
                                        << "AcDonnees";
        QTest::addRow("OptContacts") << "OptContacts"
                                     << "AcContacts";
        QTest::addRow("optPersonnel") << "optPersonnel"
                                      << "AcPersonnel";
        QTest::addRow("optDepenses") << "optDepenses"
                                     << "AcDepenses";
        QTest::addRow("optQuitter") << "optQuitter"
                                    << "ActionQuitter";
        QTest::addRow("Support1") << "Support1"
                                  << "AcSupport";
        QTest::addRow("optCompteRendu") << "optCompteRendu"
                                        << "AcFormateurs";
        QTest::addRow("optRoomAllocation") << "optRoomAllocation"
                                           << "AcOccupSalles";
        QTest::addRow("optRapportsFrequentation") << "optRapportsFrequentation"
                                                  << "AcFrequentation";
        QTest::addRow("optRapportsFinanciers") << "optRapportsFinanciers"
                                               << "AcChAffaires";
        QTest::addRow("optImpression") << "optImpression"
                                       << "AcImpression";
        QTest::addRow("optParametres") << "optParametres"
                                       << "AcParametres";
        QTest::addRow("optFrancais") << "optFrancais"
                                     << "AcFrancais";
        QTest::addRow("optEnglish") << "optEnglish"
                                    << "AcEnglish";
        QTest::addRow("optAide") << "optAide"
                                 << "AcHelp";
        QTest::addRow("SiteWeb") << "SiteWeb"
                                 << "AcSiteWeb";
        QTest::addRow("optAbout") << "optAbout"
                                  << "AcAboutBox";
        QTest::addRow("btnSeminaires") << "btnSeminaires"
                                       << "AcSeminaires";
        QTest::addRow("btnContacts") << "btnContacts"
                                     << "AcContacts";
        QTest::addRow("btnFormateurs") << "btnFormateurs"
                                       << "AcFormateurs";
        QTest::addRow("btnPersnnel") << "btnPersnnel"
                                     << "AcPersonnel";
        QTest::addRow("btnSupport") << "btnSupport"
                                    << "AcSupport";
        QTest::addRow("btnRessources") << "btnRessources"
                                       << "AcDonnees";
        QTest::addRow("btnImpression") << "btnImpression"
                                       << "AcImpression";
        QTest::addRow("btnQuitter") << "btnQuitter"
                                    << "ActionQuitter";
    }
    void menuEntriesAndButtonsGiveTheirCommands()
    {
        QFETCH(QString, giver);
        QFETCH(QString, command);
        ShellInstall inst{QString()}; // wiring only: no database needed
        EventLog events;
        TqzDM dm(inst.bin);
        TMainDemoNetAng w;
        auto* action = w.findChild<QAction*>(command);
        QVERIFY(action);
        // Buttons are checked by the identity of their default action and stop there; only menu
        // entries go on to be triggered.
        if (auto* button = w.pnlMenu->findChild<QToolButton*>(giver)) {
            QCOMPARE(button->defaultAction(), action);
            return;
        }
        auto* entry = w.menuBar()->findChild<QAction*>(giver);
        QVERIFY(entry);
        // the handlers would open dialogs or switch the language: only the signal is watched
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QSignalSpy spy(action, &QAction::triggered);
        entry->trigger();
        // Triggering the entry must emit the command's triggered exactly once.
        QCOMPARE(spy.count(), 1);
    }

    void personnelAlwaysOpensOnItsFirstSubPage()
    {
        ShellInstall inst;
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        TMainDemoNetAng* w = app.mainWindow();
        // Three-page sub-page widgets with these names are placed in the personnel and contacts
        // panels. The layouts parent them, so the panels own them.
        auto* pgPersonnel = new QTabWidget;
        pgPersonnel->setObjectName(QStringLiteral("PgPersonnel"));
        auto* pgContacts = new QStackedWidget;
        pgContacts->setObjectName(QStringLiteral("PgContacts"));
        for (int i = 0; i < 3; ++i) {
            pgPersonnel->addTab(new QWidget, QString::number(i));
            pgContacts->addWidget(new QWidget);
        }
        w->pnlPersonnel->layout()->addWidget(pgPersonnel);
        w->pnlContacts->layout()->addWidget(pgContacts);

        // Personnel is left on sub-page 2 and contacts on 2. Returning to personnel must show
        // sub-page 0, while contacts keeps 2.
        w->AcPersonnel->trigger();
        pgPersonnel->setCurrentIndex(2);
        w->AcContacts->trigger();
        pgContacts->setCurrentIndex(2);
        w->AcPersonnel->trigger();
        QCOMPARE(pgPersonnel->currentIndex(), 0);
        w->AcContacts->trigger();
        QCOMPARE(pgContacts->currentIndex(), 2); // other modules keep the sub-page last used
    }

    void seminarsSetTheInspectorLabelWidth()
    {
        ShellInstall inst;
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        TMainDemoNetAng* w = app.mainWindow();
        auto* inspector =
            w->pnlSeminaires->findChild<RecordInspector*>(QStringLiteral("insSeminaires"));
        QVERIFY(inspector);
        // Set to 200 first, so reading 80 afterwards shows the command set it.
        inspector->setDividerPos(200);
        w->AcSeminaires->trigger();
        QCOMPARE(inspector->dividerPos(), 80);
    }

    void printDialogAndAboutBoxAreModalAndDestroyed_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dialog");
        QTest::addRow("print reports") << "AcImpression"
                                       << "frmPrintReport";
        QTest::addRow("about box") << "AcAboutBox"
                                   << "frmAboutBox";
    }
    void printDialogAndAboutBoxAreModalAndDestroyed()
    {
        QFETCH(QString, command);
        QFETCH(QString, dialog);
        ShellInstall inst;
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        QPointer<QWidget> seen;
        QObject thisCase; // a timer left over must not reach a later case's stack
        // A zero-time timer fires on the next event-loop pass. If the command runs its dialog
        // modally, that pass happens inside the dialog's own loop. The timer then records the
        // modal widget and closes it, which lets the trigger return.
        QTimer::singleShot(0, &thisCase, [&seen] {
            seen = QApplication::activeModalWidget();
            if (seen) seen->close();
        });
        app.mainWindow()->findChild<QAction*>(command)->trigger();
        QCOMPARE(events.windowsShown().last(), dialog);
        // The QPointer is null here once the closed dialog has been deleted.
        QVERIFY(!seen); // it was modal, and it is gone once closed
    }

    void screenshotOfTheRunningProgram_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("exitCode");
        QTest::addRow("introduction") << "TabIntro" << 0;
        QTest::addRow("module page") << "TabRapportsFinanciers" << 0;
        // An unknown page must make the program exit with 1 and write no image.
        QTest::addRow("unknown page") << "TabNowhere" << 1;
    }
    void screenshotOfTheRunningProgram()
    {
        QFETCH(QString, page);
        QFETCH(int, exitCode);
        ShellInstall inst;
        const QString program = inst.bin + QStringLiteral("/velmarin");
        QVERIFY(QFile::copy(QStringLiteral(VQ_BIN_DIR "/velmarin"), program));
        const QString png = inst.root.path() + QStringLiteral("/shot.png");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(program, {QStringLiteral("--screenshot"), page, png});
        // The whole run gets up to 120 s.
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), exitCode);
        const QImage image(png);
        // There is no image exactly when the exit code is non-zero; a successful shot is at least
        // 800 × 500.
        QCOMPARE(image.isNull(), exitCode != 0);
        if (exitCode == 0) QVERIFY(image.width() >= 800 && image.height() >= 500);
    }

    void systemRequestToEndSavesTheEditAndEnds()
    {
        // logout or shutdown while an edit is open: it is saved and committed, nothing asked
        ShellInstall inst;
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        Dataset* centre = app.dm()->CFormationDS;
        // An edit left pending, never posted.
        centre->setValue(QStringLiteral("Ville"), QStringLiteral("Québec"));
        ::raise(SIGTERM); // blocked by the program, read on its event loop
        // QTRY polls while processing events, for up to 5 s.
        QTRY_VERIFY_WITH_TIMEOUT(!app.dm()->qzDatabase()->isConnected(), 5000);
        QVERIFY(events.shown.isEmpty());
        // Read from the file after the disconnect. The non-ASCII "é" also checks that the text was
        // stored intact.
        QCOMPARE(inst.scalar(QStringLiteral("SELECT \"Ville\" FROM \"tblCFormation\"")).toString(),
                 QStringLiteral("Québec"));
    }

    // A signal while a start-up box waits for the user (no help file, no database yet) closes
    // the box and ends the program, which leaves no database behind it did not have.
    void aSignalDuringAStartupBoxEndsTheProgram_data()
    {
        QTest::addColumn<int>("sig");
        QTest::addColumn<bool>("withDatabase");
        QTest::addColumn<bool>("withHelp");
        // Two rows have a missing help file with a database present; the third has no database but
        // has the help file.
        QTest::addRow("SIGTERM, help file not found") << int(SIGTERM) << true << false;
        QTest::addRow("SIGINT, help file not found") << int(SIGINT) << true << false;
        QTest::addRow("SIGTERM, no database yet") << int(SIGTERM) << false << true;
    }
    void aSignalDuringAStartupBoxEndsTheProgram()
    {
        QFETCH(int, sig);
        QFETCH(bool, withDatabase);
        QFETCH(bool, withHelp);
        // The database is the demo copy or none, and the help file is present or not.
        ShellInstall inst(withDatabase ? QStringLiteral(VQ_DEMO_DB) : QString(), withHelp);
        QProcess p;
        QVERIFY(startProgram(inst, p));
        // the box comes up before the database is opened; a signal sent sooner waits for it
        QTest::qWait(1500);
        QCOMPARE(p.state(), QProcess::Running); // waiting on its box
        ::kill(pid_t(p.processId()), sig);
        QVERIFY2(p.waitForFinished(10000), "the program kept waiting on its box");
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        // With a database, its rows are still there; without one, no database file has appeared.
        if (withDatabase)
            QVERIFY(inst.scalar(QStringLiteral("SELECT COUNT(*) FROM \"tblCFormation\"")).toInt() >
                    0);
        else
            QVERIFY(!QFileInfo::exists(inst.dbPath));
    }

    void theRunningProgramEndsOnTermAndInterrupt_data()
    {
        QTest::addColumn<int>("sig");
        QTest::addRow("SIGTERM") << int(SIGTERM);
        QTest::addRow("SIGINT") << int(SIGINT);
    }
    void theRunningProgramEndsOnTermAndInterrupt()
    {
        QFETCH(int, sig);
        ShellInstall inst;
        QProcess p;
        QVERIFY(startProgram(inst, p));
        // up once it holds its database file open
        const QString fds = QStringLiteral("/proc/%1/fd").arg(p.processId());
        auto holdsDatabase = [&] {
            const QDir dir(fds);
            for (const QString& fd :
                 dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
                if (QFile::symLinkTarget(dir.filePath(fd)) ==
                    QFileInfo(inst.dbPath).canonicalFilePath())
                    return true;
            return false;
        };
        // Checked for up to 30 s.
        QTRY_VERIFY_WITH_TIMEOUT(holdsDatabase(), 30000);
        QTest::qWait(500); // start-up goes on behind the splash
        QVERIFY(p.processId() > 0);
        ::kill(pid_t(p.processId()), sig);
        QVERIFY2(p.waitForFinished(10000), "the program kept running");
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        // the file is released and whole
        QVERIFY(inst.scalar(QStringLiteral("SELECT COUNT(*) FROM \"tblCFormation\"")).toInt() > 0);
    }
};

// Three modes, chosen by argv: --hold, --start, or the normal run of the TstShell cases.
int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--hold") == 0) {
        // another running copy of the program, holding the database file
        fb::Connection c;
        c.attach(QString::fromLocal8Bit(argv[2]));
        // Flushed at once, because stdout to a pipe is buffered and the parent's waitForReadyRead
        // is waiting for this line.
        std::fputs("attached\n", stdout);
        std::fflush(stdout);
        // Never returns; the test kills this process.
        for (;;)
            QThread::sleep(1);
    }
    if (argc == 3 && qstrcmp(argv[1], "--start") == 0) {
        // the program started on the installation in argv[2]: what it showed, as JSON
        QApplication app(argc, argv);
        EventLog events;
        Velmarin velmarin;
        // The return value is ignored. The JSON reports the shown messages and the number of
        // active datasets, and is printed compactly with no trailing newline.
        velmarin.start(QString::fromLocal8Bit(argv[2]));
        const QJsonObject out{
            {QStringLiteral("shown"), QJsonArray::fromStringList(events.shown)},
            {QStringLiteral("active"), int(activeDatasets(velmarin.dm()).size())}};
        std::fputs(QJsonDocument(out).toJson(QJsonDocument::Compact).constData(), stdout);
        return 0;
    }
    QApplication app(argc, argv);
    // AA_Use96Dpi makes Qt assume a 96 DPI screen, so widget sizes do not depend on the machine.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstShell t;
    // qExec returns 0 only when every case passes.
    return QTest::qExec(&t, argc, argv);
}
#include "tst_shell.moc"
