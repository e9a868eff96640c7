/*
 * Keeps rich-text documents that contain fields. A field is a run of text whose anchor href starts
 * with "mergefield:" (filled from a value callback) or "textfield:" (a date or time refreshed on
 * demand). fields() finds them by scanning fragments and joins adjacent runs of the same field.
 * mergeFields and updateTextFields replace fields from the last to the first, so the positions of
 * earlier fields stay valid, each inside a single edit block. content() and setContent round-trip
 * HTML and carry the tab stops that Qt's HTML drops through block user states and a meta element.
 * loadFile decodes a file, picks HTML, Markdown or plain text, and embeds its images as data URIs.
 * Printing and page counting lay out a clone on a 96 dpi reference device.
 */
#include "RichText.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QMimeDatabase>
#include <QPixmap>
#include <QPrinter>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

namespace RichText {

namespace {

const QString mergeScheme = QStringLiteral("mergefield:");
const QString textScheme = QStringLiteral("textfield:");
// An emptied field is given this one invisible character so its anchor keeps a position. fields()
// strips it from the reported text but counts it in the length, so the next replacement removes it
// too.
const QChar emptyField(0x200B); // zero-width space: an empty field keeps a place to refill

// A merge field takes any non-empty name after its scheme. A text field is accepted only for the
// date or time name, compared without case, and keeps the name as written: "textfield:date" is a
// Date field named "date".
bool parseHref(const QString& href, FieldKind* kind, QString* name)
{
    if (href.startsWith(mergeScheme)) {
        *kind = FieldKind::Merge;
        *name = href.mid(mergeScheme.size());
        return !name->isEmpty();
    }
    if (href.startsWith(textScheme)) {
        const QString n = href.mid(textScheme.size());
        if (n.compare(dateFieldName(), Qt::CaseInsensitive) == 0)
            *kind = FieldKind::Date;
        else if (n.compare(timeFieldName(), Qt::CaseInsensitive) == 0)
            *kind = FieldKind::Time;
        else
            return false;
        *name = n;
        return true;
    }
    return false;
}

QString hrefOf(FieldKind kind, const QString& name)
{
    // Every kind other than Merge is written with the text-field scheme.
    return kind == FieldKind::Merge ? mergeScheme + name : textScheme + name;
}

// The format a field's text is written with: the field's own character format, never an
// image's (a field that held a picture goes back to text).
QTextCharFormat fieldTextFormat(const QTextDocument* doc, const Field& f)
{
    // QTextCursor needs a non-const document; the probe only reads a format and changes nothing.
    QTextCursor probe(const_cast<QTextDocument*>(doc));
    // Placing the cursor one past the field's start reads the format of the field's first
    // character.
    probe.setPosition(f.position + 1); // the format of the character before the cursor
    QTextCharFormat fmt = probe.charFormat();
    // The image properties are stripped so the text written back is plain text, not an image
    // format.
    if (fmt.isImageFormat()) {
        for (int p : {int(QTextFormat::ObjectType), int(QTextFormat::ImageName),
                      int(QTextFormat::ImageWidth), int(QTextFormat::ImageHeight)})
            fmt.clearProperty(p);
    }
    fmt.setAnchor(true);
    fmt.setAnchorHref(hrefOf(f.kind, f.name));
    return fmt;
}

QTextCharFormat withoutAnchor(QTextCharFormat f)
{
    // Cursor formats are passed through this so that text typed after a field does not become part
    // of it.
    f.clearProperty(QTextFormat::IsAnchor);
    f.clearProperty(QTextFormat::AnchorHref);
    f.clearProperty(QTextFormat::AnchorName);
    return f;
}

// The image is encoded as PNG in memory and returned as a base64 data URI.
QString pngDataUri(const QImage& image)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    image.save(&buf, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

QImage imageOf(const QVariant& v)
{
    // Any other type gives a null image, which replaceField takes to mean "write text".
    switch (v.metaType().id()) {
    case QMetaType::QImage:
        return v.value<QImage>();
    case QMetaType::QPixmap:
        return v.value<QPixmap>().toImage();
    case QMetaType::QByteArray:
        return QImage::fromData(v.toByteArray());
    default:
        return QImage();
    }
}

QString valueText(const QVariant& v)
{
    // Invalid or null values give empty text, which replaceField turns into the placeholder
    // character.
    if (!v.isValid() || v.isNull()) return QString();
    const QLocale loc = QLocale::system();
    switch (v.metaType().id()) {
    case QMetaType::QDate:
        return loc.toString(v.toDate(), QLocale::ShortFormat);
    case QMetaType::QTime:
        return loc.toString(v.toTime(), QLocale::ShortFormat);
    case QMetaType::QDateTime:
        return loc.toString(v.toDateTime(), QLocale::ShortFormat);
    default:
        break;
    }
    const QString s = v.toString();
    // HTML in a value is reduced to its plain text, so the markup is not shown literally.
    if (Qt::mightBeRichText(s)) return QTextDocumentFragment::fromHtml(s).toPlainText();
    return s;
}

// Replaces a field's text, keeping it a field of the same name.
void replaceField(QTextCursor& c, const Field& f, const QString& text, const QImage& image = {})
{
    // The format is read before the removal, while the field's first character still exists.
    const QTextCharFormat fmt = fieldTextFormat(c.document(), f);
    c.setPosition(f.position);
    c.setPosition(f.position + f.length, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    // An image replaces the text as one image character that keeps the field's anchor, so the
    // field survives and a later merge can turn it back into text.
    if (!image.isNull()) {
        QTextImageFormat img;
        img.merge(fmt);
        img.setName(pngDataUri(image));
        c.insertImage(img);
        return;
    }
    // a value of several lines stays inside the field's paragraph, as line breaks: a new
    // paragraph would cut the field in two, and the next merge would fill only its first part
    QString lines = text;
    // Line endings are normalised first: "a\r\nb\rc" becomes "a\nb\nc", and then each \n becomes a
    // line separator.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    // An empty value leaves the placeholder character so the field does not disappear.
    c.insertText(lines.isEmpty() ? QString(emptyField) : lines, fmt);
}

// Qt's HTML keeps no tab stops. On saving, each block with tab stops carries the number of
// its set as its user state (which the HTML keeps) and the sets go into a meta element of the
// head; loading puts them back.
const QString tabMetaName = QStringLiteral("tab-stops");

// Each stop is its position with up to six significant digits, followed by a type letter; a right
// stop at 72 and a left stop at 144.5 give "72R 144.5L".
QString encodeTabs(const QList<QTextOption::Tab>& tabs)
{
    QStringList out;
    for (const QTextOption::Tab& t : tabs) {
        const char kind = t.type == QTextOption::RightTab       ? 'R'
                          : t.type == QTextOption::CenterTab    ? 'C'
                          : t.type == QTextOption::DelimiterTab ? 'D'
                                                                : 'L';
        out << QString::number(t.position, 'g', 6) + QLatin1Char(kind);
    }
    return out.join(QLatin1Char(' '));
}

// Items whose number does not parse are skipped, and an unknown letter gives a left stop.
// SkipEmptyParts guarantees that back() has a character to read.
QList<QTextOption::Tab> decodeTabs(const QString& text)
{
    QList<QTextOption::Tab> tabs;
    for (const QString& item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qreal pos = item.chopped(1).toDouble(&ok);
        if (!ok) continue;
        const QChar k = item.back();
        const auto type = k == u'R'   ? QTextOption::RightTab
                          : k == u'C' ? QTextOption::CenterTab
                          : k == u'D' ? QTextOption::DelimiterTab
                                      : QTextOption::LeftTab;
        tabs << QTextOption::Tab(pos, type);
    }
    return tabs;
}

// Finds the meta element in the form content() writes it. Each block's user state indexes the
// semicolon-separated sets.
void restoreTabStops(QTextDocument* doc, const QString& html)
{
    static const QRegularExpression meta(
        QStringLiteral("<meta name=\"%1\" content=\"([^\"]*)\"").arg(tabMetaName));
    const QRegularExpressionMatch m = meta.match(html);
    if (!m.hasMatch()) return;
    const QStringList sets = m.captured(1).split(QLatin1Char(';'));
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        // A negative state means the block has no tab stops. Matched blocks are reset to -1 so the
        // index does not stay behind as their state; an index past the last set is ignored.
        const int set = b.userState();
        if (set < 0) continue;
        b.setUserState(-1);
        if (set >= sets.size()) continue;
        QTextBlockFormat f = b.blockFormat();
        f.setTabPositions(decodeTabs(sets.at(set)));
        // A QTextBlock's format cannot be set directly, so a cursor on the block applies it.
        QTextCursor(b).setBlockFormat(f);
    }
}

// The page is the printable area in points converted to reference pixels at 96 per 72: a 451 by
// 698 point area becomes about 601 by 931 pixels.
void layOutOnPage(QTextDocument* doc, const QPageLayout& layout)
{
    doc->documentLayout()->setPaintDevice(&referenceDevice());
    doc->setDocumentMargin(0); // the page layout's margins are the margins
    const QRectF r = layout.paintRect(QPageLayout::Point);
    doc->setPageSize(r.size() * (96.0 / 72.0));
}

} // namespace

// A reference at 96 dots per inch: a document laid out on it measures its page in the same
// pixels as the screen, and printing scales that page to the printer's.
QImage& referenceDevice()
{
    // Created once. 3780 dots per meter is the 96 dots per inch of the comment above.
    static QImage ref = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(3780);
        i.setDotsPerMeterY(3780);
        return i;
    }();
    return ref;
}

QString dateFieldName()
{
    return QStringLiteral("Date");
}

QString timeFieldName()
{
    return QStringLiteral("Time");
}

QString defaultStyleSheet()
{
    // Field anchors are drawn black and without underline, like the text around them; the prefixes
    // are the two field schemes.
    return QStringLiteral("a[href^=\"mergefield:\"] { text-decoration: none; color: black; }\n"
                          "a[href^=\"textfield:\"] { text-decoration: none; color: black; }\n");
}

// An empty text clears the document. Text that looks like HTML is loaded as HTML and gets its tab
// stops back; anything else is loaded as plain text. In every case the date and time fields are
// then refreshed.
void setContent(QTextDocument* doc, const QString& text)
{
    doc->setDefaultStyleSheet(defaultStyleSheet());
    if (text.isEmpty()) {
        doc->clear();
    } else if (Qt::mightBeRichText(text)) {
        doc->setHtml(text);
        restoreTabStops(doc, text);
    } else {
        doc->setPlainText(text);
    }
    updateTextFields(doc);
}

QString content(const QTextDocument* doc)
{
    // An empty document gives an empty string, which setContent turns back into a cleared
    // document.
    if (doc->isEmpty()) return QString();
    QStringList sets;
    QList<QTextBlock> marked;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QList<QTextOption::Tab> tabs = b.blockFormat().tabPositions();
        if (tabs.isEmpty()) continue;
        const QString set = encodeTabs(tabs);
        // Identical sets are stored once: blocks with 72R, 36L and 72R get states 0, 1 and 0, and
        // the meta content "72R;36L".
        qsizetype i = sets.indexOf(set);
        if (i < 0) {
            i = sets.size();
            sets << set;
        }
        b.setUserState(int(i));
        marked << b;
    }
    QString html = doc->toHtml();
    // The states only serve toHtml() and are reset right after, so the document keeps no trace of
    // them.
    for (QTextBlock& b : marked)
        b.setUserState(-1);
    if (!sets.isEmpty()) {
        // The meta is placed right after "<head>", six characters; HTML without that tag gets no
        // tab sets.
        const qsizetype head = html.indexOf(QStringLiteral("<head>"));
        if (head >= 0)
            html.insert(head + 6, QStringLiteral("<meta name=\"%1\" content=\"%2\" />")
                                      .arg(tabMetaName, sets.join(QLatin1Char(';'))));
    }
    return html;
}

// `error` may be null; it is set only when the file cannot be opened, and every file that opens
// gives true.
bool loadFile(QTextDocument* doc, const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    const QByteArray bytes = f.readAll();
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool html = suffix == u"html" || suffix == u"htm";
    // For HTML the encoding is taken from a byte order mark or a charset declaration, otherwise
    // from a byte order mark only; when none is found the file is read as UTF-8.
    auto encoding =
        html ? QStringConverter::encodingForHtml(bytes) : QStringConverter::encodingForData(bytes);
    QStringDecoder decode(encoding.value_or(QStringConverter::Utf8));
    QString text = decode(bytes);
    // On a decoding error the bytes are read again as Latin-1.
    if (decode.hasError()) text = QString::fromLatin1(bytes); // an older file in Latin-1

    doc->setDefaultStyleSheet(defaultStyleSheet());
    // images named relative to the file are found beside it, then put inside the document
    doc->setBaseUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath() + QLatin1Char('/')));
    // An .html or .htm file is always HTML, and any other file except .txt is HTML when it looks
    // like it; a .txt file that looks like HTML is still loaded as plain text.
    if (html || (suffix != u"txt" && Qt::mightBeRichText(text))) {
        doc->setHtml(text);
        restoreTabStops(doc, text);
    } else if (suffix == u"md" || suffix == u"markdown") {
        doc->setMarkdown(text);
    } else {
        doc->setPlainText(text);
    }
    embedImages(doc);
    doc->setBaseUrl(QUrl());
    updateTextFields(doc);
    return true;
}

void insertMergeField(QTextCursor& cursor, const QString& name)
{
    // The new field takes the cursor's format without any anchor inherited from a neighbouring
    // field.
    QTextCharFormat f = withoutAnchor(cursor.charFormat());
    f.setAnchor(true);
    f.setAnchorHref(hrefOf(FieldKind::Merge, name));
    // The field shows its name in angle brackets, "<Client>" for Client. The cursor format is then
    // reset so that further typing stays outside the field.
    cursor.insertText(QLatin1Char('<') + name + QLatin1Char('>'), f);
    cursor.setCharFormat(withoutAnchor(f));
}

void insertTextField(QTextCursor& cursor, FieldKind kind)
{
    // Every kind other than Time, Merge included, gives a date field.
    const QString name = kind == FieldKind::Time ? timeFieldName() : dateFieldName();
    QTextCharFormat f = withoutAnchor(cursor.charFormat());
    f.setAnchor(true);
    f.setAnchorHref(hrefOf(kind == FieldKind::Time ? FieldKind::Time : FieldKind::Date, name));
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale loc = QLocale::system();
    cursor.insertText(kind == FieldKind::Time ? loc.toString(now.time(), QLocale::ShortFormat)
                                              : loc.toString(now.date(), QLocale::ShortFormat),
                      f);
    cursor.setCharFormat(withoutAnchor(f));
}

QList<Field> fields(const QTextDocument* doc)
{
    QList<Field> out;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        // Each fragment is a run of one character format; only anchors whose href parses as a
        // field count.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const QTextCharFormat f = fr.charFormat();
            if (!f.isAnchor()) continue;
            FieldKind kind;
            QString name;
            if (!parseHref(f.anchorHref(), &kind, &name)) continue;
            // one field may be split into runs of different formats
            if (!out.isEmpty() && out.last().kind == kind && out.last().name == name &&
                out.last().position + out.last().length == fr.position()) {
                out.last().length += fr.length();
                out.last().text += fr.text();
                continue;
            }
            out << Field{kind, name, fr.position(), fr.length(), fr.text()};
        }
    }
    for (Field& f : out)
        f.text.remove(emptyField);
    return out;
}

void mergeFields(QTextDocument* doc, const std::function<QVariant(const QString&)>& valueOf)
{
    const QList<Field> all = fields(doc);
    QTextCursor c(doc);
    c.beginEditBlock();
    // Each merge field is replaced by its value's text or image. With no callback every merge
    // field is emptied. One edit block makes the whole merge a single undo step.
    for (auto it = all.crbegin(); it != all.crend(); ++it) { // from the end: positions hold
        if (it->kind != FieldKind::Merge) continue;
        const QVariant v = valueOf ? valueOf(it->name) : QVariant();
        replaceField(c, *it, valueText(v), imageOf(v));
    }
    c.endEditBlock();
}

void updateTextFields(QTextDocument* doc, const QDateTime& now)
{
    const QList<Field> all = fields(doc);
    const QLocale loc = QLocale::system();
    QTextCursor c(doc);
    c.beginEditBlock();
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        // Only date and time fields change; merge fields are left as they are.
        if (it->kind == FieldKind::Date)
            replaceField(c, *it, loc.toString(now.date(), QLocale::ShortFormat));
        else if (it->kind == FieldKind::Time)
            replaceField(c, *it, loc.toString(now.time(), QLocale::ShortFormat));
    }
    c.endEditBlock();
}

QString imageDataUri(const QByteArray& bytes)
{
    // Bytes that do not decode as an image give an empty result. Image types are kept with their
    // own bytes and MIME type, except SVG, which is converted to PNG like anything that is not an
    // image type.
    const QImage image = QImage::fromData(bytes);
    if (image.isNull()) return QString();
    const QString mime = QMimeDatabase().mimeTypeForData(bytes).name();
    if (!mime.startsWith(QStringLiteral("image/")) || mime == u"image/svg+xml")
        return pngDataUri(image);
    return QStringLiteral("data:") + mime + QStringLiteral(";base64,") +
           QString::fromLatin1(bytes.toBase64());
}

void embedImages(QTextDocument* doc)
{
    struct Found
    {
        int position;
        QTextImageFormat format;
    };
    QList<Found> images;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                // Images already held as data URIs are skipped. A fragment of several identical
                // images yields one entry per character.
                if (!f.name().startsWith(QStringLiteral("data:"), Qt::CaseInsensitive))
                    for (int i = 0; i < it.fragment().length(); ++i)
                        images << Found{it.fragment().position() + i, f};
            }
    if (images.isEmpty()) return;
    QTextCursor c(doc);
    c.beginEditBlock();
    // From the end, because removing an image that cannot be found shifts the positions after it.
    for (auto it = images.crbegin(); it != images.crend(); ++it) {
        // a file's own bytes (a photograph stays a JPEG), else what the document loaded
        QUrl url(it->format.name());
        if (url.isRelative() && doc->baseUrl().isValid()) url = doc->baseUrl().resolved(url);
        QString uri;
        // A local file's own bytes are tried first; otherwise the resource the document loaded is
        // used, as raw bytes or converted to PNG.
        if (QFile file(url.toLocalFile()); url.isLocalFile() && file.open(QIODevice::ReadOnly))
            uri = imageDataUri(file.readAll());
        if (uri.isEmpty()) {
            const QVariant r = doc->resource(QTextDocument::ImageResource, QUrl(it->format.name()));
            if (r.metaType().id() == QMetaType::QByteArray)
                uri = imageDataUri(r.toByteArray());
            else if (const QImage img = imageOf(r); !img.isNull())
                uri = pngDataUri(img);
        }
        c.setPosition(it->position);
        c.setPosition(it->position + 1, QTextCursor::KeepAnchor);
        // An image found nowhere is removed from the document.
        if (uri.isEmpty()) {
            c.removeSelectedText();
            continue;
        }
        QTextImageFormat f = it->format;
        f.setName(uri);
        c.setCharFormat(f);
    }
    c.endEditBlock();
}

std::unique_ptr<QTextDocument> printable(const QTextDocument* doc, const QDateTime& now)
{
    // The fields are refreshed on a clone, so the caller's document is left untouched.
    std::unique_ptr<QTextDocument> copy(doc->clone());
    updateTextFields(copy.get(), now);
    return copy;
}

int print(const QTextDocument* doc, QPrinter* printer)
{
    const std::unique_ptr<QTextDocument> copy = printable(doc);
    // Without full-page mode the printer's paint rect excludes the margins, matching the area
    // layOutOnPage uses.
    printer->setFullPage(false);
    layOutOnPage(copy.get(), printer->pageLayout());
    copy->print(printer);
    return copy->pageCount();
}

int pageCount(const QTextDocument* doc, const QPageLayout& layout)
{
    // Laid out like print() does it, but on a clone, so the given document's own layout is
    // unchanged; date and time fields keep their stored text.
    const std::unique_ptr<QTextDocument> copy(doc->clone());
    layOutOnPage(copy.get(), layout);
    return copy->pageCount();
}

} // namespace RichText
