#include "TranslationSwitch.h"

#include "Catalogue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>

TranslationSwitch::TranslationSwitch(QObject* parent) : QObject(parent)
{
    (void)m_app.load(QStringLiteral(":/i18n/velmarin_fr.qm"));
    // Qt's own texts (Yes, No, Cancel...) when the machine has them
    (void)m_qt.load(QStringLiteral("qtbase_fr"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

TranslationSwitch::~TranslationSwitch()
{
    apply(cat::English);
}

void TranslationSwitch::apply(int language)
{
    const bool french = language == cat::French;
    if (french == m_installed) return;
    if (french) {
        if (!m_qt.isEmpty()) QCoreApplication::installTranslator(&m_qt);
        if (!m_app.isEmpty()) QCoreApplication::installTranslator(&m_app);
    } else {
        QCoreApplication::removeTranslator(&m_app);
        QCoreApplication::removeTranslator(&m_qt);
    }
    m_installed = french;
    // the windows' LanguageChange events are posted; deliver them now
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}
