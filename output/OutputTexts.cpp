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

QString filterCsv()
{
    return tr2("Comma-separated values, UTF-8 (*.csv)",
               "Valeurs séparées par des virgules, UTF-8 (*.csv)");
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
    return tr2("%1 texts longer than %2 characters were cut to %2 characters: an Excel 4.0 "
               "cell holds no more. An Excel workbook (.xlsx) keeps them whole.",
               "%1 textes de plus de %2 caractères ont été coupés à %2 caractères : une cellule "
               "Excel 4.0 n'en contient pas plus. Un classeur Excel (.xlsx) les garde entiers.")
        .arg(number(count), number(maxChars));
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

} // namespace outtext
