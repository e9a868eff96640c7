#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>
#include <memory>

// One cell of an exported row.
struct SheetCell
{
    enum Type : quint8
    {
        Empty,
        Integer,
        Number,
        Text
    };
    Type type = Empty;
    qint64 integer = 0;
    double number = 0;
    QString text;
    // A date or time column's value: its text is what the grid shows, which a format without a
    // date type of its own may write in a plainer form.
    QDateTime moment;

    void setEmpty()
    {
        type = Empty;
        text.clear();
    }
    void setInteger(qint64 v)
    {
        type = Integer;
        integer = v;
    }
    void setNumber(double v)
    {
        type = Number;
        number = v;
    }
    void setText(const QString& v)
    {
        type = Text;
        text = v;
        moment = QDateTime();
    }
    void setMoment(const QString& shown, const QDateTime& v)
    {
        type = Text;
        text = shown;
        moment = v;
    }
};

struct SheetColumn
{
    enum Moment : quint8
    {
        NoMoment,
        Date,
        Time,
        DateTime
    };
    QString title;
    SheetCell::Type type = SheetCell::Text; // what the column's cells hold
    int decimals = -1;                      // fixed decimals of a number column; -1: as stored
    int widthChars = 10;
    Moment moment = NoMoment; // a text column of dates or times
};

// A band caption over the columns from `firstColumn`.
struct SheetBand
{
    QString caption;
    int firstColumn = 0;
};

struct SheetLayout
{
    QVector<SheetColumn> columns;
    QVector<SheetBand> bands; // empty: no band row
    bool headings = true;     // a row with the column titles
    qint64 records = 0;       // rows addRow() will be given
    QString sheetName;

    int headerRows() const { return (bands.isEmpty() ? 0 : 1) + (headings ? 1 : 0); }
    qint64 totalRows() const { return headerRows() + records; }
};

enum class SheetFormat
{
    Biff4,
    Xlsx,
    Csv
};

// Writes one sheet: begin() writes the band and heading rows, addRow() one record each, in
// order, finish() completes the file. After a false result errorString() holds the system's
// reason; the file is then incomplete and the caller throws it away.
class SheetWriter
{
public:
    virtual ~SheetWriter() = default;
    virtual bool begin(const QString& path, const SheetLayout& layout) = 0;
    virtual bool addRow(const QVector<SheetCell>& cells) = 0;
    virtual bool finish() = 0;
    virtual QString errorString() const = 0;
    // Texts the format could not hold whole.
    virtual int textsCut() const { return 0; }
    // Rows (headings included) and columns a sheet of this format holds; -1: no limit.
    virtual qint64 maxRows() const = 0;
    virtual int maxColumns() const = 0;
    virtual int maxTextLength() const = 0;

    static std::unique_ptr<SheetWriter> make(SheetFormat format);
};
