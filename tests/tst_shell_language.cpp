// The language switch: catalogue, the windows' own texts, the stored choice.
#include "DateEdit.h"
#include "HelpViewer.h"
#include "PrintLinks.h"
#include "Startup.h"
#include "TMainDemoNetAng.h"
#include "TestDb.h"
#include "TqzDM.h"
#include "fb/Script.h"
#include "tst_shell_fixture.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Every text of the main window a user can read, and every catalogue entry.
QStringList everyText(const TMainDemoEng* w)
{
    QStringList t{w->windowTitle()};
    for (const QAction* a : w->findChildren<QAction*>())
        t << a->objectName() + QLatin1Char('=') + a->text() + QLatin1Char('|') + a->toolTip() +
                 QLatin1Char('|') + a->statusTip();
    for (const QMenu* m : w->menuBar()->findChildren<QMenu*>()) t << m->title();
    for (const QLabel* l : w->findChildren<QLabel*>()) t << l->objectName() + QLatin1Char('=') + l->text();
    for (const QToolButton* b : w->findChildren<QToolButton*>()) t << b->text() + b->toolTip();
    for (const cat::Entry& e : cat::entries()) t << e.key + QLatin1Char('=') + *e.var;
    return t;
}

} // namespace

class TstShellLanguage : public QObject
{
    Q_OBJECT
private slots:
    void switchingChangesEverythingAtOnceAndBackRestoresIt()
    {
        ShellInstall inst;
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        TMainDemoNetAng* w = app.mainWindow();
        w->AcSeminaires->trigger();
        const QStringList english = everyText(w);

        w->optFrancais->trigger();
        QVERIFY(w->optFrancais->isChecked());
        QVERIFY(!w->optEnglish->isChecked());
        QCOMPARE(w->windowTitle(), QStringLiteral("Velmarin qz Zadaruvorud  4.1  - \u00c9dition standard"));
        QCOMPARE(w->AcSeminaires->toolTip(), QStringLiteral("Gestion des s\u00e9minaires"));
        QCOMPARE(w->ActionQuitter->toolTip(), QStringLiteral("Quitter Velmarin"));
        QCOMPARE(w->AcSiteWeb->toolTip(), QStringLiteral("Web Site")); // never translated
        QCOMPARE(w->pnlTitreSeminaires->text(), QStringLiteral("Gestion des s\u00e9minaires"));
        QCOMPARE(w->lblDescriptionLogiciel->text(), QStringLiteral("Logiciel de gestion de centre de formation"));
        // the window's own texts, through the translator
        QCOMPARE(w->MnuGestion->title(), QStringLiteral("&Gestion"));
        QCOMPARE(w->btnSeminaires->text(), QStringLiteral("S\u00e9minaires"));
        QCOMPARE(cat::strException, QStringLiteral("Une erreur inattendue s'est produite"));

        w->optEnglish->trigger();
        QCOMPARE(everyText(w), english);
        QVERIFY(events.shown.isEmpty());
    }

    void printedTitlesFollowTheLanguage()
    {
        ShellInstall inst;
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        TMainDemoNetAng* w = app.mainWindow();
        w->AcSeminaires->trigger();
        w->findChild<DateEdit*>(QStringLiteral("cboDateDebutSeminaire"))
            ->setDate(QDate(2026, 3, 2));
        w->findChild<DateEdit*>(QStringLiteral("cboDateFinSeminaire"))->setDate(QDate(2026, 6, 30));
        w->findChild<QPushButton*>(QStringLiteral("btnAfficherSeminaires"))->click();
        TComponentPrinter* printer = TComponentPrinter::instance();
        const QString seminars = QStringLiteral("ImprimerGrilleListeSeminaires");
        const QString classList = QStringLiteral("ImprimerGrilleListeClasse");
        QCOMPARE(printer->linkTitle(seminars),
                 QStringLiteral("Seminars from 2 Mar 2026 to 30 Jun 2026"));
        QVERIFY(printer->linkTitle(classList).startsWith(QStringLiteral("Class list")));
        w->optFrancais->trigger();
        QCOMPARE(printer->linkTitle(seminars),
                 QStringLiteral("Séminaires du 2 mars 2026 au 30 juin 2026"));
        QVERIFY2(printer->linkTitle(classList).startsWith(QStringLiteral("Liste de classe")),
                 qPrintable(printer->linkTitle(classList)));
        w->optEnglish->trigger();
        QVERIFY(events.shown.isEmpty());
    }

    void restartComesBackInTheStoredLanguage()
    {
        ShellInstall inst;
        EventLog events;
        {
            Velmarin first;
            QVERIFY(first.start(inst.bin));
            first.mainWindow()->optFrancais->trigger();
            events.answers = {true};
            QVERIFY(first.mainWindow()->close());
        }
        QCOMPARE(inst.scalar(QStringLiteral("SELECT \"CodeLangue\" FROM \"tblCFormation\"")).toInt(),
                 int(cat::French));

        Velmarin again;
        QVERIFY(again.start(inst.bin));
        TMainDemoNetAng* w = again.mainWindow();
        QVERIFY(w->optFrancais->isChecked());
        QVERIFY(!w->optEnglish->isChecked());
        QCOMPARE(w->MnuGestion->title(), QStringLiteral("&Gestion"));
        QCOMPARE(w->AcPersonnel->toolTip(), QStringLiteral("Gestion du personnel"));
        events.answers = {false};
        w->ActionQuitter->trigger();
        QCOMPARE(events.shown.last(), QStringLiteral("Quitter Velmarin qz Zadaruvorud  ?"));
    }

    void nullStoredLanguageStartsInEnglishAndIsStored()
    {
        ShellInstall inst;
        {
            fb::Connection c;
            c.attach(inst.dbPath);
            fb::runScript(c, QStringLiteral("UPDATE \"tblCFormation\" SET \"CodeLangue\" = NULL;"));
        }
        QVERIFY(inst.scalar(QStringLiteral("SELECT \"CodeLangue\" FROM \"tblCFormation\"")).isNull());
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        QVERIFY(app.mainWindow()->optEnglish->isChecked());
        QCOMPARE(cat::strTitreSeminaires, QStringLiteral("Seminars Management"));
        QCOMPARE(inst.scalar(QStringLiteral("SELECT \"CodeLangue\" FROM \"tblCFormation\"")).toInt(),
                 int(cat::English));
    }

    void openHelpWindowFollowsTheSwitch()
    {
        ShellInstall inst;
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        TMainDemoNetAng* w = app.mainWindow();
        w->AcHelp->trigger();
        QWidget* help = w->helpViewer()->window();
        QCOMPARE(help->windowTitle(), QStringLiteral("Velmarin Help"));
        w->optFrancais->trigger();
        QCOMPARE(help->windowTitle(), QStringLiteral("Aide de Velmarin"));
        // each language names its own help file
        w->AcHelp->trigger();
        QCOMPARE(QFileInfo(w->helpViewer()->currentSource().toLocalFile()).fileName(),
                 QStringLiteral("aide.html"));
        QVERIFY(events.shown.isEmpty());
    }

    void switchWithoutDatabaseHoldsForTheRun()
    {
        ShellInstall inst;
        inst.writeDatabase(QByteArray(4096, 'x'));
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        events.shown.clear();
        app.mainWindow()->optFrancais->trigger();
        QVERIFY(events.shown.isEmpty()); // nowhere to store it, and nothing to complain about
        QVERIFY(app.mainWindow()->optFrancais->isChecked());
        QCOMPARE(app.mainWindow()->AcContacts->toolTip(), QStringLiteral("Gestion des contacts"));
    }
};

QTEST_MAIN(TstShellLanguage)
#include "tst_shell_language.moc"
