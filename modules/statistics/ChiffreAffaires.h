#pragma once

#include "PeriodeStatistiques.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

class DateEdit;
class GraphiqueCA;
class Grid;
class QTabWidget;
class TqzDM;

// The financial-reports page: the amounts paid by the registered companies for the seminars
// of a period (by first day), by company, course, seminar, session type and month (page
// control PgChiffreAffaires). Each tab groups its rows by its key with the group's sum and the
// total under the list, and draws the sums as bars beside it.
class ChiffreAffaires : public QWidget
{
    Q_OBJECT
public:
    explicit ChiffreAffaires(TqzDM* dm, QWidget* parent = nullptr);

    QTabWidget* onglets() const { return m_pg; }
    Grid* grille(int onglet) const { return m_grilles.value(onglet); }
    GraphiqueCA* graphique(int onglet) const { return m_graphiques.value(onglet); }

    // --- handlers
    void btnAfficherCAClick();
    void btnImprimerCAClick();
    void btnExporterCAClick();

protected:
    // A new language: the months are named anew.
    void changeEvent(QEvent* e) override;

private:
    QPointer<TqzDM> dm;
    DateEdit* m_debut;
    DateEdit* m_fin;
    QTabWidget* m_pg;
    QVector<Grid*> m_grilles;
    QVector<GraphiqueCA*> m_graphiques;
    QVector<PeriodeStatistiques> m_periodes; // per tab, of the list it shows
};
