#pragma once

#include <QWidget>

class Grid;
class LookupBox;
class QPushButton;
class TqzDM;

// The upcoming-seminars tab (TabStatutSeminaires of the instructors' page control): seminar
// days by course title or all those to come, with the participants of the picked seminar.
class StatutSeminaires : public QWidget
{
    Q_OBJECT
public:
    explicit StatutSeminaires(TqzDM* dm, QWidget* parent = nullptr);

    // NoSeminaire of the current row of the upcoming list, -1 when none.
    int NoSeminaireStatut() const;
    // The participants of seminar n in a fresh scratch query, shown by `grid`.
    void AfficherParticipantsSeminaire(int n, Grid* grid);

    void cboTitreCoursEnter();
    void cboTitreCoursCloseUp(bool withChoice);
    void btnAfficherStatutSeminairesClick();
    void GrilleStatutSeminaireChangeNode();

    // Re-applies the texts that name the page in the page control holding it.
    void retranslateUi();

protected:
    void changeEvent(QEvent* e) override;

private:
    void majHint();

    TqzDM* dm;
    LookupBox* m_titre;
    QPushButton* m_btnAfficher;
    Grid* m_statut;
    Grid* m_participants;
    QString m_hint;
};
