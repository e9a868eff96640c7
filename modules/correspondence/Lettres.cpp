/*
 * Helpers shared by the letter pages and the template picker: naming an editor's widgets, putting
 * new text in a letter so that a data-aware editor records it as an edit, keeping a picker blank
 * until the user chooses, and printing several documents in one job. imprimer lays out a printable
 * copy of each document on the printer's paint rectangle in 96-dpi units, then scales each page to
 * the printer's resolution. ModelePicker keeps the row the user activated. On close-up it makes
 * that row ModelesDS's current row and loads its Modele text through remplacer.
 */
#include "Lettres.h"

#include "Catalogue.h"
#include "Dialogs.h"
#include "RichTextEditor.h"
#include "TqzDM.h"

#include <QAbstractItemModel>
#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QToolBar>
#include <vector>

namespace lettres {

// Can be replaced so that printed date and time fields come from another clock; imprimer calls it
// once for each document.
std::function<QDateTime()> horloge = [] { return QDateTime::currentDateTime(); };

void nommer(RichTextEditor* editor, const char* name, const char* toolBar, const char* menu,
            const char* preview, const char* pageSetup)
{
    editor->setObjectName(QString::fromLatin1(name));
    editor->toolBar()->setObjectName(QString::fromLatin1(toolBar));
    editor->setCommandNames(QString::fromLatin1(menu), QString::fromLatin1(preview),
                            QString::fromLatin1(pageSetup));
}

bool remplacer(RichTextEditor* editor, const QString& text)
{
    // A plain editor has no record behind it, so it always takes the text. A data-aware one takes
    // it only when its dataset is active, has a current row and may be edited; otherwise the
    // letter is left as it was.
    auto* db = qobject_cast<DbRichTextEditor*>(editor);
    if (!db) {
        editor->setHtml(text);
        return true;
    }
    const Dataset* ds = db->link()->dataset();
    if (!ds || !ds->isActive() || ds->currentRow() < 0 || !db->link()->canEdit()) return false;
    editor->setHtml(text);
    // the user's change of the letter: the record goes into edit state and takes it when saved
    editor->document()->setModified(true);
    return true;
}

void sansChoixParDefaut(QComboBox* box)
{
    QAbstractItemModel* model = box->model();
    // Setting index -1 with signals blocked shows no entry, and the box does not announce a
    // change.
    auto none = [box] {
        const QSignalBlocker block(box);
        box->setCurrentIndex(-1);
    };
    QObject::connect(model, &QAbstractItemModel::modelReset, box, none);
    // Rows added after the user has chosen leave the choice in place; before that, the box is
    // blanked again. A model reset always blanks it, whatever the property says.
    QObject::connect(model, &QAbstractItemModel::rowsInserted, box, [box, none] {
        if (!box->property("choisi").toBool()) none();
    });
    // Only a user activation sets "choisi", so index changes made by code never count as a choice.
    QObject::connect(box, qOverload<int>(&QComboBox::activated), box,
                     [box] { box->setProperty("choisi", true); });
    none();
}

int imprimer(const QList<const QTextDocument*>& docs, QPrinter* printer)
{
    printer->setFullPage(false);
    // The paint rectangle in points times 96/72 gives the page in the reference device's 96-dpi
    // units; e.g. 540 x 720 pt becomes 720 x 960.
    const QSizeF page = printer->pageLayout().paintRect(QPageLayout::Point).size() * (96.0 / 72.0);
    // Each document is printed from its own printable copy, so the editors' documents keep their
    // own layout; the copies live until painting ends.
    std::vector<std::unique_ptr<QTextDocument>> copies;
    for (const QTextDocument* doc : docs) {
        copies.push_back(RichText::printable(doc, horloge()));
        QTextDocument* copy = copies.back().get();
        copy->documentLayout()->setPaintDevice(&RichText::referenceDevice());
        copy->setDocumentMargin(0);
        copy->setPageSize(page);
    }
    // A copy count below 1 is treated as one.
    const int count = qMax(1, printer->copyCount());
    const bool collate = printer->collateCopies();
    // uncollated copies are the printer's job when it can make them; the rest are made here
    const bool printerCopies = !collate && printer->supportsMultipleCopies();
    // e.g. 3 collated copies: loops is 3 and the count is set to 1. 3 uncollated copies on a
    // printer that can make them: loops is 1 and the printer keeps its count of 3.
    const int loops = printerCopies ? 1 : count;
    if (!printerCopies) printer->setCopyCount(1);
    QPainter p;
    if (!p.begin(printer)) return -1;
    // Pages are painted in 96-dpi units; at 600 dpi the scale is 6.25.
    const double scale = printer->resolution() / 96.0;
    bool firstPage = true;
    int printed = 0;
    auto paintPage = [&](QTextDocument* doc, int i) {
        if (!firstPage) printer->newPage();
        firstPage = false;
        p.save();
        p.scale(scale, scale);
        // Shifts page i up so that its slice of the document, which starts at i times the page
        // height, lands at the top of the sheet; the clip rectangle limits drawing to that slice.
        p.translate(0, -i * page.height());
        doc->drawContents(&p, QRectF(0, i * page.height(), page.width(), page.height()));
        p.restore();
        ++printed;
    };
    // The printer's range is 1-based and 0 means unset, i.e. the whole document. toPage is capped
    // at the document's page count, and a fromPage beyond it prints nothing of that document.
    auto range = [&](QTextDocument* doc, int* from, int* to) {
        const int pages = doc->pageCount();
        *from = printer->fromPage() > 0 ? printer->fromPage() : 1;
        *to = printer->toPage() > 0 ? qMin(printer->toPage(), pages) : pages;
    };
    int from = 0, to = 0;
    // Collated or printer-made copies repeat the whole run of documents; uncollated copies made
    // here repeat each page count times before moving to the next page.
    if (collate || printerCopies) {
        for (int c = 0; c < loops; ++c)
            for (const auto& doc : copies) {
                range(doc.get(), &from, &to);
                for (int i = from - 1; i < to; ++i)
                    paintPage(doc.get(), i);
            }
    } else {
        for (const auto& doc : copies) {
            range(doc.get(), &from, &to);
            for (int i = from - 1; i < to; ++i)
                for (int c = 0; c < loops; ++c)
                    paintPage(doc.get(), i);
        }
    }
    p.end();
    // Counts the sheets painted here; copies the printer makes itself are not counted.
    return printed;
}

} // namespace lettres

ModelePicker::ModelePicker(TqzDM* dm, RichTextEditor* editor, QWidget* parent)
    : LookupBox(parent), dm(dm), m_editor(editor)
{
    setListSource(dm->source(dm->ModelesDS), QStringLiteral("NomModele"));
    setMinimumContentsLength(24);
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int i) { m_row = i; });
    lettres::sansChoixParDefaut(this);
    connect(this, &LookupBox::closeUp, this, &ModelePicker::CloseUp);
}

void ModelePicker::CloseUp(bool withChoice)
{
    // An activation sets m_row; without one, the current index stands. m_row is reset so that a
    // later close-up without an activation does not reuse it.
    const int row = m_row >= 0 ? m_row : currentIndex();
    m_row = -1;
    bool loaded = false;
    if (withChoice && row >= 0) {
        Dataset* ds = dm->ModelesDS;
        // A database error while moving the row or reading the template is shown to the user, and
        // loaded stays false.
        try {
            if (ds->isActive() && row < ds->rowCount()) {
                ds->setCurrentRow(row);
                const QVariant v = ds->value(QStringLiteral("Modele"));
                loaded = lettres::remplacer(m_editor, v.isNull() ? QString() : v.toString());
            }
        } catch (const fb::Error&) {
            Dialogs::message(cat::strException);
        }
    }
    // Emitted on every close-up, with or without a choice, and whether or not the load succeeded.
    emit closedUp(loaded);
}
