#include "BusyRunner.h"

#include "ProgressBox.h"
#include "dataset/Dataset.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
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

ProgressBox* makeIndicator()
{
    auto* box = new ProgressBox(QCoreApplication::translate("BusyRunner", "Loading…"), QString(),
                                QApplication::activeWindow());
    box->setWindowModality(Qt::NonModal);
    box->setWindowTitle(QApplication::applicationName());
    return box;
}

// The worker for a call made here, or none when the call runs directly: no widget
// application, another thread, a call already under way, or no thread to be had.
Worker* workerFor()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread() || running) return nullptr;
    try {
        return &Worker::instance();
    } catch (const std::system_error&) {
        return nullptr; // the call waits here, as without the runner
    }
}

// Runs `call` on the worker while this thread turns its event loop (`flags`) until the call
// has ended; the call's exception is thrown again here.
void runOnWorker(Worker& worker, const std::function<void()>& call,
                 QEventLoop::ProcessEventsFlags flags)
{
    QObject waker; // the worker's last word wakes this thread's event loop
    std::atomic<bool> done{false};
    std::exception_ptr error;
    std::promise<void> ended;
    std::future<void> workerDone = ended.get_future();
    worker.post([&] {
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
    {
        // whatever happens here, the worker is done with this call before anything it uses
        // goes away
        struct Finish
        {
            std::future<void>& workerDone;
            ~Finish() { workerDone.wait(); }
        } finish{workerDone};
        while (!done.load())
            QCoreApplication::processEvents(flags | QEventLoop::WaitForMoreEvents);
    }
    if (error) std::rethrow_exception(error);
}

// A call's view of its box: lines go to the box on its own thread, Cancel is kept for the
// call to read.
class BoxTask : public Task
{
public:
    explicit BoxTask(ProgressBox* box)
        : m_box(box), m_cancel(QObject::connect(box, &QProgressDialog::canceled, box,
                                                [this] { m_cancelled = true; }))
    {
    }
    ~BoxTask() override { QObject::disconnect(m_cancel); }
    void say(const QString& line) override
    {
        ProgressBox* box = m_box;
        QMetaObject::invokeMethod(
            box, [box, line] { box->setLabelText(line); }, Qt::QueuedConnection);
    }
    bool cancelled() const override { return m_cancelled.load(); }

private:
    ProgressBox* m_box; // outlives the call
    std::atomic<bool> m_cancelled{false};
    QMetaObject::Connection m_cancel;
};

// Where no box can be shown: lines go nowhere, nobody cancels.
class SilentTask : public Task
{
public:
    void say(const QString&) override {}
    bool cancelled() const override { return false; }
};
} // namespace

void run(const std::function<void()>& call, int indicatorDelayMs)
{
    Worker* worker = workerFor();
    if (!worker) {
        call();
        return;
    }
    QPointer<ProgressBox> indicator;
    QTimer later;
    later.setSingleShot(true);
    QObject::connect(&later, &QTimer::timeout, [&] {
        indicator = makeIndicator();
        indicator->show();
    });
    struct Restore
    {
        QTimer& later;
        QPointer<ProgressBox>& indicator;
        ~Restore()
        {
            later.stop();
            delete indicator.data();
            QApplication::restoreOverrideCursor();
            running = false;
        }
    } restore{later, indicator};
    running = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    later.start(indicatorDelayMs);
    // keyboard and mouse events stay queued: nobody acts on a list half opened
    runOnWorker(*worker, call, QEventLoop::ExcludeUserInputEvents);
}

void run(const Box& forme, const std::function<void(Task&)>& call)
{
    Worker* worker = workerFor();
    if (!worker) {
        SilentTask task;
        call(task);
        return;
    }
    ProgressBox box(forme.label, forme.cancelText,
                    forme.parent ? forme.parent : QApplication::activeWindow());
    box.setObjectName(forme.objectName);
    box.setWindowModality(Qt::WindowModal);
    if (forme.minimumWidth > 0) box.setMinimumWidth(forme.minimumWidth);
    BoxTask task(&box);
    box.show();
    struct Restore
    {
        ~Restore() { running = false; }
    } restore;
    running = true;
    // the box is modal: input reaches it (its Cancel button) and nothing else of the window
    runOnWorker(
        *worker, [&] { call(task); }, QEventLoop::AllEvents);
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
