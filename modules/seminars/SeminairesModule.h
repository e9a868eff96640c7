#pragma once

#include "Module.h"

class QTabWidget;
class QWidget;
class RechercheParticipants;
class SeminairesPage;
class StatutSeminaires;
class TqzDM;

// The seminar module: its page in the seminar panel, whose current row it offers the other
// modules as the current seminar, and the upcoming-seminars and participant-search tabs in
// the instructors' shared page control PgHresFormateurs. The seminar page offers the other
// modules its certificate tab (TabAttestationFormation) and the course confirmation tab of
// its registrations (TabConfirmationCours).
class SeminairesModule : public Module
{
public:
    SeminairesPage* page = nullptr;
    StatutSeminaires* statut = nullptr;
    RechercheParticipants* participants = nullptr;
    QTabWidget* pgHresFormateurs = nullptr;

    void install(ModuleHost& host) override;
    // The module in these two panels, with the program's printer and exporter.
    void install(TqzDM* dm, QWidget* pnlSeminaires, QWidget* pnlFormateurs);
};
