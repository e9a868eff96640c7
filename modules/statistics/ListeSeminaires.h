#pragma once

#include "PageLists.h"

// A list of the attendance and financial pages: seminars by their first day over the page's
// period (either bound may be left empty, both inclusive, the days given as midnight), read by
// a query of its own at each show and keyed by seminar, every row read so that the group
// counts, sums and totals take in the whole list.
inline DeclaredList listeParPremierJour(Grid* grille, const DateEdit* debut, const DateEdit* fin)
{
    DeclaredList l;
    l.grid = grille;
    l.keyField = QStringLiteral("NoSeminaire");
    l.from = debut;
    l.to = fin;
    l.dateColumn = QStringLiteral("DateDebut");
    l.midnight = true;
    l.fetchAll = true;
    return l;
}
