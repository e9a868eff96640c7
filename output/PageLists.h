#pragma once

#include "DateEdit.h"
#include "PageContext.h"
#include "dataset/Periode.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>

class QAbstractButton;
class QPainter;
class QRectF;
class QTabWidget;
class QWidget;
class Dataset;
class DataSource;
class Grid;

// A list a page shows: its grid, where its rows come from, what narrows them, and where it
// goes. A page states its lists; PageLists shows, prints and exports them all the same way.
struct DeclaredList
{
    // A list over a dataset the page owns, its SELECT line replaced at each show.
    static DeclaredList surDataset(Grid* grid, Dataset* dataset, const QString& select)
    {
        DeclaredList l;
        l.grid = grid;
        l.dataset = dataset;
        l.select = select;
        return l;
    }
    // Narrows the list to the period of two pickers on `column`.
    DeclaredList& surPeriode(const DateEdit* debut, const DateEdit* fin, const QString& column,
                             BornesPeriode b = BornesPeriode::Ouvertes)
    {
        from = debut;
        to = fin;
        dateColumn = column;
        bornes = b;
        return *this;
    }

    Grid* grid = nullptr;

    // Where the rows come from. Either a dataset the page or its data class owns (its SELECT
    // replaced by `select`, the period and `condition`, `order` when `select` is given; kept
    // as it is otherwise) ...
    Dataset* dataset = nullptr;
    // ... or, without a dataset, the list's own query made afresh at each show, whose rows the
    // grid then adopts: a query that fails leaves the grid with what it showed.
    QString select;    // the SELECT ... FROM line
    QString condition; // a condition of the list's own, joined to the period's
    QString order;     // the ORDER BY line
    QString keyField;  // the grid's key on a query of its own
    // A query of its own whose rows are not shown in a grid (a box's choices): its new data
    // source, without a parent, is handed over here to be adopted, in place of the grid's.
    std::function<void(DataSource*)> adopt;

    // The period the list is narrowed to, from two pickers: the column it filters, the names
    // of its two parameters, whether a date is required and whether the column is a
    // timestamp (the days are then given as midnight).
    const DateEdit* from = nullptr;
    const DateEdit* to = nullptr;
    QString dateColumn;
    QString fromParam = QStringLiteral("DateDebut");
    QString toParam = QStringLiteral("DateFin");
    BornesPeriode bornes = BornesPeriode::Ouvertes;
    bool midnight = false;

    // Anything else set before the query opens: parameters from the page's criteria widgets,
    // calculated fields. Throwing fb::Error counts as the list failing.
    std::function<void(Dataset*)> prepare;
    // Every row is read once shown (with its progress when long, and a Stop), so that group
    // sums and totals take in the whole list.
    bool fetchAll = false;
    // Shown when its page or tab is opened and its period is filled, unless it is known to be
    // slow on a large centre: the status line then says so, and the user clicks Show.
    bool lente = false;
    // Run once the list is shown.
    std::function<void()> shown;

    // Where it goes: the print link ("ImprimerGrille" + the list's name) and the title of its
    // printed pages, translated in `titleContext` and followed by the period shown; or a title
    // of the page's own making. The buttons that make sense once the list is shown, enabled
    // then (the page sets how they start).
    const char* printLink = nullptr;
    const char* titleContext = nullptr;
    const char* title = nullptr;
    std::function<QString()> titleOf;
    // A picture printed on a page of its own after the list (the chart beside the grid).
    std::function<void(QPainter&, const QRectF&)> picture;
    QList<QWidget*> outputs;

    // Set by PageLists::show(): the period last shown, and whether the list was ever shown.
    Periode periode;
    bool everShown = false;
};

// The lists of one page. Each is declared once with add(); show() then does the rest the same
// way for every list: it reads the period (telling the user what is wrong with it), saves the
// row being edited, opens the rows through the engine with named parameters, turns a failure
// into the one translated message, and enables the list's outputs.
class PageLists : public QObject
{
    Q_OBJECT
public:
    PageLists(const PageContext& context, QWidget* page);

    // Declares a list and registers its print link; the reference stays valid.
    DeclaredList& add(DeclaredList decl);
    DeclaredList& at(int index) { return m_lists[size_t(index)]; }
    int count() const { return int(m_lists.size()); }

    // Shows the list; false when the period was refused, the edit could not be saved or the
    // query failed (the user has been told; the grid shows what it showed).
    bool show(DeclaredList& list);
    // The print preview of the list's link; its export to a file of the user's choosing.
    void print(const DeclaredList& list) const;
    void exportList(const DeclaredList& list) const;

    // The buttons of one list.
    void bind(DeclaredList& list, QAbstractButton* show, QAbstractButton* print = nullptr,
              QAbstractButton* exporter = nullptr);
    // One bar for the lists of a tab control, tab i showing list `first` + i: Show, Print and
    // Export act on the current tab's list.
    void bindTabs(QTabWidget* tabs, QAbstractButton* show, QAbstractButton* print = nullptr,
                  QAbstractButton* exporter = nullptr, int first = 0);
    // The list of the tab control's current tab (as bindTabs() pairs them), or nullptr.
    DeclaredList* current(QTabWidget* tabs, int first = 0);

    const PageContext& context() const { return m_context; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showWhenOpened(DeclaredList* list);
    static bool periodeRemplie(const DeclaredList& list);
    bool openOwn(DeclaredList& list, const Periode& periode);
    bool openDataset(DeclaredList& list, const Periode& periode);
    QString suite(const DeclaredList& list, const Periode& periode) const;
    // Sets the list's SELECT (when it has one) and parameters on `ds` and opens it.
    void ouvrir(Dataset* ds, const DeclaredList& list, const Periode& periode) const;

    PageContext m_context;
    QWidget* m_page;
    std::deque<DeclaredList> m_lists;
    QHash<QObject*, DeclaredList*> m_opened; // grid -> its list, shown when first opened
};
