#pragma once

#include <QSize>
#include <QString>
#include <memory>

class SystemQuit;
class TMainDemoNetAng;
class TqzDM;
class TqzRptDM;
class TranslationSwitch;

// The program's top-level objects, created in start-up order (data module, report data
// module, main window) and destroyed in the reverse order.
class Velmarin
{
public:
    Velmarin();
    ~Velmarin();

    // Runs start-up up to the main window being shown on its introduction page. False when
    // the program must end at once (no database file): nothing was shown then.
    // `programDir` is where the program, its settings file and (through the catalogue
    // paths) its database and help file are looked for; empty: the program's own folder.
    bool start(const QString& programDir = QString());

    // Start-up for a command run from the command line, in two steps: the data module, the
    // report data module and the main window with its pages, made but never shown, their
    // texts in `language` (cat::English or cat::French) ...
    void makeHidden(int language);
    // ... then the data module connected to `database` (empty: the one the program uses) and
    // its lists read, nothing asked; unless `keepLanguage`, the texts then follow the
    // database's stored language. Returns the reason the database could not be opened, in
    // the active language; empty on success.
    QString openHidden(const QString& database, bool keepLanguage);

    // Shows the page named `page` (a module page through its command, a tab through its
    // page) with its lists shown as Show gives them, and saves the whole window, at `size`
    // when valid, to `file`, in `language` ("en" or "fr"; empty: the stored one) without
    // storing it. Returns an error text, empty on success.
    QString screenshot(const QString& page, const QString& file,
                       const QString& language = QString(), const QSize& size = QSize());

    TqzDM* dm() const { return m_dm.get(); }
    TqzRptDM* rptDm() const { return m_rptDm.get(); }
    TMainDemoNetAng* mainWindow() const { return m_main.get(); }

private:
    // The settings file's database password moved to the keyring, or the file kept private.
    void keepDatabasePasswordSafe();
    static QString databaseName(const QString& database);

    std::unique_ptr<TqzDM> m_dm;
    std::unique_ptr<TranslationSwitch> m_translation;
    std::unique_ptr<TqzRptDM> m_rptDm;
    std::unique_ptr<TMainDemoNetAng> m_main;
    std::unique_ptr<SystemQuit> m_systemQuit;
};
