#pragma once

#include <QWidget>

class Grid;
class DbDateEdit;
class DbTimeEdit;
class DbNumberEdit;
class LookupBox;
class Navigator;
class SeminaireCourant;
class TqzDM;

// The dated days of the current seminar (tab TabDates): room, instructor, times, length and
// period of each day. The instructor is picked among the employees competent for the course;
// the schedule and room checks warn when another seminar has the instructor or the room on
// the same day, or is recorded absent that day, and never refuse the row.
class SeminaireDates : public QWidget
{
    Q_OBJECT
public:
    SeminaireDates(TqzDM* dm, const SeminaireCourant* seminaire, QWidget* parent = nullptr);

    // Warn when the instructor / room is taken that day by another seminar. `day` is the
    // day's text in the short date format.
    void VerifierConflitHoraire(const QString& formateur, const QString& day, int noSeminaire);
    // Warn when the instructor is recorded absent that day (an absence from its first to its
    // last day).
    void VerifierAbsenceFormateur(const QString& formateur, const QString& day);
    void VerifierConflitSalle(const QString& salle, const QString& day, int noSeminaire);

    void cboFormateurEnter();
    // Widens the list again; a choice made is checked against the row's day.
    void cboFormateurCloseUp(bool withChoice = false);
    void cboDateSeminaireDateChange();
    void GrilleDatesSeminaireClick();
    void cboSalleCloseUp();
    // The seminar's days saved as an iCalendar file the user names.
    void btnExporterCalendrierClick();

private:
    void verifier(const QString& column, const QString& value, const QString& day, int no,
                  const QString& message);
    static bool dayMissing(const QString& day);
    QString valeurDeLaRangee(const QString& column) const;
    QString jourDeLaRangee() const;
    int noSeminaire() const;

    TqzDM* dm;
    const SeminaireCourant* m_seminaire;
    Grid* m_grille;
    DbDateEdit* m_date;
    LookupBox *m_salle, *m_formateur, *m_periode;
    DbTimeEdit *m_debut, *m_fin;
    DbNumberEdit* m_duree;
    Navigator* m_nav;
};
