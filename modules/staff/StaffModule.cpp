#include "StaffModule.h"

#include "AbsencesParticipants.h"
#include "FormateursPage.h"
#include "ModuleHost.h"
#include "PersonnelPage.h"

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

void StaffModule::install(TqzDM* dm, QWidget* pnlPersonnel, QWidget* pnlFormateurs,
                          const SeminaireCourant* seminaire)
{
    personnel = new PersonnelPage(dm, pnlPersonnel);
    layoutOf(pnlPersonnel)->addWidget(personnel);
    // the place the employee page offers the employee letters
    ModuleHost host(PageContext::standard(dm));
    host.addPanel(slots::Personnel, pnlPersonnel);
    host.offer(slots::Personnel, QStringLiteral("TabCorrespondance1"),
               personnel->findChild<QWidget*>(QStringLiteral("TabCorrespondance1")));

    auto* pgHres = pnlFormateurs->findChild<QTabWidget*>(QStringLiteral("PgHresFormateurs"));
    if (!pgHres) {
        pgHres = new QTabWidget;
        pgHres->setObjectName(QStringLiteral("PgHresFormateurs"));
    }
    auto* pgFormateurs = new QTabWidget(pnlFormateurs);
    pgFormateurs->setObjectName(QStringLiteral("PgFormateurs"));
    pgFormateurs->setTabBarAutoHide(true); // one page: no tab to choose
    layoutOf(pnlFormateurs)->addWidget(pgFormateurs);
    formateurs = new FormateursPage(dm, pgHres);
    pgFormateurs->addTab(formateurs, QString());
    formateurs->retranslateUi();
    absencesParticipants = new AbsencesParticipants(dm, seminaire);
    pgHres->addTab(absencesParticipants, QString());
    absencesParticipants->retranslateUi();
}
