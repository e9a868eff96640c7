#pragma once

#include "PageContext.h"

#include <QPointer>
#include <QWidget>

class Grid;
class PageLists;
class TqzDM;

// The training rooms (tab TabSallesCours): the record of a room and the list of rooms, which
// the seminar dates also offer.
class SallesPage : public QWidget
{
    Q_OBJECT
public:
    SallesPage(const PageContext& context, QWidget* parent = nullptr);
    explicit SallesPage(TqzDM* dm, QWidget* parent = nullptr)
        : SallesPage(PageContext::standard(dm), parent)
    {
    }

    Grid* grille() const { return m_grille; }

    // --- handlers
    void btnAfficherListeSalleClick();

private:
    QPointer<TqzDM> dm;
    Grid* m_grille;
    PageLists* m_lists;
};
