#include "BusyRunner.h"

#include "dataset/Dataset.h"

#include <QApplication>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>

namespace BusyRunner {

namespace {
bool running = false; // touched on the application's thread only

// One worker thread, started on the first long call and kept: a list opens many times a
// session, and starting a thread each time cost more than most opens themselves.
class Worker
{
public:
    static Worker& instance()
    {
        static Worker w;
        return w;
    }
    // Runs `job` on the worker (one at a time: callers wait for theirs to end).
    void post(std::function<void()> job)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_job = std::move(job);
        }
        m_wake.notify_one();
    }

private:
    Worker() : m_thread([this] { loop(); }) {}
    ~Worker()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    void loop()
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stop || m_job; });
                if (m_stop) return;
                job = std::move(m_job);
                m_job = nullptr;
            }
            job();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::function<void()> m_job;
    bool m_stop = false;
    std::thread m_thread;
};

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

    Worker* worker = nullptr;
    try {
        worker = &Worker::instance();
    } catch (const std::system_error&) {
        call(); // no thread to be had: the call waits here, as without the runner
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

    std::promise<void> ended;
    std::future<void> workerDone = ended.get_future();
    worker->post([&] {
        try {
            call();
        } catch (...) {
            error = std::current_exception();
        }
        done.store(true);
        QMetaObject::invokeMethod(
            &waker, [] {}, Qt::QueuedConnection);
        ended.set_value(); // the last thing it touches here
    });
    // whatever happens here, the worker is done with this call before anything it uses goes away
    struct Finish
    {
        std::future<void>& workerDone;
        QTimer& later;
        QPointer<QProgressDialog>& indicator;
        ~Finish()
        {
            workerDone.wait();
            later.stop();
            delete indicator.data();
            QApplication::restoreOverrideCursor();
            running = false;
        }
    };
    {
        Finish finish{workerDone, later, indicator};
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
