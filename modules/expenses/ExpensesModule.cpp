/*
 * Installs the expenses page into the host's expenses panel, either directly or through a host
 * built around a panel given by the caller.
 */
#include "ExpensesModule.h"

#include "DepensesPage.h"

void ExpensesModule::install(ModuleHost& host)
{
    page = new DepensesPage(host.context(), host.panel(panneaux::Depenses));
    host.place(panneaux::Depenses, page);
}

void ExpensesModule::install(TqzDM* dm, QWidget* pnlDepenses)
{
    ModuleHost host(PageContext::standard(dm));
    host.addPanel(panneaux::Depenses, pnlDepenses);
    install(host);
}
