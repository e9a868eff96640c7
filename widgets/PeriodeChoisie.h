#pragma once

#include <QDate>
#include <QString>

class Dataset;
class DateEdit;

// The period two date pickers give a list: either bound may be left empty (a null date is an
// open bound), both bounds inclusive.
struct PeriodeChoisie
{
    QDate debut, fin;

    // Reads the pickers. Tells the user ("Invalide date range") and returns false when a
    // picker holds a text that is no date or when the end is before the start: nothing is to
    // be queried then.
    bool lire(const DateEdit* cboDebut, const DateEdit* cboFin);
    // The WHERE line on `column` naming the parameters `pDebut` and `pFin` ("BETWEEN", ">=" or
    // "<="); empty when both bounds are open.
    QString clause(const QString& column, const QString& pDebut = QStringLiteral("DateDebut"),
                   const QString& pFin = QStringLiteral("DateFin")) const;
    // The same condition without its WHERE, to be joined to others; empty when both bounds
    // are open.
    QString condition(const QString& column, const QString& pDebut = QStringLiteral("DateDebut"),
                      const QString& pFin = QStringLiteral("DateFin")) const;
    // Sets the parameters clause() names; `minuit`: as midnight of the days (a timestamp).
    void poserParametres(Dataset* ds, const QString& pDebut = QStringLiteral("DateDebut"),
                         const QString& pFin = QStringLiteral("DateFin"),
                         bool minuit = false) const;
};
