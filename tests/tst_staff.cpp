/*
 * Drives the staff and instructor pages as a user would, over a SeminarFixture seeded by centre().
 * Page installs SeminairesModule and then StaffModule, which receives the seminars page's current
 * seminar, over bare panels. Its find looks a widget up by objectName in the personnel panel first
 * and then in the instructors panel, and cliquer, dates and taper click, fill pickers and type
 * through that lookup. Each slot builds its own Page or fixture. It then checks dataset contents
 * through colonne, the messages collected in f.dlg.shown, or committed rows read through
 * TestDb::scalarAt.
 */
#include "AbsencesParticipants.h"
#include "Catalogue.h"
#include "DateEdit.h"
#include "FeuillesTemps.h"
#include "FormateursPage.h"
#include "Grid.h"
#include "GridModels.h"
#include "ListesEmployes.h"
#include "LookupBox.h"
#include "ModuleHost.h"
#include "Navigator.h"
#include "PersonnelPage.h"
#include "RechercheParticipants.h"
#include "RecordInspector.h"
#include "SeminaireCourant.h"
#include "SeminaireDates.h"
#include "SeminairesModule.h"
#include "SeminairesPage.h"
#include "SeminarFixture.h"
#include "StaffModule.h"
#include "StatutSeminaires.h"
#include <QToolButton>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

// The personnel page (search, lists, competencies, time sheets), the instructors' tabs and
// the instructor's absence checked on a seminar day.
namespace {

// Two employees named Ana Roy, Luc Dion and Marc Blanc, born in different months and years;
// four time sheets, one without a date; Ana Roy (1) knows Excel and Word; seminar 1 (Excel)
// is taught by Ana Roy then Luc Dion, seminar 2 (Word) by Luc Dion alone, who is away on
// 1 and 2 June 2026.
QString centre()
{
    // The slots treat generated keys as following insert order: employees 1 to 4, time sheets 1 to
    // 4, course detail rows 1 to 3. Sheet 4 has no date, which produces the null month and year
    // checked later.
    return QStringLiteral(
        "INSERT INTO \"tblPersonnel\" (\"Nom\", \"Prenom\", \"NomComplet\", \"DateNaissance\") "
        "VALUES ('Roy', 'Ana', 'Ana Roy', '1980-12-05');"
        "INSERT INTO \"tblPersonnel\" (\"Nom\", \"Prenom\", \"NomComplet\", \"DateNaissance\") "
        "VALUES ('Roy', 'Ana', 'Ana Roy', '1995-03-20');"
        "INSERT INTO \"tblPersonnel\" (\"Nom\", \"Prenom\", \"NomComplet\", \"DateNaissance\") "
        "VALUES ('Dion', 'Luc', 'Luc Dion', '1970-03-02');"
        "INSERT INTO \"tblPersonnel\" (\"Nom\", \"Prenom\", \"NomComplet\", \"DateNaissance\") "
        "VALUES ('Blanc', 'Marc', 'Marc Blanc', '2001-07-15');"
        "INSERT INTO \"tblFeuilleTemps\" (\"NoMatricule\", \"DateFeuille\") VALUES (1, "
        "'2026-01-10');"
        "INSERT INTO \"tblFeuilleTemps\" (\"NoMatricule\", \"DateFeuille\") VALUES (3, "
        "'2026-02-15');"
        "INSERT INTO \"tblFeuilleTemps\" (\"NoMatricule\", \"DateFeuille\") VALUES (1, "
        "'2026-03-20');"
        "INSERT INTO \"tblFeuilleTemps\" (\"NoMatricule\") VALUES (4);"
        "INSERT INTO \"tblListeCours\" (\"NomCours\") VALUES ('Excel');"
        "INSERT INTO \"tblListeCours\" (\"NomCours\") VALUES ('Word');"
        "INSERT INTO \"tblTitreCours\" (\"NoCours\", \"TitreCours\") VALUES (1, 'Excel base');"
        "INSERT INTO \"tblTitreCours\" (\"NoCours\", \"TitreCours\") VALUES (1, 'Excel avance');"
        "INSERT INTO \"tblTitreCours\" (\"NoCours\", \"TitreCours\") VALUES (2, 'Word base');"
        "INSERT INTO \"tblCompetences\" (\"NoMatricule\", \"Competence\", \"TitreCours\") "
        "VALUES (1, 'Excel', 'Excel avance');"
        "INSERT INTO \"tblCompetences\" (\"NoMatricule\", \"Competence\", \"TitreCours\") "
        "VALUES (1, 'Word', 'Word base');"
        "INSERT INTO \"tblSeminaires\" (\"NomCours\", \"TitreCours\", \"DateDebut\", "
        "\"DureeEnHres\", \"DureeEnJours\") VALUES ('Excel', 'Excel base', '2026-05-04', 14, 2);"
        "INSERT INTO \"tblSeminaires\" (\"NomCours\", \"TitreCours\", \"DateDebut\", "
        "\"DureeEnHres\", \"DureeEnJours\") VALUES ('Word', 'Word base', '2026-06-01', 7, 1);"
        "INSERT INTO \"tblDetailSeminaire\" (\"NoSeminaire\", \"DateSeminaire\", \"Formateur\", "
        "\"Salle\", \"DureeEnHre\") VALUES (1, '2026-05-04', 'Ana Roy', 'A', 7);"
        "INSERT INTO \"tblDetailSeminaire\" (\"NoSeminaire\", \"DateSeminaire\", \"Formateur\", "
        "\"Salle\", \"DureeEnHre\") VALUES (1, '2026-05-05', 'Luc Dion', 'A', 7);"
        "INSERT INTO \"tblDetailSeminaire\" (\"NoSeminaire\", \"DateSeminaire\", \"Formateur\", "
        "\"Salle\", \"DureeEnHre\") VALUES (2, '2026-06-01', 'Luc Dion', 'B', 7);"
        "INSERT INTO \"tblAbsences\" (\"NomComplet\", \"DateAbsence\", \"DateFin\") "
        "VALUES ('Luc Dion', '2026-06-01', '2026-06-02');");
}

// Returns an empty list for a null or inactive dataset, so a grid that never queried compares
// equal to nombres({}). fetchAll runs before rowCount is read so that every row is counted.
// Sorting by toInt makes the order irrelevant for numeric key columns; pass trier = false for text
// columns or wherever the query's order is itself what is being checked.
QList<QVariant> colonne(Dataset* ds, const char* field, bool trier = true)
{
    QList<QVariant> out;
    if (!ds || !ds->isActive()) return out;
    ds->fetchAll();
    for (int i = 0; i < ds->rowCount(); ++i)
        out << ds->value(i, QString::fromLatin1(field));
    if (trier)
        std::sort(out.begin(), out.end(),
                  [](const QVariant& a, const QVariant& b) { return a.toInt() < b.toInt(); });
    return out;
}

QList<QVariant> nombres(std::initializer_list<int> n)
{
    QList<QVariant> out;
    for (int i : n)
        out << i;
    return out;
}

// Members are built in declaration order, so the fixture and its database exist before the
// constructor installs the modules. In reverse order, the modules are destroyed before the panels
// and the fixture.
struct Page
{
    SeminarFixture f{centre()};
    QWidget pnlSeminaires, pnlFormateurs, pnlPersonnel;
    SeminairesModule seminaires;
    StaffModule mod;
    Page()
    {
        seminaires.install(f.dm.get(), &pnlSeminaires, &pnlFormateurs);
        // The staff module takes the seminars page's current seminar, so the seminars module must
        // be installed first.
        mod.install(f.dm.get(), &pnlPersonnel, &pnlFormateurs, seminaires.page->courant());
    }
    TqzDM* dm() { return f.dm.get(); }
    // The personnel panel is searched first and the instructors panel second. A missing name only
    // logs a warning, and the caller gets null.
    template <class W> W* find(const char* name)
    {
        W* w = pnlPersonnel.findChild<W*>(QString::fromLatin1(name));
        if (!w) w = pnlFormateurs.findChild<W*>(QString::fromLatin1(name));
        if (!w) qWarning("no widget %s", name);
        return w;
    }
    void cliquer(const char* bouton)
    {
        QTest::mouseClick(find<QPushButton>(bouton), Qt::LeftButton);
    }
    // Empty texts leave a picker blank; the open-ended period rows rely on this.
    void dates(const char* debut, const char* fin, const QString& d, const QString& f)
    {
        find<DateEdit>(debut)->setText(d);
        find<DateEdit>(fin)->setText(f);
    }
    // Types into an inspector row's editor and leaves it, as the user does.
    void taper(const char* inspecteur, const char* ligne, const QString& texte)
    {
        // The editor has to be a QLineEdit. Focus is set before typing so that the key clicks go
        // through the editor the way typing does.
        auto* e = qobject_cast<QLineEdit*>(
            find<RecordInspector>(inspecteur)->row(QString::fromLatin1(ligne))->editor());
        QVERIFY(e);
        e->setFocus();
        QTest::keyClicks(e, texte);
    }
};

// The text uses DateEdit's own format, so the text set in a picker reads back as the same date.
QString jour(int a, int m, int j)
{
    return DateEdit::format(QDate(a, m, j));
}
} // namespace

class TstStaff : public QObject
{
    Q_OBJECT
private slots:
    // The sheets are dated in January, February and March, and sheet 4 has none. "end only" up to
    // the February day gives 1 and 2, and "start only" from it gives 2 and 3. An end before the
    // start is refused: the earlier February list stays, and it holds sheet 2.
    void timeSheetPeriodListsTheSheetsOfEveryEmployee_data()
    {
        QTest::addColumn<QString>("debut");
        QTest::addColumn<QString>("fin");
        QTest::addColumn<QList<QVariant>>("feuilles");
        QTest::addColumn<bool>("refuse");
        const QString jan10 = jour(2026, 1, 10), feb15 = jour(2026, 2, 15);
        QTest::addRow("no date") << QString() << QString() << nombres({1, 2, 3, 4}) << false;
        QTest::addRow("end only") << QString() << feb15 << nombres({1, 2}) << false;
        QTest::addRow("start only") << feb15 << QString() << nombres({2, 3}) << false;
        QTest::addRow("both") << jan10 << feb15 << nombres({1, 2}) << false;
        QTest::addRow("one day") << feb15 << feb15 << nombres({2}) << false;
        QTest::addRow("end before start") << feb15 << jan10 << nombres({2}) << true;
    }
    void timeSheetPeriodListsTheSheetsOfEveryEmployee()
    {
        QFETCH(QString, debut);
        QFETCH(QString, fin);
        QFETCH(QList<QVariant>, feuilles);
        QFETCH(bool, refuse);
        Page p;
        // an earlier list, which a refused period leaves as it is
        p.dates("cboDateDebutFeuilleTps", "cboDateFinFeuilleTps", jour(2026, 2, 1),
                jour(2026, 2, 28));
        // The first query, over February, has to succeed without a message; it is the list that a
        // refused period must leave untouched.
        p.cliquer("btnAfficherHres");
        QVERIFY(p.f.dlg.shown.isEmpty());
        p.dates("cboDateDebutFeuilleTps", "cboDateFinFeuilleTps", debut, fin);
        p.cliquer("btnAfficherHres");
        // A refused period shows strDateInvalide exactly once. Any other period shows nothing.
        QCOMPARE(p.f.dlg.shown, refuse ? QStringList{cat::strDateInvalide} : QStringList{});
        Dataset* ds = p.dm()->FeuilleTempsDS;
        QCOMPARE(colonne(ds, "NoFeuille"), feuilles);
        // The grid must show the same dataset that was just queried, not a copy of it.
        QCOMPARE(p.find<Grid>("GrilleFeuilleTemps")->dataset(), ds);
    }

    // Mois and Annee are derived from DateFeuille, and a sheet with no date has both null. Setting
    // the date updates them at once, before any post: a date in November 2025 gives 11 and 2025.
    void monthAndYearFollowTheSheetDate()
    {
        Page p;
        p.cliquer("btnAfficherHres");
        Dataset* ds = p.dm()->FeuilleTempsDS;
        QVERIFY(ds->locate(QStringLiteral("NoFeuille"), 3));
        QCOMPARE(ds->value(QStringLiteral("Mois")).toInt(), 3);
        QCOMPARE(ds->value(QStringLiteral("Annee")).toInt(), 2026);
        QVERIFY(ds->locate(QStringLiteral("NoFeuille"), 4));
        QVERIFY(ds->value(QStringLiteral("Mois")).isNull());
        QVERIFY(ds->value(QStringLiteral("Annee")).isNull());
        // a date typed changes them before the sheet is saved
        ds->setValue(QStringLiteral("DateFeuille"), QDate(2025, 11, 30));
        QCOMPARE(ds->value(QStringLiteral("Mois")).toInt(), 11);
        QCOMPARE(ds->value(QStringLiteral("Annee")).toInt(), 2025);
    }

    // A time sheet names its employee, in the list and in its record; of two employees of
    // the same name, the one chosen in the record's box is the one the sheet keeps.
    void timeSheetNamesItsEmployee()
    {
        // The employee column is found by its header text rather than by index. The sorted names
        // include the shared name twice, once for each sheet of employee 1.
        Page p;
        p.cliquer("btnAfficherHres");
        Grid* grille = p.find<Grid>("GrilleFeuilleTemps");
        QAbstractItemModel* vue = grille->view()->model();
        int col = -1;
        for (int c = 0; c < vue->columnCount(); ++c)
            if (vue->headerData(c, Qt::Horizontal).toString() == QLatin1String("Employee")) col = c;
        QVERIFY(col >= 0);
        QStringList noms;
        for (int r = 0; r < vue->rowCount(); ++r)
            noms << vue->index(r, col).data().toString();
        noms.sort();
        QCOMPARE(noms, (QStringList{QStringLiteral("Ana Roy"), QStringLiteral("Ana Roy"),
                                    QStringLiteral("Luc Dion"), QStringLiteral("Marc Blanc")}));

        Dataset* ds = p.dm()->FeuilleTempsDS;
        // Sheet 2 belongs to employee 3, and its record row shows that employee's name.
        QVERIFY(ds->locate(QStringLiteral("NoFeuille"), 2));
        InspectorRow* ligne = p.find<RecordInspector>("insFeuilleTemps")
                                  ->row(QStringLiteral("insFeuilleTempsNoMatricule"));
        QCOMPARE(ligne->text(), QStringLiteral("Luc Dion"));
        // the second Ana Roy (employee 2), reached with the arrow keys from Luc Dion
        LookupBox* box = ligne->lookupBox();
        QVERIFY(box && box->listSource());
        Dataset* liste = box->listSource()->dataset();
        int cible = -1;
        for (int r = 0; r < liste->rowCount(); ++r)
            if (liste->value(r, QStringLiteral("NoMatricule")).toInt() == 2) cible = r;
        QVERIFY(cible >= 0);
        QCOMPARE(box->itemText(cible), QStringLiteral("Ana Roy"));
        box->setFocus();
        // Each arrow key must move the current index. The check inside the loop stops it when a
        // key has no effect, instead of looping forever.
        while (box->currentIndex() != cible) {
            const int avant = box->currentIndex();
            QTest::keyClick(box, box->currentIndex() > cible ? Qt::Key_Up : Qt::Key_Down);
            QVERIFY(box->currentIndex() != avant);
        }
        QCOMPARE(ligne->text(), QStringLiteral("Ana Roy"));
        // After the post the database holds 2 for the sheet, so the key of the chosen row is
        // saved, not the key of the first employee with that name.
        QVERIFY(p.find<Navigator>("NavFeuilleTemps")->trigger(Navigator::Post));
        QVERIFY2(p.f.dlg.shown.isEmpty(), qPrintable(p.f.dlg.shown.join(QLatin1Char('\n'))));
        QCOMPARE(TestDb::scalarAt(p.f.dbPath, QStringLiteral("SELECT \"NoMatricule\" FROM "
                                                             "\"tblFeuilleTemps\" WHERE "
                                                             "\"NoFeuille\" = 2"))
                     .toInt(),
                 2);
    }

    // Entering the box fills it with one entry per employee, four in all, with no merging of
    // shared names. Closing it with a choice filters PersonnelDS to every employee of that name, 1
    // and 2. Closing it without a choice leaves the filter as it was.
    void searchOnASharedNameShowsEveryEmployeeOfThatName()
    {
        Page p;
        LookupBox* box = p.find<LookupBox>("cboNomEmploye");
        p.mod.personnel->cboNomEmployeEnter();
        QCOMPARE(box->count(), 4); // not made distinct: each employee gives an entry
        box->setCurrentIndex(box->findText(QStringLiteral("Ana Roy")));
        p.mod.personnel->cboNomEmployeCloseUp(true);
        QCOMPARE(colonne(p.dm()->PersonnelDS, "NoMatricule"), nombres({1, 2}));
        // closed without a choice: nothing changes
        box->setCurrentIndex(box->findText(QStringLiteral("Luc Dion")));
        p.mod.personnel->cboNomEmployeCloseUp(false);
        QCOMPARE(colonne(p.dm()->PersonnelDS, "NoMatricule"), nombres({1, 2}));
        QVERIFY(p.f.dlg.shown.isEmpty());
    }

    // Tab 2 is the salaries list, and its button tool tips join a catalogue verb to the list's
    // name. Showing a list reloads PersonnelDS to all four employees. A double click on the
    // employees grid brings both record tab widgets back to their first page. The language is put
    // back to English at the end, because later slots expect English texts.
    void listsSetTheHintsAndReloadTheWholeStaff()
    {
        Page p;
        p.dm()->ChangerLangue(cat::French);
        p.mod.personnel->cboNomEmployeEnter();
        LookupBox* box = p.find<LookupBox>("cboNomEmploye");
        box->setCurrentIndex(box->findText(QStringLiteral("Luc Dion")));
        p.mod.personnel->cboNomEmployeCloseUp(true);
        QCOMPARE(colonne(p.dm()->PersonnelDS, "NoMatricule"), nombres({3}));

        p.find<QTabWidget>("PgListesEmployes")->setCurrentIndex(2);
        p.cliquer("btnAfficherListes");
        QCOMPARE(p.find<QPushButton>("btnAfficherListes")->toolTip(),
                 QStringLiteral("Afficherla liste des salaires"));
        QCOMPARE(p.find<QPushButton>("btnImprimerListe")->toolTip(),
                 QStringLiteral("Imprimerla liste des salaires"));
        // the record tabs go over the whole staff again
        QCOMPARE(colonne(p.dm()->PersonnelDS, "NoMatricule"), nombres({1, 2, 3, 4}));

        // a double click on the employees list shows the employee in the record tabs
        p.find<QTabWidget>("PgListesEmployes")->setCurrentIndex(0);
        p.find<QTabWidget>("PgPersonnel")->setCurrentIndex(1);
        p.find<QTabWidget>("PgEmployes")->setCurrentIndex(2);
        emit p.find<Grid>("GrilleEmployes")->doubleClicked(0, QStringLiteral("NomComplet"));
        QCOMPARE(p.find<QTabWidget>("PgPersonnel")->currentIndex(), 0);
        QCOMPARE(p.find<QTabWidget>("PgEmployes")->currentIndex(), 0);
        p.dm()->ChangerLangue(cat::English);
    }

    // Birthdays are ordered by month and then by day, whatever the year: employees 3, 2, 4, then
    // 1. Anniversaire shows the day first, then the month, each as two digits.
    void birthdaysComeByMonthThenDay()
    {
        Page p;
        p.find<QTabWidget>("PgListesEmployes")->setCurrentIndex(4);
        p.cliquer("btnAfficherListes");
        Grid* g = p.find<Grid>("GrilleAnniversaire");
        QVERIFY(g->dataset());
        QCOMPARE(colonne(g->dataset(), "NomComplet", false),
                 (QList<QVariant>{QStringLiteral("Luc Dion"), QStringLiteral("Ana Roy"),
                                  QStringLiteral("Marc Blanc"), QStringLiteral("Ana Roy")}));
        QCOMPARE(colonne(g->dataset(), "Anniversaire", false).first().toString(),
                 QStringLiteral("02/03"));
        QCOMPARE(p.find<QPushButton>("btnImprimerListe")->toolTip(),
                 cat::strImprimer + QStringLiteral("la liste des anniversaires"));
    }

    // Opening the title editor's popup narrows the title lookup to the current row's course, so
    // only Excel titles are offered. While it is narrowed, the Word row's lookup has no title to
    // show. After the choice is taken and posted, the lookup SQL goes back to the full distinct
    // list and the Word row shows its title again.
    void titleListIsNarrowedToTheRowsCourseThenWidened()
    {
        Page p;
        Dataset* comp = p.dm()->CompetencesDS;
        // Employee 1 is made current, and the competencies then looked up are that employee's
        // Excel and Word rows.
        p.dm()->PersonnelDS->locate(QStringLiteral("NoMatricule"), 1);
        QVERIFY(comp->locate(QStringLiteral("Competence"), QStringLiteral("Excel")));
        Grid* g = p.find<Grid>("GrilleCompetences");
        const int col = comp->fieldIndex(QStringLiteral("lkTitreCours"));
        QTableView* view = g->view();
        const QModelIndex idx = view->model()->index(g->currentRow(), col);
        view->setCurrentIndex(idx);
        view->edit(idx);
        auto* cb = view->findChild<QComboBox*>();
        QVERIFY(cb);
        cb->showPopup(); // the list is narrowed as it opens
        QStringList offerts;
        for (int i = 0; i < cb->count(); ++i)
            if (!cb->itemText(i).isEmpty()) offerts << cb->itemText(i);
        offerts.sort();
        QCOMPARE(offerts,
                 (QStringList{QStringLiteral("Excel avance"), QStringLiteral("Excel base")}));
        // while narrowed, the Word row has no title to show
        int word = -1;
        for (int r = 0; r < comp->rowCount(); ++r)
            if (comp->value(r, QStringLiteral("Competence")).toString() == QLatin1String("Word"))
                word = r;
        QVERIFY(word >= 0);
        QVERIFY(comp->value(word, QStringLiteral("lkTitreCours")).toString().isEmpty());
        const int choice = cb->findText(QStringLiteral("Excel base"));
        cb->setCurrentIndex(choice);
        // the choice accepted: the editor hands its value over as the list closes
        emit cb->activated(choice);
        cb->hidePopup();
        // The value is polled because it may reach the dataset only after pending events are
        // handled.
        QTRY_COMPARE(comp->value(QStringLiteral("TitreCours")).toString(),
                     QStringLiteral("Excel base"));
        QCOMPARE(p.dm()->lkTitreCoursDS->sqlText(),
                 QStringLiteral("SELECT DISTINCT \"TitreCours\" FROM \"VueListeCours\""));
        comp->post();
        QCOMPARE(TestDb::scalarAt(p.f.dbPath,
                                  QStringLiteral("SELECT \"TitreCours\" FROM \"tblCompetences\" "
                                                 "WHERE \"Competence\" = 'Excel'"))
                     .toString(),
                 QStringLiteral("Excel base"));
        // every row shows its own title again
        QVERIFY(comp->locate(QStringLiteral("Competence"), QStringLiteral("Word")));
        QCOMPARE(comp->value(QStringLiteral("lkTitreCours")).toString(),
                 QStringLiteral("Word base"));
        QVERIFY(p.f.dlg.shown.isEmpty());
    }

    // Only the first and last names are typed. The saved NomComplet is built from them as first
    // name, space, last name. Reading it through a separate connection shows the row was
    // committed, not just posted.
    void employeeSavedIsCommittedWithItsFullName()
    {
        Page p;
        Navigator* nav = p.find<Navigator>("NavPersonnel");
        QVERIFY(nav->trigger(Navigator::Insert));
        p.taper("InsEmploye", "InsEmployePrenom", QStringLiteral("Zoe"));
        p.taper("InsEmploye", "InsEmployeNom", QStringLiteral("Zed"));
        QTest::mouseClick(nav->button(Navigator::Post), Qt::LeftButton);
        QVERIFY2(p.f.dlg.shown.isEmpty(), qPrintable(p.f.dlg.shown.join(QLatin1Char('\n'))));
        // read by another connection: the save is committed
        QCOMPARE(TestDb::scalarAt(p.f.dbPath,
                                  QStringLiteral("SELECT \"NomComplet\" FROM \"tblPersonnel\" "
                                                 "WHERE \"Nom\" = 'Zed'"))
                     .toString(),
                 QStringLiteral("Zoe Zed"));
    }

    // The box is checked and then cleared, yet the saved row holds 'O'. After the save the box
    // shows checked as well, so an absence is stored as unavailable whatever was ticked.
    void absenceIsAlwaysSavedUnavailable()
    {
        Page p;
        p.cliquer("btnAfficherListeAbsences");
        Navigator* nav = p.find<Navigator>("NavAbsences");
        QVERIFY(nav->trigger(Navigator::Insert));
        p.taper("insAbsences", "insAbsencesMotif", QStringLiteral("Dentiste"));
        auto* check = qobject_cast<QCheckBox*>(p.find<RecordInspector>("insAbsences")
                                                   ->row(QStringLiteral("insAbsencesIndisponible"))
                                                   ->editor());
        QVERIFY(check);
        check->click();
        check->click(); // checked, then cleared again
        QVERIFY(!check->isChecked());
        QTest::mouseClick(nav->button(Navigator::Post), Qt::LeftButton);
        QVERIFY2(p.f.dlg.shown.isEmpty(), qPrintable(p.f.dlg.shown.join(QLatin1Char('\n'))));
        QCOMPARE(TestDb::scalarAt(p.f.dbPath,
                                  QStringLiteral("SELECT \"Indisponible\" FROM \"tblAbsences\" "
                                                 "WHERE \"Motif\" = 'Dentiste'"))
                     .toString(),
                 QStringLiteral("O"));
        QVERIFY(check->isChecked());
    }

    // Seminar 1 has two instructor rows and seminar 2 has one. "end only" filters by the seminar's
    // start date, so both rows of seminar 1 count even though its second day is the end date.
    // "start only" from that second day leaves seminar 1 out, because it started the day before.
    void scheduleGivesARowPerInstructorOfASeminar_data()
    {
        QTest::addColumn<QString>("debut");
        QTest::addColumn<QString>("fin");
        QTest::addColumn<QList<QVariant>>("seminaires");
        QTest::addRow("whole view") << QString() << QString() << nombres({1, 1, 2});
        QTest::addRow("one day") << jour(2026, 6, 1) << jour(2026, 6, 1) << nombres({2});
        QTest::addRow("end only, by start date")
            << QString() << jour(2026, 5, 5) << nombres({1, 1});
        QTest::addRow("start only") << jour(2026, 5, 5) << QString() << nombres({2});
    }
    void scheduleGivesARowPerInstructorOfASeminar()
    {
        QFETCH(QString, debut);
        QFETCH(QString, fin);
        QFETCH(QList<QVariant>, seminaires);
        Page p;
        p.dates("cboDateDebutHoraire", "cboDateFinHoraire", debut, fin);
        p.cliquer("btnAfficherHoraire");
        QVERIFY(p.f.dlg.shown.isEmpty());
        Grid* horaire = p.find<Grid>("GrilleHoraire");
        QCOMPARE(colonne(horaire->dataset(), "NoSeminaire"), seminaires);
        // Showing the schedule fills only GrilleHoraire; the hours grid keeps no dataset.
        QVERIFY(!p.find<Grid>("GrilleHresFormateurs")->dataset());
    }

    // Over the whole period the three detail rows sum to 21 hours and 3 days. sommeDe looks for a
    // group header row whose label contains the name and returns that group's sum, or -1 when
    // there is no such group. Moving the start to seminar 1's second day drops the first
    // instructor's row, leaving 14 hours and no group for that instructor.
    void hoursTabCountsOnlyTheDaysEachInstructorTaught()
    {
        Page p;
        p.dates("cboDateDebutHres", "cboDateFinHres", jour(2026, 5, 1), jour(2026, 6, 30));
        p.cliquer("btnAfficherHresCours");
        Grid* hres = p.find<Grid>("GrilleHresFormateurs");
        QCOMPARE(colonne(hres->dataset(), "NoSeminaire"), nombres({1, 1, 2}));
        QVERIFY(!p.find<Grid>("GrilleHoraire")->dataset());
        QVERIFY(hres->dataset()->hasField(QStringLiteral("CodeCours")));
        // Seminar 1 (14 h over two days) is shared: Ana Roy taught its first day, Luc Dion its
        // second; each is counted the day they taught, not the seminar's 14 hours.
        QCOMPARE(hres->footerValue(QStringLiteral("DureeEnHres")), 7.0 + 7.0 + 7.0);
        QCOMPARE(hres->footerValue(QStringLiteral("DureeEnJours")), 3.0);
        const auto sommeDe = [hres](const QString& nom, const char* champ) {
            GroupModel* g = hres->groups();
            for (int r = 0; r < g->rowCount(); ++r) {
                const QModelIndex i = g->index(r, g->labelColumn());
                if (i.data(GroupModel::GroupRole).toBool() && i.data().toString().contains(nom))
                    return hres->groupSumValue(r, QString::fromLatin1(champ));
            }
            return -1.0;
        };
        QCOMPARE(sommeDe(QStringLiteral("Luc Dion"), "DureeEnHres"), 7.0 + 7.0);
        QCOMPARE(sommeDe(QStringLiteral("Luc Dion"), "DureeEnJours"), 2.0);
        QCOMPARE(sommeDe(QStringLiteral("Ana Roy"), "DureeEnHres"), 7.0);
        QCOMPARE(sommeDe(QStringLiteral("Ana Roy"), "DureeEnJours"), 1.0);
        // a period that leaves out the first day leaves out Ana Roy's hours with it
        p.dates("cboDateDebutHres", "cboDateFinHres", jour(2026, 5, 5), jour(2026, 6, 30));
        p.cliquer("btnAfficherHresCours");
        QCOMPARE(colonne(hres->dataset(), "NoSeminaire"), nombres({1, 2}));
        QCOMPARE(hres->footerValue(QStringLiteral("DureeEnHres")), 14.0);
        QCOMPARE(sommeDe(QStringLiteral("Ana Roy"), "DureeEnHres"), -1.0);
        // a reversed period queries nothing: the grid keeps its rows
        Dataset* avant = hres->dataset();
        p.dates("cboDateDebutHres", "cboDateFinHres", jour(2026, 6, 30), jour(2026, 5, 1));
        p.cliquer("btnAfficherHresCours");
        QCOMPARE(p.f.dlg.shown, QStringList{cat::strDateInvalide});
        QCOMPARE(hres->dataset(), avant);
    }

    // The competence list is shown through ListesPersonnelDS, with one row per competency of
    // employee 1 and no company value on the first row.
    void competenceListJoinsEmployeesAndCompetencies()
    {
        Page p;
        p.cliquer("btnAfficherListeCompetences");
        Grid* g = p.find<Grid>("GrilleListeCompetences");
        QCOMPARE(g->dataset(), p.dm()->ListesPersonnelDS);
        QCOMPARE(colonne(g->dataset(), "NoMatricule"), nombres({1, 1}));
        QVERIFY(g->dataset()->value(0, QStringLiteral("NoEntreprise")).isNull());
    }

    void tabChangeKeepsTheUpcomingSeminarShown()
    {
        Page p;
        Dataset* ds = p.dm()->SemDatesSallesDS;
        QTabWidget* pg = p.find<QTabWidget>("PgHresFormateurs");
        QVERIFY(pg->parentWidget() && pg->window() == &p.pnlFormateurs);
        // RemplacerSQL sets the dataset's SQL, and its optional second argument is added as the
        // WHERE clause. Here WHERE 1 = 0 gives a query with no rows at all.
        p.dm()->RemplacerSQL(ds, QStringLiteral("SELECT * FROM \"VueSeminairesDatesSalles\""));
        ds->open();
        QVERIFY(ds->locate(QStringLiteral("NoSeminaire"), 2));
        // (current + 1) % count moves to the next tab and wraps from the last tab to the first, so
        // the current tab changes on every call. Changing the tab filters the dataset down to the
        // current seminar, number 2.
        pg->setCurrentIndex((pg->currentIndex() + 1) % pg->count());
        QCOMPARE(colonne(ds, "NoSeminaire"), nombres({2}));
        // no current seminar: an empty list
        p.dm()->RemplacerSQL(ds, QStringLiteral("SELECT * FROM \"VueSeminairesDatesSalles\""),
                             QStringLiteral("WHERE 1 = 0"));
        ds->open();
        pg->setCurrentIndex((pg->currentIndex() + 1) % pg->count());
        // With no current seminar, the dataset stays open and holds no rows.
        QVERIFY(ds->isActive());
        QCOMPARE(ds->rowCount(), 0);
    }

    // The instructors' tab control is one, whichever module is installed first: it sits in
    // the consultation page (the one page of PgFormateurs) with the tabs of both modules, and
    // the employee's correspondence tab is offered to the letters.
    void instructorsTabsAreSharedWhicheverModuleComesFirst_data()
    {
        QTest::addColumn<bool>("staffFirst");
        QTest::addRow("seminars first") << false;
        QTest::addRow("staff first, without a current seminar") << true;
    }
    // Whichever module is installed first, exactly one PgHresFormateurs must exist. It sits inside
    // staff.formateurs, which is the only page of PgFormateurs, and it carries the tabs of both
    // modules. When the seminars module comes first, the host is given the current seminar before
    // the staff module is installed.
    void instructorsTabsAreSharedWhicheverModuleComesFirst()
    {
        QFETCH(bool, staffFirst);
        SeminarFixture f{centre()};
        QWidget pnlSeminaires, pnlFormateurs, pnlPersonnel;
        SeminairesModule seminaires;
        StaffModule staff;
        ModuleHost host(PageContext::standard(f.dm.get()));
        host.addPanel(panneaux::Personnel, &pnlPersonnel);
        host.addPanel(panneaux::Formateurs, &pnlFormateurs);
        if (staffFirst) staff.install(host);
        seminaires.install(f.dm.get(), &pnlSeminaires, &pnlFormateurs);
        if (!staffFirst) {
            host.setSeminaireCourant(seminaires.page->courant());
            staff.install(host);
        }
        const auto tabs =
            pnlFormateurs.findChildren<QTabWidget*>(QStringLiteral("PgHresFormateurs"));
        QCOMPARE(tabs.size(), 1);
        QTabWidget* pg = tabs.first();
        QVERIFY(staff.formateurs->isAncestorOf(pg));
        auto* pgFormateurs = pnlFormateurs.findChild<QTabWidget*>(QStringLiteral("PgFormateurs"));
        QVERIFY(pgFormateurs);
        QCOMPARE(pgFormateurs->count(), 1);
        QCOMPARE(pgFormateurs->widget(0), staff.formateurs);
        QCOMPARE(pgFormateurs->tabText(0), QStringLiteral("Consultation"));
        for (QWidget* w : {static_cast<QWidget*>(seminaires.statut),
                           static_cast<QWidget*>(seminaires.participants),
                           static_cast<QWidget*>(staff.absencesParticipants)})
            QVERIFY(pg->indexOf(w) >= 0);
        QCOMPARE(pg->tabText(pg->indexOf(staff.absencesParticipants)),
                 QStringLiteral("Participants' absences"));
        // offered returns the widget the host holds under that name for the panel. The non-null
        // check that follows rules out both sides being null.
        QCOMPARE(host.offered(panneaux::Personnel, QStringLiteral("TabCorrespondance1")),
                 pnlPersonnel.findChild<QWidget*>(QStringLiteral("TabCorrespondance1")));
        QVERIFY(host.offered(panneaux::Personnel, QStringLiteral("TabCorrespondance1")));
        QVERIFY(f.dlg.shown.isEmpty());
    }

    // Seminar 1 has two date rows, details 1 and 2. An absence inserted while the second date is
    // current stores that row's NoDetail. Moving between date rows filters the absences: none for
    // the first date, one for the second.
    void participantAbsencesFollowTheDatePicked()
    {
        Page p;
        showSeminar(p.dm(), p.seminaires.page, 1);
        p.mod.absencesParticipants->AfficherSeminaire();
        Grid* dates = p.find<Grid>("GrilleAbsParticipants");
        QCOMPARE(colonne(dates->dataset(), "NoDetail"), nombres({1, 2}));
        Dataset* abs = p.dm()->AbsencesParticipantsDS;
        dates->setCurrentRow(1);
        const int noDetail = dates->dataset()->value(1, QStringLiteral("NoDetail")).toInt();
        Navigator* nav = p.find<Navigator>("NavAbsParticipants");
        QVERIFY(nav->trigger(Navigator::Insert));
        abs->setValue(QStringLiteral("NomParticipant"), QStringLiteral("Paul Gagnon"));
        QVERIFY(nav->trigger(Navigator::Post));
        QCOMPARE(TestDb::scalarAt(p.f.dbPath, QStringLiteral("SELECT \"NoDetail\" FROM "
                                                             "\"tblAbsencesParticipants\""))
                     .toInt(),
                 noDetail);
        dates->setCurrentRow(0);
        QCOMPARE(abs->rowCount(), 0);
        dates->setCurrentRow(1);
        QCOMPARE(abs->rowCount(), 1);
    }

    void instructorAbsentOnTheDayIsWarned_data()
    {
        QTest::addColumn<QString>("formateur");
        QTest::addColumn<QDate>("jour");
        QTest::addColumn<bool>("absent");
        QTest::addRow("first day") << QStringLiteral("Luc Dion") << QDate(2026, 6, 1) << true;
        QTest::addRow("last day") << QStringLiteral("Luc Dion") << QDate(2026, 6, 2) << true;
        QTest::addRow("day after") << QStringLiteral("Luc Dion") << QDate(2026, 6, 3) << false;
        QTest::addRow("someone else") << QStringLiteral("Ana Roy") << QDate(2026, 6, 1) << false;
    }
    // Seminar 2 is passed as the one being checked, so a warning can come only from an absence
    // record covering the day. The absence's first day and its last day both warn, so the range
    // includes both ends. The day after does not warn, and neither does another instructor on a
    // day inside the range.
    void instructorAbsentOnTheDayIsWarned()
    {
        QFETCH(QString, formateur);
        QFETCH(QDate, jour);
        QFETCH(bool, absent);
        SeminarFixture f{centre()};
        SeminaireCourant courant(f.dm->SeminairesDS);
        SeminaireDates page(f.dm.get(), &courant);
        const QString day = DateEdit::format(jour);
        // seminar 2 is Luc Dion's own on 1 June: no schedule conflict with itself
        page.VerifierConflitHoraire(formateur, day, 2);
        // The warning is the catalogue's absence text filled in with the instructor's name and the
        // formatted day.
        QCOMPARE(f.dlg.shown,
                 absent ? QStringList{cat::format(cat::strFormateurAbsent, {formateur, day})}
                        : QStringList{});
    }
};

QTEST_MAIN(TstStaff)
#include "tst_staff.moc"
