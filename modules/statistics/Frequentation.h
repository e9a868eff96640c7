#pragma once

#include "PeriodeStatistiques.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

class DateEdit;
class Grid;
class QTabWidget;
class TqzDM;

// The attendance page: over a period of first days, who attended which seminars, by company,
// by participant and by course (page control PgFrequentation), each tab with its own result
// grouped by its key with a count per group.
class Frequentation : public QWidget
{
    Q_OBJECT
public:
    explicit Frequentation(TqzDM* dm, QWidget* parent = nullptr);

    QTabWidget* onglets() const { return m_pg; }
    Grid* grille(int onglet) const { return m_grilles.value(onglet); }

    // --- handlers
    void btnAfficherFrequentationClick();
    void btnImprimerFrequentationClick();
    void btnExporterFrequentationClick();

private:
    QPointer<TqzDM> dm;
    DateEdit* m_debut;
    DateEdit* m_fin;
    QTabWidget* m_pg;
    QVector<Grid*> m_grilles;
    QVector<PeriodeStatistiques> m_periodes; // per tab, of the list it shows
};
