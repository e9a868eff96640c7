// The language switch: catalogue, the windows' own texts, the stored choice.
#include "DateEdit.h"
#include "Grid.h"
#include "HelpViewer.h"
#include "Navigator.h"
#include "OutputTexts.h"
#include "PrintLinks.h"
#include "RecordInspector.h"
#include "RichTextEditor.h"
#include "Startup.h"
#include "TMainDemoNetAng.h"
#include "TestDb.h"
#include "TqzDM.h"
#include "fb/Script.h"
#include "tst_shell_fixture.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// Every text of the main window a user can read, and every catalogue entry.
QStringList everyText(const TMainDemoEng* w)
{
    // The window title comes first. Each action then adds its objectName joined to its text, tool
    // tip and status tip, so a difference between two snapshots names the action it came from.
    QStringList t{w->windowTitle()};
    for (const QAction* a : w->findChildren<QAction*>())
        t << a->objectName() + QLatin1Char('=') + a->text() + QLatin1Char('|') + a->toolTip() +
                 QLatin1Char('|') + a->statusTip();
    for (const QMenu* m : w->menuBar()->findChildren<QMenu*>())
        t << m->title();
    for (const QLabel* l : w->findChildren<QLabel*>())
        t << l->objectName() + QLatin1Char('=') + l->text();
    for (const QToolButton* b : w->findChildren<QToolButton*>())
        t << b->text() + b->toolTip();
    // Each catalogue entry pairs a key with a pointer to a live string. Dereferencing it takes the
    // value in force when the snapshot is made, so catalogue texts that are not put back after a
    // switch show up as a difference.
    for (const cat::Entry& e : cat::entries())
        t << e.key + QLatin1Char('=') + *e.var;
    return t;
}

// What the seminar pages show of the first listed seminar: its start in the list and the picker,
// its daily cost in the record, and the headings of every grid of the main window.
struct Shown
{
    // listStart is the display text of the first row's DateDebut cell, picker is the start
    // picker's text, and dailyCost is the inspector row's text. All three come out as formatted
    // for the current locale.
    QString listStart, picker, dailyCost;
    QStringList headings;
};
Shown shownOf(const TMainDemoEng* w)
{
    Shown s;
    auto* list = w->findChild<Grid*>(QStringLiteral("GrilleListeSeminaires"));
    // columnOf maps the field name to the model column, so the lookup does not depend on where the
    // grid places DateDebut.
    const QModelIndex start =
        list->model()->index(0, list->model()->columnOf(QStringLiteral("DateDebut")));
    s.listStart = list->model()->data(start).toString();
    s.picker = w->findChild<DateEdit*>(QStringLiteral("cboDateDebutSeminaire"))->text();
    s.dailyCost = w->findChild<RecordInspector*>(QStringLiteral("insSeminaires"))
                      ->row(QStringLiteral("insSeminairesCoutJour"))
                      ->text();
    // Only visible fields are taken. Each heading is recorded as grid.field=heading, for example
    // GrilleListeParticipants.PosteTel=Poste. The column comes from the grid's model by field
    // name, and the text comes from the header of the model the view shows.
    for (const Grid* g : w->findChildren<Grid*>())
        for (const QString& f : g->visibleFields())
            s.headings << g->objectName() + QLatin1Char('.') + f + QLatin1Char('=') +
                              g->view()
                                  ->model()
                                  ->headerData(g->model()->columnOf(f), Qt::Horizontal)
                                  .toString();
    return s;
}

} // namespace

// Each slot starts its own program instance over a fresh ShellInstall, together with an EventLog
// that records the messages shown and supplies answers and choices. Most slots end by checking
// that nothing was shown, so a switch that reports an error fails the test.
class TstShellLanguage : public QObject
{
    Q_OBJECT
private slots:
    // The snapshot is taken after opening the seminars page, so that page's texts are in it. After
    // French, switching back to English must give the identical list. That means every text has to
    // be put back, not just the ones checked in between.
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
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("Velmarin qz Zadaruvorud  4.1  - \u00c9dition standard"));
        QCOMPARE(w->AcSeminaires->toolTip(), QStringLiteral("Gestion des s\u00e9minaires"));
        QCOMPARE(w->ActionQuitter->toolTip(), QStringLiteral("Quitter Velmarin"));
        QCOMPARE(w->AcSiteWeb->toolTip(), QStringLiteral("Web Site")); // never translated
        QCOMPARE(w->pnlTitreSeminaires->text(), QStringLiteral("Gestion des s\u00e9minaires"));
        QCOMPARE(w->lblDescriptionLogiciel->text(),
                 QStringLiteral("Logiciel de gestion de centre de formation"));
        // the window's own texts, through the translator
        QCOMPARE(w->MnuGestion->title(), QStringLiteral("&Gestion"));
        QCOMPARE(w->btnSeminaires->text(), QStringLiteral("S\u00e9minaires"));
        QCOMPARE(cat::strException, QStringLiteral("Une erreur inattendue s'est produite"));
        // the kit's own hints, made before the switch
        for (const Navigator* nav : w->findChildren<Navigator*>())
            QCOMPARE(nav->button(Navigator::Next)->toolTip(),
                     QStringLiteral("Enregistrement suivant"));
        // Only grids that hold a filter line edit are checked. Grids without one are skipped
        // rather than failed.
        for (const Grid* g : w->findChildren<Grid*>())
            if (auto* filter = g->findChild<QLineEdit*>())
                QCOMPARE(filter->placeholderText(), QStringLiteral("Filtrer"));
        const QList<DateEdit*> pickers = w->findChildren<DateEdit*>();
        // The non-empty checks stop the loops below from passing when there is nothing to check.
        QVERIFY(!pickers.isEmpty());
        for (const DateEdit* d : pickers)
            QCOMPARE(d->findChild<QLineEdit*>()->placeholderText(), QStringLiteral("j mmm aaaa"));
        const QList<RichTextEditor*> editors = w->findChildren<RichTextEditor*>();
        QVERIFY(!editors.isEmpty());
        for (const RichTextEditor* ed : editors)
            QCOMPARE(ed->findChild<QAction*>(QStringLiteral("AcBold"))->toolTip(),
                     QStringLiteral("Gras"));

        w->optEnglish->trigger();
        // The whole snapshot must match the first one exactly, catalogue values included.
        QCOMPARE(everyText(w), english);
        QVERIFY(events.shown.isEmpty());
    }

    // The seminar list's print title is built from the period in the pickers. After switching to
    // French it is read again with no new click, so the title has to follow the language in force
    // when it is asked for, with month names and wording in that language.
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
        // One shared printer object holds the print links, and each title is looked up by the
        // link's name.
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
        // Catalogue strings such as cat::strException are process-wide, so the slot puts English
        // back for the slots that run after it.
        w->optEnglish->trigger();
        QVERIFY(events.shown.isEmpty());
    }

    // The certificate's field list shows each field's caption in the screen's language; what
    // a field inserted keeps is its column name.
    void certificateFieldsSpeakTheScreenLanguage()
    {
        ShellInstall inst;
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        TMainDemoNetAng* w = app.mainWindow();
        w->AcSeminaires->trigger();
        // In LstChamps each item keeps its column name under Qt::UserRole and shows a caption as
        // its text. The hash built below maps column name to caption.
        auto* list = w->findChild<QListWidget*>(QStringLiteral("LstChamps"));
        QVERIFY(list);
        // The lambda reads the list again on every call, so each result reflects the list as it
        // stands after the latest switch.
        const auto captions = [list] {
            QHash<QString, QString> out;
            for (int i = 0; i < list->count(); ++i)
                out.insert(list->item(i)->data(Qt::UserRole).toString(), list->item(i)->text());
            return out;
        };
        w->optFrancais->trigger();
        QHash<QString, QString> fr = captions();
        QCOMPARE(fr.value(QStringLiteral("NomCompletParticipant")),
                 QStringLiteral("Nom complet du participant"));
        QCOMPARE(fr.value(QStringLiteral("HresPresence")), QStringLiteral("Heures de présence"));
        QCOMPARE(fr.value(QStringLiteral("NomEntreprise")), QStringLiteral("Entreprise"));
        QCOMPARE(fr.value(QStringLiteral("TitreCours")), QStringLiteral("Titre du cours"));
        // A caption equal to its own key would mean the raw column name is being shown; any such
        // entry fails, and its key is printed.
        for (auto it = fr.cbegin(); it != fr.cend(); ++it)
            QVERIFY2(it.value() != it.key(), qPrintable(it.key())); // no raw column name
        w->optEnglish->trigger();
        QCOMPARE(captions().value(QStringLiteral("HresPresence")),
                 QStringLiteral("Hours attended"));
        QVERIFY(events.shown.isEmpty());
    }

    // Dates, numbers, output texts and column headings switch with the rest, and back.
    void datesNumbersAndHeadingsFollowTheLanguage()
    {
        // The seminar is written straight into the database before the program starts, so it is
        // there when the program opens the data.
        ShellInstall inst;
        {
            fb::Connection c;
            c.attach(inst.dbPath);
            // The start date and the daily cost of 840 give one date and one amount whose
            // formatting is compared in both languages.
            fb::runScript(c, QStringLiteral("INSERT INTO \"tblSeminaires\" (\"CodeCours\", "
                                            "\"NomCours\", \"DateDebut\", \"CoutJour\") "
                                            "VALUES ('SQL-201', 'SQL', DATE '2040-11-23', 840);"));
        }
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        TMainDemoNetAng* w = app.mainWindow();
        w->AcSeminaires->trigger();
        // Both pickers are set to the inserted seminar's day, and the first listed row is then
        // expected to be that seminar.
        for (const char* picker : {"cboDateDebutSeminaire", "cboDateFinSeminaire"})
            w->findChild<DateEdit*>(QLatin1String(picker))->setDate(QDate(2040, 11, 23));
        w->findChild<QPushButton*>(QStringLiteral("btnAfficherSeminaires"))->click();
        // the instructors' lists hold rows too, so that every grid has its columns
        w->findChild<QPushButton*>(QStringLiteral("btnAfficherStatutSeminaires"))->click();

        const Shown english = shownOf(w);
        QCOMPARE(english.listStart, QStringLiteral("23 Nov 2040"));
        QCOMPARE(english.picker, QStringLiteral("23 Nov 2040"));
        // English shows the cost with a dot and two decimals (840.00); French below shows 840,00.
        QCOMPARE(english.dailyCost, QStringLiteral("840.00"));
        QVERIFY(english.headings.contains(
            QStringLiteral("GrilleListeParticipants.NomCompletParticipant=Participant")));

        w->optFrancais->trigger();
        const Shown french = shownOf(w);
        // French abbreviates the month in lower case with a trailing period.
        QCOMPARE(french.listStart, QStringLiteral("23 nov. 2040"));
        QCOMPARE(french.picker, QStringLiteral("23 nov. 2040"));
        QCOMPARE(french.dailyCost, QStringLiteral("840,00"));
        QVERIFY(
            french.headings.contains(QStringLiteral("GrilleStatutSeminaire.Formateur=Formateur")));
        QVERIFY(french.headings.contains(QStringLiteral("GrilleListeParticipants.PosteTel=Poste")));
        // a heading is words of the user's language, never a column's name such as
        // NoSeminaire or PosteTel
        const QRegularExpression columnName(QStringLiteral("^[A-Za-z]*[a-z][A-Z][A-Za-z]*$"));
        // section('=', 1) takes the text after the first '=', which is the heading itself.
        // Headings from both languages are tested against the column-name pattern.
        for (const QStringList& headings : {english.headings, french.headings})
            for (const QString& h : headings)
                QVERIFY2(!columnName.match(h.section(QLatin1Char('='), 1)).hasMatch(),
                         qPrintable(h));
        // output texts take the language's plural: French has the singular for 0 and 1
        QVERIFY(outtext::textsCut(0, 255).startsWith(
            QStringLiteral("0 texte de plus de 255 caractères a été coupé")));
        QVERIFY(outtext::textsCut(1, 255).startsWith(
            QStringLiteral("1 texte de plus de 255 caractères a été coupé")));
        QVERIFY(outtext::textsCut(2, 255).startsWith(
            QStringLiteral("2 textes de plus de 255 caractères ont été coupés")));
        // The export caption is also read from the catalogue, so it changes with the switch.
        QCOMPARE(outtext::exportCaption(), QStringLiteral("Exporter la liste"));

        w->optEnglish->trigger();
        // Every part of the snapshot must match the English one again: dates, amount and the full
        // list of headings.
        const Shown back = shownOf(w);
        QCOMPARE(back.listStart, english.listStart);
        QCOMPARE(back.picker, english.picker);
        QCOMPARE(back.dailyCost, english.dailyCost);
        QCOMPARE(back.headings, english.headings);
        QVERIFY(outtext::textsCut(0, 255).startsWith(QStringLiteral("0 texts longer")));
        QVERIFY(events.shown.isEmpty());
    }

    // The first instance switches to French and closes; answers {true} accepts the question asked
    // on closing, so close() returns true. The second instance must read the stored code and start
    // in French. Refusing the quit question keeps it open, and the question asked is checked in
    // the current language.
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
        // The stored value is the integer value of cat::French.
        QCOMPARE(
            inst.scalar(QStringLiteral("SELECT \"CodeLangue\" FROM \"tblCFormation\"")).toInt(),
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

    // The settings page shows the language the menu stored, while a settings change being
    // typed there is saved with it.
    void settingsPageShowsTheLanguageTheMenuStored()
    {
        ShellInstall inst;
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        TMainDemoNetAng* w = app.mainWindow();
        w->AcParametres->trigger();
        auto* ins = w->findChild<RecordInspector*>(QStringLiteral("insParametres"));
        QVERIFY(ins);
        // The language row shows the name of the language, not its stored number.
        const auto code = [ins] {
            return ins->row(QStringLiteral("insParametresCodeLangue"))->text();
        };
        QCOMPARE(code(), QStringLiteral("English"));
        auto* sujet = w->findChild<QLineEdit*>(QStringLiteral("insParametresSujetEmailEditor"));
        QVERIFY(sujet);
        // selectAll and then typing replaces the subject with "Inscription", an edit that has not
        // been posted when the menu switch comes.
        sujet->selectAll();
        QTest::keyClicks(sujet, QStringLiteral("Inscription"));
        w->optFrancais->trigger();
        QCOMPARE(code(), QStringLiteral("Fran\u00e7ais"));
        // The switch writes code 2 to the table, and it also saves the pending subject edit, which
        // is checked next.
        QCOMPARE(
            inst.scalar(QStringLiteral("SELECT \"CodeLangue\" FROM \"tblCFormation\"")).toInt(), 2);
        QCOMPARE(inst.scalar(QStringLiteral("SELECT \"SujetEmail\" FROM \"tblCFormation\"")),
                 QVariant(QStringLiteral("Inscription")));
        w->optEnglish->trigger();
        QCOMPARE(code(), QStringLiteral("English"));
        QVERIFY(events.shown.isEmpty());
    }

    // With CodeLangue set to NULL, startup falls back to English, checks the English menu entry
    // and writes English's code back to the table.
    void nullStoredLanguageStartsInEnglishAndIsStored()
    {
        ShellInstall inst;
        {
            fb::Connection c;
            c.attach(inst.dbPath);
            fb::runScript(c, QStringLiteral("UPDATE \"tblCFormation\" SET \"CodeLangue\" = NULL;"));
        }
        QVERIFY(
            inst.scalar(QStringLiteral("SELECT \"CodeLangue\" FROM \"tblCFormation\"")).isNull());
        EventLog events;
        Velmarin app;
        QVERIFY(app.start(inst.bin));
        QVERIFY(app.mainWindow()->optEnglish->isChecked());
        QCOMPARE(cat::strTitreSeminaires, QStringLiteral("Seminars Management"));
        QCOMPARE(
            inst.scalar(QStringLiteral("SELECT \"CodeLangue\" FROM \"tblCFormation\"")).toInt(),
            int(cat::English));
    }

    // The open help window is retitled where it stands. Asking for help again after the switch
    // loads the French help file, aide.html.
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

    // A file of 4096 'x' bytes is not a usable database, yet start still returns true. Messages
    // from startup are cleared so that only those caused by the switch count. The switch then
    // checks French and retranslates the window without storing anything and without showing a
    // message.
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
