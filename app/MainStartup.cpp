// The main window's creation handler: help, database, stored language and the loading of
// every dataset behind the splash window.
#include "TMainDemoEng.h"

#include "Catalogue.h"
#include "Dialogs.h"
#include "TfrmSplash.h"
#include "TqzDM.h"

#include "BusyRunner.h"
#include "DatabaseIni.h"
#include "MakeDb.h"
#include "fb/Connection.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// A failure that no handler catches: the general error box with its own text, and start-up
// goes on.
template <class F> void guarded(F&& f)
{
    try {
        f();
    } catch (const fb::Error& e) {
        Dialogs::error(e.text());
    } catch (const std::exception& e) {
        Dialogs::error(QString::fromLocal8Bit(e.what()));
    }
}
} // namespace

QString TMainDemoEng::raisonEchecConnexion(const fb::Error& e)
{
    if (e.isFileInUse()) return cat::strFichierOccupe;
    if (e.isLoginRejected()) return cat::strAccesRefuse;
    if (e.isServerUnreachable()) return cat::strServeurInjoignable;
    if (e.isFileMissing()) return cat::strBaseIntrouvableServeur;
    if (e.isNotDatabase()) return cat::strPasUneBase;
    if (e.isFileReadOnly()) return cat::strBaseLectureSeule;
    return QString();
}

void TMainDemoEng::stopStartup()
{
    m_stopStartup = true;
    // Every box start-up shows is modal; closed, its exec() returns as if cancelled. A few
    // rounds: a box closed may be followed at once by the next one.
    for (int i = 0; i < 8; ++i) {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) break;
        if (auto* dlg = qobject_cast<QDialog*>(box))
            dlg->reject();
        else
            box->close();
    }
}

bool TMainDemoEng::FormCreate()
{
    qApp->installEventFilter(this); // GererAide becomes the application's help handler
    ChangerHelpFile();
    checkHelpViewer();
    if (m_stopStartup) return false;
    if (!AcInitApplicationExecute() || m_stopStartup) return false;
    if (m_dm->qzDatabase()->isConnected()) {
        guarded([this] { ActiverMenuLangue(m_dm->LireLangue()); });
    } else {
        // Without a database there is no stored language to apply, but the language menu
        // still shows the active one.
        optEnglish->setChecked(m_dm->activeLanguage() == cat::English);
        optFrancais->setChecked(m_dm->activeLanguage() == cat::French);
    }
    return true;
}

bool TMainDemoEng::AcInitApplicationExecute()
{
    CheminBaseDonnees = m_dm->CheminBD();
    if (CheminBaseDonnees.isEmpty()) {
        Dialogs::message(cat::strBaseDonneeAbsente);
        if (m_stopStartup || !ProposerNouvelleBase()) return false;
        CheminBaseDonnees = m_dm->CheminBD();
        if (CheminBaseDonnees.isEmpty()) return false;
    }
    if (!m_dm->ConnecterBD(CheminBaseDonnees)) {
        // say why, then go on without data
        QString text = cat::strConnexionBDError;
        if (m_dm->connectError()) {
            const QString why = raisonEchecConnexion(*m_dm->connectError());
            if (!why.isEmpty()) text += QLatin1Char('\n') + why;
        }
        Dialogs::message(text);
        return !m_stopStartup;
    }
    guarded([this] { m_dm->ChangerLangue(m_dm->LireLangue()); });
    // rows an earlier version left pointing at nothing were set aside: said once, in the
    // language just applied
    const QString orphelins = MiseAJourBase::texte(m_dm->miseAJour());
    if (!orphelins.isEmpty()) Dialogs::message(orphelins);
    chargerDonnees();
    return true;
}

bool TMainDemoEng::ProposerNouvelleBase()
{
    // A settings file naming a server never reaches here: the server is asked instead.
    const QString path = m_dm->localDatabasePath();
    const int choice =
        Dialogs::choose(tr("There is no database in %1 yet. What would you like to do?")
                            .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())),
                        {tr("Create the demo centre"), tr("Create an empty database"),
                         tr("Use a copy of a database file..."), tr("Quit")});
    if (choice < 0 || choice > 2) return false;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        Dialogs::message(tr("The folder %1 cannot be created.")
                             .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
        return false;
    }
    if (choice == 2) {
        const QString source =
            Dialogs::handler().openFileName(tr("Database file to copy"), QDir::homePath(),
                                            tr("Databases (*.fdb *.410 *.gdb);;All files (*)"));
        if (source.isEmpty()) return false;
        if (!QFile::copy(source, path)) {
            Dialogs::message(
                tr("%1 cannot be copied to %2.")
                    .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(path)));
            return false;
        }
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
        // a file that is not a database is not left where the program would try it again
        try {
            fb::Connection probe;
            probe.attach(path, DatabaseIni::toConnectParams(m_dm->connectionParams()));
        } catch (const fb::Error& e) {
            QFile::remove(path);
            const QString why = raisonEchecConnexion(e);
            Dialogs::message(
                tr("%1 cannot be used as a database.").arg(QDir::toNativeSeparators(source)) +
                (why.isEmpty() ? QString() : QLatin1Char('\n') + why));
            return false;
        }
        return true;
    }
    try {
        BusyRunner::run([&] { makedb::create(path, choice == 0); });
    } catch (const fb::Error& e) {
        QFile::remove(path);
        Dialogs::message(
            tr("The database %1 could not be made.").arg(QDir::toNativeSeparators(path)) +
            QLatin1Char('\n') + e.text());
        return false;
    }
    return true;
}

void TMainDemoEng::chargerDonnees()
{
    TfrmSplash splash; // shows itself with the hourglass until it is destroyed
    splash.ChargerDonnees(m_dm);
}
