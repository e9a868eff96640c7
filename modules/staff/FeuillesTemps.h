#pragma once

#include <QDate>
#include <QPointer>
#include <QWidget>

class DateEdit;
class Grid;
class QPushButton;
class TqzDM;

// The time-sheet tab of an employee (TabFeuillesTemps): the sheet being edited, and the list
// of every employee's sheets over a period.
class FeuillesTemps : public QWidget
{
    Q_OBJECT
public:
    explicit FeuillesTemps(TqzDM* dm, QWidget* parent = nullptr);

    // Lists the sheets dated in the period of the two pickers (either may be empty: no bound
    // on that side; both empty: every sheet). False when nothing was queried.
    bool btnAfficherHresClick();

private:
    QPointer<TqzDM> dm;
    DateEdit* m_debut;
    DateEdit* m_fin;
    Grid* m_grille;
    QDate m_debutAffiche, m_finAffiche; // the period last listed
};
