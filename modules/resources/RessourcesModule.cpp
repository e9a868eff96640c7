/*
 * Builds the resources page, a tab control whose five tabs hold the catalogue, course plans,
 * teaching material, equipment and rooms pages, all made from the same PageContext. The module
 * installs that page into a host's resources panel. The static install builds a host holding only
 * the given panel and hands back the page the module made.
 */
#include "RessourcesModule.h"

#include "CataloguePage.h"
#include "EquipementPage.h"
#include "MaterielPage.h"
#include "ModuleHost.h"
#include "PageBuilder.h"
#include "PlansCoursPage.h"
#include "SallesPage.h"

#include <QTabWidget>

RessourcesPage::RessourcesPage(const PageContext& context, QWidget* parent) : QWidget(parent)
{
    page::PageBuilder ui(this, "RessourcesPage", 0);
    page::Tabs pg = ui.tabs("PgCatalogue");
    m_pg = pg.widget();
    // Each sub-page is created with the tab control as its parent before pg.tab gives it its
    // caption.
    m_catalogue = new CataloguePage(context, m_pg);
    pg.tab(m_catalogue, QT_TR_NOOP("Course catalogue"));
    m_plans = new PlansCoursPage(context, m_pg);
    pg.tab(m_plans, QT_TR_NOOP("Course plans"));
    m_materiel = new MaterielPage(context, m_pg);
    pg.tab(m_materiel, QT_TR_NOOP("Teaching material"));
    m_equipement = new EquipementPage(context, m_pg);
    pg.tab(m_equipement, QT_TR_NOOP("Equipment"));
    m_salles = new SallesPage(context, m_pg);
    pg.tab(m_salles, QT_TR_NOOP("Training rooms"));
}

void RessourcesModule::install(ModuleHost& host)
{
    page = new RessourcesPage(host.context(), host.panel(panneaux::Ressources));
    host.place(panneaux::Ressources, page);
}

RessourcesPage* RessourcesModule::install(TqzDM* dm, QWidget* pnlRessources)
{
    // The host and module are local; only the page they build is handed back, read from
    // module.page after install has set it.
    ModuleHost host(PageContext::standard(dm));
    host.addPanel(panneaux::Ressources, pnlRessources);
    RessourcesModule module;
    module.install(host);
    return module.page;
}
