#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QSize>
#include <QString>
#include <QStringList>

// What the program is asked on its command line. Without a command it opens its window; the
// commands below run without one and end with an exit status: 0 done, 1 failed (said on
// standard error), 2 bad usage (said on standard error).
struct CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum Action
    {
        Window,      // the program as usual
        Help,        // --help
        Version,     // --version
        Screenshot,  // --screenshot PAGE FILE
        NewDatabase, // --new-database demo|empty
        Export,      // --export LIST
        Report,      // --report NAME
        Calendar,    // --calendar seminar N | instructor CODE | room NAME
        Import       // --import FILE --seminar N --company NAME [--sheet NAME] [--dry-run]
    };

    Action action = Window;
    QString usageError; // bad usage: the reason, in the active language

    QString database; // --database
    QString language; // --language: "en", "fr" or empty

    QString page, screenshotFile; // --screenshot PAGE FILE
    QSize size;                   // --size
    QString newDatabase;          // demo or empty

    QString name; // the list, the report or the kind of calendar
    QString key;  // the calendar's seminar number, instructor's code or room's name
    QDate from, to;
    bool hasFrom = false, hasTo = false;
    int seminar = 0;
    QString course; // --course
    QString format; // pdf, xlsx, xls or csv
    QString output;
    QString company, sheet; // --import's registration and sheet
    bool dryRun = false;

    // Reads the arguments (the program's name first). Texts in the active language.
    static CommandLine parse(const QStringList& arguments);
    // The usage: the options and what they do.
    static QString usage();
    // True when the arguments ask for a command that runs without a window (so the program
    // needs no screen): read before the application object exists.
    static bool runsWithoutWindow(int argc, char** argv);
    // The language the arguments ask for ("en", "fr"; empty when none), read as above.
    static QString languageAsked(int argc, char** argv);
    // A date as given on the command line: 2026-03-02, or as the active language writes it.
    static QDate readDate(const QString& text);
};
