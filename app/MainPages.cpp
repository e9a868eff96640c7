// The main window's pages: the introduction page and one frame per module, and the module
// commands that switch between them.
#include "TMainDemoEng.h"

#include "Artwork.h"
#include "Catalogue.h"

#include <QAction>
#include <QLabel>
#include <QMetaMethod>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Help topics of the pages: F1 anywhere on a page opens its topic in the help file.
enum HelpTopic
{
    // Stored as each page's "helpContext" property. MainHelp's F1 filter walks up from the focused
    // widget to the first non-zero value and shows that topic, so 0 means no topic and the numbers
    // start at 1.
    TopicIntro = 1,
    TopicSeminaires = 10,
    TopicRessources = 20,
    TopicFormateurs = 30,
    TopicPersonnel = 40,
    TopicContacts = 50,
    TopicSupport = 60,
    TopicDepenses = 70,
    TopicOccupation = 80,
    TopicFrequentation = 90,
    TopicRapportsFinanciers = 100,
    TopicParametres = 110
};

// The record inspector's label column: through its property when it has one, otherwise
// through its invokable setter, so that the shell does not depend on the widget's class.
void setDividerPos(QObject* inspector, int pixels)
{
    // A missing inspector (findChild found nothing) is a no-op, and so is one with neither the
    // property nor the method.
    if (!inspector) return;
    const QMetaObject* mo = inspector->metaObject();
    if (mo->indexOfProperty("dividerPos") >= 0) {
        inspector->setProperty("dividerPos", pixels);
        return;
    }
    // indexOfMethod needs the normalized signature; it finds a slot or a Q_INVOKABLE method of
    // that name taking an int.
    if (mo->indexOfMethod("setDividerPos(int)") >= 0)
        QMetaObject::invokeMethod(inspector, "setDividerPos", Q_ARG(int, pixels));
}

} // namespace

// The intro tab wraps pnlIntro with no margins. WA_StyledBackground lets a style sheet paint the
// plain QWidget's background. The labels are created empty and get their texts elsewhere.
QWidget* TMainDemoEng::createIntroPage()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabIntro"));
    tab->setProperty("helpContext", int(TopicIntro));
    auto* outer = new QVBoxLayout(tab);
    outer->setContentsMargins(0, 0, 0, 0);
    pnlIntro = new QWidget(tab);
    pnlIntro->setObjectName(QStringLiteral("pnlIntro"));
    pnlIntro->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(pnlIntro);

    auto* v = new QVBoxLayout(pnlIntro);
    v->setSpacing(10);
    v->addStretch(3);
    auto* logo = new QLabel(pnlIntro);
    logo->setObjectName(QStringLiteral("imgIntro"));
    logo->setPixmap(art::logo(128));
    logo->setAlignment(Qt::AlignCenter);
    v->addWidget(logo);
    v->addSpacing(12);
    auto label = [this, v](const char* name) {
        auto* l = new QLabel(pnlIntro);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        v->addWidget(l);
        return l;
    };
    lblNomLogiciel = label("lblNomLogiciel");
    lblDescriptionLogiciel = label("lblDescriptionLogiciel");
    lblLicence = label("lblLicence");
    v->addSpacing(24);
    m_introHint = label("lblIntroHint");
    v->addStretch(4);
    lblCopyRights = label("lblCopyRights");
    v->addSpacing(8);
    return tab;
}

// Builds a tab with a title label above an empty content panel, handing both back through the
// out-pointers. The tab has no parent until addTab takes it. The panel gets stretch 1, so it takes
// all the height below the title.
QWidget* TMainDemoEng::createModulePage(const char* page, const char* titlePanel,
                                        const char* content, QLabel** title, QWidget** panel)
{
    auto* tab = new QWidget;
    tab->setObjectName(QString::fromLatin1(page));
    auto* v = new QVBoxLayout(tab);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    *title = new QLabel(tab);
    (*title)->setObjectName(QString::fromLatin1(titlePanel));
    (*title)->setProperty("titlePanel", true);
    v->addWidget(*title);
    *panel = new QWidget(tab);
    (*panel)->setObjectName(QString::fromLatin1(content));
    // Left empty here; installModules hands this panel to the module host, which puts the module's
    // own page into it.
    auto* inner = new QVBoxLayout(*panel); // the module's own page goes here
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    v->addWidget(*panel, 1);
    return tab;
}

// Creates the tab control with the intro tab first and one tab per module in this order. Each
// module page is recorded in m_modules, which connectModules, markCurrentModule and moduleCommand
// read, so this must run before them and before installModules, which uses the panel pointers set
// here.
void TMainDemoEng::createPages()
{
    pnlMain = new QWidget(this);
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    auto* v = new QVBoxLayout(pnlMain);
    v->setContentsMargins(0, 0, 0, 0);
    PgControlMain = new QTabWidget(pnlMain);
    PgControlMain->setObjectName(QStringLiteral("PgControlMain"));
    PgControlMain->setDocumentMode(true);
    v->addWidget(PgControlMain);

    TabIntro = createIntroPage();
    PgControlMain->addTab(TabIntro, QString());

    // The title text is kept as a pointer to the catalogue string, not a copy, so it is read only
    // when the module is shown.
    auto add = [this](const char* page, const char* titlePanel, const char* content, QLabel** title,
                      QWidget** panel, QAction* command, const QString* text, int topic) {
        QWidget* tab = createModulePage(page, titlePanel, content, title, panel);
        tab->setProperty("helpContext", topic);
        PgControlMain->addTab(tab, QString());
        m_modules.append({command, tab, *title, *panel, text, topic});
        return tab;
    };
    using namespace cat;
    TabSeminaires = add("TabSeminaires", "pnlTitreSeminaires", "pnlSeminaires", &pnlTitreSeminaires,
                        &pnlSeminaires, AcSeminaires, &strTitreSeminaires, TopicSeminaires);
    TabRessources = add("TabRessources", "pnlTitreRessources", "pnlRessources", &pnlTitreRessources,
                        &pnlRessources, AcDonnees, &strTitreRessources, TopicRessources);
    TabFormateurs = add("TabFormateurs", "pnlTitreFormateurs", "pnlFormateurs", &pnlTitreFormateurs,
                        &pnlFormateurs, AcFormateurs, &strTitreFormateurs, TopicFormateurs);
    TabPersonnel = add("TabPersonnel", "pnlTitrePersonnel", "pnlPersonnel", &pnlTitrePersonnel,
                       &pnlPersonnel, AcPersonnel, &strTitrePersonnel, TopicPersonnel);
    TabContacts = add("TabContacts", "pnlTitreContacts", "pnlContacts", &pnlTitreContacts,
                      &pnlContacts, AcContacts, &strTitreContacts, TopicContacts);
    TabSupport = add("TabSupport", "pnlTitreSupport", "pnlSupport", &pnlTitreSupport, &pnlSupport,
                     AcSupport, &strTitreSupportTechnique, TopicSupport);
    TabDepenses = add("TabDepenses", "pnlTitreDepenses", "pnlDepenses", &pnlTitreDepenses,
                      &pnlDepenses, AcDepenses, &strTitreDepenses, TopicDepenses);
    TabOccupationSalles = add("TabOccupationSalles", "pnlTitreOccupationSalles", "pnlOccupation",
                              &pnlTitreOccupationSalles, &pnlOccupation, AcOccupSalles,
                              &strTitreOccupationSalles, TopicOccupation);
    TabFrequentation =
        add("TabFrequentation", "pnlTitreFrequentation", "pnlFrequentation", &pnlTitreFrequentation,
            &pnlFrequentation, AcFrequentation, &strTitreFrequentation, TopicFrequentation);
    TabRapportsFinanciers =
        add("TabRapportsFinanciers", "pnlTitreRapportsFinanciers", "pnlRapportsFinanciers",
            &pnlTitreRapportsFinanciers, &pnlRapportsFinanciers, AcChAffaires,
            &strTitreRptFinanciers, TopicRapportsFinanciers);
    TabParametres = add("TabParametres", "pnlTitreParametres", "pnlParametres", &pnlTitreParametres,
                        &pnlParametres, AcParametres, &strTitreParametres, TopicParametres);
    // Every start opens on the intro page, whichever tab was added last.
    PgControlMain->setCurrentWidget(TabIntro);
}

// One handler per module page, with the ModulePage captured by value. Each shows its page and
// title through AfficherModule, dereferencing the title text at that moment. Personnel first
// returns its inner page control to index 0 through the generic "currentIndex" property; Seminars
// sets its inspector's label column to 80 px after the page is shown, on every opening.
void TMainDemoEng::connectModules()
{
    for (const ModulePage& m : qAsConst(m_modules)) {
        connect(m.command, &QAction::triggered, this, [this, m] {
            if (m.command == AcPersonnel) {
                // the personnel module always opens on its first sub-page
                if (QObject* pg = pnlPersonnel->findChild<QObject*>(QStringLiteral("PgPersonnel")))
                    pg->setProperty("currentIndex", 0);
            }
            AfficherModule(m.page, m.titlePanel, *m.title);
            if (m.command == AcSeminaires)
                setDividerPos(pnlSeminaires->findChild<QObject*>(QStringLiteral("insSeminaires")),
                              80);
        });
    }
}

// A linear search of m_modules; the intro page, or any widget that is not a module page, gives
// nullptr.
QAction* TMainDemoEng::moduleCommand(const QWidget* page) const
{
    for (const ModulePage& m : m_modules)
        if (m.page == page) return m.command;
    return nullptr;
}
