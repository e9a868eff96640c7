#pragma once

#include "FieldLink.h"
#include "RichText.h"

#include <QHash>
#include <QPageLayout>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>

class QAction;
class QComboBox;
class QFontComboBox;
class QMenu;
class QSpinBox;
class QToolBar;
class RichTextRuler;

// A rich-text editor: a formatting tool bar (font, size, bold, italic, underline, colour,
// alignment, lists, indent, tables, images), a ruler with the paragraph's indents and tab
// stops, and a pop-up menu with page preview, page setup and printing. The page that uses it
// names the menu and its commands (setCommandNames) and adds its own commands to the menu.
// The text shown wraps at the width of the page it prints on.
class RichTextEditor : public QWidget
{
    Q_OBJECT
public:
    explicit RichTextEditor(QWidget* parent = nullptr);

    QTextEdit* textEdit() const { return m_edit; }
    QTextDocument* document() const { return m_edit->document(); }
    QToolBar* toolBar() const { return m_toolBar; }
    RichTextRuler* ruler() const { return m_ruler; }
    QMenu* popupMenu() const { return m_popup; }
    QAction* previewAction() const { return m_preview; }
    QAction* pageSetupAction() const { return m_pageSetup; }
    QAction* printAction() const { return m_print; }
    void setCommandNames(const QString& menu, const QString& preview, const QString& pageSetup);

    // The stored form of the text (null when empty) and a programmatic load of one, which
    // leaves the document unmodified and nothing to undo.
    QString html() const;
    void setHtml(const QString& text);
    void setReadOnly(bool on);

    // Fields, inserted at the caret.
    void insertField(const QString& name);
    void insertDateField();
    void insertTimeField();
    QList<RichText::Field> fields() const;
    // Fills the merge fields here; `merged` fills those of a copy and leaves this text as is.
    void mergeFields(const std::function<QVariant(const QString&)>& valueOf);
    std::unique_ptr<QTextDocument>
    merged(const std::function<QVariant(const QString&)>& valueOf) const;

    QPageLayout pageLayout() const { return m_layout; }
    void setPageLayout(const QPageLayout& layout);
    int pageCount() const;

    // The page preview (through the dialog seam), from which the user may print.
    void printPreview();
    // Paper size, orientation and margins; false when cancelled.
    bool pageSetup();
    // Prints on the printer with this editor's page layout; returns the pages printed.
    int print(QPrinter* printer) const;

    // Asks for an HTML, Markdown or plain-text file and puts it in place of the text, as an
    // edit the user can undo. False when cancelled or unreadable (the reason is shown).
    bool openFile();
    bool openFile(const QString& path);
    // Asks for a picture and puts it at the caret, stored inside the document.
    bool insertImage();
    bool insertImageFile(const QString& path);
    void insertTable(int rows, int columns);

signals:
    void pageLayoutChanged();

protected:
    void changeEvent(QEvent* e) override; // the commands follow the language

private:
    QAction* toolAction(const char* name, const QString& text, const char* icon,
                        bool checkable = false);
    void buildToolBar();
    void buildFontTools();
    void buildColourMenu();
    void buildAlignTools();
    void buildListTools();
    void buildTableMenu();
    void buildPopup();
    // A command's text in the active language, remembered by its English source so that a
    // language switch can show it anew (tagSources, retranslate).
    QString tt(const char* source);
    void tagSources();
    void retranslate();
    void showFormat(const QTextCharFormat& f);
    void showParagraph();
    void mergeFormat(const QTextCharFormat& f);
    void leaveFieldAtItsEnd();
    void applyWrapWidth();

    QTextEdit* m_edit;
    QToolBar* m_toolBar;
    RichTextRuler* m_ruler;
    QMenu* m_popup;
    QAction *m_preview, *m_pageSetup, *m_print;
    QFontComboBox* m_font = nullptr;
    QComboBox* m_size = nullptr;
    QAction *m_bold = nullptr, *m_italic = nullptr, *m_underline = nullptr;
    QAction *m_left = nullptr, *m_center = nullptr, *m_right = nullptr, *m_justify = nullptr;
    QSpinBox *m_rows = nullptr, *m_columns = nullptr;
    QPageLayout m_layout;
    QHash<QString, const char*> m_sources; // shown text -> English source, while building
};

// The same editor bound to a text column of a data source's current row. The column holds
// the stored form (HTML), or plain text that it shows as such; the user's first change puts
// the record into edit state, and the text goes to the row before the dataset posts, moves,
// refreshes or closes.
class DbRichTextEditor : public RichTextEditor
{
    Q_OBJECT
public:
    explicit DbRichTextEditor(QWidget* parent = nullptr);
    void bind(DataSource* src, const QString& field);
    FieldLink* link() const { return m_link; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    FieldLink* m_link;
    // The text last loaded into the editor or handed to the row, and the row it belongs to.
    QString m_shown;
    QPointer<Dataset> m_shownDataset;
    int m_shownRow = -1;
};
