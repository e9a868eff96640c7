// The module pages in their content panels, and the print and export operations every
// module calls.
#include "TMainDemoEng.h"

#include "DepensesPage.h"
#include "PrintLinks.h"
#include "RessourcesModule.h"
#include "SeminairesPage.h"
#include "StatistiquesModule.h"

#include <QVBoxLayout>

void TMainDemoEng::installModules()
{
    m_seminaires.install(m_dm, pnlSeminaires, pnlFormateurs);
    m_depenses = new DepensesPage(m_dm, pnlDepenses);
    if (!pnlDepenses->layout()) {
        auto* l = new QVBoxLayout(pnlDepenses);
        l->setContentsMargins(0, 0, 0, 0);
    }
    pnlDepenses->layout()->addWidget(m_depenses);
    m_contacts.install(m_dm, pnlContacts, pnlSupport);
    m_administration.install(m_dm, pnlParametres);
    RessourcesModule::install(m_dm, pnlRessources);
    m_staff.install(m_dm, pnlPersonnel, pnlFormateurs, m_seminaires.page->courant());
    m_correspondance.install(m_dm, pnlSeminaires, pnlContacts, pnlPersonnel, pnlParametres);
    StatistiquesModule().install(m_dm, pnlOccupation, pnlFrequentation, pnlRapportsFinanciers);
}

void TMainDemoEng::ImprimerLien(const QString& name)
{
    ::ImprimerLien(name);
}

void TMainDemoEng::ExporterListe(Grid* grid)
{
    ::ExporterListe(grid);
}
