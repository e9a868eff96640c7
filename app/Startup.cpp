#include "Startup.h"

#include "Application.h"
#include "Catalogue.h"
#include "DatabaseIni.h"
#include "Dialogs.h"
#include "LayoutMemory.h"
#include "PageTour.h"
#include "SystemQuit.h"
#include "TMainDemoNetAng.h"
#include "TqzDM.h"
#include "TqzRptDM.h"
#include "TranslationSwitch.h"
#include "Trousseau.h"

#include "dataset/Dataset.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>

Velmarin::Velmarin() = default;

Velmarin::~Velmarin()
{
    m_systemQuit.reset();
    m_main.reset();
    LayoutMemory::setFile(QString()); // written out
    m_rptDm.reset();
    m_translation.reset();
    m_dm.reset();
}

void Velmarin::keepDatabasePasswordSafe()
{
    // The password read at start-up is in memory already: moving it changes nothing for
    // this run. The next start reads it from the keyring.
    const QString ini = m_dm->dataDir() + QStringLiteral("/vq.ini");
    switch (DatabaseIni::movePasswordOut(
        ini, [](const QString& database, const QString& user, const QString& password) {
            return Trousseau::ecrire(DatabaseIni::keyringKey(database, user), password) ==
                   Trousseau::Etat::Ok;
        })) {
    case DatabaseIni::PasswordMove::NoPassword:
        break;
    case DatabaseIni::PasswordMove::Moved:
        qInfo("vq.ini: the database password was moved to the keyring and removed from the file");
        break;
    case DatabaseIni::PasswordMove::KeptInFile:
        qWarning("vq.ini holds the database password in clear and no keyring runs to keep it: "
                 "the file is now readable by its owner only");
        break;
    case DatabaseIni::PasswordMove::NotWritable:
        qWarning("vq.ini: the database password is in the keyring, but the file could not be "
                 "written again without it; it is readable by its owner only");
        break;
    }
}

bool Velmarin::start(const QString& programDir)
{
    QApplication::setApplicationName(Application::title());
    // a server's password lives in the desktop's keyring, not in the settings file
    DatabaseIni::storedPassword = [](const QString& database, const QString& user) {
        QString password;
        return Trousseau::lire(DatabaseIni::keyringKey(database, user), &password) ==
                       Trousseau::Etat::Ok
                   ? password
                   : QString();
    };
    m_dm = std::make_unique<TqzDM>(programDir);
    keepDatabasePasswordSafe();
    // the window's layout, the user's own, beside their settings
    LayoutMemory::setFile(m_dm->dataDir() + QStringLiteral("/layout.ini"));
    // the windows' own texts follow every change of the active language
    m_translation = std::make_unique<TranslationSwitch>();
    QObject::connect(m_dm.get(), &TqzDM::languageChanged, m_translation.get(),
                     &TranslationSwitch::apply);
    // a list that follows another and could not follow it says why
    QObject::connect(m_dm.get(), &TqzDM::datasetFailed, m_dm.get(),
                     [](const QString&, const QString& text) { Dialogs::message(text); });
    m_rptDm = std::make_unique<TqzRptDM>(m_dm.get());
    m_main = std::make_unique<TMainDemoNetAng>();
    m_main->setRapports(m_rptDm.get());
    // Logout, shutdown or kill end the program the way Quit does, without a question; while
    // start-up still runs (a box of its own on screen, the splash), they end start-up.
    // A signal that comes between the two readers stays pending for the second.
    m_systemQuit = std::make_unique<SystemQuit>([this] { m_main->stopStartup(); });
    if (!m_main->FormCreate()) {
        m_systemQuit.reset();
        return false;
    }
    m_systemQuit = std::make_unique<SystemQuit>([this] { m_main->quitAtSystemRequest(); });
    m_main->restoreLayout();
    m_main->show();
    return true;
}

void Velmarin::makeHidden(int language)
{
    QApplication::setApplicationName(Application::title());
    m_dm = std::make_unique<TqzDM>();
    m_translation = std::make_unique<TranslationSwitch>();
    QObject::connect(m_dm.get(), &TqzDM::languageChanged, m_translation.get(),
                     &TranslationSwitch::apply);
    QObject::connect(m_dm.get(), &TqzDM::datasetFailed, m_dm.get(),
                     [](const QString&, const QString& text) { Dialogs::message(text); });
    m_dm->ChangerLangue(language);
    m_rptDm = std::make_unique<TqzRptDM>(m_dm.get());
    m_main = std::make_unique<TMainDemoNetAng>();
    m_main->setRapports(m_rptDm.get());
}

QString Velmarin::openHidden(const QString& database, bool keepLanguage)
{
    if (!m_dm) return QStringLiteral("the program did not start");
    // a file named here must be there: the engine would otherwise say so in its own words
    if (!database.isEmpty() && !database.contains(QLatin1Char(':')) &&
        !QFileInfo(database).isFile())
        return QCoreApplication::translate("Velmarin", "There is no database file %1.")
            .arg(QDir::toNativeSeparators(database));
    const QString path = database.isEmpty() ? m_dm->CheminBD() : databaseName(database);
    if (path.isEmpty())
        return QCoreApplication::translate("Velmarin", "There is no database in %1.")
            .arg(QDir::toNativeSeparators(QFileInfo(m_dm->localDatabasePath()).absolutePath()));
    if (!m_dm->ConnecterBD(path)) {
        QString text = QCoreApplication::translate("Velmarin", "The database %1 cannot be opened.")
                           .arg(QDir::toNativeSeparators(path));
        if (m_dm->connectError()) text += QLatin1Char('\n') + m_dm->connectError()->text();
        return text;
    }
    if (!keepLanguage) m_dm->ChangerLangue(m_dm->LireLangue());
    for (Dataset* ds : m_dm->datasets()) {
        try {
            ds->open();
        } catch (const fb::Error& e) {
            return e.text();
        }
    }
    return QString();
}

QString Velmarin::databaseName(const QString& database)
{
    return QFileInfo(database).isFile() ? QFileInfo(database).absoluteFilePath() : database;
}

QString Velmarin::screenshot(const QString& page, const QString& file, const QString& language,
                             const QSize& size)
{
    if (!m_main) return QStringLiteral("the program did not start");
    if (language == QLatin1String("en"))
        m_main->AfficherLangue(cat::English);
    else if (language == QLatin1String("fr"))
        m_main->AfficherLangue(cat::French);
    else if (!language.isEmpty())
        return QStringLiteral("unknown language ") + language + QStringLiteral(" (en or fr)");
    if (size.isValid()) m_main->resize(size);
    // a module page, or any tab inside one (TabInscriptions, TabDates, ...)
    const pagetour::Stop stop = pagetour::find(m_main.get(), page);
    if (!stop.page) return QStringLiteral("no page named ") + page;
    pagetour::go(m_main.get(), stop);
    // the page's lists as a user's Show gives them
    pagetour::pressShow(m_main->PgControlMain->currentWidget());
    pagetour::go(m_main.get(), stop); // a list shown may have turned a tab
    if (!m_main->grab().save(file, "PNG")) return QStringLiteral("cannot write ") + file;
    return QString();
}
