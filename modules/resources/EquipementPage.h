#pragma once

#include "PageContext.h"

#include <QPointer>
#include <QWidget>

class Grid;
class PageLists;
class TqzDM;

// The centre's equipment (tab TabEquipement): the record of a piece of equipment with its
// description, and the list of equipment.
class EquipementPage : public QWidget
{
    Q_OBJECT
public:
    EquipementPage(const PageContext& context, QWidget* parent = nullptr);
    explicit EquipementPage(TqzDM* dm, QWidget* parent = nullptr)
        : EquipementPage(PageContext::standard(dm), parent)
    {
    }

    Grid* grille() const { return m_grille; }

    // --- handlers
    void btnAfficherListeEquipementClick();

private:
    QPointer<TqzDM> dm;
    Grid* m_grille;
    PageLists* m_lists;
};
