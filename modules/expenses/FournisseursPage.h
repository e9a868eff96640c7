#pragma once

#include <QWidget>

class Grid;
class QPushButton;
class TqzDM;

// The suppliers tab: the supplier record with its navigator and the list of every supplier.
class FournisseursPage : public QWidget
{
    Q_OBJECT
public:
    explicit FournisseursPage(TqzDM* dm, QWidget* parent = nullptr);

    void btnAfficherListeFournisseursClick();
    void btnImprimerListeFournisseursClick();

private:
    TqzDM* dm;
    QPushButton *m_btnAfficher, *m_btnImprimer;
    Grid* m_liste;
};
