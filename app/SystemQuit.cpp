/*
 * Reads SIGTERM and SIGINT through a signalfd watched by a QSocketNotifier, so that the onQuit
 * callback runs on the event loop rather than in a signal handler.
 */
#include "SystemQuit.h"

#include <QSocketNotifier>
#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {
sigset_t quitSignals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}
} // namespace

void SystemQuit::blockSignals()
{
    const sigset_t set = quitSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

SystemQuit::SystemQuit(std::function<void()> onQuit, QObject* parent)
    : QObject(parent), m_onQuit(std::move(onQuit))
{
    blockSignals(); // in case main() did not (tests)
    const sigset_t set = quitSignals();
    // A signalfd only receives signals that are blocked, which is why blockSignals() runs first.
    m_fd = ::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    if (m_fd < 0) return;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        signalfd_siginfo info;
        bool any = false;
        // The descriptor is non-blocking, so every queued record is drained and several signals
        // give one call.
        while (::read(m_fd, &info, sizeof info) == ssize_t(sizeof info))
            any = true;
        if (any && m_onQuit) m_onQuit();
    });
}

SystemQuit::~SystemQuit()
{
    delete m_notifier;
    if (m_fd >= 0) ::close(m_fd);
}
