#include "dataset/SqlParams.h"

#include <QTest>

class TstSqlParams : public QObject
{
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("positional");
        QTest::addColumn<QStringList>("names");
        QTest::addRow("plain name") << QStringLiteral("WHERE \"DateDebut\" >= :DateDebut")
                                    << QStringLiteral("WHERE \"DateDebut\" >= ?")
                                    << QStringList{QStringLiteral("DateDebut")};
        QTest::addRow("quoted name")
            << QStringLiteral("WHERE \"NoSeminaire\" = :\"NoSeminaire\"")
            << QStringLiteral("WHERE \"NoSeminaire\" = ?")
            << QStringList{QStringLiteral("NoSeminaire")};
        QTest::addRow("repeated name")
            << QStringLiteral("BETWEEN :D1 AND :D2 OR x = :D1")
            << QStringLiteral("BETWEEN ? AND ? OR x = ?")
            << QStringList{QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("D1")};
        QTest::addRow("colon in literal") << QStringLiteral("WHERE a = 'x:y' AND b = :B")
                                          << QStringLiteral("WHERE a = 'x:y' AND b = ?")
                                          << QStringList{QStringLiteral("B")};
        QTest::addRow("apostrophe doubled") << QStringLiteral("'l''a:b' || :C")
                                            << QStringLiteral("'l''a:b' || ?")
                                            << QStringList{QStringLiteral("C")};
        QTest::addRow("colon in identifier") << QStringLiteral("SELECT \"a:b\" FROM t")
                                             << QStringLiteral("SELECT \"a:b\" FROM t")
                                             << QStringList{};
        QTest::addRow("comments") << QStringLiteral("-- :no\n/* :none */ :Yes")
                                  << QStringLiteral("-- :no\n/* :none */ ?")
                                  << QStringList{QStringLiteral("Yes")};
        QTest::addRow("accented name") << QStringLiteral("= :Année") << QStringLiteral("= ?")
                                       << QStringList{QStringLiteral("Année")};
    }
    void parse()
    {
        QFETCH(QString, sql);
        QFETCH(QString, positional);
        QFETCH(QStringList, names);
        const ParsedSql p = parseNamedParams(sql);
        QCOMPARE(p.positional, positional);
        QCOMPARE(p.names, names);
    }
};

QTEST_APPLESS_MAIN(TstSqlParams)
#include "tst_sqlparams.moc"
