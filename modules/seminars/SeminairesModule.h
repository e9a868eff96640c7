#pragma once

class QWidget;
class SeminairesPage;
class StatutSeminaires;
class RechercheParticipants;
class QTabWidget;
class TqzDM;

// Puts the seminar module into the main window: its page into the content panel of the
// seminar module, and the upcoming-seminars and participant-search tabs into the
// instructors' page control PgHresFormateurs (made in the instructors' content panel when
// missing).
struct SeminairesModule
{
    SeminairesPage* page = nullptr;
    StatutSeminaires* statut = nullptr;
    RechercheParticipants* participants = nullptr;
    QTabWidget* pgHresFormateurs = nullptr;

    void install(TqzDM* dm, QWidget* pnlSeminaires, QWidget* pnlFormateurs);
};
