#pragma once

#include "Module.h"
#include "PageContext.h"

#include <QList>
#include <QPair>
#include <QString>

class QTabWidget;
class QWidget;
class SeminaireCourant;
class TqzDM;

// The places of the main window a module puts its pages in, named after the window's content
// panels. A page may offer a place of its own within its panel (a tab another module fills)
// under a name; the offer is kept on the panel itself, so a module installed later, through
// any host over the same panels, finds it.
namespace slots {
inline constexpr char Seminaires[] = "pnlSeminaires";
inline constexpr char Formateurs[] = "pnlFormateurs";
inline constexpr char Depenses[] = "pnlDepenses";
inline constexpr char Contacts[] = "pnlContacts";
inline constexpr char Support[] = "pnlSupport";
inline constexpr char Parametres[] = "pnlParametres";
inline constexpr char Ressources[] = "pnlRessources";
inline constexpr char Personnel[] = "pnlPersonnel";
inline constexpr char Occupation[] = "pnlOccupation";
inline constexpr char Frequentation[] = "pnlFrequentation";
inline constexpr char RapportsFinanciers[] = "pnlRapportsFinanciers";
} // namespace slots

// What the main window gives the modules: what every page is given (PageContext), the named
// panels, and what one module offers the others through a type of a layer below both.
class ModuleHost
{
public:
    explicit ModuleHost(const PageContext& context) : m_context(context) {}

    const PageContext& context() const { return m_context; }
    TqzDM* dm() const { return m_context.dm; }

    // The window's panel of that name; nullptr when the window has none.
    void addPanel(const char* name, QWidget* panel);
    QWidget* panel(const char* name) const;
    // Puts `page` into the panel's layout (made, without margins, when it has none); false
    // when the window has no such panel.
    bool place(const char* panelName, QWidget* page);

    // A place within a panel, offered by the page that owns it under `name`, and the one of
    // that name, or nullptr when no page offered it (its module is not installed).
    void offer(const char* panelName, const QString& name, QWidget* place);
    QWidget* offered(const char* panelName, const QString& name) const;
    // Puts `page` into the offered place's layout; false when there is none.
    bool placeIn(const char* panelName, const QString& name, QWidget* page);
    // A tab control several modules add tabs to, offered in the panel under its objectName:
    // the one offered, or a new one placed in the panel.
    QTabWidget* sharedTabs(const char* panelName, const QString& objectName);
    // Adds `page` as a tab of `tabs` at `index` (< 0: last), captioned `caption` translated in
    // `context`, now and after every language switch.
    static void addTab(QTabWidget* tabs, QWidget* page, const char* context, const char* caption,
                       int index = -1);

    // The current seminar, offered by the seminar module to the pages that follow it.
    void setSeminaireCourant(const SeminaireCourant* seminaire) { m_seminaire = seminaire; }
    const SeminaireCourant* seminaireCourant() const { return m_seminaire; }

private:
    PageContext m_context;
    QList<QPair<QString, QWidget*>> m_panels;
    const SeminaireCourant* m_seminaire = nullptr;
};
