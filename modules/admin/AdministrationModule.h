#pragma once

#include <QPointer>

class QTabWidget;
class QWidget;
class TablesUtilitaires;
class TqzDM;

// The administration page: the centre's settings and the look-up tables on the configuration
// tab; the letter templates take their own tab of the same page control.
class AdministrationModule
{
public:
    // Puts the configuration tab into the page control `PgAdministration` of `pnlParametres`
    // (made there when no other module made it first).
    void install(TqzDM* dm, QWidget* pnlParametres);

    QPointer<QTabWidget> pgAdministration;
    QPointer<TablesUtilitaires> tables;
};
