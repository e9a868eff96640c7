#include "dataset/RowCache.h"

#include <QDate>
#include <QTest>
#include <QTime>

class TstRowCache : public QObject
{
    Q_OBJECT
private slots:
    void editShowsBufferUntilCommit()
    {
        RowCache c;
        c.reset(2);
        c.append({1, QStringLiteral("a")});
        c.append({2, QStringLiteral("b")});
        c.beginEdit(1);
        c.setValue(1, QStringLiteral("B"));
        QCOMPARE(c.value(1, 1).toString(), QStringLiteral("B"));
        QCOMPARE(c.row(1).at(1).toString(), QStringLiteral("b")); // stored row untouched
        QVERIFY(c.isColumnModified(1));
        QVERIFY(!c.isColumnModified(0));
        c.commit();
        QCOMPARE(c.row(1).at(1).toString(), QStringLiteral("B"));
        QCOMPARE(c.mode(), RowCache::None);
    }

    void cancelEditRestores()
    {
        RowCache c;
        c.reset(1);
        c.append({QStringLiteral("x")});
        c.beginEdit(0);
        c.setValue(0, QStringLiteral("y"));
        QCOMPARE(c.cancel(), -1);
        QCOMPARE(c.value(0, 0).toString(), QStringLiteral("x"));
        QVERIFY(!c.isModified());
    }

    void insertThenCancelRemovesRow()
    {
        RowCache c;
        c.reset(1);
        c.append({1});
        c.append({2});
        c.beginInsert(1);
        QCOMPARE(c.size(), 3);
        QVERIFY(c.value(1, 0).isNull());
        c.setValue(0, 9);
        QCOMPARE(c.cancel(), 1);
        QCOMPARE(c.size(), 2);
        QCOMPARE(c.value(1, 0).toInt(), 2);
    }

    void insertAtEndCommits()
    {
        RowCache c;
        c.reset(1);
        c.beginInsert(5); // clamped to the end
        QCOMPARE(c.editRow(), 0);
        c.setValue(0, 7);
        c.commit();
        QCOMPARE(c.value(0, 0).toInt(), 7);
    }

    void removeBeforeEditedRowKeepsBuffer()
    {
        RowCache c;
        c.reset(1);
        c.append({1});
        c.append({2});
        c.beginEdit(1);
        c.setValue(0, 20);
        c.remove(0);
        QCOMPARE(c.editRow(), 0);
        QCOMPARE(c.value(0, 0).toInt(), 20);
    }

    void cellsKeepTheirTypeAndValue_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addRow("null") << QVariant();
        QTest::addRow("empty text is not null") << QVariant(QString(QLatin1String("")));
        QTest::addRow("text with accents and euro") << QVariant(QStringLiteral("Élise Côté 5 €"));
        QTest::addRow("integer") << QVariant(-7);
        QTest::addRow("big integer") << QVariant(qlonglong(1) << 40);
        QTest::addRow("money") << QVariant(1234.56);
        QTest::addRow("date") << QVariant(QDate(1858, 11, 17));
        QTest::addRow("time") << QVariant(QTime(23, 59, 58, 500));
        QTest::addRow("yes") << QVariant(true);
        QTest::addRow("bytes") << QVariant(QByteArray("\x00\x01z", 3));
    }
    void cellsKeepTheirTypeAndValue()
    {
        QFETCH(QVariant, value);
        RowCache c;
        c.reset(3);
        c.append({QStringLiteral("before"), value, 42});
        QCOMPARE(c.value(0, 1).isNull(), value.isNull());
        QCOMPARE(c.value(0, 1).userType(), value.userType());
        QCOMPARE(c.value(0, 1), value);
        QCOMPARE(c.value(0, 2).toInt(), 42); // cells after it are found again
        c.beginEdit(0);
        QCOMPARE(c.buffer().at(1), value);
    }

    void outOfRangeIsNull()
    {
        RowCache c;
        c.reset(1);
        QVERIFY(c.value(0, 0).isNull());
        c.append({1});
        QVERIFY(c.value(0, 3).isNull());
        QVERIFY(c.value(-1, 0).isNull());
    }
};

QTEST_APPLESS_MAIN(TstRowCache)
#include "tst_rowcache.moc"
