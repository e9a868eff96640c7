#include "Application.h"
#include "BusyRunner.h"
#include "DatabaseIni.h"
#include "MakeDb.h"
#include "Startup.h"
#include "SystemQuit.h"
#include "TqzDM.h"
#include "WidgetDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStyleFactory>
#include <cstdio>

// velmarin                           the program
// velmarin --screenshot PAGE FILE [--language en|fr] [--size WIDTHxHEIGHT]
//                                    starts as usual, saves the main window showing the page
//                                    or tab named PAGE (TabIntro, TabSeminaires, TabDates, ...)
//                                    with its lists shown to FILE (PNG), in the language given
//                                    (the stored one by default), at the window size given
// velmarin --new-database demo|empty makes the demo centre or an empty database where the
//                                    program looks for it (the user's data folder when
//                                    installed) and ends; nothing is replaced
// Makes the local database when there is none yet; 0 when made.
static int newDatabase(bool demo)
{
    TqzDM dm;
    if (!DatabaseIni::serverDatabase(dm.connectionParams()).isEmpty()) {
        std::fputs("the settings file names a server database: nothing made\n", stderr);
        return 1;
    }
    const QString path = dm.localDatabasePath();
    if (QFileInfo::exists(path)) {
        std::fprintf(stderr, "%s already exists: nothing made\n", qPrintable(path));
        return 1;
    }
    try {
        QDir().mkpath(QFileInfo(path).absolutePath());
        makedb::create(path, demo);
    } catch (const fb::Error& e) {
        QFile::remove(path);
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 1;
    }
    std::printf("%s\n", qPrintable(path));
    return 0;
}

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
    const int lang = int(args.indexOf(QStringLiteral("--language")));
    const int sizeArg = int(args.indexOf(QStringLiteral("--size")));
    QSize size;
    if (sizeArg >= 0 && sizeArg + 1 < args.size()) {
        const QStringList wh = args.at(sizeArg + 1).split(QLatin1Char('x'));
        if (wh.size() == 2) size = QSize(wh.at(0).toInt(), wh.at(1).toInt());
    }
    if ((shot >= 0 && shot + 2 >= args.size()) || (lang >= 0 && lang + 1 >= args.size()) ||
        (sizeArg >= 0 && (size.width() < 200 || size.height() < 200))) {
        std::fputs("usage: velmarin [--screenshot PAGE FILE.png [--language en|fr] "
                   "[--size WIDTHxHEIGHT]]\n",
                   stderr);
        return 2;
    }

    const int make = int(args.indexOf(QStringLiteral("--new-database")));
    if (make >= 0) {
        const QString kind = make + 1 < args.size() ? args.at(make + 1) : QString();
        if (kind != QLatin1String("demo") && kind != QLatin1String("empty")) {
            std::fputs("usage: velmarin --new-database demo|empty\n", stderr);
            return 2;
        }
        return newDatabase(kind == QLatin1String("demo"));
    }

    int rc = 0;
    {
        Velmarin program;
        if (!program.start()) return 0; // no database file: said so, ends at once
        if (shot >= 0) {
            Dialogs::install(nullptr); // a picture never waits on a box: said on stderr
            const QString error =
                program.screenshot(args.at(shot + 1), args.at(shot + 2),
                                   lang >= 0 ? args.at(lang + 1) : QString(), size);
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
