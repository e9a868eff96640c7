/*
 * Walks the main window's module pages and the tab controls nested in them, so that a tour or a
 * screenshot can reach any page or tab the way a user does. stops() lists each page followed by
 * all its tabs, and find() locates one widget by object name. Both build the path of tabs with
 * pathTo(), which climbs from the widget to its page. go() opens the page, then turns each tab on
 * the path, then lets queued events run. pressShow() fills empty periods and clicks the buttons
 * marked as Show.
 */
#include "PageTour.h"

#include "DateEdit.h"
#include "TMainDemoEng.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTabWidget>

namespace pagetour {

namespace {

// Climbs parents until one is a page of PgControlMain; returns null when no ancestor is one.
QWidget* modulePageOf(TMainDemoEng* window, QWidget* w)
{
    while (w && window->PgControlMain->indexOf(w) < 0)
        w = w->parentWidget();
    return w;
}

// The tab controls between the module page and `w`, with the tab holding `w`, outermost first.
QList<QPair<QTabWidget*, int>> pathTo(QWidget* page, QWidget* w)
{
    QList<QPair<QTabWidget*, int>> tabs;
    for (; w && w != page; w = w->parentWidget()) {
        // A QTabWidget keeps its pages in an inner stack widget, so the control is the page's
        // grandparent. The indexOf check skips widgets that merely sit in some other stack.
        QWidget* stack = w->parentWidget();
        auto* control = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        // The walk goes from the widget outwards, so prepending leaves the outermost control
        // first.
        if (control && control->indexOf(w) >= 0) tabs.prepend({control, control->indexOf(w)});
    }
    return tabs;
}

void settle()
{
    // Several rounds, so that events posted while earlier ones were handled (a page turned, a list
    // filled) are run too.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

} // namespace

QList<Stop> stops(TMainDemoEng* window)
{
    QList<Stop> all;
    QTabWidget* main = window->PgControlMain;
    for (int p = 0; p < main->count(); ++p) {
        QWidget* page = main->widget(p);
        all << Stop{page, {}, page->objectName()};
        // findChildren is recursive, so tab controls nested at any depth are listed, each with its
        // own tabs.
        for (QTabWidget* control : page->findChildren<QTabWidget*>())
            for (int i = 0; i < control->count(); ++i) {
                QWidget* tab = control->widget(i);
                // An unnamed tab is named after its control and index: the third tab of a control
                // named X becomes "X#2".
                const QString name =
                    tab->objectName().isEmpty()
                        ? control->objectName() + QLatin1Char('#') + QString::number(i)
                        : tab->objectName();
                all << Stop{page, pathTo(page, tab), name};
            }
    }
    return all;
}

Stop find(TMainDemoEng* window, const QString& name)
{
    auto* target = window->PgControlMain->findChild<QWidget*>(name);
    if (!target) return Stop();
    QWidget* page = modulePageOf(window, target);
    if (!page) return Stop();
    return Stop{page, pathTo(page, target), name};
}

void go(TMainDemoEng* window, const Stop& stop)
{
    // a module page is shown through its command, so that its title is set as a user sees it
    if (QAction* command = window->moduleCommand(stop.page))
        command->trigger();
    else
        window->PgControlMain->setCurrentWidget(stop.page);
    // The tabs are turned in path order, outermost first.
    for (const auto& [control, index] : stop.tabs)
        control->setCurrentIndex(index);
    settle();
}

void pressShow(QWidget* scope)
{
    const int year = QDate::currentDate().year();
    for (DateEdit* d : scope->findChildren<DateEdit*>()) {
        // Only a visible, enabled, empty date field is filled. One marked "from" gets 1 January of
        // this year and one marked "to" gets 31 December, which gives a whole-year period.
        if (!d->isVisible() || !d->isEnabled() || !d->isEmpty()) continue;
        const QString end = d->property("vqPeriode").toString();
        if (end == QLatin1String("from"))
            d->setDate(QDate(year, 1, 1));
        else if (end == QLatin1String("to"))
            d->setDate(QDate(year, 12, 31));
    }
    for (QAbstractButton* b : scope->findChildren<QAbstractButton*>())
        if (b->property("vqShow").toBool() && b->isVisible() && b->isEnabled()) {
            b->click();
            settle();
        }
    settle();
}

} // namespace pagetour
