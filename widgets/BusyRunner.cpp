#include "BusyRunner.h"

#include "dataset/Dataset.h"

#include <QApplication>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <exception>
#include <thread>

namespace BusyRunner {

namespace {
bool running = false; // touched on the application's thread only

QProgressDialog* makeIndicator()
{
    auto* box = new QProgressDialog(QApplication::activeWindow());
    box->setWindowModality(Qt::NonModal);
    box->setCancelButton(nullptr);
    box->setRange(0, 0); // a busy bar: the length of the wait is not known
    box->setLabelText(QCoreApplication::translate("BusyRunner", "Loading…"));
    box->setWindowTitle(QApplication::applicationName());
    return box;
}
} // namespace

void run(const std::function<void()>& call, int indicatorDelayMs)
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread() || running) {
        call();
        return;
    }

    QObject waker; // the worker's last word wakes this thread's event loop
    std::atomic<bool> done{false};
    std::exception_ptr error;
    QPointer<QProgressDialog> indicator;
    QTimer later;
    later.setSingleShot(true);
    QObject::connect(&later, &QTimer::timeout, [&] {
        indicator = makeIndicator();
        indicator->show();
    });

    std::thread worker([&] {
        try {
            call();
        } catch (...) {
            error = std::current_exception();
        }
        done.store(true);
        QMetaObject::invokeMethod(&waker, [] {}, Qt::QueuedConnection);
    });
    // whatever happens here, the worker ends before anything it uses goes away
    struct Finish
    {
        std::thread& worker;
        QTimer& later;
        QPointer<QProgressDialog>& indicator;
        ~Finish()
        {
            worker.join();
            later.stop();
            delete indicator.data();
            QApplication::restoreOverrideCursor();
            running = false;
        }
    };
    {
        Finish finish{worker, later, indicator};
        running = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        later.start(indicatorDelayMs);
        // keyboard and mouse events stay queued: nobody acts on a list half opened
        while (!done.load())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                            QEventLoop::WaitForMoreEvents);
    }
    if (error) std::rethrow_exception(error);
}

void install(int indicatorDelayMs)
{
    Dataset::setLongCallRunner(
        [indicatorDelayMs](const std::function<void()>& call) { run(call, indicatorDelayMs); });
}

void uninstall()
{
    Dataset::setLongCallRunner(nullptr);
}

} // namespace BusyRunner
