// The main window's creation handler: help, database, stored language and the loading of
// every dataset behind the splash window.
#include "TMainDemoEng.h"

#include "Catalogue.h"
#include "Dialogs.h"
#include "TfrmSplash.h"
#include "TqzDM.h"

#include <QAction>
#include <QApplication>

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
    return QString();
}

bool TMainDemoEng::FormCreate()
{
    qApp->installEventFilter(this); // GererAide becomes the application's help handler
    ChangerHelpFile();
    checkHelpViewer();
    if (!AcInitApplicationExecute()) return false;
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
        return false;
    }
    if (!m_dm->ConnecterBD(CheminBaseDonnees)) {
        // say why, then go on without data
        QString text = cat::strConnexionBDError;
        if (m_dm->connectError()) {
            const QString why = raisonEchecConnexion(*m_dm->connectError());
            if (!why.isEmpty()) text += QLatin1Char('\n') + why;
        }
        Dialogs::message(text);
        return true;
    }
    guarded([this] { m_dm->ChangerLangue(m_dm->LireLangue()); });
    chargerDonnees();
    return true;
}

void TMainDemoEng::chargerDonnees()
{
    TfrmSplash splash; // shows itself with the hourglass until it is destroyed
    splash.ChargerDonnees(m_dm);
}
