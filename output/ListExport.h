#pragma once

#include "SheetWriter.h"

#include <QString>

class Grid;
class GridContent;

// Saving a grid's content as a spreadsheet file: the pieces ExporterListe is made of, open to
// tests and to commands that know their file name already.
namespace ListExport {

struct Outcome
{
    enum Status
    {
        Written,
        Cancelled,
        Failed
    };
    Status status = Failed;
    QString path;  // the file written
    QString error; // the system's reason when it failed
    int textsCut = 0;
};

QString extension(SheetFormat format); // ".xls"
QString filterOf(SheetFormat format);
QString filters(); // every filter of the save dialog, Excel 4.0 first
// The format a chosen name asks for: its extension decides; a name without a known extension
// takes the chosen filter's.
SheetFormat formatFor(const QString& path, const QString& filter);
// The name with the format's extension when it has none of the known ones.
QString withExtension(const QString& path, SheetFormat format);
// The name suggested to the save dialog for a grid ("GrilleListeSeminaires" -> ListeSeminaires).
QString suggestedName(const Grid* grid);

SheetLayout layoutOf(const GridContent& content, const QString& sheetName);

// Writes every record of the content, in order, under a temporary name renamed to `path` at the
// end; progress is shown for a long list and may stop it. Shows no message.
Outcome write(const GridContent& content, const QString& path, SheetFormat format,
              const QString& sheetName = QString());

} // namespace ListExport
