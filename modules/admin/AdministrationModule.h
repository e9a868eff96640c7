#pragma once

#include "Module.h"
#include "PageContext.h"

#include <QPointer>

class QTabWidget;
class QWidget;
class TablesUtilitaires;
class TqzDM;

// The administration page: the centre's settings and the look-up tables on the configuration
// tab; the letter templates take their own tab of the same page control.
class AdministrationModule : public Module
{
public:
    // Puts the configuration tab first into the page control `PgAdministration` the settings
    // panel shares with the other modules.
    void install(ModuleHost& host) override;
    // The same into `pnlParametres` alone (its page control made there when no other module
    // made it first).
    void install(TqzDM* dm, QWidget* pnlParametres);

    QPointer<QTabWidget> pgAdministration;
    QPointer<TablesUtilitaires> tables;
};
