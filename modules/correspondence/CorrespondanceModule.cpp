#include "CorrespondanceModule.h"

#include "AttestationPage.h"
#include "LettresPages.h"
#include "ModelesPage.h"
#include "ModuleHost.h"

#include <QTabWidget>

namespace {
const char* const kAttestation = "TabAttestationFormation";
const char* const kConfirmation = "TabConfirmationCours";
const char* const kContact = "TabCorrespondanceContact";
const char* const kPersonnel = "TabCorrespondance1";
const char* const kPgAdministration = "PgAdministration";
} // namespace

template <class Page>
Page* CorrespondanceModule::placer(ModuleHost& host, const char* panel, const char* name)
{
    QWidget* place = host.offered(panel, QString::fromLatin1(name));
    if (!place) return nullptr;
    auto* page = new Page(host.context(), place);
    host.placeIn(panel, QString::fromLatin1(name), page);
    return page;
}

void CorrespondanceModule::install(ModuleHost& host)
{
    attestation = placer<AttestationPage>(host, slots::Seminaires, kAttestation);
    confirmation = placer<ConfirmationCours>(host, slots::Seminaires, kConfirmation);
    contact = placer<CorrespondanceContact>(host, slots::Contacts, kContact);
    personnel = placer<CorrespondancePersonnel>(host, slots::Personnel, kPersonnel);
    if (host.panel(slots::Parametres)) {
        pgAdministration =
            host.sharedTabs(slots::Parametres, QString::fromLatin1(kPgAdministration));
        modeles = new ModelesPage(host.context(), pgAdministration);
        ModuleHost::addTab(pgAdministration, modeles, "CorrespondanceModule",
                           QT_TRANSLATE_NOOP("CorrespondanceModule", "Templates"));
    }
}

void CorrespondanceModule::install(TqzDM* dm, QWidget* pnlSeminaires, QWidget* pnlContacts,
                                   QWidget* pnlPersonnel, QWidget* pnlParametres)
{
    ModuleHost host(PageContext::standard(dm));
    host.addPanel(slots::Seminaires, pnlSeminaires);
    host.addPanel(slots::Contacts, pnlContacts);
    host.addPanel(slots::Personnel, pnlPersonnel);
    host.addPanel(slots::Parametres, pnlParametres);
    host.offerNamed(slots::Seminaires, QString::fromLatin1(kAttestation));
    host.offerNamed(slots::Seminaires, QString::fromLatin1(kConfirmation));
    host.offerNamed(slots::Contacts, QString::fromLatin1(kContact));
    host.offerNamed(slots::Personnel, QString::fromLatin1(kPersonnel));
    host.offerNamed(slots::Parametres, QString::fromLatin1(kPgAdministration));
    install(host);
}
