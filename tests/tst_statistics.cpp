#include "Catalogue.h"
#include "ChiffreAffaires.h"
#include "DateEdit.h"
#include "Frequentation.h"
#include "GraphiqueGrille.h"
#include "Grid.h"
#include "OccupationSalles.h"
#include "PrintLinks.h"
#include "SeminarFixture.h"
#include "StatistiquesModule.h"
#include "TranslationSwitch.h"

#include <QAbstractBarSeries>
#include <QAbstractItemModelTester>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QFontMetricsF>
#include <QGraphicsTextItem>
#include <QLayout>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocument>

#include <libical/ical.h>

// Room occupation, attendance and financial reports, driven through their widgets.
using namespace Qt::StringLiterals;

namespace {

// Seminar 1 (Excel, 2 Mar 2026): three dates, the last after the period of the tests; Acme
// (three participants) and Beta (one) each paid 500.00. Seminar 2 (Word) starts on 25 Feb
// 2026, before the period, with two dates inside it; Acme paid 200.00 there. Seminar 3
// (Excel, 6 Apr 2026): Delta with five participants paid 300.00 once. Seminar 4 (Access,
// 1 Mar 2027): Beta paid 700.00.
QString centre()
{
    QString sql = QStringLiteral(
        "INSERT INTO \"tblSeminaires\" (\"NomCours\", \"TitreCours\", \"DateDebut\", "
        "\"TypeSession\", \"DureeEnHres\", \"DureeEnJours\") VALUES ('Excel', 'Excel I', "
        "'2026-03-02', 'Public', 21, 3);"
        "INSERT INTO \"tblSeminaires\" (\"NomCours\", \"TitreCours\", \"DateDebut\", "
        "\"TypeSession\", \"DureeEnHres\", \"DureeEnJours\") VALUES ('Word', 'Word I', "
        "'2026-02-25', 'Public', 14, 2);"
        "INSERT INTO \"tblSeminaires\" (\"NomCours\", \"TitreCours\", \"DateDebut\", "
        "\"TypeSession\", \"DureeEnHres\", \"DureeEnJours\") VALUES ('Excel', 'Excel II', "
        "'2026-04-06', 'Intra', 7, 1);"
        "INSERT INTO \"tblSeminaires\" (\"NomCours\", \"TitreCours\", \"DateDebut\", "
        "\"TypeSession\", \"DureeEnHres\", \"DureeEnJours\") VALUES ('Access', 'Access I', "
        "'2027-03-01', 'Intra', 7, 1);"
        "INSERT INTO \"tblDetailSeminaire\" (\"NoSeminaire\", \"DateSeminaire\", \"Salle\", "
        "\"Formateur\") VALUES (1, '2026-03-02', 'Salle A', 'Ana Roy');"
        "INSERT INTO \"tblDetailSeminaire\" (\"NoSeminaire\", \"DateSeminaire\", \"Salle\", "
        "\"Formateur\") VALUES (1, '2026-03-03', 'Salle B', 'Luc Dion');"
        "INSERT INTO \"tblDetailSeminaire\" (\"NoSeminaire\", \"DateSeminaire\", \"Salle\", "
        "\"Formateur\") VALUES (1, '2026-03-20', 'Salle A', 'Ana Roy');"
        "INSERT INTO \"tblDetailSeminaire\" (\"NoSeminaire\", \"DateSeminaire\", \"Salle\") "
        "VALUES (2, '2026-03-02', 'Salle C');"
        "INSERT INTO \"tblDetailSeminaire\" (\"NoSeminaire\", \"DateSeminaire\", \"Salle\") "
        "VALUES (2, '2026-03-03', 'Salle C');"
        "INSERT INTO \"tblDetailSeminaire\" (\"NoSeminaire\", \"DateSeminaire\", \"Salle\") "
        "VALUES (3, '2026-04-06', 'Salle A');"
        "INSERT INTO \"tblDetailSeminaire\" (\"NoSeminaire\", \"DateSeminaire\", \"Salle\") "
        "VALUES (4, '2027-03-01', 'Salle B');"
        "INSERT INTO \"tblEntreprise\" (\"NoSeminaire\", \"NomEntreprise\", \"MontantPaye\") "
        "VALUES (1, 'Acme', 500);"
        "INSERT INTO \"tblEntreprise\" (\"NoSeminaire\", \"NomEntreprise\", \"MontantPaye\") "
        "VALUES (1, 'Beta', 500);"
        "INSERT INTO \"tblEntreprise\" (\"NoSeminaire\", \"NomEntreprise\", \"MontantPaye\") "
        "VALUES (2, 'Acme', 200);"
        "INSERT INTO \"tblEntreprise\" (\"NoSeminaire\", \"NomEntreprise\", \"MontantPaye\") "
        "VALUES (3, 'Delta', 300);"
        "INSERT INTO \"tblEntreprise\" (\"NoSeminaire\", \"NomEntreprise\", \"MontantPaye\") "
        "VALUES (4, 'Beta', 700);");
    const auto participant = [&sql](int entreprise, const char* nom) {
        sql += QStringLiteral("INSERT INTO \"tblParticipants\" (\"NoEntreprise\", "
                              "\"NomCompletParticipant\") VALUES (%1, '%2');")
                   .arg(entreprise)
                   .arg(QString::fromLatin1(nom));
    };
    for (const char* nom : {"Ana", "Ben", "Cy"})
        participant(1, nom);
    participant(2, "Dan");
    participant(3, "Ana");
    for (const char* nom : {"P1", "P2", "P3", "P4", "P5"})
        participant(4, nom);
    participant(5, "Eve");
    return sql;
}

struct Page
{
    SeminarFixture f{centre()};
    QWidget pnlOccupation, pnlFrequentation, pnlRapportsFinanciers;
    StatistiquesModule mod;
    Page() { mod.install(f.dm.get(), &pnlOccupation, &pnlFrequentation, &pnlRapportsFinanciers); }
    TqzDM* dm() { return f.dm.get(); }
    template <class W> W* find(const char* name)
    {
        for (QWidget* p : {&pnlOccupation, &pnlFrequentation, &pnlRapportsFinanciers})
            if (W* w = p->findChild<W*>(QString::fromLatin1(name))) return w;
        return nullptr;
    }
    void periode(const char* debut, const char* fin, const QDate& d, const QDate& f)
    {
        find<DateEdit>(debut)->setDate(d);
        find<DateEdit>(fin)->setDate(f);
    }
    void cliquer(const char* bouton)
    {
        QPushButton* b = find<QPushButton>(bouton);
        QVERIFY2(b, bouton);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Shows a tab of a page control as the user would: picks it, then presses Show.
    void afficher(const char* pg, int onglet, const char* bouton)
    {
        find<QTabWidget>(pg)->setCurrentIndex(onglet);
        cliquer(bouton);
    }
};

// The values of a field over every row a grid holds, sorted.
QStringList colonne(Grid* g, const char* field)
{
    QStringList out;
    Dataset* ds = g->dataset();
    if (!ds || !ds->isActive()) return out;
    ds->fetchAll();
    for (int i = 0; i < ds->rowCount(); ++i)
        out << ds->value(i, QString::fromLatin1(field)).toString();
    out.sort();
    return out;
}

// The group rows of a grid: their values with their counts and sums (of the first sum field).
struct Groupe
{
    QString texte;
    int nombre;
    double somme;
};
QVector<Groupe> groupes(Grid* g)
{
    QVector<Groupe> out;
    for (const GroupModel::Entry& e : g->groups()->allEntries())
        if (e.group) out.append({e.text, e.count, e.sums.value(0)});
    return out;
}

QStringList pdfPages(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

const QDate kDebut(2026, 3, 1), kFin(2026, 3, 10);

// Every text a chart draws (axis labels and titles, bar labels), as the user reads it (a
// space the chart's rich text turns from a narrow one into a plain one, a plain one).
QString lu(QString t)
{
    return t.replace(QChar(0x202F), u' ').replace(QChar(0xA0), u' ');
}
QStringList textesDessines(QChartView* v)
{
    QStringList out;
    for (QGraphicsItem* i : v->scene()->items())
        if (auto* t = dynamic_cast<QGraphicsTextItem*>(i); t && t->isVisible())
            out << lu(t->document()->toRawText());
    return out;
}
} // namespace

class TstStatistics : public QObject
{
    Q_OBJECT
private slots:
    // The period of every statistics page, shown here on room occupation: seminars by their
    // first day, all their dates listed, either bound open, an end before the start refused.
    void periodSelectsSeminarsByTheirFirstDay_data()
    {
        QTest::addColumn<QDate>("debut");
        QTest::addColumn<QDate>("fin");
        QTest::addColumn<QStringList>("dates"); // NoDetail of the rows listed
        QTest::addColumn<int>("lignes");        // lines of the SELECT text
        const auto ids = [](std::initializer_list<int> l) {
            QStringList out;
            for (int i : l)
                out << QString::number(i);
            out.sort();
            return out;
        };
        QTest::addRow("no date: every seminar date")
            << QDate() << QDate() << ids({1, 2, 3, 4, 5, 6, 7}) << 1;
        // seminar 2 has dates in March but started in February
        QTest::addRow("start only") << kDebut << QDate() << ids({1, 2, 3, 6, 7}) << 2;
        QTest::addRow("end only, bound included")
            << QDate() << QDate(2026, 3, 2) << ids({1, 2, 3, 4, 5}) << 2;
        // seminar 1 with its date of 20 March, after the end
        QTest::addRow("both") << kDebut << kFin << ids({1, 2, 3}) << 2;
        QTest::addRow("one day") << QDate(2026, 3, 2) << QDate(2026, 3, 2) << ids({1, 2, 3}) << 2;
    }
    void periodSelectsSeminarsByTheirFirstDay()
    {
        QFETCH(QDate, debut);
        QFETCH(QDate, fin);
        QFETCH(QStringList, dates);
        QFETCH(int, lignes);
        Page p;
        p.periode("cboDateDebutOccupation", "cboDateFinOccupation", debut, fin);
        p.cliquer("btnAfficherOccupation");
        QVERIFY2(p.f.dlg.shown.isEmpty(), qPrintable(p.f.dlg.shown.join(u'\n')));
        Grid* g = p.find<Grid>("GrilleOccupationSalles");
        QCOMPARE(g->dataset(), p.dm()->SemDatesSallesDS);
        QCOMPARE(colonne(g, "NoDetail"), dates);
        QCOMPARE(p.dm()->SemDatesSallesDS->sql().size(), lignes);
        // the rooms by day follow the rows
        GraphiqueOccupation* graphique = p.mod.occupation->graphique();
        graphique->actualiser();
        QCOMPARE(graphique->marques(), dates.size());
    }

    // "Export to calendar..." on the room allocation: the days of the room of the line chosen,
    // over the period, as an iCalendar file a calendar program reads (parsed back here).
    void roomCalendarFromTheOccupationPage()
    {
        Page p;
        p.periode("cboDateDebutOccupation", "cboDateFinOccupation", kDebut, QDate(2026, 3, 31));
        p.cliquer("btnAfficherOccupation");
        Grid* g = p.find<Grid>("GrilleOccupationSalles");
        Dataset* ds = g->dataset();
        ds->fetchAll();
        int ligne = -1;
        for (int r = 0; r < ds->rowCount() && ligne < 0; ++r)
            if (ds->value(r, u"Salle"_s).toString() == u"Salle A"_s) ligne = r;
        QVERIFY(ligne >= 0);
        g->setCurrentRow(ligne);
        QTemporaryDir dir;
        p.f.dlg.saveName = dir.filePath(u"salle-a"_s); // the name typed, without its ending
        p.cliquer("btnCalendrierOccupation");
        QVERIFY2(p.f.dlg.shown.isEmpty(), qPrintable(p.f.dlg.shown.join(u'\n')));
        QFile f(dir.filePath(u"salle-a.ics"_s));
        QVERIFY(f.open(QIODevice::ReadOnly));
        icalcomponent* cal = icalparser_parse_string(f.readAll().constData());
        QVERIFY(cal);
        QStringList jours;
        for (icalcomponent* ev = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); ev;
             ev = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT)) {
            QVERIFY(QString::fromUtf8(icalcomponent_get_location(ev)).startsWith(u"Salle A"_s));
            const icaltimetype t = icalcomponent_get_dtstart(ev);
            jours << QDate(t.year, t.month, t.day).toString(Qt::ISODate);
        }
        icalcomponent_free(cal);
        // its two days of March; the day of April is after the period
        jours.sort();
        QCOMPARE(jours, (QStringList{u"2026-03-02"_s, u"2026-03-20"_s}));
    }

    // An end before the start is refused on every page, and every list keeps what it showed.
    void reversedPeriodKeepsEveryList()
    {
        Page p;
        p.cliquer("btnAfficherOccupation");
        p.afficher("PgFrequentation", 0, "btnAfficherFrequentation");
        p.afficher("PgChiffreAffaires", 1, "btnAfficherCA");
        Grid* occupation = p.find<Grid>("GrilleOccupationSalles");
        Grid* freq = p.find<Grid>("GrilleFreqParEntreprise");
        Grid* ca = p.find<Grid>("GrilleCAParCours");
        Dataset* freqAvant = freq->dataset();
        Dataset* caAvant = ca->dataset();
        const QStringList sql = p.dm()->SemDatesSallesDS->sql();
        QCOMPARE(colonne(occupation, "NoDetail").size(), 7);

        p.periode("cboDateDebutOccupation", "cboDateFinOccupation", kFin, kDebut);
        p.cliquer("btnAfficherOccupation");
        p.periode("cboDateDebutFrequentation", "cboDateFinFrequentation", kFin, kDebut);
        p.cliquer("btnAfficherFrequentation");
        p.periode("cboDateDebut", "cboDateFin", kFin, kDebut);
        p.cliquer("btnAfficherCA");
        QCOMPARE(p.f.dlg.shown, QStringList(3, QStringLiteral("Invalide date range")));
        QCOMPARE(p.dm()->SemDatesSallesDS->sql(), sql);
        QCOMPARE(colonne(occupation, "NoDetail").size(), 7);
        QCOMPARE(freq->dataset(), freqAvant);
        QCOMPARE(ca->dataset(), caAvant);
        QCOMPARE(colonne(ca, "NoSeminaire").size(), 5);
    }

    void occupationGroupsByRoomOrDay()
    {
        Page p;
        p.periode("cboDateDebutOccupation", "cboDateFinOccupation", kDebut, kFin);
        p.cliquer("btnAfficherOccupation");
        Grid* g = p.find<Grid>("GrilleOccupationSalles");
        QAbstractItemModelTester t(g->view()->model(),
                                   QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto* grouper = p.find<QComboBox>("cboGrouperOccupation");
        grouper->setCurrentIndex(1);
        QVector<Groupe> salles = groupes(g);
        QCOMPARE(salles.size(), 2);
        QCOMPARE(salles[0].texte, QStringLiteral("Salle A"));
        QCOMPARE(salles[0].nombre, 2);
        // days in calendar order, not in the order of their texts
        grouper->setCurrentIndex(2);
        QVector<Groupe> jours = groupes(g);
        QCOMPARE(jours.size(), 3);
        QCOMPARE(jours[0].texte, DatasetModel::dateText(QDate(2026, 3, 2)));
        QCOMPARE(jours[2].texte, DatasetModel::dateText(QDate(2026, 3, 20)));
        GraphiqueOccupation* graphique = p.mod.occupation->graphique();
        graphique->actualiser();
        QCOMPARE(graphique->salles(), (QStringList{u"Salle A"_s, u"Salle B"_s}));
    }

    // The room list shows whatever query last ran on its shared dataset until Show again.
    void occupationSharesItsDataset()
    {
        Page p;
        p.cliquer("btnAfficherOccupation");
        Dataset* ds = p.dm()->SemDatesSallesDS;
        p.dm()->RemplacerSQL(ds, QStringLiteral("SELECT * FROM \"VueSeminairesDatesSalles\""),
                             QStringLiteral("WHERE \"Salle\" = :Salle"));
        ds->setParam(QStringLiteral("Salle"), QStringLiteral("Salle C"));
        ds->open();
        Grid* g = p.find<Grid>("GrilleOccupationSalles");
        QCOMPARE(colonne(g, "NoDetail"), (QStringList{u"4"_s, u"5"_s}));
        p.cliquer("btnAfficherOccupation");
        QCOMPARE(colonne(g, "NoDetail").size(), 7);
    }

    void attendanceCountsEachWay()
    {
        Page p;
        p.periode("cboDateDebutFrequentation", "cboDateFinFrequentation", kDebut, kFin);
        for (int i = 0; i < 3; ++i)
            p.afficher("PgFrequentation", i, "btnAfficherFrequentation");
        QVERIFY2(p.f.dlg.shown.isEmpty(), qPrintable(p.f.dlg.shown.join(u'\n')));
        // seminar 2 started before the period: its dates inside it do not count
        Grid* entreprises = p.find<Grid>("GrilleFreqParEntreprise");
        QCOMPARE(colonne(entreprises, "NomEntreprise"), (QStringList{u"Acme"_s, u"Beta"_s}));
        // Acme's three participants: one row by company, three by participant
        Grid* participants = p.find<Grid>("GrilleFreqParParticipant");
        QCOMPARE(colonne(participants, "NomCompletParticipant"),
                 (QStringList{u"Ana"_s, u"Ben"_s, u"Cy"_s, u"Dan"_s}));
        Grid* cours = p.find<Grid>("GrilleFreqParCours");
        QCOMPARE(colonne(cours, "NoSeminaire"), QStringList{u"1"_s});

        // no period: every seminar; the counts per group
        p.periode("cboDateDebutFrequentation", "cboDateFinFrequentation", QDate(), QDate());
        p.afficher("PgFrequentation", 0, "btnAfficherFrequentation");
        p.afficher("PgFrequentation", 2, "btnAfficherFrequentation");
        QVector<Groupe> parEntreprise = groupes(entreprises);
        QCOMPARE(parEntreprise.size(), 3);
        QCOMPARE(parEntreprise[0].texte, QStringLiteral("Acme"));
        QCOMPARE(parEntreprise[0].nombre, 2); // seminars 1 and 2
        QCOMPARE(parEntreprise[1].nombre, 2); // Beta: seminars 1 and 4
        // one row per seminar by course, whatever its participants
        QCOMPARE(colonne(cours, "NoSeminaire"), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
        QVector<Groupe> parCours = groupes(cours);
        QCOMPARE(parCours[0].texte, QStringLiteral("Access"));
        QCOMPARE(parCours[1].texte, QStringLiteral("Excel"));
        QCOMPARE(parCours[1].nombre, 2);
        // the participants' tab kept its result of the period
        QCOMPARE(colonne(participants, "NoSeminaire").size(), 4);
    }

    // Each company's payment counts once, whatever its participants; two companies that
    // paid the same amount for one seminar count twice on every tab.
    void eachPaymentCountsOnce_data()
    {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("grille");
        QTest::addRow("by company") << 0 << QStringLiteral("GrilleCAParEntreprise");
        QTest::addRow("by course") << 1 << QStringLiteral("GrilleCAParCours");
        QTest::addRow("by seminar") << 2 << QStringLiteral("GrilleCAParSeminaire");
        QTest::addRow("by session type") << 3 << QStringLiteral("GrilleCAParTypeCours");
        QTest::addRow("by month") << 4 << QStringLiteral("GrilleCAParMois");
    }
    void eachPaymentCountsOnce()
    {
        QFETCH(int, onglet);
        QFETCH(QString, grille);
        Page p;
        p.afficher("PgChiffreAffaires", onglet, "btnAfficherCA");
        QVERIFY2(p.f.dlg.shown.isEmpty(), qPrintable(p.f.dlg.shown.join(u'\n')));
        Grid* g = p.find<Grid>(qPrintable(grille));
        QVERIFY(g->dataset());
        // one row per paying registration: seminar 1 twice (Acme, Beta), Delta's five
        // participants once
        QCOMPARE(colonne(g, "NoSeminaire"), (QStringList{u"1"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
        const double total =
            TestDb::scalarAt(p.f.dbPath,
                             QStringLiteral("SELECT SUM(\"MontantPaye\") FROM \"tblEntreprise\" e "
                                            "WHERE EXISTS (SELECT 1 FROM \"tblParticipants\" pa "
                                            "WHERE pa.\"NoEntreprise\" = e.\"NoEntreprise\")"))
                .toDouble();
        QCOMPARE(total, 2200.0);
        QCOMPARE(g->footerValue(QStringLiteral("MontantPaye")), total);
        QCOMPARE(g->footerText(QStringLiteral("MontantPaye")),
                 g->totalText(u"MontantPaye"_s, total));
    }

    // Group sums by the tab's key, in the grid and its chart, against sums read from the
    // database; months in calendar order within their year.
    void groupSumsMatchTheDatabase_data()
    {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("grille");
        QTest::addColumn<QStringList>("cles");  // the groups, in order
        QTest::addColumn<QString>("condition"); // a registration of the group, one parameter
        QTest::addRow("by company") << 0 << QStringLiteral("GrilleCAParEntreprise")
                                    << QStringList{u"Acme"_s, u"Beta"_s, u"Delta"_s}
                                    << QStringLiteral("e.\"NomEntreprise\" = ?");
        QTest::addRow("by course") << 1 << QStringLiteral("GrilleCAParCours")
                                   << QStringList{u"Access"_s, u"Excel"_s, u"Word"_s}
                                   << QStringLiteral("s.\"NomCours\" = ?");
        QTest::addRow("by seminar") << 2 << QStringLiteral("GrilleCAParSeminaire")
                                    << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}
                                    << QStringLiteral("s.\"NoSeminaire\" = CAST(? AS INTEGER)");
        QTest::addRow("by session type")
            << 3 << QStringLiteral("GrilleCAParTypeCours") << QStringList{u"Intra"_s, u"Public"_s}
            << QStringLiteral("s.\"TypeSession\" = ?");
        QTest::addRow("by month, in calendar order")
            << 4 << QStringLiteral("GrilleCAParMois")
            << QStringList{u"2026-02"_s, u"2026-03"_s, u"2026-04"_s, u"2027-03"_s}
            << QStringLiteral("SUBSTRING(CAST(s.\"DateDebut\" AS VARCHAR(10)) FROM 1 FOR 7) = ?");
    }
    void groupSumsMatchTheDatabase()
    {
        QFETCH(int, onglet);
        QFETCH(QString, grille);
        QFETCH(QStringList, cles);
        QFETCH(QString, condition);
        Page p;
        p.afficher("PgChiffreAffaires", onglet, "btnAfficherCA");
        Grid* g = p.find<Grid>(qPrintable(grille));
        QAbstractItemModelTester t(g->view()->model(),
                                   QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QVector<Groupe> lus = groupes(g);
        QCOMPARE(lus.size(), cles.size());
        GraphiqueCA* graphique = p.mod.chiffreAffaires->graphique(onglet);
        graphique->actualiser();
        QCOMPARE(graphique->categories().size(), cles.size());
        for (int i = 0; i < cles.size(); ++i) {
            if (onglet == 4) {
                const QDate mois = QDate::fromString(cles[i] + u"-01"_s, Qt::ISODate);
                QCOMPARE(lus[i].texte, QLocale().standaloneMonthName(mois.month()) + u' ' +
                                           QString::number(mois.year()));
            } else {
                QCOMPARE(lus[i].texte, cles[i]);
            }
            const double attendu =
                TestDb::scalarAt(p.f.dbPath,
                                 QStringLiteral("SELECT SUM(e.\"MontantPaye\") FROM "
                                                "\"tblEntreprise\" e JOIN \"tblSeminaires\" s ON "
                                                "s.\"NoSeminaire\" = e.\"NoSeminaire\" WHERE ") +
                                     condition,
                                 cles[i])
                    .toDouble();
            QCOMPARE(lus[i].somme, attendu);
            QCOMPARE(graphique->categories()[i], lus[i].texte);
            QCOMPARE(graphique->valeurs()[i], attendu);
        }
        // the group row shows its sum in the amount's column
        QAbstractItemModel* m = g->view()->model();
        const int montant = g->model()->columnOf(QStringLiteral("MontantPaye"));
        QVERIFY(m->index(0, 0).data(GroupModel::GroupRole).toBool());
        QCOMPARE(m->index(0, montant).data(GroupModel::SumRole).toDouble(), lus[0].somme);
        QCOMPARE(g->groupSumText(0, u"MontantPaye"_s),
                 g->totalText(u"MontantPaye"_s, lus[0].somme));
    }

    // Showing one tab leaves the others' results; a filter narrows the totals and the chart.
    void eachTabKeepsItsResult()
    {
        Page p;
        p.periode("cboDateDebut", "cboDateFin", kDebut, QDate());
        p.afficher("PgChiffreAffaires", 0, "btnAfficherCA");
        Grid* entreprises = p.find<Grid>("GrilleCAParEntreprise");
        Dataset* avant = entreprises->dataset();
        QCOMPARE(entreprises->footerValue(u"MontantPaye"_s), 2000.0);
        p.periode("cboDateDebut", "cboDateFin", QDate(), QDate());
        p.afficher("PgChiffreAffaires", 1, "btnAfficherCA");
        p.afficher("PgChiffreAffaires", 4, "btnAfficherCA");
        QCOMPARE(entreprises->dataset(), avant);
        QCOMPARE(entreprises->footerValue(u"MontantPaye"_s), 2000.0);
        Grid* cours = p.find<Grid>("GrilleCAParCours");
        QVERIFY(cours->dataset() != avant);
        QCOMPARE(cours->footerValue(u"MontantPaye"_s), 2200.0);

        entreprises->setFilterText(u"Beta"_s);
        entreprises->proxy()->finish();
        QCOMPARE(entreprises->footerValue(u"MontantPaye"_s), 1200.0);
        GraphiqueCA* graphique = p.mod.chiffreAffaires->graphique(0);
        graphique->actualiser();
        QCOMPARE(graphique->categories(), QStringList{u"Beta"_s});
        QCOMPARE(graphique->valeurs(), QVector<double>{1200.0});
    }

    // Each chart reads on its own at the size of the window, in the language of the screen,
    // a switch of language after Show included: every axis has its title, every group's name
    // and every room shows whole on its line, every bar its amount, dates and numbers in the
    // language.
    void chartsReadAlone_data()
    {
        QTest::addColumn<int>("langue");
        QTest::addColumn<QString>("pg"); // none: the room-occupation page
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QStringList>("titres"); // of the axes, left then bottom
        QTest::addColumn<int>("autres");         // companies added, each with its payment
        const struct
        {
            const char* nom;
            int langue;
            QStringList titres[6];
        } langues[] = {
            {"English",
             cat::English,
             {{u"Company"_s, u"Amount paid"_s},
              {u"Course"_s, u"Amount paid"_s},
              {u"Seminar"_s, u"Amount paid"_s},
              {u"Session type"_s, u"Amount paid"_s},
              {u"Month"_s, u"Turnover"_s},
              {u"Room"_s, u"Day"_s}}},
            {"French",
             cat::French,
             {{u"Entreprise"_s, u"Montant payé"_s},
              {u"Cours"_s, u"Montant payé"_s},
              {u"Séminaire"_s, u"Montant payé"_s},
              {u"Type de session"_s, u"Montant payé"_s},
              {u"Mois"_s, u"Chiffre d'affaires"_s},
              {u"Salle"_s, u"Jour"_s}}},
        };
        const char* const onglets[] = {"turnover by company", "turnover by course",
                                       "turnover by seminar", "turnover by session type",
                                       "turnover by month"};
        for (const auto& l : langues) {
            for (int i = 0; i < 5; ++i)
                QTest::addRow("%s, %s", onglets[i], l.nom)
                    << l.langue << u"PgChiffreAffaires"_s << i << l.titres[i] << 0;
            QTest::addRow("rooms by day, %s", l.nom)
                << l.langue << QString() << 0 << l.titres[5] << 0;
            // more companies than bars: the smallest share the last
            QTest::addRow("turnover by company, 40 more companies, %s", l.nom)
                << l.langue << u"PgChiffreAffaires"_s << 0 << l.titres[0] << 40;
        }
    }
    void chartsReadAlone()
    {
        QFETCH(int, langue);
        QFETCH(QString, pg);
        QFETCH(int, onglet);
        QFETCH(QStringList, titres);
        QFETCH(int, autres);
        Page p;
        // names as long as the demo centre's, and a room on every line of its axis
        TestDb::execAt(
            p.f.dbPath,
            u"UPDATE \"tblEntreprise\" SET \"NomEntreprise\" = 'Ministère des Ressources durables' "
            "WHERE \"NomEntreprise\" = 'Delta';"
            "UPDATE \"tblSeminaires\" SET \"NomCours\" = 'Gestion de projets informatiques' "
            "WHERE \"NomCours\" = 'Word';"
            "UPDATE \"tblDetailSeminaire\" SET \"Salle\" = 'Laboratoire informatique B' "
            "WHERE \"Salle\" = 'Salle C';"
            "UPDATE \"tblEntreprise\" SET \"MontantPaye\" = 1234567.5 "
            "WHERE \"NomEntreprise\" = 'Acme' AND \"NoSeminaire\" = 2;"_s);
        QString sql;
        for (int i = 1; i <= autres; ++i)
            sql +=
                u"INSERT INTO \"tblEntreprise\" (\"NoEntreprise\", \"NoSeminaire\", "
                "\"NomEntreprise\", \"MontantPaye\") VALUES (%1, 3, 'Entreprise du Québec %2', "
                "%3);INSERT INTO \"tblParticipants\" (\"NoEntreprise\") VALUES (%1);"_s.arg(100 + i)
                    .arg(i)
                    .arg(i * 10);
        if (!sql.isEmpty()) TestDb::execAt(p.f.dbPath, sql);
        TranslationSwitch langues;
        if (langue == cat::French && !langues.hasFrench()) QSKIP("the French texts are not built");
        QWidget* panneau = pg.isEmpty() ? &p.pnlOccupation : &p.pnlRapportsFinanciers;
        // the room a page has in the window at 1280 x 800
        panneau->resize(1260, 640);
        panneau->show();
        QVERIFY(QTest::qWaitForWindowExposed(panneau));
        GraphiqueGrille* graphique = nullptr;
        if (pg.isEmpty()) {
            p.cliquer("btnAfficherOccupation");
            graphique = p.mod.occupation->graphique();
        } else {
            p.afficher(qPrintable(pg), onglet, "btnAfficherCA");
            graphique = p.mod.chiffreAffaires->graphique(onglet);
        }
        QVERIFY2(p.f.dlg.shown.isEmpty(), qPrintable(p.f.dlg.shown.join(u'\n')));
        QTRY_VERIFY(!graphique->chart()->series().isEmpty());
        // the language changes while the chart is on screen
        langues.apply(langue);
        QTRY_COMPARE(graphique->chart()->locale(), QLocale());
        if (langue == cat::French) QCOMPARE(QLocale().language(), QLocale::French);
        QTest::qWait(50); // the chart laid out again
        QChart* c = graphique->chart();
        QVERIFY(c->localizeNumbers());
        const QList<QAbstractAxis*> gauche = c->axes(Qt::Vertical);
        const QList<QAbstractAxis*> bas = c->axes(Qt::Horizontal);
        QCOMPARE(gauche.size(), 1);
        QCOMPARE(bas.size(), 1);
        QCOMPARE((QStringList{gauche[0]->titleText(), bas[0]->titleText()}), titres);

        // no text cut, each line of the left axis at least a line high
        const QStringList textes = textesDessines(graphique);
        for (const QString& t : textes)
            QVERIFY2(!t.contains(u"..."_s), qPrintable(textes.join(u" | "_s)));
        const QRectF zone = c->plotArea();
        if (auto* cles = qobject_cast<QBarCategoryAxis*>(gauche[0])) {
            QVERIFY(cles->labelsVisible());
            const QFontMetricsF fm(cles->labelsFont());
            QVERIFY2(zone.height() / cles->count() >= fm.height(),
                     qPrintable(u"%1 lines in %2 pixels"_s.arg(cles->count()).arg(zone.height())));
            for (const QString& cle : cles->categories())
                QVERIFY2(textes.contains(cle), qPrintable(cle));
            // each bar's amount in the language, after its end
            auto* serie = qobject_cast<QAbstractBarSeries*>(c->series().value(0));
            QVERIFY(serie && serie->isLabelsVisible());
            QBarSet* barres = serie->barSets().value(0);
            for (int i = 0; i < barres->count(); ++i) {
                const QString montant = lu(QLocale().toString(barres->at(i), 'g', 15));
                QVERIFY2(textes.contains(montant),
                         qPrintable(montant + u" in "_s + textes.join(u" | "_s)));
            }
            if (onglet == 0) // Acme's 1,235,067.50 with every digit, no exponent
                QVERIFY2(textes.contains(lu(QLocale().toString(1235067.5, 'f', 1))),
                         qPrintable(textes.join(u" | "_s)));
        } else {
            // the rooms, each whole on its line, and days named in the language
            GraphiqueOccupation* salles = p.mod.occupation->graphique();
            for (const QString& salle : salles->salles())
                QVERIFY2(textes.contains(salle), qPrintable(salle));
            const QFontMetricsF fm(gauche[0]->labelsFont());
            QVERIFY(zone.height() / salles->salles().size() >= fm.height());
            const QLocale anglais(QLocale::English);
            bool mois = false;
            for (const QString& t : textes)
                for (int m = 1; m <= 12; ++m) {
                    mois = mois || t.contains(QLocale().monthName(m, QLocale::ShortFormat));
                    if (langue == cat::French)
                        QVERIFY2(!t.contains(anglais.monthName(m, QLocale::ShortFormat)),
                                 qPrintable(t));
                }
            QVERIFY2(mois, qPrintable(textes.join(u" | "_s)));
        }
    }

    // Past a few dozen groups the chart keeps the biggest and sums the rest in one bar.
    void chartFoldsTheSmallestGroups()
    {
        Page p;
        QString sql;
        for (int i = 1; i <= 40; ++i)
            sql +=
                QStringLiteral("INSERT INTO \"tblEntreprise\" (\"NoEntreprise\", \"NoSeminaire\", "
                               "\"NomEntreprise\", \"MontantPaye\") VALUES (%1, 3, 'Z%2', %3);"
                               "INSERT INTO \"tblParticipants\" (\"NoEntreprise\") VALUES (%1);")
                    .arg(100 + i)
                    .arg(i, 2, 10, QLatin1Char('0'))
                    .arg(i * 10);
        TestDb::execAt(p.f.dbPath, sql);
        p.afficher("PgChiffreAffaires", 0, "btnAfficherCA");
        GraphiqueCA* graphique = p.mod.chiffreAffaires->graphique(0);
        graphique->actualiser();
        const QStringList categories = graphique->categories();
        QCOMPARE(categories.size(), GraphiqueCA::MaxBarres);
        QVERIFY(categories.contains(u"Beta"_s));                               // 1,200.00
        QVERIFY(!categories.contains(u"Z01"_s));                               // 10.00
        QVERIFY(categories.indexOf(u"Beta"_s) < categories.indexOf(u"Z40"_s)); // grid order
        double somme = 0;
        for (double v : graphique->valeurs())
            somme += v;
        QCOMPARE(somme, p.find<Grid>("GrilleCAParEntreprise")->footerValue(u"MontantPaye"_s));
    }

    // The print of a financial tab: its groups with their sums and the total, then the chart
    // on a page of its own; the export writes every record.
    void printAndExportTheActiveTab()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext (Debian poppler-utils) is needed to read the PDF back");
        Page p;
        p.afficher("PgChiffreAffaires", 1, "btnAfficherCA");
        Grid* g = p.find<Grid>("GrilleCAParCours");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"ca.pdf"_s);
        QString error;
        QVERIFY2(
            TComponentPrinter::instance()->printToPdf(u"imprimergrillecaparcours"_s, pdf, &error),
            qPrintable(error));
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 2);
        QVERIFY2(pages[0].contains(u"Turnover by course"_s), qPrintable(pages[0]));
        const QString excel = g->totalText(u"MontantPaye"_s, 1300);
        const QString total = g->totalText(u"MontantPaye"_s, 2200);
        QVERIFY2(pages[0].contains(
                     QRegularExpression(u"Excel \\(3\\) +"_s + QRegularExpression::escape(excel))),
                 qPrintable(pages[0]));
        QVERIFY2(pages[0].contains(total), qPrintable(pages[0]));
        QVERIFY2(pages[1].contains(u"Excel"_s), qPrintable(pages[1])); // the chart's axis

        p.f.dlg.saveName = dir.filePath(u"ca.csv"_s);
        p.cliquer("btnExporterCA");
        QFile f(p.f.dlg.saveName);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lignes = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lignes.size(), 1 + 5); // the headings and every record, no group row

        // a tab never shown previews an empty list
        p.find<QTabWidget>("PgChiffreAffaires")->setCurrentIndex(3);
        p.cliquer("btnImprimerCA");
        QCOMPARE(p.f.dlg.previews, 1);
    }

    // Installed through the window's host, each page sits in its panel and Export hands the
    // grid of the list in view to the host's exporter.
    void installedThroughTheHost_data()
    {
        QTest::addColumn<QString>("pg"); // the page control; none: the page's one list
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QString>("grille");
        QTest::addRow("room occupation")
            << QString() << 0 << u"btnExporterOccupationSalles"_s << u"GrilleOccupationSalles"_s;
        QTest::addRow("attendance by participant")
            << u"PgFrequentation"_s << 1 << u"btnExporterFrequentation"_s
            << u"GrilleFreqParParticipant"_s;
        QTest::addRow("turnover by month")
            << u"PgChiffreAffaires"_s << 4 << u"btnExporterCA"_s << u"GrilleCAParMois"_s;
    }
    void installedThroughTheHost()
    {
        QFETCH(QString, pg);
        QFETCH(int, onglet);
        QFETCH(QString, bouton);
        QFETCH(QString, grille);
        SeminarFixture f{centre()};
        QWidget occupation, frequentation, rapports;
        QList<Grid*> exported;
        ModuleHost host(
            {f.dm.get(), TComponentPrinter::instance(), [&exported](Grid* g) { exported << g; }});
        host.addPanel(panneaux::Occupation, &occupation);
        host.addPanel(panneaux::Frequentation, &frequentation);
        host.addPanel(panneaux::RapportsFinanciers, &rapports);
        StatistiquesModule mod;
        mod.install(host);
        const QList<QPair<QWidget*, QWidget*>> places{{&occupation, mod.occupation},
                                                      {&frequentation, mod.frequentation},
                                                      {&rapports, mod.chiffreAffaires}};
        for (const auto& [panneau, page] : places)
            QVERIFY(panneau->layout() && panneau->layout()->indexOf(page) == 0);
        QWidget* page = nullptr;
        for (const auto& pl : places)
            if (pl.second->findChild<QPushButton*>(bouton)) page = pl.second;
        QVERIFY(page);
        if (!pg.isEmpty()) page->findChild<QTabWidget*>(pg)->setCurrentIndex(onglet);
        QTest::mouseClick(page->findChild<QPushButton*>(bouton), Qt::LeftButton);
        QCOMPARE(exported, QList<Grid*>{page->findChild<Grid*>(grille)});
        QVERIFY(f.dlg.shown.isEmpty());
    }
};

QTEST_MAIN(TstStatistics)
#include "tst_statistics.moc"
