#pragma once

#include <QString>
#include <functional>

class QWidget;

// Keeps the window alive while a long call runs on a worker thread: timers and painting go on
// meanwhile, and the call's exception (fb::Error) reaches the caller. A call made while
// another runs, from another thread or without a QApplication runs directly.
namespace BusyRunner {

// A database call (Dataset::setLongCallRunner): this thread shows the wait cursor at once and,
// once the call has lasted `indicatorDelayMs`, a small "Loading…" box; keyboard and mouse
// input waits until the call has ended.
void run(const std::function<void()>& call, int indicatorDelayMs = 400);

// Sends every dataset's long calls through run(); uninstall() makes them direct again.
void install(int indicatorDelayMs = 400);
void uninstall();

// What a call shown in a box may tell and learn while it runs, from its own thread.
class Task
{
public:
    virtual ~Task() = default;
    // The line the box shows: the work's latest step.
    virtual void say(const QString& line) = 0;
    // True once the user pressed Cancel: the call stops when it can.
    virtual bool cancelled() const = 0;
};

// The box shown, at once, for the whole of such a call: modal to its window, which stays
// painted; the box alone takes input.
struct Box
{
    QString label;
    QString cancelText; // empty: no Cancel button
    QString objectName;
    QWidget* parent = nullptr; // none: the active window
    int minimumWidth = 0;
};
void run(const Box& box, const std::function<void(Task&)>& call);

} // namespace BusyRunner
