#pragma once

#include <QPointer>
#include <QWidget>

class Dataset;
class DataSource;
class Grid;
class LookupBox;
class SeminaireCourant;
class TqzDM;

// Participants' absences (TabAbsencesParticipants): the dates of the current seminar, and
// for the date picked the absences recorded, each a participant of the seminar's class list
// and a part of the day.
class AbsencesParticipants : public QWidget
{
    Q_OBJECT
public:
    AbsencesParticipants(TqzDM* dm, const SeminaireCourant* seminaire, QWidget* parent = nullptr);

    // Reads the dates and the class list of the current seminar again.
    void AfficherSeminaire();

    void retranslateUi();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QPointer<TqzDM> dm;
    const SeminaireCourant* m_seminaire;
    Dataset* m_dates;
    DataSource* m_srcDates;
    Grid* m_grilleDates;
    Grid* m_grilleAbsences;
    LookupBox* m_nom;
    LookupBox* m_periode;
    bool m_aJour = false; // the dates shown are those of the current seminar
};
