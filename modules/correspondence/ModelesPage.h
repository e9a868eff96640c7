#pragma once

#include "PageContext.h"

#include <QWidget>

class DbEdit;
class DbRichTextEditor;
class Grid;
class ListeChamps;
class PageLists;
class QAction;
class QPushButton;
class TqzDM;
namespace page {
class PageTexts;
}

// The templates tab of the administration page (TabModeles): the templates in a grid with
// their navigator, the current one's name, category and description, and its text in the
// template editor dbModele, whose pop-up menu also inserts the date and time fields; the
// field list beside it inserts the merge fields a certificate fills.
class ModelesPage : public QWidget
{
    Q_OBJECT
public:
    ModelesPage(const PageContext& context, QWidget* parent = nullptr);
    explicit ModelesPage(TqzDM* dm, QWidget* parent = nullptr)
        : ModelesPage(PageContext::standard(dm), parent)
    {
    }

    DbRichTextEditor* editeur() const { return m_modele; }

    // --- handlers
    void btnAfficherModeleClick();
    // Always on the template editor, whichever editor has the focus.
    void Insertdate1Click();
    void Inserttime1Click();
    void LstChampsModeleDblClick();

private:
    void batirMenu(page::PageTexts& texts);

    TqzDM* dm;
    QPushButton* m_btnAfficher;
    Grid* m_grille;
    DbRichTextEditor* m_modele;
    ListeChamps* m_champs;
    QAction *m_insertDate, *m_insertTime;
    PageLists* m_lists;
};
