// Deleting a row that other rows belong to: the question counts what goes with it, Yes takes
// everything in one transaction, No leaves everything; a row still needed is refused with a
// message naming what depends on it. And the upgrade step that adds the keys to an older file.
#include "CommandesPage.h"
#include "ContactsPage.h"
#include "Dependances.h"
#include "MaterielPage.h"
#include "Navigator.h"
#include "PersonnelPage.h"
#include "SeminarFixture.h"
#include "SupportTechnique.h"
#include "TMainDemoNetAng.h"
#include "TablesUtilitaires.h"
#include "TqzRptDM.h"
#include "TranslationSwitch.h"
#include "tst_shell_fixture.h"

#include <QProcess>
#include <QTest>
#include <QToolButton>

namespace {
// One of each owner with rows of its own, and a second owner whose rows must stay.
QString centre()
{
    // Rows refer to their owners by the numbers they get in insertion order, 1 and 2; contact 1
    // has calls 1, 2 and 3 with follow-ups on calls 1 and 2, contact 2 has call 4 with one
    // follow-up, and only employee 2 has a time sheet.
    return QStringLiteral(
        "INSERT INTO \"tblContacts\" (\"NomComplet\") VALUES ('Léa Petit');"
        "INSERT INTO \"tblContacts\" (\"NomComplet\") VALUES ('Marc Blanc');"
        "INSERT INTO \"tblAppels\" (\"NoContact\", \"MotifAppel\") VALUES (1, 'Prix');"
        "INSERT INTO \"tblAppels\" (\"NoContact\", \"MotifAppel\") VALUES (1, 'Dates');"
        "INSERT INTO \"tblAppels\" (\"NoContact\", \"MotifAppel\") VALUES (1, 'Salle');"
        "INSERT INTO \"tblAppels\" (\"NoContact\", \"MotifAppel\") VALUES (2, 'Facture');"
        "INSERT INTO \"tblSuivi\" (\"NoAppel\", \"ProchaineAction\") VALUES (1, 'Rappeler');"
        "INSERT INTO \"tblSuivi\" (\"NoAppel\", \"ProchaineAction\") VALUES (2, 'Écrire');"
        "INSERT INTO \"tblSuivi\" (\"NoAppel\", \"ProchaineAction\") VALUES (4, 'Relancer');"
        "INSERT INTO \"tblSupport\" (\"NomDemandeur\") VALUES ('Gill');"
        "INSERT INTO \"tblSupport\" (\"NomDemandeur\") VALUES ('Roy');"
        "INSERT INTO \"tblDetailSupport\" (\"NoDemande\", \"Par\") VALUES (1, 'Ana');"
        "INSERT INTO \"tblDetailSupport\" (\"NoDemande\", \"Par\") VALUES (1, 'Luc');"
        "INSERT INTO \"tblDetailSupport\" (\"NoDemande\", \"Par\") VALUES (2, 'Ana');"
        "INSERT INTO \"tblCommandes\" (\"Par\") VALUES ('Ana');"
        "INSERT INTO \"tblCommandes\" (\"Par\") VALUES ('Luc');"
        "INSERT INTO \"tblDetailCommande\" (\"NoCommande\", \"Description\") VALUES (1, 'Toner');"
        "INSERT INTO \"tblDetailCommande\" (\"NoCommande\", \"Description\") VALUES (1, 'Papier');"
        "INSERT INTO \"tblDetailCommande\" (\"NoCommande\", \"Description\") VALUES (1, 'Stylos');"
        "INSERT INTO \"tblDetailCommande\" (\"NoCommande\", \"Description\") VALUES (2, 'Clés');"
        "INSERT INTO \"tblMaterielPedagogique\" (\"Designation\") VALUES ('Excel 1');"
        "INSERT INTO \"tblMaterielPedagogique\" (\"Designation\") VALUES ('Word 1');"
        "INSERT INTO \"tblDetailMateriel\" (\"NoReference\", \"CodeCours\") VALUES (1, 'XL-1');"
        "INSERT INTO \"tblDetailMateriel\" (\"NoReference\", \"CodeCours\") VALUES (2, 'WD-1');"
        "INSERT INTO \"tblPersonnel\" (\"NomComplet\") VALUES ('Ana Roy');"
        "INSERT INTO \"tblPersonnel\" (\"NomComplet\") VALUES ('Luc Dion');"
        "INSERT INTO \"tblCompetences\" (\"NoMatricule\", \"Competence\") VALUES (1, 'Excel');"
        "INSERT INTO \"tblCompetences\" (\"NoMatricule\", \"Competence\") VALUES (1, 'Word');"
        "INSERT INTO \"tblCompetences\" (\"NoMatricule\", \"Competence\") VALUES (2, 'Excel');"
        "INSERT INTO \"tblCorresPersonnel\" (\"NoMatricule\", \"Objet\") VALUES (1, 'Contrat');"
        "INSERT INTO \"tblUsers\" (\"NoMatricule\", \"UserName\") VALUES (1, 'ana');"
        "INSERT INTO \"tblAbsences\" (\"NoMatricule\", \"NomComplet\") VALUES ('1', 'Ana Roy');"
        "INSERT INTO \"tblAbsences\" (\"NoMatricule\", \"NomComplet\") VALUES ('2', 'Luc Dion');"
        "INSERT INTO \"tblFeuilleTemps\" (\"NoMatricule\", \"HresTravail\") VALUES (2, 35);"
        "INSERT INTO \"tblListeCours\" (\"NomCours\") VALUES ('Excel');"
        "INSERT INTO \"tblListeCours\" (\"NomCours\") VALUES ('Word');"
        "INSERT INTO \"tblTitreCours\" (\"NoCours\", \"TitreCours\") VALUES (1, 'Excel 1');"
        "INSERT INTO \"tblTitreCours\" (\"NoCours\", \"TitreCours\") VALUES (1, 'Excel 2');"
        "INSERT INTO \"tblTitreCours\" (\"NoCours\", \"TitreCours\") VALUES (2, 'Word 1');");
}

// The page that deletes `nav`'s rows, built on the fixture's data module.
QWidget* pageOf(const QString& nav, TqzDM* dm)
{
    // The calls list lives on the same page as the contacts list.
    if (nav == QLatin1String("NavContacts") || nav == QLatin1String("NavAppels"))
        return new ContactsPage(dm);
    if (nav == QLatin1String("NavSupport")) return new SupportTechnique(dm);
    if (nav == QLatin1String("NavCommandes")) return new CommandesPage(dm);
    if (nav == QLatin1String("NavMateriel")) return new MaterielPage(dm);
    if (nav == QLatin1String("NavPersonnel")) return new PersonnelPage(dm);
    if (nav == QLatin1String("NavNomCours")) return new TablesUtilitaires(dm);
    return nullptr;
}

// Counted through TestDb on the file path, not through the data module, in the order of tables.
QList<int> counts(const QString& db, const QStringList& tables)
{
    QList<int> out;
    for (const QString& t : tables)
        out << TestDb::scalarAt(db,
                                QStringLiteral("SELECT COUNT(*) FROM \"") + t + QLatin1Char('"'))
                   .toInt();
    return out;
}

// The user picks row `no` of the navigator's list and clicks its delete button.
void clickDelete(QWidget* page, const QString& navName, const QString& key, int no)
{
    auto* nav = page->findChild<Navigator*>(navName);
    QVERIFY2(nav, qPrintable(navName));
    Dataset* ds = nav->dataSource()->dataset();
    // The list may not be open yet on a page just built; locate needs an open dataset.
    if (!ds->isActive()) ds->open();
    // a call is picked among the calls of its contact
    if (ds->master()) QVERIFY(ds->master()->locate(QStringLiteral("NoContact"), 2));
    QVERIFY(ds->locate(key, no));
    QToolButton* del = nav->findChild<QToolButton*>(QStringLiteral("nbDelete"));
    // A disabled button would not react to the click, so it must be enabled for the test to mean
    // anything.
    QVERIFY(del && del->isEnabled());
    QTest::mouseClick(del, Qt::LeftButton);
}

// Answers the question as the user would, after another workstation did `meanwhile`.
class AnotherWorkstation : public RecordingDialogs
{
public:
    QString db, meanwhile;
    // The other workstation's statements run at the moment the question is answered, after the
    // counts were shown and before the delete begins; the answer itself still comes from the
    // recorded answers.
    bool confirm(const QString& text, const QString& caption) override
    {
        if (!meanwhile.isEmpty()) TestDb::execAt(db, meanwhile);
        return RecordingDialogs::confirm(text, caption);
    }
};

// The schema's keys taken off a fresh file, as an earlier version made it.
void sansCles(const QString& db)
{
    // Every link that names a constraint has it dropped, links without one are skipped, and the
    // orphan table goes too, so the file looks as it did before the upgrade.
    QString script;
    for (const Dependances::Lien& l : Dependances::liens())
        if (l.contrainte)
            script += QStringLiteral("ALTER TABLE \"") + QLatin1String(l.enfant) +
                      QStringLiteral("\" DROP CONSTRAINT ") + QLatin1String(l.contrainte) +
                      QLatin1Char(';');
    script += QStringLiteral("DROP TABLE \"tblOrphelins\";");
    TestDb::execAt(db, script);
}

int foreignKeys(const QString& db)
{
    // Counts every foreign key in the file's system tables, whoever declared it.
    return TestDb::scalarAt(db, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS "
                                               "WHERE RDB$CONSTRAINT_TYPE = 'FOREIGN KEY'"))
        .toInt();
}

// The number of keys the upgrade is expected to leave in the file.
int keysDeclared()
{
    int n = 0;
    for (const Dependances::Lien& l : Dependances::liens())
        if (l.contrainte) ++n;
    return n;
}
} // namespace

class TstDeletes : public QObject
{
    Q_OBJECT
private slots:
    void deleteCountsWhatGoesAndTakesItOnlyOnYes_data()
    {
        QTest::addColumn<QString>("nav");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("no");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QList<int>>("afterYes");

        const QStringList contacts{QStringLiteral("tblContacts"), QStringLiteral("tblAppels"),
                                   QStringLiteral("tblSuivi")};
        const QStringList employes{
            QStringLiteral("tblPersonnel"),       QStringLiteral("tblCompetences"),
            QStringLiteral("tblCorresPersonnel"), QStringLiteral("tblUsers"),
            QStringLiteral("tblAbsences"),        QStringLiteral("tblFeuilleTemps")};
        struct Case
        {
            const char* name;
            const char* nav;
            const char* key;
            int no;
            const char* question;
            QStringList tables;
            QList<int> afterYes;
        };
        // After Yes the counts are the seeded ones minus what went: call 4 leaves {2, 3 of 4, 2 of
        // 3}, and employee 1 leaves {1, 1 of 3, 0, 0, 1 of 2, 1}, the last being employee 2's time
        // sheet.
        const Case cases[] = {
            {"contact with calls and follow-ups",
             "NavContacts",
             "NoContact",
             1,
             "This contact has 3 calls and 2 follow-ups. Delete them all?",
             contacts,
             {1, 1, 1}},
            {"call with a follow-up",
             "NavAppels",
             "NoAppel",
             4,
             "This call has 1 follow-up. Delete it too?",
             contacts,
             {2, 3, 2}},
            {"support request with interventions",
             "NavSupport",
             "NoDemande",
             1,
             "This support request has 2 interventions. Delete them all?",
             {QStringLiteral("tblSupport"), QStringLiteral("tblDetailSupport")},
             {1, 1}},
            {"order with lines",
             "NavCommandes",
             "NoCommande",
             1,
             "This order has 3 order lines. Delete them all?",
             {QStringLiteral("tblCommandes"), QStringLiteral("tblDetailCommande")},
             {1, 1}},
            {"material item used by a course",
             "NavMateriel",
             "NoReference",
             1,
             "This material item has 1 course assignment. Delete it too?",
             {QStringLiteral("tblMaterielPedagogique"), QStringLiteral("tblDetailMateriel")},
             {1, 1}},
            {"employee with a file of their own",
             "NavPersonnel",
             "NoMatricule",
             1,
             "This employee has 2 competencies, 1 letter, 1 user account and 1 absence. Delete "
             "them all?",
             employes,
             {1, 1, 0, 0, 1, 1}},
            {"course name with titles",
             "NavNomCours",
             "NoCours",
             1,
             "This course name has 2 course titles. Delete them all?",
             {QStringLiteral("tblListeCours"), QStringLiteral("tblTitreCours")},
             {1, 1}},
        };
        // Each case gives a Yes row and a No row; the No row carries an empty afterYes, which the
        // test reads as "answer No and expect nothing to change".
        for (const Case& c : cases) {
            for (bool yes : {true, false}) {
                QTest::addRow("%s, %s", c.name, yes ? "Yes" : "No")
                    << QString::fromLatin1(c.nav) << QString::fromLatin1(c.key) << c.no
                    << QString::fromUtf8(c.question) << c.tables
                    << (yes ? c.afterYes : QList<int>{});
            }
        }
    }

    void deleteCountsWhatGoesAndTakesItOnlyOnYes()
    {
        QFETCH(QString, nav);
        QFETCH(QString, key);
        QFETCH(int, no);
        QFETCH(QString, question);
        QFETCH(QStringList, tables);
        QFETCH(QList<int>, afterYes);
        SeminarFixture f(centre());
        // The page is built on the fixture's module, so it deletes through the same datasets that
        // clickDelete positions.
        std::unique_ptr<QWidget> page(pageOf(nav, f.dm.get()));
        const QList<int> before = counts(f.dbPath, tables);
        // The answer is taken from the row: an empty afterYes means No.
        const bool yes = !afterYes.isEmpty();
        f.dlg.answers = {yes};
        clickDelete(page.get(), nav, key, no);
        // Exactly one message, the counting question, is shown before the answer is acted on.
        QCOMPARE(f.dlg.shown, QStringList{question});
        // read back through a connection of its own
        QCOMPARE(counts(f.dbPath, tables), yes ? afterYes : before);
    }

    void employeeWithTimeSheetsIsRefusedWithoutAQuestion()
    {
        SeminarFixture f(centre());
        PersonnelPage page(f.dm.get());
        const QStringList tables{QStringLiteral("tblPersonnel"), QStringLiteral("tblCompetences"),
                                 QStringLiteral("tblFeuilleTemps")};
        const QList<int> before = counts(f.dbPath, tables);
        // A Yes is ready, so had a question been asked the delete would have gone ahead; the shown
        // list proves only the refusal appeared.
        f.dlg.answers = {true};
        clickDelete(&page, QStringLiteral("NavPersonnel"), QStringLiteral("NoMatricule"), 2);
        QCOMPARE(f.dlg.shown,
                 QStringList{QStringLiteral(
                     "This employee cannot be deleted: it has 1 time sheet. Delete those first, "
                     "or clear Active to keep the employee out of the lists.")});
        QCOMPARE(counts(f.dbPath, tables), before);
        // The refused employee stays the current row.
        QCOMPARE(f.dm->PersonnelDS->value(QStringLiteral("NoMatricule")).toInt(), 2);
    }

    // The database has the last word when another workstation acts between the question and
    // the answer: its refusal comes in the user's words, and nothing is half done.
    void anotherWorkstationMeanwhile_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("message");
        QTest::addRow("a time sheet added to the employee")
            << QStringLiteral("INSERT INTO \"tblFeuilleTemps\" (\"NoMatricule\") VALUES (1);")
            << QStringLiteral("This record cannot be deleted: time sheets still depend on it.");
        QTest::addRow("in French")
            << QStringLiteral("INSERT INTO \"tblFeuilleTemps\" (\"NoMatricule\") VALUES (1);")
            << QStringLiteral("Cet enregistrement ne peut pas être supprimé : des feuilles de "
                              "temps en dépendent encore.");
    }

    void anotherWorkstationMeanwhile()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QString, message);
        SeminarFixture f(centre());
        // The switch is made before the page is built, so the page and its messages use French
        // when this row asks for it.
        TranslationSwitch langue;
        if (message.startsWith(QLatin1String("Cet"))) {
            QVERIFY(langue.hasFrench());
            langue.apply(cat::French);
        }
        PersonnelPage page(f.dm.get());
        AnotherWorkstation other;
        other.db = f.dbPath;
        other.meanwhile = meanwhile;
        other.answers = {true};
        clickDelete(&page, QStringLiteral("NavPersonnel"), QStringLiteral("NoMatricule"), 1);
        // Two messages: the question, then the database's refusal put in the user's words.
        QCOMPARE(other.shown.size(), 2);
        QCOMPARE(other.shown.at(1), message);
        // the competencies deleted before the refusal came back with the rollback
        QCOMPARE(counts(f.dbPath, {QStringLiteral("tblPersonnel"), QStringLiteral("tblCompetences"),
                                   QStringLiteral("tblAbsences")}),
                 (QList<int>{2, 3, 2}));
    }

    // Contact 2 is made current in the module, then deleted through another connection, so the new
    // call points at a contact that no longer exists when it is posted.
    void callForAContactDeletedElsewhereIsRefusedInWords()
    {
        SeminarFixture f(centre());
        ContactsPage page(f.dm.get());
        QVERIFY(f.dm->ContactsDS->locate(QStringLiteral("NoContact"), 2));
        TestDb::execAt(f.dbPath, QStringLiteral("DELETE FROM \"tblContacts\" WHERE "
                                                "\"NoContact\" = 2;"));
        auto* nav = page.findChild<Navigator*>(QStringLiteral("NavAppels"));
        QVERIFY(nav);
        QTest::mouseClick(nav->findChild<QToolButton*>(QStringLiteral("nbInsert")), Qt::LeftButton);
        f.dm->AppelsDS->setValue(QStringLiteral("MotifAppel"), QStringLiteral("Rappel"));
        QTest::mouseClick(nav->findChild<QToolButton*>(QStringLiteral("nbPost")), Qt::LeftButton);
        QCOMPARE(f.dlg.shown,
                 QStringList{QStringLiteral(
                     "This record cannot be saved: the contact it belongs to no longer exists. "
                     "Another user may have deleted it meanwhile.")});
        // After the refusal the dataset stays in edit with the typed text, and the database has no
        // row with it.
        QVERIFY(f.dm->AppelsDS->isEditing()); // what was typed is kept
        QCOMPARE(TestDb::scalarAt(f.dbPath, QStringLiteral("SELECT COUNT(*) FROM \"tblAppels\" "
                                                           "WHERE \"MotifAppel\" = 'Rappel'"))
                     .toInt(),
                 0);
    }

    // A file made without the keys, with rows pointing at nothing, started as the program
    // starts: the rows are set aside and said once, then the keys hold.
    void upgradeSetsOrphansAsideAndAddsTheKeys_data()
    {
        QTest::addColumn<bool>("withKeys");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("setAside");
        // Four rows go aside: call 50 of missing contact 99, the follow-up of call 50, which loses
        // its owner when that call goes, the follow-up of missing call 98, and the time sheet of
        // missing employee 77.
        QTest::addRow("earlier file with orphans")
            << false << false
            << QStringLiteral("Some records referred to records that no longer exist. They were "
                              "moved to the table tblOrphelins of the database, where nothing is "
                              "lost:\n- 1 call (tblAppels)\n- 2 follow-ups (tblSuivi)\n- 1 time "
                              "sheet (tblFeuilleTemps)")
            << 4;
        // A file that already has the keys shows no message and sets nothing aside.
        QTest::addRow("file already up to date") << true << false << QString() << 0;
        // A read-only file cannot be changed, so the upgrade reports nothing and leaves its keys,
        // indexes and procedures absent.
        QTest::addRow("read-only earlier file opens as it is") << false << true << QString() << 0;
    }

    void upgradeSetsOrphansAsideAndAddsTheKeys()
    {
        QFETCH(bool, withKeys);
        QFETCH(bool, readOnly);
        QFETCH(QString, message);
        QFETCH(int, setAside);
        ShellInstall inst(QStringLiteral(VQ_EMPTY_DB));
        // These rows all have owners and must survive the upgrade: one contact with its call, one
        // employee with a time sheet.
        TestDb::execAt(inst.dbPath,
                       QStringLiteral("INSERT INTO \"tblContacts\" (\"NomComplet\") VALUES ('A');"
                                      "INSERT INTO \"tblAppels\" (\"NoContact\") VALUES (1);"
                                      "INSERT INTO \"tblPersonnel\" (\"NomComplet\") VALUES ('B');"
                                      "INSERT INTO \"tblFeuilleTemps\" (\"NoMatricule\") VALUES "
                                      "(1);"));
        // The earlier file is built by dropping what the upgrade must recreate, then inserting
        // rows that the keys would have refused.
        if (!withKeys) {
            sansCles(inst.dbPath);
            // made before the turnover lists were read along their own index, before the
            // indexes of names with each spelling apart, and before the lists read seminar
            // after seminar by the database's procedures
            TestDb::execAt(inst.dbPath,
                           QStringLiteral("DROP INDEX IX_TBLENTREPRISE_SEMMONTANT;"
                                          "DROP INDEX IX_TBLENTREPRISE_NOMU;"
                                          "DROP INDEX IX_TBLPARTICIPANTS_NOMCOMPLETU;"
                                          "DROP PROCEDURE \"ChiffreAffairesParEntreprise\";"
                                          "DROP PROCEDURE \"FrequentationParParticipant\";"
                                          "DROP PROCEDURE \"FrequentationParEntreprise\";"
                                          "DROP PROCEDURE \"SeminairesDeLaPeriode\";"));
            // a call of a contact gone with a follow-up, a follow-up of a call gone, a time
            // sheet of an employee gone
            TestDb::execAt(inst.dbPath,
                           QStringLiteral("INSERT INTO \"tblAppels\" (\"NoAppel\", \"NoContact\", "
                                          "\"MotifAppel\") VALUES (50, 99, 'Perdu');"
                                          "INSERT INTO \"tblSuivi\" (\"NoAppel\") VALUES (50);"
                                          "INSERT INTO \"tblSuivi\" (\"NoAppel\") VALUES (98);"
                                          "INSERT INTO \"tblFeuilleTemps\" (\"NoMatricule\", "
                                          "\"HresTravail\") VALUES (77, 7.5);"));
        }
        // The file is turned read-only with the engine's gfix tool before any module attaches; the
        // row is skipped when the tool is absent or fails within 60 seconds.
        if (readOnly) {
            QProcess gfix;
            gfix.start(QStringLiteral("gfix"),
                       {QStringLiteral("-mode"), QStringLiteral("read_only"), inst.dbPath});
            if (!gfix.waitForFinished(60000) || gfix.exitCode() != 0)
                QSKIP("gfix (firebird3.0-utils) is needed to make a read-only database");
        }
        // An up-to-date file starts with all the declared keys, an earlier one with none; a
        // read-only file must end with that same count.
        const int keys = withKeys ? keysDeclared() : 0;
        {
            // The objects are created in the order the program starts them, and FormCreate runs
            // the start-up with its upgrade; the block ends so all are gone before the second
            // start.
            EventLog events;
            TqzDM dm(inst.bin);
            TqzRptDM rpt;
            TMainDemoNetAng w;
            QVERIFY(w.FormCreate());
            QCOMPARE(dm.qzDatabase()->isConnected(), true);
            QCOMPARE(events.shown, message.isEmpty() ? QStringList() : QStringList{message});
            // Nothing is left pending and no error is recorded, even for the read-only file that
            // was left as it was.
            QVERIFY2(dm.miseAJour().enAttente.isEmpty() && dm.miseAJour().erreur.isEmpty(),
                     qPrintable(dm.miseAJour().enAttente.join(QLatin1Char(' ')) +
                                dm.miseAJour().erreur));
            QCOMPARE(foreignKeys(inst.dbPath), readOnly ? keys : keysDeclared());
            // The three indexes dropped for the earlier file are back unless the file could not be
            // written.
            QCOMPARE(TestDb::scalarAt(inst.dbPath,
                                      QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES WHERE "
                                                     "RDB$INDEX_NAME IN "
                                                     "('IX_TBLENTREPRISE_SEMMONTANT', "
                                                     "'IX_TBLENTREPRISE_NOMU', "
                                                     "'IX_TBLPARTICIPANTS_NOMCOMPLETU')"))
                         .toInt(),
                     readOnly && !withKeys ? 0 : 3);
            // Counts every procedure in the file, so after the upgrade the four recreated ones are
            // the only ones.
            QCOMPARE(
                TestDb::scalarAt(inst.dbPath, QStringLiteral("SELECT COUNT(*) FROM RDB$PROCEDURES"))
                    .toInt(),
                readOnly && !withKeys ? 0 : 4);
            // The read-only row stops here; the remaining checks need the upgraded file.
            if (readOnly) return;
            // what the attendance list reads works for another workstation too
            QCOMPARE(TestDb::scalarAt(inst.dbPath,
                                      QStringLiteral("SELECT COUNT(*) FROM "
                                                     "\"FrequentationParParticipant\"(NULL, NULL)"))
                         .toInt(),
                     0);
            // Every orphan inserted above is in tblOrphelins, one row each.
            QCOMPARE(TestDb::scalarAt(inst.dbPath,
                                      QStringLiteral("SELECT COUNT(*) FROM \"tblOrphelins\""))
                         .toInt(),
                     setAside);
            // the rows that had an owner stay where they were
            QCOMPARE(
                TestDb::scalarAt(inst.dbPath, QStringLiteral("SELECT COUNT(*) FROM \"tblAppels\""))
                    .toInt(),
                1);
            if (setAside > 0) {
                // The time sheet's columns are kept as text in Contenu, as "name":value pairs, so
                // its employee number and hours are checked there.
                const QString kept =
                    TestDb::scalarAt(inst.dbPath,
                                     QStringLiteral("SELECT \"Contenu\" FROM \"tblOrphelins\" "
                                                    "WHERE \"NomTable\" = 'tblFeuilleTemps'"))
                        .toString();
                QVERIFY2(kept.contains(QLatin1String("\"NoMatricule\":77")) &&
                             kept.contains(QLatin1String("\"HresTravail\":7.5")),
                         qPrintable(kept));
            }
            // another workstation cannot make an orphan any more
            for (const char* orphan :
                 {"INSERT INTO \"tblAppels\" (\"NoContact\") VALUES (99);",
                  "INSERT INTO \"tblFeuilleTemps\" (\"NoMatricule\") VALUES (99);"}) {
                try {
                    TestDb::execAt(inst.dbPath, QString::fromLatin1(orphan));
                    QFAIL(orphan);
                } catch (const fb::Error& e) {
                    QVERIFY2(e.hasCode(fb::ForeignKey), qPrintable(e.text()));
                }
            }
            // The module is ended before the block closes, ahead of the second start on the same
            // file.
            dm.TerminerApp();
        }
        // the next start has nothing to say
        EventLog events;
        TqzDM dm(inst.bin);
        TqzRptDM rpt;
        TMainDemoNetAng w;
        QVERIFY(w.FormCreate());
        QCOMPARE(events.shown, QStringList());
        QVERIFY(dm.miseAJour().ajoutees.isEmpty());
        dm.TerminerApp();
    }
};

// QTEST_MAIN supplies the application object that the pages and the main window need.
QTEST_MAIN(TstDeletes)
#include "tst_deletes.moc"
