#pragma once

#include "PageContext.h"

#include <QWidget>

class Grid;
class PageLists;
class QPushButton;
class TqzDM;

// The suppliers tab: the supplier record with its navigator and the list of every supplier.
class FournisseursPage : public QWidget
{
    Q_OBJECT
public:
    FournisseursPage(const PageContext& context, QWidget* parent = nullptr);
    explicit FournisseursPage(TqzDM* dm, QWidget* parent = nullptr);

private:
    void batirListe();

    TqzDM* dm;
    PageLists* m_listes;
    QPushButton *m_btnAfficher, *m_btnImprimer;
    Grid* m_liste;
};
