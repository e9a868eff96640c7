/*
 * exporter() cleans the offered file name and asks for a path. It then lets the caller's callback
 * read the days on the module's database session, and builds the file's text with the centre's
 * domain before saving it. valeurCourante() reads one field of a grid's current row.
 */
#include "ExportCalendrier.h"

#include "Catalogue.h"
#include "Dialogs.h"
#include "Grid.h"
#include "TqzDM.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace calendrier {

void exporter(TqzDM* dm, const QString& nomFichier, const QString& nomCalendrier,
              const std::function<QList<Jour>(Session*)>& jours)
{
    QString filtre = QCoreApplication::translate("Calendrier", "iCalendar files (*.ics)");
    QString nom = nomFichier;
    // a name a file system takes: no folder separators or reserved characters
    static const QString interdits = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : nom)
        if (interdits.contains(c)) c = QLatin1Char('-');
    QString path = Dialogs::handler().saveFileName(
        QCoreApplication::translate("Calendrier", "Export to calendar"),
        QDir(QDir::homePath()).filePath(nom + QStringLiteral(".ics")), filtre, &filtre);
    if (path.isEmpty()) return;
    // ".ics" is added only when the chosen name has no suffix, so "x.txt" is kept as given.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".ics");
    QString error;
    try {
        Session* session = dm->qzDatabase();
        const QList<Jour> j = jours(session);
        // A database error while reading or building shows the standard exception message. Only a
        // failed save reaches the message naming the path and the reason.
        if (enregistrer(ecrire(j, domaineCentre(session), nomCalendrier), path, &error)) return;
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
        return;
    }
    Dialogs::message(
        QCoreApplication::translate("Calendrier", "The calendar could not be saved to %1.\n%2")
            .arg(QDir::toNativeSeparators(path), error));
}

QString valeurCourante(const Grid* grille, const QString& champ)
{
    const Dataset* ds = grille ? grille->dataset() : nullptr;
    const int row = grille ? grille->currentRow() : -1;
    // A missing grid, an inactive dataset or an out-of-range row gives an empty string.
    if (!ds || !ds->isActive() || row < 0 || row >= ds->rowCount()) return QString();
    return ds->value(row, champ).toString().trimmed();
}

} // namespace calendrier
