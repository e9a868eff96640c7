#pragma once

#include "PageContext.h"

#include <QPointer>
#include <QWidget>

class DataSource;
class DbRichTextEditor;
class Grid;
class Navigator;
class PageLists;
class QTabWidget;
class RecordInspector;
class TqzDM;
namespace page {
class Tabs;
}

// The course plans (tab TabPlansCours): the list of plans, the record of the current plan
// with its sections in rich text (page control PgDetailPlan), and its syllabus (tab
// TabImporter), which can be brought in from an HTML, Markdown or plain-text file and saved.
class PlansCoursPage : public QWidget
{
    Q_OBJECT
public:
    PlansCoursPage(const PageContext& context, QWidget* parent = nullptr);
    explicit PlansCoursPage(TqzDM* dm, QWidget* parent = nullptr)
        : PlansCoursPage(PageContext::standard(dm), parent)
    {
    }

    Grid* grille() const { return m_grille; }
    RecordInspector* inspecteur() const { return m_ins; }
    DbRichTextEditor* syllabus() const { return m_syllabus; }

    // --- handlers
    void btnAfficherPlanCoursClick();
    void insPlanCoursCodeCoursEditButtonClick();
    void insPlanCoursCodeCoursCloseUp(bool withChoice);
    void btnImporterClick();
    void btnOuvrirSyllabusClick();

private:
    void batirFiche(page::Tabs& pgPlans, DataSource* src);
    void batirSyllabus(page::Tabs& pgPlans, DataSource* src);

    QPointer<TqzDM> dm;
    Grid* m_grille;
    RecordInspector* m_ins;
    Navigator* m_nav;
    QTabWidget* m_pgPlans;
    QTabWidget* m_pgDetail;
    DbRichTextEditor* m_syllabus;
    PageLists* m_lists;
};
