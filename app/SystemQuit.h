#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// Turns SIGTERM and SIGINT (logout, shutdown, kill, Ctrl+C) into a call on the event loop,
// where the program can save, commit and end.
//
// The two signals are blocked in every thread (blockSignals() runs first thing in main(),
// before any thread exists, so each thread inherits the mask) and read from a signal file
// descriptor. Delivered as ordinary signals instead, they would land in any thread: the
// database engine's threads stop when interrupted, and the last detach then waits for them
// for ever.
class SystemQuit : public QObject
{
    Q_OBJECT
public:
    static void blockSignals();

    explicit SystemQuit(std::function<void()> onQuit, QObject* parent = nullptr);
    ~SystemQuit() override;

private:
    std::function<void()> m_onQuit;
    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
};
