// The module pages in their content panels, and the print and export operations every
// module calls.
#include "TMainDemoEng.h"

#include "ModuleHost.h"
#include "PrintLinks.h"

// Every module puts its pages into the window's panels through one host. A module that offers
// a place or a shared page control to others comes before those that fill it: the seminar
// page offers its certificate and confirmation tabs and the current seminar, the contact and
// employee pages their letter tabs.
void TMainDemoEng::installModules()
{
    ModuleHost host(PageContext::standard(m_dm));
    const QPair<const char*, QWidget*> panels[] = {
        {panneaux::Seminaires, pnlSeminaires},
        {panneaux::Formateurs, pnlFormateurs},
        {panneaux::Depenses, pnlDepenses},
        {panneaux::Contacts, pnlContacts},
        {panneaux::Support, pnlSupport},
        {panneaux::Parametres, pnlParametres},
        {panneaux::Ressources, pnlRessources},
        {panneaux::Personnel, pnlPersonnel},
        {panneaux::Occupation, pnlOccupation},
        {panneaux::Frequentation, pnlFrequentation},
        {panneaux::RapportsFinanciers, pnlRapportsFinanciers},
    };
    for (const auto& p : panels)
        host.addPanel(p.first, p.second);
    ::Module* const modules[] = {&m_seminaires, &m_depenses, &m_contacts,       &m_administration,
                                 &m_ressources, &m_staff,    &m_correspondance, &m_statistiques};
    for (::Module* m : modules)
        m->install(host);
}

void TMainDemoEng::ImprimerLien(const QString& name)
{
    ::ImprimerLien(name);
}

void TMainDemoEng::ExporterListe(Grid* grid)
{
    ::ExporterListe(grid);
}
