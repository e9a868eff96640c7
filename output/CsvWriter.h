#pragma once

#include "SheetWriter.h"

#include <QByteArray>
#include <QFile>

class QLocale;

// How a spreadsheet program set up for one locale reads a CSV file: the field separator and
// the decimal mark. Where decimals take a comma, fields are separated by semicolons.
struct CsvConvention
{
    QChar separator = QLatin1Char(',');
    QChar decimal = QLatin1Char('.');

    static CsvConvention of(const QLocale& locale);
    // The convention of the locale the program shows its lists in.
    static CsvConvention user();
    bool operator==(const CsvConvention& o) const
    {
        return separator == o.separator && decimal == o.decimal;
    }
};

// Comma-separated values after RFC 4180, written the way the user's spreadsheet program reads
// them: UTF-8 with a byte order mark (so accents are read right), CRLF between records, the
// convention's separator and decimal mark (no grouping), dates and times in ISO 8601
// (2026-03-02, 14:30), which every spreadsheet reads as such whatever its date order. A field
// is quoted when it holds the separator, a quote, a line break or edge blanks. A text that a
// spreadsheet would compute as a formula gets a leading apostrophe, the usual guard against
// formula injection.
class CsvWriter : public SheetWriter
{
public:
    explicit CsvWriter(const CsvConvention& convention = CsvConvention::user());
    ~CsvWriter() override;
    bool begin(const QString& path, const SheetLayout& layout) override;
    bool addRow(const QVector<SheetCell>& cells) override;
    bool finish() override;
    QString errorString() const override { return m_error; }
    qint64 maxRows() const override { return -1; }
    int maxColumns() const override { return -1; }
    int maxTextLength() const override { return -1; }

    // Whether a spreadsheet would compute the text rather than show it: "=" starts a formula;
    // "+", "-" and "@" do too unless a plain number follows ("+33 1 23 45 67", "-10 %").
    static bool readAsFormula(const QString& text);

private:
    void field(const QString& text);
    void endRecord();
    bool flush();

    CsvConvention m_conv;
    QFile m_file;
    QByteArray m_buf;
    QString m_error;
    QVector<SheetColumn> m_columnDefs;
    int m_columns = 0;
};
