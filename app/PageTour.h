#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QTabWidget;
class QWidget;
class TMainDemoEng;

// The main window's pages and tabs as a user goes through them: for the pictures of the
// program and for the check that every page reads well.
namespace pagetour {

// A module page, or one tab inside one with the tabs that lead to it.
struct Stop
{
    QWidget* page = nullptr;
    QList<QPair<QTabWidget*, int>> tabs; // outermost first
    QString name;                        // the page's or tab's object name
};

// Every module page and every tab of each, in order.
QList<Stop> stops(TMainDemoEng* window);
// The stop of the page or tab named `name` (TabSeminaires, TabDates, ...); no page when none.
Stop find(TMainDemoEng* window, const QString& name);
// Shows the stop as a user gets there: the module's command, then each tab.
void go(TMainDemoEng* window, const Stop& stop);
// Presses Show on every list in view under `scope`, as a user would, first giving an empty
// period the current year.
void pressShow(QWidget* scope);

} // namespace pagetour
