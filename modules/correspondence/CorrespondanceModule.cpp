/*
 * Creates the correspondence pages and puts each one where the host offers room for it. The
 * certificate, course confirmation, contact and employee pages are built only when their named
 * place is offered in their panel. The templates and e-mail settings pages become two tabs of the
 * administration tab widget shared in the settings panel, and only when that panel exists. The
 * second install builds a host from bare panels, offers each named place, and then runs the first.
 */
#include "CorrespondanceModule.h"

#include "AttestationPage.h"
#include "LettresPages.h"
#include "ModelesPage.h"
#include "ModuleHost.h"
#include "ReglagesMailPage.h"

#include <QTabWidget>

namespace {
// These are the names under which places are looked up. Each must equal the name the host offers.
const char* const kAttestation = "TabAttestationFormation";
const char* const kConfirmation = "TabConfirmationCours";
const char* const kContact = "TabCorrespondanceContact";
const char* const kPersonnel = "TabCorrespondance1";
const char* const kPgAdministration = "PgAdministration";
} // namespace

template <class Page>
Page* CorrespondanceModule::placer(ModuleHost& host, const char* panel, const char* name)
{
    // offered returns null when the panel has no such place, and then no page is made.
    QWidget* place = host.offered(panel, QString::fromLatin1(name));
    if (!place) return nullptr;
    // The page is parented to the place before placeIn registers it there.
    auto* page = new Page(host.context(), place);
    host.placeIn(panel, QString::fromLatin1(name), page);
    return page;
}

void CorrespondanceModule::install(ModuleHost& host)
{
    attestation = placer<AttestationPage>(host, panneaux::Seminaires, kAttestation);
    confirmation = placer<ConfirmationCours>(host, panneaux::Seminaires, kConfirmation);
    contact = placer<CorrespondanceContact>(host, panneaux::Contacts, kContact);
    personnel = placer<CorrespondancePersonnel>(host, panneaux::Personnel, kPersonnel);
    // The settings panel is optional. Without it there are no templates or e-mail tabs, and those
    // members stay null.
    if (host.panel(panneaux::Parametres)) {
        pgAdministration =
            host.sharedTabs(panneaux::Parametres, QString::fromLatin1(kPgAdministration));
        modeles = new ModelesPage(host.context(), pgAdministration);
        // The caption is marked with the "CorrespondanceModule" context, the same one passed as
        // the translation context.
        ModuleHost::addTab(pgAdministration, modeles, "CorrespondanceModule",
                           QT_TRANSLATE_NOOP("CorrespondanceModule", "Templates"));
        reglagesMail = new ReglagesMailPage(host.context(), pgAdministration);
        ModuleHost::addTab(pgAdministration, reglagesMail, "CorrespondanceModule",
                           QT_TRANSLATE_NOOP("CorrespondanceModule", "E-mail"));
    }
}

void CorrespondanceModule::install(TqzDM* dm, QWidget* pnlSeminaires, QWidget* pnlContacts,
                                   QWidget* pnlPersonnel, QWidget* pnlParametres)
{
    // The host is local. It only routes the given panels and names into the first install.
    ModuleHost host(PageContext::standard(dm));
    host.addPanel(panneaux::Seminaires, pnlSeminaires);
    host.addPanel(panneaux::Contacts, pnlContacts);
    host.addPanel(panneaux::Personnel, pnlPersonnel);
    host.addPanel(panneaux::Parametres, pnlParametres);
    host.offerNamed(panneaux::Seminaires, QString::fromLatin1(kAttestation));
    host.offerNamed(panneaux::Seminaires, QString::fromLatin1(kConfirmation));
    host.offerNamed(panneaux::Contacts, QString::fromLatin1(kContact));
    host.offerNamed(panneaux::Personnel, QString::fromLatin1(kPersonnel));
    host.offerNamed(panneaux::Parametres, QString::fromLatin1(kPgAdministration));
    // Every name is offered before install runs, so placer finds each place that the panels
    // provide.
    install(host);
}
