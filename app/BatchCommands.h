#pragma once

#include "CommandLine.h"

#include <QList>
#include <QString>

class PageLists;
class Velmarin;
class QWidget;
struct DeclaredList;

// The commands the program runs without a window (--export, --report, --calendar), on a
// program started hidden. Nothing is asked: what a page would show in a box is written to
// standard error and counts as the command failing.
namespace batch {

// A list a page prints or exports, under the name the command line knows it by.
struct NamedList
{
    QString name;  // "ListeSeminaires": the print link's name without "ImprimerGrille"
    QString title; // as its printed pages are headed, in the active language
    PageLists* lists = nullptr;
    int index = -1;
    bool periode = false; // narrowed to a period (--from, --to)
    DeclaredList& list() const;
};

// Every list with Print or Export on its page, by name.
QList<NamedList> namedLists(QWidget* mainWindow);

// The usage followed by the names of the lists and reports.
QString help(QWidget* mainWindow);

// Runs the command on the started program; the exit status (0, 1 or 2).
int run(const CommandLine& command, Velmarin& program);

} // namespace batch
