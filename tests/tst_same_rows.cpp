// Lists read in a faster form than the one they were first written in must give the same
// rows in the same order. Both forms run on a generated centre with the awkward rows added by
// hand (ties, NULLs, duplicates, accents, registrations without participants, orphans) and
// are compared row by row, column by column.
#include "ChiffreAffaires.h"
#include "DateEdit.h"
#include "Frequentation.h"
#include "Grid.h"
#include "RecordingDialogs.h"
#include "TqzDM.h"
#include "dataset/DataSource.h"
#include "dataset/Dataset.h"
#include "fb/Connection.h"
#include "fb/Error.h"
#include "fb/Script.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"
#include "gen/Generator.h"

#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Seminars that tie on every shown column, titles and course names with accents and in
// several cases, NULL columns, a seminar whose company has no participant, one with no
// company, a company of no seminar and a participant of no company; in one seminar,
// companies whose names differ only by case, amounts that tie or are missing, and company
// types that tie, differ by case or are missing.
const char* kAwkwardRows = R"(
INSERT INTO "tblSeminaires" ("NoSeminaire", "NomCours", "TitreCours", "DateDebut", "DureeEnHres", "DureeEnJours") VALUES (900001, 'Écriture', 'Élaguer un texte', '2020-06-15', 14, 2);
INSERT INTO "tblSeminaires" ("NoSeminaire", "NomCours", "TitreCours", "DateDebut", "DureeEnHres", "DureeEnJours") VALUES (900002, 'Écriture', 'Élaguer un texte', '2020-06-15', 14, 2);
INSERT INTO "tblSeminaires" ("NoSeminaire", "NomCours", "TitreCours", "DateDebut", "DureeEnHres", "DureeEnJours") VALUES (900003, 'ecriture', 'elaguer un texte', '2020-06-15', 14, 2);
INSERT INTO "tblSeminaires" ("NoSeminaire", "NomCours", "TitreCours", "DateDebut") VALUES (900004, NULL, NULL, '2020-06-16');
INSERT INTO "tblSeminaires" ("NoSeminaire", "NomCours", "TitreCours", "DateDebut") VALUES (900005, 'Sans date', 'Sans date', NULL);
INSERT INTO "tblSeminaires" ("NoSeminaire", "NomCours", "TitreCours", "DateDebut") VALUES (900006, 'Vide', 'Entreprise sans participant', '2020-06-15');
INSERT INTO "tblSeminaires" ("NoSeminaire", "NomCours", "TitreCours", "DateDebut") VALUES (900007, 'Vide', 'Aucune entreprise', '2020-06-15');
UPDATE "tblSeminaires" SET "NomCours" = 'Écriture', "TitreCours" = 'Élaguer un texte', "DateDebut" = '2020-06-15', "DureeEnHres" = 14, "DureeEnJours" = 2 WHERE "NoSeminaire" = 3;
UPDATE "tblSeminaires" SET "DateDebut" = '2020-06-15' WHERE "NoSeminaire" = 5;
INSERT INTO "tblEntreprise" ("NoEntreprise", "NoSeminaire", "NomEntreprise") VALUES (900001, 900001, 'Ébénisterie Côté');
INSERT INTO "tblEntreprise" ("NoEntreprise", "NoSeminaire", "NomEntreprise") VALUES (900002, 900002, 'Ébénisterie Côté');
INSERT INTO "tblEntreprise" ("NoEntreprise", "NoSeminaire", "NomEntreprise") VALUES (900003, 900002, 'ébénisterie côté');
INSERT INTO "tblEntreprise" ("NoEntreprise", "NoSeminaire", "NomEntreprise") VALUES (900004, 900003, NULL);
INSERT INTO "tblEntreprise" ("NoEntreprise", "NoSeminaire", "NomEntreprise") VALUES (900005, 900004, 'Nulle part');
INSERT INTO "tblEntreprise" ("NoEntreprise", "NoSeminaire", "NomEntreprise") VALUES (900006, 900005, 'Sans date');
INSERT INTO "tblEntreprise" ("NoEntreprise", "NoSeminaire", "NomEntreprise") VALUES (900007, 900006, 'Personne');
INSERT INTO "tblEntreprise" ("NoEntreprise", "NoSeminaire", "NomEntreprise") VALUES (900008, NULL, 'Orpheline');
INSERT INTO "tblEntreprise" ("NoEntreprise", "NoSeminaire", "NomEntreprise") VALUES (900009, 3, 'Ébénisterie Côté');
INSERT INTO "tblEntreprise" ("NoEntreprise", "NoSeminaire", "NomEntreprise", "MontantPaye") VALUES (900010, 900002, 'Zeta', 500);
INSERT INTO "tblEntreprise" ("NoEntreprise", "NoSeminaire", "NomEntreprise", "MontantPaye") VALUES (900011, 900002, 'alpha', 500);
INSERT INTO "tblEntreprise" ("NoEntreprise", "NoSeminaire", "NomEntreprise", "MontantPaye") VALUES (900012, 900002, 'Alpha', 120.5);
INSERT INTO "tblEntreprise" ("NoEntreprise", "NoSeminaire", "NomEntreprise", "MontantPaye") VALUES (900013, 900002, 'Alpha', 500);
INSERT INTO "tblEntreprise" ("NoEntreprise", "NoSeminaire", "NomEntreprise", "MontantPaye") VALUES (900014, 900002, 'Sans personne', 800);
UPDATE "tblSeminaires" SET "TypeSession" = NULL WHERE "NoSeminaire" = 5;
UPDATE "tblEntreprise" SET "TypeEntreprise" = 'Privée' WHERE "NoEntreprise" IN (900010, 900011);
UPDATE "tblEntreprise" SET "TypeEntreprise" = 'privée' WHERE "NoEntreprise" = 900012;
INSERT INTO "tblParticipants" ("NoEntreprise", "NomCompletParticipant") VALUES (900001, 'Hélène Côté');
INSERT INTO "tblParticipants" ("NoEntreprise", "NomCompletParticipant") VALUES (900001, 'Hélène Côté');
INSERT INTO "tblParticipants" ("NoEntreprise", "NomCompletParticipant") VALUES (900002, 'helene cote');
INSERT INTO "tblParticipants" ("NoEntreprise", "NomCompletParticipant") VALUES (900003, 'Hélène Côté');
INSERT INTO "tblParticipants" ("NoEntreprise", "NomCompletParticipant") VALUES (900004, NULL);
INSERT INTO "tblParticipants" ("NoEntreprise", "NomCompletParticipant") VALUES (900005, 'D''Amours');
INSERT INTO "tblParticipants" ("NoEntreprise", "NomCompletParticipant") VALUES (900006, 'Sans Date');
INSERT INTO "tblParticipants" ("NoEntreprise", "NomCompletParticipant") VALUES (900008, 'Orphelin');
INSERT INTO "tblParticipants" ("NoEntreprise", "NomCompletParticipant") VALUES (NULL, 'Sans Entreprise');
INSERT INTO "tblParticipants" ("NoEntreprise", "NomCompletParticipant") VALUES (900009, 'Hélène Côté');
INSERT INTO "tblParticipants" ("NoEntreprise", "NomCompletParticipant") VALUES (900010, 'Zoé');
INSERT INTO "tblParticipants" ("NoEntreprise", "NomCompletParticipant") VALUES (900010, 'Zoé bis');
INSERT INTO "tblParticipants" ("NoEntreprise", "NomCompletParticipant") VALUES (900011, 'Al');
INSERT INTO "tblParticipants" ("NoEntreprise", "NomCompletParticipant") VALUES (900012, 'Al');
INSERT INTO "tblParticipants" ("NoEntreprise", "NomCompletParticipant") VALUES (900013, 'Al');
)";

using Rows = QList<QStringList>;

// Every row of `sql`, each value as text ("<null>" for NULL), through a connection of its own.
Rows rowsOf(const QString& path, const QString& sql, const QVariantList& params)
{
    // The order of steps is prepare, bind by position, open, fetch until false, free the
    // statement, then commit the browse transaction.
    fb::Connection conn;
    conn.attach(path);
    fb::Transaction tx(conn, fb::TxOptions::browse());
    fb::Statement st(conn);
    st.prepare(tx, sql);
    // Parameters are bound by position, so params must follow the order of the ? marks, which is
    // how the date checks below build them.
    for (int i = 0; i < params.size(); ++i)
        st.setParam(i, params[i]);
    st.open(tx);
    Rows rows;
    while (st.fetch()) {
        QStringList r;
        for (int c = 0; c < st.columnCount(); ++c) {
            const QVariant v = st.value(c);
            // toString gives an empty string both for NULL and for empty text, so NULL is written
            // as <null> to keep the two apart.
            r << (v.isNull() ? u"<null>"_s : v.toString());
        }
        rows << r;
    }
    st.free();
    tx.commit();
    return rows;
}

// The dataset is read to its end before rowCount is taken, so the comparison covers the whole
// result.
Rows rowsOf(Dataset* ds, int columns)
{
    ds->fetchAll();
    Rows rows;
    for (int row = 0; row < ds->rowCount(); ++row) {
        QStringList r;
        // Only the first `columns` columns are read, so calculated columns that a page adds after
        // them are left out of the comparison.
        for (int c = 0; c < columns; ++c) {
            const QVariant v = ds->value(row, c);
            r << (v.isNull() ? u"<null>"_s : v.toString());
        }
        rows << r;
    }
    return rows;
}

} // namespace

// One generated database, built in initTestCase under m_root, is shared by every row of the
// data-driven test. QTemporaryDir deletes it when the test object is destroyed.
class TstSameRows : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    // Path of the database file under data, set once in initTestCase.
    QString m_path;

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        // bin and data are made side by side under the root. Each test row passes root/bin to
        // TqzDM, and the database is written into data.
        QDir(m_root.path()).mkpath(u"bin"_s);
        QDir(m_root.path()).mkpath(u"data"_s);
        m_path = m_root.path() + u"/data/vq.410"_s;
        gen::Options opt;
        opt.scale = 0.01; // 40 seminars, about 2,000 participants
        opt.seed = 7;
        // Any fb::Error from generating or from the script fails the whole test case with its
        // text, since every later row reads this database.
        try {
            gen::generate(m_path, opt);
            fb::Connection c;
            c.attach(m_path);
            // The script runs after generation, so besides its inserts it can rewrite generated
            // seminars 3 and 5 to tie with the added ones.
            fb::runScript(c, QString::fromUtf8(kAwkwardRows));
        } catch (const fb::Error& e) {
            QFAIL(qPrintable(e.text()));
        }
    }

    // Each list as its page reads it after Show, against the DISTINCT over the class-list view
    // it stands for, over each kind of period.
    void listsReadAsTheDistinctTheyStandFor_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("grille");
        QTest::addColumn<QString>("colonnes");
        QTest::addColumn<QDate>("debut");
        QTest::addColumn<QDate>("fin");
        // Each entry gives the page, its tab index, the grid's object name and the column list.
        // That list goes as-is into SELECT DISTINCT, and its comma count gives the number of
        // columns compared.
        const struct
        {
            const char* page;
            int onglet;
            const char* grille;
            const char* colonnes;
        } listes[] = {
            {"Frequentation", 0, "GrilleFreqParEntreprise",
             R"("NoSeminaire", "TypeEntreprise", "NomEntreprise", "DateDebut", "TitreCours", "NomCours")"},
            {"Frequentation", 1, "GrilleFreqParParticipant",
             R"("NoSeminaire", "NomCompletParticipant", "NomEntreprise", "DateDebut", "TitreCours", "NomCours")"},
            {"Frequentation", 2, "GrilleFreqParCours",
             R"("NoSeminaire", "DateDebut", "TitreCours", "NomCours", "DureeEnHres", "DureeEnJours")"},
            {"ChiffreAffaires", 0, "GrilleCAParEntreprise",
             R"("NoSeminaire", "NomEntreprise", "DateDebut", "TitreCours", "NomCours", "MontantPaye", "NoEntreprise")"},
            {"ChiffreAffaires", 1, "GrilleCAParCours",
             R"("NoSeminaire", "TitreCours", "DateDebut", "NomCours", "MontantPaye", "NoEntreprise")"},
            {"ChiffreAffaires", 2, "GrilleCAParSeminaire",
             R"("NoSeminaire", "DateDebut", "TitreCours", "NomCours", "MontantPaye", "NoEntreprise")"},
            {"ChiffreAffaires", 3, "GrilleCAParTypeCours",
             R"("NoSeminaire", "TypeSession", "NomCours", "DateDebut", "MontantPaye", "NoEntreprise")"},
            {"ChiffreAffaires", 4, "GrilleCAParMois",
             R"("NoSeminaire", "DateDebut", "Mois", "TitreCours", "NomCours", "MontantPaye", "NoEntreprise")"},
        };
        // A default QDate leaves that side of the period open, so the first entry reads every
        // seminar. The 2020-06-15 bounds put the tied seminars right at the edge of the range.
        const struct
        {
            const char* nom;
            QDate debut, fin;
        } periodes[] = {
            {"every seminar", {}, {}},
            {"a period ending on the ties", QDate::currentDate().addYears(-8), {2020, 6, 15}},
            {"from the ties on", {2020, 6, 15}, {}},
            {"until the ties", {}, {2020, 6, 15}},
            {"one day", {2020, 6, 16}, {2020, 6, 16}},
        };
        // Every list is paired with every period, so 8 lists by 5 periods give 40 data rows, each
        // named by grid and period.
        for (const auto& l : listes)
            for (const auto& p : periodes)
                QTest::addRow("%s, %s", l.grille, p.nom)
                    << QString::fromLatin1(l.page) << l.onglet << QString::fromLatin1(l.grille)
                    << QString::fromUtf8(l.colonnes) << p.debut << p.fin;
    }
    void listsReadAsTheDistinctTheyStandFor()
    {
        QFETCH(QString, page);
        QFETCH(int, onglet);
        QFETCH(QString, grille);
        QFETCH(QString, colonnes);
        QFETCH(QDate, debut);
        QFETCH(QDate, fin);
        // The test expects no dialog to be recorded while the page shows its list.
        RecordingDialogs dlg;
        // Each data row builds its own TqzDM and must connect before any page is created.
        TqzDM dm(m_root.path() + u"/bin"_s);
        QVERIFY(dm.ConnecterBD(dm.CheminBD()));
        {
            std::unique_ptr<QWidget> w;
            if (page == u"Frequentation"_s) {
                w = std::make_unique<Frequentation>(&dm);
                // Period and tab are set before the click, so Show runs with this row's values.
                w->findChild<DateEdit*>(u"cboDateDebutFrequentation"_s)->setDate(debut);
                w->findChild<DateEdit*>(u"cboDateFinFrequentation"_s)->setDate(fin);
                w->findChild<QTabWidget*>(u"PgFrequentation"_s)->setCurrentIndex(onglet);
                w->findChild<QPushButton*>(u"btnAfficherFrequentation"_s)->click();
            } else {
                w = std::make_unique<ChiffreAffaires>(&dm);
                w->findChild<DateEdit*>(u"cboDateDebut"_s)->setDate(debut);
                w->findChild<DateEdit*>(u"cboDateFin"_s)->setDate(fin);
                w->findChild<QTabWidget*>(u"PgChiffreAffaires"_s)->setCurrentIndex(onglet);
                w->findChild<QPushButton*>(u"btnAfficherCA"_s)->click();
            }
            QCOMPARE(dlg.shown, QStringList());
            // The grid is found by the object name in the data row. A missing grid, data source or
            // dataset fails the row instead of crashing.
            Grid* grid = w->findChild<Grid*>(grille);
            QVERIFY(grid && grid->dataSource() && grid->dataSource()->dataset());
            Dataset* ds = grid->dataSource()->dataset();
            // the columns the query gives (a page may add calculated ones after them)
            const int n = int(colonnes.count(u',')) + 1;
            const Rows shown = rowsOf(ds, n);

            // SQL identifiers only: the columns of this case's table row
            QString sql = u"SELECT DISTINCT "_s + colonnes + u" FROM \"VueSeminaires\""_s;
            QVariantList params;
            // Both bounds are midnight of their day. The QDateTime for an invalid date is built,
            // but it is bound only when that date is valid.
            const QDateTime d1(debut, QTime(0, 0)), d2(fin, QTime(0, 0));
            // Two bounds use BETWEEN, which includes both ends, one bound uses >= or <=, and no
            // bound reads every row of the view.
            if (debut.isValid() && fin.isValid()) {
                sql += u" WHERE \"DateDebut\" BETWEEN ? AND ?"_s;
                params << d1 << d2;
            } else if (debut.isValid()) {
                sql += u" WHERE \"DateDebut\" >= ?"_s;
                params << d1;
            } else if (fin.isValid()) {
                sql += u" WHERE \"DateDebut\" <= ?"_s;
                params << d2;
            }
            const Rows expected = rowsOf(m_path, sql, params);
            // A period with no rows would compare two empty lists and prove nothing, so each case
            // must find at least one row.
            QVERIFY(expected.size() > 0);
            // Rows are compared in order, so the page must give the same sequence as the plain
            // DISTINCT, not only the same set of rows.
            QCOMPARE(shown.size(), expected.size());
            for (int i = 0; i < expected.size(); ++i)
                QVERIFY2(shown.at(i) == expected.at(i),
                         qPrintable(u"row %1: %2 instead of %3"_s.arg(i).arg(
                             shown.at(i).join(u" | "_s), expected.at(i).join(u" | "_s))));
        }
        // The connection is closed only after the page is gone, and the next row opens its own.
        dm.DeconnecterBD();
    }
};

// An application object is created, as the pages under test are widgets.
QTEST_MAIN(TstSameRows)
#include "tst_same_rows.moc"
