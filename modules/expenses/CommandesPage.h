#pragma once

#include "PeriodeListe.h"

#include <QWidget>

class DateEdit;
class DbMemo;
class Grid;
class QPushButton;
class RecordInspector;
class TqzDM;

// The purchase orders tab: the order record with its remarks and its lines, the orders of a
// period, and the order form of the current order.
class CommandesPage : public QWidget
{
    Q_OBJECT
public:
    explicit CommandesPage(TqzDM* dm, QWidget* parent = nullptr);

    void btnAfficherListeCommandesClick();
    void btnImprimerBonCommandeClick();

    // Title of the printed order form, in the active language: the order's number, date,
    // supplier and wished date.
    QString titreBonCommande() const;

private:
    TqzDM* dm;
    RecordInspector* m_ins;
    DbMemo* m_remarques;
    DateEdit *m_debut, *m_fin;
    QPushButton *m_btnAfficher, *m_btnImprimer;
    Grid *m_liste, *m_detail;
    Grid* m_bon; // the order form as printed
};
