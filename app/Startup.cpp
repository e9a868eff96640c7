#include "Startup.h"

#include "Application.h"
#include "TMainDemoNetAng.h"
#include "TqzDM.h"
#include "TqzRptDM.h"
#include "TranslationSwitch.h"

#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QTabWidget>

Velmarin::Velmarin() = default;

Velmarin::~Velmarin()
{
    m_main.reset();
    m_rptDm.reset();
    m_translation.reset();
    m_dm.reset();
}

bool Velmarin::start(const QString& programDir)
{
    QApplication::setApplicationName(Application::title());
    m_dm = std::make_unique<TqzDM>(programDir);
    // the windows' own texts follow every change of the active language
    m_translation = std::make_unique<TranslationSwitch>();
    QObject::connect(m_dm.get(), &TqzDM::languageChanged, m_translation.get(),
                     &TranslationSwitch::apply);
    m_rptDm = std::make_unique<TqzRptDM>();
    m_main = std::make_unique<TMainDemoNetAng>();
    if (!m_main->FormCreate()) return false;
    m_main->show();
    return true;
}

QString Velmarin::screenshot(const QString& page, const QString& file)
{
    if (!m_main) return QStringLiteral("the program did not start");
    auto* target = m_main->PgControlMain->findChild<QWidget*>(page);
    if (!target || m_main->PgControlMain->indexOf(target) < 0)
        return QStringLiteral("no page named ") + page;
    // a module page is shown through its command, so that its title is set as a user sees it
    if (QAction* command = m_main->moduleCommand(target))
        command->trigger();
    else
        m_main->PgControlMain->setCurrentWidget(target);
    QApplication::processEvents();
    if (!m_main->grab().save(file, "PNG")) return QStringLiteral("cannot write ") + file;
    return QString();
}
