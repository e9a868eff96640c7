#pragma once

#include <functional>

// Keeps the window alive while a long database call runs (Dataset::setLongCallRunner): the
// call runs on a worker thread while this thread shows the wait cursor at once and, once the
// call has lasted `indicatorDelayMs`, a small "Loading…" box; timers and painting go on,
// keyboard and mouse input waits until the call has ended. The call's exception (fb::Error)
// reaches the caller. A call made while another runs, from another thread or without a
// QApplication runs directly.
namespace BusyRunner {

void run(const std::function<void()>& call, int indicatorDelayMs = 400);

// Sends every dataset's long calls through run(); uninstall() makes them direct again.
void install(int indicatorDelayMs = 400);
void uninstall();

} // namespace BusyRunner
