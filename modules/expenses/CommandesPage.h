#pragma once

#include "PageContext.h"

#include <QWidget>

class DateEdit;
class DbMemo;
class Grid;
class PageLists;
class QPushButton;
class RecordInspector;
class TqzDM;

namespace page {
class Panel;
class PageTexts;
} // namespace page

// The purchase orders tab: the order record with its remarks and its lines, the orders of a
// period, and the order form of the current order.
class CommandesPage : public QWidget
{
    Q_OBJECT
public:
    CommandesPage(const PageContext& context, QWidget* parent = nullptr);
    explicit CommandesPage(TqzDM* dm, QWidget* parent = nullptr);

    // Title of the printed order form, in the active language: the order's number, date,
    // supplier and wished date.
    QString titreBonCommande() const;

private:
    void batirFiche(page::Panel& split);
    void batirBon(page::PageTexts& texts);
    void batirListes();

    TqzDM* dm;
    PageLists* m_listes;
    RecordInspector* m_ins;
    DbMemo* m_remarques;
    DateEdit *m_debut, *m_fin;
    QPushButton *m_btnAfficher, *m_btnImprimer;
    Grid *m_liste, *m_detail;
    Grid* m_bon; // the order form as printed
};
