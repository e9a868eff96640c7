#pragma once

class ChiffreAffaires;
class Frequentation;
class OccupationSalles;
class QWidget;
class TqzDM;

// Puts the statistics pages into the main window's content panels: room occupation,
// attendance and financial reports. The pages belong to their panels.
struct StatistiquesModule
{
    OccupationSalles* occupation = nullptr;
    Frequentation* frequentation = nullptr;
    ChiffreAffaires* chiffreAffaires = nullptr;

    void install(TqzDM* dm, QWidget* pnlOccupation, QWidget* pnlFrequentation,
                 QWidget* pnlRapportsFinanciers);
};
