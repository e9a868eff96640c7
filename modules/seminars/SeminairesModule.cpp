/*
 * Installs the seminar module into a host: the seminar page goes into its panel, its current
 * seminar and two of its tabs are published for other modules, then two tabs are added to the
 * instructors' shared page control. The second install builds a host over two bare panels and runs
 * the first.
 */
#include "SeminairesModule.h"

#include "InscriptionsPage.h"
#include "ModuleHost.h"
#include "RechercheParticipants.h"
#include "SeminairesPage.h"
#include "StatutSeminaires.h"

#include <QTabWidget>

void SeminairesModule::install(ModuleHost& host)
{
    // The page is built first, because the current seminar and both offered tabs come from it.
    page = new SeminairesPage(host.context(), host.panel(panneaux::Seminaires));
    host.place(panneaux::Seminaires, page);
    host.setSeminaireCourant(page->courant());
    host.offer(panneaux::Seminaires, QStringLiteral("TabAttestationFormation"),
               page->tabAttestation());
    host.offer(panneaux::Seminaires, QStringLiteral("TabConfirmationCours"),
               page->inscriptions()->tabConfirmation());

    pgHresFormateurs = host.sharedTabs(panneaux::Formateurs, QStringLiteral("PgHresFormateurs"));
    statut = new StatutSeminaires(host.context());
    ModuleHost::addTab(pgHresFormateurs, statut, "StatutSeminaires",
                       QT_TRANSLATE_NOOP("StatutSeminaires", "Upcoming seminars"));
    participants = new RechercheParticipants(host.context());
    ModuleHost::addTab(pgHresFormateurs, participants, "RechercheParticipants",
                       QT_TRANSLATE_NOOP("RechercheParticipants", "Participants"));
}

void SeminairesModule::install(TqzDM* dm, QWidget* pnlSeminaires, QWidget* pnlFormateurs)
{
    ModuleHost host(PageContext::standard(dm));
    // Both panels are added before install, which reads them back through host.panel and
    // host.sharedTabs.
    host.addPanel(panneaux::Seminaires, pnlSeminaires);
    host.addPanel(panneaux::Formateurs, pnlFormateurs);
    install(host);
}
