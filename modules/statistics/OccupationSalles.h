#pragma once

#include "PeriodeStatistiques.h"

#include <QPointer>
#include <QWidget>

class DateEdit;
class GraphiqueOccupation;
class Grid;
class QComboBox;
class TqzDM;

// The room-occupation page: over a period of first days, every seminar date with its room,
// hours and instructor (the shared SemDatesSallesDS), grouped by room or by day on demand,
// and the rooms by day beside the list.
class OccupationSalles : public QWidget
{
    Q_OBJECT
public:
    explicit OccupationSalles(TqzDM* dm, QWidget* parent = nullptr);

    Grid* grille() const { return m_grille; }
    GraphiqueOccupation* graphique() const { return m_graphique; }

    // --- handlers
    void btnAfficherOccupationClick();
    void btnImprimerOccupationClick();
    void btnExporterOccupationSallesClick();
    void cboGrouperOccupationChange(int index);

private:
    QPointer<TqzDM> dm;
    DateEdit* m_debut;
    DateEdit* m_fin;
    QComboBox* m_grouper;
    Grid* m_grille;
    GraphiqueOccupation* m_graphique;
    PeriodeStatistiques m_periode; // of the list last shown
};
