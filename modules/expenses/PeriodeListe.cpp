#include "PeriodeListe.h"

#include "Catalogue.h"
#include "DateEdit.h"
#include "Dialogs.h"
#include "SaveEdits.h"
#include "TqzDM.h"

bool AfficherPeriode(TqzDM* dm, Dataset* ds, const QString& ligne1, const QString& colonneDate,
                     const DateEdit* debut, const DateEdit* fin, Periode* shown)
{
    const bool hasD = !debut->text().trimmed().isEmpty();
    const bool hasF = !fin->text().trimmed().isEmpty();
    const QDate d = debut->date(), f = fin->date();
    if (!hasD && !hasF) {
        Dialogs::message(cat::strPromptDate);
        return false;
    }
    if (hasD && hasF && f < d) {
        Dialogs::message(cat::strDateInvalide);
        return false;
    }
    const QString col = QLatin1Char('"') + colonneDate + QLatin1Char('"');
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
    if (shown) *shown = {hasD ? d : QDate(), hasF ? f : QDate()};
    return true;
}
