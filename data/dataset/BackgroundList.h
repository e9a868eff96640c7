#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Session;

// Reads every value of a list's first column on a connection of its own, on a thread of its
// own, so that the window stays usable while the engine sorts a long list. `done` is called
// on the thread that called read() (it needs a running event loop), with the values, or with
// the failure's text; never after the reader is destroyed.
class BackgroundList
{
public:
    using Done = std::function<void(const QStringList& values, const QString& error)>;
    BackgroundList();
    ~BackgroundList();
    BackgroundList(const BackgroundList&) = delete;
    BackgroundList& operator=(const BackgroundList&) = delete;

    // Starts reading; a read still running is abandoned (its result is dropped).
    void read(const Session* session, const QString& sql, Done done);
    bool isReading() const;
    // Stops a read under way: its result is dropped.
    void cancel();
    // Waits up to `ms` for the read to end, handling events other than the user's
    // meanwhile; true when it has ended (and `done` has been called).
    bool waitFor(int ms);

    struct State;

private:
    std::shared_ptr<State> m_state;
};
