#pragma once

#include "PageContext.h"

#include <QWidget>

class DateEdit;
class GraphiqueOccupation;
struct DeclaredList;
class Grid;
class PageLists;
class QComboBox;
class QPushButton;
class TqzDM;

namespace page {
class Panel;
}

// The room-occupation page: over a period of first days, every seminar date with its room,
// hours and instructor (the shared SemDatesSallesDS), grouped by room or by day on demand,
// and the rooms by day beside the list.
class OccupationSalles : public QWidget
{
    Q_OBJECT
public:
    OccupationSalles(const PageContext& context, QWidget* parent = nullptr);
    explicit OccupationSalles(TqzDM* dm, QWidget* parent = nullptr);

    Grid* grille() const { return m_grille; }
    GraphiqueOccupation* graphique() const { return m_graphique; }

    // --- handlers
    void cboGrouperOccupationChange(int index);
    // The days of the room of the current line over the period, as an iCalendar file.
    void btnCalendrierOccupationClick();

private:
    void batirGrouper(page::Panel& bar);
    void batirGrille(page::Panel& page);
    void batirListe(QPushButton* afficher, QPushButton* imprimer, QPushButton* exporter);

    TqzDM* dm;
    PageLists* m_listes;
    DeclaredList* m_liste = nullptr; // the room list, as shown
    DateEdit* m_debut;
    DateEdit* m_fin;
    QComboBox* m_grouper;
    Grid* m_grille;
    GraphiqueOccupation* m_graphique;
};
