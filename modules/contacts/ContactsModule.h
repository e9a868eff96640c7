#pragma once

class QWidget;
class ContactsPage;
class SupportTechnique;
class TqzDM;

// Puts the contacts module into the main window: the contacts page into the contacts'
// content panel and the technical-support page into the support panel.
struct ContactsModule
{
    ContactsPage* contacts = nullptr;
    SupportTechnique* support = nullptr;

    void install(TqzDM* dm, QWidget* pnlContacts, QWidget* pnlSupport);
};
