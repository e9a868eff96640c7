/*
 * Tests for RowCache, a row store of QVariant cells with one edit or insert buffer laid over the
 * stored rows. Each test starts with reset(columns), fills rows through append or appendPacked,
 * then drives beginEdit or beginInsert, setValue and commit or cancel, and checks what value, row,
 * buffer and the modified flags report along the way. The data-driven case sends cells of many
 * types and lengths through storage. Other cases spread tens of thousands of rows over blocks, and
 * check that blob ids go to the reader callback only when a cell is first read.
 */
#include "dataset/RowCache.h"

#include <QDate>
#include <QTest>
#include <QTime>

class TstRowCache : public QObject
{
    Q_OBJECT
private slots:
    // While an edit is open, value() for the edited row reads the buffer and row() still gives the
    // stored cells. commit copies the buffer into the row and brings mode back to None.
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
        // Only the column passed to setValue is flagged, so column 0 stays unmodified.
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
        // Cancelling an edit removes no row and returns -1. Cancelling an insert, in the next
        // test, returns the index of the row it drops.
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
        // beginInsert(1) puts an empty row at index 1, so size goes from 2 to 3 and the row
        // holding 2 moves to index 2. cancel drops the new row, returns 1 and moves that row back.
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
        // With no stored rows the end is index 0, so asking for 5 gives an edit row of 0.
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
        // Removing a row above the edited one moves the edit row from 1 to 0. The buffer goes with
        // it, so value(0, 0) still shows the unsaved 20 and not the stored 2.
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
        // 1 << 40 does not fit in 32 bits, so this row checks that a wide qlonglong comes back
        // whole.
        QTest::addRow("big integer") << QVariant(qlonglong(1) << 40);
        QTest::addRow("money") << QVariant(1234.56);
        QTest::addRow("date") << QVariant(QDate(1858, 11, 17));
        QTest::addRow("time") << QVariant(QTime(23, 59, 58, 500));
        QTest::addRow("yes") << QVariant(true);
        // The explicit size of 3 keeps the leading zero byte and the bytes after it in the array.
        QTest::addRow("bytes") << QVariant(QByteArray("\x00\x01z", 3));
        // a text's length takes one byte below 128, two below 16384, then three
        for (int n : {127, 128, 16383, 16384})
            QTest::addRow("text of %d bytes", n) << QVariant(QString(n, QLatin1Char('t')));
        QTest::addRow("bytes of 128") << QVariant(QByteArray(128, '\xff'));
        // BlockSize + 1 characters make this one cell larger than a whole block.
        QTest::addRow("text longer than a block")
            << QVariant(QString(RowCache::BlockSize + 1, QLatin1Char('L')));
    }
    void cellsKeepTheirTypeAndValue()
    {
        QFETCH(QVariant, value);
        RowCache c;
        c.reset(3);
        // The tested value sits between two other cells, which checks both its own decoding and
        // where the following cell is found.
        c.append({QStringLiteral("before"), value, 42});
        QCOMPARE(c.value(0, 1).isNull(), value.isNull());
        // Comparing userType on its own catches a value that comes back as another type even if
        // the two compare equal.
        QCOMPARE(c.value(0, 1).userType(), value.userType());
        QCOMPARE(c.value(0, 1), value);
        QCOMPARE(c.value(0, 2).toInt(), 42); // cells after it are found again
        c.beginEdit(0);
        // The buffer an edit starts from must hold the same value as the stored cell.
        QCOMPARE(c.buffer().at(1), value);
    }

    // Rows of every size over several blocks, one larger than a block and one filling a
    // whole block among them, then saved edits and removals: each row keeps its own values.
    void rowsSpreadOverBlocksStayIntact()
    {
        RowCache c;
        c.reset(3);
        QVector<Row> want;
        QByteArray packedRow;
        // add stores a row either through append or, when prePacked, by encoding each cell with
        // packed::Writer and handing the raw bytes to appendPacked. Each row also goes into want.
        auto add = [&](const Row& r, bool prePacked) {
            if (prePacked) {
                packedRow.clear();
                packed::Writer w(packedRow);
                for (const QVariant& v : r)
                    w.variant(v);
                c.appendPacked(packedRow.constData(), int(packedRow.size()));
                packedRow.fill('\xee'); // the cache keeps a copy
            } else {
                c.append(r);
            }
            want.append(r);
        };
        for (int i = 0; i < 30000; ++i) {
            // Every seventh row gets a null text, and the other text lengths cycle from 0 to 299
            // non-ASCII characters. For example, i = 301 gives one character and i = 7 gives null.
            // Even rows go through appendPacked and odd rows through append.
            const QVariant text = i % 7 == 0 ? QVariant() : QVariant(QString(i % 300, QChar(u'é')));
            add({i, text, QStringLiteral("end %1").arg(i)}, i % 2 == 0);
            // Rows 0 to 9000 come first, so the row larger than a block lands at index 9001, the
            // index edited and removed below.
            if (i == 9000)
                add({-1, QString(RowCache::BlockSize + 10, QLatin1Char('B')),
                     QStringLiteral("big")},
                    false);
            if (i == 20000) { // a row of exactly one block: null, text (tag, 3-byte length), int
                // 1 byte for the null, 4 for the text's tag and length, fill one-byte characters
                // and 5 for the int add up to exactly BlockSize.
                const int fill = RowCache::BlockSize - 1 - 4 - 5;
                add({QVariant(), QString(fill, QLatin1Char('F')), 1}, true);
            }
        }
        // mismatch returns an empty string when the size and every cell match. Otherwise it names
        // the row count or the first differing row and column.
        auto mismatch = [&]() -> QString {
            if (c.size() != want.size()) return QStringLiteral("%1 rows").arg(c.size());
            for (int r = 0; r < want.size(); ++r)
                for (int col = 0; col < 3; ++col)
                    if (c.value(r, col) != want[r][col])
                        return QStringLiteral("row %1 column %2").arg(r).arg(col);
            return QString();
        };
        QString bad = mismatch();
        QVERIFY2(bad.isEmpty(), qPrintable(bad));
        QVERIFY2(c.blockBytes() < 15 * 1024 * 1024, "rows are kept in shared blocks");

        // want.size() - 1 is taken before any removal. The rows rewritten by setRow are the first
        // row, the large row, the last row and one in between.
        for (int r : {0, 9001, int(want.size()) - 1, 17}) {
            want[r] = {r * 10, QStringLiteral("edited"), QVariant()};
            c.setRow(r, want[r]);
        }
        c.beginEdit(5000);
        c.setValue(1, QString(200, QLatin1Char('x')));
        want[5000][1] = QString(200, QLatin1Char('x'));
        c.commit();
        // The same index is removed from both lists, so they stay aligned. After 9001 and 0 are
        // gone, index 12345 is the row first stored at 12347.
        for (int r : {int(want.size()) - 1, 9001, 0, 12345}) {
            c.remove(r);
            want.remove(r);
        }
        // Only column 0 is set before commit, so the inserted row keeps nulls in the other two
        // cells, as in want.
        c.beginInsert(100);
        c.setValue(0, 77);
        c.commit();
        want.insert(100, {77, QVariant(), QVariant()});
        bad = mismatch();
        QVERIFY2(bad.isEmpty(), qPrintable(bad));

        // reset must free every block, and the next single row must fit in a small block.
        c.reset(3);
        QCOMPARE(c.size(), 0);
        QCOMPARE(c.blockBytes(), 0);
        c.append({1, QStringLiteral("again"), 2});
        QCOMPARE(c.value(0, 1).toString(), QStringLiteral("again"));
        QVERIFY2(c.blockBytes() <= 64 * 1024, "a short list takes a small block");
    }

    // A text blob kept as its id is asked for once, when its cell is first read, and the
    // same text is given from then on; edits, removals and a full read keep every cell right.
    void unreadBlobsAreReadOnceWhenFirstRead()
    {
        RowCache c;
        c.reset(3);
        QList<quint64> asked;
        // The reader records each id it is asked for. Id 13 yields null, and the cache must keep
        // that null without asking again.
        c.setBlobReader([&](int row, int col, quint64 id) {
            asked << id;
            if (id == 13) return QVariant(); // unreadable: null, never asked again
            return QVariant(QStringLiteral("text %1 of row %2 col %3").arg(id).arg(row).arg(col));
        });
        // rows: key, a blob kept as id (or a null), a short text
        for (int r = 0; r < 6; ++r) {
            QByteArray b;
            packed::Writer w(b);
            w.int32(r);
            // Row 2 holds a null instead of a blob, so the ids written are 10 + row for rows 0, 1,
            // 3, 4 and 5: 10, 11, 13, 14 and 15.
            if (r == 2)
                w.null();
            else
                w.blobRef(quint64(10 + r));
            w.text("t", 1);
            c.appendPacked(b.constData(), int(b.size()));
        }
        // 5 is the count of blob references appended above, as row 2 has none.
        c.addUnreadBlobs(5);
        QVERIFY(c.hasUnreadBlobs());
        QCOMPARE(c.value(1, 2).toString(), QStringLiteral("t"));
        QVERIFY(asked.isEmpty()); // reading other cells reads no blob

        // The second read is served from the cell, so the reader is asked only once.
        QCOMPARE(c.value(1, 1).toString(), QStringLiteral("text 11 of row 1 col 1"));
        QCOMPARE(c.value(1, 1).toString(), QStringLiteral("text 11 of row 1 col 1"));
        QCOMPARE(asked, QList<quint64>{11});
        QVERIFY(c.value(2, 1).isNull()); // a null blob needs no read
        QVERIFY(c.value(3, 1).isNull()); // unreadable
        QVERIFY(c.value(3, 1).isNull());
        QCOMPARE(asked, (QList<quint64>{11, 13}));

        // an edit starts from the read text and stores it
        c.beginEdit(4);
        QCOMPARE(c.buffer().at(1).toString(), QStringLiteral("text 14 of row 4 col 1"));
        c.setValue(2, QStringLiteral("u"));
        c.commit();
        c.remove(0); // rows move up: cells still give their own row's text
        // An insert at 0 that is cancelled must leave the blob cells of the rows below it as they
        // were.
        c.beginInsert(0);
        c.cancel();
        // 11 and 13 were asked through value and 14 through beginEdit, and row 0 (id 10) was
        // removed. The full read therefore asks only for 15.
        QVERIFY(c.readUnreadBlobs());
        QVERIFY(!c.hasUnreadBlobs());
        QCOMPARE(asked, (QList<quint64>{11, 13, 14, 15})); // row 0 went unread
        // After the removal the first row is index 0 and the row with key 4 is index 3, and each
        // still gives its own text.
        QCOMPARE(c.value(0, 1).toString(), QStringLiteral("text 11 of row 1 col 1"));
        QCOMPARE(c.value(3, 1).toString(), QStringLiteral("text 14 of row 4 col 1"));
        QCOMPARE(c.value(3, 2).toString(), QStringLiteral("u"));
        QCOMPARE(c.value(4, 1).toString(), QStringLiteral("text 15 of row 4 col 1"));
        QCOMPARE(c.row(4).at(0).toInt(), 5);
        QCOMPARE(asked.size(), 4);

        // more rows later: only theirs are read
        QByteArray b;
        packed::Writer w(b);
        // One more row, with a blob and a null third cell. addUnreadBlobs(1) counts its single
        // reference, so the next full read asks only for id 16.
        w.int32(6);
        w.blobRef(16);
        w.null();
        c.appendPacked(b.constData(), int(b.size()));
        c.addUnreadBlobs(1);
        QVERIFY(c.readUnreadBlobs());
        QCOMPARE(asked.size(), 5);
        QCOMPARE(c.value(5, 1).toString(), QStringLiteral("text 16 of row 5 col 1"));
        // reset clears the pending blob count along with the rows.
        c.reset(3);
        QVERIFY(!c.hasUnreadBlobs());
    }

    // Reads with no rows, past the last column or at a negative row all give a null QVariant.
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

// No application object is created, as these tests build no widgets.
QTEST_APPLESS_MAIN(TstRowCache)
#include "tst_rowcache.moc"
