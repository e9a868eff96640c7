/*
 * Implements PageLists and the shared setUpList(). add() stores each declared list in a deque, so
 * the pointers that lambdas and m_opened keep stay valid as more lists are added; it also
 * registers the list's print link and title. show() reads the period and opens the rows, either in
 * the list's own dataset or in a fresh one handed to the grid. It may then read every row, and it
 * records the period and enables the list's outputs. bind() and bindTabs() connect the buttons.
 * The event filter shows a list by itself the first time its grid appears.
 */
#include "PageLists.h"
#include "ListSetUp.h"

#include "Catalogue.h"
#include "Dialogs.h"
#include "Grid.h"
#include "GridContent.h"
#include "OutputTexts.h"
#include "PrintLinks.h"
#include "SaveEdits.h"
#include "TqzDM.h"
#include "dataset/DataSource.h"
#include "dataset/Dataset.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

// The exporter runs the full ExporterListe save dialog for a grid; the printer is the program's
// single component printer.
PageContext PageContext::standard(TqzDM* dm)
{
    return {dm, TComponentPrinter::instance(), [](Grid* grid) { ExporterListe(grid); }};
}

PageLists::PageLists(const PageContext& context, QWidget* page)
    : QObject(page), m_context(context), m_page(page)
{
}

DeclaredList& PageLists::add(DeclaredList decl)
{
    // Appending to a deque keeps references to earlier elements valid, which the returned
    // reference, the title lambda and later bindings rely on.
    m_lists.push_back(std::move(decl));
    DeclaredList* list = &m_lists.back();
    // the period's two ends, for whoever fills a period as a user would (the page tour)
    if (list->from)
        const_cast<DateEdit*>(list->from)->setProperty("vqPeriode", QStringLiteral("from"));
    if (list->to) const_cast<DateEdit*>(list->to)->setProperty("vqPeriode", QStringLiteral("to"));
    if (list->printLink && m_context.printer) {
        const QString link = QString::fromLatin1(list->printLink);
        m_context.printer->addLink(link, list->grid);
        // The title may be asked for after this PageLists is deleted. `self` then becomes null and
        // an empty title is returned instead of reading `list`.
        QPointer<PageLists> self(this);
        m_context.printer->setLinkTitle(link, [self, list]() -> QString {
            if (!self) return QString();
            // titleOf() comes first. Otherwise the translated title is followed by a space and the
            // period's text when that text is not empty. With neither, the title is empty.
            if (list->titleOf) return list->titleOf();
            if (!list->title) return QString();
            const QString title = QCoreApplication::translate(list->titleContext, list->title);
            const QString periode = list->periode.texte();
            return periode.isEmpty() ? title : title + QLatin1Char(' ') + periode;
        });
        if (list->picture) m_context.printer->setLinkPicture(link, list->picture);
    }
    return *list;
}

namespace {
// What follows the list's SELECT line: its conditions and the period's, and its order.
QString suiteDe(const DeclaredList& list, const Periode& periode)
{
    // With condition "Actif = 1", a period condition C and order "ORDER BY Nom", the result is
    // "WHERE Actif = 1 AND C", then a newline, then "ORDER BY Nom". With none of these it is
    // empty.
    QStringList conditions;
    if (!list.condition.isEmpty()) conditions << list.condition;
    if (!list.dateColumn.isEmpty()) {
        const QString c = periode.condition(list.dateColumn, list.fromParam, list.toParam);
        if (!c.isEmpty()) conditions << c;
    }
    QString s;
    if (!conditions.isEmpty())
        s = QStringLiteral("WHERE ") + conditions.join(QStringLiteral(" AND "));
    // The newline is put in only when a WHERE line came before the order.
    if (!list.order.isEmpty()) s += (s.isEmpty() ? QString() : QStringLiteral("\n")) + list.order;
    return s;
}
} // namespace

QString PageLists::suite(const DeclaredList& list, const Periode& periode) const
{
    return suiteDe(list, periode);
}

bool PageLists::show(DeclaredList& list)
{
    Periode periode;
    // The period is read only when both pickers exist; with one or none, `periode` stays
    // default-constructed.
    if (list.from && list.to && !lirePeriode(list.from, list.to, &periode, list.bornes))
        return false; // the grid keeps what it showed
    const bool opened = list.dataset ? openDataset(list, periode) : openOwn(list, periode);
    if (!opened) return false;
    if (list.fetchAll) {
        // a long list is read with its progress shown, and may be stopped there: the totals
        // are then those of the rows read
        try {
            // A failure here shows the message but does not fail show(): the rows are already
            // open, and the list still counts as shown.
            GridContent::fetchAll(list.grid, outtext::readingRows());
        } catch (const fb::Error&) {
            Dialogs::message(cat::strException);
        }
    }
    // Stored only after the rows opened, so the print title names the period actually shown.
    list.periode = periode;
    list.everShown = true;
    for (QWidget* w : std::as_const(list.outputs))
        w->setEnabled(true);
    if (list.shown) list.shown();
    return true;
}

void setUpList(Dataset* ds, const DeclaredList& list, const Periode& periode)
{
    // With no `select`, the dataset's own SQL is kept. Otherwise it becomes one line, or two when
    // suiteDe() gives a WHERE or an ORDER BY.
    if (!list.select.isEmpty()) {
        const QString s = suiteDe(list, periode);
        ds->setSql(s.isEmpty() ? QStringList{list.select} : QStringList{list.select, s});
    }
    // Parameters are set whether or not the SQL changed. prepare() runs last, so it can add to
    // what the period set or override it.
    periode.poserParametres(ds, list.fromParam, list.toParam, list.midnight);
    if (list.prepare) list.prepare(ds);
}

void PageLists::ouvrir(Dataset* ds, const DeclaredList& list, const Periode& periode) const
{
    setUpList(ds, list, periode);
    ds->open();
}

bool PageLists::openOwn(DeclaredList& list, const Periode& periode)
{
    // A new data source and dataset are made at each show, so a failed query never touches what
    // the grid shows.
    auto* source = new DataSource();
    auto* ds = new Dataset(m_context.dm->qzDatabase(), source);
    source->setDataset(ds);
    try {
        ouvrir(ds, list, periode);
    } catch (const fb::Error&) {
        delete source; // nobody shows it: the grid keeps its own
        Dialogs::message(cat::strException);
        return false;
    }
    // `adopt` takes the new source in place of the grid, which is then left untouched.
    if (list.adopt) {
        list.adopt(source);
        return true;
    }
    // The key field is set before the grid takes the new source.
    if (!list.keyField.isEmpty()) list.grid->setKeyField(list.keyField);
    list.grid->setDataSource(source); // the grid adopts it; the former list goes
    return true;
}

bool PageLists::openDataset(DeclaredList& list, const Periode& periode)
{
    Dataset* ds = list.dataset;
    if (!saveEdits(ds)) return false; // the row being edited stays, with the reason shown
    try {
        // The dataset is closed before its SQL and parameters are changed and it is reopened.
        ds->close();
        ouvrir(ds, list, periode);
    } catch (const fb::Error&) {
        // Edits pending in the dataset are dropped when the reopen throws.
        ds->discardEdits();
        Dialogs::message(cat::strException);
        return false;
    }
    return true;
}

void PageLists::print(const DeclaredList& list) const
{
    if (list.printLink && m_context.printer)
        m_context.printer->preview(QString::fromLatin1(list.printLink));
}

void PageLists::exportList(const DeclaredList& list) const
{
    if (list.grid && m_context.exporter) m_context.exporter(list.grid);
}

void PageLists::bind(DeclaredList& list, QAbstractButton* show, QAbstractButton* print,
                     QAbstractButton* exporter)
{
    // The deque keeps `l` valid. Connections made with `this` as context end when this PageLists
    // is deleted.
    DeclaredList* l = &list;
    if (show) {
        connect(show, &QAbstractButton::clicked, this, [this, l] { this->show(*l); });
        show->setProperty("vqShow", true);
        showWhenOpened(l);
    }
    if (print) connect(print, &QAbstractButton::clicked, this, [this, l] { this->print(*l); });
    if (exporter) connect(exporter, &QAbstractButton::clicked, this, [this, l] { exportList(*l); });
}

DeclaredList* PageLists::current(QTabWidget* tabs, int first)
{
    // Tab i maps to list first + i. With no current tab, or a list index past the last list, the
    // result is nullptr. For example, first 2 and current tab 1 give list 3, but only when count()
    // is more than 3.
    const int i = first + tabs->currentIndex();
    return tabs->currentIndex() >= 0 && i < count() ? &at(i) : nullptr;
}

void PageLists::bindTabs(QTabWidget* tabs, QAbstractButton* show, QAbstractButton* print,
                         QAbstractButton* exporter, int first)
{
    if (show) {
        connect(show, &QAbstractButton::clicked, this, [this, tabs, first] {
            if (DeclaredList* l = current(tabs, first)) this->show(*l);
        });
        show->setProperty("vqShow", true);
        // Only lists that have a tab are watched: the loop stops at the last list or at the last
        // tab, whichever comes first.
        for (int i = first; i < count() && i - first < tabs->count(); ++i)
            showWhenOpened(&at(i));
    }
    if (print)
        connect(print, &QAbstractButton::clicked, this, [this, tabs, first] {
            if (DeclaredList* l = current(tabs, first)) this->print(*l);
        });
    if (exporter)
        connect(exporter, &QAbstractButton::clicked, this, [this, tabs, first] {
            if (DeclaredList* l = current(tabs, first)) exportList(*l);
        });
}

void PageLists::showWhenOpened(DeclaredList* list)
{
    // A list without a grid is never shown by itself.
    if (!list->grid) return;
    m_opened.insert(list->grid, list);
    list->grid->installEventFilter(this);
}

bool PageLists::periodeRemplie(const DeclaredList& list)
{
    // With no pickers, the period counts as filled. A picker that exists with an invalid date is
    // not filled. Two valid dates must be in order: 1 Mar to 28 Feb gives false, so no automatic
    // show.
    if (!list.from && !list.to) return true;
    const QDate debut = list.from ? list.from->date() : QDate();
    const QDate fin = list.to ? list.to->date() : QDate();
    if ((list.from && !debut.isValid()) || (list.to && !fin.isValid())) return false;
    return !debut.isValid() || !fin.isValid() || debut <= fin;
}

bool PageLists::eventFilter(QObject* watched, QEvent* event)
{
    // Only a Show event before the list was ever shown acts here; later Show events change
    // nothing.
    if (event->type() == QEvent::Show) {
        DeclaredList* list = m_opened.value(watched);
        if (list && !list->everShown) {
            // A slow list only gets a status-bar hint; no query runs until the user clicks Show.
            if (list->lente) {
                if (auto* main = qobject_cast<QMainWindow*>(m_page->window()))
                    main->statusBar()->showMessage(
                        tr("This list takes a while on a large centre: click Show to list it."));
            } else if (periodeRemplie(*list)) {
                // once the page is on screen, so that opening it is never held up
                QPointer<Grid> grid = list->grid;
                // A zero-delay timer runs after the page is painted. The checks are made again,
                // because by then the grid may be deleted or hidden, the list shown by the user,
                // or the period changed.
                QTimer::singleShot(0, this, [this, list, grid] {
                    if (grid && grid->isVisible() && !list->everShown && periodeRemplie(*list))
                        show(*list);
                });
            }
        }
    }
    // The filter never consumes an event; the grid always receives it.
    return QObject::eventFilter(watched, event);
}
