/*
 * Keeps the main window's named panels and lets modules put pages into them, either into the panel
 * itself or into a place another page offered there. Offers are not kept in the host: they are
 * dynamic properties on the panel widget, each holding a QPointer. Any host built over the same
 * panel widgets therefore sees them, and a place deleted since reads back as nullptr. sharedTabs()
 * finds or makes one tab control that several modules fill. addTab() attaches a TabCaption that
 * translates the tab's caption again on each language switch of the page.
 */
#include "ModuleHost.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Gives `w` a margin-free vertical layout the first time a page goes into it, so that place() and
// placeIn() can always call addWidget(). A layout `w` already has, of any kind, is kept and used
// as it is.
QLayout* layoutOf(QWidget* w)
{
    if (!w->layout()) {
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
    }
    return w->layout();
}

// The property name an offer lives under on its panel; the prefix keeps offers apart from the
// widget's other dynamic properties.
QByteArray offerKey(const QString& name)
{
    return "vqOffered:" + name.toLatin1();
}

// Keeps a tab's caption in the active language.
class TabCaption : public QObject
{
public:
    // The filter is a child of `page`, so it is deleted with the page. apply() runs at once
    // because addTab() inserts the tab with an empty caption.
    TabCaption(QTabWidget* tabs, QWidget* page, const char* context, const char* caption)
        : QObject(page), m_tabs(tabs), m_page(page), m_context(context), m_caption(caption)
    {
        page->installEventFilter(this);
        apply();
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Returning false lets the page still handle the event itself.
        if (watched == m_page && e->type() == QEvent::LanguageChange) apply();
        return false;
    }

private:
    void apply()
    {
        // When the tab control is gone (QPointer null), or the page is no longer one of its tabs,
        // the index is -1 and the caption is left alone.
        const int i = m_tabs ? m_tabs->indexOf(m_page) : -1;
        if (i >= 0) m_tabs->setTabText(i, QCoreApplication::translate(m_context, m_caption));
    }
    QPointer<QTabWidget> m_tabs;
    QWidget* m_page;
    const char* m_context;
    const char* m_caption;
};
} // namespace

void ModuleHost::addPanel(const char* name, QWidget* panel)
{
    // A null panel is ignored. Names are not checked for duplicates, and panel() returns the first
    // one added under a name.
    if (panel) m_panels.append({QString::fromLatin1(name), panel});
}

QWidget* ModuleHost::panel(const char* name) const
{
    const QString n = QString::fromLatin1(name);
    for (const auto& p : m_panels)
        if (p.first == n) return p.second;
    return nullptr;
}

bool ModuleHost::place(const char* panelName, QWidget* page)
{
    QWidget* p = panel(panelName);
    if (!p) return false;
    layoutOf(p)->addWidget(page);
    return true;
}

void ModuleHost::offer(const char* panelName, const QString& name, QWidget* place)
{
    // A second offer under the same name replaces the first; a panel name the window lacks makes
    // this do nothing.
    if (QWidget* p = panel(panelName))
        p->setProperty(offerKey(name).constData(), QVariant::fromValue(QPointer<QWidget>(place)));
}

QWidget* ModuleHost::offered(const char* panelName, const QString& name) const
{
    QWidget* p = panel(panelName);
    // A property never set gives an invalid QVariant, whose value is a null QPointer, so an
    // unknown name and a deleted place both give nullptr.
    return p ? p->property(offerKey(name).constData()).value<QPointer<QWidget>>().data() : nullptr;
}

void ModuleHost::offerNamed(const char* panelName, const QString& name)
{
    QWidget* p = panel(panelName);
    // An existing offer is kept. Otherwise the first descendant widget whose objectName equals
    // `name` is offered, if one is found.
    if (!p || offered(panelName, name)) return;
    if (auto* w = p->findChild<QWidget*>(name)) offer(panelName, name, w);
}

bool ModuleHost::placeIn(const char* panelName, const QString& name, QWidget* page)
{
    QWidget* place = offered(panelName, name);
    if (!place) return false;
    layoutOf(place)->addWidget(page);
    return true;
}

QTabWidget* ModuleHost::sharedTabs(const char* panelName, const QString& objectName)
{
    // An offered place that is not a QTabWidget fails the cast and falls through to the search
    // below, and an offer made there replaces it.
    if (auto* tabs = qobject_cast<QTabWidget*>(offered(panelName, objectName))) return tabs;
    QWidget* p = panel(panelName);
    // one of that name a module installed without a host made in the panel: offered from now on
    if (auto* made = p ? p->findChild<QTabWidget*>(objectName) : nullptr) {
        offer(panelName, objectName, made);
        return made;
    }
    // Without the panel, the new control has no parent and is not offered, so the caller must
    // place it; each such call makes another control.
    auto* tabs = new QTabWidget;
    tabs->setObjectName(objectName);
    if (p) {
        tabs->setParent(p);
        layoutOf(p)->addWidget(tabs);
        offer(panelName, objectName, tabs);
    }
    return tabs;
}

void ModuleHost::addTab(QTabWidget* tabs, QWidget* page, const char* context, const char* caption,
                        int index)
{
    // With index -1, insertTab() appends the tab; the caption starts empty and TabCaption fills
    // it.
    tabs->insertTab(index, page, QString());
    new TabCaption(tabs, page, context, caption);
}
