#pragma once

#include "PageContext.h"

#include <QPointer>
#include <QWidget>

class DataSource;
class Dataset;
class Grid;
class PageLists;
class Navigator;
class RecordInspector;
class TqzDM;
namespace page {
class Panel;
}

// The course catalogue (tab TabCatalogue): the list of courses the centre sells and the
// record of the current course. Category, course name and title are chosen in cascade: the
// names offered are those of the category shown, the titles those of the name shown; each
// list is narrowed as it opens and offers every value again once it closes.
class CataloguePage : public QWidget
{
    Q_OBJECT
public:
    CataloguePage(const PageContext& context, QWidget* parent = nullptr);
    explicit CataloguePage(TqzDM* dm, QWidget* parent = nullptr)
        : CataloguePage(PageContext::standard(dm), parent)
    {
    }

    Grid* grille() const { return m_grille; }
    RecordInspector* inspecteur() const { return m_ins; }

    // --- handlers
    void btnAfficherCatalogueClick();
    void insCatalogueCategorieEditButtonClick();
    void insCatalogueNomCoursEditButtonClick();
    void insCatalogueNomCoursCloseUp();
    void insCatalogueTitreCoursEditButtonClick();
    void insCatalogueTitreCoursCloseUp();

private:
    void batirListe();
    void batirFiche(page::Panel& split, DataSource* src);
    void relierListes();
    // The text shown in a row of the current course (null when there is no course).
    QVariant texteAffiche(const char* field) const;
    // A look-up list gets a new query; a failure leaves it as the server left it.
    void remplirListe(Dataset* ds, const QString& line1, const QString& line2 = QString(),
                      const char* param = nullptr, const QVariant& value = QVariant());

    QPointer<TqzDM> dm;
    Grid* m_grille;
    RecordInspector* m_ins;
    Navigator* m_nav;
    PageLists* m_lists;
};
