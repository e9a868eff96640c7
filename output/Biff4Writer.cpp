#include "Biff4Writer.h"

#include "AtomicFile.h"
#include "CellText.h"

#include <cerrno>

#include <QtEndian>
#include <cmath>

namespace {
void put16(QByteArray& b, quint16 v)
{
    char d[2];
    qToLittleEndian(v, d);
    b.append(d, 2);
}
void put32(QByteArray& b, quint32 v)
{
    char d[4];
    qToLittleEndian(v, d);
    b.append(d, 4);
}
// A byte string with an 8-bit length, as FONT and FORMAT hold their names.
void putShortString(QByteArray& b, const QByteArray& s)
{
    b.append(char(quint8(qMin<qsizetype>(s.size(), 255))));
    b.append(s.left(255));
}

// Cell XF: font, format, locked, parent style XF 0, bottom-aligned, own format/font/alignment.
QByteArray xfRecord(quint8 font, quint8 format, bool style)
{
    QByteArray b;
    b.append(char(font));
    b.append(char(format));
    put16(b, style ? 0xFFF5 : 0x0001);   // locked; style XF: style flag and parent 0xFFF
    b.append(char(0x20));                // general horizontal, bottom vertical
    b.append(char(style ? 0x00 : 0x1C)); // cell XF: format, font and alignment are its own
    put16(b, 0xCE00);                    // no fill: window text on window background
    put32(b, 0);                         // no borders
    return b;
}

// The number format of a column with fixed decimals: thousands grouped, as money shows.
QByteArray decimalsFormat(int decimals)
{
    QByteArray f("#,##0");
    if (decimals > 0) f += '.' + QByteArray(decimals, '0');
    return f;
}

constexpr quint16 kXfStyle = 0, kXfGeneral = 1, kXfBold = 2, kXfInteger = 3;
} // namespace

Biff4Writer::~Biff4Writer()
{
    if (m_file.isOpen()) m_file.close();
}

void Biff4Writer::record(quint16 id, const QByteArray& body)
{
    put16(m_buf, id);
    put16(m_buf, quint16(body.size()));
    m_buf += body;
    if (m_buf.size() >= 64 * 1024) flush();
}

bool Biff4Writer::flush()
{
    if (failed()) return false;
    return AtomicFile::writeAll(m_file, m_buf, &m_error);
}

bool Biff4Writer::begin(const QString& path, const SheetLayout& layout)
{
    m_error.clear();
    m_cut = 0;
    m_row = 0;
    m_columns = int(layout.columns.size());
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        m_error = m_file.errorString();
        return false;
    }
    if (m_columns > MaxColumns || layout.totalRows() > MaxRows) {
        m_error = QStringLiteral("an Excel 4.0 worksheet holds %1 rows and %2 columns")
                      .arg(MaxRows)
                      .arg(MaxColumns);
        return false;
    }
    m_buf.reserve(72 * 1024);

    QByteArray b;
    put16(b, 0);      // version: not used in BIFF4
    put16(b, 0x0010); // worksheet
    put16(b, 0);
    record(BOF, b);

    b.clear();
    put16(b, CodePage);
    record(CODEPAGE, b);

    for (bool bold : {false, true}) {
        b.clear();
        put16(b, 200); // 10 points, in twips
        put16(b, bold ? 0x0001 : 0x0000);
        put16(b, 0x7FFF); // automatic colour
        putShortString(b, "Arial");
        record(FONT, b);
    }

    // In BIFF4 an XF names its format by the position of the FORMAT record.
    QVector<QByteArray> formats{"General", "0"};
    QHash<int, quint8> formatOfDecimals;
    for (const SheetColumn& c : layout.columns)
        if (c.type == SheetCell::Number && c.decimals >= 0 &&
            !formatOfDecimals.contains(c.decimals)) {
            formatOfDecimals.insert(c.decimals, quint8(formats.size()));
            formats << decimalsFormat(qMin(c.decimals, 15));
        }
    for (const QByteArray& f : std::as_const(formats)) {
        b.clear();
        put16(b, 0);
        putShortString(b, f);
        record(FORMAT, b);
    }

    record(XF, xfRecord(0, 0, true));  // Normal style
    record(XF, xfRecord(0, 0, false)); // general cell
    record(XF, xfRecord(1, 0, false)); // bold heading
    record(XF, xfRecord(0, 1, false)); // integer
    QHash<int, quint16> xfOfDecimals;
    quint16 nextXf = kXfInteger + 1;
    for (auto it = formatOfDecimals.cbegin(); it != formatOfDecimals.cend(); ++it) {
        record(XF, xfRecord(0, it.value(), false));
        xfOfDecimals.insert(it.key(), nextXf++);
    }

    b.clear();
    put16(b, 0x8000 | kXfStyle); // built-in style on XF 0
    b.append(char(0));           // Normal
    b.append(char(0xFF));
    record(STYLE, b);

    m_xfOfColumn.clear();
    for (int c = 0; c < m_columns; ++c) {
        const SheetColumn& col = layout.columns[c];
        quint16 xf = kXfGeneral;
        if (col.type == SheetCell::Integer)
            xf = kXfInteger;
        else if (col.type == SheetCell::Number && col.decimals >= 0)
            xf = xfOfDecimals.value(col.decimals);
        m_xfOfColumn << xf;
        b.clear();
        put16(b, quint16(c));
        put16(b, quint16(c));
        put16(b, quint16(qBound(1, col.widthChars, 255) * 256)); // 1/256 of a character
        put16(b, xf);
        put16(b, 0);
        put16(b, 0);
        record(COLINFO, b);
    }

    const qint64 rows = layout.totalRows();
    b.clear();
    put16(b, 0);
    put16(b, quint16(rows)); // last row + 1
    put16(b, 0);
    put16(b, quint16(rows > 0 ? m_columns : 0));
    put16(b, 0);
    record(DIMENSIONS, b);

    if (!layout.bands.isEmpty()) {
        for (const SheetBand& band : layout.bands)
            if (band.firstColumn >= 0 && band.firstColumn < m_columns)
                label(int(m_row), band.firstColumn, kXfBold, band.caption);
        ++m_row;
    }
    if (layout.headings) {
        for (int c = 0; c < m_columns; ++c)
            label(int(m_row), c, kXfBold, layout.columns[c].title);
        ++m_row;
    }
    return flush();
}

void Biff4Writer::label(int row, int col, quint16 xf, const QString& text)
{
    bool cut = false;
    const QByteArray bytes = celltext::toCp1252(celltext::clean(text), MaxText, &cut);
    if (cut) ++m_cut;
    QByteArray b;
    b.reserve(8 + bytes.size());
    put16(b, quint16(row));
    put16(b, quint16(col));
    put16(b, xf);
    put16(b, quint16(bytes.size()));
    b += bytes;
    record(LABEL, b);
}

void Biff4Writer::number(int row, int col, quint16 xf, double v)
{
    QByteArray b;
    b.reserve(14);
    put16(b, quint16(row));
    put16(b, quint16(col));
    put16(b, xf);
    char d[8];
    qToLittleEndian(v, d); // IEEE 754 double
    b.append(d, 8);
    record(NUMBER, b);
}

void Biff4Writer::integer(int row, int col, quint16 xf, qint64 v)
{
    // An RK value holds a 30-bit signed integer (flag bit 1); larger ones go as NUMBER.
    if (v < -(qint64(1) << 29) || v >= (qint64(1) << 29)) {
        number(row, col, xf, double(v));
        return;
    }
    QByteArray b;
    b.reserve(10);
    put16(b, quint16(row));
    put16(b, quint16(col));
    put16(b, xf);
    put32(b, quint32(qint32(v) * 4) | 0x02);
    record(RK, b);
}

bool Biff4Writer::addRow(const QVector<SheetCell>& cells)
{
    if (failed()) return false;
    if (m_row >= MaxRows) {
        m_error = QStringLiteral("an Excel 4.0 worksheet holds %1 rows").arg(MaxRows);
        return false;
    }
    const int row = int(m_row++);
    const int n = qMin(m_columns, int(cells.size()));
    for (int c = 0; c < n; ++c) {
        const SheetCell& cell = cells[c];
        switch (cell.type) {
        case SheetCell::Empty:
            break;
        case SheetCell::Integer:
            integer(row, c, m_xfOfColumn[c], cell.integer);
            break;
        case SheetCell::Number:
            if (std::isfinite(cell.number)) number(row, c, m_xfOfColumn[c], cell.number);
            break;
        case SheetCell::Text:
            label(row, c, kXfGeneral, cell.text);
            break;
        }
    }
    return !failed();
}

bool Biff4Writer::finish()
{
    QByteArray b;
    put16(b, 0x00B6); // grid lines, headings, zero values, default grid colour, outline symbols
    put16(b, 0);      // first visible row
    put16(b, 0);      // first visible column
    put32(b, 0);      // grid colour (default)
    record(WINDOW2, b);
    record(EOF_, QByteArray());
    return flush() && AtomicFile::close(m_file, &m_error);
}
