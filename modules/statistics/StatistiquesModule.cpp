/*
 * Creates the three statistics pages, parents each to the host's panel for it and places it there,
 * keeping the pointers in the module's fields. The second install wraps three given panels in a
 * ModuleHost with the standard context for dm and then runs the first.
 */
#include "StatistiquesModule.h"

#include "ChiffreAffaires.h"
#include "Frequentation.h"
#include "OccupationSalles.h"

void StatistiquesModule::install(ModuleHost& host)
{
    occupation = new OccupationSalles(host.context(), host.panel(panneaux::Occupation));
    host.place(panneaux::Occupation, occupation);
    frequentation = new Frequentation(host.context(), host.panel(panneaux::Frequentation));
    host.place(panneaux::Frequentation, frequentation);
    chiffreAffaires = new ChiffreAffaires(host.context(), host.panel(panneaux::RapportsFinanciers));
    host.place(panneaux::RapportsFinanciers, chiffreAffaires);
}

void StatistiquesModule::install(TqzDM* dm, QWidget* pnlOccupation, QWidget* pnlFrequentation,
                                 QWidget* pnlRapportsFinanciers)
{
    // The host is local; the pages it creates are parented to the panels and outlive it.
    ModuleHost host(PageContext::standard(dm));
    host.addPanel(panneaux::Occupation, pnlOccupation);
    host.addPanel(panneaux::Frequentation, pnlFrequentation);
    host.addPanel(panneaux::RapportsFinanciers, pnlRapportsFinanciers);
    install(host);
}
