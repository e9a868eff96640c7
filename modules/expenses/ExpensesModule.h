#pragma once

#include "ModuleHost.h"

class DepensesPage;
class QWidget;
class TqzDM;

// Puts the expenses and purchasing page into the main window's expenses panel; the page
// belongs to the panel.
class ExpensesModule : public Module
{
public:
    DepensesPage* page = nullptr;

    void install(ModuleHost& host) override;
    // The same over this panel, with the program's printer and exporter.
    void install(TqzDM* dm, QWidget* pnlDepenses);
};
