/*
 * Turns any fb::Error or standard exception escaping an event handler into an error box showing
 * its text, so the program keeps running.
 */
#include "Application.h"

#include "Dialogs.h"
#include "fb/Error.h"

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const fb::Error& e) {
        Dialogs::error(e.text());
    } catch (const std::exception& e) {
        Dialogs::error(QString::fromLocal8Bit(e.what()));
    }
    // Reached only after an exception was caught; false tells Qt the event went unhandled.
    return false;
}

QString Application::title()
{
    return QStringLiteral("qz-Velmarin");
}
