#include "ContactsModule.h"

#include "ContactsPage.h"
#include "ModuleHost.h"
#include "SupportTechnique.h"

#include <QLayout>
#include <QVBoxLayout>

static QLayout* layoutOf(QWidget* w)
{
    if (!w->layout()) {
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
    }
    return w->layout();
}

void ContactsModule::install(TqzDM* dm, QWidget* pnlContacts, QWidget* pnlSupport)
{
    contacts = new ContactsPage(dm, pnlContacts);
    layoutOf(pnlContacts)->addWidget(contacts);
    // the place the contact page offers the contact letter
    ModuleHost host(PageContext::standard(dm));
    host.addPanel(slots::Contacts, pnlContacts);
    host.offer(slots::Contacts, QStringLiteral("TabCorrespondanceContact"),
               contacts->findChild<QWidget*>(QStringLiteral("TabCorrespondanceContact")));
    support = new SupportTechnique(dm, pnlSupport);
    layoutOf(pnlSupport)->addWidget(support);
}
