// Where an installed copy keeps its data, the first start without a database, and the
// back-up and restore of the Administration menu.
#include "Startup.h"
#include "TMainDemoNetAng.h"
#include "TestDb.h"
#include "TqzDM.h"
#include "tst_shell_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTest>

namespace {

QString count(const QString& path, const char* table)
{
    return TestDb::scalarAt(path, QStringLiteral("SELECT COUNT(*) FROM \"") + QLatin1String(table) +
                                      QStringLiteral("\""))
        .toString();
}

// An entry of the window's menus, found by its objectName as a user finds it by its caption.
QAction* menuEntry(QWidget* w, const char* name)
{
    auto* a = w->findChild<QAction*>(QString::fromLatin1(name));
    if (!a) qFatal("no menu entry %s", name);
    return a;
}

} // namespace

class TstShellInstall : public QObject
{
    Q_OBJECT
private slots:
    // Without a database the program offers the demo centre or an empty database, made where
    // it looks for its database, and goes on to the main window.
    void firstStartMakesTheDatabaseChosen_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("withSeminars");
        QTest::addRow("demo centre") << 0 << true;
        QTest::addRow("empty database") << 1 << false;
    }
    void firstStartMakesTheDatabaseChosen()
    {
        QFETCH(int, choice);
        QFETCH(bool, withSeminars);
        ShellInstall inst{QString()};
        EventLog events;
        events.choices = {choice};
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        QCOMPARE(events.shown.first(), QStringLiteral("Invald path or database not found"));
        QVERIFY(app.mainWindow()->isVisible());
        QCOMPARE(app.mainWindow()->CheminBaseDonnees, QDir::cleanPath(inst.dbPath));
        QCOMPARE(app.dm()->SeminairesDS->isActive(), true);
        QCOMPARE(count(inst.dbPath, "tblSeminaires") != QStringLiteral("0"), withSeminars);
        QCOMPARE(events.shown.size(), 2);
    }

    // A copy of an existing database is used; a file that is not one is refused and not left
    // where the program would try it at the next start.
    void firstStartCopiesAnExistingDatabase()
    {
        ShellInstall inst{QString()};
        EventLog events;
        events.choices = {2};
        events.saveName = QStringLiteral(VQ_DEMO_DB);
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        QVERIFY(count(inst.dbPath, "tblSeminaires") != QStringLiteral("0"));

        ShellInstall other{QString()};
        const QString junk = other.root.filePath(QStringLiteral("notes.txt"));
        {
            QFile f(junk);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(40000, 'x'));
        }
        EventLog refused;
        refused.choices = {2};
        refused.saveName = junk;
        Velmarin second;
        QVERIFY(!second.start(other.bin));
        QVERIFY(!QFileInfo::exists(other.dbPath));
        QVERIFY2(refused.shown.last().contains(QStringLiteral("cannot be used as a database")),
                 qPrintable(refused.shown.last()));
    }

    // Installed, the program finds its settings and database in the user's data folder, never
    // beside itself; a settings file naming a server is asked, not replaced by a local file.
    void installedCopyKeepsItsDataInTheUserFolder()
    {
        ShellInstall inst{QString()};
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        QFile marker(inst.root.filePath(QStringLiteral("velmarin.installed")));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        const QString userDb = home.filePath(QStringLiteral("velmarin/vq.410"));
        {
            EventLog events;
            events.choices = {1};
            Velmarin app;
            QVERIFY(app.start(inst.bin));
            QVERIFY(app.dm()->installed());
            QCOMPARE(app.mainWindow()->CheminBaseDonnees, userDb);
            QVERIFY(QFileInfo::exists(userDb));
            QVERIFY(!QFileInfo::exists(inst.dbPath));
            events.answers = {true};
            QVERIFY(app.mainWindow()->close());
        }
        QVERIFY(QFile::remove(userDb));
        {
            QFile ini(home.filePath(QStringLiteral("velmarin/vq.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[Database Settings]\ndatabase=127.0.0.1/1:/srv/velmarin/vq.410\n");
        }
        EventLog events;
        events.choices = {1};
        Velmarin app;
        QVERIFY(app.start(inst.bin)); // goes on without data, saying why
        QCOMPARE(app.mainWindow()->CheminBaseDonnees,
                 QStringLiteral("127.0.0.1/1:/srv/velmarin/vq.410"));
        QVERIFY(!QFileInfo::exists(userDb));
        QVERIFY(events.choices.size() == 1); // no offer of a local file
        qunsetenv("XDG_DATA_HOME");
    }

    // The program in the build folder is not an installed copy: it keeps its data beside it.
    void buildFolderProgramIsNotInstalled()
    {
        QVERIFY(!QFileInfo::exists(QStringLiteral(VQ_BIN_DIR "/../velmarin.installed")));
        TqzDM dm(QStringLiteral(VQ_BIN_DIR));
        QVERIFY(!dm.installed());
        QCOMPARE(dm.dataDir(), QStringLiteral(VQ_BIN_DIR));
    }

    // A back-up made while the program holds the database, checked, then restored: the
    // program goes on with the restored data and keeps the replaced file.
    void backupWhileOpenThenRestore()
    {
        ShellInstall inst;
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        TMainDemoNetAng* w = app.mainWindow();
        const QString before = count(inst.dbPath, "tblSeminaires");
        const QString backup = inst.root.filePath(QStringLiteral("centre.fbk"));
        events.saveName = backup;
        QVERIFY(w->MnuAdministration->actions().contains(menuEntry(w, "optSauvegarde")));
        QVERIFY(w->MnuAdministration->actions().contains(menuEntry(w, "optRestauration")));
        menuEntry(w, "optSauvegarde")->trigger(); // Administration > Back Up the Database...
        QCOMPARE(events.shown.last(),
                 QStringLiteral("The database was backed up to %1 and the back-up was checked.")
                     .arg(backup));
        QVERIFY(QFileInfo(backup).size() > 0);
        QVERIFY(!QFileInfo::exists(backup + QStringLiteral(".part")));

        TestDb::execAt(inst.dbPath, QStringLiteral("DELETE FROM \"tblParticipants\";"
                                                   "DELETE FROM \"tblEntreprise\";"
                                                   "DELETE FROM \"tblDetailSeminaire\";"
                                                   "DELETE FROM \"tblSeminaires\";"));
        QCOMPARE(count(inst.dbPath, "tblSeminaires"), QStringLiteral("0"));

        events.answers = {true};
        menuEntry(w, "optRestauration")->trigger(); // Administration > Restore a Back-Up...
        QCOMPARE(events.shown.last(), QStringLiteral("The restored database is now in use."));
        QCOMPARE(count(inst.dbPath, "tblSeminaires"), before);
        QVERIFY2(app.dm()->SeminairesDS->isActive(),
                 qPrintable(events.shown.join(QLatin1Char('|'))));
        const QStringList kept = QDir(QFileInfo(inst.dbPath).absolutePath())
                                     .entryList({QStringLiteral("vq-before-restore-*.410")});
        QCOMPARE(kept.size(), 1);
        QCOMPARE(count(QFileInfo(inst.dbPath).absolutePath() + QLatin1Char('/') + kept.first(),
                       "tblSeminaires"),
                 QStringLiteral("0"));
    }

    // A back-up that cannot be written says so and leaves nothing behind.
    void failedBackupWritesNothing()
    {
        ShellInstall inst;
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        events.saveName = inst.root.filePath(QStringLiteral("missing/folder/centre.fbk"));
        menuEntry(app.mainWindow(), "optSauvegarde")->trigger();
        QVERIFY2(events.shown.last().startsWith(QStringLiteral("The back-up failed")),
                 qPrintable(events.shown.last()));
        QVERIFY(QDir(inst.root.filePath(QStringLiteral("missing"))).isEmpty() ||
                !QFileInfo::exists(inst.root.filePath(QStringLiteral("missing"))));
    }
};

QTEST_MAIN(TstShellInstall)
#include "tst_shell_install.moc"
