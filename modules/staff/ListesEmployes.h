#pragma once

#include <QWidget>

class PageLists;
class QPushButton;
class QTabWidget;
class TqzDM;
struct PageContext;
namespace page {
class Tabs;
}

// The ready-made staff lists (TabListePersonnel): employees, telephone, salaries, seniority
// and birthdays, each on a tab of PgListesEmployes; Show, Print and Export act on the tab
// in front.
class ListesEmployes : public QWidget
{
    Q_OBJECT
public:
    ListesEmployes(const PageContext& context, QWidget* parent = nullptr);
    explicit ListesEmployes(TqzDM* dm, QWidget* parent = nullptr);

signals:
    // The employees list was double-clicked: its current employee is to be shown.
    void employeChoisi();

private:
    void batirListesPersonnel(page::Tabs& pg);
    void batirAnniversaires(page::Tabs& pg);
    // The hints of Show and Print name the list of the tab in front.
    void nommerListe();

    PageLists* m_lists;
    QTabWidget* m_pg;
    QPushButton* m_afficher;
    QPushButton* m_imprimer;
};
