// Sorting and filtering a grid's rows in slices between events: the pieces on their own,
// then the proxy over a model that changes while the work goes on.
#include "GridModels.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCollator>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <numeric>

namespace {
const QDeadlineTimer expired(0); // one step a call

QStandardItemModel* namesModel(const QStringList& names, QObject* owner)
{
    auto* m = new QStandardItemModel(0, 2, owner);
    for (int i = 0; i < names.size(); ++i) {
        auto* name = new QStandardItem(names[i]);
        auto* number = new QStandardItem;
        number->setData(i, Qt::EditRole);
        m->appendRow({name, number});
    }
    return m;
}

QStringList column(const QAbstractItemModel* m, int col = 0)
{
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, col).data().toString();
    return out;
}

QStringList manyNames(int n)
{
    static const QStringList pool{
        QStringLiteral("Émile"),   QStringLiteral("emile"),   QStringLiteral("Zoé"),
        QStringLiteral("alice"),   QStringLiteral("Bernard"), QStringLiteral("O'Brien"),
        QStringLiteral("item 10"), QStringLiteral("item 9"),  QString(),
        QStringLiteral("Côté")};
    QRandomGenerator rng(7);
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << pool[rng.bounded(int(pool.size()))];
    return out;
}

// Rows to group: a name (a few, repeated), a number (i % 37), an amount, a code of their own.
QStandardItemModel* groupSource(int n, QObject* owner)
{
    const QStringList names = manyNames(n);
    auto* m = new QStandardItemModel(0, 4, owner);
    for (int i = 0; i < n; ++i) {
        auto* name = new QStandardItem(names[i]);
        auto* number = new QStandardItem;
        number->setData(i % 37, Qt::EditRole);
        auto* amount = new QStandardItem;
        amount->setData(0.25 * (i % 9), Qt::EditRole);
        auto* code = new QStandardItem(QStringLiteral("P%1").arg(n - i));
        m->appendRow({name, number, amount, code});
    }
    return m;
}

// Group rows as "text (count) sums", record rows as their source row.
QStringList described(const QVector<GroupModel::Entry>& entries)
{
    QStringList out;
    for (const GroupModel::Entry& e : entries) {
        if (!e.group) {
            out << QString::number(e.sourceRow);
            continue;
        }
        QString sums;
        for (double s : e.sums)
            sums += QLatin1Char(' ') + QString::number(s);
        out << QStringLiteral("%1 (%2)%3").arg(e.text).arg(e.count).arg(sums);
    }
    return out;
}

QStringList shownRows(const GroupModel& g)
{
    QVector<GroupModel::Entry> rows;
    for (int r = 0; r < g.rowCount(); ++r)
        rows << g.entry(r);
    return described(rows);
}
} // namespace

class TstGridOrder : public QObject
{
    Q_OBJECT
private slots:
    void slicedSortIsAStableSort_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addRow("none") << 0;
        QTest::addRow("one") << 1;
        QTest::addRow("one run") << 512;
        QTest::addRow("a run and one row") << 513;
        QTest::addRow("many merges, split") << 20000;
    }
    void slicedSortIsAStableSort()
    {
        QFETCH(int, rows);
        QRandomGenerator rng(rows);
        QVector<int> value(rows);
        for (int& v : value)
            v = int(rng.bounded(50)); // many equal values
        auto less = [&](int a, int b) { return value[a] < value[b]; };
        QVector<int> expected(rows);
        std::iota(expected.begin(), expected.end(), 0);
        std::stable_sort(expected.begin(), expected.end(), less);
        SlicedSort s;
        s.start(rows);
        int steps = 0;
        while (!s.run(less, expected.isEmpty() ? QDeadlineTimer() : expired))
            ++steps;
        QCOMPARE(s.order(), expected);
        if (rows == 20000) QVERIFY(steps > 10); // it did stop and go on
    }

    void sortKeysOrderAsPeopleExpect()
    {
        SortKeys k;
        const QVariantList values{QStringLiteral("item 10"), QStringLiteral("Zoé"),   QVariant(),
                                  QStringLiteral("émile"),   QStringLiteral("Emile"), 12.5,
                                  QStringLiteral("item 9"),  QDate(2020, 1, 1),       3,
                                  QStringLiteral("Eve")};
        for (const QVariant& v : values)
            k.append(v);
        QVector<int> order(values.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return k.less(a, b); });
        QStringList shown;
        for (int i : order)
            shown << values[i].toString();
        // empty first, numbers by value (a date by its day), case ignored, accents after
        // their letter, digits by value
        QCOMPARE(shown, (QStringList{QString(), QStringLiteral("3"), QStringLiteral("12.5"),
                                     QStringLiteral("2020-01-01"), QStringLiteral("Emile"),
                                     QStringLiteral("émile"), QStringLiteral("Eve"),
                                     QStringLiteral("item 9"), QStringLiteral("item 10"),
                                     QStringLiteral("Zoé")}));
        k.set(1, QStringLiteral("aaron")); // an edit takes a new key
        QVERIFY(k.less(1, 4));
    }

    void searchIndexMatchesWithinOneRow()
    {
        SearchIndex idx;
        idx.append(QStringLiteral("Dupont\x1fLyon\x1f"));
        idx.append(QStringLiteral("MARTIN\x1f"
                                  "CôTÉ\x1f"));
        idx.append(QString());
        idx.append(QStringLiteral("lyonnais\x1f"));
        auto matches = [&](const QString& text, int from = 0, int to = 4) {
            QVector<bool> acc(4, false);
            idx.match(QByteArrayMatcher(SearchIndex::fold(text)), from, to, acc);
            QList<int> rows;
            for (int r = 0; r < acc.size(); ++r)
                if (acc[r]) rows << r;
            return rows;
        };
        QCOMPARE(matches(QStringLiteral("lyon")), (QList<int>{0, 3}));
        QCOMPARE(matches(QStringLiteral("côté")), (QList<int>{1}));
        QCOMPARE(matches(QStringLiteral("lyon"), 1, 4), (QList<int>{3}));
        QCOMPARE(matches(QStringLiteral("lyonmartin")), QList<int>{}); // never across rows
        idx.replace(0, QStringLiteral("Durand\x1fParis\x1f"));
        QCOMPARE(matches(QStringLiteral("lyon")), (QList<int>{3}));
        QCOMPARE(matches(QStringLiteral("paris")), (QList<int>{0}));
    }

    void smallListIsDoneAtOnce()
    {
        auto* src = namesModel(
            {QStringLiteral("Bernard"), QStringLiteral("alice"), QStringLiteral("Chloé")}, this);
        GridFilterProxy p;
        QAbstractItemModelTester t(&p, QAbstractItemModelTester::FailureReportingMode::QtTest);
        p.setSourceModel(src);
        p.sort(0);
        QVERIFY(!p.isBusy());
        QCOMPARE(column(&p), (QStringList{QStringLiteral("alice"), QStringLiteral("Bernard"),
                                          QStringLiteral("Chloé")}));
        p.setFilterText(QStringLiteral("B"));
        QCOMPARE(column(&p), (QStringList{QStringLiteral("Bernard")}));
        QCOMPARE(p.mapToSource(p.index(0, 0)).row(), 0);
        QCOMPARE(p.mapFromSource(src->index(1, 0)), QModelIndex()); // filtered out
        p.setFilterText(QString());
        p.sort(-1);
        QCOMPARE(column(&p), column(src));
    }

    void bigListSortsBetweenEvents()
    {
        const QStringList names = manyNames(6000);
        auto* src = namesModel(names, this);
        GridFilterProxy p;
        p.setSourceModel(src);
        p.setSliceMs(0);
        QPersistentModelIndex kept = p.index(17, 1); // a current row, as a view keeps it
        p.sort(0, Qt::DescendingOrder);
        QVERIFY(p.isBusy());
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(column(&p), names); // the old order stays until the new one is ready
        QTRY_VERIFY(!p.isBusy());
        QVERIFY(!QApplication::overrideCursor());
        QStringList expected = names;
        // the user's collation, as people expect names to sort
        QCollator c(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(true);
        std::stable_sort(expected.begin(), expected.end(), [&](const QString& a, const QString& b) {
            if (a.isEmpty() || b.isEmpty()) return !b.isEmpty() ? false : !a.isEmpty();
            return c.compare(b, a) < 0;
        });
        const QStringList shown = column(&p);
        QCOMPARE(shown, expected);
        QCOMPARE(p.mapToSource(kept).row(), 17); // follows its row
        // equal names keep their first order: the number column rises within each name,
        // also when the same column is turned the other way
        for (Qt::SortOrder order : {Qt::DescendingOrder, Qt::AscendingOrder}) {
            p.sort(0, order);
            p.finish();
            const QStringList now = column(&p);
            QStringList names = expected;
            if (order == Qt::AscendingOrder) {
                // the empty ones first, then the others the other way round
                const auto firstName = std::stable_partition(
                    names.begin(), names.end(), [](const QString& n) { return n.isEmpty(); });
                std::reverse(firstName, names.end());
            }
            QCOMPARE(now, names);
            for (int r = 1; r < p.rowCount(); ++r)
                if (now[r] == now[r - 1])
                    QVERIFY(p.index(r, 1).data(Qt::EditRole).toInt() >
                            p.index(r - 1, 1).data(Qt::EditRole).toInt());
        }
    }

    void rowsChangingDuringTheWork()
    {
        const QStringList names = manyNames(3000);
        auto* src = namesModel(names, this);
        GridFilterProxy p;
        QAbstractItemModelTester t(&p, QAbstractItemModelTester::FailureReportingMode::QtTest);
        p.setSourceModel(src);
        p.setSliceMs(0);
        p.setFilterText(QStringLiteral("mile"));
        QVERIFY(p.isBusy());
        // an edit, a row put in and a row taken out while it works
        src->setData(src->index(0, 0), QStringLiteral("Camille"));
        src->insertRow(5, {new QStandardItem(QStringLiteral("Émilie")), new QStandardItem});
        src->removeRow(100);
        QTRY_VERIFY(!p.isBusy());
        auto matching = [&](const QString& text) {
            QStringList out;
            for (int r = 0; r < src->rowCount(); ++r)
                if (src->index(r, 0).data().toString().contains(text, Qt::CaseInsensitive))
                    out << src->index(r, 0).data().toString();
            return out;
        };
        QCOMPARE(column(&p), matching(QStringLiteral("mile")));
        QVERIFY(column(&p).contains(QStringLiteral("Émilie")) == false);
        // once done, a new row shows where it was put, filtered or not, until the next filter
        src->insertRow(0, {new QStandardItem(QStringLiteral("Zed")), new QStandardItem});
        QCOMPARE(p.index(0, 0).data().toString(), QStringLiteral("Zed"));
        p.setFilterText(QStringLiteral("mil"));
        p.finish();
        QVERIFY(!p.isBusy());
        QCOMPARE(column(&p), matching(QStringLiteral("mil")));
        QVERIFY(column(&p).contains(QStringLiteral("Camille")));
    }

    void groupsKeepValuesTheCollatorFindsEqualApart()
    {
        auto* src = namesModel({QStringLiteral("Emile"), QStringLiteral("emile"),
                                QStringLiteral("Anne"), QStringLiteral("Emile")},
                               this);
        GroupModel g;
        g.setSourceModel(src);
        g.setGroupColumn(0);
        QStringList shown;
        for (const GroupModel::Entry& e : g.allEntries())
            shown << (e.group ? QStringLiteral("%1 (%2)").arg(e.text).arg(e.count)
                              : QString::number(e.sourceRow));
        QCOMPARE(shown,
                 (QStringList{QStringLiteral("Anne (1)"), QStringLiteral("2"),
                              QStringLiteral("Emile (2)"), QStringLiteral("0"), QStringLiteral("3"),
                              QStringLiteral("emile (1)"), QStringLiteral("1")}));
    }

    // Groups made a few rows at a time between events are those made at once; the rows shown
    // stay as they were until the groups replace them in one step.
    void groupsMadeInSlicesAsAtOnce_data()
    {
        QTest::addColumn<int>("groupCol");
        QTest::addColumn<int>("orderCol");
        QTest::addRow("names") << 0 << -1;
        QTest::addRow("numbers") << 1 << -1;
        QTest::addRow("names ordered by a number") << 0 << 1;
        QTest::addRow("a group a row") << 3 << -1;
    }
    void groupsMadeInSlicesAsAtOnce()
    {
        QFETCH(int, groupCol);
        QFETCH(int, orderCol);
        auto* src = groupSource(5000, this);
        GroupModel atOnce, sliced;
        QAbstractItemModelTester t(&sliced, QAbstractItemModelTester::FailureReportingMode::QtTest);
        atOnce.setSliceMs(60000);
        sliced.setSliceMs(0);
        for (GroupModel* g : {&atOnce, &sliced}) {
            g->setSourceModel(src);
            g->setSumColumns({2, 1});
            g->setOrderColumn(orderCol);
        }
        atOnce.setGroupColumn(groupCol);
        QVERIFY(!atOnce.isBusy());
        QSignalSpy resets(&sliced, &QAbstractItemModel::modelReset);
        sliced.setGroupColumn(groupCol);
        QVERIFY(sliced.isBusy());
        QVERIFY(QApplication::overrideCursor());
        QVERIFY(!sliced.isGrouped());
        QCOMPARE(sliced.rowCount(), 5000); // the rows as they are, meanwhile
        QTRY_VERIFY(!sliced.isBusy());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(resets.count(), 1);
        QCOMPARE(shownRows(sliced), shownRows(atOnce));
        QCOMPARE(described(sliced.allEntries()), described(atOnce.allEntries()));

        // every row once, the sums add up, and groups in the order of their first row's value
        const QVector<GroupModel::Entry> all = sliced.allEntries();
        QSet<int> seen;
        double total = 0;
        QVector<int> firstRows;
        for (int i = 0; i < all.size(); ++i) {
            if (all[i].group) {
                total += all[i].sums[0];
                firstRows << all[i + 1].sourceRow;
            } else {
                seen.insert(all[i].sourceRow);
            }
        }
        QCOMPARE(seen.size(), 5000);
        double expected = 0;
        for (int r = 0; r < 5000; ++r)
            expected += 0.25 * (r % 9);
        QCOMPARE(total, expected);
        const int keyCol = orderCol >= 0 ? orderCol : groupCol;
        QCollator c(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(true);
        for (int k = 1; k < firstRows.size(); ++k) {
            const QVariant a = src->index(firstRows[k - 1], keyCol).data(Qt::EditRole);
            const QVariant b = src->index(firstRows[k], keyCol).data(Qt::EditRole);
            if (a.userType() == QMetaType::QString && !a.toString().isEmpty())
                QVERIFY2(c.compare(a.toString(), b.toString()) <= 0,
                         qPrintable(a.toString() + u' ' + b.toString()));
            else if (a.userType() != QMetaType::QString)
                QVERIFY(a.toInt() <= b.toInt());
        }
        // collapsing a group lays the groups out again without reading the rows
        sliced.setCollapsed(0, true);
        QVERIFY(!sliced.isBusy());
        QCOMPARE(sliced.rowCount(), 5000 + firstRows.size() - all[0].count);
    }

    // Grouping asked again, or the rows changing, while grouping or a sort goes on: what is
    // shown at the end is the last grouping asked for, of the rows as they stand.
    void groupingStartsAgainWhenAskedOrRowsChange()
    {
        auto* src = groupSource(4000, this);
        GridFilterProxy p;
        p.setSourceModel(src);
        p.setSliceMs(0);
        GroupModel g;
        QAbstractItemModelTester t(&g, QAbstractItemModelTester::FailureReportingMode::QtTest);
        g.setSourceModel(&p);
        g.setSliceMs(0);
        g.setSumColumns({2});
        auto settled = [&] { return !p.isBusy() && !g.isBusy(); };
        auto groupedAtOnce = [&] {
            GroupModel ref;
            ref.setSourceModel(&p);
            ref.setSliceMs(60000);
            ref.setSumColumns(g.sumColumns());
            ref.setGroupColumn(g.groupColumn());
            return described(ref.allEntries());
        };

        p.sort(0, Qt::DescendingOrder);
        QVERIFY(p.isBusy());
        g.setGroupColumn(1); // waits for the sort
        QVERIFY(g.isBusy());
        p.finish();
        QVERIFY(g.isBusy()); // the sorted rows, a few at a time
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QVERIFY(g.isBusy());
        g.setGroupColumn(0); // replaces the grouping under way
        src->setData(src->index(5, 0), QStringLiteral("Zed"));
        src->insertRow(10, {new QStandardItem(QStringLiteral("Anne")), new QStandardItem,
                            new QStandardItem, new QStandardItem});
        src->removeRow(20);
        QTRY_VERIFY(settled());
        QVERIFY(g.isGrouped());
        QCOMPARE(described(g.allEntries()), groupedAtOnce());
        QCOMPARE(shownRows(g).size(), 4000 + 12); // ten names, "Zed" and "Anne"

        // grouped, then sorted or filtered anew: the groups stay shown on their rows meanwhile
        const int groupsShown = int(g.rowCount() - p.rowCount());
        p.sort(1);
        QVERIFY(p.isBusy());
        QCOMPARE(g.rowCount(), p.rowCount() + groupsShown);
        QTRY_VERIFY(settled());
        QCOMPARE(described(g.allEntries()), groupedAtOnce());
        p.setFilterText(QStringLiteral("mile"));
        QTRY_VERIFY(settled());
        QCOMPARE(described(g.allEntries()), groupedAtOnce());
        for (const GroupModel::Entry& e : g.allEntries())
            if (e.group) QVERIFY(e.text.contains(QStringLiteral("mile"), Qt::CaseInsensitive));
        // the rows read anew pass through until grouped again
        p.setFilterText(QString());
        g.setGroupColumn(1);
        QTRY_VERIFY(settled());
        src->sort(3);
        QVERIFY(!g.isGrouped());
        QCOMPARE(g.rowCount(), 4000);
        QTRY_VERIFY(settled());
        QCOMPARE(described(g.allEntries()), groupedAtOnce());
        // no grouping: the rows as the proxy shows them, at once
        g.setGroupColumn(-1);
        QVERIFY(!g.isBusy() && !g.isGrouped());
        QCOMPARE(g.rowCount(), p.rowCount());
    }
};

QTEST_MAIN(TstGridOrder)
#include "tst_gridorder.moc"
