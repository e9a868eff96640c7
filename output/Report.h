#pragma once

#include "dataset/DataSource.h"
#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QObject>
#include <QPageLayout>
#include <QPointer>
#include <QRectF>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;
class QPaintDevice;
struct Field;

// A small banded report engine: a report is a stack of bands (title, page header, group
// headers and footers, detail, summary, page footer), each holding elements placed in
// millimetres, and is fed row by row from a data pipeline. Pages are laid out first (so a page
// footer can say "page 2 / 5"), then painted on the printer given.
namespace rpt {

// Hands the rows of one data source to a report; the data source can be replaced at run time
// (the report follows whatever dataset the source names when it runs).
class Pipeline : public QObject
{
    Q_OBJECT
public:
    explicit Pipeline(const QString& name, QObject* parent = nullptr);
    DataSource* dataSource() const { return m_source; }
    // A source with no parent (a scratch query) is adopted, and deleted when replaced.
    void setDataSource(DataSource* src);
    Dataset* dataset() const;
    // Every row of the open dataset fetched; 0 for a closed dataset or no source.
    int prepare() const;

private:
    QPointer<DataSource> m_source;
    QPointer<DataSource> m_adopted;
};

// The rows a band reads: a dataset or a snapshot of one (a sub-report's rows).
class Rows
{
public:
    virtual ~Rows() = default;
    virtual int count() const = 0;
    virtual QVariant value(int row, const QString& field) const = 0;
    // The text the program shows for the value (dates, money, in the active language).
    virtual QString text(int row, const QString& field) const = 0;
};

// What an element sees when it is measured or painted.
struct Context
{
    const Rows* rows = nullptr;
    int row = -1;           // row of `rows` the band prints; -1 for none
    bool continued = false; // a group header printed again on the page its group goes on to
    int page = 0, pages = 0;
    QDateTime printed;
    // For a group footer: the rows (of `rows`) of its group, then every row of the report so
    // far; for the summary: every row. Counts and sums read them.
    QVector<QVector<int>> groupRows;
    QPaintDevice* device = nullptr;
    qreal dotsPerMm = 1;
    QVariant value(const QString& field) const;
    QString text(const QString& field) const;
};

class Element
{
public:
    explicit Element(const QRectF& mm) : rect(mm) {}
    virtual ~Element() = default;
    QString name;
    QRectF rect; // millimetres within the band
    QFont font{QStringLiteral("DejaVu Sans"), 9};
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    // Height (mm) the element needs; more than rect.height() makes its band grow.
    virtual qreal height(const Context& c) const;
    // Forgets what the last print read (a sub-report's rows).
    virtual void reset() {}
    virtual void paint(QPainter* p, const QRectF& device, const Context& c) const = 0;

protected:
    // Draws text in the rectangle: on one line (cut with an ellipsis) or wrapped.
    void drawText(QPainter* p, const QRectF& r, const QString& text, bool wrap,
                  const Context& c) const;
    qreal wrappedHeight(const QString& text, const Context& c) const;
};

// Fixed text. With a translation context the text is translated when printed.
class Label : public Element
{
public:
    Label(const QRectF& mm, const QString& text, const char* trContext = nullptr)
        : Element(mm), m_text(text), m_context(trContext)
    {
    }
    bool wrap = false; // on several lines (a column heading in a narrow box)
    QString text() const;
    void paint(QPainter* p, const QRectF& device, const Context& c) const override;

private:
    QString m_text;
    const char* m_context;
};

// The value of a field of the current row, as the program shows it; `wrap` lets a long value
// take more lines (the band grows).
class DBText : public Element
{
public:
    DBText(const QRectF& mm, const QString& field, bool wrap = false)
        : Element(mm), field(field), wrap(wrap)
    {
    }
    QString field;
    bool wrap;
    // Replaces the shown text (a field joined to others, a value put in words).
    std::function<QString(const Context&)> format;
    QString text(const Context& c) const;
    qreal height(const Context& c) const override;
    void paint(QPainter* p, const QRectF& device, const Context& c) const override;
};

// A long text field wrapped over as many lines as it takes.
class DBMemo : public DBText
{
public:
    DBMemo(const QRectF& mm, const QString& field) : DBText(mm, field, true)
    {
        align = Qt::AlignLeft | Qt::AlignTop;
    }
};

// A rich-text field (the program's HTML; plain text shows as such).
class DBRichText : public Element
{
public:
    DBRichText(const QRectF& mm, const QString& field) : Element(mm), field(field) {}
    QString field;
    qreal height(const Context& c) const override;
    void paint(QPainter* p, const QRectF& device, const Context& c) const override;
};

class Line : public Element
{
public:
    // From the rectangle's top-left to its bottom-right (a zero height: a horizontal line).
    explicit Line(const QRectF& mm, qreal widthMm = 0.3) : Element(mm), width(widthMm) {}
    qreal width;
    void paint(QPainter* p, const QRectF& device, const Context& c) const override;
};

class Shape : public Element
{
public:
    enum Kind
    {
        Rectangle,
        RoundRect,
        Ellipse
    };
    Shape(const QRectF& mm, Kind kind = Rectangle) : Element(mm), kind(kind) {}
    Kind kind;
    qreal width = 0.3;
    QColor fill = Qt::transparent;
    void paint(QPainter* p, const QRectF& device, const Context& c) const override;
};

// What the report engine knows by itself.
class SystemVariable : public Element
{
public:
    enum Kind
    {
        PrintDate,
        PrintTime,
        PrintDateTime,
        PageNumber,
        PageOfPages
    };
    SystemVariable(const QRectF& mm, Kind kind) : Element(mm), kind(kind) {}
    Kind kind;
    QString text(const Context& c) const;
    void paint(QPainter* p, const QRectF& device, const Context& c) const override;
};

// A count or a sum over the rows of the group whose footer prints it, or over every row so far
// (the summary's). A count with `field` set counts the distinct values of that field.
class DBCalc : public Element
{
public:
    enum Kind
    {
        Count,
        Sum
    };
    enum Scope
    {
        OwnGroup,
        WholeReport
    };
    DBCalc(const QRectF& mm, Kind kind, Scope scope, const QString& field = QString())
        : Element(mm), kind(kind), scope(scope), field(field)
    {
        align = Qt::AlignRight | Qt::AlignVCenter;
    }
    Kind kind;
    Scope scope;
    QString field;
    QString prefix;
    QVariant result(const Context& c) const;
    void paint(QPainter* p, const QRectF& device, const Context& c) const override;
};

// A square box, ticked when the field holds a yes (1, "O", "Y", "T", "Oui", "Yes", "True")
// or always empty when no field is named (a box to tick by hand).
class CheckBox : public Element
{
public:
    CheckBox(const QRectF& mm, const QString& field = QString()) : Element(mm), field(field) {}
    QString field;
    bool checked(const Context& c) const;
    static bool isYes(const QVariant& v);
    void paint(QPainter* p, const QRectF& device, const Context& c) const override;
};

class Report;

// A report printed inside a band: before each use its pipeline's dataset takes the master
// row's value of `masterField` as the parameter `param` and is read again; its bands (title,
// detail, summary) stack inside the element, which grows to hold them.
class SubReport : public Element
{
public:
    SubReport(const QRectF& mm, Report* child, const QString& masterField, const QString& param);
    ~SubReport() override;
    qreal height(const Context& c) const override;
    void paint(QPainter* p, const QRectF& device, const Context& c) const override;
    void reset() override { m_cache.clear(); }
    Report* child() const { return m_child; }

private:
    struct Snapshot;
    const Snapshot& rowsFor(const Context& c) const;
    Report* m_child;
    QString m_masterField, m_param;
    mutable QHash<QString, std::shared_ptr<Snapshot>> m_cache;
};

class Band
{
public:
    enum Kind
    {
        Title,
        PageHeader,
        GroupHeader,
        Detail,
        GroupFooter,
        Summary,
        PageFooter
    };
    explicit Band(Kind kind, qreal heightMm = 0) : kind(kind), height(heightMm) {}
    Kind kind;
    qreal height; // millimetres; 0: the band is not printed
    std::vector<std::unique_ptr<Element>> elements;
    template <class E, class... Args> E* add(Args&&... args)
    {
        auto e = std::make_unique<E>(std::forward<Args>(args)...);
        E* raw = e.get();
        elements.push_back(std::move(e));
        return raw;
    }
    bool isEmpty() const { return height <= 0 && elements.empty(); }
    // The height the band takes for the context's row (its elements may make it grow). An
    // element that grows pushes down the elements that lie wholly below it.
    qreal heightFor(const Context& c) const;
    void paint(QPainter* p, qreal topDevice, qreal leftDevice, const Context& c) const;

private:
    // Each element's rectangle (mm) for the row: grown, and moved down by what grew above it.
    QVector<QRectF> placeElements(const Context& c) const;
};

// A group breaks whenever its field changes from one row to the next. Its header and footer
// frame the rows of each value.
struct Group
{
    QString field;
    Band header{Band::GroupHeader};
    Band footer{Band::GroupFooter};
    bool newPage = false;      // each value starts a page
    bool reprintHeader = true; // the header goes on again at the top of a following page
};

class Report : public QObject
{
    Q_OBJECT
public:
    explicit Report(const QString& name, QObject* parent = nullptr);
    ~Report() override;

    Pipeline* pipeline() const { return m_pipeline; }
    void setPipeline(Pipeline* p) { m_pipeline = p; }

    Band title{Band::Title}, pageHeader{Band::PageHeader}, detail{Band::Detail},
        summary{Band::Summary}, pageFooter{Band::PageFooter};
    Group& addGroup(const QString& field);
    int groupCount() const { return int(m_groups.size()); }
    Group& group(int level) { return *m_groups[size_t(level)]; }

    // Paper, orientation and margins the report is designed for.
    QPageLayout layout;
    // The width (mm) the bands are drawn for: on narrower paper the whole page is scaled
    // down to fit, so no column is ever cut.
    qreal designWidth = 190;
    // Gathers the rows of each group value together (groups in the order their first row
    // comes), rather than breaking on every change of the pipeline's order.
    bool gatherGroups = false;
    QString documentName;

    // Lays out and paints every page; false when the printer could not start (or a page not
    // be added). `printed` is the date and time the system variables show.
    bool print(QPrinter* printer, const QDateTime& printed = QDateTime::currentDateTime()) const;
    // The pages the last print laid out.
    int lastPageCount() const { return m_lastPages; }

    // Lays the bands out for the rows given, one after the other with no pages (a
    // sub-report), and paints them from `top` when a painter is given. Returns the height (mm).
    qreal stack(const Rows& rows, QPainter* p, const QRectF& deviceRect,
                const Context& parent) const;

    // The order the rows print in: the pipeline's, or gathered by group.
    QVector<int> rowOrder(const Rows& rows) const;

private:
    void resetElements() const;
    QPointer<Pipeline> m_pipeline;
    std::vector<std::unique_ptr<Group>> m_groups;
    mutable int m_lastPages = 0;
};

// The rows of a dataset, read where they are.
class DatasetRows : public Rows
{
public:
    explicit DatasetRows(Dataset* ds) : m_ds(ds) {}
    int count() const override;
    QVariant value(int row, const QString& field) const override;
    QString text(int row, const QString& field) const override;

private:
    Dataset* m_ds;
};

} // namespace rpt
