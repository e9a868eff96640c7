#pragma once

#include <QPointer>
#include <QVariant>
#include <QWidget>

class PageLists;
class QTabWidget;
class TqzDM;
struct DeclaredList;
struct PageContext;
namespace page {
class Tabs;
}

// The instructors' consultation page (TabConsultationFormateurs): its page control
// PgHresFormateurs, which the seminar module fills with its own tabs too, gets the
// absences, reports, schedule, hours and competence-list tabs.
class FormateursPage : public QWidget
{
    Q_OBJECT
public:
    // `pgHresFormateurs` is the tab control the modules share; it moves into this page.
    FormateursPage(const PageContext& context, QTabWidget* pgHresFormateurs,
                   QWidget* parent = nullptr);
    FormateursPage(TqzDM* dm, QTabWidget* pgHresFormateurs, QWidget* parent = nullptr);

    QTabWidget* pgHresFormateurs() const { return m_pg; }

    // --- handlers
    // Another tab in front: the upcoming list keeps showing the seminar current there.
    void PgHresFormateursChange(int index);

private:
    void batirAbsences(page::Tabs& pg);
    void batirCompteRendu(page::Tabs& pg);
    void batirHoraire(page::Tabs& pg);
    void batirHres(page::Tabs& pg);
    void batirCompetences(page::Tabs& pg);
    void declarerSeminaireSuivi();
    // The employee chosen by name in an absence brings the employee number along.
    void insAbsencesCloseUp(const QString& row, bool withChoice);

    QPointer<TqzDM> dm;
    PageLists* m_lists;
    QTabWidget* m_pg;
    DeclaredList* m_seminaireSuivi = nullptr;
    QVariant m_noSeminaire; // the seminar the upcoming list is to keep showing
};
