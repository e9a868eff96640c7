#pragma once

#include <QDateTime>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class QPrinter;
class QTextCursor;
class QTextDocument;

// The rich-text documents of templates, letters and course plans: how they are stored (Qt's
// rich text, HTML, with every image inside it as a data: URI, so a stored text is complete on
// its own and loads into any other editor unchanged), their named fields, and how they print.
//
// A named field is a run of text carrying an anchor whose href names it:
//   "mergefield:NAME"  a merge field, filled with the column NAME of a record;
//   "textfield:Date"   the current date, "textfield:Time" the current time, computed each
//                      time the document is loaded, previewed or printed.
// An anchor is what Qt's HTML keeps through a save and a reload. A field whose value is empty
// keeps one zero-width space, so it can be filled again.
class QImage;

namespace RichText {

enum class FieldKind
{
    Merge,
    Date,
    Time
};

struct Field
{
    FieldKind kind;
    QString name; // the column of a merge field; "Date" or "Time"
    int position; // in the document
    int length;
    QString text; // what it shows now
};

QString dateFieldName();
QString timeFieldName();

// The style every document is loaded with: fields do not look like links.
QString defaultStyleSheet();

// Loads a stored text: HTML when it looks like rich text, plain text otherwise (older
// records and memo columns); an empty text clears the document. Date and time fields then
// show the current date and time.
void setContent(QTextDocument* doc, const QString& text);
// The text to store: null for an empty document, HTML otherwise (tab stops included).
QString content(const QTextDocument* doc);

// Opens an HTML, Markdown or plain-text file into the document (by its extension; any other
// extension by its content). False with the reason when it cannot be read.
bool loadFile(QTextDocument* doc, const QString& path, QString* error);

// Inserts a field at the cursor and leaves the cursor after it, typing on outside it.
void insertMergeField(QTextCursor& cursor, const QString& name);
void insertTextField(QTextCursor& cursor, FieldKind kind); // Date or Time

QList<Field> fields(const QTextDocument* doc);

// Fills every merge field with `valueOf(name)`: an invalid or null value empties it, an image
// becomes the image, a rich text its text, anything else its text. One undo step.
void mergeFields(QTextDocument* doc, const std::function<QVariant(const QString&)>& valueOf);
// Date and time fields show `now` in the system's short date and time formats.
void updateTextFields(QTextDocument* doc, const QDateTime& now = QDateTime::currentDateTime());

// A data: URI holding the image file's bytes; empty when they are not an image.
QString imageDataUri(const QByteArray& bytes);
// Images that refer to a file or a resource are put inside the document; images that cannot
// be read (a web address, a missing file) are dropped, their text around them kept.
void embedImages(QTextDocument* doc);

// A copy to preview or print: date and time fields show `now`.
std::unique_ptr<QTextDocument> printable(const QTextDocument* doc,
                                         const QDateTime& now = QDateTime::currentDateTime());
// Prints on the printer's page layout (margins included), honouring its page range and
// copies. Returns the number of pages of the document.
int print(const QTextDocument* doc, QPrinter* printer);
// The number of pages the document prints on with this page layout.
int pageCount(const QTextDocument* doc, const QPageLayout& layout);
// A paint device at 96 dots per inch: a document laid out on it measures its page in the same
// pixels as the screen and the preview, and printing scales that page to the printer's.
QImage& referenceDevice();

} // namespace RichText
