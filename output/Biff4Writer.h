#pragma once

#include "SheetWriter.h"

#include <QByteArray>
#include <QFile>
#include <QHash>

// An Excel 4.0 worksheet (BIFF4, a plain record stream without compound-file wrapper):
// BOF (worksheet), CODEPAGE 1252, two FONTs (plain, bold), the FORMATs and XFs its cells use,
// the Normal STYLE, a COLINFO per column, DIMENSIONS, the cells (RK for integers, NUMBER for
// other numbers, LABEL for texts; an empty cell is no record), WINDOW2 and EOF.
class Biff4Writer : public SheetWriter
{
public:
    static constexpr qint64 MaxRows = 16384;
    static constexpr int MaxColumns = 256;
    static constexpr int MaxText = 255; // bytes of a LABEL, one per character in code page 1252
    static constexpr quint16 CodePage = 1252;

    ~Biff4Writer() override;
    bool begin(const QString& path, const SheetLayout& layout) override;
    bool addRow(const QVector<SheetCell>& cells) override;
    bool finish() override;
    QString errorString() const override { return m_error; }
    int textsCut() const override { return m_cut; }
    qint64 maxRows() const override { return MaxRows; }
    int maxColumns() const override { return MaxColumns; }
    int maxTextLength() const override { return MaxText; }

    // Record identifiers, as the format's documentation numbers them for BIFF4.
    enum Record : quint16
    {
        BOF = 0x0409,
        EOF_ = 0x000A,
        CODEPAGE = 0x0042,
        FONT = 0x0231,
        FORMAT = 0x041E,
        XF = 0x0443,
        STYLE = 0x0293,
        COLINFO = 0x007D,
        DIMENSIONS = 0x0200,
        NUMBER = 0x0203,
        LABEL = 0x0204,
        RK = 0x027E,
        WINDOW2 = 0x023E,
    };

private:
    void record(quint16 id, const QByteArray& body);
    void label(int row, int col, quint16 xf, const QString& text);
    void number(int row, int col, quint16 xf, double v);
    void integer(int row, int col, quint16 xf, qint64 v);
    bool flush();
    bool failed() const { return !m_error.isEmpty(); }

    QFile m_file;
    QByteArray m_buf;
    QString m_error;
    QVector<quint16> m_xfOfColumn;
    qint64 m_row = 0;
    int m_columns = 0;
    int m_cut = 0;
};
