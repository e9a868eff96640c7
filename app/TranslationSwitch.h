#pragma once

#include <QObject>
#include <QTranslator>

// Installs the windows' own French texts (and Qt's, for the standard buttons) when the
// active language becomes French and removes them for English, the language the texts are
// written in. Every window then re-applies its texts in its changeEvent(LanguageChange);
// the events are delivered before apply() returns so that a switch is complete at once.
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
    QTranslator m_app;
    QTranslator m_qt;
    bool m_installed = false;
};
