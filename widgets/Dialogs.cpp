/*
 * Keeps the one dialog handler the whole program reaches through Dialogs::handler(). install
 * stores a pointer it does not own, and handler() returns it, or else a built-in handler that
 * prints texts to stderr and shows no dialogs.
 */
#include "Dialogs.h"

#include <cstdio>

namespace {
class StderrHandler : public DialogHandler
{
public:
    void message(const QString& text, const QString&) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    bool confirm(const QString& text, const QString&) override
    {
        std::fprintf(stderr, "%s [No]\n", qPrintable(text));
        // A confirmation nobody can answer is taken as No, and the text is printed with that
        // answer after it.
        return false;
    }
    void error(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    QString saveFileName(const QString&, const QString&, const QString&, QString*) override
    {
        // Empty, as a cancelled file dialog returns.
        return QString();
    }
    QString openFileName(const QString&, const QString&, const QString&) override
    {
        return QString();
    }
    void printPreview(QPrinter*, const std::function<void(QPrinter*)>&) override {}
};

StderrHandler g_default;
DialogHandler* g_handler = nullptr;
} // namespace

void Dialogs::install(DialogHandler* h)
{
    g_handler = h;
}

DialogHandler& Dialogs::handler()
{
    return g_handler ? *g_handler : g_default;
}
