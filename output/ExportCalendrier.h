#pragma once

#include "Calendrier.h"

#include <functional>

class Grid;
class QWidget;
class TqzDM;

namespace calendrier {

// "Export to calendar...": asks where to save (the dialog seam's save dialog, `nomFichier`
// offered in the home folder), reads the days and saves them; a failure is told. Nothing
// happens when the user cancels.
void exporter(TqzDM* dm, const QString& nomFichier, const QString& nomCalendrier,
              const std::function<QList<Jour>(Session*)>& jours);

// The value of `champ` in the grid's current row; empty when the grid shows no row.
QString valeurCourante(const Grid* grille, const QString& champ);

} // namespace calendrier
