#include "PeriodeChoisie.h"

#include "Catalogue.h"
#include "DateEdit.h"
#include "Dialogs.h"
#include "dataset/Dataset.h"

#include <QDateTime>

bool PeriodeChoisie::lire(const DateEdit* cboDebut, const DateEdit* cboFin)
{
    const bool hasD = !cboDebut->text().trimmed().isEmpty();
    const bool hasF = !cboFin->text().trimmed().isEmpty();
    const QDate d = cboDebut->date(), f = cboFin->date();
    // a text that reads as no date is refused rather than taken for an open bound
    if ((hasD && !d.isValid()) || (hasF && !f.isValid()) || (hasD && hasF && f < d)) {
        Dialogs::message(cat::strDateInvalide);
        return false;
    }
    debut = hasD ? d : QDate();
    fin = hasF ? f : QDate();
    return true;
}

QString PeriodeChoisie::condition(const QString& column, const QString& pDebut,
                                  const QString& pFin) const
{
    const QString col = QLatin1Char('"') + column + QLatin1Char('"');
    // SQL identifiers only: the list's own date column and parameter names; dates are parameters
    if (debut.isValid() && fin.isValid())
        return QStringLiteral("%1 BETWEEN :%2 AND :%3").arg(col, pDebut, pFin);
    // SQL identifiers only: as above
    if (debut.isValid()) return QStringLiteral("%1 >= :%2").arg(col, pDebut);
    // SQL identifiers only: as above
    if (fin.isValid()) return QStringLiteral("%1 <= :%2").arg(col, pFin);
    return QString();
}

QString PeriodeChoisie::clause(const QString& column, const QString& pDebut,
                               const QString& pFin) const
{
    const QString c = condition(column, pDebut, pFin);
    return c.isEmpty() ? c : QStringLiteral("WHERE ") + c;
}

void PeriodeChoisie::poserParametres(Dataset* ds, const QString& pDebut, const QString& pFin,
                                     bool minuit) const
{
    const auto valeur = [minuit](const QDate& d) {
        return minuit ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(d);
    };
    if (debut.isValid()) ds->setParam(pDebut, valeur(debut));
    if (fin.isValid()) ds->setParam(pFin, valeur(fin));
}
