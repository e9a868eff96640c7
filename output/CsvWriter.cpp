#include "CsvWriter.h"

#include "AtomicFile.h"
#include "CellText.h"

#include <cerrno>

#include <QLocale>
#include <cmath>

CsvWriter::~CsvWriter()
{
    if (m_file.isOpen()) m_file.close();
}

bool CsvWriter::flush()
{
    if (!m_error.isEmpty()) return false;
    return AtomicFile::writeAll(m_file, m_buf, &m_error);
}

void CsvWriter::field(const QString& raw, bool guard)
{
    QString text = celltext::clean(raw);
    if (guard && !text.isEmpty()) {
        const QChar c = text.at(0);
        if (c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') ||
            c == QLatin1Char('@'))
            text.prepend(QLatin1Char('\''));
    }
    bool quote = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    for (QChar c : std::as_const(text))
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\n')) {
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
    m_decimals.clear();
    for (const SheetColumn& c : layout.columns)
        m_decimals << c.decimals;
    m_buf = "\xEF\xBB\xBF";
    if (!layout.bands.isEmpty()) {
        QStringList row(m_columns);
        for (const SheetBand& b : layout.bands)
            if (b.firstColumn >= 0 && b.firstColumn < m_columns) row[b.firstColumn] = b.caption;
        for (int c = 0; c < m_columns; ++c) {
            if (c) m_buf += ',';
            field(row[c], true);
        }
        endRecord();
    }
    if (layout.headings) {
        for (int c = 0; c < m_columns; ++c) {
            if (c) m_buf += ',';
            field(layout.columns[c].title, true);
        }
        endRecord();
    }
    return flush();
}

bool CsvWriter::addRow(const QVector<SheetCell>& cells)
{
    if (!m_error.isEmpty()) return false;
    for (int c = 0; c < m_columns; ++c) {
        if (c) m_buf += ',';
        if (c >= cells.size()) continue;
        const SheetCell& cell = cells[c];
        switch (cell.type) {
        case SheetCell::Empty:
            break;
        case SheetCell::Integer:
            m_buf += QByteArray::number(cell.integer);
            break;
        case SheetCell::Number:
            if (!std::isfinite(cell.number)) break;
            m_buf += m_decimals[c] >= 0
                         ? QByteArray::number(cell.number, 'f', qMin(m_decimals[c], 15))
                         : QByteArray::number(cell.number, 'g', QLocale::FloatingPointShortest);
            break;
        case SheetCell::Text:
            field(cell.text, true);
            break;
        }
    }
    endRecord();
    return m_error.isEmpty();
}

bool CsvWriter::finish()
{
    return flush() && AtomicFile::close(m_file, &m_error);
}
