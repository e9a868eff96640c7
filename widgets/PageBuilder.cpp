/*
 * Builds page widgets declaratively: a Panel adds each control to its container through a stored
 * put function, so box layouts, splitters and form lines share one interface. Nested panels, Tabs
 * and Forms reuse the same PageTexts, which is owned by the page. Each window text is registered
 * with PageTexts, which applies it translated at once and again whenever the page receives a
 * LanguageChange event. PageBuilder is the root panel: it names the page and gives it a vertical
 * layout. AcrossTabsStyle lets tabs on the left keep horizontal captions.
 */
#include "PageBuilder.h"

#include "FieldLink.h"
#include "Grid.h"
#include "Navigator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QSplitter>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Tabs standing on the left with their captions written across, as on a tab bar on top: each
// tab is as wide as its caption and as tall as a line.
class AcrossTabsStyle : public QProxyStyle
{
public:
    // West tabs are measured rotated, tall and narrow; transposing the size makes each tab as wide
    // as its caption and one line high.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_TabBarTab) s.transpose();
        return s;
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // Only the label is redrawn, as if the tab bar were on top, so the text runs horizontally;
        // the tab shape keeps the base style.
        if (element == CE_TabBarTabLabel)
            if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
                // A copy is changed, leaving the caller's option untouched.
                QStyleOptionTab across(*tab);
                across.shape = QTabBar::RoundedNorth;
                QProxyStyle::drawControl(element, &across, painter, widget);
                return;
            }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

namespace page {

// The context is the page's most-derived class name, so texts are looked up where lupdate filed
// them; the PageTexts is a child of the page and dies with it.
PageTexts::PageTexts(QWidget* page) : QObject(page), m_context(page->metaObject()->className())
{
    page->installEventFilter(this);
}

void PageTexts::add(const char* source, std::function<void(const QString&)> apply)
{
    // Applied immediately; only the pointer is stored, so `source` must outlive the page, as
    // string literals do.
    apply(tr(source));
    m_texts.emplace_back(source, std::move(apply));
}

QString PageTexts::tr(const char* source) const
{
    return QCoreApplication::translate(m_context, source);
}

void PageTexts::retranslate()
{
    for (const auto& [source, apply] : m_texts)
        apply(tr(source));
}

bool PageTexts::eventFilter(QObject* watched, QEvent* e)
{
    // before the page's own changeEvent, which may build on these texts
    if (e->type() == QEvent::LanguageChange && watched == parent()) retranslate();
    // The base filter returns false, so the page still gets the LanguageChange event after
    // retranslation.
    return QObject::eventFilter(watched, e);
}

Panel Panel::inBox(QWidget* parent, PageTexts* texts, QBoxLayout* box)
{
    // Controls go into `box` with their stretch factor; setting m_box also lets stretch() add a
    // real layout stretch.
    Panel p(parent, texts, [box](QWidget* w, int stretch) { box->addWidget(w, stretch); });
    p.m_box = box;
    return p;
}

QWidget* Panel::add(QWidget* w, int stretch)
{
    put(w, stretch);
    return w;
}

QLabel* Panel::label(const char* text, const char* name)
{
    auto* l = add<QLabel>(name);
    m_texts->add(text, [l](const QString& t) { l->setText(t); });
    return l;
}

std::pair<DateEdit*, DateEdit*> Panel::period(const char* lblDebut, const char* cboDebut,
                                              const char* lblFin, const char* cboFin)
{
    // Places label, start picker, label, end picker in that order.
    label(QT_TR_NOOP("From"), lblDebut);
    auto* debut = add<DateEdit>(cboDebut);
    label(QT_TR_NOOP("To"), lblFin);
    return {debut, add<DateEdit>(cboFin)};
}

QPushButton* Panel::button(const char* name, const char* text)
{
    auto* b = add<QPushButton>(name);
    m_texts->add(text, [b](const QString& t) { b->setText(t); });
    return b;
}

Grid* Panel::grid(const char* name, DataSource* src, const char* keyField,
                  std::initializer_list<Column> columns, Access access, int stretch)
{
    auto* g = add<Grid>(name, stretch);
    // Editable leaves the grid's default access untouched.
    if (access == Access::ReadOnly) g->setReadOnly(true);
    if (keyField) g->setKeyField(QString::fromLatin1(keyField));
    if (src) g->setDataSource(src);
    QStringList fields;
    for (const Column& c : columns) {
        const QString field = QString::fromLatin1(c.field);
        fields << field;
        // Each heading is keyed by its field name, so a retranslation retitles the right column
        // wherever it has moved.
        m_texts->add(c.title, [g, field](const QString& t) { g->setColumnTitle(field, t); });
    }
    // The columns are set once, after the loop, in the order given.
    g->setColumns(fields);
    return g;
}

RecordInspector* Panel::inspector(const char* name, DataSource* src,
                                  std::initializer_list<Row> rows, int stretch)
{
    // Forwards to the pointer-range overload, so a static Row array can be passed as well.
    return inspector(name, src, rows.begin(), rows.end(), stretch);
}

RecordInspector* Panel::inspector(const char* name, DataSource* src, const Row* first,
                                  const Row* last, int stretch)
{
    auto* ins = add<RecordInspector>(name, stretch);
    ins->setDataSource(src);
    for (const Row* r = first; r != last; ++r) {
        // The caption is created empty; the PageTexts registration just below fills it right away.
        InspectorRow* row = ins->addRow(QString::fromLatin1(r->name), QString::fromLatin1(r->field),
                                        QString(), r->kind, r->button);
        m_texts->add(r->caption, [row](const QString& t) { row->setCaption(t); });
    }
    return ins;
}

Navigator* Panel::navigator(const char* name, DataSource* src)
{
    auto* nav = add<Navigator>(name);
    nav->setDataSource(src);
    return nav;
}

void Panel::stretch(int s)
{
    // Box panels, including form lines, add a layout stretch; other panels, such as splits, get an
    // expanding spacer widget instead.
    if (m_box) {
        m_box->addStretch(s);
        return;
    }
    auto* spacer = new QWidget(m_parent);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    put(spacer, s);
}

Panel Panel::row(int stretch)
{
    // An unnamed container whose own horizontal layout receives the nested panel's controls.
    auto* w = add<QWidget>(nullptr, stretch);
    auto* box = new QHBoxLayout(w);
    box->setContentsMargins(0, 0, 0, 0);
    return inBox(w, m_texts, box);
}

Panel Panel::column(int stretch)
{
    auto* w = add<QWidget>(nullptr, stretch);
    auto* box = new QVBoxLayout(w);
    box->setContentsMargins(0, 0, 0, 0);
    return inBox(w, m_texts, box);
}

Panel Panel::split(Qt::Orientation o, int stretch)
{
    auto* s = new QSplitter(o, m_parent);
    put(s, stretch);
    // Splitter parts ignore the per-control stretch; setStretches gives their proportions.
    Panel p(s, m_texts, [s](QWidget* w, int) { s->addWidget(w); });
    p.m_split = s;
    return p;
}

void Panel::setStretches(std::initializer_list<int> factors)
{
    // Has effect only on panels made by split(); other panels ignore it.
    if (!m_split) return;
    int i = 0;
    QList<int> sizes;
    // For {1, 3}: stretch factors 1 and 3, and sizes 1000 and 3000, so the parts start at a 1:3
    // share.
    for (int f : factors) {
        m_split->setStretchFactor(i++, f);
        sizes << f * 1000;
    }
    // the parts start in these proportions too, whatever their contents would ask for
    m_split->setSizes(sizes);
}

Tabs Panel::tabs(const char* name, int stretch)
{
    return Tabs(add<QTabWidget>(name, stretch), m_texts);
}

Tabs Panel::tabs(QTabWidget* existing, int stretch)
{
    // Adding it to this panel's container re-parents the existing tab widget.
    add(existing, stretch);
    return Tabs(existing, m_texts);
}

Form Panel::form()
{
    auto* w = add<QWidget>(nullptr);
    auto* form = new QFormLayout(w);
    form->setContentsMargins(0, 0, 0, 0);
    return Form(w, m_texts, form);
}

Panel Tabs::tab(const char* name, const char* caption, int margin)
{
    // Created without a parent; addTab makes it a page of the tab widget.
    auto* w = new QWidget;
    if (name) w->setObjectName(QString::fromLatin1(name));
    auto* box = new QVBoxLayout(w);
    box->setContentsMargins(margin, margin, margin, margin);
    tab(w, caption);
    return Panel::inBox(w, m_texts, box);
}

QWidget* Tabs::tab(QWidget* page, const char* caption)
{
    // The caption starts empty and is filled by the registration below, now and on each language
    // switch.
    m_tabs->addTab(page, QString());
    QTabWidget* tabs = m_tabs;
    m_texts->add(caption,
                 [tabs, page](const QString& t) { tabs->setTabText(tabs->indexOf(page), t); });
    return page;
}

void Tabs::onTheLeft()
{
    m_tabs->setTabPosition(QTabWidget::West);
    // setStyle does not take ownership, so the style is parented to the tab bar to be deleted with
    // it.
    auto* style = new AcrossTabsStyle;
    style->setParent(m_tabs->tabBar());
    m_tabs->tabBar()->setStyle(style);
}

Panel Tabs::corner()
{
    auto* w = new QWidget(m_tabs);
    auto* box = new QHBoxLayout(w);
    // The 2-pixel bottom margin lifts the corner controls off the tab bar's lower edge.
    box->setContentsMargins(0, 0, 0, 2);
    m_tabs->setCornerWidget(w, Qt::TopRightCorner);
    return Panel::inBox(w, m_texts, box);
}

QLabel* Form::caption(const char* text)
{
    // The label is only created and registered; the caller puts it into a form row.
    auto* l = new QLabel(m_parent);
    m_texts->add(text, [l](const QString& t) { l->setText(t); });
    return l;
}

namespace {
// A data-aware control in a labelled row is named by that label when a value is refused.
void captionFrom(QWidget* w, QLabel* label)
{
    // Only a FieldLink that is a direct child of the control counts; its caption is read when
    // needed, so it follows the language.
    if (auto* link = w->findChild<FieldLink*>(QString(), Qt::FindDirectChildrenOnly))
        link->setCaption([label] { return label->text(); });
}
} // namespace

QWidget* Form::row(const char* text, QWidget* w)
{
    QLabel* l = caption(text);
    m_form->addRow(l, w);
    // Runs after addRow, so the label is already in the form when the caption is linked.
    captionFrom(w, l);
    return w;
}

Panel Form::line(const char* text)
{
    // Created without a parent; addRow below takes it into the form.
    auto* box = new QHBoxLayout;
    QLabel* l = caption(text);
    m_form->addRow(l, box);
    // Every control added to this line is laid out beside the others and linked to the line's
    // label for its caption.
    Panel p(m_parent, m_texts, [box, l](QWidget* w, int stretch) {
        box->addWidget(w, stretch);
        captionFrom(w, l);
    });
    // Setting m_box lets stretch() add real layout stretches to the line.
    p.m_box = box;
    return p;
}

PageBuilder::PageBuilder(QWidget* page, const char* objectName, int margin)
    : Panel(page, new PageTexts(page), nullptr)
{
    page->setObjectName(QString::fromLatin1(objectName));
    auto* box = new QVBoxLayout(page);
    box->setContentsMargins(margin, margin, margin, margin);
    m_put = [box](QWidget* w, int stretch) { box->addWidget(w, stretch); };
    m_box = box;
}

} // namespace page
