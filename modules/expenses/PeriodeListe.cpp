/*
 * Replaces a dataset's query with one filtered on a date column, then opens it. The period comes
 * from the two pickers, and the WHERE line is chosen by which bounds were given. Pending edits are
 * saved before the query is replaced.
 */
#include "PeriodeListe.h"

#include "Catalogue.h"
#include "DateEdit.h"
#include "Dialogs.h"
#include "SaveEdits.h"
#include "TqzDM.h"

bool AfficherPeriode(TqzDM* dm, Dataset* ds, const QString& ligne1, const QString& colonneDate,
                     const DateEdit* debut, const DateEdit* fin, Periode* shown)
{
    Periode periode;
    if (!lirePeriode(debut, fin, &periode, BornesPeriode::AuMoinsUne)) return false;
    const bool hasD = periode.debut.isValid(), hasF = periode.fin.isValid();
    const QDate d = periode.debut, f = periode.fin;
    const QString col = QLatin1Char('"') + colonneDate + QLatin1Char('"');
    // A start alone gives ">= :DateDebut", an end alone "<= :DateFin", and both give BETWEEN,
    // which includes both ends. lirePeriode has already refused the case where neither is given.
    const QString condition = !hasF   ? QStringLiteral(">= :DateDebut")
                              : !hasD ? QStringLiteral("<= :DateFin")
                                      : QStringLiteral("BETWEEN :DateDebut AND :DateFin");
    // SQL identifiers only: the page's own date column; the dates are parameters
    const QString ligne2 = QStringLiteral("WHERE %1 %2").arg(col, condition);
    if (!saveEdits(ds)) return false; // the row being edited is saved, or the list stays
    try {
        dm->RemplacerSQL(ds, ligne1, ligne2);
        if (hasD) ds->setParam(QStringLiteral("DateDebut"), d);
        if (hasF) ds->setParam(QStringLiteral("DateFin"), f);
        ds->open();
    } catch (const fb::Error&) {
        ds->discardEdits();
        Dialogs::message(cat::strException);
        return false;
    }
    if (shown) *shown = periode;
    return true;
}
