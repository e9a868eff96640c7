#pragma once

#include "Module.h"

class QWidget;
class ContactsPage;
class SupportTechnique;
class TqzDM;

// Puts the contacts module into the main window: the contacts page into the contacts'
// content panel (offering its correspondence tab TabCorrespondanceContact) and the
// technical-support page into the support panel.
struct ContactsModule : Module
{
    ContactsPage* contacts = nullptr;
    SupportTechnique* support = nullptr;

    void install(ModuleHost& host) override;
    void install(TqzDM* dm, QWidget* pnlContacts, QWidget* pnlSupport);
};
