/*
 * Wraps a QTextEdit in a rich-text editor with a tool bar, a ruler and a pop-up menu, on top of
 * the free functions in RichText that store, fill, load and print documents. RichTextArea calls
 * back into the editor before text goes in, so typing just after a field stays outside it, and it
 * turns pasted pictures into data: URIs. The editor keeps a page layout that sets both the wrap
 * width on screen and the printed page. Labels built with tt() are tagged with their untranslated
 * sources so retranslate() can translate them again. DbRichTextEditor ties the text to a record
 * column through a FieldLink, writing it back when focus leaves.
 */
#include "RichTextEditor.h"

#include "Dialogs.h"
#include "RichTextRuler.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFile>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextTable>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

// The text area: its context menu is the editor's pop-up menu, and what is pasted keeps its
// text and brings its pictures inside the document.
class RichTextArea : public QTextEdit
{
public:
    explicit RichTextArea(QWidget* parent) : QTextEdit(parent) {}
    // Set by the editor; when null, right-clicking shows no menu at all, since contextMenuEvent
    // never falls back to QTextEdit's own.
    QMenu* popup = nullptr;
    // Runs before typed or pasted text goes in. The caret's format is the character's before
    // it whenever the caret was set, even to where it was (End at the end of a line) or by a
    // merge refilling the field before it: text typed there would join the field and be
    // replaced by the next merge.
    std::function<void()> beforeTyping;

protected:
    // Only keys that produce a printable character count as typing; arrows, Backspace, Enter and
    // Ctrl shortcuts give empty or control text, so they pass through without touching the caret's
    // format.
    void keyPressEvent(QKeyEvent* e) override
    {
        if (beforeTyping && !e->text().isEmpty() && e->text().front().isPrint()) beforeTyping();
        QTextEdit::keyPressEvent(e);
    }
    void inputMethodEvent(QInputMethodEvent* e) override
    {
        // An input method's committed text is typing too; a preedit string alone is not yet text.
        if (beforeTyping && !e->commitString().isEmpty()) beforeTyping();
        QTextEdit::inputMethodEvent(e);
    }
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        if (popup) popup->exec(e->globalPos());
    }
    bool canInsertFromMimeData(const QMimeData* source) const override
    {
        // Accepting bare image data lets a copied picture be pasted, which QTextEdit alone may
        // refuse.
        return source->hasImage() || QTextEdit::canInsertFromMimeData(source);
    }
    void insertFromMimeData(const QMimeData* source) override
    {
        if (beforeTyping) beforeTyping();
        // Only data that is an image and nothing else is encoded here; HTML or text takes the
        // normal path, so a copied web fragment keeps its text.
        if (source->hasImage() && !source->hasHtml() && !source->hasText()) {
            const QImage image = qvariant_cast<QImage>(source->imageData());
            if (image.isNull()) return;
            QTextImageFormat f;
            // The picture is encoded as PNG into memory and stored as a data: URI, so the document
            // holds its bytes and needs no file.
            f.setName(RichText::imageDataUri([&image] {
                QByteArray png;
                QBuffer buf(&png);
                buf.open(QIODevice::WriteOnly);
                image.save(&buf, "PNG");
                return png;
            }()));
            textCursor().insertImage(f);
            return;
        }
        QTextEdit::insertFromMimeData(source);
        // Pasted HTML may refer to files or resources; embedImages puts them inside the document
        // and drops any that cannot be read.
        RichText::embedImages(document());
    }
};

// Keeps the look of the character (font, colour) but not the field's link, so text typed with it
// is ordinary text.
QTextCharFormat withoutAnchor(QTextCharFormat f)
{
    // After a picture, typing starts from an empty format rather than carrying over the image's
    // format.
    if (f.isImageFormat()) return QTextCharFormat();
    f.clearProperty(QTextFormat::IsAnchor);
    f.clearProperty(QTextFormat::AnchorHref);
    f.clearProperty(QTextFormat::AnchorName);
    return f;
}

QIcon swatch(const QColor& c)
{
    QPixmap pm(16, 16);
    pm.fill(c);
    return QIcon(pm);
}

} // namespace

// Every editor starts on A4 portrait with 20 mm margins until setPageLayout() or a page setup
// replaces the layout.
RichTextEditor::RichTextEditor(QWidget* parent)
    : QWidget(parent), m_layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter)
{
    auto* area = new RichTextArea(this);
    area->setObjectName(QStringLiteral("RichTextArea"));
    m_edit = area;
    m_edit->setAcceptRichText(true);
    m_edit->setTabChangesFocus(false);
    m_edit->document()->setDefaultStyleSheet(RichText::defaultStyleSheet());
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("RichTextToolBar"));
    m_toolBar->setIconSize(QSize(16, 16));
    m_ruler = new RichTextRuler(m_edit, this);
    m_popup = new QMenu(this);
    area->popup = m_popup;
    // Runs before each typed or pasted text, since the caret's format may have been set to a
    // field's without the caret moving.
    area->beforeTyping = [this] { leaveFieldAtItsEnd(); };

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->addWidget(m_toolBar);
    lay->addWidget(m_ruler);
    lay->addWidget(m_edit, 1);

    // The builders must run before tagSources(): their tt() calls fill m_sources, which tagSources
    // reads and then clears.
    buildToolBar();
    buildPopup();
    tagSources();
    connect(m_edit, &QTextEdit::currentCharFormatChanged, this, &RichTextEditor::showFormat);
    // Each caret move drops the field format when the caret lands just after a field, then updates
    // the alignment buttons.
    connect(m_edit, &QTextEdit::cursorPositionChanged, this, [this] {
        leaveFieldAtItsEnd();
        showParagraph();
    });
    applyWrapWidth();
    // Brings the buttons in line with the starting format, since no change signal has fired yet.
    showFormat(m_edit->currentCharFormat());
    showParagraph();
}

// Every tool-bar command is made here, with its tool tip equal to its text, so tagSources tags
// both from one source.
QAction* RichTextEditor::toolAction(const char* name, const QString& text, const char* icon,
                                    bool checkable)
{
    auto* a = m_toolBar->addAction(QIcon::fromTheme(QString::fromLatin1(icon)), text);
    a->setObjectName(QString::fromLatin1(name));
    a->setToolTip(text);
    a->setCheckable(checkable);
    return a;
}

void RichTextEditor::buildToolBar()
{
    buildFontTools();
    buildColourMenu();
    m_toolBar->addSeparator();
    buildAlignTools();
    m_toolBar->addSeparator();
    buildListTools();
    m_toolBar->addSeparator();
    buildTableMenu();
    connect(toolAction("AcImage", tt(QT_TR_NOOP("Insert a picture")), "insert-image"),
            &QAction::triggered, this, [this] { insertImage(); });
}

void RichTextEditor::buildFontTools()
{
    m_font = new QFontComboBox(m_toolBar);
    m_font->setObjectName(QStringLiteral("cboFont"));
    m_font->setToolTip(tt(QT_TR_NOOP("Font")));
    m_toolBar->addWidget(m_font);
    // textActivated fires only on a user's choice, so showing a format never changes the text.
    connect(m_font, &QFontComboBox::textActivated, this, [this](const QString& family) {
        QTextCharFormat f;
        f.setFontFamilies({family});
        mergeFormat(f);
    });
    m_size = new QComboBox(m_toolBar);
    m_size->setObjectName(QStringLiteral("cboFontSize"));
    m_size->setToolTip(tt(QT_TR_NOOP("Font size")));
    m_size->setEditable(true);
    for (int s : QFontDatabase::standardSizes())
        m_size->addItem(QString::number(s));
    m_toolBar->addWidget(m_size);
    connect(m_size, &QComboBox::textActivated, this, [this](const QString& text) {
        // A typed size that is not a number reads as 0 and is ignored, as is any size of zero or
        // less.
        const qreal pt = text.toDouble();
        if (pt <= 0) return;
        QTextCharFormat f;
        f.setFontPointSize(pt);
        mergeFormat(f);
    });

    m_toolBar->addSeparator();
    m_bold = toolAction("AcBold", tt(QT_TR_NOOP("Bold")), "format-text-bold", true);
    m_bold->setShortcut(QKeySequence::Bold);
    connect(m_bold, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontWeight(on ? QFont::Bold : QFont::Normal);
        mergeFormat(f);
    });
    m_italic = toolAction("AcItalic", tt(QT_TR_NOOP("Italic")), "format-text-italic", true);
    m_italic->setShortcut(QKeySequence::Italic);
    connect(m_italic, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontItalic(on);
        mergeFormat(f);
    });
    m_underline =
        toolAction("AcUnderline", tt(QT_TR_NOOP("Underline")), "format-text-underline", true);
    m_underline->setShortcut(QKeySequence::Underline);
    connect(m_underline, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontUnderline(on);
        mergeFormat(f);
    });
}

void RichTextEditor::buildColourMenu()
{
    auto* colour = toolAction("AcColor", tt(QT_TR_NOOP("Text colour")), "format-text-color");
    auto* colours = new QMenu(this);
    colours->setObjectName(QStringLiteral("PopMenuColor"));
    const QList<QPair<QColor, QString>> named = {
        {Qt::black, tt(QT_TR_NOOP("Black"))},
        {QColor(0x80, 0x80, 0x80), tt(QT_TR_NOOP("Grey"))},
        {Qt::darkRed, tt(QT_TR_NOOP("Dark red"))},
        {Qt::red, tt(QT_TR_NOOP("Red"))},
        {QColor(0xff, 0x8c, 0x00), tt(QT_TR_NOOP("Orange"))},
        {Qt::darkGreen, tt(QT_TR_NOOP("Green"))},
        {Qt::darkBlue, tt(QT_TR_NOOP("Dark blue"))},
        {Qt::blue, tt(QT_TR_NOOP("Blue"))},
        {Qt::darkMagenta, tt(QT_TR_NOOP("Purple"))}};
    // The colour is copied into each lambda, because a structured binding cannot be captured by
    // name before C++20.
    for (const auto& [c, name] : named) {
        auto* a = colours->addAction(swatch(c), name);
        connect(a, &QAction::triggered, this, [this, c = c] {
            QTextCharFormat f;
            f.setForeground(c);
            mergeFormat(f);
        });
    }
    colours->addSeparator();
    connect(colours->addAction(tt(QT_TR_NOOP("Other colour..."))), &QAction::triggered, this,
            [this] {
                const QColor c = Dialogs::handler().colour(m_edit->textColor(), QString());
                // An invalid colour from the dialog leaves the text as it is.
                if (!c.isValid()) return;
                QTextCharFormat f;
                f.setForeground(c);
                mergeFormat(f);
            });
    colour->setMenu(colours);
    // The colour button itself has no command; InstantPopup makes any click open the colour menu.
    if (auto* b = qobject_cast<QToolButton*>(m_toolBar->widgetForAction(colour)))
        b->setPopupMode(QToolButton::InstantPopup);
}

void RichTextEditor::buildAlignTools()
{
    // A QActionGroup is exclusive by default, so checking one alignment unchecks the others.
    auto* align = new QActionGroup(this);
    auto alignAction = [&](const char* name, const QString& text, const char* icon,
                           Qt::Alignment a) {
        QAction* act = toolAction(name, text, icon, true);
        align->addAction(act);
        connect(act, &QAction::triggered, this, [this, a] {
            m_edit->setAlignment(a);
            showParagraph();
        });
        return act;
    };
    // AlignAbsolute keeps left as left in right-to-left text rather than meaning the paragraph's
    // leading side.
    m_left = alignAction("AcAlignLeft", tt(QT_TR_NOOP("Align left")), "format-justify-left",
                         Qt::AlignLeft | Qt::AlignAbsolute);
    m_center = alignAction("AcAlignCenter", tt(QT_TR_NOOP("Centre")), "format-justify-center",
                           Qt::AlignHCenter);
    m_right = alignAction("AcAlignRight", tt(QT_TR_NOOP("Align right")), "format-justify-right",
                          Qt::AlignRight | Qt::AlignAbsolute);
    m_justify = alignAction("AcAlignJustify", tt(QT_TR_NOOP("Justify")), "format-justify-fill",
                            Qt::AlignJustify);
}

void RichTextEditor::buildListTools()
{
    auto listAction = [&](const char* name, const QString& text, const char* icon,
                          QTextListFormat::Style style) {
        // Each list button works in one edit block, so one undo reverses it.
        connect(toolAction(name, text, icon), &QAction::triggered, this, [this, style] {
            QTextCursor c = m_edit->textCursor();
            c.beginEditBlock();
            // Pressing the button of the list the caret is in takes only the caret's paragraph out
            // of the list (the loop runs once) and resets its indent to 0.
            if (QTextList* l = c.currentList(); l && l->format().style() == style) {
                // the same button again ends the list
                for (QTextBlock b = c.block(); b.isValid(); b = QTextBlock())
                    l->remove(b);
                QTextBlockFormat bf;
                bf.setIndent(0);
                c.mergeBlockFormat(bf);
            } else if (QTextList* other = c.currentList()) {
                QTextListFormat lf = other->format();
                lf.setStyle(style);
                other->setFormat(lf);
            } else {
                c.createList(style);
            }
            c.endEditBlock();
        });
    };
    listAction("AcBullets", tt(QT_TR_NOOP("Bulleted list")), "format-list-unordered",
               QTextListFormat::ListDisc);
    listAction("AcNumbering", tt(QT_TR_NOOP("Numbered list")), "format-list-ordered",
               QTextListFormat::ListDecimal);
    auto indentBy = [this](int step) {
        QTextCursor c = m_edit->textCursor();
        c.beginEditBlock();
        if (QTextList* l = c.currentList()) {
            QTextListFormat lf = l->format();
            // A list keeps an indent of at least 1 and a plain paragraph at least 0; outdenting a
            // list at indent 1 leaves it at 1, since qMax(1, 0) is 1.
            lf.setIndent(qMax(1, lf.indent() + step));
            l->setFormat(lf);
        } else {
            QTextBlockFormat bf = c.blockFormat();
            bf.setIndent(qMax(0, bf.indent() + step));
            c.setBlockFormat(bf);
        }
        c.endEditBlock();
        // Indents change no character format, so the ruler is repainted here to show the new
        // indent.
        m_ruler->update();
    };
    connect(toolAction("AcOutdent", tt(QT_TR_NOOP("Decrease indent")), "format-indent-less"),
            &QAction::triggered, this, [indentBy] { indentBy(-1); });
    connect(toolAction("AcIndent", tt(QT_TR_NOOP("Increase indent")), "format-indent-more"),
            &QAction::triggered, this, [indentBy] { indentBy(1); });
}

void RichTextEditor::buildTableMenu()
{
    auto* table = toolAction("AcTable", tt(QT_TR_NOOP("Insert a table")), "insert-table");
    auto* tableMenu = new QMenu(this);
    tableMenu->setObjectName(QStringLiteral("PopMenuTable"));
    auto* sizeBox = new QWidget(tableMenu);
    auto* form = new QFormLayout(sizeBox);
    m_rows = new QSpinBox(sizeBox);
    m_rows->setObjectName(QStringLiteral("spnTableRows"));
    // Up to 100 rows and 20 columns; the last values chosen are kept for the next insert.
    m_rows->setRange(1, 100);
    m_rows->setValue(2);
    m_columns = new QSpinBox(sizeBox);
    m_columns->setObjectName(QStringLiteral("spnTableColumns"));
    m_columns->setRange(1, 20);
    m_columns->setValue(3);
    form->addRow(tt(QT_TR_NOOP("Rows")), m_rows);
    form->addRow(tt(QT_TR_NOOP("Columns")), m_columns);
    auto* insert = new QPushButton(tt(QT_TR_NOOP("Insert")), sizeBox);
    form->addRow(insert);
    auto* sizeAction = new QWidgetAction(tableMenu);
    sizeAction->setDefaultWidget(sizeBox);
    tableMenu->addAction(sizeAction);
    connect(insert, &QPushButton::clicked, this, [this, tableMenu] {
        // The menu is closed first so the caret and focus go back to the text before the table is
        // inserted.
        tableMenu->close();
        insertTable(m_rows->value(), m_columns->value());
    });
    tableMenu->addSeparator();
    auto tableCommand = [&](const char* name, const QString& text,
                            const std::function<void(QTextTable*, const QTextTableCell&)>& run) {
        auto* a = tableMenu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        // Outside a table these commands do nothing; inside, they act on the cell that holds the
        // caret.
        connect(a, &QAction::triggered, this, [this, run] {
            QTextCursor c = m_edit->textCursor();
            if (QTextTable* t = c.currentTable()) run(t, t->cellAt(c));
        });
    };
    tableCommand("AcTableRowBelow", tt(QT_TR_NOOP("Insert a row below")),
                 [](QTextTable* t, const QTextTableCell& c) { t->insertRows(c.row() + 1, 1); });
    tableCommand(
        "AcTableColumnRight", tt(QT_TR_NOOP("Insert a column to the right")),
        [](QTextTable* t, const QTextTableCell& c) { t->insertColumns(c.column() + 1, 1); });
    tableCommand("AcTableRemoveRow", tt(QT_TR_NOOP("Delete the row")),
                 [](QTextTable* t, const QTextTableCell& c) { t->removeRows(c.row(), 1); });
    tableCommand("AcTableRemoveColumn", tt(QT_TR_NOOP("Delete the column")),
                 [](QTextTable* t, const QTextTableCell& c) { t->removeColumns(c.column(), 1); });
    table->setMenu(tableMenu);
    // With MenuButtonPopup, the button's main part inserts a table at the last chosen size and its
    // arrow opens the menu.
    connect(table, &QAction::triggered, this,
            [this] { insertTable(m_rows->value(), m_columns->value()); });
    if (auto* b = qobject_cast<QToolButton*>(m_toolBar->widgetForAction(table)))
        b->setPopupMode(QToolButton::MenuButtonPopup);
}

void RichTextEditor::buildPopup()
{
    m_popup->setObjectName(QStringLiteral("PopMenuRichText"));
    // The keys are shown in the menu; with a widget shortcut context they act only inside the
    // menu, and the text area still handles them itself.
    auto add = [this](const QString& text, const QKeySequence& key, void (QTextEdit::*slot)()) {
        auto* a = m_popup->addAction(text);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetShortcut);
        connect(a, &QAction::triggered, m_edit, slot);
        return a;
    };
    add(tt(QT_TR_NOOP("Undo")), QKeySequence::Undo, &QTextEdit::undo);
    add(tt(QT_TR_NOOP("Redo")), QKeySequence::Redo, &QTextEdit::redo);
    m_popup->addSeparator();
    add(tt(QT_TR_NOOP("Cut")), QKeySequence::Cut, &QTextEdit::cut);
    add(tt(QT_TR_NOOP("Copy")), QKeySequence::Copy, &QTextEdit::copy);
    add(tt(QT_TR_NOOP("Paste")), QKeySequence::Paste, &QTextEdit::paste);
    add(tt(QT_TR_NOOP("Select all")), QKeySequence::SelectAll, &QTextEdit::selectAll);
    m_popup->addSeparator();
    m_preview = m_popup->addAction(tt(QT_TR_NOOP("Page preview...")));
    m_preview->setObjectName(QStringLiteral("optPreview"));
    connect(m_preview, &QAction::triggered, this, &RichTextEditor::printPreview);
    m_pageSetup = m_popup->addAction(tt(QT_TR_NOOP("Page setup...")));
    m_pageSetup->setObjectName(QStringLiteral("optFormat"));
    connect(m_pageSetup, &QAction::triggered, this, &RichTextEditor::pageSetup);
    m_print = m_popup->addAction(tt(QT_TR_NOOP("Print...")));
    m_print->setObjectName(QStringLiteral("optPrint"));
    // printing goes through the preview, where the printer and the pages are chosen
    connect(m_print, &QAction::triggered, this, &RichTextEditor::printPreview);
}

// Renames the menu and two of its commands; the Print command keeps its name.
void RichTextEditor::setCommandNames(const QString& menu, const QString& preview,
                                     const QString& pageSetup)
{
    m_popup->setObjectName(menu);
    m_preview->setObjectName(preview);
    m_pageSetup->setObjectName(pageSetup);
}

void RichTextEditor::showFormat(const QTextCharFormat& f)
{
    // Signals from the two combo boxes are blocked so that showing a format cannot come back as a
    // change; checking an action does not emit triggered, so the buttons need no blocker.
    const QSignalBlocker b1(m_font), b2(m_size);
    const QFont font = f.font();
    m_font->setCurrentFont(font);
    m_size->setEditText(QString::number(font.pointSizeF()));
    m_bold->setChecked(font.bold());
    m_italic->setChecked(font.italic());
    m_underline->setChecked(font.underline());
}

void RichTextEditor::showParagraph()
{
    const Qt::Alignment a = m_edit->alignment();
    // The checks go in this order because the flags are separate bits: centre, then right, then
    // justify, and anything else (left, leading, none) shows as left.
    if (a & Qt::AlignHCenter)
        m_center->setChecked(true);
    else if (a & Qt::AlignRight)
        m_right->setChecked(true);
    else if (a & Qt::AlignJustify)
        m_justify->setChecked(true);
    else
        m_left->setChecked(true);
}

void RichTextEditor::mergeFormat(const QTextCharFormat& f)
{
    // Applies to the selection, or with none to the caret's format for the next typed text; focus
    // goes back to the text after a combo box or menu took it.
    m_edit->mergeCurrentCharFormat(f);
    m_edit->setFocus();
}

// Text typed right after a field (or a link) is not part of it.
void RichTextEditor::leaveFieldAtItsEnd()
{
    QTextCursor c = m_edit->textCursor();
    // With a selection, typing replaces it, so no field can be extended.
    if (c.hasSelection()) return;
    const QTextCharFormat before = c.charFormat();
    // The caret's format is that of the character before it, so a non-anchor format means no field
    // ends here, and at a block start there is no character before it in this paragraph.
    if (!before.isAnchor() || c.atBlockStart()) return;
    if (!c.atBlockEnd()) {
        QTextCursor next(c);
        next.movePosition(QTextCursor::NextCharacter);
        // The same href on the next character means the caret is inside the field, where typing
        // must stay part of it; in "Dear «Name»|," the next character is the comma, so the anchor
        // is dropped.
        if (next.charFormat().anchorHref() == before.anchorHref()) return; // inside it
    }
    m_edit->setCurrentCharFormat(withoutAnchor(before));
}

void RichTextEditor::applyWrapWidth()
{
    // Wraps lines at the page's printable width at 96 dpi, as printing lays out pages on the
    // reference device. For A4 with 20 mm margins: 170 mm is 481.9 pt, times 96/72 is 642.5 px,
    // plus a document margin of 4 on each side gives 651.
    const QRectF r = m_layout.paintRect(QPageLayout::Point);
    const qreal margin = document()->documentMargin();
    m_edit->setLineWrapMode(QTextEdit::FixedPixelWidth);
    m_edit->setLineWrapColumnOrWidth(qRound(r.width() * 96.0 / 72.0 + 2 * margin));
    m_ruler->update();
}

QString RichTextEditor::html() const
{
    return RichText::content(document());
}

void RichTextEditor::setHtml(const QString& text)
{
    // Loading clears the undo stack and the modified flag, so a loaded text counts as unchanged
    // and cannot be undone back to the previous one.
    RichText::setContent(document(), text);
    document()->clearUndoRedoStacks();
    document()->setModified(false);
    m_edit->moveCursor(QTextCursor::Start);
}

void RichTextEditor::setReadOnly(bool on)
{
    // The tool bar is disabled too, as its commands would still change a read-only document.
    m_edit->setReadOnly(on);
    m_toolBar->setEnabled(!on);
}

void RichTextEditor::insertField(const QString& name)
{
    // An empty column name inserts nothing.
    if (name.isEmpty()) return;
    QTextCursor c = m_edit->textCursor();
    RichText::insertMergeField(c, name);
    m_edit->setTextCursor(c);
    // The caret sits just after the new field, so its format is the field's; it is stripped so
    // typing goes outside the field.
    m_edit->setCurrentCharFormat(withoutAnchor(c.charFormat()));
}

void RichTextEditor::insertDateField()
{
    QTextCursor c = m_edit->textCursor();
    RichText::insertTextField(c, RichText::FieldKind::Date);
    m_edit->setTextCursor(c);
    m_edit->setCurrentCharFormat(withoutAnchor(c.charFormat()));
}

void RichTextEditor::insertTimeField()
{
    QTextCursor c = m_edit->textCursor();
    RichText::insertTextField(c, RichText::FieldKind::Time);
    m_edit->setTextCursor(c);
    m_edit->setCurrentCharFormat(withoutAnchor(c.charFormat()));
}

QList<RichText::Field> RichTextEditor::fields() const
{
    return RichText::fields(document());
}

void RichTextEditor::mergeFields(const std::function<QVariant(const QString&)>& valueOf)
{
    RichText::mergeFields(document(), valueOf);
}

std::unique_ptr<QTextDocument>
RichTextEditor::merged(const std::function<QVariant(const QString&)>& valueOf) const
{
    // A clone is filled, so the editor's own text keeps its fields for the next merge.
    std::unique_ptr<QTextDocument> copy(document()->clone());
    RichText::mergeFields(copy.get(), valueOf);
    return copy;
}

void RichTextEditor::setPageLayout(const QPageLayout& layout)
{
    // An equivalent layout changes nothing and emits no signal.
    if (layout.isEquivalentTo(m_layout)) return;
    m_layout = layout;
    applyWrapWidth();
    emit pageLayoutChanged();
}

int RichTextEditor::pageCount() const
{
    return RichText::pageCount(document(), m_layout);
}

void RichTextEditor::printPreview()
{
    // The printer starts from this text's layout, so the preview shows the pages as they are set
    // now.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(m_layout);
    Dialogs::handler().printPreview(&printer,
                                    [this](QPrinter* p) { RichText::print(document(), p); });
    // a page setup made in the preview holds for this text
    setPageLayout(printer.pageLayout());
}

bool RichTextEditor::pageSetup()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(m_layout);
    if (!Dialogs::handler().pageSetup(&printer)) return false;
    setPageLayout(printer.pageLayout());
    return true;
}

int RichTextEditor::print(QPrinter* printer) const
{
    // The editor's layout replaces whatever layout the printer had.
    printer->setPageLayout(m_layout);
    return RichText::print(document(), printer);
}

bool RichTextEditor::openFile()
{
    const QString path = Dialogs::handler().openFileName(
        tr("Open a document"), QString(),
        tr("Documents (*.html *.htm *.md *.markdown *.txt);;All files (*)"));
    return !path.isEmpty() && openFile(path);
}

bool RichTextEditor::openFile(const QString& path)
{
    // The file is read into a separate document first, so a file that cannot be read leaves the
    // current text untouched.
    QTextDocument loaded;
    QString reason;
    if (!RichText::loadFile(&loaded, path, &reason)) {
        Dialogs::message(tr("The document %1 cannot be opened: %2").arg(path, reason));
        return false;
    }
    QTextCursor c(document());
    // Replacing the content by a cursor, unlike setHtml, is one edit: it can be undone and marks
    // the document as modified.
    c.select(QTextCursor::Document);
    c.insertFragment(QTextDocumentFragment(&loaded));
    m_edit->moveCursor(QTextCursor::Start);
    return true;
}

bool RichTextEditor::insertImage()
{
    const QString path = Dialogs::handler().openFileName(
        tr("Insert a picture"), QString(),
        tr("Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.svg);;All files (*)"));
    return !path.isEmpty() && insertImageFile(path);
}

bool RichTextEditor::insertImageFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened and bytes that are not an image both give an empty URI and the
    // same message.
    const QString uri =
        f.open(QIODevice::ReadOnly) ? RichText::imageDataUri(f.readAll()) : QString();
    if (uri.isEmpty()) {
        Dialogs::message(tr("The file %1 is not a picture that can be read.").arg(path));
        return false;
    }
    QTextImageFormat img;
    img.setName(uri);
    QTextCursor c = m_edit->textCursor();
    c.insertImage(img);
    m_edit->setTextCursor(c);
    return true;
}

void RichTextEditor::insertTable(int rows, int columns)
{
    QTextTableFormat f;
    f.setCellPadding(3);
    f.setCellSpacing(0);
    f.setBorder(1);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    f.setBorderCollapse(true);
    f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    f.setMargin(0); // as it reads back
    QTextCursor c = m_edit->textCursor();
    // Sizes below 1 are raised to 1.
    c.insertTable(qMax(1, rows), qMax(1, columns), f);
    m_edit->setTextCursor(c); // in the first cell
    m_edit->setFocus();
}

// --- DbRichTextEditor

namespace {
bool activeRow(FieldLink* l)
{
    // True only with a dataset that is open and on a row; an empty or closed dataset disables the
    // editor.
    return l->dataset() && l->dataset()->isActive() && l->dataset()->currentRow() >= 0;
}
QVariant textOrNull(const QString& t)
{
    // An empty text is stored as null, in line with content() giving null for an empty document.
    return t.isEmpty() ? QVariant() : QVariant(t);
}
} // namespace

DbRichTextEditor::DbRichTextEditor(QWidget* parent)
    : RichTextEditor(parent), m_link(new FieldLink(this))
{
    connect(m_link, &FieldLink::loadRequested, this, [this] {
        const QString text = m_link->value().toString();
        Dataset* ds = m_link->dataset();
        // Without a dataset the row is -1, so a later load with a dataset never counts as the same
        // row.
        const int row = ds ? ds->currentRow() : -1;
        // The row handing back the text this editor just gave it (focus leaving, a post) is
        // not a new text: reloading it would send the caret to the top and drop the undo steps.
        const bool same = ds == m_shownDataset && row == m_shownRow && text == m_shown &&
                          (!document()->isModified() || text == html());
        // Example: the user edits, focus leaves and the text is written, then the row sends that
        // text back: the dataset, row and text match m_shown, so nothing reloads.
        if (!same) {
            setHtml(text);
            m_shown = text;
        }
        m_shownDataset = ds;
        m_shownRow = row;
        // Read-only and enabled state are updated on every load, including one that keeps the
        // text.
        setReadOnly(!m_link->canEdit());
        setEnabled(activeRow(m_link));
    });
    // the user's first change puts the record into edit state: Post and Cancel are offered
    connect(document(), &QTextDocument::modificationChanged, this, [this](bool on) {
        // Changes made while the link is loading do not count as the user's.
        if (!on || m_link->isLoading()) return;
        if (m_link->dataset() && !m_link->dataset()->isEditing() && m_link->canEdit())
            m_link->dataSource()->edit();
    });
    // Gives the link three callbacks: whether there are unsaved changes, the value to write (also
    // kept as m_shown so the reload that follows is seen as the same text), and one that marks the
    // document saved.
    m_link->setPending({[this] { return document()->isModified(); },
                        [this] {
                            m_shown = html();
                            return textOrNull(m_shown);
                        },
                        [this] { document()->setModified(false); }});
    // The filter watches focus leaving the text area itself, not the editor widget.
    textEdit()->installEventFilter(this);
}

void DbRichTextEditor::bind(DataSource* src, const QString& field)
{
    m_link->setDataSource(src);
    m_link->setField(field);
}

bool DbRichTextEditor::eventFilter(QObject* watched, QEvent* e)
{
    // leaving the editor (not for its own tool bar or menus) hands the text to the row
    if (watched == textEdit() && e->type() == QEvent::FocusOut && document()->isModified()) {
        const QWidget* to = QApplication::focusWidget();
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        // Focus going to a menu, or to this editor's own tool bar, ruler or combo boxes, is still
        // editing; only focus leaving the editor writes.
        if (reason != Qt::PopupFocusReason && !(to && isAncestorOf(to))) {
            // The flag is cleared before the write, so the pending callbacks report nothing left
            // to write.
            document()->setModified(false);
            m_shown = html();
            m_link->write(textOrNull(m_shown));
        }
    }
    return RichTextEditor::eventFilter(watched, e);
}

QString RichTextEditor::tt(const char* source)
{
    // The source is keyed by its translated text; two sources with the same translation keep only
    // the later one.
    const QString shown = tr(source);
    m_sources.insert(shown, source);
    return shown;
}

// Every command, label and button built with tt() keeps its source as properties.
void RichTextEditor::tagSources()
{
    const auto tag = [this](QObject* o, const char* property, const QString& shown) {
        // Text that did not come through tt() (a font name, an empty tool tip) finds no source and
        // gets no property.
        if (const char* src = m_sources.value(shown, nullptr))
            o->setProperty(property, QByteArray(src));
    };
    for (QAction* a : findChildren<QAction*>()) {
        tag(a, "vqText", a->text());
        tag(a, "vqTip", a->toolTip());
    }
    for (QWidget* w : findChildren<QWidget*>()) {
        tag(w, "vqTip", w->toolTip());
        if (auto* l = qobject_cast<QLabel*>(w)) tag(l, "vqText", l->text());
        // Tool buttons are skipped because their text comes from their actions, which are tagged
        // themselves.
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !qobject_cast<QToolButton*>(w))
            tag(b, "vqText", b->text());
    }
    m_sources.clear();
}

void RichTextEditor::retranslate()
{
    // Objects without a stored source give an empty text and are left as they are.
    const auto text = [](QObject* o, const char* property) {
        const QByteArray src = o->property(property).toByteArray();
        return src.isEmpty() ? QString() : tr(src.constData());
    };
    for (QAction* a : findChildren<QAction*>()) {
        if (const QString t = text(a, "vqText"); !t.isEmpty()) a->setText(t);
        if (const QString t = text(a, "vqTip"); !t.isEmpty()) a->setToolTip(t);
    }
    for (QWidget* w : findChildren<QWidget*>()) {
        if (const QString t = text(w, "vqTip"); !t.isEmpty()) w->setToolTip(t);
        const QString t = text(w, "vqText");
        if (t.isEmpty()) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) l->setText(t);
        if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(t);
    }
}

void RichTextEditor::changeEvent(QEvent* e)
{
    // The language change is handled before the base class sees the event.
    if (e->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(e);
}
