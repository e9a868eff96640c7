#pragma once

#include <QLocale>
#include <QObject>
#include <QTranslator>

// Installs the windows' own French texts (and Qt's, for the standard buttons) when the
// active language becomes French and removes them for English, the language the texts are
// written in. Dates and numbers follow: the default locale becomes the language's (the
// user's own when it is of that language), and every widget is told (LocaleChange) so that
// grids, controls and pickers show their values anew. Every window then re-applies its texts
// in its changeEvent(LanguageChange); the events are delivered before apply() returns so
// that a switch is complete at once.
class TranslationSwitch : public QObject
{
    Q_OBJECT
public:
    explicit TranslationSwitch(QObject* parent = nullptr);
    ~TranslationSwitch() override;

    void apply(int language);
    // True when the program's own French texts were found (they are built in).
    bool hasFrench() const { return !m_app.isEmpty(); }

private:
    void applyLocale(const QLocale& locale);

    QTranslator m_app;
    QTranslator m_qt;
    QLocale m_english, m_french;
    bool m_installed = false;
};
