#include "BusyRunner.h"
#include "TestDb.h"
#include "dataset/Dataset.h"
#include "dataset/Session.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <qpa/qwindowsysteminterface.h>

namespace {
// Slow on the empty file: the engine sorts a cross join of ~500 × ~500 rows before the
// first row comes out (a few hundred ms)
const char* const SlowSql = "SELECT a.RDB$FIELD_NAME, b.RDB$FIELD_NAME FROM RDB$FIELDS a "
                            "CROSS JOIN RDB$FIELDS b ORDER BY 1 DESC, 2";

QVector<QVariantList> fetchedRows(const Dataset& ds)
{
    QVector<QVariantList> rows;
    for (int r = 0; r < ds.rowCount(); ++r) {
        QVariantList row;
        for (int c = 0; c < ds.fieldCount(); ++c)
            row << ds.value(r, c);
        rows << row;
    }
    return rows;
}

QProgressDialog* shownIndicator()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QProgressDialog*>(w); box && box->isVisible()) return box;
    return nullptr;
}

// Counts the key presses the application's windows receive.
struct KeyCounter : QObject
{
    int presses = 0;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && o->isWindowType()) ++presses;
        return false;
    }
};
} // namespace

class TstBusyRunner : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { BusyRunner::uninstall(); }

    // While the cursor opens: same rows as a direct open, timers fire, the wait cursor and
    // the indicator show, a key typed meanwhile waits until the open is over, and the same
    // dataset asked to open again by a handler leaves its statement to the open under way.
    void slowOpenKeepsTheWindowAlive()
    {
        TestDb db;
        Session session;
        session.connect(db.path());
        Dataset ds(&session);
        ds.setSql(QString::fromLatin1(SlowSql));
        ds.open();
        const QVector<QVariantList> direct = fetchedRows(ds);
        QVERIFY(direct.size() > 1);
        ds.close();

        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        KeyCounter keys;
        qApp->installEventFilter(&keys);

        BusyRunner::install(0); // the indicator at once: the open need not last 400 ms
        int ticks = 0, keysDuring = -1;
        bool waitCursor = false;
        QString indicatorText;
        QTimer tick;
        tick.setInterval(20);
        connect(&tick, &QTimer::timeout, this, [&] {
            if (++ticks == 1) // typed by the user in the middle of the open
                QWindowSystemInterface::handleKeyEvent<
                    QWindowSystemInterface::AsynchronousDelivery>(
                    window.windowHandle(), QEvent::KeyPress, Qt::Key_A, Qt::NoModifier,
                    QStringLiteral("a"));
            if (ticks == 2) ds.refresh();
            keysDuring = keys.presses;
            waitCursor = waitCursor || (QApplication::overrideCursor() &&
                                        QApplication::overrideCursor()->shape() == Qt::WaitCursor);
            if (QProgressDialog* box = shownIndicator()) indicatorText = box->labelText();
        });
        tick.start();
        ds.open();
        tick.stop();

        QCOMPARE(fetchedRows(ds), direct);
        QVERIFY2(ticks >= 2, "the event loop ran during the open");
        QCOMPARE(keysDuring, 0);
        QVERIFY(waitCursor);
        QCOMPARE(indicatorText, QStringLiteral("Loading…"));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QCOMPARE(shownIndicator(), nullptr);
        QTRY_COMPARE(keys.presses, 1); // delivered once the open is over, not lost
        qApp->removeEventFilter(&keys);
    }

    // An error raised while the cursor opens on the worker reaches the caller as fb::Error;
    // the dataset stays closed and opens again.
    void errorInsideTheOpenReachesTheCaller()
    {
        TestDb db;
        Session session;
        session.connect(db.path());
        bool thrownThroughRunner = false;
        Dataset::setLongCallRunner([&](const std::function<void()>& call) {
            try {
                BusyRunner::run(call, 0);
            } catch (const fb::Error&) {
                thrownThroughRunner = true;
                throw;
            }
        });
        Dataset ds(&session);
        // the division is evaluated for every row while the engine sorts, inside the open
        ds.setSql(QStringLiteral(
            "SELECT RDB$FIELD_NAME, RDB$FIELD_LENGTH / CAST(:d AS INTEGER) FROM RDB$FIELDS "
            "ORDER BY 2, 1"));
        ds.setParam(QStringLiteral("d"), 0);
        QVERIFY_THROWS_EXCEPTION(fb::Error, ds.open());
        QVERIFY(thrownThroughRunner);
        QVERIFY(!ds.isActive());
        QCOMPARE(ds.rowCount(), 0);
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        ds.setParam(QStringLiteral("d"), 1);
        ds.open();
        QVERIFY(ds.isActive());
        QVERIFY(ds.rowCount() > 0);
    }

    // A call made while one runs, or from another thread, runs at once on its own thread.
    void callsThatCannotWaitRunDirectly()
    {
        QThread* const ui = QThread::currentThread();
        QThread* innerThread = nullptr;
        bool innerDoneBeforeReturn = false;
        BusyRunner::run(
            [&] {
                // the outer call runs on the worker; from there, a call runs right there
                BusyRunner::run([&] { innerThread = QThread::currentThread(); });
                innerDoneBeforeReturn = innerThread != nullptr;
            },
            0);
        QVERIFY(innerDoneBeforeReturn);
        QVERIFY(innerThread != ui);

        QThread* reentrant = nullptr;
        std::atomic<bool> reentered{false};
        QTimer later;
        later.setSingleShot(true);
        connect(&later, &QTimer::timeout, this, [&] {
            BusyRunner::run([&] { reentrant = QThread::currentThread(); });
            reentered = true;
        });
        later.start(0); // fires in the runner's event loop while the call below runs
        BusyRunner::run(
            [&] {
                for (int i = 0; i < 1000 && !reentered; ++i)
                    QThread::msleep(10);
            },
            0);
        QCOMPARE(reentrant, ui);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }
    // A call shown in a box: the box is up before the call's first line, modal to its window,
    // and shows each line the call says; Cancel reaches the call, which stops; an error of
    // the call reaches the caller; the box is gone once the call has ended.
    void boxedCallShowsItsLinesAndHearsCancel()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        BusyRunner::Box boite;
        boite.label = QStringLiteral("Backing up the database...");
        boite.cancelText = QStringLiteral("Stop");
        boite.objectName = QStringLiteral("dlgBusy");
        boite.parent = &window;
        auto box = [&] { return window.findChild<QProgressDialog*>(QStringLiteral("dlgBusy")); };

        std::atomic<bool> firstLineSeen{false};
        QStringList seen;
        Qt::WindowModality modality = Qt::NonModal;
        QTimer tick;
        tick.setInterval(10);
        connect(&tick, &QTimer::timeout, this, [&] {
            QProgressDialog* b = box();
            if (!b || !b->isVisible()) return;
            modality = b->windowModality();
            if (seen.isEmpty() || seen.last() != b->labelText()) seen << b->labelText();
            if (seen.size() == 1) firstLineSeen = true;
            if (b->labelText() == QStringLiteral("step 2")) {
                auto* stop = b->findChild<QPushButton*>();
                if (stop && stop->text() == QStringLiteral("Stop"))
                    QTest::mouseClick(stop, Qt::LeftButton);
            }
        });
        tick.start();
        QThread* callThread = nullptr;
        bool stopped = false;
        BusyRunner::run(boite, [&](BusyRunner::Task& task) {
            callThread = QThread::currentThread();
            for (int i = 0; i < 500 && !firstLineSeen; ++i)
                QThread::msleep(10);
            task.say(QStringLiteral("step 1"));
            QThread::msleep(50);
            task.say(QStringLiteral("step 2"));
            for (int i = 0; i < 500 && !stopped; ++i) {
                stopped = task.cancelled();
                QThread::msleep(10);
            }
        });
        tick.stop();
        QVERIFY(callThread != QThread::currentThread());
        QVERIFY(stopped);
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.first(), boite.label);
        QVERIFY2(seen.contains(QStringLiteral("step 2")), qPrintable(seen.join(u'|')));
        QCOMPARE(modality, Qt::WindowModal);
        QCOMPARE(box(), nullptr);

        QVERIFY_THROWS_EXCEPTION(fb::Error, BusyRunner::run(boite, [](BusyRunner::Task&) {
                                     throw fb::Error(QStringLiteral("no space left"));
                                 }));
        QCOMPARE(box(), nullptr);
    }
};

QTEST_MAIN(TstBusyRunner)
#include "tst_busyrunner.moc"
