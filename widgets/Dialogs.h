#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;

// The one seam through which every message box, confirmation, file dialog and print preview
// passes. The program installs the widget implementation; tests install their own to read
// the exact text shown and to answer Yes or No.
class DialogHandler
{
public:
    virtual ~DialogHandler() = default;
    // A plain box with an OK button.
    virtual void message(const QString& text, const QString& caption) = 0;
    // A box with Yes and No buttons; true for Yes.
    virtual bool confirm(const QString& text, const QString& caption) = 0;
    // An error no handler caught: the general error box with the error's own text.
    virtual void error(const QString& text) = 0;
    // Empty when cancelled. `selectedFilter` in: the default filter; out: the one chosen.
    virtual QString saveFileName(const QString& caption, const QString& dir, const QString& filters,
                                 QString* selectedFilter) = 0;
    virtual QString openFileName(const QString& caption, const QString& dir,
                                 const QString& filters) = 0;
    // A modal print preview; `paint` lays the pages out on the printer it is given.
    virtual void printPreview(QPrinter* printer, const std::function<void(QPrinter*)>& paint) = 0;
    // The page setup of a document to print: paper size, orientation and margins, edited on
    // the printer's page layout. False when cancelled (and where no dialog can be shown).
    virtual bool pageSetup(QPrinter* printer)
    {
        (void)printer;
        return false;
    }
    // A box offering `choices` as buttons, the last one cancelling: the index of the button
    // clicked; -1 when the box is closed (and where no box can be shown).
    virtual int choose(const QString& text, const QString& caption, const QStringList& choices)
    {
        (void)text, (void)caption, (void)choices;
        return -1;
    }
    // A colour picked in the colour dialog, starting from `initial`; an invalid colour when
    // cancelled (and where no dialog can be shown).
    virtual QColor colour(const QColor& initial, const QString& caption)
    {
        (void)initial, (void)caption;
        return QColor();
    }
    // A box asking for a password (typed hidden) with OK and Cancel: false when cancelled
    // (and where no box can be shown). The text typed is never shown or kept by the box.
    virtual bool password(const QString& text, const QString& caption, QString* typed)
    {
        (void)text, (void)caption, (void)typed;
        return false;
    }
    // The print dialog of a document of `pageCount` pages: the printer, the page range (all
    // pages or from page to page), the number of copies and collate, set on the printer.
    // False when cancelled (and where no dialog can be shown).
    virtual bool printDialog(QPrinter* printer, int pageCount)
    {
        (void)printer;
        (void)pageCount;
        return false;
    }
};

namespace Dialogs {
// Installs a handler (not owned); nullptr restores the default, which writes to stderr and
// answers No.
void install(DialogHandler* handler);
DialogHandler& handler();

inline void message(const QString& text, const QString& caption = QString())
{
    handler().message(text, caption);
}
inline bool confirm(const QString& text, const QString& caption = QString())
{
    return handler().confirm(text, caption);
}
inline void error(const QString& text)
{
    handler().error(text);
}
inline bool password(const QString& text, QString* typed, const QString& caption = QString())
{
    return handler().password(text, caption, typed);
}
inline int choose(const QString& text, const QStringList& choices,
                  const QString& caption = QString())
{
    return handler().choose(text, caption, choices);
}
} // namespace Dialogs
