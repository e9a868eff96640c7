#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// Turns SIGTERM and SIGINT (logout, shutdown, kill, Ctrl+C) into a call on the event loop,
// where the program can save, commit and end. The database client installs handlers of its
// own for these signals when it attaches (and would only stop its engine): install this
// after the database is connected.
class SystemQuit : public QObject
{
    Q_OBJECT
public:
    explicit SystemQuit(std::function<void()> onQuit, QObject* parent = nullptr);
    ~SystemQuit() override;

private:
    std::function<void()> m_onQuit;
    QSocketNotifier* m_notifier = nullptr;
};
