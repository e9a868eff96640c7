/*
 * Reads a spreadsheet file into a list of sheets of text rows, choosing the reader from the file's
 * suffix. .xlsx/.xlsm and .ods files are opened as zip archives and their XML parts are walked
 * with QXmlStreamReader. .csv/.txt files are decoded as UTF-8, or as Windows-1252 when UTF-8
 * fails, then split on a separator guessed from their first lines. Each cell is put at its own
 * column and each row at its own row number, with gaps padded with empty texts, so positions in
 * the sheet are kept. Numbers become text as a spreadsheet shows them, and date cells become ISO
 * dates.
 */
#include "LectureTableur.h"

#include "ArchiveZip.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <cmath>

// The reader's texts, under one name for the translation
struct LectureTableur
{
    // Gives the reader a static tr() with the context LectureTableur, so all its messages share
    // one translation context.
    Q_DECLARE_TR_FUNCTIONS(LectureTableur)
};

namespace tableur {

namespace {

// One part of a zip archive; false when it is not there or cannot be read.
bool partie(const ArchiveZip& zip, const QString& nom, QByteArray* octets)
{
    return zip.lire(nom, octets);
}

// Checks that the file exists before opening it as a zip, so a missing file and a non-zip file get
// different messages; `erreur` must not be null, since it is written on failure.
bool ouvrir(ArchiveZip& zip, const QString& chemin, QString* erreur)
{
    if (!QFileInfo::exists(chemin)) {
        *erreur = LectureTableur::tr("The file %1 does not exist.").arg(chemin);
        return false;
    }
    if (!zip.ouvrir(chemin)) {
        *erreur = LectureTableur::tr(
                      "%1 is not a spreadsheet this program reads (it is not a zip archive).")
                      .arg(chemin);
        return false;
    }
    return true;
}

// Puts `valeur` in column `col` of `ligne`, filling the columns before it with empty texts.
void placer(QStringList& ligne, int col, const QString& valeur)
{
    // For example, a row of size 1 and col 3 gets two empty texts and then the value, giving size
    // 4; a col already present is overwritten in place.
    while (ligne.size() < col)
        ligne << QString();
    if (ligne.size() == col)
        ligne << valeur;
    else
        ligne[col] = valeur;
}

// Same padding as placer, but for whole rows: rows given out of order still land at their index,
// and a later row with the same index replaces the earlier one.
void placerLigne(QList<QStringList>& lignes, int index, QStringList ligne)
{
    while (lignes.size() < index)
        lignes << QStringList();
    if (lignes.size() == index)
        lignes << std::move(ligne);
    else
        lignes[index] = std::move(ligne);
}

// A whole number without decimals; others to 15 significant digits, as spreadsheets show.
QString texteNombre(double v)
{
    // The 1e15 bound keeps the cast to qint64 exact: 42.0 gives "42", 0.1 gives "0.1", and 1e15 or
    // infinity fall to the 'g' form.
    if (std::isfinite(v) && std::floor(v) == v && std::fabs(v) < 1e15)
        return QString::number(static_cast<qint64>(v));
    return QString::number(v, 'g', 15);
}

// --- .xlsx

// "B12" -> column 1 (from 0); -1 when not a reference
int colonneReference(QStringView ref)
{
    // Reads the letters as bijective base 26 and stops at the first character that is not a
    // capital letter: "AB12" gives 1, then 1*26+2 = 28, so column 27; "12" has no letters and
    // gives -1.
    int col = 0, n = 0;
    for (QChar c : ref) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            col = col * 26 + (c.unicode() - 'A' + 1);
            ++n;
        } else {
            break;
        }
    }
    return n ? col - 1 : -1;
}

// The text of an <si> or <is> element: its <t> runs, phonetic guides (<rPh>) left out.
QString texteRiche(QXmlStreamReader& xml)
{
    // Must be called with the reader on the start of the element; it reads up to the end element
    // with the same name. The rPh counter handles nested guides, so a <t> anywhere inside one is
    // skipped.
    QString t;
    const QString fin = xml.name().toString();
    int phonetique = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("rPh")) ++phonetique;
            if (xml.name() == QLatin1String("t") && !phonetique) t += xml.readElementText();
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("rPh")) --phonetique;
            if (xml.name() == fin) break;
        }
    }
    return t;
}

QStringList chainesPartagees(const QByteArray& octets)
{
    // Each <si> is appended in order, even when its text is empty, so list positions match the
    // indexes that t="s" cells hold.
    QStringList chaines;
    QXmlStreamReader xml(octets);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("si")) chaines << texteRiche(xml);
    }
    return chaines;
}

// Whether a number format shows a date or a time: the built-in ones, or a format of one's
// own with day, month, year, hour or second letters outside quotes and brackets.
bool formatDate(int id, const QString& code)
{
    // Backslash-escaped characters, quoted text and bracketed sections are passed over, so
    // "dd/mm/yyyy" is a date while "0.00" and a format whose only letters are in quotes are not.
    if ((id >= 14 && id <= 22) || (id >= 45 && id <= 47)) return true;
    if (code.isEmpty()) return false;
    bool guillemets = false;
    int crochets = 0;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('"')) guillemets = !guillemets;
        if (guillemets) continue;
        if (c == QLatin1Char('[')) ++crochets;
        if (c == QLatin1Char(']')) --crochets;
        if (crochets) continue;
        switch (c.toLower().unicode()) {
        case 'd':
        case 'm':
        case 'y':
        case 'h':
        case 's':
            return true;
        default:
            break;
        }
    }
    return false;
}

// For each cell style (the s attribute), whether it shows a date.
QList<bool> stylesDates(const QByteArray& octets)
{
    // The numFmt definitions must come before cellXfs in the part, since each xf looks up its
    // format code when read. A built-in id has no entry and gives an empty code. Only xf inside
    // cellXfs are counted, so a position in the list is the cell's s value.
    QHash<int, QString> formats;
    QList<bool> dates;
    QXmlStreamReader xml(octets);
    bool dansCellXfs = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("numFmt"))
                formats.insert(xml.attributes().value(QLatin1String("numFmtId")).toInt(),
                               xml.attributes().value(QLatin1String("formatCode")).toString());
            else if (xml.name() == QLatin1String("cellXfs"))
                dansCellXfs = true;
            else if (dansCellXfs && xml.name() == QLatin1String("xf")) {
                const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
                dates << formatDate(id, formats.value(id));
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs")) {
            dansCellXfs = false;
        }
    }
    return dates;
}

// A row's r is 1-based and becomes a 0-based index; without r the row goes after the last one. A
// cell without a usable r goes after the row's last column. A cell without s reads as 0, so it
// takes style 0's date flag. Empty values are not placed.
Feuille feuilleXlsx(const QByteArray& octets, const QStringList& chaines, const QList<bool>& dates,
                    bool calendrier1904)
{
    Feuille f;
    QXmlStreamReader xml(octets);
    QStringList ligne;
    int noLigne = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("row")) {
            ligne.clear();
            const auto r = xml.attributes().value(QLatin1String("r"));
            noLigne = r.isEmpty() ? f.lignes.size() : r.toInt() - 1;
        } else if (xml.isEndElement() && xml.name() == QLatin1String("row")) {
            if (noLigne >= 0) placerLigne(f.lignes, noLigne, ligne);
        } else if (xml.isStartElement() && xml.name() == QLatin1String("c")) {
            const QXmlStreamAttributes a = xml.attributes();
            const QString type = a.value(QLatin1String("t")).toString();
            const int style = a.value(QLatin1String("s")).toInt();
            int col = colonneReference(a.value(QLatin1String("r")));
            if (col < 0) col = ligne.size();
            QString v, inl;
            bool aV = false;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("v")) {
                    v = xml.readElementText();
                    aV = true;
                } else if (xml.isStartElement() && xml.name() == QLatin1String("is")) {
                    inl = texteRiche(xml);
                } else if (xml.isEndElement() && xml.name() == QLatin1String("c")) {
                    break;
                }
            }
            QString valeur;
            if (type == QLatin1String("s")) {
                const int i = v.toInt();
                // A shared-string index outside the list leaves the cell empty instead of failing.
                if (i >= 0 && i < chaines.size()) valeur = chaines[i];
            } else if (type == QLatin1String("inlineStr")) {
                valeur = inl;
            } else if (type == QLatin1String("str") || type == QLatin1String("e") ||
                       type == QLatin1String("d")) {
                valeur = v;
            } else if (type == QLatin1String("b")) {
                valeur = v == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
            } else if (aV) {
                bool ok = false;
                const double d = v.toDouble(&ok);
                if (!ok)
                    valeur = v;
                else if (style >= 0 && style < dates.size() && dates[style])
                    valeur = texteSerie(d, calendrier1904);
                else
                    valeur = texteNombre(d);
            }
            if (!valeur.isEmpty()) placer(ligne, col, valeur);
        }
    }
    return f;
}

// --- .ods

// The text of a cell: its paragraphs one per line, runs of spaces (text:s) and tabs kept.
QString texteCelluleOds(QXmlStreamReader& xml)
{
    // Must be called with the reader on a table-cell start. The depth count ends the loop right
    // after the cell's own end element. For example, two paragraphs "a" and "b" give "a\nb", and
    // text:s without text:c gives one space.
    QStringList paragraphes;
    QString courant;
    int profondeur = 1; // inside table:table-cell
    bool dansP = false;
    while (!xml.atEnd() && profondeur > 0) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++profondeur;
            const auto n = xml.name();
            if (n == QLatin1String("p") || n == QLatin1String("h")) {
                dansP = true;
                courant.clear();
            } else if (n == QLatin1String("s")) {
                const int c = xml.attributes().value(QLatin1String("text:c")).toInt();
                courant += QString(qMax(1, c), QLatin1Char(' '));
            } else if (n == QLatin1String("tab")) {
                courant += QLatin1Char('\t');
            } else if (n == QLatin1String("line-break")) {
                courant += QLatin1Char('\n');
            } else if (n == QLatin1String("annotation")) {
                xml.skipCurrentElement(); // a comment on the cell is not its text
                // skipCurrentElement consumes the annotation's end element, so this undoes the
                // increment made at its start.
                --profondeur;
            }
        } else if (xml.isEndElement()) {
            --profondeur;
            const auto n = xml.name();
            if (dansP && (n == QLatin1String("p") || n == QLatin1String("h"))) {
                paragraphes << courant;
                dansP = false;
            }
        } else if (xml.isCharacters() && dansP) {
            courant += xml.text();
        }
    }
    return paragraphes.join(QLatin1Char('\n'));
}

QList<Feuille> feuillesOds(const QByteArray& octets)
{
    // Only start elements are looked at here. A table starts a new sheet and resets the row count.
    // Rows found before any table are ignored.
    QList<Feuille> feuilles;
    QXmlStreamReader xml(octets);
    // rows and cells repeated with nothing in them (a sheet's unused million rows) are only
    // counted, and placed when something follows them
    int ligneCourante = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto n = xml.name();
        if (n == QLatin1String("table")) {
            Feuille f;
            f.nom = xml.attributes().value(QLatin1String("table:name")).toString();
            feuilles << f;
            ligneCourante = 0;
        } else if (n == QLatin1String("table-row") && !feuilles.isEmpty()) {
            int repetee =
                xml.attributes().value(QLatin1String("table:number-rows-repeated")).toInt();
            repetee = qMax(1, repetee);
            QStringList ligne;
            int col = 0;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("table-row")) break;
                if (!xml.isStartElement()) continue;
                const auto cn = xml.name();
                if (cn != QLatin1String("table-cell") &&
                    cn != QLatin1String("covered-table-cell")) {
                    xml.skipCurrentElement();
                    continue;
                }
                const QXmlStreamAttributes a = xml.attributes();
                const int rep =
                    qMax(1, a.value(QLatin1String("table:number-columns-repeated")).toInt());
                const QString type = a.value(QLatin1String("office:value-type")).toString();
                QString valeur = texteCelluleOds(xml);
                if (type == QLatin1String("date")) {
                    // the date itself, whatever format the sheet shows it in
                    const QString d = a.value(QLatin1String("office:date-value")).toString();
                    // A ten-character value holds only a date and is kept as it is. A date-time at
                    // midnight is shortened to its date, and any other keeps hours and minutes. An
                    // invalid value keeps the cell's shown text.
                    const QDateTime dt = QDateTime::fromString(d, Qt::ISODate);
                    if (d.size() == 10)
                        valeur = d;
                    else if (dt.isValid())
                        valeur = dt.time() == QTime(0, 0)
                                     ? dt.date().toString(Qt::ISODate)
                                     : dt.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
                } else if (type == QLatin1String("float") && valeur.isEmpty()) {
                    valeur = texteNombre(a.value(QLatin1String("office:value")).toDouble());
                }
                // At most 1024 copies of a repeated cell are placed, but col still advances by the
                // full count, so the next cell lands at its true column.
                if (!valeur.isEmpty())
                    for (int i = 0; i < rep && i < 1024; ++i)
                        placer(ligne, col + i, valeur);
                col += rep;
            }
            if (!ligne.isEmpty()) {
                // Placement of a repeated row is capped at 1024 copies, while ligneCourante moves
                // by the full count, so the rows after it keep their true numbers.
                for (int i = 0; i < repetee && i < 1024; ++i)
                    placerLigne(feuilles.last().lignes, ligneCourante + i, ligne);
            }
            ligneCourante += repetee;
        }
    }
    return feuilles;
}

// --- .csv

// Windows-1252's letters where Latin-1 has control codes (0x80 to 0x9F).
const char16_t cp1252[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                             0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                             0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                             0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

// Bytes 0x80 to 0x9F are looked up in the table, and every other byte is taken as the Unicode
// character of the same number, so this decoding never fails.
QString depuisWindows1252(const QByteArray& octets)
{
    QString s;
    s.reserve(octets.size());
    for (char c : octets) {
        const auto u = static_cast<unsigned char>(c);
        s += (u >= 0x80 && u < 0xA0) ? QChar(cp1252[u - 0x80]) : QChar(char16_t(u));
    }
    return s;
}

// Splits the text into records; `lignes` gets each record's first line number (from 0).
QList<QStringList> enregistrements(const QString& t, QChar sep, QList<int>* lignes)
{
    QList<QStringList> out;
    QStringList rec;
    QString champ;
    bool guillemets = false, debutChamp = true;
    int ligne = 0, debut = 0;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (guillemets) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < t.size() && t[i + 1] == QLatin1Char('"')) {
                    champ += c;
                    ++i;
                } else {
                    guillemets = false;
                }
            } else {
                if (c == QLatin1Char('\n')) ++ligne;
                champ += c;
            }
            continue;
        }
        if (c == QLatin1Char('"') && debutChamp) {
            guillemets = true;
            debutChamp = false;
        } else if (c == sep) {
            rec << champ;
            champ.clear();
            debutChamp = true;
        } else if (c == QLatin1Char('\r')) {
            // the \n that follows ends the record
        } else if (c == QLatin1Char('\n')) {
            rec << champ;
            out << rec;
            if (lignes) *lignes << debut;
            rec.clear();
            champ.clear();
            debutChamp = true;
            debut = ++ligne;
        } else {
            champ += c;
            debutChamp = false;
        }
    }
    // A last line without a newline is still a record, and "a," gives ["a",""]; text ending in a
    // newline adds no empty record.
    if (!champ.isEmpty() || !rec.isEmpty()) {
        rec << champ;
        out << rec;
        if (lignes) *lignes << debut;
    }
    return out;
}

// The separator that splits the first lines into the same number of fields, more than one;
// among several, the one giving the most fields.
QChar separateur(const QString& t)
{
    // Only the first 20000 characters and their first 20 records are tried. A record cut by that
    // limit is dropped. A count kept by every record scores fields × 1000, and otherwise the first
    // record's count. Ties keep the earlier candidate: "a;b,c\n1;2,3" scores 2000 for both ';' and
    // ',' and gives ';'. A comma is returned when no candidate gives more than one field.
    const QString debut = t.left(20000);
    QChar meilleur = QLatin1Char(',');
    int meilleurScore = 0;
    for (QChar s : {QLatin1Char(';'), QLatin1Char('\t'), QLatin1Char(','), QLatin1Char('|')}) {
        QList<QStringList> recs = enregistrements(debut, s, nullptr);
        if (t.size() > debut.size() && recs.size() > 1) recs.removeLast(); // cut short
        int n = -1;
        bool regulier = true;
        for (const QStringList& r : std::as_const(recs).mid(0, 20)) {
            if (r.size() == 1 && r.first().isEmpty()) continue; // empty line
            if (n < 0)
                n = r.size();
            else if (r.size() != n)
                regulier = false;
        }
        const int score = n > 1 ? n * (regulier ? 1000 : 1) : 0;
        if (score > meilleurScore) {
            meilleurScore = score;
            meilleur = s;
        }
    }
    return meilleur;
}

// The decimal mark of the numbers in the fields: a comma when "3,5" is found and not "3.5".
QChar decimale(const QList<QStringList>& recs)
{
    // Counts fields that are wholly a number with a comma or a point and one decimal part; ties go
    // to the point. For example, "3,5", "2,0" and "1.5" give 2 against 1, so a comma.
    static const QRegularExpression virgule(QStringLiteral("^-?\\d+,\\d+$"));
    static const QRegularExpression point(QStringLiteral("^-?\\d+\\.\\d+$"));
    int v = 0, p = 0;
    for (const QStringList& r : recs)
        for (const QString& c : r) {
            const QString t = c.trimmed();
            if (virgule.match(t).hasMatch()) ++v;
            if (point.match(t).hasMatch()) ++p;
        }
    return v > p ? QLatin1Char(',') : QLatin1Char('.');
}

} // namespace

// Counts days from 1899-12-30, or 1904-01-01 in the 1904 system, and the fraction of a day as
// seconds rounded to whole seconds. A fraction that rounds to 0 or to a full day gives only the
// date of the whole part. For example, 0.75 in the 1900 system gives "18:00" alone. Seconds are
// never shown.
QString texteSerie(double serie, bool calendrier1904)
{
    const QDate base = calendrier1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    const qint64 jours = static_cast<qint64>(std::floor(serie));
    const QDate d = base.addDays(jours);
    const int secondes = qRound((serie - std::floor(serie)) * 86400.0);
    if (secondes <= 0 || secondes >= 86400) return d.toString(Qt::ISODate);
    const QTime t = QTime(0, 0).addSecs(secondes);
    if (jours == 0 && !calendrier1904) return t.toString(QStringLiteral("HH:mm")); // a time only
    return d.toString(Qt::ISODate) + QLatin1Char(' ') + t.toString(QStringLiteral("HH:mm"));
}

// The workbook and its relations part are required, while shared strings and styles are optional.
// Sheets come out in workbook order, each named as in the workbook. `feuilles` is cleared only
// once the workbook has been read.
bool lireXlsx(const QString& chemin, QList<Feuille>* feuilles, QString* erreur)
{
    ArchiveZip zip;
    if (!ouvrir(zip, chemin, erreur)) return false;
    QByteArray classeur, liens;
    if (!partie(zip, QStringLiteral("xl/workbook.xml"), &classeur) ||
        !partie(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), &liens)) {
        *erreur = LectureTableur::tr("%1 is not an Excel workbook (.xlsx).").arg(chemin);
        return false;
    }
    QByteArray octets;
    QStringList chaines;
    if (partie(zip, QStringLiteral("xl/sharedStrings.xml"), &octets))
        chaines = chainesPartagees(octets);
    QList<bool> dates;
    if (partie(zip, QStringLiteral("xl/styles.xml"), &octets)) dates = stylesDates(octets);

    QHash<QString, QString> cibles; // relation id -> part
    QXmlStreamReader rels(liens);
    while (!rels.atEnd()) {
        rels.readNext();
        if (rels.isStartElement() && rels.name() == QLatin1String("Relationship")) {
            QString cible = rels.attributes().value(QLatin1String("Target")).toString();
            // Relation targets are relative to xl/ unless they start with '/', which makes them
            // relative to the archive root.
            cible =
                cible.startsWith(QLatin1Char('/')) ? cible.mid(1) : QStringLiteral("xl/") + cible;
            cibles.insert(rels.attributes().value(QLatin1String("Id")).toString(), cible);
        }
    }
    bool calendrier1904 = false;
    QList<QPair<QString, QString>> noms; // sheet name, part
    QXmlStreamReader wb(classeur);
    while (!wb.atEnd()) {
        wb.readNext();
        if (!wb.isStartElement()) continue;
        if (wb.name() == QLatin1String("workbookPr")) {
            const auto v = wb.attributes().value(QLatin1String("date1904"));
            calendrier1904 = v == QLatin1String("1") || v == QLatin1String("true");
        } else if (wb.name() == QLatin1String("sheet")) {
            QString id;
            // The relation id is matched by its local name "id" whatever prefix the workbook gives
            // it.
            for (const QXmlStreamAttribute& a : wb.attributes())
                if (a.name() == QLatin1String("id")) id = a.value().toString(); // r:id
            noms.append(
                {wb.attributes().value(QLatin1String("name")).toString(), cibles.value(id)});
        }
    }
    feuilles->clear();
    for (const auto& [nom, part] : noms) {
        if (part.isEmpty() || !partie(zip, part, &octets)) continue; // a chart sheet
        Feuille f = feuilleXlsx(octets, chaines, dates, calendrier1904);
        f.nom = nom;
        *feuilles << f;
    }
    if (feuilles->isEmpty()) {
        *erreur = LectureTableur::tr("%1 has no sheet to read.").arg(chemin);
        return false;
    }
    return true;
}

// Every sheet comes from content.xml, in document order. `feuilles` is replaced, and an error is
// set when it comes out empty.
bool lireOds(const QString& chemin, QList<Feuille>* feuilles, QString* erreur)
{
    ArchiveZip zip;
    if (!ouvrir(zip, chemin, erreur)) return false;
    QByteArray contenu;
    if (!partie(zip, QStringLiteral("content.xml"), &contenu)) {
        *erreur = LectureTableur::tr("%1 is not an OpenDocument spreadsheet (.ods).").arg(chemin);
        return false;
    }
    *feuilles = feuillesOds(contenu);
    if (feuilles->isEmpty()) {
        *erreur = LectureTableur::tr("%1 has no sheet to read.").arg(chemin);
        return false;
    }
    return true;
}

// A UTF-8 byte-order mark is dropped. If any byte sequence is not valid UTF-8, the whole file is
// read again as Windows-1252, and encodage records which was used.
Feuille lireCsv(const QByteArray& octets)
{
    Feuille f;
    QByteArray b = octets;
    if (b.startsWith("\xEF\xBB\xBF")) b.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString t = utf8.decode(b);
    if (utf8.hasError()) {
        t = depuisWindows1252(b);
        f.encodage = QStringLiteral("Windows-1252");
    } else {
        f.encodage = QStringLiteral("UTF-8");
    }
    f.separateur = separateur(t);
    QList<int> lignes;
    const QList<QStringList> recs = enregistrements(t, f.separateur, &lignes);
    for (int i = 0; i < recs.size(); ++i) {
        const QStringList& r = recs[i];
        if (r.size() == 1 && r.first().isEmpty()) continue; // an empty line keeps its place
        placerLigne(f.lignes, lignes[i], r);
    }
    // The decimal mark is judged from every field of every placed row.
    f.decimale = decimale(f.lignes);
    return f;
}

bool lire(const QString& chemin, QList<Feuille>* feuilles, QString* erreur)
{
    // The suffix is compared in lower case. A .csv or .txt file is read whole into memory, and the
    // single sheet is named after the file's complete base name.
    const QString suffixe = QFileInfo(chemin).suffix().toLower();
    if (suffixe == QLatin1String("xlsx") || suffixe == QLatin1String("xlsm"))
        return lireXlsx(chemin, feuilles, erreur);
    if (suffixe == QLatin1String("ods")) return lireOds(chemin, feuilles, erreur);
    if (suffixe == QLatin1String("csv") || suffixe == QLatin1String("txt")) {
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly)) {
            *erreur = LectureTableur::tr("%1 cannot be read.\n%2").arg(chemin, f.errorString());
            return false;
        }
        Feuille feuille = lireCsv(f.readAll());
        feuille.nom = QFileInfo(chemin).completeBaseName();
        *feuilles = {feuille};
        return true;
    }
    *erreur = LectureTableur::tr("%1 is not a .xlsx, .ods or .csv file.").arg(chemin);
    return false;
}

} // namespace tableur
