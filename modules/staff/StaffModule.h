#pragma once

class AbsencesParticipants;
class FormateursPage;
class PersonnelPage;
class QWidget;
class SeminaireCourant;
class TqzDM;

// Puts the staff module into the main window: the personnel page into the personnel content
// panel, and the instructors' tabs into the page control PgHresFormateurs that the seminar
// module made in the instructors' panel (made here when missing), within PgFormateurs.
struct StaffModule
{
    PersonnelPage* personnel = nullptr;
    FormateursPage* formateurs = nullptr;
    AbsencesParticipants* absencesParticipants = nullptr;

    void install(TqzDM* dm, QWidget* pnlPersonnel, QWidget* pnlFormateurs,
                 const SeminaireCourant* seminaire);
};
