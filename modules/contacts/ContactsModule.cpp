/*
 * Places the contacts page and the technical support page into their panels through a ModuleHost.
 * It also offers the contacts page's correspondence tab under the name TabCorrespondanceContact.
 * The second install builds that host from two bare panels.
 */
#include "ContactsModule.h"

#include "ContactsPage.h"
#include "ModuleHost.h"
#include "SupportTechnique.h"

void ContactsModule::install(ModuleHost& host)
{
    contacts = new ContactsPage(host.context(), host.panel(panneaux::Contacts));
    host.place(panneaux::Contacts, contacts);
    // The correspondence widget is offered by name so another module can fill it with the letter.
    host.offer(panneaux::Contacts, QStringLiteral("TabCorrespondanceContact"),
               contacts->correspondance());
    support = new SupportTechnique(host.context(), host.panel(panneaux::Support));
    host.place(panneaux::Support, support);
}

void ContactsModule::install(TqzDM* dm, QWidget* pnlContacts, QWidget* pnlSupport)
{
    ModuleHost host(PageContext::standard(dm));
    host.addPanel(panneaux::Contacts, pnlContacts);
    host.addPanel(panneaux::Support, pnlSupport);
    install(host);
}
