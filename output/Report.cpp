/*
 * Lays out and prints banded reports. A Pipeline wraps a data source whose dataset supplies the
 * rows, Rows classes give values and display texts by row and field, and Elements (texts, rich
 * text, lines, shapes, system variables, sums and counts, check boxes and nested sub-reports) draw
 * into Bands sized in design millimetres. Report::print reads all rows, orders them by the group
 * fields and lets a Paginator place the bands on pages without painting; a second pass paints each
 * page, with page numbers and the page footer. Millimetres become device units through
 * Context::dotsPerMm. Report::stack draws a sub-report's bands in one column, with no page breaks.
 */
#include "Report.h"

#include "OutputTexts.h"
#include "dataset/DataSource.h"
#include "dataset/Dataset.h"
#include "dataset/DatasetModel.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QSet>
#include <QTextDocument>

namespace rpt {

// --- pipeline and rows

Pipeline::Pipeline(const QString& name, QObject* parent) : QObject(parent)
{
    setObjectName(name);
}

// A parentless source becomes a child of the pipeline and is remembered as adopted; the source
// adopted before is deleted once a different one is set.
void Pipeline::setDataSource(DataSource* src)
{
    DataSource* old = m_adopted;
    if (src && !src->parent()) {
        src->setParent(this);
        m_adopted = src;
    }
    m_source = src;
    if (old && old != src) delete old;
}

Dataset* Pipeline::dataset() const
{
    return m_source ? m_source->dataset() : nullptr;
}

// Every row is read before counting; 0 when there is no dataset or it is not active.
int Pipeline::prepare() const
{
    Dataset* ds = dataset();
    if (!ds || !ds->isActive()) return 0;
    ds->fetchAll();
    return ds->rowCount();
}

int DatasetRows::count() const
{
    return m_ds && m_ds->isActive() ? m_ds->rowCount() : 0;
}

QVariant DatasetRows::value(int row, const QString& field) const
{
    // Out-of-range rows and unknown fields give a null QVariant without asking the dataset for the
    // value.
    if (!m_ds || row < 0 || row >= m_ds->rowCount() || !m_ds->hasField(field)) return {};
    return m_ds->value(row, field);
}

QString DatasetRows::text(int row, const QString& field) const
{
    const Field* f = m_ds ? m_ds->field(field) : nullptr;
    if (!f || row < 0 || row >= m_ds->rowCount()) return {};
    // The text is formatted by DatasetModel::displayText from the field's description, so it
    // follows the field's display rules.
    return DatasetModel::displayText(*f, m_ds->value(row, field));
}

QVariant Context::value(const QString& field) const
{
    // A row of -1 means there is no current row, for example the title of an empty report, and
    // gives null.
    return rows && row >= 0 ? rows->value(row, field) : QVariant();
}

QString Context::text(const QString& field) const
{
    return rows && row >= 0 ? rows->text(row, field) : QString();
}

// --- elements

namespace {
constexpr qreal kPadMm = 0.6; // space kept between a text and its box

// Only the left and right sides shrink; callers add the vertical padding where text wraps.
QRectF inner(const QRectF& r, qreal pad)
{
    return r.adjusted(pad, 0, -pad, 0);
}
} // namespace

qreal Element::height(const Context&) const
{
    return rect.height();
}

// Measures word-wrapped text at device resolution inside the padded width, converts it back and
// adds top and bottom padding, never going under the designed height. At 600 dpi dotsPerMm is
// about 23.6: a 50 mm box measures in 48.8 mm, about 1153 dots, and a text 236 dots tall gives 10
// + 1.2 = 11.2 mm.
qreal Element::wrappedHeight(const QString& text, const Context& c) const
{
    if (text.isEmpty() || !c.device) return rect.height();
    const QFontMetricsF fm(font, c.device);
    const qreal w = (rect.width() - 2 * kPadMm) * c.dotsPerMm;
    const QRectF b = fm.boundingRect(QRectF(0, 0, w, 1e7), int(align) | Qt::TextWordWrap, text);
    return qMax(rect.height(), b.height() / c.dotsPerMm + 2 * kPadMm);
}

void Element::drawText(QPainter* p, const QRectF& r, const QString& text, bool wrap,
                       const Context& c) const
{
    if (text.isEmpty()) return;
    p->setFont(font);
    p->setPen(Qt::black);
    const QRectF box = inner(r, kPadMm * c.dotsPerMm);
    // Wrapped text starts one pad below the top, matching the padding that wrappedHeight counted;
    // single-line text is cut with an ellipsis to fit the width.
    if (wrap) {
        p->drawText(box.adjusted(0, kPadMm * c.dotsPerMm, 0, 0), int(align) | Qt::TextWordWrap,
                    text);
        return;
    }
    const QFontMetricsF fm(font, p->device());
    p->drawText(box, int(align) | Qt::TextSingleLine,
                fm.elidedText(text, Qt::ElideRight, box.width()));
}

QString Label::text() const
{
    // With a context set, the stored text is a source string that is translated on each call, so
    // it follows the active language.
    if (!m_context) return m_text;
    return QCoreApplication::translate(m_context, m_text.toUtf8().constData());
}

void Label::paint(QPainter* p, const QRectF& device, const Context& c) const
{
    drawText(p, device, text(), wrap, c);
}

QString DBText::text(const Context& c) const
{
    // A format callback, when set, replaces the field's display text entirely.
    return format ? format(c) : c.text(field);
}

qreal DBText::height(const Context& c) const
{
    return wrap ? wrappedHeight(text(c), c) : rect.height();
}

void DBText::paint(QPainter* p, const QRectF& device, const Context& c) const
{
    drawText(p, device, text(c), wrap, c);
}

namespace {
// height and paint both use this, so they lay out the same document with the same device, font,
// zero margin and padded width. Text that Qt::mightBeRichText takes for rich text is read as HTML,
// and any other text as plain text.
void fillDocument(QTextDocument& doc, const QString& text, const QFont& font, const Context& c,
                  qreal widthMm)
{
    if (c.device) doc.documentLayout()->setPaintDevice(c.device);
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    if (Qt::mightBeRichText(text))
        doc.setHtml(text);
    else
        doc.setPlainText(text);
    doc.setTextWidth((widthMm - 2 * kPadMm) * c.dotsPerMm);
}
} // namespace

qreal DBRichText::height(const Context& c) const
{
    const QString t = c.value(field).toString();
    if (t.isEmpty()) return rect.height();
    QTextDocument doc;
    fillDocument(doc, t, font, c, rect.width());
    return qMax(rect.height(), doc.size().height() / c.dotsPerMm + 2 * kPadMm);
}

void DBRichText::paint(QPainter* p, const QRectF& device, const Context& c) const
{
    const QString t = c.value(field).toString();
    if (t.isEmpty()) return;
    QTextDocument doc;
    fillDocument(doc, t, font, c, rect.width());
    p->save();
    // The shift by one pad puts the drawn text inside the box that height measured.
    p->translate(device.left() + kPadMm * c.dotsPerMm, device.top() + kPadMm * c.dotsPerMm);
    doc.drawContents(p);
    p->restore();
}

void Line::paint(QPainter* p, const QRectF& device, const Context& c) const
{
    p->setPen(QPen(Qt::black, width * c.dotsPerMm));
    // Draws the diagonal of the element's box, so a horizontal rule is a box of zero height.
    p->drawLine(device.topLeft(), device.bottomRight());
}

void Shape::paint(QPainter* p, const QRectF& device, const Context& c) const
{
    p->setPen(QPen(Qt::black, width * c.dotsPerMm));
    p->setBrush(fill);
    switch (kind) {
    case Rectangle:
        p->drawRect(device);
        break;
    case RoundRect:
        p->drawRoundedRect(device, 1.5 * c.dotsPerMm, 1.5 * c.dotsPerMm);
        break;
    case Ellipse:
        p->drawEllipse(device);
        break;
    }
    // The brush is cleared so that later drawing with this painter does not pick up the fill.
    p->setBrush(Qt::NoBrush);
}

QString SystemVariable::text(const Context& c) const
{
    const QLocale loc;
    switch (kind) {
    case PrintDate:
        return DatasetModel::dateText(c.printed.date());
    case PrintTime:
        return loc.toString(c.printed.time(), QLocale::ShortFormat);
    case PrintDateTime:
        return DatasetModel::dateText(c.printed.date()) + QLatin1Char(' ') +
               loc.toString(c.printed.time(), QLocale::ShortFormat);
    case PageNumber:
        // Page numbers are filled into the context only when print paints a page, not during
        // layout.
        return loc.toString(c.page);
    case PageOfPages:
        return outtext::pageOfPages(c.page, c.pages);
    }
    return QString();
}

void SystemVariable::paint(QPainter* p, const QRectF& device, const Context& c) const
{
    drawText(p, device, text(c), false, c);
}

QVariant DBCalc::result(const Context& c) const
{
    // groupRows lists the rows of each enclosing scope, the innermost first and the whole report
    // last: group footers get {group, report} and the summary {report}. WholeReport takes the last
    // list and every other scope the first; an empty list gives 0 for counts and null for sums.
    const int i = scope == WholeReport ? int(c.groupRows.size()) - 1 : 0;
    if (i < 0 || i >= c.groupRows.size() || !c.rows)
        return kind == Count ? QVariant(0) : QVariant();
    const QVector<int>& rows = c.groupRows[i];
    if (kind == Count) {
        // A count without a field counts rows; with a field it counts distinct non-null values by
        // their text, so 3, 3, null, 5 gives 2.
        if (field.isEmpty()) return int(rows.size());
        QSet<QString> seen;
        for (int r : rows) {
            const QVariant v = c.rows->value(r, field);
            if (!v.isNull()) seen.insert(v.toString());
        }
        return int(seen.size());
    }
    double sum = 0;
    // A sum adds the values as doubles, and values that are not numbers add 0.
    for (int r : rows)
        sum += c.rows->value(r, field).toDouble();
    return sum;
}

void DBCalc::paint(QPainter* p, const QRectF& device, const Context& c) const
{
    const QVariant v = result(c);
    const QLocale loc;
    // Counts show as whole numbers and sums with two decimals, both in the current locale, after
    // the prefix.
    const QString shown =
        kind == Count ? loc.toString(v.toInt()) : loc.toString(v.toDouble(), 'f', 2);
    drawText(p, device, prefix + shown, false, c);
}

bool CheckBox::isYes(const QVariant& v)
{
    if (v.isNull()) return false;
    // A bool is taken as it is. Anything that parses as a number is yes when it is not zero, so
    // "0.0" is no. Other text is checked against the word list with spaces trimmed and case
    // ignored, so " Yes " is yes.
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    bool isNumber = false;
    const double n = v.toString().toDouble(&isNumber);
    if (isNumber) return n != 0;
    static const QStringList yes{QStringLiteral("o"),   QStringLiteral("y"),
                                 QStringLiteral("t"),   QStringLiteral("oui"),
                                 QStringLiteral("yes"), QStringLiteral("true")};
    return yes.contains(v.toString().trimmed().toLower());
}

bool CheckBox::checked(const Context& c) const
{
    return !field.isEmpty() && isYes(c.value(field));
}

void CheckBox::paint(QPainter* p, const QRectF& device, const Context& c) const
{
    // a square centred in the element, whatever its shape
    const qreal side = qMin(device.width(), device.height());
    const QRectF box(device.center().x() - side / 2, device.center().y() - side / 2, side, side);
    p->setPen(QPen(Qt::black, 0.3 * c.dotsPerMm));
    p->setBrush(Qt::NoBrush);
    p->drawRect(box);
    if (!checked(c)) return;
    // The tick is three points set as fractions of the square's side, so it scales with the box.
    p->setPen(QPen(Qt::black, 0.5 * c.dotsPerMm, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(box.left() + side * 0.2, box.top() + side * 0.55);
    tick.lineTo(box.left() + side * 0.42, box.top() + side * 0.78);
    tick.lineTo(box.left() + side * 0.82, box.top() + side * 0.22);
    p->drawPath(tick);
}

// --- sub-report

// The rows of a sub-report for one master value, copied as the program shows them.
struct SubReport::Snapshot : Rows
{
    QHash<QString, int> columns;
    QVector<QVector<QVariant>> values;
    QVector<QStringList> texts;
    int count() const override { return int(values.size()); }
    QVariant value(int row, const QString& field) const override
    {
        const int col = columns.value(field, -1);
        return row >= 0 && row < values.size() && col >= 0 ? values[row][col] : QVariant();
    }
    QString text(int row, const QString& field) const override
    {
        const int col = columns.value(field, -1);
        return row >= 0 && row < texts.size() && col >= 0 ? texts[row][col] : QString();
    }
};

SubReport::SubReport(const QRectF& mm, Report* child, const QString& masterField,
                     const QString& param)
    : Element(mm), m_child(child), m_masterField(masterField), m_param(param)
{
}

SubReport::~SubReport() = default;

// For each master value, the child dataset is reopened with that value as its parameter, read in
// full, and its values and display texts are copied into a Snapshot cached under the value's text.
// height and paint for the same master row therefore read the data only once. Two master values
// with the same text share one snapshot.
const SubReport::Snapshot& SubReport::rowsFor(const Context& c) const
{
    const QVariant master = c.value(m_masterField);
    const QString key = master.toString();
    auto it = m_cache.find(key);
    if (it != m_cache.end()) return **it;
    auto snap = std::make_shared<Snapshot>();
    Dataset* ds = m_child && m_child->pipeline() ? m_child->pipeline()->dataset() : nullptr;
    if (ds) {
        ds->close();
        ds->setParam(m_param, master);
        ds->open();
        ds->fetchAll();
        for (int col = 0; col < ds->fieldCount(); ++col)
            snap->columns.insert(ds->fields()[col].name, col);
        for (int row = 0; row < ds->rowCount(); ++row) {
            QVector<QVariant> vals;
            QStringList texts;
            for (int col = 0; col < ds->fieldCount(); ++col) {
                vals << ds->value(row, col);
                texts << DatasetModel::displayText(ds->fields()[col], vals.last());
            }
            snap->values << vals;
            snap->texts << texts;
        }
        ds->close(); // the copy is what prints
    }
    return **m_cache.insert(key, snap);
}

qreal SubReport::height(const Context& c) const
{
    if (!m_child) return rect.height();
    // Measured by stacking the child with no painter, never under the designed height.
    return qMax(rect.height(), m_child->stack(rowsFor(c), nullptr, QRectF(), c));
}

void SubReport::paint(QPainter* p, const QRectF& device, const Context& c) const
{
    if (m_child) m_child->stack(rowsFor(c), p, device, c);
}

// --- bands

QVector<QRectF> Band::placeElements(const Context& c) const
{
    // Moves each designed rect down by the growth of the elements above it. Every earlier element
    // lying wholly above pushes it by as much as that element grew (its placed bottom minus its
    // designed bottom), and the largest push wins. A text designed from 0 to 5 mm that wraps to 8
    // mm moves an element designed at 6 mm to 9 mm; an element beside it at the same top stays
    // put.
    QVector<QRectF> out;
    out.reserve(qsizetype(elements.size()));
    for (size_t i = 0; i < elements.size(); ++i) {
        const Element& e = *elements[i];
        qreal shift = 0;
        for (size_t j = 0; j < i; ++j) {
            const Element& above = *elements[j];
            if (above.rect.bottom() <= e.rect.top() + 1e-6)
                shift = qMax(shift, out[qsizetype(j)].bottom() - above.rect.bottom());
        }
        QRectF r = e.rect.translated(0, shift);
        r.setHeight(e.height(c));
        out << r;
    }
    return out;
}

qreal Band::heightFor(const Context& c) const
{
    // The band is as tall as its designed height or its lowest placed element, whichever is more.
    qreal h = height;
    for (const QRectF& r : placeElements(c))
        h = qMax(h, r.bottom());
    return h;
}

void Band::paint(QPainter* p, qreal topDevice, qreal leftDevice, const Context& c) const
{
    const qreal k = c.dotsPerMm;
    const QVector<QRectF> rects = placeElements(c);
    for (size_t i = 0; i < elements.size(); ++i) {
        const QRectF& mm = rects[qsizetype(i)];
        // Each placed millimetre rect becomes device units, measured from the given top and left.
        const QRectF r(leftDevice + mm.left() * k, topDevice + mm.top() * k, mm.width() * k,
                       mm.height() * k);
        elements[i]->paint(p, r, c);
    }
}

// --- report

Report::Report(const QString& name, QObject* parent) : QObject(parent)
{
    setObjectName(name);
    documentName = name;
    layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                         QPageLayout::Millimeter);
}

Report::~Report() = default;

Group& Report::addGroup(const QString& field)
{
    // Groups nest in the order they are added, so the first one is the outermost.
    m_groups.push_back(std::make_unique<Group>());
    m_groups.back()->field = field;
    return *m_groups.back();
}

void Report::resetElements() const
{
    auto resetBand = [](const Band& b) {
        for (const auto& e : b.elements)
            e->reset();
    };
    // reset runs on every element of every band, including each group's header and footer, before
    // the layout starts.
    for (const Band* b : {&title, &pageHeader, &detail, &summary, &pageFooter})
        resetBand(*b);
    for (const auto& g : m_groups) {
        resetBand(g->header);
        resetBand(g->footer);
    }
}

QVector<int> Report::rowOrder(const Rows& rows) const
{
    QVector<int> all(rows.count());
    for (int i = 0; i < all.size(); ++i)
        all[i] = i;
    // Without gatherGroups, or with no groups, rows stay in dataset order.
    if (!gatherGroups || m_groups.empty()) return all;
    // bucket the rows level by level, each bucket in the order its first row comes
    std::function<QVector<int>(const QVector<int>&, size_t)> gather =
        [&](const QVector<int>& in, size_t level) -> QVector<int> {
        if (level >= m_groups.size()) return in;
        QStringList keys;
        QHash<QString, QVector<int>> buckets;
        for (int r : in) {
            const QString k = rows.value(r, m_groups[level]->field).toString();
            auto it = buckets.find(k);
            if (it == buckets.end()) {
                keys << k;
                it = buckets.insert(k, {});
            }
            it->append(r);
        }
        QVector<int> out;
        out.reserve(in.size());
        for (const QString& k : keys)
            out += gather(buckets.value(k), level + 1);
        return out;
    };
    return gather(all, 0);
}

namespace {

struct Placed
{
    const Band* band;
    Context context;
    qreal y; // design millimetres from the top of the page's printable area
};

// Lays out the bands of a report page after page; nothing is painted yet.
class Paginator
{
public:
    Paginator(const Report& r, const QVector<const Group*>& groups, const Context& base,
              qreal pageHeight)
        : m_r(r), m_groups(groups), m_base(base)
    {
        // The usable height leaves out the page footer, measured once with the base context,
        // because print paints the footer at the bottom of each page.
        m_limit = pageHeight - (r.pageFooter.isEmpty() ? 0 : r.pageFooter.heightFor(base));
    }

    QVector<QVector<Placed>> pages;
    QVector<int> lastRowOfPage;

    void newPage(int row)
    {
        pages.append(QVector<Placed>());
        // A page starts with the row that opened it; place moves this on to each later row, and
        // print passes the last one to that page's footer.
        lastRowOfPage.append(row);
        m_y = 0;
        m_body = false;
        Context c = m_base;
        c.row = row;
        place(m_r.pageHeader, c, false);
        // the open groups name themselves again at the top of the page they go on to
        for (int level = 0; level < m_open; ++level)
            if (m_groups[level]->reprintHeader) {
                Context again = m_openAt[level];
                again.continued = true;
                place(m_groups[level]->header, again, false);
            }
    }

    // Places a band, on a new page when it does not fit (with `needBelow` mm of what must
    // follow it on the same page). A band is never split.
    void put(const Band& b, const Context& c, qreal needBelow = 0)
    {
        if (b.isEmpty()) return;
        const qreal h = b.heightFor(c);
        // The first band opens a page, and later bands only break once the page holds body
        // content; a header that does not fit stays where it is instead of leaving a page of
        // headers only.
        if (pages.isEmpty() || (m_body && m_y + h + needBelow > m_limit)) newPage(c.row);
        // headers alone do not make a page: a group that starts a page goes on under them
        place(b, c,
              b.kind == Band::Detail || b.kind == Band::GroupFooter || b.kind == Band::Summary);
    }

    void startPageIfBody(int row)
    {
        // A group set to start a new page breaks only when the current page already has body
        // bands, so a page holding only headers is not left behind empty.
        if (pages.isEmpty() || m_body) newPage(row);
    }

    void openGroup(int level, const Context& c)
    {
        // Opening a level closes every deeper one, and its context is kept so newPage can print
        // its header again with continued set.
        m_open = level + 1;
        if (m_openAt.size() < m_open) m_openAt.resize(m_open);
        m_openAt[level] = c;
    }
    void closeGroup(int level) { m_open = level; }

private:
    void place(const Band& b, const Context& c, bool body)
    {
        if (b.isEmpty()) return;
        const qreal h = b.heightFor(c);
        pages.last().append(Placed{&b, c, m_y});
        if (c.row >= 0) lastRowOfPage.last() = c.row;
        m_y += h;
        if (body) m_body = true;
    }

    const Report& m_r;
    QVector<const Group*> m_groups;
    Context m_base;
    qreal m_limit;
    qreal m_y = 0;
    bool m_body = false;
    int m_open = 0;
    QVector<Context> m_openAt;
};

} // namespace

bool Report::print(QPrinter* printer, const QDateTime& printed) const
{
    resetElements();
    Dataset* ds = m_pipeline ? m_pipeline->dataset() : nullptr;
    if (m_pipeline) m_pipeline->prepare();
    const DatasetRows rows(ds);

    const QRectF area = printer->pageLayout().paintRect(QPageLayout::Millimeter);
    // The design is only ever scaled down, never up. A 250 mm design on a 190 mm wide area scales
    // by 0.76, so a printable height of 277 mm gives about 364.5 mm of design.
    const qreal scale = designWidth > area.width() ? area.width() / designWidth : 1.0;

    Context base;
    base.rows = &rows;
    base.printed = printed;
    base.device = printer;
    base.dotsPerMm = printer->resolution() / 25.4;

    QVector<const Group*> groups;
    for (const auto& g : m_groups)
        groups << g.get();
    Paginator pg(*this, groups, base, area.height() / scale);

    const QVector<int> order = rowOrder(rows);
    // rows of each open group, then of the whole report
    QVector<QVector<int>> open(groups.size() + 1);
    auto at = [&](int row) {
        Context c = base;
        c.row = row;
        return c;
    };
    auto differs = [&](int a, int b, int level) {
        return rows.value(a, groups[level]->field) != rows.value(b, groups[level]->field);
    };

    // The title gets the first row in print order, or -1 when there are no rows.
    pg.put(title, at(order.isEmpty() ? -1 : order.first()));
    int prev = -1;
    for (int i = 0; i < order.size(); ++i) {
        const int row = order[i];
        // breakLevel is the outermost group whose field changed since the previous row, or the
        // group count when none changed; the first row breaks at 0 so that every header opens.
        // With two groups, going from (A, x) to (A, y) gives 1, so only the inner footer and
        // header repeat.
        int breakLevel = int(groups.size());
        if (prev < 0)
            breakLevel = 0;
        else
            for (int level = 0; level < groups.size(); ++level)
                if (differs(prev, row, level)) {
                    breakLevel = level;
                    break;
                }
        if (prev >= 0)
            for (int level = int(groups.size()) - 1; level >= breakLevel; --level) {
                // Footers close from the innermost out, each with the previous row as its row and
                // its group's rows plus the report's rows for DBCalc.
                Context c = at(prev);
                c.groupRows = {open[level], open.last()};
                pg.put(groups[level]->footer, c);
                pg.closeGroup(level);
            }
        // Each header asks for room for this detail below it, so a header is not left alone at the
        // foot of a page.
        const qreal nextDetail = detail.heightFor(at(row));
        // a group that starts a page takes the headers of the groups opening with it along
        for (int level = breakLevel; level < groups.size(); ++level)
            if (groups[level]->newPage) {
                pg.startPageIfBody(row);
                break;
            }
        for (int level = breakLevel; level < groups.size(); ++level) {
            open[level].clear();
            const Context c = at(row);
            pg.put(groups[level]->header, c, nextDetail);
            pg.openGroup(level, c);
        }
        // The row joins the list of every open group and the report-wide list at the end.
        for (QVector<int>& g : open)
            g << row;
        pg.put(detail, at(row));
        prev = row;
    }
    // After the last row every group closes; with no rows nothing closes.
    for (int level = int(groups.size()) - 1; level >= 0 && prev >= 0; --level) {
        Context c = at(prev);
        c.groupRows = {open[level], open.last()};
        pg.put(groups[level]->footer, c);
        pg.closeGroup(level);
    }
    {
        // The summary sees all of the report's rows; with no rows its row is -1.
        Context c = at(prev);
        c.groupRows = {open.last()};
        pg.put(summary, c);
    }
    // An empty layout still makes one page, with the page header.
    if (pg.pages.isEmpty()) pg.newPage(-1);

    const int pages = int(pg.pages.size());
    m_lastPages = pages;
    printer->setDocName(documentName);
    QPainter p;
    if (!p.begin(printer)) return false;
    // The painter is scaled once, so all positions stay in design millimetres times dotsPerMm.
    p.scale(scale, scale);
    const qreal k = base.dotsPerMm;
    const qreal pageHeight = area.height() / scale;
    for (int n = 0; n < pages; ++n) {
        // If the printer cannot start a new page, the painter is ended and the print fails.
        if (n > 0 && !printer->newPage()) {
            p.end();
            return false;
        }
        for (const Placed& item : pg.pages[n]) {
            Context c = item.context;
            c.page = n + 1;
            c.pages = pages;
            item.band->paint(&p, item.y * k, 0, c);
        }
        if (!pageFooter.isEmpty()) {
            // The footer gets the last row placed on its page and sits at the bottom of the design
            // page height.
            Context c = at(pg.lastRowOfPage[n]);
            c.page = n + 1;
            c.pages = pages;
            pageFooter.paint(&p, (pageHeight - pageFooter.heightFor(c)) * k, 0, c);
        }
    }
    return p.end();
}

// SubReport uses this both to measure (with p null, only heights are added up) and to paint from
// the top left of deviceRect. There are no pages, headers or groups: the title gets row 0 (-1 when
// there are no rows), each row its detail, and the summary the last row. groupRows holds every
// row, so DBCalc totals cover the whole sub-report. Returns the height in millimetres.
qreal Report::stack(const Rows& rows, QPainter* p, const QRectF& deviceRect,
                    const Context& parent) const
{
    Context c = parent;
    c.rows = &rows;
    QVector<int> all;
    for (int r = 0; r < rows.count(); ++r)
        all << r;
    c.groupRows = {all};
    qreal y = 0;
    auto put = [&](const Band& b, int row) {
        if (b.isEmpty()) return;
        c.row = row;
        const qreal h = b.heightFor(c);
        if (p) b.paint(p, deviceRect.top() + y * c.dotsPerMm, deviceRect.left(), c);
        y += h;
    };
    put(title, rows.count() ? 0 : -1);
    for (int r = 0; r < rows.count(); ++r)
        put(detail, r);
    put(summary, rows.count() - 1);
    return y;
}

} // namespace rpt
