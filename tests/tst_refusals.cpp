// What a user reads when a value or a save is refused, in English and in French: the field
// named by its caption on the page, a duplicate by its value, a reversed period by both of
// its fields; and the boxes that keep a refusal from happening (a text box stops at its
// column's length, a number box takes no letter).
#include "AdministrationModule.h"
#include "Catalogue.h"
#include "DateEdit.h"
#include "Grid.h"
#include "Navigator.h"
#include "RecordInspector.h"
#include "RessourcesModule.h"
#include "SeminairesModule.h"
#include "SeminarFixture.h"
#include "StaffModule.h"
#include "TranslationSwitch.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

QString centre()
{
    return QStringLiteral(
        "INSERT INTO \"tblCFormation\" (\"NomCentre\", \"TauxTaxeA\") VALUES ('Centre Nord', 5);"
        "INSERT INTO \"tblSallesFormation\" (\"NomSalle\", \"Capacite\", \"CodePostal\") "
        "VALUES ('Salle A', 12, 'H2X 1Y4');"
        "INSERT INTO \"tblProgrammeFormation\" (\"Nom\") VALUES ('Bureautique');"
        "INSERT INTO \"tblPersonnel\" (\"Nom\", \"Prenom\", \"NomComplet\") "
        "VALUES ('Roy', 'Ana', 'Ana Roy');");
}

// The rooms, settings and staff pages over a fresh database, in the language asked for.
struct Pages
{
    SeminarFixture f{centre()};
    TranslationSwitch language;
    QWidget pnlRessources, pnlParametres, pnlSeminaires, pnlFormateurs, pnlPersonnel;
    AdministrationModule admin;
    SeminairesModule seminaires;
    StaffModule staff;
    explicit Pages(int lang)
    {
        RessourcesModule::install(f.dm.get(), &pnlRessources);
        admin.install(f.dm.get(), &pnlParametres);
        seminaires.install(f.dm.get(), &pnlSeminaires, &pnlFormateurs);
        staff.install(f.dm.get(), &pnlPersonnel, &pnlFormateurs, seminaires.page->courant());
        for (QWidget* w : {&pnlRessources, &pnlParametres, &pnlFormateurs}) {
            w->resize(1200, 760);
            w->show();
        }
        language.apply(lang);
        f.dm->ChangerLangue(lang);
    }
    template <class W> W* find(const char* name)
    {
        for (QWidget* p : {&pnlRessources, &pnlParametres, &pnlFormateurs, &pnlPersonnel})
            if (W* w = p->findChild<W*>(QString::fromLatin1(name))) return w;
        qWarning("no widget %s", name);
        return nullptr;
    }
    void click(const char* button)
    {
        QTest::mouseClick(find<QAbstractButton>(button), Qt::LeftButton);
    }
    // The line edit of an inspector row (a date row's own line edit).
    QLineEdit* box(const char* inspector, const char* row)
    {
        InspectorRow* r = find<RecordInspector>(inspector)->row(QString::fromLatin1(row));
        if (!r) return nullptr;
        if (auto* e = qobject_cast<QLineEdit*>(r->editor())) return e;
        return r->editor()->findChild<QLineEdit*>();
    }
    // Replaces what a box shows by `text`, typed key by key.
    void type(QLineEdit* e, const QString& text)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    bool post(const char* navigator)
    {
        Navigator* nav = find<Navigator>(navigator);
        const int before = f.dlg.shown.size();
        QTest::mouseClick(nav->button(Navigator::Post), Qt::LeftButton);
        return f.dlg.shown.size() == before;
    }
    QString lastMessage() const { return f.dlg.shown.isEmpty() ? QString() : f.dlg.shown.last(); }
    // Read back through a connection of its own.
    QVariant stored(const QString& sql) { return TestDb::scalarAt(f.dbPath, sql); }
    void showRooms()
    {
        click("btnAfficherListeSalle");
        QCOMPARE(f.dm->SalleDS->rowCount(), 1);
    }
};

} // namespace

class TstRefusals : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!TranslationSwitch().hasFrench()) QSKIP("the program's French texts are not built in");
    }

    // A number box takes no letter, in either language; a decimal box takes the decimal
    // separator of the user's language (a comma in French) and the value is stored.
    void numberBoxesTakeNoLetters_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<double>("stored");
        QTest::addRow("English") << int(cat::English) << QStringLiteral("7.5") << 7.5;
        QTest::addRow("French") << int(cat::French) << QStringLiteral("7,5") << 7.5;
    }
    void numberBoxesTakeNoLetters()
    {
        QFETCH(int, language);
        QFETCH(QString, rate);
        QFETCH(double, stored);
        Pages p(language);
        p.showRooms();
        QLineEdit* seats = p.box("insSalles", "insSallesCapacite");
        QVERIFY(seats);
        p.type(seats, QStringLiteral("douze"));
        QCOMPARE(seats->text(), QString());
        p.type(seats, QStringLiteral("1d2"));
        QCOMPARE(seats->text(), QStringLiteral("12"));
        p.type(seats, QStringLiteral("40"));
        QVERIFY2(p.post("NavSalles"), qPrintable(p.lastMessage()));
        QCOMPARE(p.stored(QStringLiteral("SELECT \"Capacite\" FROM \"tblSallesFormation\"")),
                 QVariant(40));

        QLineEdit* taxA = p.box("insParametres", "insParametresTauxTaxeA");
        QVERIFY(taxA);
        p.type(taxA, QStringLiteral("cinq"));
        QCOMPARE(taxA->text(), QString());
        p.type(taxA, rate);
        QCOMPARE(taxA->text(), rate);
        QVERIFY2(p.post("NavParam"), qPrintable(p.lastMessage()));
        QCOMPARE(p.stored(QStringLiteral("SELECT \"TauxTaxeA\" FROM \"tblCFormation\"")).toDouble(),
                 stored);
    }

    // What a number box lets through but is no number is refused at the save, the field
    // named by the caption the page shows, in the language of the screen; the row stays in
    // edit with what was typed and nothing is stored.
    void refusedNumberNamesItsCaption_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message");
        QTest::addRow("English") << int(cat::English)
                                 << QStringLiteral("Seats: \"-\" is not a valid number.");
        QTest::addRow("French") << int(cat::French)
                                << QStringLiteral("Places : « - » n'est pas un nombre valable.");
    }
    void refusedNumberNamesItsCaption()
    {
        QFETCH(int, language);
        QFETCH(QString, message);
        Pages p(language);
        p.showRooms();
        QLineEdit* seats = p.box("insSalles", "insSallesCapacite");
        p.type(seats, QStringLiteral("-"));
        QVERIFY(!p.post("NavSalles"));
        QCOMPARE(p.lastMessage(), message);
        QCOMPARE(p.f.dm->SalleDS->state(), Dataset::Edit);
        QCOMPARE(seats->text(), QStringLiteral("-"));
        QCOMPARE(p.stored(QStringLiteral("SELECT \"Capacite\" FROM \"tblSallesFormation\"")),
                 QVariant(12));
    }

    // A text box, an inspector's text row and a grid cell stop at what their column holds,
    // so the engine never has a text to cut; what fits is stored whole.
    void textStopsAtItsColumnLength()
    {
        Pages p(cat::English);
        p.showRooms();
        QLineEdit* postal = p.box("insSalles", "insSallesCodePostal");
        QVERIFY(postal);
        QCOMPARE(postal->maxLength(), 30);
        const QString longText = QStringLiteral("H2X 1Y4 ").repeated(6); // 48 characters
        p.type(postal, longText);
        QCOMPARE(postal->text(), longText.left(30));
        QVERIFY2(p.post("NavSalles"), qPrintable(p.lastMessage()));
        QCOMPARE(p.stored(QStringLiteral("SELECT \"CodePostal\" FROM \"tblSallesFormation\"")),
                 QVariant(longText.left(30)));

        // the programme grid's cell editor: 100 characters
        Grid* g = p.find<Grid>("GrilleProgrammeFormation");
        QVERIFY(g);
        QTableView* v = g->view();
        const QModelIndex cell = v->model()->index(0, g->model()->columnOf(QStringLiteral("Nom")));
        v->setCurrentIndex(cell);
        v->edit(cell);
        auto* editor = v->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QCOMPARE(editor->maxLength(), 100);
    }

    // A programme name typed twice in the settings grid: the message says which programme
    // already exists, in the language of the screen; the new row stays as typed and the
    // table still holds one programme of that name.
    void duplicateProgrammeSaysWhichOne_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message");
        QTest::addRow("English") << int(cat::English)
                                 << QStringLiteral(
                                        "The training programme \"Bureautique\" already exists.");
        QTest::addRow("French") << int(cat::French)
                                << QStringLiteral(
                                       "Le programme de formation « Bureautique » existe déjà.");
    }
    void duplicateProgrammeSaysWhichOne()
    {
        QFETCH(int, language);
        QFETCH(QString, message);
        Pages p(language);
        Grid* g = p.find<Grid>("GrilleProgrammeFormation");
        Navigator* nav = p.find<Navigator>("NavProgrammeFormation");
        QVERIFY(g && nav);
        QVERIFY(nav->trigger(Navigator::Insert));
        QTableView* v = g->view();
        const QModelIndex cell =
            v->model()->index(g->currentRow(), g->model()->columnOf(QStringLiteral("Nom")));
        v->setCurrentIndex(cell);
        v->edit(cell);
        auto* editor = v->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("Bureautique"));
        QVERIFY(!p.post("NavProgrammeFormation"));
        QCOMPARE(p.lastMessage(), message);
        QCOMPARE(p.f.dm->ProgrammeDS->state(), Dataset::Insert);
        QCOMPARE(p.f.dm->ProgrammeDS->value(QStringLiteral("Nom")),
                 QVariant(QStringLiteral("Bureautique")));
        QCOMPARE(p.stored(QStringLiteral("SELECT COUNT(*) FROM \"tblProgrammeFormation\"")).toInt(),
                 1);
    }

    // An absence whose end comes before its start is refused, naming both fields by their
    // captions; nothing is stored and the absence stays as typed. Hours are compared on one
    // day only: an absence over two days may end earlier in the day than it began.
    void reversedAbsenceIsRefused_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("named"); // the captions the message quotes; none: saved
        QTest::addRow("end date before start, English")
            << int(cat::English) << u"2024-04-10"_s << u"2024-04-06"_s << QString() << QString()
            << QStringList{u"\"To\""_s, u"\"From\""_s};
        QTest::addRow("end date before start, French")
            << int(cat::French) << u"2024-04-10"_s << u"2024-04-06"_s << QString() << QString()
            << QStringList{u"« Au »"_s, u"« Du »"_s};
        QTest::addRow("end hour before start on one day, English")
            << int(cat::English) << u"2024-04-10"_s << u"2024-04-10"_s << u"14:00"_s << u"09:00"_s
            << QStringList{u"\"End time\""_s, u"\"Start time\""_s};
        QTest::addRow("end hour before start on one day, French")
            << int(cat::French) << u"2024-04-10"_s << QString() << u"14:00"_s << u"09:00"_s
            << QStringList{u"« Heure de fin »"_s, u"« Heure de début »"_s};
        QTest::addRow("over two days, ending earlier in the day")
            << int(cat::English) << u"2024-04-10"_s << u"2024-04-11"_s << u"14:00"_s << u"09:00"_s
            << QStringList{};
    }
    void reversedAbsenceIsRefused()
    {
        QFETCH(int, language);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QStringList, named);
        Pages p(language);
        p.click("btnAfficherListeAbsences");
        QVERIFY(p.find<Navigator>("NavAbsences")->trigger(Navigator::Insert));
        p.type(p.box("insAbsences", "insAbsencesMotif"), QStringLiteral("Dentiste"));
        p.type(p.box("insAbsences", "insAbsencesDateAbsence"), from);
        if (!to.isEmpty()) p.type(p.box("insAbsences", "insAbsencesDateFin"), to);
        if (!start.isEmpty()) p.type(p.box("insAbsences", "insAbsencesHreDebut"), start);
        if (!end.isEmpty()) p.type(p.box("insAbsences", "insAbsencesHreFin"), end);
        const bool saved = p.post("NavAbsences");
        const QString count = QStringLiteral("SELECT COUNT(*) FROM \"tblAbsences\"");
        if (named.isEmpty()) {
            QVERIFY2(saved, qPrintable(p.lastMessage()));
            QCOMPARE(p.stored(count).toInt(), 1);
            return;
        }
        QVERIFY(!saved);
        for (const QString& caption : std::as_const(named))
            QVERIFY2(p.lastMessage().contains(caption), qPrintable(p.lastMessage()));
        QCOMPARE(p.f.dm->AbsencesDS->state(), Dataset::Insert);
        QCOMPARE(p.f.dm->AbsencesDS->value(QStringLiteral("Motif")),
                 QVariant(QStringLiteral("Dentiste")));
        QCOMPARE(p.stored(count).toInt(), 0);
    }

    // Every record holding a period refuses it reversed, whoever saves it; the row stays as
    // it was set.
    void everyPeriodIsChecked_data()
    {
        QTest::addColumn<QString>("dataset");
        QTest::addColumn<QString>("startField");
        QTest::addColumn<QString>("endField");
        QTest::addColumn<QVariant>("startValue");
        QTest::addColumn<QVariant>("endValue");
        QTest::addRow("seminar") << u"SeminairesDS"_s << u"DateDebut"_s << u"DateFin"_s
                                 << QVariant(QDate(2024, 4, 10)) << QVariant(QDate(2024, 4, 6));
        QTest::addRow("seminar day hours") << u"DetailSeminaireDS"_s << u"HreDebut"_s << u"HreFin"_s
                                           << QVariant(QTime(13, 0)) << QVariant(QTime(9, 0));
        QTest::addRow("employee hired and left")
            << u"PersonnelDS"_s << u"DateEmbauche"_s << u"DateFin"_s << QVariant(QDate(2020, 1, 1))
            << QVariant(QDate(2019, 12, 31));
    }
    void everyPeriodIsChecked()
    {
        QFETCH(QString, dataset);
        QFETCH(QString, startField);
        QFETCH(QString, endField);
        QFETCH(QVariant, startValue);
        QFETCH(QVariant, endValue);
        SeminarFixture f(centre());
        Dataset* ds = f.dm->dataset(dataset);
        QVERIFY(ds);
        ds->close();
        ds->setSql(QStringLiteral("SELECT * FROM \"") + ds->updateTable() + QLatin1Char('"'));
        ds->open();
        ds->append();
        ds->setValue(startField, startValue);
        ds->setValue(endField, endValue);
        try {
            ds->post();
            QFAIL("a reversed period was saved");
        } catch (const fb::Error& e) {
            QVERIFY(e.hasCode(fb::CheckViolation));
            QCOMPARE(e.fields(), (QStringList{startField, endField}));
        }
        QCOMPARE(ds->state(), Dataset::Insert);
        QCOMPARE(ds->value(endField), endValue);
    }
};

QTEST_MAIN(TstRefusals)
#include "tst_refusals.moc"
