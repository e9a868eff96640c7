#pragma once

#include "dataset/Periode.h"

#include <QDate>
#include <QString>

class Dataset;
class DateEdit;
class TqzDM;

// Lists the rows of `ds` whose `colonneDate` lies in the period of the two pickers (both
// bounds inclusive, either may be left empty): `ligne1` is the SELECT line. Tells the user
// when no date is given, when the end is before the start or when the list cannot be read.
// Returns whether the list was replaced, and the period in `shown`.
bool AfficherPeriode(TqzDM* dm, Dataset* ds, const QString& ligne1, const QString& colonneDate,
                     const DateEdit* debut, const DateEdit* fin, Periode* shown = nullptr);
