#include "Fusion.h"

#include "RichText.h"
#include "dataset/Dataset.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace fusion {

namespace {
bool estTexte(const QVariant& v)
{
    return !v.isNull() && v.metaType().id() == QMetaType::QString;
}

bool estRiche(const QVariant& v)
{
    return estTexte(v) && Qt::mightBeRichText(v.toString());
}

// A text of several lines is put in with line breaks inside its paragraph: a paragraph break
// would cut the field in two, and both halves would take the whole value next time.
bool estMultiligne(const QVariant& v)
{
    if (!estTexte(v)) return false;
    const QString s = v.toString();
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

// The field's text becomes the value's runs, each keeping its character format (a rich text)
// and the field's own anchor, so the field can be filled again on the next record.
void insererRuns(QTextDocument* doc, const RichText::Field& f, const QString& value, bool riche)
{
    QTextCursor c(doc);
    c.setPosition(f.position);
    c.setPosition(f.position + f.length, QTextCursor::KeepAnchor);
    const QTextCharFormat base = c.charFormat();
    c.removeSelectedText();
    auto asField = [&base](const QTextCharFormat& own) {
        QTextCharFormat fmt = base;
        fmt.merge(own);
        fmt.setAnchor(true);
        fmt.setAnchorHref(base.anchorHref());
        fmt.setAnchorNames({});
        return fmt;
    };
    QTextDocument source;
    if (riche)
        source.setHtml(value);
    else
        source.setPlainText(value);
    bool first = true, any = false;
    for (QTextBlock b = source.begin(); b.isValid(); b = b.next()) {
        if (!first) c.insertText(QString(QChar::LineSeparator), asField(QTextCharFormat()));
        first = false;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            QString text = it.fragment().text();
            text.remove(QChar::ObjectReplacementCharacter);
            if (text.isEmpty()) continue;
            c.insertText(text, riche ? asField(it.fragment().charFormat()) : base);
            any = true;
        }
    }
    if (!any) c.insertText(QString(QChar(0x200B)), base);
}
} // namespace

void fusionner(QTextDocument* doc, const std::function<QVariant(const QString&)>& valueOf)
{
    auto value = [&valueOf](const QString& name) { return valueOf ? valueOf(name) : QVariant(); };
    QTextCursor block(doc);
    block.beginEditBlock(); // one layout and repaint, after every field is filled
    // single-line values first; rich and multi-line ones hold a place, filled below
    RichText::mergeFields(doc, [&value](const QString& name) {
        const QVariant v = value(name);
        return estRiche(v) || estMultiligne(v) ? QVariant(QString()) : v;
    });
    const QList<RichText::Field> fields = RichText::fields(doc);
    for (auto it = fields.crbegin(); it != fields.crend(); ++it) { // from the end: positions hold
        if (it->kind != RichText::FieldKind::Merge) continue;
        const QVariant v = value(it->name);
        if (estRiche(v))
            insererRuns(doc, *it, v.toString(), true);
        else if (estMultiligne(v))
            insererRuns(doc, *it, v.toString(), false);
    }
    block.endEditBlock();
}

QVariant valeur(const Dataset* ds, int row, const QString& name)
{
    if (!ds || !ds->isActive() || row < 0 || row >= ds->rowCount()) return QVariant();
    for (int i = 0; i < ds->fieldCount(); ++i)
        if (ds->fields().at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return ds->value(row, i);
    return QVariant();
}

} // namespace fusion
