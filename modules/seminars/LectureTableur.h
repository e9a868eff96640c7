#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Spreadsheets read as rows of texts: .xlsx (Office Open XML) and .ods (OpenDocument), both zip
// archives of XML parts, and .csv. A cell reads as a spreadsheet program shows it: a shared
// string as its text, a date stored as a serial number as the date (2026-03-02), a whole
// number without decimals; an empty cell as an empty text. Rows keep their place, so that
// row i is the spreadsheet's line i + 1 even after empty lines.
namespace tableur {

struct Feuille
{
    QString nom;
    QList<QStringList> lignes;
    // .csv only: what was found in the text
    QChar separateur, decimale;
    QString encodage; // "UTF-8" or "Windows-1252"
};

// Reads every sheet of the file (a .csv is one sheet named after the file); false with the
// reason, in the user's language, in `erreur`.
bool lire(const QString& chemin, QList<Feuille>* feuilles, QString* erreur);

bool lireXlsx(const QString& chemin, QList<Feuille>* feuilles, QString* erreur);
bool lireOds(const QString& chemin, QList<Feuille>* feuilles, QString* erreur);
// A .csv's bytes: UTF-8 when they are valid UTF-8 (with or without its mark), Windows-1252
// otherwise; the separator (; , tab or |) and the decimal mark found in the lines.
Feuille lireCsv(const QByteArray& octets);

// The date of a spreadsheet's serial number (days since 1899-12-30, or 1904-01-01 in a
// workbook that counts from 1904).
QString texteSerie(double serie, bool calendrier1904);

} // namespace tableur
