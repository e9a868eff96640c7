#pragma once

#include <QDate>
#include <QString>

// The texts printing and export show, in the active language: tr() texts translated in the
// program's translation file like every window's. The message catalogue holds the texts every
// module shares; these belong to output alone.
namespace outtext {

QString exportCaption();
QString filterBiff4();
QString filterXlsx();
// Says how the file is written, so the user knows how a spreadsheet reads it: the separator
// (semicolons where decimals take a comma, else commas), the decimal mark and ISO dates.
QString filterCsv(bool semicolons);
// `reason` is the system's own text ("No space left on device").
QString exportFailed(const QString& path, const QString& reason);
QString printFailed(const QString& reason);
// A list larger than an Excel 4.0 worksheet: offers the workbook `xlsxPath` instead.
// The extension of the chosen type was added to the typed name: asked before a file is
// replaced, or before a name with another extension gets a second one.
QString replaceFile(const QString& path);
QString saveWithExtension(const QString& typed, const QString& path);
QString tooManyRows(qint64 rows, qint64 maxRows, const QString& xlsxPath, bool replaces);
QString tooManyColumns(int columns, int maxColumns, const QString& xlsxPath, bool replaces);
QString textsCut(int count, int maxChars);
QString readingRows();
QString savingRows();
QString layingOutPages();
QString cancel();
// Page footer: "page n / m".
QString pageOfPages(int page, int pages);
// A group header repeated at the top of the page its group goes on to.
QString groupContinued(const QString& groupText);
// A date in a printed title, in the active language: "2 Mar 2026", "2 mars 2026".
QString titleDate(const QDate& date);

} // namespace outtext
