#include "StatistiquesModule.h"

#include "ChiffreAffaires.h"
#include "Frequentation.h"
#include "OccupationSalles.h"

namespace {
// The attendance panel's name: slots::Frequentation reads as the page's class here (Qt's
// `slots` keyword is an empty macro, so the host's panel names are at global scope).
const char kPanneauFrequentation[] = "pnlFrequentation";
} // namespace

void StatistiquesModule::install(ModuleHost& host)
{
    occupation = new OccupationSalles(host.context(), host.panel(slots::Occupation));
    host.place(slots::Occupation, occupation);
    frequentation = new ::Frequentation(host.context(), host.panel(kPanneauFrequentation));
    host.place(kPanneauFrequentation, frequentation);
    chiffreAffaires = new ChiffreAffaires(host.context(), host.panel(slots::RapportsFinanciers));
    host.place(slots::RapportsFinanciers, chiffreAffaires);
}

void StatistiquesModule::install(TqzDM* dm, QWidget* pnlOccupation, QWidget* pnlFrequentation,
                                 QWidget* pnlRapportsFinanciers)
{
    ModuleHost host(PageContext::standard(dm));
    host.addPanel(slots::Occupation, pnlOccupation);
    host.addPanel(kPanneauFrequentation, pnlFrequentation);
    host.addPanel(slots::RapportsFinanciers, pnlRapportsFinanciers);
    install(host);
}
