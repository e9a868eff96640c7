#pragma once

#include <QApplication>

// The application object. A failure that no handler caught (a database error thrown out of
// a command) is shown in the general error box with its own text, and the program goes on.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Title the message boxes carry.
    static QString title();
};
