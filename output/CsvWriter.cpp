/*
 * Rows are buffered in m_buf and handed to AtomicFile::writeAll at begin(), at finish(), and at
 * the end of any record that brings the buffer to 64 KiB. Calls go begin(), then addRow() for each
 * record, then finish(). An error left in m_error makes flush() and addRow() return false without
 * writing again. Integers, numbers and ISO moments are written directly; only text goes through
 * field(), which cleans, guards and quotes it.
 */
#include "CsvWriter.h"

#include "AtomicFile.h"
#include "CellText.h"

#include <QLocale>
#include <cmath>

CsvConvention CsvConvention::of(const QLocale& locale)
{
    CsvConvention c;
    // Only a locale whose decimal mark is a comma changes anything, and it changes both marks.
    // Every other locale keeps ',' and '.'.
    if (locale.decimalPoint() == QLatin1String(",")) {
        c.decimal = QLatin1Char(',');
        c.separator = QLatin1Char(';');
    }
    return c;
}

CsvConvention CsvConvention::user()
{
    return of(QLocale());
}

CsvWriter::CsvWriter(const CsvConvention& convention) : m_conv(convention) {}

CsvWriter::~CsvWriter()
{
    // A writer dropped before finish() still closes its file.
    if (m_file.isOpen()) m_file.close();
}

bool CsvWriter::readAsFormula(const QString& text)
{
    // "-10 %" and "+33 1 23" stay text, while "-A1" and "@SUM" do not. A lone "+" or "-" has
    // nothing after it, so it is not a formula.
    if (text.isEmpty()) return false;
    const QChar first = text.front();
    if (first == QLatin1Char('=')) return true;
    if (first != QLatin1Char('+') && first != QLatin1Char('-') && first != QLatin1Char('@'))
        return false;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!c.isDigit() && !c.isSpace() && c != QLatin1Char('.') && c != QLatin1Char(',') &&
            c != QLatin1Char('%'))
            return true;
    }
    return false;
}

bool CsvWriter::flush()
{
    if (!m_error.isEmpty()) return false;
    return AtomicFile::writeAll(m_file, m_buf, &m_error);
}

void CsvWriter::field(const QString& raw)
{
    QString text = celltext::clean(raw);
    // The formula test runs on the cleaned text, so a control character ahead of "=" cannot hide
    // it.
    if (readAsFormula(text)) text.prepend(QLatin1Char('\''));
    // Leading or trailing blanks force quotes, so the reader keeps them.
    bool quote = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    for (QChar c : std::as_const(text))
        if (c == m_conv.separator || c == QLatin1Char('"') || c == QLatin1Char('\n')) {
            quote = true;
            break;
        }
    if (!quote) {
        m_buf += text.toUtf8();
        return;
    }
    // a quote is doubled; a line break inside a field stays a bare LF, as spreadsheet programs
    // write a cell's line breaks
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    m_buf += '"';
    m_buf += text.toUtf8();
    m_buf += '"';
}

void CsvWriter::endRecord()
{
    m_buf += "\r\n";
    // An error from this flush is left in m_error and shows as false from addRow().
    if (m_buf.size() >= 64 * 1024) flush();
}

bool CsvWriter::begin(const QString& path, const SheetLayout& layout)
{
    m_error.clear();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        m_error = m_file.errorString();
        return false;
    }
    m_columns = int(layout.columns.size());
    m_columnDefs = layout.columns;
    const char sep = char(m_conv.separator.unicode());
    // Assigning the byte order mark starts the buffer over, so nothing from an earlier file is
    // kept.
    m_buf = "\xEF\xBB\xBF";
    if (!layout.bands.isEmpty()) {
        QStringList row(m_columns);
        for (const SheetBand& b : layout.bands)
            if (b.firstColumn >= 0 && b.firstColumn < m_columns) row[b.firstColumn] = b.caption;
        for (int c = 0; c < m_columns; ++c) {
            if (c) m_buf += sep;
            field(row[c]);
        }
        endRecord();
    }
    if (layout.headings) {
        for (int c = 0; c < m_columns; ++c) {
            if (c) m_buf += sep;
            field(layout.columns[c].title);
        }
        endRecord();
    }
    return flush();
}

namespace {
// ISO 8601, the form every spreadsheet reads as a date or time; seconds only when there are
QString isoText(const QDateTime& v, SheetColumn::Moment moment)
{
    const QTime t = v.time();
    // 14:30:00 gives "14:30"; 14:30:05 gives "14:30:05".
    const QString time =
        t.toString(t.second() ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
    switch (moment) {
    case SheetColumn::Date:
        return v.date().toString(Qt::ISODate);
    case SheetColumn::Time:
        return time;
    case SheetColumn::DateTime:
        return v.date().toString(Qt::ISODate) + QLatin1Char(' ') + time;
    case SheetColumn::NoMoment:
        break;
    }
    return QString();
}
} // namespace

bool CsvWriter::addRow(const QVector<SheetCell>& cells)
{
    if (!m_error.isEmpty()) return false;
    const char sep = char(m_conv.separator.unicode());
    for (int c = 0; c < m_columns; ++c) {
        if (c) m_buf += sep;
        // A missing trailing cell still gets its separator, so every record has m_columns fields.
        // Cells beyond the columns are ignored.
        if (c >= cells.size()) continue;
        const SheetCell& cell = cells[c];
        const SheetColumn& col = m_columnDefs[c];
        switch (cell.type) {
        case SheetCell::Empty:
            break;
        case SheetCell::Integer:
            m_buf += QByteArray::number(cell.integer);
            break;
        case SheetCell::Number: {
            // NaN and infinities become an empty field.
            if (!std::isfinite(cell.number)) break;
            // A column's decimals fix the digits, capped at 15. A negative value gives the
            // shortest form that reads back the same, so 0.1 gives "0.1".
            QByteArray n =
                col.decimals >= 0
                    ? QByteArray::number(cell.number, 'f', qMin(col.decimals, 15))
                    : QByteArray::number(cell.number, 'g', QLocale::FloatingPointShortest);
            // With a comma convention 3.5 becomes "3,5". Numbers bypass field(), so they are never
            // quoted.
            if (m_conv.decimal != QLatin1Char('.')) n.replace('.', char(m_conv.decimal.unicode()));
            m_buf += n;
            break;
        }
        case SheetCell::Text:
            // A valid moment in a date or time column is written as unquoted ISO text; otherwise
            // the cell's text goes through field().
            if (col.moment != SheetColumn::NoMoment && cell.moment.isValid())
                m_buf += isoText(cell.moment, col.moment).toUtf8();
            else
                field(cell.text);
            break;
        }
    }
    endRecord();
    return m_error.isEmpty();
}

bool CsvWriter::finish()
{
    // The file is closed only after the last buffer was written successfully.
    return flush() && AtomicFile::close(m_file, &m_error);
}
