#pragma once

class AttestationPage;
class ConfirmationCours;
class CorrespondanceContact;
class CorrespondancePersonnel;
class ModelesPage;
class QTabWidget;
class QWidget;
class TqzDM;

// Puts the letters, certificates and templates into the pages of the other modules: the
// certificates into TabAttestationFormation and the course confirmation into
// TabConfirmationCours (seminar page), the contact letter into TabCorrespondanceContact, the
// employee letters into TabCorrespondance1 (each where that frame exists), and the templates
// tab TabModeles into the administration page control PgAdministration of the settings panel
// (made there when missing).
struct CorrespondanceModule
{
    AttestationPage* attestation = nullptr;
    ConfirmationCours* confirmation = nullptr;
    CorrespondanceContact* contact = nullptr;
    CorrespondancePersonnel* personnel = nullptr;
    ModelesPage* modeles = nullptr;
    QTabWidget* pgAdministration = nullptr;

    void install(TqzDM* dm, QWidget* pnlSeminaires, QWidget* pnlContacts, QWidget* pnlPersonnel,
                 QWidget* pnlParametres);
};
