#pragma once

#include <QPointer>
#include <QWidget>

class Grid;
class TqzDM;

// The centre's equipment (tab TabEquipement): the record of a piece of equipment with its
// description, and the list of equipment.
class EquipementPage : public QWidget
{
    Q_OBJECT
public:
    explicit EquipementPage(TqzDM* dm, QWidget* parent = nullptr);

    Grid* grille() const { return m_grille; }

    // --- handlers
    void btnAfficherListeEquipementClick();

private:
    QPointer<TqzDM> dm;
    Grid* m_grille;
};
