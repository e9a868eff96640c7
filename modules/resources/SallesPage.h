#pragma once

#include <QPointer>
#include <QWidget>

class Grid;
class TqzDM;

// The training rooms (tab TabSallesCours): the record of a room and the list of rooms, which
// the seminar dates also offer.
class SallesPage : public QWidget
{
    Q_OBJECT
public:
    explicit SallesPage(TqzDM* dm, QWidget* parent = nullptr);

    Grid* grille() const { return m_grille; }

    // --- handlers
    void btnAfficherListeSalleClick();

private:
    QPointer<TqzDM> dm;
    Grid* m_grille;
};
