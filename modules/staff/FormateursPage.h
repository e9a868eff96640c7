#pragma once

#include <QDate>
#include <QPointer>
#include <QWidget>

class DateEdit;
class Grid;
class QPushButton;
class QTabWidget;
class RecordInspector;
class TqzDM;

// The instructors' consultation page (TabConsultationFormateurs): its page control
// PgHresFormateurs, which the seminar module fills with its own tabs too, gets the
// absences, reports, schedule, hours and competence-list tabs.
class FormateursPage : public QWidget
{
    Q_OBJECT
public:
    // `pgHresFormateurs` is the page control made by the seminar module; it moves into this
    // page.
    FormateursPage(TqzDM* dm, QTabWidget* pgHresFormateurs, QWidget* parent = nullptr);

    QTabWidget* pgHresFormateurs() const { return m_pg; }

    // --- handlers
    void btnAfficherListeAbsencesClick();
    void btnAfficherListeCompteRenduClick();
    // The schedule and the hours: one period query, which fills the schedule tab when
    // `caller` is its Show button and the hours tab otherwise. False when nothing was queried.
    bool btnAfficherHoraireClick(QObject* caller);
    void btnAfficherListeCompetencesClick();
    void PgHresFormateursChange(int index);

    void retranslateUi();

protected:
    void changeEvent(QEvent* e) override;

private:
    QPointer<TqzDM> dm;
    QTabWidget* m_pg;
    QPushButton* m_btnHoraire;
    DateEdit *m_debutHoraire, *m_finHoraire, *m_debutHres, *m_finHres;
    Grid *m_absences, *m_compteRendu, *m_horaire, *m_hres, *m_competences;
    QDate m_periodeHoraire[2], m_periodeHres[2]; // the periods last listed
};
