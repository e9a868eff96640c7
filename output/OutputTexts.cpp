/*
 * Builds the texts that printing and export show the user, each through tr() in one translation
 * context named OutputTexts. Paths go through shown() so they read with the platform's separators,
 * and counts go through number() so they follow the active locale. The functions share no state
 * and may be called in any order.
 */
#include "OutputTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace {
// the context of these texts in the translation file
class OutputTexts
{
    // Gives the class a static tr() without making it a QObject; the class name is the context
    // under which the translation file records these texts.
    Q_DECLARE_TR_FUNCTIONS(OutputTexts)
};

QString shown(const QString& path)
{
    // On Windows "C:/data/list.xls" is shown as "C:\data\list.xls"; elsewhere the path is shown
    // unchanged.
    return QDir::toNativeSeparators(path);
}
QString number(qint64 n)
{
    // A default QLocale follows the application's default locale, so 1048577 is shown with that
    // locale's thousands separators.
    return QLocale().toString(n);
}
} // namespace

namespace outtext {

QString exportCaption()
{
    return OutputTexts::tr("Export the list");
}

QString filterBiff4()
{
    return OutputTexts::tr("Excel 4.0 worksheet (*.xls)");
}

QString filterXlsx()
{
    return OutputTexts::tr("Excel workbook (*.xlsx)");
}

QString filterCsv(bool semicolons)
{
    // Both texts end in the same "*.csv" pattern; only the wording, which tells the separator and
    // the decimal mark, differs.
    if (semicolons)
        return OutputTexts::tr(
            "CSV, semicolon-separated, decimal comma, dates yyyy-mm-dd, UTF-8 (*.csv)");
    return OutputTexts::tr("CSV, comma-separated, decimal point, dates yyyy-mm-dd, UTF-8 (*.csv)");
}

QString exportFailed(const QString& path, const QString& reason)
{
    // The two-argument arg() fills %1 and %2 in a single pass, so a path that itself contains "%2"
    // is not replaced by the reason.
    return OutputTexts::tr("The list could not be saved to \"%1\":\n%2").arg(shown(path), reason);
}

QString printFailed(const QString& reason)
{
    return OutputTexts::tr("The list could not be printed:\n%1").arg(reason);
}

QString replaceFile(const QString& path)
{
    return OutputTexts::tr("\"%1\" already exists. Do you want to replace it?").arg(shown(path));
}

QString saveWithExtension(const QString& typed, const QString& path)
{
    return OutputTexts::tr(
               "\"%1\" is not the name of a spreadsheet file of the chosen type. Save the list "
               "as \"%2\"?")
        .arg(shown(typed), shown(path));
}

QString tooManyRows(qint64 rows, qint64 maxRows, const QString& xlsxPath, bool replaces)
{
    QString t = OutputTexts::tr(
                    "The list has %1 rows with its headings, more than the %2 an Excel 4.0 "
                    "worksheet holds. Save the whole list as an Excel workbook, \"%3\", instead?")
                    .arg(number(rows), number(maxRows), shown(xlsxPath));
    // The notice is a sentence of its own, translated once and appended only when the workbook
    // name is already taken; the column message below reuses it.
    if (replaces) t += QLatin1Char(' ') + OutputTexts::tr("The file of that name is replaced.");
    return t;
}

QString tooManyColumns(int columns, int maxColumns, const QString& xlsxPath, bool replaces)
{
    QString t =
        OutputTexts::tr("The list has %1 columns, more than the %2 an Excel 4.0 worksheet holds. "
                        "Save the whole list as an Excel workbook, \"%3\", instead?")
            .arg(number(columns), number(maxColumns), shown(xlsxPath));
    if (replaces) t += QLatin1Char(' ') + OutputTexts::tr("The file of that name is replaced.");
    return t;
}

// `count` only picks the source text. tr() then puts `count` in place of %n, and arg() fills both
// %1 markers with maxChars, because arg() replaces every occurrence of the lowest marker. With
// count 3, the plural text is used and both places read maxChars.
QString textsCut(int count, int maxChars)
{
    // one source text per English form; each language's own plural rule picks its form
    // (French takes the singular for 0 and 1, English for 1 alone)
    if (count == 1)
        return OutputTexts::tr("%n text longer than %1 characters was cut to %1 characters: an "
                               "Excel 4.0 cell holds no more. An Excel workbook (.xlsx) keeps it "
                               "whole.",
                               nullptr, count)
            .arg(number(maxChars));
    return OutputTexts::tr("%n texts longer than %1 characters were cut to %1 characters: an "
                           "Excel 4.0 cell holds no more. An Excel workbook (.xlsx) keeps them "
                           "whole.",
                           nullptr, count)
        .arg(number(maxChars));
}

QString readingRows()
{
    return OutputTexts::tr("Reading the list…");
}

QString savingRows()
{
    return OutputTexts::tr("Saving the list…");
}

QString layingOutPages()
{
    return OutputTexts::tr("Laying out the pages…");
}

QString cancel()
{
    return OutputTexts::tr("Cancel");
}

QString pageOfPages(int page, int pages)
{
    // Each arg() fills the lowest marker left: page 2 of 5 gives "page 2 / 5".
    return QStringLiteral("page %1 / %2").arg(page).arg(pages);
}

QString groupContinued(const QString& groupText)
{
    return OutputTexts::tr("%1 (continued)").arg(groupText);
}

QString titleDate(const QDate& date)
{
    return QLocale().toString(date, QStringLiteral("d MMM yyyy"));
}

} // namespace outtext
