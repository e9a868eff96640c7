#include "ContactsModule.h"

#include "ContactsPage.h"
#include "ModuleHost.h"
#include "SupportTechnique.h"

void ContactsModule::install(ModuleHost& host)
{
    contacts = new ContactsPage(host.context(), host.panel(slots::Contacts));
    host.place(slots::Contacts, contacts);
    host.offer(slots::Contacts, QStringLiteral("TabCorrespondanceContact"),
               contacts->correspondance());
    support = new SupportTechnique(host.context(), host.panel(slots::Support));
    host.place(slots::Support, support);
}

void ContactsModule::install(TqzDM* dm, QWidget* pnlContacts, QWidget* pnlSupport)
{
    ModuleHost host(PageContext::standard(dm));
    host.addPanel(slots::Contacts, pnlContacts);
    host.addPanel(slots::Support, pnlSupport);
    install(host);
}
