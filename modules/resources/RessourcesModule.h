#pragma once

#include "Module.h"
#include "PageContext.h"

#include <QPointer>
#include <QWidget>

class CataloguePage;
class EquipementPage;
class MaterielPage;
class PlansCoursPage;
class QTabWidget;
class SallesPage;
class TqzDM;

// The pedagogical resources module (page control PgCatalogue): the course catalogue, the
// course plans, the teaching material with the items to order, the equipment and the rooms.
class RessourcesPage : public QWidget
{
    Q_OBJECT
public:
    RessourcesPage(const PageContext& context, QWidget* parent = nullptr);
    explicit RessourcesPage(TqzDM* dm, QWidget* parent = nullptr)
        : RessourcesPage(PageContext::standard(dm), parent)
    {
    }

    QTabWidget* pgCatalogue() const { return m_pg; }
    CataloguePage* catalogue() const { return m_catalogue; }
    PlansCoursPage* plans() const { return m_plans; }
    MaterielPage* materiel() const { return m_materiel; }
    EquipementPage* equipement() const { return m_equipement; }
    SallesPage* salles() const { return m_salles; }

private:
    QTabWidget* m_pg;
    CataloguePage* m_catalogue;
    PlansCoursPage* m_plans;
    MaterielPage* m_materiel;
    EquipementPage* m_equipement;
    SallesPage* m_salles;
};

// Puts the module into the main window's content panel of the resources page.
class RessourcesModule : public Module
{
public:
    void install(ModuleHost& host) override;
    // The module installed into `pnlRessources` alone; its page.
    static RessourcesPage* install(TqzDM* dm, QWidget* pnlRessources);

    QPointer<RessourcesPage> page;
};
