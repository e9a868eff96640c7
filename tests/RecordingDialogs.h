#pragma once

#include "Dialogs.h"

#include <QStringList>

// Records every text shown and answers confirmations with the queued answers (No when none).
class RecordingDialogs : public DialogHandler
{
public:
    RecordingDialogs() { Dialogs::install(this); }
    ~RecordingDialogs() override { Dialogs::install(nullptr); }

    QStringList shown; // every message, confirmation and error text, in order
    QStringList captions;
    QList<bool> answers;   // answers for the next confirmations
    QList<int> choices;    // buttons clicked in the next choice boxes (closed when none)
    QStringList passwords; // typed in the next password boxes (cancelled when none)
    QString saveName;      // what the save dialog returns
    QString chosenFilter;  // the filter it reports chosen (empty: keep the default)
    int previews = 0;
    int pageSetups = 0;
    // what the user does in the page setup; none: the dialog is cancelled
    std::function<void(QPrinter*)> pageSetupAnswer;
    int printDialogs = 0;
    int printDialogPages = 0; // the page count the last print dialog offered
    // what the user does in the print dialog; none: the dialog is cancelled
    std::function<void(QPrinter*)> printAnswer;

    void message(const QString& text, const QString& caption) override
    {
        shown << text;
        captions << caption;
    }
    bool confirm(const QString& text, const QString& caption) override
    {
        shown << text;
        captions << caption;
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    void error(const QString& text) override { shown << text; }
    QString saveFileName(const QString&, const QString&, const QString&, QString* filter) override
    {
        if (filter && !chosenFilter.isEmpty()) *filter = chosenFilter;
        return saveName;
    }
    QString openFileName(const QString&, const QString&, const QString&) override
    {
        return saveName;
    }
    void printPreview(QPrinter* printer, const std::function<void(QPrinter*)>& paint) override
    {
        ++previews;
        if (paint) paint(printer);
    }
    int choose(const QString& text, const QString& caption, const QStringList&) override
    {
        shown << text;
        captions << caption;
        return choices.isEmpty() ? -1 : choices.takeFirst();
    }
    bool password(const QString& text, const QString& caption, QString* typed) override
    {
        shown << text;
        captions << caption;
        if (passwords.isEmpty()) return false;
        *typed = passwords.takeFirst();
        return true;
    }
    bool pageSetup(QPrinter* printer) override
    {
        ++pageSetups;
        if (!pageSetupAnswer) return false;
        pageSetupAnswer(printer);
        return true;
    }
    bool printDialog(QPrinter* printer, int pageCount) override
    {
        ++printDialogs;
        printDialogPages = pageCount;
        if (!printAnswer) return false;
        printAnswer(printer);
        return true;
    }
};
