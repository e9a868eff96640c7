/*
 * Tests a Firebird client wrapper against a fresh database that each test builds for itself, so
 * tests share no state. Values go in through a prepared statement in a write transaction and come
 * back through a browse transaction. Other tests check the case rules of quoted names, an update
 * through a view, a lock conflict between two connections, refusal of a file that is no database,
 * and how a script is split into statements. Each statement is prepared inside a transaction
 * before its parameter is set and it is executed.
 */
#include "TestDb.h"
#include "fb/Connection.h"
#include "fb/Error.h"
#include "fb/Script.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"

#include <QDate>
#include <QFile>
#include <QTest>
#include <QTime>

class TstFirebird : public QObject
{
    Q_OBJECT
private slots:
    // Each row writes one value into a single named column and expects the same QVariant back; the
    // last row checks that an invalid QVariant comes back as NULL.
    void valuesRoundTrip_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        // This text is longer than the five characters of VARCHAR(5), so this row takes the branch
        // that expects execute to throw.
        QTest::addRow("text with apostrophe and accents")
            << QStringLiteral("T") << QVariant(QStringLiteral("L'été à 5 € — ok"));
        QTest::addRow("integer") << QStringLiteral("I") << QVariant(-42);
        QTest::addRow("money") << QStringLiteral("M") << QVariant(1234.56);
        QTest::addRow("rate with four decimals") << QStringLiteral("R") << QVariant(9.975);
        QTest::addRow("date") << QStringLiteral("D") << QVariant(QDate(2026, 2, 28));
        QTest::addRow("time") << QStringLiteral("H") << QVariant(QTime(13, 45));
        // 70000 characters go into the BLOB column, so the read must bring back the whole text and
        // not a cut-off part.
        QTest::addRow("long text blob")
            << QStringLiteral("B") << QVariant(QString(70000, QChar(0x00e9)));
        QTest::addRow("null text") << QStringLiteral("T") << QVariant();
    }
    void valuesRoundTrip()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        TestDb db;
        db.exec(QStringLiteral("CREATE TABLE \"tblT\" (\"T\" VARCHAR(5), \"I\" INTEGER, "
                               "\"M\" NUMERIC(18,2), \"R\" NUMERIC(18,4), \"D\" DATE, "
                               "\"H\" TIME, \"B\" BLOB SUB_TYPE TEXT);"));
        fb::Connection conn;
        conn.attach(db.path());
        fb::Transaction tx(conn, fb::TxOptions::write());
        fb::Statement ins(conn);
        // a text longer than the column is described: the parameter widens, the column refuses
        ins.prepare(tx, QStringLiteral("INSERT INTO \"tblT\" (\"%1\") VALUES (?)").arg(column));
        ins.setParam(0, value);
        // Only "T" has a width limit in this table, and the refusal comes at execute, not at
        // setParam; returning here skips the read, since no row was stored.
        if (column == QLatin1String("T") && value.toString().size() > 5) {
            QVERIFY_THROWS_EXCEPTION(fb::Error, ins.execute(tx));
            return;
        }
        ins.execute(tx);
        // The read uses a second transaction, which sees only committed rows, so the commit must
        // come first.
        tx.commit();
        fb::Statement sel(conn);
        fb::Transaction rtx(conn, fb::TxOptions::browse());
        sel.prepare(rtx, QStringLiteral("SELECT \"%1\" FROM \"tblT\"").arg(column));
        sel.open(rtx);
        QVERIFY(sel.fetch());
        QCOMPARE(sel.value(0), value);
        // Exactly one row, because every data row starts from a new table.
        QVERIFY(!sel.fetch());
    }

    void quotedIdentifiersAreCaseSensitive()
    {
        TestDb db;
        QVERIFY(db.scalar(QStringLiteral("SELECT COUNT(*) FROM \"tblSeminaires\"")).isValid());
        // An unquoted name is folded to upper case, so it misses the mixed-case table; a quoted
        // name must match its case exactly, down to the column name.
        QVERIFY_THROWS_EXCEPTION(fb::Error,
                                 db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblSeminaires")));
        QVERIFY_THROWS_EXCEPTION(
            fb::Error, db.scalar(QStringLiteral("SELECT COUNT(*) FROM \"tblseminaires\"")));
        QVERIFY_THROWS_EXCEPTION(
            fb::Error, db.scalar(QStringLiteral("SELECT \"datedebut\" FROM \"tblSeminaires\"")));
    }

    void stockUpdateThroughView()
    {
        TestDb db;
        db.exec(QStringLiteral(
            "INSERT INTO \"tblMaterielPedagogique\" (\"Designation\", \"QuantiteEnStock\") VALUES "
            "('Livre', 5);"
            "INSERT INTO \"tblMaterielPedagogique\" (\"Designation\", \"QuantiteEnStock\") VALUES "
            "('Livre', 2);"
            "INSERT INTO \"tblMaterielPedagogique\" (\"Designation\", \"QuantiteEnStock\") VALUES "
            "('Cahier', 9);"
            "UPDATE \"VueMaterielPedagogique\" SET \"QuantiteEnStock\" = \"QuantiteEnStock\" - 1 "
            "WHERE \"Designation\" = 'Livre';"));
        // Both 'Livre' rows lose one through the view: (5 − 1) + (2 − 1) = 5, while the 'Cahier'
        // row keeps its 9.
        QCOMPARE(
            db.scalar(QStringLiteral("SELECT SUM(\"QuantiteEnStock\") FROM "
                                     "\"tblMaterielPedagogique\" WHERE \"Designation\" = 'Livre'"))
                .toLongLong(),
            5);
        QCOMPARE(
            db.scalar(QStringLiteral("SELECT \"QuantiteEnStock\" FROM \"tblMaterielPedagogique\" "
                                     "WHERE \"Designation\" = 'Cahier'"))
                .toInt(),
            9);
    }

    void conflictIsToldApart()
    {
        TestDb db;
        db.exec(QStringLiteral("CREATE TABLE \"tblC\" (\"N\" INTEGER PRIMARY KEY, \"V\" INTEGER);"
                               "INSERT INTO \"tblC\" VALUES (1, 0);"));
        fb::Connection a, b;
        a.attach(db.path());
        b.attach(db.path());
        // ta holds an uncommitted update of row 1; tb, on a second connection, updates the same
        // row and waits at most one second for the lock before failing, so the test cannot hang.
        fb::Transaction ta(a, fb::TxOptions::write());
        fb::Statement ua(a);
        ua.prepare(ta, QStringLiteral("UPDATE \"tblC\" SET \"V\" = 1 WHERE \"N\" = 1"));
        ua.execute(ta);
        fb::TxOptions quick = fb::TxOptions::write();
        quick.lockTimeoutSeconds = 1;
        fb::Transaction tb(b, quick);
        fb::Statement ub(b);
        ub.prepare(tb, QStringLiteral("UPDATE \"tblC\" SET \"V\" = 2 WHERE \"N\" = 1"));
        try {
            ub.execute(tb);
            QFAIL("the second writer was not refused");
        } catch (const fb::Error& e) {
            // isConflict must set a lock conflict apart from other errors, and the error text must
            // still be filled in.
            QVERIFY2(e.isConflict(), qPrintable(e.text()));
            QVERIFY(!e.text().isEmpty());
        }
    }

    void notADatabaseFails()
    {
        QTemporaryDir dir;
        // 40000 bytes of 'x' carry no database header, so attach must throw and leave the
        // connection detached.
        const QString path = dir.path() + QStringLiteral("/junk.410");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(40000, 'x'));
        f.close();
        fb::Connection c;
        QVERIFY_THROWS_EXCEPTION(fb::Error, c.attach(path));
        QVERIFY(!c.isAttached());
    }

    void scriptSplitting()
    {
        const QStringList s =
            fb::splitScript(QStringLiteral("CREATE TABLE a (x INTEGER); -- one; two\n"
                                           "INSERT INTO a VALUES (';');\n"
                                           "COMMIT;\n"
                                           "SET TERM ^ ;\n"
                                           "EXECUTE BLOCK AS BEGIN INSERT INTO a VALUES (1); END^\n"
                                           "SET TERM ; ^\n"
                                           "/* ; */ SELECT 1 FROM a;\n"
                                           "SELECT \"x;y\"/* a comment parts words */FROM a;"));
        // Five statements: COMMIT and both SET TERM lines are dropped. Semicolons inside comments,
        // string literals and quoted names end nothing. After SET TERM ^ the block's inner
        // semicolon stays and ^ ends it. Each trailing terminator is removed, and a comment
        // between words becomes one space.
        QCOMPARE(s.size(), 5);
        QCOMPARE(s.at(1), QStringLiteral("INSERT INTO a VALUES (';')"));
        QCOMPARE(s.at(2), QStringLiteral("EXECUTE BLOCK AS BEGIN INSERT INTO a VALUES (1); END"));
        QCOMPARE(s.at(3), QStringLiteral("SELECT 1 FROM a"));
        QCOMPARE(s.at(4), QStringLiteral("SELECT \"x;y\" FROM a"));
    }
};

// No GUI application is needed, since no widgets are created.
QTEST_GUILESS_MAIN(TstFirebird)
#include "tst_firebird.moc"
