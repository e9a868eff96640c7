#pragma once

#include "SheetWriter.h"

#include <QByteArray>
#include <QVector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// An Excel workbook (.xlsx) with one sheet, written by libxlsxwriter in constant-memory mode:
// each row goes to a temporary file as soon as it is complete, so memory stays flat however
// long the list. The zip container is made by finish().
class XlsxWriter : public SheetWriter
{
public:
    static constexpr qint64 MaxRows = 1048576;
    static constexpr int MaxColumns = 16384;
    static constexpr int MaxText = 32767;

    ~XlsxWriter() override;
    bool begin(const QString& path, const SheetLayout& layout) override;
    bool addRow(const QVector<SheetCell>& cells) override;
    bool finish() override;
    QString errorString() const override { return m_error; }
    int textsCut() const override { return m_cut; }
    qint64 maxRows() const override { return MaxRows; }
    int maxColumns() const override { return MaxColumns; }
    int maxTextLength() const override { return MaxText; }

private:
    bool check(int err);
    void text(quint32 row, quint16 col, const QString& s, lxw_format* format);

    lxw_workbook* m_book = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    lxw_format* m_bold = nullptr;
    QVector<lxw_format*> m_formatOfColumn;
    QByteArray m_tmpdir; // the library may keep the pointer
    QString m_error;
    quint32 m_row = 0;
    int m_columns = 0;
    int m_cut = 0;
};
