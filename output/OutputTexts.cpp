#include "OutputTexts.h"

#include "TqzDM.h"

#include <QDir>
#include <QLocale>

namespace {
bool french()
{
    TqzDM* dm = qzDM();
    return dm && dm->activeLanguage() == cat::French;
}
QString tr2(const char* english, const char* frenchText)
{
    return QString::fromUtf8(french() ? frenchText : english);
}
QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}
QString number(qint64 n)
{
    return QLocale().toString(n);
}
} // namespace

namespace outtext {

QString exportCaption()
{
    return tr2("Export the list", "Exporter la liste");
}

QString filterBiff4()
{
    return tr2("Excel 4.0 worksheet (*.xls)", "Feuille Excel 4.0 (*.xls)");
}

QString filterXlsx()
{
    return tr2("Excel workbook (*.xlsx)", "Classeur Excel (*.xlsx)");
}

QString filterCsv(bool semicolons)
{
    if (semicolons)
        return tr2("CSV, semicolon-separated, decimal comma, dates yyyy-mm-dd, UTF-8 (*.csv)",
                   "CSV, séparateur point-virgule, virgule décimale, dates aaaa-mm-jj, UTF-8 "
                   "(*.csv)");
    return tr2("CSV, comma-separated, decimal point, dates yyyy-mm-dd, UTF-8 (*.csv)",
               "CSV, séparateur virgule, point décimal, dates aaaa-mm-jj, UTF-8 (*.csv)");
}

QString exportFailed(const QString& path, const QString& reason)
{
    return tr2("The list could not be saved to \"%1\":\n%2",
               "La liste n'a pas pu être enregistrée dans « %1 » :\n%2")
        .arg(shown(path), reason);
}

QString printFailed(const QString& reason)
{
    return tr2("The list could not be printed:\n%1", "La liste n'a pas pu être imprimée :\n%1")
        .arg(reason);
}

QString replaceFile(const QString& path)
{
    return tr2("\"%1\" already exists. Do you want to replace it?",
               "« %1 » existe déjà. Voulez-vous le remplacer ?")
        .arg(shown(path));
}

QString saveWithExtension(const QString& typed, const QString& path)
{
    return tr2("\"%1\" is not the name of a spreadsheet file of the chosen type. Save the list "
               "as \"%2\"?",
               "« %1 » n'est pas le nom d'un fichier du type de classeur choisi. Enregistrer la "
               "liste sous « %2 » ?")
        .arg(shown(typed), shown(path));
}

QString tooManyRows(qint64 rows, qint64 maxRows, const QString& xlsxPath, bool replaces)
{
    QString t = tr2("The list has %1 rows with its headings, more than the %2 an Excel 4.0 "
                    "worksheet holds. Save the whole list as an Excel workbook, \"%3\", instead?",
                    "La liste compte %1 lignes avec ses en-têtes, plus que les %2 d'une feuille "
                    "Excel 4.0. Enregistrer toute la liste dans un classeur Excel, « %3 », "
                    "à la place ?")
                    .arg(number(rows), number(maxRows), shown(xlsxPath));
    if (replaces)
        t += QLatin1Char(' ') + tr2("The file of that name is replaced.",
                                    "Le fichier de ce nom est remplacé.");
    return t;
}

QString tooManyColumns(int columns, int maxColumns, const QString& xlsxPath, bool replaces)
{
    QString t = tr2("The list has %1 columns, more than the %2 an Excel 4.0 worksheet holds. "
                    "Save the whole list as an Excel workbook, \"%3\", instead?",
                    "La liste compte %1 colonnes, plus que les %2 d'une feuille Excel 4.0. "
                    "Enregistrer toute la liste dans un classeur Excel, « %3 », à la place ?")
                    .arg(number(columns), number(maxColumns), shown(xlsxPath));
    if (replaces)
        t += QLatin1Char(' ') + tr2("The file of that name is replaced.",
                                    "Le fichier de ce nom est remplacé.");
    return t;
}

QString textsCut(int count, int maxChars)
{
    // French takes the singular for 0 and 1, English for 1 alone
    const bool one = french() ? count <= 1 : count == 1;
    const char* english =
        one ? "%1 text longer than %2 characters was cut to %2 characters: an Excel 4.0 cell "
              "holds no more. An Excel workbook (.xlsx) keeps it whole."
            : "%1 texts longer than %2 characters were cut to %2 characters: an Excel 4.0 cell "
              "holds no more. An Excel workbook (.xlsx) keeps them whole.";
    const char* frenchText =
        one ? "%1 texte de plus de %2 caractères a été coupé à %2 caractères : une cellule "
              "Excel 4.0 n'en contient pas plus. Un classeur Excel (.xlsx) le garde entier."
            : "%1 textes de plus de %2 caractères ont été coupés à %2 caractères : une cellule "
              "Excel 4.0 n'en contient pas plus. Un classeur Excel (.xlsx) les garde entiers.";
    return tr2(english, frenchText).arg(number(count), number(maxChars));
}

QString readingRows()
{
    return tr2("Reading the list…", "Lecture de la liste…");
}

QString savingRows()
{
    return tr2("Saving the list…", "Enregistrement de la liste…");
}

QString layingOutPages()
{
    return tr2("Laying out the pages…", "Mise en page…");
}

QString cancel()
{
    return tr2("Cancel", "Annuler");
}

QString pageOfPages(int page, int pages)
{
    return QStringLiteral("page %1 / %2").arg(page).arg(pages);
}

QString groupContinued(const QString& groupText)
{
    return tr2("%1 (continued)", "%1 (suite)").arg(groupText);
}

QString titleDate(const QDate& date)
{
    const QLocale locale = french() ? QLocale(QLocale::French, QLocale::France)
                                    : QLocale(QLocale::English, QLocale::UnitedKingdom);
    return locale.toString(date, QStringLiteral("d MMM yyyy"));
}

} // namespace outtext
