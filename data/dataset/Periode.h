#pragma once

#include <QDate>
#include <QString>

class Dataset;

// A From/To pair of days: a list's filter or a record's span. A null date is an open bound;
// both bounds are inclusive.
struct Periode
{
    QDate debut, fin;

    // The one rule of every period: its end does not come before its start (an open bound
    // always passes).
    static bool enOrdre(const QDate& debut, const QDate& fin)
    {
        return !debut.isValid() || !fin.isValid() || fin >= debut;
    }
    bool enOrdre() const { return enOrdre(debut, fin); }
    bool ouverte() const { return !debut.isValid() && !fin.isValid(); }
    bool operator==(const Periode& o) const { return debut == o.debut && fin == o.fin; }

    // The condition on `column` naming the parameters `pDebut` and `pFin` ("BETWEEN", ">=" or
    // "<="), to be joined to others; empty when both bounds are open.
    QString condition(const QString& column, const QString& pDebut = QStringLiteral("DateDebut"),
                      const QString& pFin = QStringLiteral("DateFin")) const;
    // The same as a WHERE line; empty when both bounds are open.
    QString clause(const QString& column, const QString& pDebut = QStringLiteral("DateDebut"),
                   const QString& pFin = QStringLiteral("DateFin")) const;
    // Sets the parameters condition() names; `minuit`: as midnight of the days (a timestamp).
    void poserParametres(Dataset* ds, const QString& pDebut = QStringLiteral("DateDebut"),
                         const QString& pFin = QStringLiteral("DateFin"),
                         bool minuit = false) const;
    // "from 2 Mar 2026 to 30 Jun 2026", "from 2 Mar 2026", "until 30 Jun 2026", or empty, in
    // the active language: what a printed list's title says of its period.
    QString texte() const;
};
