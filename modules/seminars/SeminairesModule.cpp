#include "SeminairesModule.h"

#include "ModuleHost.h"
#include "RechercheParticipants.h"
#include "SeminairesPage.h"
#include "StatutSeminaires.h"

#include <QLayout>
#include <QTabWidget>
#include <QVBoxLayout>

static QLayout* layoutOf(QWidget* w)
{
    if (!w->layout()) {
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
    }
    return w->layout();
}

void SeminairesModule::install(TqzDM* dm, QWidget* pnlSeminaires, QWidget* pnlFormateurs)
{
    page = new SeminairesPage(dm, pnlSeminaires);
    layoutOf(pnlSeminaires)->addWidget(page);
    // the places the seminar page offers the letters and certificates
    ModuleHost host(PageContext::standard(dm));
    host.addPanel(panneaux::Seminaires, pnlSeminaires);
    host.offer(panneaux::Seminaires, QStringLiteral("TabAttestationFormation"),
               page->findChild<QWidget*>(QStringLiteral("TabAttestationFormation")));
    host.offer(panneaux::Seminaires, QStringLiteral("TabConfirmationCours"),
               page->findChild<QWidget*>(QStringLiteral("TabConfirmationCours")));
    pgHresFormateurs = pnlFormateurs->findChild<QTabWidget*>(QStringLiteral("PgHresFormateurs"));
    if (!pgHresFormateurs) {
        pgHresFormateurs = new QTabWidget(pnlFormateurs);
        pgHresFormateurs->setObjectName(QStringLiteral("PgHresFormateurs"));
        layoutOf(pnlFormateurs)->addWidget(pgHresFormateurs);
    }
    statut = new StatutSeminaires(dm);
    pgHresFormateurs->addTab(statut, QString());
    statut->retranslateUi();
    participants = new RechercheParticipants(dm);
    pgHresFormateurs->addTab(participants, QString());
    participants->retranslateUi();
}
