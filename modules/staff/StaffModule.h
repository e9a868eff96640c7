#pragma once

#include "Module.h"

class AbsencesParticipants;
class FormateursPage;
class PersonnelPage;
class QWidget;
class SeminaireCourant;
class TqzDM;

// Puts the staff module into the main window: the personnel page into the personnel panel
// (offering its correspondence tab TabCorrespondance1), and in the instructors' panel the
// page control PgFormateurs whose one page holds the tab control PgHresFormateurs the modules
// share, with the instructors' tabs and the participants' absences.
struct StaffModule : Module
{
    PersonnelPage* personnel = nullptr;
    FormateursPage* formateurs = nullptr;
    AbsencesParticipants* absencesParticipants = nullptr;

    void install(ModuleHost& host) override;
    void install(TqzDM* dm, QWidget* pnlPersonnel, QWidget* pnlFormateurs,
                 const SeminaireCourant* seminaire);
};
