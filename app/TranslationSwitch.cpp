#include "TranslationSwitch.h"

#include "Catalogue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>

namespace {
// The user's own locale when it is of that language, else the language's main one.
QLocale localeOf(QLocale::Language language, QLocale::Territory territory)
{
    const QLocale user;
    if (user.language() == language) return user;
    // the C locale writes English dates and numbers
    if (language == QLocale::English && user.language() == QLocale::C) return user;
    return QLocale(language, territory);
}
} // namespace

TranslationSwitch::TranslationSwitch(QObject* parent)
    : QObject(parent), m_english(localeOf(QLocale::English, QLocale::UnitedKingdom)),
      m_french(localeOf(QLocale::French, QLocale::France))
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

void TranslationSwitch::applyLocale(const QLocale& locale)
{
    if (locale == QLocale()) return;
    QLocale::setDefault(locale);
    // every widget takes the new default and shows its values in it
    QEvent e(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &e);
}

void TranslationSwitch::apply(int language)
{
    const bool french = language == cat::French;
    // first, so that windows re-applying their texts already write dates in the new language
    applyLocale(french ? m_french : m_english);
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
