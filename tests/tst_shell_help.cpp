// Help, about box and splash window.
#include "HelpViewer.h"
#include "Startup.h"
#include "TMainDemoNetAng.h"
#include "TestDb.h"
#include "TfrmAboutBox.h"
#include "TfrmSplash.h"
#include "TqzDM.h"
#include "tst_shell_fixture.h"

#include <QAction>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>

namespace {

// The English message for a missing help file; the French message for the same case is checked
// after the language switch.
const QString kNoHelp = QStringLiteral("Help file not found!");

// A window with no help topic anywhere that records the keys it gets.
class KeyRecorder : public QWidget
{
public:
    // Key codes in the order they arrived.
    QList<int> keys;

protected:
    // Records each key without passing it on, so the list shows exactly what reached this window.
    void keyPressEvent(QKeyEvent* e) override { keys << e->key(); }
};

} // namespace

class TstShellHelp : public QObject
{
    Q_OBJECT
private slots:
    void missingHelpFileIsReportedAtStartAndAfterEachSwitch()
    {
        // No Help folder is created, so no help file can be found in either language.
        ShellInstall inst(QStringLiteral(VQ_DEMO_DB), /*withHelp=*/false);
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        // once when the window is created, once when the stored language is applied; both
        // before the main window shows
        QCOMPARE(events.log, (QStringList{QStringLiteral("message:") + kNoHelp,
                                          QStringLiteral("show:frmSplash"),
                                          QStringLiteral("message:") + kNoHelp,
                                          QStringLiteral("show:MainDemoNetAng")}));
        // Cleared so only the messages of the two switches below are compared.
        events.shown.clear();
        app.mainWindow()->optFrancais->trigger();
        app.mainWindow()->optEnglish->trigger();
        // Each switch reports the missing file once, in the language just chosen: French first,
        // then English.
        QCOMPARE(events.shown,
                 (QStringList{QStringLiteral("Fichier d'aide introuvable !"), kNoHelp}));
        // the help commands then find nothing to show
        app.mainWindow()->AcHelp->trigger();
        // With no file, the help command opens no viewer window.
        QVERIFY(!app.mainWindow()->helpViewer()->window());
    }

    void helpFileIsBesideTheProgramFolderInEachLanguage()
    {
        ShellInstall inst;
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        TMainDemoNetAng* w = app.mainWindow();
        // The help path is absolute, in the Help folder beside bin, and the file depends on the
        // language: help.html in English, aide.html in French.
        QCOMPARE(w->FichierAide, QDir(inst.helpDir).absoluteFilePath(QStringLiteral("help.html")));
        w->optFrancais->trigger();
        QCOMPARE(w->FichierAide, QDir(inst.helpDir).absoluteFilePath(QStringLiteral("aide.html")));
        QVERIFY(events.shown.isEmpty());
    }

    void viewerVersionCheck_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("enough");
        // The rows bracket 4.73: the minor number matters only when the major is 4, so 5.0 passes
        // despite its minor of 0 and 3.99 fails.
        QTest::addRow("4.73 exactly") << 4 << 73 << true;
        QTest::addRow("4.72") << 4 << 72 << false;
        QTest::addRow("3.99") << 3 << 99 << false;
        QTest::addRow("5.0") << 5 << 0 << true;
        // The viewer's own version must pass its own check.
        QTest::addRow("this viewer")
            << THelpViewer::versionMajor() << THelpViewer::versionMinor() << true;
    }
    void viewerVersionCheck()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(bool, enough);
        QCOMPARE(THelpViewer::isRecentEnough(major, minor), enough);
    }

    void helpHandler_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("data");
        QTest::addColumn<QString>("topic"); // empty: no help window
        QTest::addColumn<bool>("callHelp");
        // A context request opens its topic "context-<data>" and clears callHelp; the other two
        // open no window and set it.
        QTest::addRow("context request")
            << int(TMainDemoEng::HelpContext) << 40 << "context-40" << false;
        QTest::addRow("contents request") << int(TMainDemoEng::HelpContents) << 0 << "" << true;
        QTest::addRow("unknown request") << 99 << 40 << "" << true;
    }
    void helpHandler()
    {
        QFETCH(int, command);
        QFETCH(int, data);
        QFETCH(QString, topic);
        QFETCH(bool, callHelp);
        ShellInstall inst;
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        TMainDemoNetAng* w = app.mainWindow();
        // Starts opposite to the expected value so the comparison proves GererAide wrote it.
        bool call = !callHelp;
        // GererAide returns true in all three rows, including the unknown command.
        QVERIFY(w->GererAide(command, data, call));
        QCOMPARE(call, callHelp);
        QCOMPARE(w->helpViewer()->window() != nullptr, !topic.isEmpty());
        if (!topic.isEmpty()) {
            QCOMPARE(w->helpViewer()->currentSource().fragment(), topic);
            // The topic opens in the current help file as a fragment of its local URL.
            QCOMPARE(w->helpViewer()->currentSource().toLocalFile(), w->FichierAide);
        }
    }

    void f1OpensTheTopicOfThePage()
    {
        ShellInstall inst;
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        TMainDemoNetAng* w = app.mainWindow();
        // Added to the personnel panel so F1 on it finds that module's topic, context-40.
        auto* field = new QLineEdit; // a control of the personnel module
        w->pnlPersonnel->layout()->addWidget(field);
        w->AcPersonnel->trigger();
        QTest::keyClick(field, Qt::Key_F1);
        QVERIFY(w->helpViewer()->window());
        QCOMPARE(w->helpViewer()->currentSource().fragment(), QStringLiteral("context-40"));

        // a window without a topic gets its key as usual
        w->helpViewer()->closeAll();
        // A window outside the program, with no topic, must still receive F1 itself and open no
        // viewer.
        KeyRecorder plain;
        QTest::keyClick(&plain, Qt::Key_F1);
        QCOMPARE(plain.keys, QList<int>{Qt::Key_F1});
        QVERIFY(!w->helpViewer()->window());
    }

    void helpCommandShowsTheContents()
    {
        ShellInstall inst;
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        TMainDemoNetAng* w = app.mainWindow();
        bool callHelp = false;
        // A topic is opened first so the test shows that the help command replaces it with the
        // file itself.
        w->GererAide(TMainDemoEng::HelpContext, 80, callHelp); // a topic first
        w->AcHelp->trigger();
        QVERIFY(w->helpViewer()->window()->isVisible());
        // The URL is the bare file, with no topic fragment.
        QCOMPARE(w->helpViewer()->currentSource(), QUrl::fromLocalFile(w->FichierAide));
    }

    void splashOpensEveryDatasetStepByStep()
    {
        ShellInstall inst;
        EventLog events;
        // The data module is made and connected on its own, without the main window, so only the
        // splash opens datasets.
        TqzDM dm(inst.bin);
        QVERIFY(dm.ConnecterBD(dm.CheminBD()));
        const QList<Dataset*> all = dm.datasets();
        QList<int> progress;
        QStringList order;
        int hourglass = 0;
        bool visible = true;
        {
            // In a block so the splash is destroyed before the cursor is checked.
            TfrmSplash splash;
            QCOMPARE(splash.lblNomLogiciel->text(), QStringLiteral("Velmarin qz Zadaruvorud "));
            QCOMPARE(splash.lblVersionLogiciel->text(), QStringLiteral(" 4.1 "));
            QCOMPARE(splash.lblCopyright->text(), cat::strCopyright);
            QCOMPARE(splash.lblLicence->text(), QStringLiteral("Standard Edition"));
            QCOMPARE(splash.ProgressBar->maximum(), 100);
            for (Dataset* ds : all)
                connect(ds, &Dataset::opened, &splash, [&, ds] {
                    // a detail opened before its master opens again when the master does
                    if (order.contains(ds->objectName())) return;
                    order << ds->objectName();
                    progress << splash.ProgressBar->value();
                    if (QApplication::overrideCursor() &&
                        QApplication::overrideCursor()->shape() == Qt::WaitCursor)
                        ++hourglass;
                    visible = visible && splash.isVisible();
                });
            // ChargerDonnees returns how many datasets it opened, which must be all of them.
            QCOMPARE(splash.ChargerDonnees(&dm), int(all.size()));
            // The step is 100 integer-divided by the count, so with 30 datasets it is 3 and the
            // bar ends at 90 rather than the maximum.
            QCOMPARE(splash.step(), 100 / int(all.size()));
            QCOMPARE(splash.ProgressBar->value(), splash.step() * int(all.size()));
        }
        QVERIFY(!QApplication::overrideCursor()); // the cursor is back
        QVERIFY(visible);
        // every dataset, in component order, the bar one step further each time
        QStringList componentOrder;
        for (const Dataset* ds : all)
            componentOrder << ds->objectName();
        QCOMPARE(order, componentOrder);
        for (int i = 0; i < progress.size(); ++i)
            QCOMPARE(progress.at(i), i * (100 / int(all.size())));
        // The wait cursor was on for every opening.
        QCOMPARE(hourglass, int(all.size()));
        QVERIFY(events.shown.isEmpty());
        // Ends the data module's session, since no main window will do it.
        dm.TerminerApp();
    }

    void aboutBoxShowsTheCatalogueInTheActiveLanguage()
    {
        ShellInstall inst;
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        // The box is created after the switch, so it must come up in French without a language
        // change of its own.
        app.mainWindow()->optFrancais->trigger();
        TfrmAboutBox box;
        QCOMPARE(box.lblNomLogiciel->text(), QStringLiteral("Velmarin qz Zadaruvorud "));
        QCOMPARE(box.lblVersionLogiciel->text(), QStringLiteral(" 4.1 "));
        QCOMPARE(box.lblDescription->text(),
                 QStringLiteral("Logiciel de gestion de centre de formation"));
        QCOMPARE(box.lblLicence->text(), QStringLiteral("\u00c9dition standard"));
        QCOMPARE(box.lblMAJDate->text(), QStringLiteral("Mai 2005"));
        QCOMPARE(box.lblCopyright->text(), cat::strCopyright);
        QVERIFY(
            box.LinkEMail->text().contains(QLatin1String("href=\"mailto:info@velmarin.example\"")));
        QVERIFY(
            box.LinkWeb->text().contains(QLatin1String("href=\"https://www.velmarin.example\"")));
        QCOMPARE(box.lblLastUpdate->text(), QStringLiteral("Derni\u00e8re mise \u00e0 jour :"));
        QCOMPARE(box.lblEmail->text(), QStringLiteral("Courriel :"));
    }
};

QTEST_MAIN(TstShellHelp)
#include "tst_shell_help.moc"
