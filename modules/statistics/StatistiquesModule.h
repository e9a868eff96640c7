#pragma once

#include "ModuleHost.h"

class ChiffreAffaires;
class Frequentation;
class OccupationSalles;
class QWidget;
class TqzDM;

// Puts the statistics pages into the main window's content panels: room occupation,
// attendance and financial reports. The pages belong to their panels.
class StatistiquesModule : public Module
{
public:
    OccupationSalles* occupation = nullptr;
    Frequentation* frequentation = nullptr;
    ChiffreAffaires* chiffreAffaires = nullptr;

    void install(ModuleHost& host) override;
    // The same over these three panels, with the program's printer and exporter.
    void install(TqzDM* dm, QWidget* pnlOccupation, QWidget* pnlFrequentation,
                 QWidget* pnlRapportsFinanciers);
};
