/*
 * Runs one list query on a worker thread over a Session of its own and hands the first column's
 * values back through a queued call onto the caller's thread. The State is shared by the owner,
 * the thread and the queued call, so it outlives a destroyed reader. stop() bumps the generation,
 * which marks every earlier read as stale: its fetch loop ends early and its result is dropped.
 * stop() runs before each new read and in the destructor, joining the previous thread.
 */
#include "BackgroundList.h"

#include "Dataset.h"
#include "Session.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <mutex>
#include <thread>

struct BackgroundList::State
{
    std::mutex mutex;               // guards conn
    fb::Connection* conn = nullptr; // the reading thread's attachment while it has one
    // Each read captures the value current at its start; any later value means that read was
    // abandoned.
    std::atomic<int> generation{0};
    // Set by read(); cleared by stop() or by the delivery of the current read only.
    std::atomic<bool> running{false};
    std::thread thread; // touched on the owner's thread only
};

namespace {
// Stops the read under way, if any, and waits for its thread: a cancelled call ends at once.
void stop(BackgroundList::State& state)
{
    ++state.generation; // whatever it still reads is delivered to nobody
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        // Done under the mutex so the worker cannot clear conn and destroy its Session during the
        // cancel.
        if (state.conn) state.conn->cancelOperation();
    }
    if (state.thread.joinable()) state.thread.join();
    state.running = false;
}
} // namespace

BackgroundList::BackgroundList() : m_state(std::make_shared<State>()) {}

BackgroundList::~BackgroundList()
{
    stop(*m_state);
}

void BackgroundList::cancel()
{
    stop(*m_state);
}

bool BackgroundList::isReading() const
{
    return m_state->running.load();
}

void BackgroundList::read(const Session* session, const QString& sql, Done done)
{
    stop(*m_state);
    // Read after stop's increment, so a new read after one numbered 2 gets 3.
    const int generation = m_state->generation.load();
    const QString path = session->path();
    const fb::ConnectParams params = session->params();
    // the result reaches this thread through a receiver living here
    auto* receiver = new QObject;
    std::shared_ptr<State> state = m_state;
    state->running = true;
    state->thread = std::thread([state, generation, path, params, sql, receiver, done] {
        QStringList values;
        QString error;
        try {
            Session own;
            own.connect(path, params);
            {
                std::lock_guard<std::mutex> lock(state->mutex);
                state->conn = &own.connection();
            }
            // A stop between the start and the attachment skips the query altogether.
            if (state->generation.load() == generation) {
                Dataset list(&own);
                list.setSql(sql);
                list.setInitialFetch(0);
                list.open();
                while (!list.allFetched() && state->generation.load() == generation)
                    list.fetchMore(4096, 200);
                for (int row = 0; row < list.rowCount(); ++row) {
                    const QVariant v = list.value(row, 0);
                    values << (v.isNull() ? QString() : v.toString());
                }
            }
            {
                std::lock_guard<std::mutex> lock(state->mutex);
                state->conn = nullptr;
            }
            own.disconnect();
        } catch (const fb::Error& e) {
            std::lock_guard<std::mutex> lock(state->mutex);
            state->conn = nullptr;
            error = e.text();
        }
        QMetaObject::invokeMethod(
            receiver,
            [state, generation, values, error, receiver, done] {
                receiver->deleteLater();
                // A stale delivery only frees its receiver; running stays as the newer read set
                // it.
                if (state->generation.load() != generation) return;
                state->running = false;
                done(values, error);
            },
            Qt::QueuedConnection);
    });
}

bool BackgroundList::waitFor(int ms)
{
    QTimer timer;
    timer.setSingleShot(true);
    bool late = false;
    QObject::connect(&timer, &QTimer::timeout, [&late] { late = true; });
    timer.start(ms);
    // User input is held back while waiting, but the queued delivery still runs and clears
    // running.
    while (m_state->running.load() && !late)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    // False on timeout while the read still runs.
    return !m_state->running.load();
}
