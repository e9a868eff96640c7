// The language switch of the main window.
#include "TMainDemoEng.h"

#include "Catalogue.h"
#include "Dialogs.h"
#include "TqzDM.h"

#include <QAction>

void TMainDemoEng::ActiverMenuLangue(int language)
{
    // a stored number that is neither language keeps the active one
    if (language != cat::English && language != cat::French) language = m_dm->activeLanguage();
    optEnglish->setChecked(language == cat::English);
    optFrancais->setChecked(language == cat::French);
    // the catalogue, then every window's own texts (see TranslationSwitch)
    m_dm->ChangerLangue(language);
    // Without a database the choice holds for this run only: there is nowhere to keep it.
    if (m_dm->qzDatabase()->isConnected()) {
        try {
            m_dm->EcrireLangue(language);
        } catch (const fb::Error&) {
            Dialogs::message(cat::strException);
        }
    }
    TitresHintsApplication();
    ChangerHelpFile();
}

void TMainDemoEng::AfficherLangue(int language)
{
    if (language != cat::English && language != cat::French) return;
    optEnglish->setChecked(language == cat::English);
    optFrancais->setChecked(language == cat::French);
    m_dm->ChangerLangue(language);
    TitresHintsApplication();
}
