#include "Application.h"
#include "BatchCommands.h"
#include "BusyRunner.h"
#include "Catalogue.h"
#include "CommandLine.h"
#include "DatabaseIni.h"
#include "MakeDb.h"
#include "Startup.h"
#include "SystemQuit.h"
#include "TMainDemoNetAng.h"
#include "TqzDM.h"
#include "TranslationSwitch.h"
#include "WidgetDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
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
// velmarin --help, --version, --export, --report, --calendar: see CommandLine.cpp; they run
//                                    without a window and end with 0 (done), 1 (failed) or
//                                    2 (not understood), saying why on stderr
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
    // a command run from a terminal, a script or a timer needs no screen: nothing is shown
    const bool noWindow = CommandLine::runsWithoutWindow(argc, argv);
    if (noWindow && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(VELMARIN_VERSION));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // What the command line says is said in the language asked, else the user's own; a
    // command that opens the database then speaks the language stored there unless one was
    // asked.
    const QString asked = CommandLine::languageAsked(argc, argv);
    const int language = asked == QLatin1String("fr")   ? cat::French
                         : asked == QLatin1String("en") ? cat::English
                                                        : -1;
    const bool french = language == cat::French ||
                        (language < 0 && QLocale::system().language() == QLocale::French);
    CommandLine command;
    {
        TranslationSwitch words;
        words.apply(french ? cat::French : cat::English);
        command = CommandLine::parse(QCoreApplication::arguments());
        if (!command.usageError.isEmpty()) {
            std::fprintf(stderr, "%s\n%s\n", qPrintable(command.usageError),
                         qPrintable(QCoreApplication::translate(
                             "CommandLine", "velmarin --help shows the usage.")));
            return 2;
        }
        if (command.action == CommandLine::Version) {
            std::printf("%s %s\n", qPrintable(Application::title()), VELMARIN_VERSION);
            return 0;
        }
    }
    if (command.action == CommandLine::NewDatabase)
        return newDatabase(command.newDatabase == QLatin1String("demo"));

    if (command.action == CommandLine::Help || command.action == CommandLine::Export ||
        command.action == CommandLine::Report || command.action == CommandLine::Calendar ||
        command.action == CommandLine::Import) {
        int rc = 0;
        {
            Velmarin program;
            const int lang = language >= 0 ? language : french ? cat::French : cat::English;
            if (command.action == CommandLine::Help) {
                program.makeHidden(lang);
                std::fputs(qPrintable(batch::help(program.mainWindow())), stdout);
            } else {
                program.makeHidden(lang);
                const QString error = program.openHidden(command.database, language >= 0);
                if (!error.isEmpty()) {
                    std::fprintf(stderr, "%s\n", qPrintable(error));
                    rc = 1;
                } else {
                    rc = batch::run(command, program);
                }
            }
        }
        Dialogs::install(nullptr);
        return rc;
    }

    WidgetDialogs dialogs;
    Dialogs::install(&dialogs);
    BusyRunner::install(); // a list that takes long to open leaves the window painted
    int rc = 0;
    {
        Velmarin program;
        if (!program.start()) return 0; // no database file: said so, ends at once
        if (command.action == CommandLine::Screenshot) {
            Dialogs::install(nullptr); // a picture never waits on a box: said on stderr
            const QString error = program.screenshot(command.page, command.screenshotFile,
                                                     command.language, command.size);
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
