/*
 * Installs the staff pages through a ModuleHost. The personnel page goes into its panel and offers
 * its correspondence tab by name. The instructors' panel gets a one-page tab control holding
 * FormateursPage, which takes the shared PgHresFormateurs; the participants' absences then get a
 * tab there.
 */
#include "StaffModule.h"

#include "AbsencesParticipants.h"
#include "FormateursPage.h"
#include "ModuleHost.h"
#include "PersonnelPage.h"

#include <QTabWidget>

void StaffModule::install(ModuleHost& host)
{
    personnel = new PersonnelPage(host.context(), host.panel(panneaux::Personnel));
    host.place(panneaux::Personnel, personnel);
    // TabCorrespondance1 is also the frame's object name, set in PersonnelPage.
    host.offer(panneaux::Personnel, QStringLiteral("TabCorrespondance1"),
               personnel->correspondance());

    QTabWidget* pgHres = host.sharedTabs(panneaux::Formateurs, QStringLiteral("PgHresFormateurs"));
    auto* pgFormateurs = new QTabWidget(host.panel(panneaux::Formateurs));
    pgFormateurs->setObjectName(QStringLiteral("PgFormateurs"));
    pgFormateurs->setTabBarAutoHide(true); // one page: no tab to choose
    host.place(panneaux::Formateurs, pgFormateurs);
    formateurs = new FormateursPage(host.context(), pgHres);
    ModuleHost::addTab(pgFormateurs, formateurs, "FormateursPage",
                       QT_TRANSLATE_NOOP("FormateursPage", "Consultation"));
    absencesParticipants = new AbsencesParticipants(host.context(), host.seminaireCourant());
    ModuleHost::addTab(pgHres, absencesParticipants, "AbsencesParticipants",
                       QT_TRANSLATE_NOOP("AbsencesParticipants", "Participants' absences"));
}

void StaffModule::install(TqzDM* dm, QWidget* pnlPersonnel, QWidget* pnlFormateurs,
                          const SeminaireCourant* seminaire)
{
    // Wraps the given panels and seminar in a local host, then runs the host-based install.
    ModuleHost host(PageContext::standard(dm));
    host.addPanel(panneaux::Personnel, pnlPersonnel);
    host.addPanel(panneaux::Formateurs, pnlFormateurs);
    host.setSeminaireCourant(seminaire);
    install(host);
}
