#pragma once

#include "LookupBox.h"

#include <QDateTime>
#include <QList>
#include <functional>

class QComboBox;
class QPrinter;
class QTextDocument;
class RichTextEditor;
class TqzDM;

namespace lettres {

// Names a letter editor, its tool bar and its pop-up menu with the page preview and page
// setup commands.
void nommer(RichTextEditor* editor, const char* name, const char* toolBar, const char* menu,
            const char* preview, const char* pageSetup);

// Puts `text` in place of the editor's content. A data-aware editor takes it as the user's
// change of the letter (the record goes into edit state and keeps it when saved); false when
// there is no record to write it to.
bool remplacer(RichTextEditor* editor, const QString& text);

// A picker of templates or plans shows no entry until the user chooses one, and again after
// its list is read anew: an entry shown would look like the letter's source.
void sansChoixParDefaut(QComboBox* box);

// The moment date and time fields show when printed; tests set their own clock.
extern std::function<QDateTime()> horloge;

// Prints the documents one after the other in one job on `printer`, laid out on its page
// layout as the page preview lays them out, date and time fields as of horloge(). The
// printer's page range applies to each document; copies are repeated here when collated or
// when the printer cannot make them. Returns the pages printed, -1 when the printer failed.
int imprimer(const QList<const QTextDocument*>& docs, QPrinter* printer);

} // namespace lettres

// A template picker: lists the templates' names (NomModele of ModelesDS). A choice makes that
// template the current row of ModelesDS; when the list closes with a choice, the template's
// text (Modele) replaces the content of the editor it serves. Closed without a choice (Escape,
// a click outside), it changes nothing.
class ModelePicker : public LookupBox
{
    Q_OBJECT
public:
    ModelePicker(TqzDM* dm, RichTextEditor* editor, QWidget* parent = nullptr);

    // The close-up handler (cboModele...CloseUp).
    void CloseUp(bool withChoice);

signals:
    // The list closed (with or without a choice), after a chosen template was loaded.
    void closedUp(bool loaded);

private:
    TqzDM* dm;
    RichTextEditor* m_editor;
    int m_row = -1;
};
