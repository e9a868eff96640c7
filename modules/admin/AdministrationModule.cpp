#include "AdministrationModule.h"

#include "TablesUtilitaires.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const char* const kConfiguration = QT_TRANSLATE_NOOP("AdministrationModule", "Configuration");

// Keeps the configuration tab's caption in the active language.
class CaptionKeeper : public QObject
{
public:
    CaptionKeeper(QTabWidget* tabs, QWidget* page) : QObject(page), m_tabs(tabs), m_page(page)
    {
        apply();
        page->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_page && e->type() == QEvent::LanguageChange) apply();
        return false;
    }

private:
    void apply()
    {
        const int i = m_tabs->indexOf(m_page);
        if (i >= 0)
            m_tabs->setTabText(i,
                               QCoreApplication::translate("AdministrationModule", kConfiguration));
    }
    QTabWidget* m_tabs;
    QWidget* m_page;
};
} // namespace

void AdministrationModule::install(TqzDM* dm, QWidget* pnlParametres)
{
    pgAdministration = pnlParametres->findChild<QTabWidget*>(QStringLiteral("PgAdministration"));
    if (!pgAdministration) {
        pgAdministration = new QTabWidget(pnlParametres);
        pgAdministration->setObjectName(QStringLiteral("PgAdministration"));
        if (!pnlParametres->layout()) {
            auto* l = new QVBoxLayout(pnlParametres);
            l->setContentsMargins(0, 0, 0, 0);
        }
        pnlParametres->layout()->addWidget(pgAdministration);
    }
    auto* configuration = new QWidget;
    configuration->setObjectName(QStringLiteral("TabConfiguration"));
    auto* l = new QVBoxLayout(configuration);
    l->setContentsMargins(4, 4, 4, 4);
    tables = new TablesUtilitaires(dm, configuration);
    l->addWidget(tables);
    // the configuration comes first, before the templates
    pgAdministration->insertTab(0, configuration, QString());
    pgAdministration->setCurrentIndex(0);
    new CaptionKeeper(pgAdministration, configuration);
}
