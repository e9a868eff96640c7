#include "Application.h"
#include "BusyRunner.h"
#include "Startup.h"
#include "SystemQuit.h"
#include "WidgetDialogs.h"

#include <QStyleFactory>
#include <cstdio>

// velmarin                           the program
// velmarin --screenshot PAGE FILE    starts as usual, saves the main window showing the page
//                                    named PAGE (TabIntro, TabSeminaires, ...) to FILE (PNG)
int main(int argc, char** argv)
{
    SystemQuit::blockSignals(); // before any thread starts: see SystemQuit.h
    Application app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    WidgetDialogs dialogs;
    Dialogs::install(&dialogs);
    BusyRunner::install(); // a list that takes long to open leaves the window painted

    const QStringList args = QCoreApplication::arguments();
    const int shot = int(args.indexOf(QStringLiteral("--screenshot")));
    if (shot >= 0 && shot + 2 >= args.size()) {
        std::fputs("usage: velmarin [--screenshot PAGE FILE.png]\n", stderr);
        return 2;
    }

    int rc = 0;
    {
        Velmarin program;
        if (!program.start()) return 0; // no database file: said so, ends at once
        if (shot >= 0) {
            const QString error = program.screenshot(args.at(shot + 1), args.at(shot + 2));
            if (!error.isEmpty()) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                rc = 1;
            }
        } else {
            rc = app.exec();
        }
    }
    BusyRunner::uninstall();
    Dialogs::install(nullptr);
    return rc;
}
