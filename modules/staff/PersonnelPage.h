#pragma once

#include <QPointer>
#include <QWidget>

class FeuillesTemps;
class Grid;
class ListesEmployes;
class LookupBox;
class Navigator;
class QTabWidget;
class RecordInspector;
class TqzDM;

// The personnel page (page control PgPersonnel): an employee found by full name with the
// identity and professional data, competencies, notes, time sheets and correspondence tabs,
// and the five ready-made staff lists.
class PersonnelPage : public QWidget
{
    Q_OBJECT
public:
    explicit PersonnelPage(TqzDM* dm, QWidget* parent = nullptr);

    FeuillesTemps* feuillesTemps() const { return m_feuilles; }
    ListesEmployes* listes() const { return m_listes; }

    // --- handlers
    void cboNomEmployeEnter();
    void cboNomEmployeCloseUp(bool withChoice);
    // A list's employee shown in the record tabs.
    void GrilleEmployesDblClick();
    void GrilleCompetencesCompetenceEditButtonClick();
    void GrilleCompetencesTitreCoursEditButtonClick();
    void GrilleCompetencesTitreCoursCloseUp(bool withChoice);

private:
    QPointer<TqzDM> dm;
    QTabWidget* m_pg;
    QTabWidget* m_pgEmployes;
    LookupBox* m_nom;
    RecordInspector* m_identite;
    RecordInspector* m_pro;
    Grid* m_competences;
    FeuillesTemps* m_feuilles;
    ListesEmployes* m_listes;
};
