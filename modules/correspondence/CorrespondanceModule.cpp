#include "CorrespondanceModule.h"

#include "AttestationPage.h"
#include "LettresPages.h"
#include "ModelesPage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QLayout* layoutOf(QWidget* w)
{
    if (!w->layout()) {
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
    }
    return w->layout();
}

QWidget* cadre(QWidget* panel, const char* name)
{
    return panel ? panel->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
}

// The tab's caption in the active language, now and after every language switch.
class TitreOnglet : public QObject
{
public:
    TitreOnglet(QTabWidget* tabs, QWidget* page) : QObject(page), m_tabs(tabs), m_page(page)
    {
        page->installEventFilter(this);
        apply();
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == m_page && e->type() == QEvent::LanguageChange) apply();
        return false;
    }

private:
    void apply()
    {
        const int i = m_tabs->indexOf(m_page);
        if (i >= 0)
            m_tabs->setTabText(i, QCoreApplication::translate("CorrespondanceModule", "Templates"));
    }
    QTabWidget* m_tabs;
    QWidget* m_page;
};
} // namespace

void CorrespondanceModule::install(TqzDM* dm, QWidget* pnlSeminaires, QWidget* pnlContacts,
                                   QWidget* pnlPersonnel, QWidget* pnlParametres)
{
    if (QWidget* tab = cadre(pnlSeminaires, "TabAttestationFormation")) {
        attestation = new AttestationPage(dm, tab);
        layoutOf(tab)->addWidget(attestation);
    }
    if (QWidget* tab = cadre(pnlSeminaires, "TabConfirmationCours")) {
        confirmation = new ConfirmationCours(dm, tab);
        layoutOf(tab)->addWidget(confirmation);
    }
    if (QWidget* tab = cadre(pnlContacts, "TabCorrespondanceContact")) {
        contact = new CorrespondanceContact(dm, tab);
        layoutOf(tab)->addWidget(contact);
    }
    if (QWidget* tab = cadre(pnlPersonnel, "TabCorrespondance1")) {
        personnel = new CorrespondancePersonnel(dm, tab);
        layoutOf(tab)->addWidget(personnel);
    }
    if (pnlParametres) {
        pgAdministration =
            pnlParametres->findChild<QTabWidget*>(QStringLiteral("PgAdministration"));
        if (!pgAdministration) {
            pgAdministration = new QTabWidget(pnlParametres);
            pgAdministration->setObjectName(QStringLiteral("PgAdministration"));
            layoutOf(pnlParametres)->addWidget(pgAdministration);
        }
        modeles = new ModelesPage(dm, pgAdministration);
        pgAdministration->addTab(modeles, QString());
        new TitreOnglet(pgAdministration, modeles);
    }
}
