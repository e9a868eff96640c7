#include "XlsxWriter.h"

#include "AtomicFile.h"
#include "CellText.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <xlsxwriter.h>

XlsxWriter::~XlsxWriter()
{
    // abandoned midway: free without writing anything
    if (m_book) lxw_workbook_free(m_book);
}

bool XlsxWriter::check(int err)
{
    if (err == LXW_NO_ERROR) return true;
    if (m_error.isEmpty()) m_error = QString::fromUtf8(lxw_strerror(lxw_error(err)));
    return false;
}

void XlsxWriter::text(quint32 row, quint16 col, const QString& s, lxw_format* format)
{
    QString t = celltext::clean(s);
    if (t.size() > MaxText) {
        t.truncate(MaxText);
        if (t.back().isHighSurrogate()) t.chop(1);
        ++m_cut;
    }
    check(worksheet_write_string(m_sheet, row, col, t.toUtf8().constData(), format));
}

bool XlsxWriter::begin(const QString& path, const SheetLayout& layout)
{
    m_error.clear();
    m_cut = 0;
    m_row = 0;
    m_columns = int(layout.columns.size());
    if (m_columns > MaxColumns || layout.totalRows() > MaxRows) {
        m_error = QStringLiteral("an Excel workbook sheet holds %1 rows and %2 columns")
                      .arg(MaxRows)
                      .arg(MaxColumns);
        return false;
    }
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    // The rows wait in temporary files on the target's own disk: when that disk fills up, the
    // final file's write fails too and is reported, rather than a file missing rows.
    m_tmpdir = QFile::encodeName(QFileInfo(path).absolutePath());
    options.tmpdir = m_tmpdir.data();
    options.use_zip64 = LXW_TRUE; // a very long list may pass the 4 GB of a plain zip
    m_book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!m_book) {
        m_error = AtomicFile::systemText(errno ? errno : ENOMEM);
        return false;
    }
    const QByteArray name =
        layout.sheetName.isEmpty() ? QByteArray("Sheet1") : layout.sheetName.left(31).toUtf8();
    m_sheet = workbook_add_worksheet(m_book, name.constData());
    if (!m_sheet) m_sheet = workbook_add_worksheet(m_book, nullptr); // a name Excel refuses
    if (!m_sheet) {
        m_error = QString::fromUtf8(lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED));
        return false;
    }
    m_bold = workbook_add_format(m_book);
    format_set_bold(m_bold);
    lxw_format* integer = workbook_add_format(m_book);
    format_set_num_format(integer, "0");
    QHash<int, lxw_format*> ofDecimals;
    m_formatOfColumn.clear();
    for (int c = 0; c < m_columns; ++c) {
        const SheetColumn& col = layout.columns[c];
        lxw_format* f = nullptr;
        if (col.type == SheetCell::Integer) {
            f = integer;
        } else if (col.type == SheetCell::Number && col.decimals >= 0) {
            f = ofDecimals.value(col.decimals);
            if (!f) {
                QByteArray code("#,##0");
                if (col.decimals > 0) code += '.' + QByteArray(qMin(col.decimals, 15), '0');
                f = workbook_add_format(m_book);
                format_set_num_format(f, code.constData());
                ofDecimals.insert(col.decimals, f);
            }
        }
        m_formatOfColumn << f;
        check(worksheet_set_column(m_sheet, lxw_col_t(c), lxw_col_t(c),
                                   qBound(1, col.widthChars, 255), nullptr));
    }
    if (!layout.bands.isEmpty()) {
        for (const SheetBand& b : layout.bands)
            if (b.firstColumn >= 0 && b.firstColumn < m_columns)
                text(m_row, quint16(b.firstColumn), b.caption, m_bold);
        ++m_row;
    }
    if (layout.headings) {
        for (int c = 0; c < m_columns; ++c)
            text(m_row, quint16(c), layout.columns[c].title, m_bold);
        ++m_row;
    }
    return m_error.isEmpty();
}

bool XlsxWriter::addRow(const QVector<SheetCell>& cells)
{
    if (!m_error.isEmpty()) return false;
    const int n = qMin(m_columns, int(cells.size()));
    for (int c = 0; c < n; ++c) {
        const SheetCell& cell = cells[c];
        const lxw_col_t col = lxw_col_t(c);
        switch (cell.type) {
        case SheetCell::Empty:
            break;
        case SheetCell::Integer:
            // a double holds every integer up to 2^53 exactly, as Excel itself does
            check(worksheet_write_number(m_sheet, m_row, col, double(cell.integer),
                                         m_formatOfColumn[c]));
            break;
        case SheetCell::Number:
            if (std::isfinite(cell.number))
                check(
                    worksheet_write_number(m_sheet, m_row, col, cell.number, m_formatOfColumn[c]));
            break;
        case SheetCell::Text:
            text(m_row, quint16(c), cell.text, nullptr);
            break;
        }
    }
    ++m_row;
    return m_error.isEmpty();
}

bool XlsxWriter::finish()
{
    if (!m_book) return false;
    // The library ignores failed writes of its row file and would zip a truncated sheet as if
    // all went well: check that file before the workbook is closed.
    if (FILE* rows = m_sheet ? m_sheet->optimize_tmpfile : nullptr) {
        errno = 0;
        if (std::fflush(rows) != 0 || std::ferror(rows)) {
            m_error = AtomicFile::systemText(errno ? errno : EIO);
            return false;
        }
    }
    errno = 0;
    const lxw_error err = workbook_close(m_book); // frees the workbook in every case
    m_book = nullptr;
    if (err != LXW_NO_ERROR) {
        const int sys = errno;
        m_error = QString::fromUtf8(lxw_strerror(err));
        // the library names the step; the system tells why (a full disk...)
        if (sys)
            m_error =
                AtomicFile::systemText(sys) + QStringLiteral(" (") + m_error + QLatin1Char(')');
        return false;
    }
    return m_error.isEmpty();
}
