/*
 * Tests the seminars module against a fixture database seeded by centre(). Each test builds a
 * Page, or a pair of ModuleHosts in the last test, over two bare panels. It then drives widgets
 * looked up by object name, or calls the page's handlers directly. Results are read back from
 * datasets, from the messages collected in f.dlg.shown, from printed link titles and from direct
 * database counts. Tests that look at f.dlg.shown clear it just before the action under test, so
 * messages raised while setting up are not counted.
 */
#include "Catalogue.h"
#include "DateEdit.h"
#include "DbControls.h"
#include "Grid.h"
#include "LookupBox.h"
#include "ModuleHost.h"
#include "Navigator.h"
#include "PrintLinks.h"
#include "RechercheParticipants.h"
#include "RecordInspector.h"
#include "SeminaireDates.h"
#include "SeminaireRecord.h"
#include "SeminairesModule.h"
#include "SeminairesPage.h"
#include "SeminarFixture.h"
#include "StatutSeminaires.h"
#include "dataset/DatasetModel.h"

#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {
// Seminars 1..4 around fixed days; seminar 5 starts in the future (relative to today).
QString centre()
{
    // The tests take the seminars to be numbered 1 to 5 in insertion order. The detail, company
    // and participant rows refer to those numbers: seminar 1 has Anne Roy in Salle A on 2 March
    // and company ACME with Léa Petit, and seminar 3 has Salle A on 16 March. Seminar 4 shares
    // seminar 3's course and start day, and seminar 5 starts ten days after today with Paul Gill,
    // Globex and Marc Blanc. WD-1 has a NULL level and no material. Paul Gill's competence is
    // spelt in lower case.
    return QStringLiteral(
        "INSERT INTO \"tblCatalogue\" (\"CodeCours\", \"NomCours\", \"TitreCours\", \"Niveau\", "
        "\"DureeEnHres\", \"DureeEnJours\", \"Langue\", \"CoutHoraire\", \"CoutJour\") "
        "VALUES ('XL-1', 'Excel', 'Excel avancé', 'Avancé', 21, 3, 'Français', 95.5, 650);"
        "INSERT INTO \"tblCatalogue\" (\"CodeCours\", \"NomCours\", \"TitreCours\", \"Niveau\") "
        "VALUES ('WD-1', 'Word', 'Word de base', NULL);"
        "INSERT INTO \"tblMaterielPedagogique\" (\"Designation\", \"TypeMateriel\", "
        "\"QuantiteEnStock\") VALUES ('Manuel Excel', 'Livre', 5);"
        "INSERT INTO \"tblMaterielPedagogique\" (\"Designation\", \"TypeMateriel\", "
        "\"QuantiteEnStock\") VALUES ('Clé Excel', 'Clé USB', 5);"
        "INSERT INTO \"tblDetailMateriel\" (\"NoReference\", \"CodeCours\", \"NomCours\") VALUES "
        "(1, 'XL-1', 'Excel');"
        "INSERT INTO \"tblDetailMateriel\" (\"NoReference\", \"CodeCours\", \"NomCours\") VALUES "
        "(2, 'XL-1', 'Excel');"
        "INSERT INTO \"tblPersonnel\" (\"Nom\", \"Prenom\", \"NomComplet\") VALUES ('Roy', 'Anne', "
        "'Anne Roy');"
        "INSERT INTO \"tblPersonnel\" (\"Nom\", \"Prenom\", \"NomComplet\") VALUES ('Gill', "
        "'Paul', 'Paul Gill');"
        "INSERT INTO \"tblCompetences\" (\"NoMatricule\", \"NomFormateur\", \"Competence\") VALUES "
        "(1, 'Anne Roy', 'Excel');"
        "INSERT INTO \"tblCompetences\" (\"NoMatricule\", \"NomFormateur\", \"Competence\") VALUES "
        "(2, 'Paul Gill', 'excel');"
        "INSERT INTO \"tblSallesFormation\" (\"NomSalle\") VALUES ('Salle A');"
        "INSERT INTO \"tblSeminaires\" (\"CodeCours\", \"NomCours\", \"TitreCours\", "
        "\"DateDebut\", \"DateFin\", \"TypeSession\", \"HresParJour\", \"ConseillerFormation\", "
        "\"StatutCours\") "
        "VALUES ('XL-1', 'Excel', 'Excel avancé', DATE '2026-03-02', DATE '2026-03-04', 'Inter', "
        "7, 'Anne Roy', 'O');"
        "INSERT INTO \"tblSeminaires\" (\"CodeCours\", \"NomCours\", \"TitreCours\", "
        "\"DateDebut\") VALUES ('WD-1', 'Word', 'Word de base', DATE '2026-03-09');"
        "INSERT INTO \"tblSeminaires\" (\"CodeCours\", \"NomCours\", \"TitreCours\", "
        "\"DateDebut\") VALUES ('XL-1', 'Excel', 'Excel avancé', DATE '2026-03-16');"
        "INSERT INTO \"tblSeminaires\" (\"CodeCours\", \"NomCours\", \"TitreCours\", "
        "\"DateDebut\") VALUES ('XL-1', 'Excel', 'Excel avancé', DATE '2026-03-16');"
        "INSERT INTO \"tblSeminaires\" (\"CodeCours\", \"NomCours\", \"TitreCours\", "
        "\"DateDebut\") VALUES ('XL-1', 'Excel', 'Excel avancé', CURRENT_DATE + 10);"
        "INSERT INTO \"tblDetailSeminaire\" (\"NoSeminaire\", \"DateSeminaire\", \"Salle\", "
        "\"Formateur\") VALUES (1, DATE '2026-03-02', 'Salle A', 'Anne Roy');"
        "INSERT INTO \"tblDetailSeminaire\" (\"NoSeminaire\", \"DateSeminaire\", \"Salle\", "
        "\"Formateur\") VALUES (3, DATE '2026-03-16', 'Salle A', 'Anne Roy');"
        "INSERT INTO \"tblDetailSeminaire\" (\"NoSeminaire\", \"DateSeminaire\", \"Salle\", "
        "\"Formateur\") VALUES (5, CURRENT_DATE + 10, 'Salle A', 'Paul Gill');"
        "INSERT INTO \"tblEntreprise\" (\"NoSeminaire\", \"NomEntreprise\") VALUES (1, 'ACME');"
        "INSERT INTO \"tblParticipants\" (\"NoEntreprise\", \"NomCompletParticipant\") VALUES (1, "
        "'Léa Petit');"
        "INSERT INTO \"tblEntreprise\" (\"NoSeminaire\", \"NomEntreprise\") VALUES (5, 'Globex');"
        "INSERT INTO \"tblParticipants\" (\"NoEntreprise\", \"NomCompletParticipant\") VALUES (2, "
        "'Marc Blanc');");
}

// Members are built in declaration order, so the fixture database and both panels exist before the
// constructor body installs the module on them.
struct Page
{
    SeminarFixture f{centre()};
    QWidget pnlSeminaires, pnlFormateurs;
    SeminairesModule mod;
    Page() { mod.install(f.dm.get(), &pnlSeminaires, &pnlFormateurs); }
    // Searches the seminars panel first, then the instructors panel. A missing name stops the test
    // run through qFatal instead of handing back a null pointer.
    template <typename T> T* w(const char* name)
    {
        T* found = pnlSeminaires.findChild<T*>(QString::fromLatin1(name));
        if (!found) found = pnlFormateurs.findChild<T*>(QString::fromLatin1(name));
        if (!found) qFatal("no widget %s", name);
        return found;
    }
    // Reads every NoSeminaire of the seminar list and sorts the numbers, so the comparison with an
    // expected list does not depend on the list's order.
    QList<int> listed()
    {
        QList<int> out;
        Dataset* ds = f.dm->SeminairesDS;
        // All rows are fetched before rowCount is read.
        ds->fetchAll();
        for (int r = 0; r < ds->rowCount(); ++r)
            out << ds->value(r, QStringLiteral("NoSeminaire")).toInt();
        std::sort(out.begin(), out.end());
        return out;
    }
    // The registrations page counts as usable only when tab 1 is enabled and its page widget is
    // enabled as well.
    bool inscriptionsEnabled()
    {
        auto* pg = w<QTabWidget>("PgInscriptions");
        return pg->isTabEnabled(1) && pg->widget(1)->isEnabled();
    }
};
} // namespace

class TstSeminars : public QObject
{
    Q_OBJECT
private slots:
    // Worked cases: from 9 March alone gives 2, 3, 4 and the future 5, while seminar 1 on 2 March
    // drops out. Until 9 March alone gives 1 and 2. 16 to 16 gives the two seminars starting that
    // day, 3 and 4. Refused rows carry {99}, but the test returns before comparing rows for them.
    void showByPeriod_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("message");
        const QDate d2(2026, 3, 2), d9(2026, 3, 9), d16(2026, 3, 16);
        QTest::addRow("start only, that day included")
            << d9 << QDate() << QList<int>{2, 3, 4, 5} << QString();
        QTest::addRow("end only, past seminars included")
            << QDate() << d9 << QList<int>{1, 2} << QString();
        QTest::addRow("both, bounds inclusive") << d2 << d16 << QList<int>{1, 2, 3, 4} << QString();
        QTest::addRow("equal dates") << d16 << d16 << QList<int>{3, 4} << QString();
        QTest::addRow("end one day before start")
            << d9 << d9.addDays(-1) << QList<int>{99} << cat::strDateInvalide;
        QTest::addRow("neither") << QDate() << QDate() << QList<int>{99} << cat::strPromptDate;
        QTest::addRow("range without seminar")
            << QDate(2020, 1, 1) << QDate(2020, 1, 2) << QList<int>{} << QString();
    }
    void showByPeriod()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QList<int>, rows);
        QFETCH(QString, message);
        // The seminar list is first narrowed to a tail matching no row. A refused Show must leave
        // exactly that last SQL part in place.
        Page p;
        // a known list beforehand, to see that refused Shows leave it alone
        p.f.dm->RemplacerSQL(p.f.dm->SeminairesDS,
                             QStringLiteral("SELECT * FROM \"tblSeminaires\""),
                             QStringLiteral("WHERE \"NoSeminaire\" = 99 OR 1 = 0"));
        p.f.dm->SeminairesDS->open();
        p.w<DateEdit>("cboDateDebutSeminaire")->setDate(from);
        p.w<DateEdit>("cboDateFinSeminaire")->setDate(to);
        p.f.dlg.shown.clear();
        p.w<QPushButton>("btnAfficherSeminaires")->click();
        // A refusal must raise exactly the expected message and keep the previous WHERE part of
        // the list's SQL.
        if (!message.isEmpty()) {
            QCOMPARE(p.f.dlg.shown, QStringList{message});
            QCOMPARE(p.f.dm->SeminairesDS->sql().last(),
                     QStringLiteral("WHERE \"NoSeminaire\" = 99 OR 1 = 0"));
            return;
        }
        QVERIFY(p.f.dlg.shown.isEmpty());
        QCOMPARE(p.listed(), rows);
        // The registrations tab must be enabled exactly when the list holds rows. With an empty
        // list, the seminar view must be empty too.
        QCOMPARE(p.inscriptionsEnabled(), !rows.isEmpty());
        if (rows.isEmpty()) QCOMPARE(p.f.dm->VueSeminaireDS->rowCount(), 0);
    }

    void pagesFollowTheCurrentSeminar()
    {
        // Showing from 1 March lists all five seminars. The test expects seminar 1 to be current
        // afterwards, since its view row names Léa Petit.
        Page p;
        p.w<DateEdit>("cboDateDebutSeminaire")->setDate(QDate(2026, 3, 1));
        p.w<QPushButton>("btnAfficherSeminaires")->click();
        QVERIFY(p.inscriptionsEnabled());
        QCOMPARE(p.f.dm->VueSeminaireDS->value(QStringLiteral("NomCompletParticipant")).toString(),
                 QStringLiteral("Léa Petit"));
        // An inserted row has no number yet, so the registrations tab is disabled and the current
        // seminar number reads -1.
        p.f.dm->SeminairesDS->insert(); // a new, unsaved seminar
        QVERIFY(!p.inscriptionsEnabled());
        QCOMPARE(p.mod.page->NoSeminaireCourant(), -1);
        p.f.dm->SeminairesDS->cancel();
        // After the insert is cancelled, a double-click on the list must switch the registrations
        // control to tab 1.
        p.mod.page->GrilleListeSeminairesDblClick();
        QCOMPARE(p.w<QTabWidget>("PgInscriptions")->currentIndex(), 1);
    }

    // Printed lists are titled with what they show, not with their link's name.
    void printedTitlesNameWhatTheListsShow_data()
    {
        // Each row gives the picker dates to Show with and the seminar-list title expected
        // afterwards. Dates appear in the day, short month, year form.
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("seminars");
        const QDate d2(2026, 3, 2), j30(2026, 6, 30);
        QTest::addRow("list never shown") << QDate() << QDate() << QStringLiteral("Seminars");
        QTest::addRow("period") << d2 << j30
                                << QStringLiteral("Seminars from 2 Mar 2026 to 30 Jun 2026");
        QTest::addRow("start only") << d2 << QDate() << QStringLiteral("Seminars from 2 Mar 2026");
        QTest::addRow("end only") << QDate() << j30 << QStringLiteral("Seminars until 30 Jun 2026");
    }
    void printedTitlesNameWhatTheListsShow()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, seminars);
        // Before any Show, the class-list link is titled with its plain label.
        Page p;
        TComponentPrinter* printer = TComponentPrinter::instance();
        QCOMPARE(printer->linkTitle(QStringLiteral("ImprimerGrilleListeClasse")),
                 QStringLiteral("Class list"));
        // The "list never shown" row skips the Show, so its seminar title stays the plain label.
        if (from.isValid() || to.isValid()) {
            p.w<DateEdit>("cboDateDebutSeminaire")->setDate(from);
            p.w<DateEdit>("cboDateFinSeminaire")->setDate(to);
            p.w<QPushButton>("btnAfficherSeminaires")->click();
        }
        // what the list shows, not what the pickers hold since
        p.w<DateEdit>("cboDateDebutSeminaire")->setDate(QDate(2027, 1, 4));
        // The title must come from the last Show, not from the start picker changed to January
        // 2027 just above.
        QCOMPARE(printer->linkTitle(QStringLiteral("ImprimerGrilleListeSeminaires")), seminars);
        // With seminar 1 current, the class and registered-companies titles gain its course code
        // and start day. The all-companies title stays plain.
        showSeminar(p.f.dm.get(), p.mod.page, 1);
        const QString classList = QStringLiteral("Class list — XL-1, 2 Mar 2026");
        QCOMPARE(printer->linkTitle(QStringLiteral("ImprimerGrilleListeClasse")), classList);
        QCOMPARE(printer->linkTitle(QStringLiteral("ImprimerGrilleListeZadaruvorud")),
                 QStringLiteral("Registered companies — XL-1, 2 Mar 2026"));
        QCOMPARE(printer->linkTitle(QStringLiteral("ImprimerGrilleListeAllZadaruvorud")),
                 QStringLiteral("All companies"));
        // The printed-page check needs pdftotext on the path. Without it the test ends here after
        // the title checks.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("classe.pdf"));
        QVERIFY(printer->printToPdf(QStringLiteral("ImprimerGrilleListeClasse"), pdf));
        QProcess text;
        // The "-" argument sends the extracted text to standard output, which is read below. The
        // wait allows up to 60 seconds.
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(page.contains(classList) && page.contains(QStringLiteral("Léa Petit")),
                 qPrintable(page));
        // The link's own name must not appear on the printed page.
        QVERIFY(!page.contains(QStringLiteral("ListeClasse")));
    }

    void startPickerOpensOnToday()
    {
        Page p;
        auto* d = p.w<DateEdit>("cboDateDebutSeminaire");
        // An earlier date is set first, so the check shows that opening the drop-down replaces any
        // date with today's.
        d->setDate(QDate(2001, 1, 1));
        p.mod.page->cboDateDebutSeminaireDropDown();
        QCOMPARE(d->date(), QDate::currentDate());
    }

    void courseChoiceCopiesTheCourse_data()
    {
        // append chooses between a new row and an existing seminar put into edit mode. code is the
        // catalogue course chosen in the lookup.
        QTest::addColumn<bool>("append");
        QTest::addColumn<QString>("code");
        QTest::addRow("saved seminar, course with two materials")
            << false << QStringLiteral("XL-1");
        QTest::addRow("new seminar, course without material and null values")
            << true << QStringLiteral("WD-1");
    }
    void courseChoiceCopiesTheCourse()
    {
        QFETCH(bool, append);
        QFETCH(QString, code);
        Page p;
        Dataset* sem = p.f.dm->SeminairesDS;
        p.f.dm->RemplacerSQL(sem, QStringLiteral("SELECT * FROM \"tblSeminaires\""),
                             QStringLiteral("WHERE \"NoSeminaire\" = 1"));
        sem->open();
        // Setting NomCours by hand puts seminar 1 into Edit. The course choice must then overwrite
        // that value with the catalogue name.
        if (append)
            sem->append();
        else
            sem->setValue(QStringLiteral("NomCours"), QStringLiteral("edited by hand"));
        // These scheduling fields belong to the seminar, not to the course. Their values are taken
        // before the choice and must be unchanged after it.
        const QStringList kept{
            QStringLiteral("DateDebut"),           QStringLiteral("DateFin"),
            QStringLiteral("TypeSession"),         QStringLiteral("HresParJour"),
            QStringLiteral("ConseillerFormation"), QStringLiteral("StatutCours")};
        QVariantList before;
        for (const QString& k : kept)
            before << sem->value(k);
        // The course lookup is reached through the record inspector's row named
        // insSeminaireslkpCodeCours.
        auto* box = p.mod.page->record()
                        ->inspector()
                        ->row(QStringLiteral("insSeminaireslkpCodeCours"))
                        ->lookupBox();
        QVERIFY(box);
        const int i = box->findText(code);
        QVERIFY(i >= 0);
        box->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand as a user's
        // pick would.
        emit box->activated(i);
        p.f.dlg.shown.clear();
        p.mod.page->record()->insSeminaireslkpCodeCoursCloseUp(true);
        // The choice only fills fields: the row must stay in Insert or Edit, with nothing posted.
        QCOMPARE(sem->state(), append ? Dataset::Insert : Dataset::Edit);
        for (int k = 0; k < kept.size(); ++k)
            QCOMPARE(sem->value(kept[k]), before[k]);
        // XL-1 has two materials. The fields must hold the one with reference 1, "Manuel Excel" of
        // type "Livre", and no message is raised.
        if (code == QLatin1String("XL-1")) {
            QCOMPARE(sem->value(QStringLiteral("NomCours")).toString(), QStringLiteral("Excel"));
            QCOMPARE(sem->value(QStringLiteral("NiveauCours")).toString(),
                     QStringLiteral("Avancé"));
            QCOMPARE(sem->value(QStringLiteral("CoutHoraire")).toDouble(), 95.5);
            QCOMPARE(sem->value(QStringLiteral("DureeEnJours")).toDouble(), 3.0);
            QCOMPARE(sem->value(QStringLiteral("LangueCours")).toString(),
                     QStringLiteral("Français"));
            QCOMPARE(sem->value(QStringLiteral("TitreMateriel")).toString(),
                     QStringLiteral("Manuel Excel"));
            QCOMPARE(sem->value(QStringLiteral("TypeMateriel")).toString(),
                     QStringLiteral("Livre"));
            QVERIFY(p.f.dlg.shown.isEmpty());
        } else {
            QCOMPARE(sem->value(QStringLiteral("NomCours")).toString(), QStringLiteral("Word"));
            QCOMPARE(sem->value(QStringLiteral("NiveauCours")).toString(),
                     QString()); // null clears
            QVERIFY(sem->value(QStringLiteral("CoutHoraire")).isNull());
            QCOMPARE(p.f.dlg.shown, QStringList{QStringLiteral(
                                        "No supplies have been allocated for this course")});
            QCOMPARE(sem->value(QStringLiteral("TitreMateriel")).toString(), QString());
        }
        // nothing saved by the choice
        QCOMPARE(p.f.dm->CodeCoursDS->value(QStringLiteral("CodeCours")).toString(), code);
    }

    void instructorListNarrowsAndWidens()
    {
        Page p;
        p.f.dm->RemplacerSQL(p.f.dm->SeminairesDS,
                             QStringLiteral("SELECT * FROM \"tblSeminaires\""),
                             QStringLiteral("WHERE \"NoSeminaire\" = 1"));
        // Seminar 1 is an Excel course.
        p.f.dm->SeminairesDS->open();
        auto* box = p.w<LookupBox>("cboFormateur");
        // On entering the box, the instructor list is narrowed to people whose competence matches
        // the course name. Closing the list widens it again to both people in tblPersonnel.
        p.mod.page->dates()->cboFormateurEnter();
        QCOMPARE(box->count(), 1); // "excel" in lower case is another competence
        QCOMPARE(box->itemText(0), QStringLiteral("Anne Roy"));
        p.mod.page->dates()->cboFormateurCloseUp();
        QCOMPARE(box->count(), 2);
    }

    void conflictChecks_data()
    {
        // Each row gives the seminar number passed as the one being edited, whether the instructor
        // or the room check runs, the name checked, the day, and whether a warning is expected.
        QTest::addColumn<int>("seminar");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("warned");
        // Seminar 1's day row puts Anne Roy in Salle A on 2 March, and seminar 3's puts Salle A on
        // 16 March. A clash is reported only when the booking belongs to a seminar other than the
        // given one. With -1, no warning is expected even though Salle A is booked.
        QTest::addRow("instructor busy with another seminar that day")
            << 2 << QStringLiteral("instructor") << QStringLiteral("Anne Roy") << QDate(2026, 3, 2)
            << true;
        QTest::addRow("same instructor another day")
            << 2 << QStringLiteral("instructor") << QStringLiteral("Anne Roy") << QDate(2026, 3, 3)
            << false;
        QTest::addRow("own seminar's day")
            << 1 << QStringLiteral("instructor") << QStringLiteral("Anne Roy") << QDate(2026, 3, 2)
            << false;
        QTest::addRow("room taken by another seminar")
            << 4 << QStringLiteral("room") << QStringLiteral("Salle A") << QDate(2026, 3, 16)
            << true;
        QTest::addRow("room on own seminar's day")
            << 3 << QStringLiteral("room") << QStringLiteral("Salle A") << QDate(2026, 3, 16)
            << false;
        QTest::addRow("seminar never saved")
            << -1 << QStringLiteral("room") << QStringLiteral("Salle A") << QDate(2026, 3, 16)
            << false;
    }
    void conflictChecks()
    {
        QFETCH(int, seminar);
        QFETCH(QString, check);
        QFETCH(QString, value);
        QFETCH(QDate, day);
        QFETCH(bool, warned);
        Page p;
        // The day is passed as text in DateEdit's format, the same form used in the expected
        // message.
        const QString dayText = DateEdit::format(day);
        p.f.dlg.shown.clear();
        if (check == QLatin1String("instructor"))
            p.mod.page->dates()->VerifierConflitHoraire(value, dayText, seminar);
        else
            p.mod.page->dates()->VerifierConflitSalle(value, dayText, seminar);
        if (!warned) {
            QVERIFY(p.f.dlg.shown.isEmpty());
            return;
        }
        // The expected warning names the instructor or room and the day, in the order value then
        // day.
        const QString expected =
            check == QLatin1String("instructor")
                ? QStringLiteral("Schedule conflict with %1 the %2").arg(value, dayText)
                : QStringLiteral("Room conflict with %1 the %2").arg(value, dayText);
        QCOMPARE(p.f.dlg.shown, QStringList{expected});
    }

    void rowsOfANewSeminarGetItsNumber()
    {
        Page p;
        // Seminar 1 is made current first.
        showSeminar(p.f.dm.get(), p.mod.page, 1);
        Dataset* sem = p.f.dm->SeminairesDS;
        Dataset* jours = p.f.dm->DetailSeminaireDS;
        // The new seminar is not posted, so it has no number and the registrations tab stays
        // disabled.
        QVERIFY(p.w<Navigator>("NavSeminaire")->trigger(Navigator::Insert));
        sem->setValue(QStringLiteral("NomCours"), QStringLiteral("Word"));
        QVERIFY(!p.inscriptionsEnabled()); // no number yet
        // a day added to the seminar being typed: the seminar is saved first
        auto* navJours = p.w<Navigator>("NavDateSeminaire");
        // Inserting a day row must post the typed seminar first, leaving it in Browse with a
        // number. That number is above 5 because five seminars are seeded.
        QVERIFY(navJours->trigger(Navigator::Insert));
        QCOMPARE(sem->state(), Dataset::Browse);
        const int no = sem->value(QStringLiteral("NoSeminaire")).toInt();
        QVERIFY(no > 5);
        QVERIFY(p.inscriptionsEnabled());
        p.w<DbDateEdit>("cboDateSeminaire")->setText(QStringLiteral("2026-05-04"));
        // Posting the day must store exactly one detail row in the database for the new number,
        // and the day row must carry that number.
        QVERIFY(navJours->trigger(Navigator::Post));
        QCOMPARE(TestDb::scalarAt(
                     p.f.dbPath,
                     QStringLiteral(
                         "SELECT COUNT(*) FROM \"tblDetailSeminaire\" WHERE \"NoSeminaire\" = ?"),
                     no)
                     .toInt(),
                 1);
        QCOMPARE(jours->value(QStringLiteral("NoSeminaire")).toInt(), no);
        // registrations of a seminar being typed: the double-click saves it first
        QVERIFY(p.w<Navigator>("NavSeminaire")->trigger(Navigator::Insert));
        sem->setValue(QStringLiteral("NomCours"), QStringLiteral("Excel"));
        // The double-click must post the second typed seminar before the registrations tab opens,
        // without raising any message.
        emit p.w<Grid>("GrilleListeSeminaires")
            ->doubleClicked(sem->currentRow(), QStringLiteral("NomCours"));
        QCOMPARE(sem->state(), Dataset::Browse);
        QVERIFY(p.inscriptionsEnabled());
        QVERIFY(p.f.dlg.shown.isEmpty());
        // No detail row may be stored without a seminar number.
        QCOMPARE(
            TestDb::scalarAt(
                p.f.dbPath,
                QStringLiteral(
                    "SELECT COUNT(*) FROM \"tblDetailSeminaire\" WHERE \"NoSeminaire\" IS NULL"))
                .toInt(),
            0);
    }

    void aDayWithoutASeminarIsRefused()
    {
        Page p;
        // no seminar listed at all
        p.f.dm->RemplacerSQL(p.f.dm->SeminairesDS,
                             QStringLiteral("SELECT * FROM \"tblSeminaires\""),
                             QStringLiteral("WHERE 1 = 0"));
        p.f.dm->SeminairesDS->open();
        auto* navJours = p.w<Navigator>("NavDateSeminaire");
        QVERIFY(navJours->trigger(Navigator::Insert));
        p.w<DbDateEdit>("cboDateSeminaire")->setText(QStringLiteral("2026-05-04"));
        // Posting a day with no seminar must be refused with one message and must leave no detail
        // row without a number in the database.
        QVERIFY(!navJours->trigger(Navigator::Post));
        QCOMPARE(p.f.dlg.shown.size(), 1);
        QCOMPARE(
            TestDb::scalarAt(
                p.f.dbPath,
                QStringLiteral(
                    "SELECT COUNT(*) FROM \"tblDetailSeminaire\" WHERE \"NoSeminaire\" IS NULL"))
                .toInt(),
            0);
    }

    void checksReadTheRowAndRunWhateverComesFirst()
    {
        Page p;
        // Seminar 2 is a Word course. Anne Roy teaching on 2 March clashes with seminar 1's day,
        // in both instructor and room.
        showSeminar(p.f.dm.get(), p.mod.page, 2); // Word: nobody competent, the list is narrowed
        Dataset* jours = p.f.dm->DetailSeminaireDS;
        auto* navJours = p.w<Navigator>("NavDateSeminaire");
        const QString day = DateEdit::format(QDate(2026, 3, 2));
        // The expected warnings are built from the same catalogue strings and date format that the
        // checks use.
        const QString busy = cat::format(cat::strConflitHoraire, {QStringLiteral("Anne Roy"), day});
        const QString taken = cat::format(cat::strConflitSalle, {QStringLiteral("Salle A"), day});
        // instructor and room first, the day last: both checked with the row's values
        QVERIFY(navJours->trigger(Navigator::Insert));
        jours->setValue(QStringLiteral("Formateur"), QStringLiteral("Anne Roy"));
        jours->setValue(QStringLiteral("Salle"), QStringLiteral("Salle A"));
        p.f.dlg.shown.clear();
        p.w<DbDateEdit>("cboDateSeminaire")->setText(QStringLiteral("2026-03-02"));
        // Entering the day last must run both checks from the row's stored instructor and room,
        // the instructor check first.
        QCOMPARE(p.f.dlg.shown, (QStringList{busy, taken}));
        // The warnings do not block the post.
        QVERIFY(navJours->trigger(Navigator::Post));
        // the day first, the instructor chosen from the list afterwards: checked then
        QVERIFY(navJours->trigger(Navigator::Insert));
        p.w<DbDateEdit>("cboDateSeminaire")->setText(QStringLiteral("2026-03-02"));
        auto* box = p.w<LookupBox>("cboFormateur");
        p.f.dlg.shown.clear();
        // The pick is done through the popup, as a user would do it. QTRY_COMPARE keeps polling
        // because the check may run only after the popup has closed and events have been
        // processed. Only the instructor warning is expected, since this row has no room.
        box->showPopup();
        const int i = box->findText(QStringLiteral("Anne Roy"));
        QVERIFY(i >= 0);
        box->setCurrentIndex(i);
        emit box->activated(i);
        box->hidePopup();
        QTRY_COMPARE(p.f.dlg.shown, QStringList{busy});
    }

    void roomWithoutADay()
    {
        Page p;
        p.f.dm->RemplacerSQL(p.f.dm->SeminairesDS,
                             QStringLiteral("SELECT * FROM \"tblSeminaires\""),
                             QStringLiteral("WHERE \"NoSeminaire\" = 2"));
        p.f.dm->SeminairesDS->open();
        p.f.dm->DetailSeminaireDS->insert();
        p.f.dlg.shown.clear();
        p.mod.page->dates()->cboSalleCloseUp();
        QCOMPARE(p.f.dlg.shown, QStringList{QStringLiteral("Please, select at least one date")});
    }

    void upcomingSeminars()
    {
        Page p;
        StatutSeminaires* t = p.mod.statut;
        // the title list offers upcoming titles only, but choosing one lists its past days too
        t->cboTitreCoursEnter();
        auto* box = p.w<LookupBox>("cboTitreCours");
        QCOMPARE(box->count(), 1);
        QCOMPARE(box->itemText(0), QStringLiteral("Excel avancé"));
        box->setCurrentIndex(0);
        // Choosing the title lists every day row of that title, including past ones: those of
        // seminars 1, 3 and 5, so three rows.
        t->cboTitreCoursCloseUp(true);
        Dataset* ds = p.f.dm->SemDatesSallesDS;
        ds->fetchAll();
        QCOMPARE(ds->rowCount(), 3);
        // Show: from today only, with the participants of the first seminar
        for (int i = 0; i < 3; ++i)
            p.w<QPushButton>("btnAfficherStatutSeminaires")->click();
        ds->fetchAll();
        QCOMPARE(ds->rowCount(), 1);
        auto* parts = p.w<Grid>("GrilleListeParticipants");
        QCOMPARE(parts->dataset()->value(QStringLiteral("NomCompletParticipant")).toString(),
                 QStringLiteral("Marc Blanc"));
        // The grid's tooltip must mention today's date exactly once.
        const QString hint = p.w<Grid>("GrilleStatutSeminaire")->toolTip();
        QCOMPARE(hint.count(DateEdit::format(QDate::currentDate())), 1);
    }

    // The upcoming-seminars tab opens on the seminars to come, the soonest first, before any
    // Show: past seminars wait for a course title to be chosen.
    void upcomingTabOpensOnTheSeminarsToCome()
    {
        Page p;
        auto* pg = p.w<QTabWidget>("PgHresFormateurs");
        pg->setCurrentWidget(p.w<QWidget>("TabStatutSeminaires"));
        // The panel is shown and exposed so the grid's view model is filled as a user would see
        // it.
        p.pnlFormateurs.resize(1200, 700);
        p.pnlFormateurs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.pnlFormateurs));
        QAbstractItemModel* m = p.w<Grid>("GrilleStatutSeminaire")->view()->model();
        // Finds a column by its header text. Returns -1 when no header matches.
        const auto colonne = [m](const char* titre) {
            for (int c = 0; c < m->columnCount(); ++c)
                if (m->headerData(c, Qt::Horizontal).toString() == QLatin1String(titre)) return c;
            return -1;
        };
        // Only seminar 5 is still to come. Its start is compared in the text form the dataset
        // model uses for dates.
        QCOMPARE(m->rowCount(), 1);
        QCOMPARE(m->index(0, colonne("Seminar")).data().toString(), QStringLiteral("5"));
        QCOMPARE(m->index(0, colonne("Start")).data().toString(),
                 DatasetModel::dateText(QDate::currentDate().addDays(10)));
    }

    // What the module offers the others is found by a module installed later through a host
    // of its own over the same panels: the current seminar, the tabs the correspondence
    // fills, and the instructors' shared page control with the module's two tabs first.
    void placesOfferedToOtherModules()
    {
        SeminarFixture f{centre()};
        QWidget pnlSeminaires, pnlFormateurs;
        // The module is installed through a host with both panels registered. The host's current
        // seminar must then be the page's own.
        ModuleHost host(PageContext::standard(f.dm.get()));
        host.addPanel(panneaux::Seminaires, &pnlSeminaires);
        host.addPanel(panneaux::Formateurs, &pnlFormateurs);
        SeminairesModule mod;
        mod.install(host);
        QCOMPARE(host.seminaireCourant(), mod.page->courant());

        // A second host over the same panels stands for a module installed later. It must find
        // what the first module offers.
        ModuleHost other(PageContext::standard(f.dm.get()));
        other.addPanel(panneaux::Seminaires, &pnlSeminaires);
        other.addPanel(panneaux::Formateurs, &pnlFormateurs);
        for (const QString& name :
             {QStringLiteral("TabAttestationFormation"), QStringLiteral("TabConfirmationCours")}) {
            // Each offered place must carry the requested object name. placeIn must put the given
            // widget somewhere under that place.
            QWidget* place = other.offered(panneaux::Seminaires, name);
            QVERIFY2(place && place->objectName() == name, qPrintable(name));
            auto* letter = new QWidget;
            QVERIFY(other.placeIn(panneaux::Seminaires, name, letter));
            QVERIFY(place->isAncestorOf(letter));
        }
        // The shared page control must be the module's own pgHresFormateurs and sit inside the
        // instructors panel. The module's status and participants tabs must be its first two tabs,
        // with their English labels.
        QTabWidget* tabs =
            other.sharedTabs(panneaux::Formateurs, QStringLiteral("PgHresFormateurs"));
        QCOMPARE(tabs, mod.pgHresFormateurs);
        QVERIFY(pnlFormateurs.isAncestorOf(tabs));
        QCOMPARE(tabs->indexOf(mod.statut), 0);
        QCOMPARE(tabs->indexOf(mod.participants), 1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Upcoming seminars"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Participants"));
    }
};

// QTEST_MAIN supplies main and runs every private slot. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstSeminars)
#include "tst_seminars.moc"
