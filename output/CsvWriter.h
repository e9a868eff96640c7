#pragma once

#include "SheetWriter.h"

#include <QByteArray>
#include <QFile>

// Comma-separated values after RFC 4180: UTF-8 with a byte order mark (so spreadsheet programs
// read accents right), CRLF between records, a field quoted when it holds a comma, a quote, a
// line break or edge blanks. Numbers are written with a dot and no grouping, so any program reads
// them back as numbers. A text that a spreadsheet would take for a formula (=, +, -, @) gets a
// leading apostrophe, the usual guard against formula injection.
class CsvWriter : public SheetWriter
{
public:
    ~CsvWriter() override;
    bool begin(const QString& path, const SheetLayout& layout) override;
    bool addRow(const QVector<SheetCell>& cells) override;
    bool finish() override;
    QString errorString() const override { return m_error; }
    qint64 maxRows() const override { return -1; }
    int maxColumns() const override { return -1; }
    int maxTextLength() const override { return -1; }

private:
    void field(const QString& text, bool guard);
    void endRecord();
    bool flush();

    QFile m_file;
    QByteArray m_buf;
    QString m_error;
    QVector<int> m_decimals;
    int m_columns = 0;
};
