/*
 * Tests list export and list display by writing each file through ExporterListe and reading it
 * back in a separate python3 process, so every check rests on what an outside reader sees rather
 * than on the writer's own code. A Fixture sets up the sample dataset and its grid.
 * RecordingDialogs supplies the save name, filter and answers, and records the messages shown.
 * readBack runs an embedded csv/xlrd script and wraps its JSON in a ReadBack. Tests skip when
 * python3 or xlrd is missing; others cover the CSV formula guard, file-system refusals, a
 * size-limited disk and progress with stopping.
 */
#include "Catalogue.h"
#include "CsvWriter.h"
#include "Grid.h"
#include "ListExport.h"
#include "OutputFixture.h"
#include "OutputTexts.h"
#include "PageLists.h"
#include "PrintLinks.h"
#include "Progress.h"
#include "RecordingDialogs.h"
#include "TestDb.h"
#include "dataset/Session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using namespace outputfixture;

// --- independent readers

QString pythonWithXlrd()
{
    // The lambda runs once per process and its result is cached in the static. It tries the
    // absolute interpreter first, then whatever python3 is on PATH, and keeps the first that
    // imports xlrd and exits normally with code 0. It yields an empty string when neither does,
    // and each try may wait up to 60 s.
    static const QString found = [] {
        for (const QString& py : {u"/usr/bin/python3"_s, u"python3"_s}) {
            QProcess p;
            p.start(py, {u"-c"_s, u"import xlrd"_s});
            if (p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit &&
                p.exitCode() == 0)
                return py;
        }
        return QString();
    }();
    return found;
}

// QSKIP returns from the current test function, so the macro must come before the test does any
// work.
#define REQUIRE_XLRD()                                                                             \
    if (pythonWithXlrd().isEmpty())                                                                \
        QSKIP("python3 with xlrd (Debian python3-xlrd) is needed to read the files back");

// Prints {rows: [[[type, value]...]...]} with xlrd's cell types (0 empty, 1 text, 2 number);
// for a BIFF file also the raw record list and, per cell, the record that holds it.
const QString kReader = QString::fromUtf8(R"PY(
import sys, json, struct, csv, io
path = sys.argv[1]
out = {}
if path.lower().endswith('.csv'):
    data = open(path, 'rb').read()
    out['bom'] = data.startswith(b'\xef\xbb\xbf')
    out['crlf'] = data.count(b'\r\n') > 0 and data.replace(b'\r\n', b'').count(b'\n') == 0
    text = data.decode('utf-8-sig')
    first = text.split('\r\n')[0]
    sep = ';' if first.count(';') > first.count(',') else ','
    out['rows'] = [[[1 if v else 0, v] for v in row]
                   for row in csv.reader(io.StringIO(text, newline=''), delimiter=sep)]
else:
    import xlrd
    book = xlrd.open_workbook(path)
    sh = book.sheet_by_index(0)
    out['rows'] = [[[sh.cell_type(r, c), sh.cell_value(r, c)] for c in range(sh.ncols)]
                   for r in range(sh.nrows)]
    if path.lower().endswith('.xls'):
        out['biff'] = book.biff_version
        out['encoding'] = book.encoding
        data = open(path, 'rb').read()
        pos, ops, kinds = 0, [], {}
        while pos + 4 <= len(data):
            op, ln = struct.unpack_from('<HH', data, pos)
            body = data[pos + 4:pos + 4 + ln]
            pos += 4 + ln
            ops.append(op)
            if op == 0x0409:
                out['bof'] = list(struct.unpack_from('<HHH', body))
            elif op == 0x0042:
                out['codepage'] = struct.unpack_from('<H', body)[0]
            elif op == 0x0200:
                out['dimensions'] = list(struct.unpack_from('<HHHH', body))
            elif op in (0x027E, 0x0203, 0x0204):
                r, c = struct.unpack_from('<HH', body)
                if op == 0x027E:
                    kind = 'integer' if struct.unpack_from('<I', body, 6)[0] & 2 else 'rk'
                else:
                    kind = 'number' if op == 0x0203 else 'label'
                kinds['%d,%d' % (r, c)] = kind
        out['records'] = ops
        out['kinds'] = kinds
        out['whole'] = pos == len(data)
print(json.dumps(out))
)PY");

// One reader run: the whole JSON object, plus its rows. Each row is a list of [type, value] pairs,
// and row 0 is the heading row the exporter writes.
struct ReadBack
{
    // Besides rows, it holds the keys the script adds: bom and crlf for CSV, and biff, encoding,
    // bof, codepage, dimensions, records, kinds and whole for .xls.
    QJsonObject o;
    QJsonArray rows;
    int rowCount() const { return int(rows.size()); }
    // A column past the row's end reads as type 0, the empty type, so a CSV row with fewer fields
    // counts as having empty cells. A row past the end gives an empty array and also 0.
    int type(int r, int c) const
    {
        const QJsonArray row = rows.at(r).toArray();
        return c < row.size() ? row.at(c).toArray().at(0).toInt() : 0;
    }
    QJsonValue value(int r, int c) const
    {
        const QJsonArray row = rows.at(r).toArray();
        return c < row.size() ? row.at(c).toArray().at(1) : QJsonValue();
    }
    QString text(int r, int c) const { return value(r, c).toString(); }
    // Looks up the key "r,c" (for example "2,6") in the kinds map, which the script fills only for
    // .xls files. A cell with no cell record, and any other format, gives an empty string.
    QString kind(int r, int c) const
    {
        return o.value(u"kinds"_s).toObject().value(u"%1,%2"_s.arg(r).arg(c)).toString();
    }
    // Numbers go through QString::number, so 12.5 reads "12.5" and 4.0 reads "4". CSV values are
    // already strings and come back exactly as written, e.g. "12.50".
    QStringList rowTexts(int r) const
    {
        QStringList out;
        for (const QJsonValue& cell : rows.at(r).toArray()) {
            const QJsonValue v = cell.toArray().at(1);
            out << (v.isString() ? v.toString() : QString::number(v.toDouble()));
        }
        return out;
    }
};

// Runs kReader on the file and waits up to 300 s. On a timeout or a nonzero exit it warns and
// returns an empty ReadBack, whose rowCount() of 0 makes the caller's first comparison fail
// instead of crashing.
ReadBack readBack(const QString& path)
{
    QProcess p;
    p.start(pythonWithXlrd(), {u"-c"_s, kReader, path});
    ReadBack rb;
    if (!p.waitForFinished(300000) || p.exitCode() != 0) {
        qWarning("reader failed on %s: %s", qPrintable(path), p.readAllStandardError().constData());
        return rb;
    }
    // Output that is not a JSON object parses to an empty object, which leaves rows empty as well.
    rb.o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    rb.rows = rb.o.value(u"rows"_s).toArray();
    return rb;
}

enum class Expect
{
    Empty,
    Integer,
    Number,
    Text
};
// One expected cell of the exported sample, in spreadsheet form and in CSV form.
struct Cell
{
    Expect kind;
    // Compared with == against the double read back, so the exported value must round-trip
    // exactly.
    double number = 0;
    QString text; // text cells; for CSV every cell as written
    // Empty means CSV writes the same string as text.
    QString csv;  // what CSV writes instead, when it differs
};
// The CSV form is the plain decimal digits, e.g. integer(-5) expects "-5".
Cell integer(qint64 v)
{
    return {Expect::Integer, double(v), QString::number(v), QString()};
}
// CSV writes two decimals, so money(2.5) expects "2.50" in CSV and the number 2.5 in a workbook.
Cell money(double v)
{
    return {Expect::Number, v, QString::number(v, 'f', 2), QString()};
}
// The given string goes into text, which CSV compares against because csv is left empty;
// real(0.125, "0.125") expects exactly "0.125".
Cell real(double v, const QString& csv)
{
    return {Expect::Number, v, csv, QString()};
}
Cell text(const QString& t)
{
    return {Expect::Text, 0, t, QString()};
}
Cell empty()
{
    return {Expect::Empty, 0, QString(), QString()};
}
// Uses the program's own date formatting, so the expected text follows the default locale in
// effect when the test runs.
QString shortDate(int y, int m, int d)
{
    return DatasetModel::dateText(QDate(y, m, d));
}
// A date column: the date as the grid shows it; in CSV, ISO 8601
Cell date(int y, int m, int d)
{
    // Spreadsheet formats expect the grid's date text; CSV expects ISO, e.g. date(2025, 3, 4)
    // gives "2025-03-04".
    return {Expect::Text, 0, shortDate(y, m, d), QDate(y, m, d).toString(Qt::ISODate)};
}

// The locale the program shows its lists in, for the time of a test.
struct UserLocale
{
    // saved is default-constructed before the constructor body calls setDefault, so it holds the
    // locale that was in effect before. The destructor puts that locale back, which keeps later
    // tests from seeing the test's locale.
    QLocale saved;
    explicit UserLocale(const QLocale& l) { QLocale::setDefault(l); }
    ~UserLocale() { QLocale::setDefault(saved); }
};

// A CSV file read as a spreadsheet set up for a locale reads it: fields split on its
// separator, a number only with its decimal mark, a date in its day/month order or in ISO
// 8601. Prints [[kind, value]...] per row: "n" number, "d" date (yyyy-mm-dd), "t" text, "e"
// empty.
const QString kSpreadsheet = QString::fromUtf8(R"PY(
import sys, json, csv, io, re, datetime
path, sep, dec, order = sys.argv[1:5]
text = open(path, encoding='utf-8-sig', newline='').read()
number = re.compile(r'[+-]?\d+(' + re.escape(dec) + r'\d+)?([eE][+-]?\d+)?$')
def as_date(v):
    m = re.match(r'(\d{4})-(\d{1,2})-(\d{1,2})$', v)
    if m:
        y, mo, d = map(int, m.groups())
    else:
        m = re.match(r'(\d{1,2})[/.-](\d{1,2})[/.-](\d{2}|\d{4})$', v)
        if not m:
            return None
        a, b, y = map(int, m.groups())
        y += 2000 if y < 100 else 0
        d, mo = (a, b) if order == 'DMY' else (b, a)
    try:
        return datetime.date(y, mo, d).isoformat()
    except ValueError:
        return None
rows = []
for row in csv.reader(io.StringIO(text), delimiter=sep):
    cells = []
    for v in row:
        if v == '':
            cells.append(['e', ''])
        elif number.match(v):
            cells.append(['n', float(v.replace(dec, '.'))])
        elif as_date(v):
            cells.append(['d', as_date(v)])
        else:
            cells.append(['t', v])
    rows.append(cells)
print(json.dumps(rows))
)PY");

// Passes the separator, decimal mark and day order ("DMY" or "MDY") as arguments. It runs python3
// from PATH, because this script needs no xlrd. On failure it returns an empty array, which then
// fails the size check in verifyReadAsTheUserMeant.
QJsonArray readAsSpreadsheet(const QString& path, const QString& sep, const QString& dec,
                             const QString& order)
{
    QProcess p;
    p.start(u"python3"_s, {u"-c"_s, kSpreadsheet, path, sep, dec, order});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        qWarning("spreadsheet reader failed: %s", p.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

// The first sheet of a workbook as [[kind, value]...] per row, as the spreadsheet reader above
// prints it: dates by the cell's date format.
const QString kCalcSheet = QString::fromUtf8(R"PY(
import sys, json, xlrd
book = xlrd.open_workbook(sys.argv[1])
sh = book.sheet_by_index(0)
rows = []
for r in range(sh.nrows):
    cells = []
    for c in range(sh.ncols):
        t, v = sh.cell_type(r, c), sh.cell_value(r, c)
        if t == xlrd.XL_CELL_DATE:
            cells.append(['d', '%04d-%02d-%02d' % xlrd.xldate_as_tuple(v, book.datemode)[:3]])
        elif t == xlrd.XL_CELL_NUMBER:
            cells.append(['n', v])
        elif t in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
            cells.append(['e', ''])
        else:
            cells.append(['t', v])
    rows.append(cells)
print(json.dumps(rows))
)PY");

// The sample list, sorted by name (alice, Bernard, Chloé €), exported as CSV to `path` through
// the save dialog; the path written, empty when something was shown instead.
QString exportSample(const QString& path)
{
    // The default sample, sorted by Nom so that row order matches what verifyReadAsTheUserMeant
    // expects.
    Fixture f;
    f.grid->sortByField(u"Nom"_s);
    RecordingDialogs dlg;
    dlg.saveName = path;
    ExporterListe(f.grid.get());
    // A path is returned only when no message was shown and the file exists; an empty result makes
    // the caller's QVERIFY fail.
    return dlg.shown.isEmpty() && QFile::exists(path) ? path : QString();
}

// The sample list as a spreadsheet shows it: numbers as numbers, dates as the right days,
// texts as text, every field where it was written.
void verifyReadAsTheUserMeant(const QJsonArray& rows)
{
    // A heading row plus three records. Every row must be exactly as wide as kColumns, which
    // catches a field split on the wrong separator or two fields run together.
    QCOMPARE(rows.size(), 4);
    for (const QJsonValue& row : rows)
        QCOMPARE(row.toArray().size(), kColumns.size());
    struct Expected
    {
        int row, column;
        QString kind;
        QJsonValue value;
    };
    // Column indexes follow the heading order Ville, Nom, NoO, Places, Payé, DateDebut, Taux,
    // Gros, Memo, and the heading row itself is not checked. For example {2, 5, "d", "2025-03-04"}
    // needs the second record's DateDebut read as that day, whatever the day/month order.
    const QList<Expected> expected{
        {1, 1, u"t"_s, u"alice"_s},
        {1, 3, u"n"_s, -3},
        {1, 4, u"n"_s, 2.5},
        {1, 5, u"e"_s, u""_s},
        {1, 7, u"n"_s, -5},
        {2, 0, u"t"_s, u"Lyon"_s},
        {2, 2, u"n"_s, 1},
        {2, 4, u"n"_s, 1234.5},
        {2, 5, u"d"_s, u"2025-03-04"_s},
        {2, 6, u"n"_s, 0.125},
        {2, 7, u"n"_s, 1e10},
        {2, 8, u"t"_s, u"court"_s},
        {3, 1, u"t"_s, u"Chloé €"_s},
        {3, 4, u"n"_s, 7.25},
        {3, 5, u"d"_s, u"2024-12-31"_s},
        {3, 6, u"n"_s, 0.001},
    };
    for (const Expected& e : expected) {
        const QJsonArray cell = rows.at(e.row).toArray().at(e.column).toArray();
        // The failure message carries the cell's JSON, so a failure shows how the reader
        // classified the field.
        const QByteArray where =
            u"row %1 column %2: %3"_s.arg(e.row)
                .arg(e.column)
                .arg(QString::fromUtf8(QJsonDocument(cell).toJson(QJsonDocument::Compact)))
                .toUtf8();
        QVERIFY2(cell.at(0).toString() == e.kind, where.constData());
        // Numbers are compared as doubles with ==, so 1e10 and 0.001 must parse to exactly those
        // values.
        if (e.kind == u"n"_s)
            QVERIFY2(cell.at(1).toDouble() == e.value.toDouble(), where.constData());
        else
            QVERIFY2(cell.at(1).toString() == e.value.toString(), where.constData());
    }
}

// Only python3 is needed, because the CSV spreadsheet script imports no xlrd.
#define REQUIRE_PYTHON()                                                                           \
    if (QStandardPaths::findExecutable(u"python3"_s).isEmpty())                                    \
        QSKIP("python3 is needed to read the CSV file back");

} // namespace

// List export: every file read back by an independent reader.
class TstOutput : public QObject
{
    Q_OBJECT

private slots:
    // A list whose period is filled is shown when its page opens, as Show would show it; one
    // whose period is empty, or that is known to be slow, waits for Show.
    void listShownWhenItsPageOpens_data()
    {
        // rows is the number of rows the grid should hold once the page has opened.
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("slow");
        QTest::addColumn<int>("rows");
        QTest::addRow("period filled: shown") << true << false << 2;
        QTest::addRow("period empty: waits for Show") << false << false << 0;
        QTest::addRow("slow list: waits for Show") << true << true << 0;
    }
    void listShownWhenItsPageOpens()
    {
        QFETCH(bool, filled);
        QFETCH(bool, slow);
        QFETCH(int, rows);
        QWidget page; // outlives the grid, which the fixture deletes
        // The fixture's own query returns nothing, so any rows in the grid can only come from the
        // declared list's query.
        Fixture f(kSample, u"SELECT * FROM \"tblO\" WHERE 1 = 0"_s);
        // The layout and the three widgets are owned by page; adding the grid to the layout puts
        // it inside the page as well.
        auto* layout = new QVBoxLayout(&page);
        auto* from = new DateEdit(&page);
        auto* to = new DateEdit(&page);
        auto* show = new QPushButton(u"Show"_s, &page);
        layout->addWidget(from);
        layout->addWidget(to);
        layout->addWidget(show);
        layout->addWidget(f.grid.get());
        // When left unset, the period is empty, which is the case where the list must wait for
        // Show.
        if (filled) {
            from->setDate(QDate(2024, 1, 1));
            to->setDate(QDate(2025, 12, 31)); // Bernard and Chloé
        }
        PageLists lists(PageContext{}, &page);
        // The list runs the full select on the fixture's dataset, restricted by the period bound
        // on the next line.
        DeclaredList l = DeclaredList::surDataset(f.grid.get(), f.ds, u"SELECT * FROM \"tblO\""_s);
        l.surPeriode(from, to, u"DateDebut"_s);
        l.lente = slow;
        // Ties the list to the Show button, so a click lists it again with the current period.
        lists.bind(lists.add(std::move(l)), show);
        // Showing the page is what counts as the page opening.
        page.show();
        // A zero count passes at once, so the extra wait and the second comparison catch a list
        // that fills in late when it should have waited.
        QTRY_COMPARE_WITH_TIMEOUT(f.grid->view()->model()->rowCount(), rows, 2000);
        QTest::qWait(50);
        QCOMPARE(f.grid->view()->model()->rowCount(), rows);
        // Only the slow case with a filled period reaches this point; its click must list the two
        // records in that period.
        if (rows == 0 && filled) {
            show->click(); // Show still lists it
            QCOMPARE(f.grid->view()->model()->rowCount(), 2);
        }
    }

    // --- export: what each file holds, read back by an independent reader

    void exportedCellsReadBack_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addRow("Excel 4.0 worksheet") << u".xls"_s;
        QTest::addRow("Excel workbook") << u".xlsx"_s;
        QTest::addRow("CSV") << u".csv"_s;
    }
    // Each format is written through the save dialog and then checked cell by cell against the
    // expected table below.
    void exportedCellsReadBack()
    {
        REQUIRE_XLRD();
        QFETCH(QString, ext);
        Fixture f;
        f.grid->sortByField(u"Nom"_s);
        RecordingDialogs dlg;
        QTemporaryDir dir;
        dlg.saveName = dir.filePath(u"liste"_s + ext);
        ExporterListe(f.grid.get());
        QVERIFY2(dlg.shown.isEmpty(), qPrintable(dlg.shown.join(u" | "_s)));
        // The folder holds only the named file afterwards.
        QCOMPARE(entriesOf(dir.path()), QStringList{u"liste"_s + ext}); // no temporary left

        const ReadBack rb = readBack(dlg.saveName);
        // A heading row plus the three sample records.
        QCOMPARE(rb.rowCount(), 4);
        QCOMPARE(rb.rowTexts(0),
                 (QStringList{u"Ville"_s, u"Nom"_s, u"NoO"_s, u"Places"_s, u"Payé"_s,
                              u"DateDebut"_s, u"Taux"_s, u"Gros"_s, u"Memo"_s}));
        // in the grid's sort: alice, Bernard, Chloé €
        const QList<QList<Cell>> expected{
            {text(u"Paris"_s), text(u"alice"_s), integer(2), integer(-3), money(2.5), empty(),
             empty(), integer(-5), empty()},
            {text(u"Lyon"_s), text(u"Bernard"_s), integer(1), integer(12), money(1234.5),
             date(2025, 3, 4), real(0.125, u"0.125"_s), integer(10000000000LL), text(u"court"_s)},
            {text(u"Lyon"_s), text(u"Chloé €"_s), integer(3), integer(0), money(7.25),
             date(2024, 12, 31), real(0.001, u"0.001"_s), integer(7), empty()},
        };
        const bool csv = ext == u".csv"_s;
        // r indexes the expected records, while the reader's rows are offset by one (r + 1) for
        // the heading row.
        for (int r = 0; r < expected.size(); ++r)
            for (int c = 0; c < expected[r].size(); ++c) {
                const Cell& e = expected[r][c];
                const QString pos = u"row %1 column %2"_s.arg(r + 1).arg(c);
                const QByteArray where = pos.toUtf8();
                auto got = [&](const QString& v) -> QByteArray {
                    return QString(pos + u": "_s + v).toUtf8();
                };
                if (csv) {
                    // CSV cells are all strings. money(1234.5) expects "1234.50", and a date
                    // expects its ISO form.
                    const QString written = e.csv.isEmpty() ? e.text : e.csv;
                    QVERIFY2(rb.text(r + 1, c) == written, got(rb.text(r + 1, c)).constData());
                    continue;
                }
                switch (e.kind) {
                case Expect::Empty:
                    // Type 0 is xlrd's empty cell, which is also what a missing column reads as.
                    QVERIFY2(rb.type(r + 1, c) == 0, where);
                    break;
                case Expect::Integer:
                case Expect::Number:
                    // Integers and other numbers both come back as xlrd number cells (type 2) with
                    // the exact value.
                    QVERIFY2(rb.type(r + 1, c) == 2, where);
                    QVERIFY2(rb.value(r + 1, c).toDouble() == e.number, where);
                    break;
                case Expect::Text:
                    QVERIFY2(rb.type(r + 1, c) == 1, where);
                    QVERIFY2(rb.text(r + 1, c) == e.text, got(rb.text(r + 1, c)).constData());
                    break;
                }
                // Record kinds are only collected for .xls files.
                if (ext != u".xls"_s) continue;
                // the record that holds the cell: RK integers, NUMBER for money, floats and
                // integers past 30 bits, LABEL for text
                QString kind;
                // Integers under 2^29 in magnitude are expected in an integer RK record, larger
                // ones in a NUMBER record. -5 gives "integer", while 10000000000 is past 536870912
                // and gives "number". Empty cells leave kind empty, meaning no cell record at all.
                if (e.kind == Expect::Integer)
                    kind = qAbs(e.number) < (1 << 29) ? u"integer"_s : u"number"_s;
                else if (e.kind == Expect::Number)
                    kind = u"number"_s;
                else if (e.kind == Expect::Text)
                    kind = u"label"_s;
                QVERIFY2(rb.kind(r + 1, c) == kind, got(rb.kind(r + 1, c)).constData());
            }
        // The script sets bom when the file starts with a UTF-8 byte order mark, and crlf when
        // every line ends in CR LF.
        if (csv) {
            QVERIFY(rb.o.value(u"bom"_s).toBool());
            QVERIFY(rb.o.value(u"crlf"_s).toBool());
        }
    }

    // Checks the .xls record stream itself, from the values the script collected while walking the
    // records.
    void biff4FileStructure()
    {
        REQUIRE_XLRD();
        Fixture f;
        RecordingDialogs dlg;
        QTemporaryDir dir;
        dlg.saveName = dir.filePath(u"liste.xls"_s);
        ExporterListe(f.grid.get());
        const ReadBack rb = readBack(dlg.saveName);
        // xlrd reports the BIFF version as 40.
        QCOMPARE(rb.o.value(u"biff"_s).toInt(), 40);
        QCOMPARE(rb.o.value(u"encoding"_s).toString(), u"cp1252"_s);
        QVERIFY(rb.o.value(u"whole"_s).toBool()); // records fill the file exactly
        const QJsonArray ops = rb.o.value(u"records"_s).toArray();
        // The first record is the one whose body the script stores under bof; its second value is
        // checked next.
        QCOMPARE(ops.first().toInt(), 0x0409);
        QCOMPARE(rb.o.value(u"bof"_s).toArray().at(1).toInt(), 0x0010); // a worksheet
        // The last record is the one with id 0x000A.
        QCOMPARE(ops.last().toInt(), 0x000A);
        QCOMPARE(rb.o.value(u"codepage"_s).toInt(), 1252);
        // The four stored values include the sample's 4 rows and 9 columns.
        QCOMPARE(rb.o.value(u"dimensions"_s).toArray(), (QJsonArray{0, 4, 0, 9}));
        // the code page comes before any text
        QList<int> ids;
        for (const QJsonValue& v : ops)
            ids << v.toInt();
        // The codepage record comes before the first record the script counts as a label (0x0204),
        // so text is read with the right code page.
        QVERIFY(ids.indexOf(0x0042) >= 0 && ids.indexOf(0x0042) < ids.indexOf(0x0204));
    }

    // Runs once for each of the three formats.
    void emptyListGivesHeadingRowOnly_data() { exportedCellsReadBack_data(); }
    void emptyListGivesHeadingRowOnly()
    {
        REQUIRE_XLRD();
        QFETCH(QString, ext);
        // The query returns no rows, so only the heading row can be written.
        Fixture f(kSample, u"SELECT * FROM \"tblO\" WHERE 1 = 0"_s);
        RecordingDialogs dlg;
        QTemporaryDir dir;
        dlg.saveName = dir.filePath(u"vide"_s + ext);
        ExporterListe(f.grid.get());
        const ReadBack rb = readBack(dlg.saveName);
        QCOMPARE(rb.rowCount(), 1);
        QCOMPARE(rb.rowTexts(0).size(), kColumns.size());
        // The heading with é must survive in every format.
        QCOMPARE(rb.text(0, 4), u"Payé"_s);
    }

    void collapsedGroupsExportEveryRecord()
    {
        REQUIRE_XLRD();
        Fixture f;
        // Grouping by Ville puts a group row above each city's records in the view.
        f.grid->setGroupField(u"Ville"_s);
        QAbstractItemModel* shown = f.grid->view()->model();
        // Walks backward, so collapsing a group, which takes its records out of the view, does not
        // shift the rows still to visit.
        for (int r = shown->rowCount() - 1; r >= 0; --r)
            if (shown->index(r, 0).data(GroupModel::GroupRole).toBool())
                f.grid->groups()->setCollapsed(r, true);
        QCOMPARE(shown->rowCount(), 2); // only the two group rows on screen
        RecordingDialogs dlg;
        QTemporaryDir dir;
        dlg.saveName = dir.filePath(u"groupes.xls"_s);
        ExporterListe(f.grid.get());
        const ReadBack rb = readBack(dlg.saveName);
        QCOMPARE(rb.rowCount(), 4);
        QStringList names;
        for (int r = 1; r < rb.rowCount(); ++r)
            names << rb.text(r, 1);
        // The export follows the grouped order, the Lyon records before the Paris one, even though
        // the records are hidden on screen.
        QCOMPARE(names, (QStringList{u"Bernard"_s, u"Chloé €"_s, u"alice"_s})); // Lyon, then Paris
        QCOMPARE(shown->rowCount(), 2); // the grid stays as the user left it
    }

    void longAndSpecialTexts_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<int>("memoLength");
        QTest::addColumn<bool>("cutReported");
        // Each row gives the memo length expected back and whether a cut notice is expected.
        QTest::addRow("Excel 4.0 cuts at 255") << u".xls"_s << 255 << true;
        QTest::addRow("Excel workbook keeps all") << u".xlsx"_s << 300 << false;
        QTest::addRow("CSV keeps all") << u".csv"_s << 300 << false;
    }
    void longAndSpecialTexts()
    {
        REQUIRE_XLRD();
        QFETCH(QString, ext);
        QFETCH(int, memoLength);
        QFETCH(bool, cutReported);
        // a 300-character memo, text with characters of code page 1252 and one beyond it, and
        // control characters
        const QString memo = u"é"_s + QString(299, QLatin1Char('m'));
        // Ville gets a tab, the control character 1 and a CR LF inside its text, and the memo is
        // bound as a literal.
        Fixture f(uR"(INSERT INTO "tblO" ("NoO", "Nom", "Ville", "Memo") VALUES (1,
                    'Œuvre — “Noël” à 12 € ő', 'Tab' || ASCII_CHAR(9) || 'here' || ASCII_CHAR(1)
                    || ASCII_CHAR(13) || ASCII_CHAR(10) || 'next', '%1');)"_s.arg(memo));
        RecordingDialogs dlg;
        QTemporaryDir dir;
        dlg.saveName = dir.filePath(u"textes"_s + ext);
        ExporterListe(f.grid.get());
        const ReadBack rb = readBack(dlg.saveName);
        QCOMPARE(rb.rowCount(), 2);
        // Column 8 is Memo: cut to 255 characters in .xls, whole elsewhere.
        QCOMPARE(rb.text(1, 8), memo.left(memoLength));
        // ő is not in code page 1252: its letter without the accent
        QCOMPARE(rb.text(1, 1),
                 ext == u".xls"_s ? u"Œuvre — “Noël” à 12 € o"_s : u"Œuvre — “Noël” à 12 € ő"_s);
        // In every format the tab becomes a space, character 1 is dropped and CR LF becomes a
        // single line feed.
        QCOMPARE(rb.text(1, 0), u"Tab here\nnext"_s);
        // Only the .xls case must report one text cut to 255 characters.
        if (cutReported)
            QCOMPARE(dlg.shown, QStringList{outtext::textsCut(1, 255)});
        else
            QVERIFY(dlg.shown.isEmpty());
    }

    // --- CSV: read back as the user's own spreadsheet program reads it

    void csvReadByTheUsersSpreadsheet_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("sep");
        QTest::addColumn<QString>("dec");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("filterSays");
        QTest::addColumn<int>("lcid"); // the language a spreadsheet program is told to read in
        const QString semicolons = u"semicolon-separated, decimal comma, dates yyyy-mm-dd"_s;
        const QString commas = u"comma-separated, decimal point, dates yyyy-mm-dd"_s;
        // Each row gives the locale, the CSV separator and decimal mark it should get, its day
        // order, the text expected in the save filters, and its language id for LibreOffice.
        QTest::addRow("French user") << QLocale(QLocale::French, QLocale::France) << u";"_s
                                     << u","_s << u"DMY"_s << semicolons << 1036;
        QTest::addRow("German user") << QLocale(QLocale::German, QLocale::Germany) << u";"_s
                                     << u","_s << u"DMY"_s << semicolons << 1031;
        QTest::addRow("American user") << QLocale(QLocale::English, QLocale::UnitedStates) << u","_s
                                       << u"."_s << u"MDY"_s << commas << 1033;
        QTest::addRow("British user") << QLocale(QLocale::English, QLocale::UnitedKingdom) << u","_s
                                      << u"."_s << u"DMY"_s << commas << 2057;
    }
    void csvReadByTheUsersSpreadsheet()
    {
        REQUIRE_PYTHON();
        QFETCH(QLocale, locale);
        QFETCH(QString, sep);
        QFETCH(QString, dec);
        QFETCH(QString, order);
        QFETCH(QString, filterSays);
        // The locale stays the default until user leaves scope at the end of the test.
        UserLocale user(locale);
        // The save dialog's filter list must describe the CSV conventions this locale gets.
        QVERIFY2(ListExport::filters().contains(filterSays), qPrintable(ListExport::filters()));
        QTemporaryDir dir;
        const QString csv = exportSample(dir.filePath(u"liste.csv"_s));
        QVERIFY(!csv.isEmpty());
        // The file is read as a spreadsheet set to the locale's separator, decimal mark and day
        // order would read it.
        verifyReadAsTheUserMeant(readAsSpreadsheet(csv, sep, dec, order));
    }

    // The same files opened by LibreOffice Calc set up for the user's language, where it is
    // installed.
    void csvOpenedByLibreOfficeCalc_data() { csvReadByTheUsersSpreadsheet_data(); }
    void csvOpenedByLibreOfficeCalc()
    {
        // Either command name may be installed; the test skips when neither is on PATH.
        QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
        if (soffice.isEmpty()) soffice = QStandardPaths::findExecutable(u"libreoffice"_s);
        if (soffice.isEmpty()) QSKIP("LibreOffice (soffice) is not installed");
        // xlrd is still needed to read the workbook that Calc writes.
        REQUIRE_XLRD();
        QFETCH(QLocale, locale);
        QFETCH(QString, sep);
        QFETCH(int, lcid);
        UserLocale user(locale);
        QTemporaryDir dir;
        const QString csv = exportSample(dir.filePath(u"liste.csv"_s));
        QVERIFY(!csv.isEmpty());
        // CSV import options: separator, text quote, UTF-8, first line, column formats, language
        const QString options = u"CSV:%1,34,76,1,,%2"_s.arg(int(sep.at(0).unicode())).arg(lcid);
        QProcess calc;
        // A profile in the temporary folder keeps Calc from reading or changing any profile
        // outside the test.
        calc.start(soffice,
                   {u"--headless"_s, u"-env:UserInstallation=file://"_s + dir.filePath(u"profil"_s),
                    u"--infilter="_s + options, u"--convert-to"_s, u"xls"_s, u"--outdir"_s,
                    dir.filePath(u"calc"_s), csv});
        QVERIFY(calc.waitForFinished(300000));
        // The conversion keeps the input's base name and writes into the calc folder.
        const QString xls = dir.filePath(u"calc/liste.xls"_s);
        QVERIFY2(QFile::exists(xls), calc.readAllStandardError().constData());
        QProcess reader;
        reader.start(pythonWithXlrd(), {u"-c"_s, kCalcSheet, xls});
        QVERIFY(reader.waitForFinished(120000) && reader.exitCode() == 0);
        // Calc's result must pass the same checks as the python reader's.
        verifyReadAsTheUserMeant(QJsonDocument::fromJson(reader.readAllStandardOutput()).array());
    }

    void csvGuardsOnlyFormulas_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("guarded");
        // guarded says whether the exporter must put an apostrophe before the text.
        QTest::addRow("formula") << u"=1+2"_s << true;
        QTest::addRow("sum of two numbers") << u"-2+3"_s << true;
        QTest::addRow("function after @") << u"@SUM(A1:A2)"_s << true;
        QTest::addRow("command through a link") << u"-cmd|' /C calc'!A0"_s << true;
        QTest::addRow("cell reference") << u"+A1"_s << true;
        QTest::addRow("words after a dash") << u"- voir le contrat"_s << true;
        QTest::addRow("phone number") << u"+33 1 23 45 67 89"_s << false;
        QTest::addRow("percentage") << u"-10 %"_s << false;
        QTest::addRow("decimal with a comma") << u"-1,5"_s << false;
        QTest::addRow("lone dash") << u"-"_s << false;
        QTest::addRow("e-mail address") << u"lea@acme.fr"_s << false;
    }
    void csvGuardsOnlyFormulas()
    {
        REQUIRE_XLRD();
        QFETCH(QString, text);
        QFETCH(bool, guarded);
        // The US locale gives comma separators, so "-1,5" is a quoted field and must come back
        // whole.
        UserLocale user(QLocale(QLocale::English, QLocale::UnitedStates));
        QString quoted = text;
        // Single quotes are doubled so the text fits inside the SQL string literal.
        quoted.replace(u"'"_s, u"''"_s);
        Fixture f(uR"(INSERT INTO "tblO" ("NoO", "Nom") VALUES (1, '%1');)"_s.arg(quoted));
        RecordingDialogs dlg;
        QTemporaryDir dir;
        dlg.saveName = dir.filePath(u"formules.csv"_s);
        ExporterListe(f.grid.get());
        const ReadBack rb = readBack(dlg.saveName);
        QCOMPARE(rb.rowCount(), 2);
        // "=1+2" must read back as "'=1+2", while "+33 1 23 45 67 89" reads back unchanged.
        QCOMPARE(rb.text(1, 1), guarded ? u"'"_s + text : text);
    }

    // (the French forms, through the translation file: tst_shell_language)
    void cutTextsNoticeAgrees_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("closing");
        QTest::addRow("one text")
            << 1 << u"1 text longer than 255 characters was cut to 255 characters:"_s
            << u"keeps it whole."_s;
        QTest::addRow("two texts")
            << 2 << u"2 texts longer than 255 characters were cut to 255 characters:"_s
            << u"keeps them whole."_s;
    }
    void cutTextsNoticeAgrees()
    {
        QFETCH(int, count);
        QFETCH(QString, opening);
        QFETCH(QString, closing);
        // Only the wording's opening and closing are compared, so the list between them is free to
        // change.
        const QString notice = outtext::textsCut(count, 255);
        QVERIFY2(notice.startsWith(opening) && notice.endsWith(closing), qPrintable(notice));
    }

    void unfetchedRowsAreExported()
    {
        REQUIRE_XLRD();
        // 500 records, more than the grid fetches for its first screen.
        Fixture f(manyRows(500));
        QVERIFY(!f.ds->allFetched()); // the grid showed only its first screen
        RecordingDialogs dlg;
        QTemporaryDir dir;
        dlg.saveName = dir.filePath(u"tout.xls"_s);
        ExporterListe(f.grid.get());
        const ReadBack rb = readBack(dlg.saveName);
        // All 500 records plus the heading, including rows the grid never fetched.
        QCOMPARE(rb.rowCount(), 501);
        QCOMPARE(rb.text(500, 1), u"Nom 00500"_s);
        QCOMPARE(rb.value(500, 4).toDouble(), 750.0);
    }

    void nameAndFilterChooseTheFormat_data()
    {
        QTest::addColumn<QString>("typed");
        // The data rows show that a typed extension beats the chosen filter and that no extension
        // takes the filter's format.
        QTest::addColumn<QString>("filter"); // empty: the dialog's default kept
        QTest::addColumn<QString>("written");
        QTest::addRow("no extension, default filter") << u"liste"_s << QString() << u"liste.xls"_s;
        QTest::addRow("no extension, workbook filter")
            << u"liste"_s << outtext::filterXlsx() << u"liste.xlsx"_s;
        QTest::addRow("typed extension wins over the filter")
            << u"liste.CSV"_s << outtext::filterXlsx() << u"liste.CSV"_s;
    }
    void nameAndFilterChooseTheFormat()
    {
        REQUIRE_XLRD();
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        Fixture f;
        RecordingDialogs dlg;
        QTemporaryDir dir;
        // The name may lack an extension or carry one in capitals.
        dlg.saveName = dir.filePath(typed);
        dlg.chosenFilter = filter;
        ExporterListe(f.grid.get());
        // Exactly one file, under the expected name.
        QCOMPARE(entriesOf(dir.path()), QStringList{written});
        const ReadBack rb = readBack(dir.filePath(written));
        QCOMPARE(rb.rowCount(), 4);
        QCOMPARE(rb.text(1, 1), u"Bernard"_s);
    }

    void replacesAnExistingFileKeepingItsMode()
    {
        REQUIRE_XLRD();
        Fixture f;
        RecordingDialogs dlg;
        QTemporaryDir dir;
        dlg.saveName = dir.filePath(u"liste.xls"_s);
        {
            QFile old(dlg.saveName);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older list");
        }
        // Owner read/write and group read, which must survive the file being replaced.
        const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(dlg.saveName, mode));
        ExporterListe(f.grid.get());
        QVERIFY(dlg.shown.isEmpty());
        QCOMPARE(readBack(dlg.saveName).rowCount(), 4);
        // The mask 0x7077 keeps the owner, group and other bits and drops the current-user bits,
        // which depend on who runs the test.
        QCOMPARE(QFile::permissions(dlg.saveName) & 0x7077, mode); // owner, group, other
        // No temporary or backup file is left beside it.
        QCOMPARE(entriesOf(dir.path()), QStringList{u"liste.xls"_s});
    }

    // A band row, over the first column of each band, before the headings: written by every
    // format (no grid shows bands yet, so the writers are given one directly).
    void bandRowOverItsFirstColumn_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("ext");
        QTest::addRow("Excel 4.0 worksheet") << int(SheetFormat::Biff4) << u".xls"_s;
        QTest::addRow("Excel workbook") << int(SheetFormat::Xlsx) << u".xlsx"_s;
        QTest::addRow("CSV") << int(SheetFormat::Csv) << u".csv"_s;
    }
    // Drives a SheetWriter directly in the order begin, addRow, finish.
    void bandRowOverItsFirstColumn()
    {
        REQUIRE_XLRD();
        QFETCH(int, format);
        QFETCH(QString, ext);
        SheetLayout layout;
        layout.columns = {{u"Nom"_s, SheetCell::Text, -1, 10},
                          {u"Payé"_s, SheetCell::Number, 2, 10},
                          {u"Places"_s, SheetCell::Integer, 0, 10}};
        // Personne is placed over column 0 and Séance over column 1.
        layout.bands = {{u"Personne"_s, 0}, {u"Séance"_s, 1}};
        layout.records = 1;
        QTemporaryDir dir;
        const QString path = dir.filePath(u"bandes"_s + ext);
        // The writer is made for the format under test.
        auto writer = SheetWriter::make(SheetFormat(format));
        QVERIFY(writer->begin(path, layout));
        QVector<SheetCell> row(3);
        row[0].setText(u"Ana"_s);
        row[1].setNumber(12.5);
        row[2].setInteger(4);
        QVERIFY(writer->addRow(row));
        QVERIFY2(writer->finish(), qPrintable(writer->errorString()));
        const ReadBack rb = readBack(path);
        // The band row, the headings, then the one record.
        QCOMPARE(rb.rowCount(), 3);
        QCOMPARE(rb.text(0, 0), u"Personne"_s);
        QCOMPARE(rb.text(0, 1), u"Séance"_s);
        // No band starts at column 2, so that cell of the band row is empty.
        QCOMPARE(rb.type(0, 2), 0);
        QCOMPARE(rb.rowTexts(1), (QStringList{u"Nom"_s, u"Payé"_s, u"Places"_s}));
        // CSV writes the number column with its two decimals, while the workbooks store the number
        // 12.5.
        QCOMPARE(rb.rowTexts(2), format == int(SheetFormat::Csv)
                                     ? (QStringList{u"Ana"_s, u"12.50"_s, u"4"_s})
                                     : (QStringList{u"Ana"_s, u"12.5"_s, u"4"_s}));
    }

    // --- export: a list too large for Excel 4.0 is never cut

    void listTooLargeForBiff4_data()
    {
        QTest::addColumn<bool>("wide");
        QTest::addColumn<bool>("accept");
        QTest::addRow("16,384 records, xlsx accepted") << false << true;
        QTest::addRow("16,384 records, xlsx declined") << false << false;
        QTest::addRow("257 columns, xlsx accepted") << true << true;
    }
    // The list is one past the limit in records or in columns, and the user is asked whether to
    // write an .xlsx file instead.
    void listTooLargeForBiff4()
    {
        REQUIRE_XLRD();
        QFETCH(bool, wide);
        QFETCH(bool, accept);
        QString select = u"SELECT * FROM \"tblO\" ORDER BY \"NoO\""_s;
        QStringList columns = kColumns;
        // 257 constant columns from a one-row table; the fixture then gets no column list.
        if (wide) {
            QStringList exprs;
            for (int i = 1; i <= 257; ++i)
                exprs << u"%1 AS \"C%1\""_s.arg(i);
            select = u"SELECT "_s + exprs.join(u", "_s) + u" FROM RDB$DATABASE"_s;
            columns.clear();
        }
        // 16384 records plus the heading make 16385 rows, which the message reports against a
        // limit of 16384.
        Fixture f(wide ? QString() : manyRows(16384), select, columns);
        RecordingDialogs dlg;
        // The only answer given to the question is to accept or decline the .xlsx file.
        dlg.answers = {accept};
        QTemporaryDir dir;
        dlg.saveName = dir.filePath(u"grand.xls"_s);
        const QString xlsx = dir.filePath(u"grand.xlsx"_s);
        ExporterListe(f.grid.get());
        QCOMPARE(dlg.shown.size(), 1);
        QCOMPARE(dlg.shown.first(), wide ? outtext::tooManyColumns(257, 256, xlsx, false)
                                         : outtext::tooManyRows(16385, 16384, xlsx, false));
        QVERIFY(!QFile::exists(dlg.saveName)); // never a cut Excel 4.0 file
        // A refusal leaves the folder empty.
        if (!accept) {
            QCOMPARE(entriesOf(dir.path()), QStringList());
            return;
        }
        const ReadBack rb = readBack(xlsx);
        if (wide) {
            QCOMPARE(rb.rowTexts(1).size(), 257);
            // Column 256 is the last one, whose constant is 257.
            QCOMPARE(rb.value(1, 256).toDouble(), 257.0);
        } else {
            QCOMPARE(rb.rowCount(), 16385);
            QCOMPARE(rb.text(16384, 1), u"Nom 16384"_s);
        }
    }

    // --- export: the user's choices and the file system's refusals

    void cancelWritesNothing()
    {
        Fixture f;
        RecordingDialogs dlg; // the save dialog returns no name: cancelled
        QTemporaryDir dir;
        // HOME points into the temporary folder during the export so that any file written there
        // is counted, then it is set back.
        const QString home = qEnvironmentVariable("HOME");
        qputenv("HOME", dir.path().toLocal8Bit()); // where an unexpected file would go
        ExporterListe(f.grid.get());
        qputenv("HOME", home.toLocal8Bit());
        QVERIFY(dlg.shown.isEmpty());
        QCOMPARE(entriesOf(dir.path()), QStringList());
    }

    void unwritablePlaces_data()
    {
        QTest::addColumn<QString>("place"); // relative to a fresh folder, or absolute
        QTest::addColumn<int>("errnum");
        QTest::addRow("folder that does not exist") << u"absent/liste.xls"_s << ENOENT;
        QTest::addRow("folder that is a regular file") << u"fichier.txt/liste.xls"_s << ENOTDIR;
        QTest::addRow("folder under /proc") << u"/proc/velmarin-liste.xls"_s << ENOENT;
        QTest::addRow("name that is a folder") << u"dossier.xls"_s << EISDIR;
        QTest::addRow("read-only folder") << u"lecture/liste.xls"_s << EACCES;
        QTest::addRow("read-only file of that name") << u"protege.xls"_s << EACCES;
        // a folder nobody may write in, root included
        QTest::addRow("folder the system keeps read-only")
            << u"/sys/velmarin-liste.xls"_s << EACCES;
    }
    void unwritablePlaces()
    {
        QFETCH(QString, place);
        QFETCH(int, errnum);
        // Root ignores permission bits, so the relative read-only cases are skipped. The /sys case
        // still runs because it refuses root too.
        if (errnum == EACCES && ::geteuid() == 0 && !QDir::isAbsolutePath(place))
            QSKIP("root may write into what is read-only: the case cannot be made here");
        Fixture f;
        // A sort and a current row are set so the end of the test can show they survive the failed
        // export.
        f.grid->sortByField(u"Nom"_s, Qt::DescendingOrder);
        f.ds->setCurrentRow(1);
        QTemporaryDir dir;
        {
            QFile plain(dir.filePath(u"fichier.txt"_s));
            QVERIFY(plain.open(QIODevice::WriteOnly));
        }
        {
            QFile old(dir.filePath(u"protege.xls"_s));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("kept");
        }
        QFile::setPermissions(dir.filePath(u"protege.xls"_s), QFileDevice::ReadOwner);
        QVERIFY(QDir(dir.path()).mkdir(u"dossier.xls"_s));
        QVERIFY(QDir(dir.path()).mkdir(u"lecture"_s));
        QFile::setPermissions(dir.filePath(u"lecture"_s),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const QStringList before = entriesOf(dir.path());
        RecordingDialogs dlg;
        dlg.saveName = QDir::isAbsolutePath(place) ? place : dir.filePath(place);
        ExporterListe(f.grid.get());
        // Write permission is given back so QTemporaryDir can delete the folder.
        QFile::setPermissions(dir.filePath(u"lecture"_s), QFileDevice::ReadOwner |
                                                              QFileDevice::WriteOwner |
                                                              QFileDevice::ExeOwner);

        // Exactly one message: the export failure naming the path and the system's text for the
        // expected errno.
        QCOMPARE(dlg.shown, QStringList{outtext::exportFailed(dlg.saveName, sysText(errnum))});
        // No file is written at the name; only the read-only file that was already there may
        // exist.
        QVERIFY(!QFileInfo(dlg.saveName).isFile() || place == u"protege.xls"_s);
        QCOMPARE(entriesOf(dir.path()), before);
        QFile kept(dir.filePath(u"protege.xls"_s));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept"));
        QVERIFY(entriesOf(dir.filePath(u"lecture"_s)).isEmpty());
        QVERIFY(entriesOf(dir.filePath(u"dossier.xls"_s)).isEmpty());
        // the grid as it was
        QCOMPARE(f.grid->sortField(), u"Nom"_s);
        QCOMPARE(f.grid->sortOrder(), Qt::DescendingOrder);
        QCOMPARE(f.ds->currentRow(), 1);
        QCOMPARE(f.ds->rowCount(), 3);
    }

    void fullDiskKeepsThePreviousFile_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<int>("limit"); // bytes a file may grow to
        QTest::addRow("Excel 4.0 worksheet") << u".xls"_s << 4096;
        QTest::addRow("Excel workbook") << u".xlsx"_s << 4096;
        // 160000 bytes lets the smaller parts of a workbook fit, so only the larger row data goes
        // past the limit.
        QTest::addRow("Excel workbook, only its row data too large") << u".xlsx"_s << 160000;
        QTest::addRow("CSV") << u".csv"_s << 4096;
    }
    void fullDiskKeepsThePreviousFile()
    {
        QFETCH(QString, ext);
        QFETCH(int, limit);
        // All 2500 rows are fetched before the limit is set, so reading them needs no database
        // access.
        Fixture f(manyRows(2500));
        f.grid->fetchAllRows();
        // nothing but the export may write while the file size is limited: leave the database
        f.ds->detachSession();
        f.session.unregisterDataset(f.ds);
        f.session.disconnect();
        QTemporaryDir dir;
        RecordingDialogs dlg;
        dlg.saveName = dir.filePath(u"liste"_s + ext);
        {
            QFile old(dlg.saveName);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("previous list");
        }
        // a file system that refuses to grow a file past the limit: each write past it fails as
        // on a full disk (EFBIG rather than ENOSPC, through the same paths)
        struct rlimit saved;
        // The current limit is saved so it can be put back right after the export.
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of ending the
        // process.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        small.rlim_cur = rlim_t(limit);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        ExporterListe(f.grid.get());
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(dlg.shown.size(), 1);
        // The message starts like an export failure for the name and contains the EFBIG text.
        QVERIFY2(dlg.shown.first().startsWith(outtext::exportFailed(dlg.saveName, QString())),
                 qPrintable(dlg.shown.first()));
        QVERIFY2(dlg.shown.first().contains(sysText(EFBIG)), qPrintable(dlg.shown.first()));
        QFile old(dlg.saveName);
        QVERIFY(old.open(QIODevice::ReadOnly));
        // The previous file is untouched, and no temporary file is left beside it.
        QCOMPARE(old.readAll(), QByteArray("previous list"));
        QCOMPARE(entriesOf(dir.path()), QStringList{QFileInfo(dlg.saveName).fileName()});
    }

    // --- progress

    void longWorkShowsProgressAndStops_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("stopAt");
        QTest::addColumn<bool>("written");
        // stopAt -1 means progress is never stopped; 1 and 5 are the steps named in the row
        // labels.
        QTest::addRow("short list: no progress bar") << 30 << 1 << true;
        QTest::addRow("long list, not stopped") << 2500 << -1 << true;
        QTest::addRow("stopped while reading rows") << 2500 << 1 << false;
        QTest::addRow("stopped while saving") << 2500 << 5 << false;
    }
    void longWorkShowsProgressAndStops()
    {
        QFETCH(int, rows);
        QFETCH(int, stopAt);
        QFETCH(bool, written);
        Fixture f(manyRows(rows));
        // The recording progress notes each label it shows and each end, and stops the work when
        // stopAt is reached.
        RecordingProgress progress;
        progress.stopAt = stopAt;
        RecordingDialogs dlg;
        QTemporaryDir dir;
        dlg.saveName = dir.filePath(u"liste.csv"_s);
        ExporterListe(f.grid.get());
        QVERIFY(dlg.shown.isEmpty()); // stopping is no failure
        // A stopped export leaves no file at all.
        QCOMPARE(QFile::exists(dlg.saveName), written);
        // Each progress label shown is matched by an end.
        QCOMPARE(progress.ends, progress.labels.size());
        // Lists at or under Progress::Threshold rows show no progress at all.
        if (rows <= Progress::Threshold) {
            QVERIFY(progress.labels.isEmpty());
        } else if (written) {
            QCOMPARE(progress.labels, (QStringList{outtext::readingRows(), outtext::savingRows()}));
            QFile csv(dlg.saveName);
            QVERIFY(csv.open(QIODevice::ReadOnly));
            // One CR LF per record plus one for the heading.
            QCOMPARE(csv.readAll().count("\r\n"), rows + 1);
        }
        // A stopped export also leaves no temporary file in the folder.
        if (!written) QCOMPARE(entriesOf(dir.path()), QStringList());
    }
};

// Builds the test runner for TstOutput.
QTEST_MAIN(TstOutput)
#include "tst_output.moc"
