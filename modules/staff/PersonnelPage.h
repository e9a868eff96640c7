#pragma once

#include <QPointer>
#include <QWidget>

class FeuillesTemps;
class Grid;
class ListesEmployes;
class LookupBox;
class PageLists;
class QTabWidget;
class TqzDM;
struct DeclaredList;
struct PageContext;
namespace page {
class Tabs;
}

// The personnel page (page control PgPersonnel): an employee found by full name with the
// identity and professional data, competencies, notes, time sheets and correspondence tabs,
// and the five ready-made staff lists.
class PersonnelPage : public QWidget
{
    Q_OBJECT
public:
    PersonnelPage(const PageContext& context, QWidget* parent = nullptr);
    explicit PersonnelPage(TqzDM* dm, QWidget* parent = nullptr);

    FeuillesTemps* feuillesTemps() const { return m_feuilles; }
    ListesEmployes* listes() const { return m_listes; }
    // The employee's correspondence tab, which the letters fill.
    QWidget* correspondance() const { return m_correspondance; }

    // --- handlers
    void cboNomEmployeEnter();
    void cboNomEmployeCloseUp(bool withChoice);
    // A list's employee shown in the record tabs.
    void GrilleEmployesDblClick();
    void GrilleCompetencesCompetenceEditButtonClick();
    void GrilleCompetencesTitreCoursEditButtonClick();
    void GrilleCompetencesTitreCoursCloseUp(bool withChoice);

private:
    void batirEmploye(page::Tabs& pg, const PageContext& context);
    void batirInformation(page::Tabs& pgEmployes);
    void declarerListes();
    void connecter();

    QPointer<TqzDM> dm;
    PageLists* m_lists;
    QTabWidget* m_pg;
    QTabWidget* m_pgEmployes;
    LookupBox* m_nom;
    Grid* m_competences;
    FeuillesTemps* m_feuilles;
    ListesEmployes* m_listes;
    QWidget* m_correspondance;
    // the names of the search box; the employees of the name chosen; the courses, and the
    // titles of the competency's course or of every course, a competency's cells choose from
    DeclaredList* m_noms = nullptr;
    DeclaredList* m_employe = nullptr;
    DeclaredList* m_cours = nullptr;
    DeclaredList* m_titresDuCours = nullptr;
    DeclaredList* m_titres = nullptr;
};
