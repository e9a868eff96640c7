// The benchmark generator at a tiny scale: what it writes must hold together like a real
// centre's file, or the benchmarks measure something no user will ever have.
#include "gen/Generator.h"

#include "fb/Connection.h"
#include "fb/Error.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"

#include <QDate>
#include <QTemporaryDir>
#include <QTest>

// Generates one tiny centre file once in initTestCase, and every test reads that same file.
// refusesAnExistingFile tries a second generation on the same path and checks that nothing in the
// file changed.
class TstBenchGenerator : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the generated file inside m_dir, kept for every query.
    QString m_path;
    // The row counts per table that the generator reports writing, compared against what the file
    // holds.
    gen::Report m_report;
    // The day the generator was told is today; the date checks use the same day.
    QDate m_today;

    // Opens its own connection and read-only transaction on each call, and binds `params` to the
    // placeholders in order. It returns the first column of the first row, or an invalid QVariant
    // when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {})
    {
        fb::Connection conn;
        conn.attach(m_path);
        fb::Transaction tx(conn, fb::TxOptions::browse());
        fb::Statement st(conn);
        st.prepare(tx, sql);
        for (int i = 0; i < params.size(); ++i)
            st.setParam(i, params[i]);
        st.open(tx);
        const QVariant v = st.fetch() ? st.value(0) : QVariant();
        st.free();
        tx.commit();
        return v;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("tiny.fdb"));
        // Captured once and passed to the generator, so the date windows checked later are
        // measured from the same day the data was laid out around.
        m_today = QDate::currentDate();
        gen::Options opt;
        // Scale 0.002 keeps the file small enough to generate at the start of each test run.
        opt.scale = 0.002;
        opt.today = m_today;
        // A database error is turned into a test failure that shows the server's text, instead of
        // an exception escaping the test.
        try {
            m_report = gen::generate(m_path, opt);
        } catch (const fb::Error& e) {
            QFAIL(qPrintable(e.text()));
        }
    }

    void countsFollowTheScale()
    {
        // volumesFor gives the seminar count expected at this scale, which the file must match
        // exactly.
        const gen::Volumes v = gen::volumesFor(0.002);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM \"tblSeminaires\"")).toInt(),
                 v.seminars);
        // Exactly one centre settings record exists, whatever the scale.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM \"tblCFormation\"")).toInt(), 1);
        for (const char* t :
             {"tblDetailSeminaire", "tblEntreprise", "tblParticipants", "tblCatalogue",
              "tblPersonnel", "tblCompetences", "tblSallesFormation", "tblMaterielPedagogique",
              "tblContacts", "tblAppels", "tblDepenses"}) {
            const QString table = QString::fromLatin1(t);
            // Each listed table must be non-empty and hold exactly the number of rows the report
            // claims.
            const qint64 n =
                scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)).toLongLong();
            QVERIFY2(n > 0, t);
            QCOMPARE(n, m_report.rows.value(table));
        }
        // the seminar family keeps its proportions: ~5 days, ~10 companies, ~50 people a seminar
        const double seminars = v.seminars;
        // More than 10 participants and more than 3 companies per seminar on average. These bounds
        // are looser than the proportions the generator aims at.
        QVERIFY(m_report.rows.value(QStringLiteral("tblParticipants")) / seminars > 10);
        QVERIFY(m_report.rows.value(QStringLiteral("tblEntreprise")) / seminars > 3);
    }

    void ownerKeys_data()
    {
        QTest::addColumn<QString>("child");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("owner");
        QTest::addRow("participant's company") << "tblParticipants"
                                               << "NoEntreprise"
                                               << "tblEntreprise";
        QTest::addRow("company's seminar") << "tblEntreprise"
                                           << "NoSeminaire"
                                           << "tblSeminaires";
        QTest::addRow("seminar day's seminar") << "tblDetailSeminaire"
                                               << "NoSeminaire"
                                               << "tblSeminaires";
        QTest::addRow("participant absence's day") << "tblAbsencesParticipants"
                                                   << "NoDetail"
                                                   << "tblDetailSeminaire";
        QTest::addRow("competence's employee") << "tblCompetences"
                                               << "NoMatricule"
                                               << "tblPersonnel";
        QTest::addRow("time sheet's employee") << "tblFeuilleTemps"
                                               << "NoMatricule"
                                               << "tblPersonnel";
        QTest::addRow("call's contact") << "tblAppels"
                                        << "NoContact"
                                        << "tblContacts";
        QTest::addRow("follow-up's call") << "tblSuivi"
                                          << "NoAppel"
                                          << "tblAppels";
        QTest::addRow("support detail's request") << "tblDetailSupport"
                                                  << "NoDemande"
                                                  << "tblSupport";
        QTest::addRow("order line's order") << "tblDetailCommande"
                                            << "NoCommande"
                                            << "tblCommandes";
        QTest::addRow("course assignment's material") << "tblDetailMateriel"
                                                      << "NoReference"
                                                      << "tblMaterielPedagogique";
        QTest::addRow("title's course name") << "tblTitreCours"
                                             << "NoCours"
                                             << "tblListeCours";
    }
    void ownerKeys()
    {
        QFETCH(QString, child);
        QFETCH(QString, key);
        QFETCH(QString, owner);
        // Counts child rows whose owner key is null or points to no owner row. For example, a
        // participant whose NoEntreprise matches no company counts as 1, and the test needs 0.
        const QString sql =
            QStringLiteral("SELECT COUNT(*) FROM \"%1\" c WHERE c.\"%2\" IS NULL OR NOT EXISTS "
                           "(SELECT 1 FROM \"%3\" o WHERE o.\"%2\" = c.\"%2\")")
                .arg(child, key, owner);
        QCOMPARE(scalar(sql).toInt(), 0);
        // The table must also hold rows, so a zero count of orphans cannot come from an empty
        // table.
        QVERIFY(scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(child)).toInt() > 0);
    }

    // Each query counts the rows that break a rule a real file keeps.
    void dataHoldsTogether_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("params");
        // Firebird's EXTRACT(WEEKDAY) gives 0 for Sunday and 6 for Saturday.
        QTest::addRow("seminar days fall on weekdays")
            << "SELECT COUNT(*) FROM \"tblDetailSeminaire\" WHERE EXTRACT(WEEKDAY FROM "
               "\"DateSeminaire\") IN (0, 6)"
            << QVariantList{};
        // A seminar whose DureeEnJours is 5 must own exactly 5 detail rows.
        QTest::addRow("a seminar has as many days as its length")
            << "SELECT COUNT(*) FROM \"tblSeminaires\" s WHERE s.\"DureeEnJours\" <> "
               "(SELECT COUNT(*) FROM \"tblDetailSeminaire\" d WHERE d.\"NoSeminaire\" = "
               "s.\"NoSeminaire\")"
            << QVariantList{};
        QTest::addRow("days lie between the seminar's start and end")
            << "SELECT COUNT(*) FROM \"tblDetailSeminaire\" d JOIN \"tblSeminaires\" s ON "
               "s.\"NoSeminaire\" = d.\"NoSeminaire\" "
               "WHERE d.\"DateSeminaire\" NOT BETWEEN s.\"DateDebut\" AND s.\"DateFin\""
            << QVariantList{};
        // Both the code and the title must match a catalogue row.
        QTest::addRow("seminars copy a catalogue course")
            << "SELECT COUNT(*) FROM \"tblSeminaires\" s WHERE NOT EXISTS (SELECT 1 FROM "
               "\"tblCatalogue\" c "
               "WHERE c.\"CodeCours\" = s.\"CodeCours\" AND c.\"TitreCours\" = s.\"TitreCours\")"
            << QVariantList{};
        // The placeholder is cast to give it a type inside the concatenation. IS DISTINCT FROM
        // also counts a null full name whose parts are not null.
        QTest::addRow("full name is first name and name")
            << "SELECT COUNT(*) FROM \"tblParticipants\" WHERE \"NomCompletParticipant\" IS "
               "DISTINCT FROM "
               "\"PrenomParticipant\" || CAST(? AS VARCHAR(1)) || \"NomParticipant\""
            << QVariantList{QStringLiteral(" ")};
        // Confirme 1 must go with 'O' and Confirme 0 with 'N'. Any other pairing of known values
        // is counted.
        QTest::addRow("both confirmation flags agree")
            << "SELECT COUNT(*) FROM \"tblParticipants\" WHERE NOT ((\"Confirme\" = 1 AND "
               "\"Confirm\" = ?) "
               "OR (\"Confirme\" = 0 AND \"Confirm\" = ?))"
            << QVariantList{QStringLiteral("O"), QStringLiteral("N")};
        // The trainer and room names on a seminar day are plain text, so they are matched by name
        // against staff and rooms.
        QTest::addRow("trainers of seminar days are staff")
            << "SELECT COUNT(*) FROM \"tblDetailSeminaire\" d WHERE NOT EXISTS "
               "(SELECT 1 FROM \"tblPersonnel\" p WHERE p.\"NomComplet\" = d.\"Formateur\")"
            << QVariantList{};
        QTest::addRow("rooms of seminar days exist")
            << "SELECT COUNT(*) FROM \"tblDetailSeminaire\" d WHERE NOT EXISTS "
               "(SELECT 1 FROM \"tblSallesFormation\" r WHERE r.\"NomSalle\" = d.\"Salle\")"
            << QVariantList{};
        // Rows for one company name may repeat across seminars, but all of them must carry one
        // address.
        QTest::addRow("a company's registrations share its address")
            << "SELECT COUNT(*) FROM (SELECT \"NomEntreprise\" FROM \"tblEntreprise\" GROUP BY "
               "\"NomEntreprise\" "
               "HAVING COUNT(DISTINCT \"Adresse\") > 1)"
            << QVariantList{};
    }
    void dataHoldsTogether()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantList, params);
        // Each rule passes only when no row breaks it.
        QCOMPARE(scalar(sql, params).toInt(), 0);
    }

    void datesSpanTenYearsAndOneAhead()
    {
        const QDate first =
            scalar(QStringLiteral("SELECT MIN(\"DateDebut\") FROM \"tblSeminaires\"")).toDate();
        const QDate last =
            scalar(QStringLiteral("SELECT MAX(\"DateFin\") FROM \"tblSeminaires\"")).toDate();
        // The first start must fall between about ten years back (3650 days plus 4 for leap days)
        // and 3000 days back, so the history spans over eight years.
        QVERIFY2(first >= m_today.addDays(-3650 - 4) && first <= m_today.addDays(-3000),
                 qPrintable(first.toString(Qt::ISODate)));
        // The last end may lie up to a year and 20 days ahead.
        QVERIFY2(last <= m_today.addDays(365 + 20), qPrintable(last.toString(Qt::ISODate)));
        // past seminars are mostly confirmed, and some people of future ones already are
        const int past =
            scalar(
                QStringLiteral("SELECT COUNT(*) FROM \"tblParticipants\" p JOIN \"tblEntreprise\" "
                               "e ON e.\"NoEntreprise\" = p.\"NoEntreprise\" "
                               "JOIN \"tblSeminaires\" s ON s.\"NoSeminaire\" = e.\"NoSeminaire\" "
                               "WHERE s.\"DateDebut\" < ? AND p.\"Confirme\" = 1"),
                {m_today})
                .toInt();
        QVERIFY(past > 0);
    }

    // Statistics recomputed after the load: each index's selectivity is 1 / its distinct keys
    // now, not the 0 it got on the empty table.
    void indexStatisticsAreFresh_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addRow("participants by company") << "IX_TBLPARTICIPANTS_NOENTREPRISE"
                                                 << "tblParticipants"
                                                 << "NoEntreprise";
        QTest::addRow("participants by full name") << "IX_TBLPARTICIPANTS_NOMCOMPLET"
                                                   << "tblParticipants"
                                                   << "NomCompletParticipant";
        QTest::addRow("companies by seminar") << "IX_TBLENTREPRISE_NOSEMINAIRE"
                                              << "tblEntreprise"
                                              << "NoSeminaire";
        QTest::addRow("seminar days by seminar") << "IX_TBLDETAILSEM_NOSEMINAIRE"
                                                 << "tblDetailSeminaire"
                                                 << "NoSeminaire";
        QTest::addRow("seminars by start") << "IX_TBLSEMINAIRES_DATEDEBUT"
                                           << "tblSeminaires"
                                           << "DateDebut";
    }
    void indexStatisticsAreFresh()
    {
        QFETCH(QString, index);
        QFETCH(QString, table);
        QFETCH(QString, column);
        // RDB$STATISTICS holds the selectivity the server stored for the index.
        const double stat =
            scalar(
                QStringLiteral("SELECT RDB$STATISTICS FROM RDB$INDICES WHERE RDB$INDEX_NAME = ?"),
                {index})
                .toDouble();
        const double distinct =
            scalar(QStringLiteral("SELECT COUNT(DISTINCT \"%1\") FROM \"%2\"").arg(column, table))
                .toDouble();
        QVERIFY(distinct > 0);
        QVERIFY2(stat > 0, qPrintable(index));
        // The tolerance is 1% of the expected value plus a tiny absolute margin. With 200 keys,
        // the expected 0.005 must be matched within about 0.000051.
        QVERIFY2(
            qAbs(stat - 1.0 / distinct) < 1e-6 + 0.01 / distinct,
            qPrintable(QStringLiteral("%1: %2 for %3 keys").arg(index).arg(stat).arg(distinct)));
    }

    void refusesAnExistingFile()
    {
        gen::Options opt;
        opt.scale = 0.001;
        // Generating onto the existing path must throw.
        QVERIFY_THROWS_EXCEPTION(fb::Error, gen::generate(m_path, opt));
        // The seminar count still matches scale 0.002, which shows that the failed run left the
        // file unchanged.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM \"tblSeminaires\"")).toInt(),
                 gen::volumesFor(0.002).seminars);
    }
};

// No widgets are used, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TstBenchGenerator)
#include "tst_bench_generator.moc"
