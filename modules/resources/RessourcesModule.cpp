#include "RessourcesModule.h"

#include "CataloguePage.h"
#include "EquipementPage.h"
#include "MaterielPage.h"
#include "PageBuilder.h"
#include "PlansCoursPage.h"
#include "SallesPage.h"

#include <QLayout>
#include <QTabWidget>
#include <QVBoxLayout>

RessourcesPage::RessourcesPage(TqzDM* dm, QWidget* parent) : QWidget(parent)
{
    page::PageBuilder ui(this, "RessourcesPage", 0);
    page::Tabs pg = ui.tabs("PgCatalogue");
    m_pg = pg.widget();
    m_catalogue = new CataloguePage(dm, m_pg);
    pg.tab(m_catalogue, QT_TR_NOOP("Course catalogue"));
    m_plans = new PlansCoursPage(dm, m_pg);
    pg.tab(m_plans, QT_TR_NOOP("Course plans"));
    m_materiel = new MaterielPage(dm, m_pg);
    pg.tab(m_materiel, QT_TR_NOOP("Teaching material"));
    m_equipement = new EquipementPage(dm, m_pg);
    pg.tab(m_equipement, QT_TR_NOOP("Equipment"));
    m_salles = new SallesPage(dm, m_pg);
    pg.tab(m_salles, QT_TR_NOOP("Training rooms"));
}

RessourcesPage* RessourcesModule::install(TqzDM* dm, QWidget* pnlRessources)
{
    if (!pnlRessources->layout()) {
        auto* l = new QVBoxLayout(pnlRessources);
        l->setContentsMargins(0, 0, 0, 0);
    }
    auto* page = new RessourcesPage(dm, pnlRessources);
    pnlRessources->layout()->addWidget(page);
    return page;
}
