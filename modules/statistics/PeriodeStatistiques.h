#pragma once

#include "DateEdit.h"
#include "dataset/Periode.h"

#include <QDate>
#include <QString>

#include <functional>

class Dataset;
class DateEdit;
class Grid;
class TqzDM;

// The period of a statistics page: seminars by their first day, either bound may be left
// empty (no bound at all: every seminar), both bounds inclusive.
struct PeriodeStatistiques : Periode
{
    // The WHERE line on "DateDebut" for this period; empty when both bounds are open.
    bool lire(const DateEdit* debut, const DateEdit* fin) { return lirePeriode(debut, fin, this); }
    QString clause() const { return Periode::clause(QStringLiteral("DateDebut")); }
    // The WHERE line of a list that has a condition of its own: both must hold.
    QString clause(const QString& autre) const;
    // Sets the parameters the clause names, as midnight of the picked days.
    void poserParametres(Dataset* ds) const
    {
        Periode::poserParametres(ds, QStringLiteral("DateDebut"), QStringLiteral("DateFin"), true);
    }
};

// Runs `ligne1` (with `condition`, when given, joined to the period's, and `tri` after them)
// over the period on a fresh scratch query (NouvelleRequete) and binds the grid
// to it, every row read (with its progress when long) so that group sums and totals take in
// the whole list; `preparer` may
// add calculated fields before it opens. A query that fails shows strException and leaves the
// grid with what it showed. The grids of other tabs keep their own scratch queries.
bool AfficherSurRequete(TqzDM* dm, Grid* grille, const QString& ligne1,
                        const PeriodeStatistiques& periode,
                        const std::function<void(Dataset*)>& preparer = {},
                        const QString& condition = {}, const QString& tri = {});
