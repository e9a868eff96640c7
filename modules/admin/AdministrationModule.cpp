/*
 * Puts the administration configuration tab, which holds the centre settings and the look-up
 * tables, into the page control that the settings panel shares under the name PgAdministration.
 * The second install wraps a bare panel in a ModuleHost, offers that name there, and then runs the
 * first.
 */
#include "AdministrationModule.h"

#include "ModuleHost.h"
#include "TablesUtilitaires.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const char* const kPgAdministration = "PgAdministration";
const char* const kConfiguration = QT_TRANSLATE_NOOP("AdministrationModule", "Configuration");
} // namespace

void AdministrationModule::install(ModuleHost& host)
{
    pgAdministration =
        host.sharedTabs(panneaux::Parametres, QString::fromLatin1(kPgAdministration));
    auto* configuration = new QWidget;
    configuration->setObjectName(QStringLiteral("TabConfiguration"));
    auto* l = new QVBoxLayout(configuration);
    l->setContentsMargins(4, 4, 4, 4);
    tables = new TablesUtilitaires(host.context(), configuration);
    l->addWidget(tables);
    // the configuration comes first, before the templates
    ModuleHost::addTab(pgAdministration, configuration, "AdministrationModule", kConfiguration, 0);
    pgAdministration->setCurrentIndex(0);
}

void AdministrationModule::install(TqzDM* dm, QWidget* pnlParametres)
{
    ModuleHost host(PageContext::standard(dm));
    host.addPanel(panneaux::Parametres, pnlParametres);
    // The name is offered on the panel before install(host) asks sharedTabs for it.
    host.offerNamed(panneaux::Parametres, QString::fromLatin1(kPgAdministration));
    install(host);
}
