/*
 * Turns a period's optional bounds into an SQL condition that names parameters, the values for
 * those parameters on a Dataset, and a translated title. condition() and poserParametres() test
 * the bounds the same way, so a query built with the one gets exactly the parameters the other
 * sets.
 */
#include "Periode.h"

#include "Dataset.h"
#include "DatasetModel.h"

#include <QCoreApplication>
#include <QDateTime>

QString Periode::condition(const QString& column, const QString& pDebut, const QString& pFin) const
{
    // The column is written as a quoted identifier; the dates themselves never enter the text,
    // only :name parameters do.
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

QString Periode::clause(const QString& column, const QString& pDebut, const QString& pFin) const
{
    const QString c = condition(column, pDebut, pFin);
    // Example: with only fin set and column Date, the result is WHERE "Date" <= :DateFin; with
    // both bounds open it is empty, so no WHERE is added.
    return c.isEmpty() ? c : QStringLiteral("WHERE ") + c;
}

void Periode::poserParametres(Dataset* ds, const QString& pDebut, const QString& pFin,
                              bool minuit) const
{
    const auto valeur = [minuit](const QDate& d) {
        return minuit ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(d);
    };
    if (debut.isValid()) ds->setParam(pDebut, valeur(debut));
    if (fin.isValid()) ds->setParam(pFin, valeur(fin));
}

QString Periode::texte() const
{
    const char* ctx = "PeriodeStatistiques";
    if (debut.isValid() && fin.isValid())
        return QCoreApplication::translate(ctx, "from %1 to %2")
            .arg(DatasetModel::dateText(debut), DatasetModel::dateText(fin));
    if (debut.isValid())
        return QCoreApplication::translate(ctx, "from %1").arg(DatasetModel::dateText(debut));
    if (fin.isValid())
        return QCoreApplication::translate(ctx, "until %1").arg(DatasetModel::dateText(fin));
    return QString();
}
