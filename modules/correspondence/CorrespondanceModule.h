#pragma once

#include "Module.h"
#include "PageContext.h"

class AttestationPage;
class ConfirmationCours;
class CorrespondanceContact;
class CorrespondancePersonnel;
class ModelesPage;
class ReglagesMailPage;
class QTabWidget;
class QWidget;
class TqzDM;

// Puts the letters, certificates and templates into the places the other modules' pages offer:
// the certificates into TabAttestationFormation and the course confirmation into
// TabConfirmationCours (seminar page), the contact letter into TabCorrespondanceContact, the
// employee letters into TabCorrespondance1 (each where that place is offered), and the
// templates tab TabModeles into the administration page control PgAdministration the settings
// panel shares.
class CorrespondanceModule : public Module
{
public:
    AttestationPage* attestation = nullptr;
    ConfirmationCours* confirmation = nullptr;
    CorrespondanceContact* contact = nullptr;
    CorrespondancePersonnel* personnel = nullptr;
    ModelesPage* modeles = nullptr;
    ReglagesMailPage* reglagesMail = nullptr;
    QTabWidget* pgAdministration = nullptr;

    void install(ModuleHost& host) override;
    // The same into these panels alone, whose places may have been made there by name.
    void install(TqzDM* dm, QWidget* pnlSeminaires, QWidget* pnlContacts, QWidget* pnlPersonnel,
                 QWidget* pnlParametres);

private:
    // `page` made in the place offered under `name`, or nullptr when there is none.
    template <class Page> Page* placer(ModuleHost& host, const char* panel, const char* name);
};
