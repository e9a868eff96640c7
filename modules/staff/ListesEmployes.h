#pragma once

#include <QPointer>
#include <QWidget>

class Grid;
class QPushButton;
class QTabWidget;
class TqzDM;

// The ready-made staff lists (TabListePersonnel): employees, telephone, salaries, seniority
// and birthdays, each on a tab of PgListesEmployes; Show, Print and Export act on the tab
// in front.
class ListesEmployes : public QWidget
{
    Q_OBJECT
public:
    explicit ListesEmployes(TqzDM* dm, QWidget* parent = nullptr);

    // The grid of list tab `index` (0 to 4), and its print link's name.
    Grid* grille(int index) const;
    static QString lien(int index);

    // --- handlers
    void btnAfficherListesClick();
    void btnImprimerListeClick();
    void btnExporterListeEmployesClick();

signals:
    // The employees list was double-clicked: its current employee is to be shown.
    void employeChoisi();

private:
    QPointer<TqzDM> dm;
    QTabWidget* m_pg;
    QPushButton* m_afficher;
    QPushButton* m_imprimer;
    Grid* m_grilles[5];
};
