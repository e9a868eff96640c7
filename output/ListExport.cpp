/*
 * Exports a grid's list as a spreadsheet file. The save dialog's path and chosen filter fix the
 * format and the extension. The grid's columns map to typed sheet columns, and each record row
 * goes through a SheetWriter into an AtomicFile's temporary file, which is committed only after
 * the writer has finished and been released. ExporterListe drives the whole sequence: it confirms
 * renamed or replaced files, fetches every row, and switches to the workbook format when Biff4's
 * limits are exceeded. g_lastDir carries the last used folder from one export to the next.
 */
#include "ListExport.h"

#include "AtomicFile.h"
#include "Biff4Writer.h"
#include "CsvWriter.h"
#include "Dialogs.h"
#include "Grid.h"
#include "GridContent.h"
#include "OutputTexts.h"
#include "PrintLinks.h"
#include "Progress.h"

#include <QDir>
#include <QFileInfo>

namespace ListExport {

// Biff4 leaves the switch and gets ".xls" after it, as does any format value that is not listed.
QString extension(SheetFormat format)
{
    switch (format) {
    case SheetFormat::Xlsx:
        return QStringLiteral(".xlsx");
    case SheetFormat::Csv:
        return QStringLiteral(".csv");
    case SheetFormat::Biff4:
        break;
    }
    return QStringLiteral(".xls");
}

QString filterOf(SheetFormat format)
{
    switch (format) {
    case SheetFormat::Xlsx:
        return outtext::filterXlsx();
    case SheetFormat::Csv:
        // The CSV filter text depends on whether the user's CSV convention separates fields with
        // ';'.
        return outtext::filterCsv(CsvConvention::user().separator == QLatin1Char(';'));
    case SheetFormat::Biff4:
        break;
    }
    return outtext::filterBiff4();
}

// The filters are joined with ";;" as the file dialog expects, and Biff4 comes first.
QString filters()
{
    return filterOf(SheetFormat::Biff4) + QStringLiteral(";;") + filterOf(SheetFormat::Xlsx) +
           QStringLiteral(";;") + filterOf(SheetFormat::Csv);
}

namespace {
// The suffix check ignores case, and format may be null when only the yes/no answer is needed;
// ".xlsx" does not end with ".xls", so the order of the checks is harmless.
bool knownExtension(const QString& path, SheetFormat* format)
{
    for (SheetFormat f : {SheetFormat::Biff4, SheetFormat::Xlsx, SheetFormat::Csv})
        if (path.endsWith(extension(f), Qt::CaseInsensitive)) {
            if (format) *format = f;
            return true;
        }
    return false;
}
} // namespace

// A known typed extension outranks the chosen filter, so "a.csv" saved under the workbook filter
// is CSV. An unknown filter falls back to Biff4.
SheetFormat formatFor(const QString& path, const QString& filter)
{
    SheetFormat f = SheetFormat::Biff4;
    if (knownExtension(path, &f)) return f;
    if (filter == filterOf(SheetFormat::Xlsx)) return SheetFormat::Xlsx;
    if (filter == filterOf(SheetFormat::Csv)) return SheetFormat::Csv;
    return SheetFormat::Biff4;
}

// The extension is appended only when none is known, so "notes.txt" becomes "notes.txt.xls" for
// Biff4.
QString withExtension(const QString& path, SheetFormat format)
{
    return knownExtension(path, nullptr) ? path : path + extension(format);
}

QString suggestedName(const Grid* grid)
{
    QString name = grid ? grid->objectName() : QString();
    // "GrilleClients" gives "Clients", while a name that is exactly "Grille" stays as it is. A
    // null grid or an empty name gives "Liste".
    if (name.startsWith(QLatin1String("Grille")) && name.size() > 6) name = name.mid(6);
    return name.isEmpty() ? QStringLiteral("Liste") : name;
}

SheetLayout layoutOf(const GridContent& content, const QString& sheetName)
{
    SheetLayout layout;
    layout.headings = content.headingsShown();
    layout.records = content.recordCount();
    layout.sheetName = sheetName;
    for (const GridContent::Column& c : content.columns()) {
        SheetColumn col;
        col.title = c.title;
        switch (c.kind) {
        case fb::Column::Integer:
        case fb::Column::BigInt:
            col.type = SheetCell::Integer;
            col.decimals = 0;
            break;
        case fb::Column::Decimal:
            col.type = SheetCell::Number;
            // A negative scale gives the number of decimals, so scale -2 gives 2; a zero or
            // positive scale gives 0.
            col.decimals = qMax(0, -c.scale);
            break;
        case fb::Column::Float:
            col.type = SheetCell::Number;
            break;
        // Date and time kinds set only the moment here, leaving the type as SheetColumn sets it.
        case fb::Column::Date:
            col.moment = SheetColumn::Date;
            break;
        case fb::Column::Time:
            col.moment = SheetColumn::Time;
            break;
        case fb::Column::Timestamp:
            col.moment = SheetColumn::DateTime;
            break;
        default:
            col.type = SheetCell::Text;
            break;
        }
        // about 7 screen pixels to a character of the sheet's 10-point font
        col.widthChars = qBound(4, (c.widthPx + 6) / 7, 100);
        layout.columns << col;
    }
    return layout;
}

namespace {
// A bare time is placed on a fixed day and a bare date at midnight; any other type gives an
// invalid moment.
QDateTime momentOf(const QVariant& v)
{
    switch (v.userType()) {
    case QMetaType::QDate:
        return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QTime:
        return QDateTime(QDate(2000, 1, 1), v.toTime());
    case QMetaType::QDateTime:
        return v.toDateTime();
    default:
        return QDateTime();
    }
}
} // namespace

Outcome write(const GridContent& content, const QString& path, SheetFormat format,
              const QString& sheetName)
{
    Outcome out;
    out.path = path;
    const SheetLayout layout = layoutOf(content, sheetName);
    AtomicFile file(path); // outlives the writer: its file is closed before the temporary goes
    std::unique_ptr<SheetWriter> writer = SheetWriter::make(format);
    // Each failure records the reason and returns a copy of the outcome, so the temporary file is
    // never committed.
    auto failed = [&](const QString& reason) {
        out.status = Outcome::Failed;
        out.error = reason;
        return out;
    };
    if (!file.create()) return failed(file.errorString());
    // The reported path becomes the file's target, which may differ from the requested one.
    out.path = file.target();
    ProgressScope progress(outtext::savingRows(), layout.records, layout.records);
    if (!writer->begin(file.tempPath(), layout)) return failed(writer->errorString());

    const int n = int(layout.columns.size());
    // The cells are reused for every row; every branch below sets each cell again, so no value
    // carries over from the previous row.
    QVector<SheetCell> cells(n);
    qint64 done = 0;
    const int entries = content.entryCount();
    for (int e = 0; e < entries; ++e) {
        const int row = content.datasetRow(e);
        if (row < 0) continue; // group rows are not records
        for (int c = 0; c < n; ++c) {
            SheetCell& cell = cells[c];
            const QVariant v = content.value(row, c);
            if (v.isNull()) {
                cell.setEmpty();
                continue;
            }
            bool ok = false;
            // Numeric columns try a numeric conversion first; an integer column holding "abc"
            // falls through to text.
            if (layout.columns[c].type == SheetCell::Integer) {
                const qint64 i = v.toLongLong(&ok);
                if (ok) cell.setInteger(i);
            } else if (layout.columns[c].type == SheetCell::Number) {
                const double d = v.toDouble(&ok);
                if (ok) cell.setNumber(d);
            }
            if (!ok && layout.columns[c].moment != SheetColumn::NoMoment) {
                const QDateTime when = momentOf(v);
                if (when.isValid()) {
                    // A moment keeps the grid's shown text alongside the value itself.
                    cell.setMoment(content.fullText(row, c), when);
                    continue;
                }
            }
            if (!ok) {
                // A value that converts to no number, no moment and an empty text is written as an
                // empty cell rather than as "".
                const QString t = content.fullText(row, c);
                if (t.isEmpty())
                    cell.setEmpty();
                else
                    cell.setText(t);
            }
        }
        if (!writer->addRow(cells)) return failed(writer->errorString());
        // A stop from the progress scope cancels the export without commit, so no partial file
        // replaces the target.
        if (!progress.advance(++done)) {
            out.status = Outcome::Cancelled;
            return out;
        }
    }
    if (!writer->finish()) return failed(writer->errorString());
    out.textsCut = writer->textsCut();
    // The writer is released before the commit so that its handle on the temporary file is closed.
    writer.reset();
    if (!file.commit()) return failed(file.errorString());
    out.status = Outcome::Written;
    return out;
}

} // namespace ListExport

namespace {
// The last folder used, shared across exports; the first export starts in the home folder.
QString g_lastDir;
}

void ExporterListe(Grid* grid)
{
    if (!grid) return;
    if (g_lastDir.isEmpty()) g_lastDir = QDir::homePath();
    const QString suggested = ListExport::suggestedName(grid);
    QString filter = ListExport::filterOf(SheetFormat::Biff4);
    QString path = Dialogs::handler().saveFileName(
        outtext::exportCaption(),
        QDir(g_lastDir).filePath(suggested + ListExport::extension(SheetFormat::Biff4)),
        ListExport::filters(), &filter);
    if (path.isEmpty()) return;
    SheetFormat format = ListExport::formatFor(path, filter);
    const QString typed = path;
    path = ListExport::withExtension(path, format);
    g_lastDir = QFileInfo(path).absolutePath();
    // the file dialog asked about the name as typed: the one written may be another
    if (path != typed) {
        // The user is asked only when the name they typed had a suffix other than a known one,
        // e.g. "notes.txt" becoming "notes.txt.xls". After that, any existing file under the new
        // name must be confirmed for replacement.
        if (!QFileInfo(typed).suffix().isEmpty() &&
            !Dialogs::confirm(outtext::saveWithExtension(QFileInfo(typed).fileName(), path)))
            return;
        if (QFileInfo::exists(path) && !Dialogs::confirm(outtext::replaceFile(path))) return;
    }

    try {
        // A false result returns silently, while a database error is shown to the user.
        if (!GridContent::fetchAll(grid, outtext::readingRows())) return;
    } catch (const fb::Error& e) {
        Dialogs::error(e.text());
        return;
    }
    GridContent content(grid);
    if (format == SheetFormat::Biff4) {
        // never cut a list to fit: say so and offer the workbook format, which holds it all
        const qint64 rows = ListExport::layoutOf(content, suggested).totalRows();
        const int columns = int(content.columns().size());
        // Too many columns is reported ahead of too many rows when both apply.
        if (rows > Biff4Writer::MaxRows || columns > Biff4Writer::MaxColumns) {
            // The workbook sits beside the chosen file with the same complete base name, so
            // "a.b.xls" becomes "a.b.xlsx".
            const QString xlsx = QFileInfo(path).dir().filePath(
                QFileInfo(path).completeBaseName() + ListExport::extension(SheetFormat::Xlsx));
            const bool replaces = QFileInfo::exists(xlsx);
            const QString question =
                columns > Biff4Writer::MaxColumns
                    ? outtext::tooManyColumns(columns, Biff4Writer::MaxColumns, xlsx, replaces)
                    : outtext::tooManyRows(rows, Biff4Writer::MaxRows, xlsx, replaces);
            if (!Dialogs::confirm(question)) return;
            path = xlsx;
            format = SheetFormat::Xlsx;
        }
    }
    const ListExport::Outcome out = ListExport::write(content, path, format, suggested);
    // A cancelled export shows nothing, and cut texts are reported only for Biff4.
    if (out.status == ListExport::Outcome::Failed)
        Dialogs::error(outtext::exportFailed(path, out.error));
    else if (out.status == ListExport::Outcome::Written && format == SheetFormat::Biff4 &&
             out.textsCut > 0)
        Dialogs::message(outtext::textsCut(out.textsCut, Biff4Writer::MaxText));
}
