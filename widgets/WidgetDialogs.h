/*
 * Declares the Qt-widget implementation of the program's DialogHandler interface, overriding each
 * of its dialogs. Callers go through the interface, so these methods define how prompts, file
 * choices, printing and colour picking appear to the user.
 */
#pragma once

#include "Dialogs.h"

// The program's dialog seam: Qt message boxes, file dialogs and the print preview.
class WidgetDialogs : public DialogHandler
{
public:
    void message(const QString& text, const QString& caption) override;
    bool confirm(const QString& text, const QString& caption) override;
    void error(const QString& text) override;
    QString saveFileName(const QString& caption, const QString& dir, const QString& filters,
                         QString* selectedFilter) override;
    QString openFileName(const QString& caption, const QString& dir,
                         const QString& filters) override;
    void printPreview(QPrinter* printer, const std::function<void(QPrinter*)>& paint) override;
    bool pageSetup(QPrinter* printer) override;
    // Returns the index of the clicked choice, or -1 when none of them was clicked.
    int choose(const QString& text, const QString& caption, const QStringList& choices) override;
    // pageCount sets the highest page the user may pick.
    bool printDialog(QPrinter* printer, int pageCount) override;
    QColor colour(const QColor& initial, const QString& caption) override;
    bool password(const QString& text, const QString& caption, QString* typed) override;
};
