#pragma once

#include "DateEdit.h"
#include "RecordInspector.h"

#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class DataSource;
class Grid;
class Navigator;
class QBoxLayout;
class QFormLayout;
class QLabel;
class QPushButton;
class QSplitter;
class QTabWidget;

// How a page states its panels: tool bars, grids, record inspectors, navigators, tabs,
// splitters and labelled forms, each control with its objectName, its data source and its
// window texts in one place (see "How a page is built" in the README).
//
// Window texts are given untranslated, marked with QT_TR_NOOP in the page's own code (lupdate
// files them under the page's class) or QT_TRANSLATE_NOOP("Class", ...) in a table; the page's
// PageTexts applies them in the active language now and again on every language switch.
namespace page {

// The window texts of one page, translated in the context of the page's class.
class PageTexts : public QObject
{
public:
    explicit PageTexts(QWidget* page);

    // Calls `apply` with `source` translated, now and after every language switch.
    void add(const char* source, std::function<void(const QString&)> apply);
    QString tr(const char* source) const;
    void retranslate();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    const char* m_context;
    std::vector<std::pair<const char*, std::function<void(const QString&)>>> m_texts;
};

// A grid column: the field it shows and its heading.
struct Column
{
    const char* field;
    const char* title;
};

// A record inspector row: its objectName, its field, its caption, its kind and whether it
// carries a button.
struct Row
{
    const char* name;
    const char* field;
    const char* caption;
    InspectorRow::Kind kind = InspectorRow::Text;
    bool button = false;
};

enum class Access
{
    ReadOnly,
    Editable
};

class Tabs;
class Form;

// A place widgets are put into: a box layout, a splitter or a labelled form row.
class Panel
{
public:
    // The widget the panel's controls are made in.
    QWidget* widget() const { return m_parent; }
    PageTexts& texts() const { return *m_texts; }

    // A control of type W named `name` (no name: nullptr).
    template <class W> W* add(const char* name, int stretch = 0)
    {
        auto* w = new W(m_parent);
        if (name) w->setObjectName(QString::fromLatin1(name));
        put(w, stretch);
        return w;
    }
    // A data-aware control of type W bound to `field` of `src`.
    template <class W>
    W* field(const char* name, DataSource* src, const char* field, int stretch = 0)
    {
        W* w = add<W>(name, stretch);
        w->bind(src, QString::fromLatin1(field));
        return w;
    }
    // A widget made elsewhere (another page).
    QWidget* add(QWidget* w, int stretch = 0);
    QLabel* label(const char* text, const char* name = nullptr);
    QPushButton* button(const char* name, const char* text);
    // The two date pickers of a period, each after its label ("From", "To"), by the four
    // objectNames: the start's label and picker, then the end's.
    std::pair<DateEdit*, DateEdit*> period(const char* lblDebut, const char* cboDebut,
                                           const char* lblFin, const char* cboFin);
    // A grid over `src` (may be null: a scratch query bound later) showing `columns`, in this
    // order and under these headings; `keyField` may be null.
    Grid* grid(const char* name, DataSource* src, const char* keyField,
               std::initializer_list<Column> columns, Access access = Access::ReadOnly,
               int stretch = 1);
    RecordInspector* inspector(const char* name, DataSource* src, std::initializer_list<Row> rows,
                               int stretch = 1);
    RecordInspector* inspector(const char* name, DataSource* src, const Row* first, const Row* last,
                               int stretch = 1);
    Navigator* navigator(const char* name, DataSource* src);
    void stretch(int s = 1);

    // Nested panels.
    Panel row(int stretch = 0);    // controls side by side (a tool bar)
    Panel column(int stretch = 0); // controls one under the other, in a widget of their own
    Panel split(Qt::Orientation o, int stretch = 1);
    // Stretch factors of a split's parts, in order.
    void setStretches(std::initializer_list<int> factors);
    Tabs tabs(const char* name, int stretch = 1);
    // A page control made elsewhere (another module's), moved into this panel.
    Tabs tabs(QTabWidget* existing, int stretch = 1);
    Form form();

protected:
    Panel(QWidget* parent, PageTexts* texts, std::function<void(QWidget*, int)> put)
        : m_parent(parent), m_texts(texts), m_put(std::move(put))
    {
    }
    void put(QWidget* w, int stretch) { m_put(w, stretch); }
    static Panel inBox(QWidget* parent, PageTexts* texts, QBoxLayout* box);

    QWidget* m_parent;
    PageTexts* m_texts;
    std::function<void(QWidget*, int)> m_put;
    QBoxLayout* m_box = nullptr;
    QSplitter* m_split = nullptr;
    friend class Tabs;
    friend class Form;
};

// A page control: each tab a panel of its own, or a page made elsewhere.
class Tabs
{
public:
    QTabWidget* widget() const { return m_tabs; }
    Panel tab(const char* name, const char* caption, int margin = 0);
    QWidget* tab(QWidget* page, const char* caption);
    // The tabs one under the other on the left, their captions read across: for a control
    // with more tabs than its width holds.
    void onTheLeft();
    // Controls side by side at the right end of the tab bar, on the line the tabs leave free.
    Panel corner();

private:
    friend class Panel;
    Tabs(QTabWidget* tabs, PageTexts* texts) : m_tabs(tabs), m_texts(texts) {}
    QTabWidget* m_tabs;
    PageTexts* m_texts;
};

// Labelled rows, the label in the active language.
class Form
{
public:
    QFormLayout* layout() const { return m_form; }
    template <class W> W* add(const char* caption, const char* name)
    {
        auto* w = new W(m_parent);
        if (name) w->setObjectName(QString::fromLatin1(name));
        row(caption, w);
        return w;
    }
    template <class W>
    W* field(const char* caption, const char* name, DataSource* src, const char* field)
    {
        W* w = add<W>(caption, name);
        w->bind(src, QString::fromLatin1(field));
        return w;
    }
    QWidget* row(const char* caption, QWidget* w);
    // A labelled row of several controls side by side.
    Panel line(const char* caption);

private:
    friend class Panel;
    Form(QWidget* parent, PageTexts* texts, QFormLayout* form)
        : m_parent(parent), m_texts(texts), m_form(form)
    {
    }
    QLabel* caption(const char* text);
    QWidget* m_parent;
    PageTexts* m_texts;
    QFormLayout* m_form;
};

// The page itself: names it, gives it a vertical layout with `margin` pixels around, and
// keeps its texts.
class PageBuilder : public Panel
{
public:
    PageBuilder(QWidget* page, const char* objectName, int margin);
};

} // namespace page
