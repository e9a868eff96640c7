#pragma once

#include <QPointer>
#include <QWidget>

class Grid;
class LookupBox;
class Navigator;
class PageLists;
class QTabWidget;
class TqzDM;
struct DeclaredList;
struct PageContext;
namespace page {
class PageTexts;
class Panel;
} // namespace page

// The technical-support page (page control PgSupport, tab TabSupportTechnique): requests for
// help after a course, their list, and the interventions made to answer the current one.
class SupportTechnique : public QWidget
{
    Q_OBJECT
public:
    SupportTechnique(const PageContext& context, QWidget* parent = nullptr);
    explicit SupportTechnique(TqzDM* dm, QWidget* parent = nullptr);

    // --- handlers
    void dbParEnter();
    void PgDetailSupportChange(int index);
    void GrilleListeSupportDblClick();

private:
    void batirDemandes(page::Panel& haut);
    void batirInterventions(page::Panel& bas);
    void batirMenu(page::PageTexts& texts, Grid* interventions, DeclaredList& liste);

    QPointer<TqzDM> dm;
    PageLists* m_lists;
    QTabWidget* m_pgDetail;
    Navigator* m_navDetail;
    DeclaredList* m_employes = nullptr; // every employee, for the "Done by" box
};
