#include "ExpensesModule.h"

#include "DepensesPage.h"

void ExpensesModule::install(ModuleHost& host)
{
    page = new DepensesPage(host.context(), host.panel(slots::Depenses));
    host.place(slots::Depenses, page);
}

void ExpensesModule::install(TqzDM* dm, QWidget* pnlDepenses)
{
    ModuleHost host(PageContext::standard(dm));
    host.addPanel(slots::Depenses, pnlDepenses);
    install(host);
}
