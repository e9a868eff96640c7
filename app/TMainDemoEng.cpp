/*
 * Builds the main window's shell: actions, menu, tool bar, the module pages and the side bar, set
 * side by side with a style sheet for the shell's own widgets. Texts come from two places.
 * Catalogue strings are set by TitresHintsApplication() at construction and on each show by the
 * program. Qt's tr() texts are set by retranslateUi() on every language change. Closing runs
 * closeEvent(), then the confirmation, then the saving of edits, then FormClose().
 * quitAtSystemRequest() reaches FormClose() without any question, and m_closing keeps either path
 * from running twice.
 */
#include "TMainDemoEng.h"

#include "Artwork.h"
#include "Dialogs.h"
#include "HelpViewer.h"
#include "SaveEdits.h"
#include "TqzDM.h"
#include "dataset/Dataset.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <cstdio>

namespace {

// Only the shell's own widgets are styled, by name or by marker property, so that the
// module pages keep the platform look.
const char* const kStyle = R"(
QFrame#pnlMenu { background: #1f3147; border: none; }
QLabel#pnlImg { padding: 18px 12px 14px 12px; }
QFrame#pnlMenu QToolButton {
    color: #dde6f0; background: transparent; border: none; border-left: 3px solid transparent;
    padding: 9px 14px 9px 12px; text-align: left; font-size: 10pt;
}
QFrame#pnlMenu QToolButton:hover { background: #2a4160; color: white; }
QFrame#pnlMenu QToolButton:pressed { background: #335074; }
QFrame#pnlMenu QToolButton[current="true"] {
    background: #2d4b70; color: white; border-left: 3px solid #5fb0ff; font-weight: bold;
}
QFrame#pnlMenu QFrame#sepMenu { background: #34506f; max-height: 1px; margin: 8px 14px; }
QLabel[titlePanel="true"] {
    background: #f3f6fa; color: #1f3147; border-bottom: 1px solid #d5dde7;
    padding: 12px 18px; font-size: 15pt; font-weight: bold;
}
QWidget#pnlIntro {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e6eef7);
}
QLabel#lblNomLogiciel { color: #1f3147; font-size: 24pt; font-weight: bold; }
QLabel#lblDescriptionLogiciel { color: #36506c; font-size: 14pt; }
QLabel#lblLicence { color: #36506c; font-size: 11pt; }
QLabel#lblCopyRights { color: #6b7c8f; font-size: 9pt; }
QLabel#lblIntroHint { color: #6b7c8f; font-size: 10pt; font-style: italic; }
)";

// "Exit %s ?": each %s takes the next argument.
QString formatS(QString text, const QStringList& args)
{
    // Searching resumes after the inserted text, so a "%s" inside an argument is never replaced.
    // "Exit %s ?" with {"X"} gives "Exit X ?". Extra arguments are ignored, and a "%s" left
    // without an argument stays as it is.
    int from = 0;
    for (const QString& a : args) {
        const int at = text.indexOf(QLatin1String("%s"), from);
        if (at < 0) break;
        text.replace(at, 2, a);
        from = at + int(a.size());
    }
    return text;
}

} // namespace

TMainDemoEng::TMainDemoEng(QWidget* parent)
    : QMainWindow(parent), m_dm(qzDM()), m_help(new THelpViewer(this))
{
    // m_dm is taken from qzDM() in the initializer list, so the data module must exist before the
    // window is made.
    Q_ASSERT_X(m_dm, "TMainDemoEng", "the data module is created first");
    setObjectName(QStringLiteral("MainDemoEng"));
    setWindowIcon(QIcon(art::logo(64)));

    createActions();
    createMenu();
    createToolBar();
    createPages();
    installModules();
    createSideBar();
    connectModules();

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlMenu);
    layout->addWidget(pnlMain, 1);
    setCentralWidget(central);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    setStyleSheet(QString::fromUtf8(kStyle));
    resize(1280, 800);

    // Texts are set once here so the window reads correctly before it is first shown; showEvent
    // sets them again.
    retranslateUi();
    TitresHintsApplication();
}

TMainDemoEng::~TMainDemoEng()
{
    qApp->removeEventFilter(this);
}

QString TMainDemoEng::caption()
{
    return cat::strNomLogiciel + cat::strVersionLogiciel + cat::strSpacer + cat::strEdition;
}

void TMainDemoEng::AfficherModule(QWidget* page, QLabel* titlePanel, const QString& title)
{
    PgControlMain->setCurrentWidget(page);
    titlePanel->setText(title);
    markCurrentModule();
}

void TMainDemoEng::InitPages()
{
    // With the tab bar hidden, pages are reached only through AfficherModule() and the module
    // commands.
    PgControlMain->tabBar()->hide();
}

void TMainDemoEng::TitresHintsApplication()
{
    setWindowTitle(caption());
    lblNomLogiciel->setText(cat::strNomLogiciel);
    lblDescriptionLogiciel->setText(cat::strDescription);
    lblCopyRights->setText(cat::strCopyright);
    lblLicence->setText(cat::strEdition);
    for (const ModulePage& m : qAsConst(m_modules)) {
        setHint(m.command, *m.title);
        // a title already shown follows the language too
        if (!m.titlePanel->text().isEmpty()) m.titlePanel->setText(*m.title);
    }
    setHint(AcImpression, cat::strTitreImpression);
    setHint(AcAboutBox, cat::strTitreAbout);
    setHint(AcHelp, cat::strHintHelp);
    setHint(AcSiteWeb, QStringLiteral("Web Site")); // the same in every language
    setHint(ActionQuitter, cat::strHintQuitter);
}

void TMainDemoEng::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A show from the window system, such as after minimising, skips InitPages() and the texts.
    if (event->spontaneous()) return; // the window system's own show, e.g. after minimising
    InitPages();
    TitresHintsApplication();
}

void TMainDemoEng::closeEvent(QCloseEvent* event)
{
    // Once an ending has begun by either path, later close events are accepted without asking
    // again.
    if (m_closing) {
        event->accept();
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    // what is being edited is saved first; a save refused keeps the user in the program
    if (m_dm->qzDatabase()->isConnected() && !saveAllEdits(*m_dm->qzDatabase())) {
        event->ignore();
        return;
    }
    // m_closing is set before FormClose(), so a close event it triggers does not ask again.
    m_closing = true;
    event->accept();
    FormClose();
}

void TMainDemoEng::quitAtSystemRequest()
{
    // logout, shutdown or kill: no question can be asked, nobody will answer
    if (m_closing) return;
    // m_closing is set first, so a second signal, or a close event during the save, does not start
    // another ending.
    m_closing = true;
    try {
        m_dm->qzDatabase()->saveAllEdits();
    } catch (const fb::Error& e) {
        std::fprintf(stderr, "velmarin: an edit could not be saved before ending: %s\n",
                     qPrintable(e.text()));
        // An edit that cannot be saved is dropped, together with the pending edits of every
        // Dataset under the data module, before FormClose().
        const QList<Dataset*> all = m_dm->findChildren<Dataset*>();
        for (Dataset* ds : all)
            ds->discardEdits();
    }
    FormClose();
}

bool TMainDemoEng::FormCloseQuery()
{
    return Dialogs::confirm(formatS(cat::strExitMsg, {cat::strNomLogiciel}));
}

void TMainDemoEng::FormClose()
{
    // The layout is saved while the window still exists. The help windows are closed before the
    // data module ends. exit(0) runs even when ending the data module failed.
    saveLayout();
    m_help->closeAll();
    try {
        m_dm->TerminerApp();
    } catch (const fb::Error& e) {
        // what could not be committed is lost: say so rather than end in silence
        Dialogs::error(e.text());
    }
    QCoreApplication::exit(0);
}

void TMainDemoEng::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QMainWindow::changeEvent(event);
}

void TMainDemoEng::retranslateUi()
{
    // Only the tr() texts are set here; catalogue strings belong to TitresHintsApplication().
    retranslateCommands();
    MainToolBar->setWindowTitle(tr("Commands"));
    m_introHint->setText(tr("Choose a module in the side bar or in the Management menu."));
}
