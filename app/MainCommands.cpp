// The main window's commands and what gives them: menu, tool bar and side bar.
#include "TMainDemoEng.h"

#include "Artwork.h"
#include "Catalogue.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The colour the commands' icons are drawn in for the tool bar and the menu entries; the side bar
// redraws the same glyphs in kSideIconColor.
const QColor kIconColor(0x2b, 0x4f, 0x78);
const QColor kSideIconColor(0xdd, 0xe6, 0xf0);
} // namespace

// Builds every command as a QAction owned by ActionList, a plain QObject child of the window.
// createMenu, createToolBar and createSideBar all dereference these pointers, so this must run
// before them.
void TMainDemoEng::createActions()
{
    ActionList = new QObject(this);
    ActionList->setObjectName(QStringLiteral("ActionList"));
    // Each command gets its glyph in kIconColor and is added to the window itself, so its shortcut
    // fires even when no visible menu or tool bar holds it.
    auto make = [this](const char* name, art::Glyph glyph) {
        auto* a = new QAction(ActionList);
        a->setObjectName(QString::fromLatin1(name));
        a->setIcon(art::icon(glyph, kIconColor));
        addAction(a); // its shortcut works anywhere in the window
        return a;
    };
    using art::Glyph;
    AcSeminaires = make("AcSeminaires", Glyph::Seminars);
    AcDonnees = make("AcDonnees", Glyph::Resources);
    AcFormateurs = make("AcFormateurs", Glyph::Instructors);
    AcPersonnel = make("AcPersonnel", Glyph::Personnel);
    AcContacts = make("AcContacts", Glyph::Contacts);
    AcSupport = make("AcSupport", Glyph::Support);
    AcDepenses = make("AcDepenses", Glyph::Expenses);
    AcOccupSalles = make("AcOccupSalles", Glyph::Rooms);
    AcFrequentation = make("AcFrequentation", Glyph::Attendance);
    AcChAffaires = make("AcChAffaires", Glyph::Finance);
    AcParametres = make("AcParametres", Glyph::Settings);
    AcImpression = make("AcImpression", Glyph::Print);
    AcAboutBox = make("AcAboutBox", Glyph::About);
    AcHelp = make("AcHelp", Glyph::Help);
    AcSiteWeb = make("AcSiteWeb", Glyph::Web);
    // The two language commands get the Web glyph here only because make needs one; their icons
    // are cleared below.
    AcFrancais = make("AcFrancais", Glyph::Web);
    AcEnglish = make("AcEnglish", Glyph::Web);
    ActionQuitter = make("ActionQuitter", Glyph::Quit);
    // Built without make: no icon, not added to the window, so it has no shortcut and is only ever
    // triggered from code.
    AcInitApplication = new QAction(ActionList); // start-up only: offered nowhere
    AcInitApplication->setObjectName(QStringLiteral("AcInitApplication"));
    AcFrancais->setIcon(QIcon());
    AcEnglish->setIcon(QIcon());

    // QuitRole and AboutRole let Qt move these commands into the application menu on platforms
    // that have one, such as macOS.
    ActionQuitter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    ActionQuitter->setMenuRole(QAction::QuitRole);
    AcAboutBox->setMenuRole(QAction::AboutRole);

    connect(AcAboutBox, &QAction::triggered, this, [this] { AcAboutBoxExecute(); });
    connect(AcHelp, &QAction::triggered, this, [this] { AcHelpExecute(); });
    connect(AcSiteWeb, &QAction::triggered, this, [this] { AcSiteWebExecute(); });
    // Both language commands go through ActiverMenuLangue, which checks the matching menu entry,
    // switches the catalogue and stores the choice when a database is open.
    connect(AcFrancais, &QAction::triggered, this, [this] { ActiverMenuLangue(cat::French); });
    connect(AcEnglish, &QAction::triggered, this, [this] { ActiverMenuLangue(cat::English); });
    // Quit closes the window, so it goes through the same close handling as the title bar's
    // button.
    connect(ActionQuitter, &QAction::triggered, this, &QWidget::close);
    // A start-up that fails (AcInitApplicationExecute returns false) ends the event loop with code
    // 0.
    connect(AcInitApplication, &QAction::triggered, this, [this] {
        if (!AcInitApplicationExecute()) QCoreApplication::exit(0);
    });
}

// A menu entry is its own QAction, not the command, so it can carry a menu text with a mnemonic
// that differs from the command's. It copies the command's icon once, triggers the command when
// chosen, and follows the command's enabled state on each change of the command. The pair is kept
// in m_entries so setHint can reach the entries of a command.
QAction* TMainDemoEng::entry(QMenu* menu, const char* name, QAction* command)
{
    auto* e = new QAction(command->icon(), QString(), menu);
    e->setObjectName(QString::fromLatin1(name));
    menu->addAction(e);
    connect(e, &QAction::triggered, command, [command] { command->trigger(); });
    connect(command, &QAction::changed, e, [e, command] { e->setEnabled(command->isEnabled()); });
    m_entries.append(qMakePair(e, command));
    return e;
}

// Menus are created with empty titles and entries with empty texts; retranslateCommands fills them
// in the current language.
void TMainDemoEng::createMenu()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu"));
    auto menu = [this](const char* name) {
        QMenu* m = menuBar()->addMenu(QString());
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    MnuGestion = menu("MnuGestion");
    OptSeminaires = entry(MnuGestion, "OptSeminaires", AcSeminaires);
    OptDonneesBase = entry(MnuGestion, "OptDonneesBase", AcDonnees);
    OptContacts = entry(MnuGestion, "OptContacts", AcContacts);
    optPersonnel = entry(MnuGestion, "optPersonnel", AcPersonnel);
    optDepenses = entry(MnuGestion, "optDepenses", AcDepenses);
    MnuGestion->addSeparator();
    optQuitter = entry(MnuGestion, "optQuitter", ActionQuitter);
    // The entry shows Ctrl+Q beside its text. With WidgetShortcut it would only act while the
    // entry itself has focus, so ActionQuitter's window-wide shortcut is the one that acts and Qt
    // sees no ambiguous duplicate.
    optQuitter->setShortcut(ActionQuitter->shortcut());
    optQuitter->setShortcutContext(Qt::WidgetShortcut); // the command's own shortcut acts

    mnuConsultation = menu("mnuConsultation");
    Support1 = entry(mnuConsultation, "Support1", AcSupport);
    optCompteRendu = entry(mnuConsultation, "optCompteRendu", AcFormateurs);
    mnuConsultation->addSeparator();
    optRoomAllocation = entry(mnuConsultation, "optRoomAllocation", AcOccupSalles);
    optRapportsFrequentation = entry(mnuConsultation, "optRapportsFrequentation", AcFrequentation);
    optRapportsFinanciers = entry(mnuConsultation, "optRapportsFinanciers", AcChAffaires);
    mnuConsultation->addSeparator();
    optImpression = entry(mnuConsultation, "optImpression", AcImpression);

    MnuAdministration = menu("MnuAdministration");
    optParametres = entry(MnuAdministration, "optParametres", AcParametres);
    MnuAdministration->addSeparator();
    // Back-up and restore are plain menu actions, not mirrors of a command: nothing else offers
    // them, so they call SauvegarderBase and RestaurerBase directly and are not in m_entries.
    optSauvegarde = MnuAdministration->addAction(QString());
    optSauvegarde->setObjectName(QStringLiteral("optSauvegarde"));
    connect(optSauvegarde, &QAction::triggered, this, [this] { SauvegarderBase(); });
    optRestauration = MnuAdministration->addAction(QString());
    optRestauration->setObjectName(QStringLiteral("optRestauration"));
    connect(optRestauration, &QAction::triggered, this, [this] { RestaurerBase(); });

    mnuLangues = menu("mnuLangues");
    optFrancais = entry(mnuLangues, "optFrancais", AcFrancais);
    optEnglish = entry(mnuLangues, "optEnglish", AcEnglish);
    // The group makes the two checkable language entries exclusive; ActiverMenuLangue and
    // AfficherLangue set which one is checked.
    m_languages = new QActionGroup(this);
    for (QAction* a : {optFrancais, optEnglish}) {
        a->setCheckable(true);
        m_languages->addAction(a);
    }

    mnuHelp = menu("mnuHelp");
    optAide = entry(mnuHelp, "optAide", AcHelp);
    SiteWeb = entry(mnuHelp, "SiteWeb", AcSiteWeb);
    mnuHelp->addSeparator();
    optAbout = entry(mnuHelp, "optAbout", AcAboutBox);
}

// The tool bar holds the commands themselves, icon only at 22 px, so their tool tips (set through
// setHint) are what name them.
void TMainDemoEng::createToolBar()
{
    MainToolBar = addToolBar(QString());
    MainToolBar->setObjectName(QStringLiteral("MainToolBar"));
    MainToolBar->setMovable(false);
    MainToolBar->setIconSize(QSize(22, 22));
    MainToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    MainToolBar->addActions(
        {AcSeminaires, AcDonnees, AcFormateurs, AcPersonnel, AcContacts, AcSupport, AcDepenses});
    MainToolBar->addSeparator();
    MainToolBar->addActions({AcOccupSalles, AcFrequentation, AcChAffaires});
    MainToolBar->addSeparator();
    MainToolBar->addActions({AcImpression, AcParametres});
    MainToolBar->addSeparator();
    MainToolBar->addActions({AcHelp, AcAboutBox});
}

// Needs createSideBar to have set the command's "glyph" property first. The button mirrors the
// command through setDefaultAction (text, enabled state, triggering), but shows its own light
// icon: a 20x20 glyph painted at the left of a transparent 30x20 pixmap, the 10 spare pixels
// keeping the text clear of it.
QToolButton* TMainDemoEng::sideButton(const char* name, QAction* command)
{
    auto* b = new QToolButton(pnlMenu);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setIconSize(QSize(30, 20));
    b->setCursor(Qt::PointingHandCursor);
    // Tab focus only: a click on a button does not take focus from the page being worked on.
    b->setFocusPolicy(Qt::TabFocus);
    // the button's own light icon: the command's is drawn for light backgrounds; it is drawn
    // with room on its right, which keeps the text off the icon
    const QPixmap glyph =
        art::icon(static_cast<art::Glyph>(command->property("glyph").toInt()), kSideIconColor)
            .pixmap(20, 20);
    QPixmap padded(30, 20);
    padded.fill(Qt::transparent);
    {
        QPainter p(&padded);
        p.drawPixmap(0, 0, glyph);
    }
    const QIcon light(padded);
    b->setDefaultAction(command);
    auto applyIcon = [b, light] { b->setIcon(light); };
    applyIcon();
    // setDefaultAction() copies the command again on every change of it
    connect(command, &QAction::changed, b, applyIcon);
    return b;
}

// A 210 px panel: logo, six module buttons, a 1 px separator, Print, then a stretch that pushes
// Quit to the bottom. Only the eight commands listed below get side buttons.
void TMainDemoEng::createSideBar()
{
    pnlMenu = new QFrame(this);
    pnlMenu->setObjectName(QStringLiteral("pnlMenu"));
    pnlMenu->setFixedWidth(210);
    auto* v = new QVBoxLayout(pnlMenu);
    v->setContentsMargins(0, 0, 0, 10);
    v->setSpacing(1);
    pnlImg = new QLabel(pnlMenu);
    pnlImg->setObjectName(QStringLiteral("pnlImg"));
    pnlImg->setPixmap(art::logo(72));
    pnlImg->setAlignment(Qt::AlignCenter);
    v->addWidget(pnlImg);

    const std::pair<QAction*, art::Glyph> glyphs[] = {
        {AcSeminaires, art::Glyph::Seminars},    {AcDonnees, art::Glyph::Resources},
        {AcFormateurs, art::Glyph::Instructors}, {AcPersonnel, art::Glyph::Personnel},
        {AcContacts, art::Glyph::Contacts},      {AcSupport, art::Glyph::Support},
        {AcImpression, art::Glyph::Print},       {ActionQuitter, art::Glyph::Quit}};
    // Each command records its glyph as a property before sideButton reads it back.
    for (const auto& g : glyphs)
        g.first->setProperty("glyph", int(g.second));

    btnSeminaires = sideButton("btnSeminaires", AcSeminaires);
    btnRessources = sideButton("btnRessources", AcDonnees);
    btnFormateurs = sideButton("btnFormateurs", AcFormateurs);
    btnPersnnel = sideButton("btnPersnnel", AcPersonnel);
    btnContacts = sideButton("btnContacts", AcContacts);
    btnSupport = sideButton("btnSupport", AcSupport);
    btnImpression = sideButton("btnImpression", AcImpression);
    btnQuitter = sideButton("btnQuitter", ActionQuitter);
    for (QToolButton* b :
         {btnSeminaires, btnRessources, btnFormateurs, btnPersnnel, btnContacts, btnSupport})
        v->addWidget(b);
    auto* sep = new QFrame(pnlMenu);
    sep->setObjectName(QStringLiteral("sepMenu"));
    sep->setFrameShape(QFrame::NoFrame);
    sep->setFixedHeight(1);
    v->addWidget(sep);
    v->addWidget(btnImpression);
    v->addStretch(1);
    v->addWidget(btnQuitter);
}

// The tool bar and side bar show the command's own tool tip and status tip, but menu entries are
// separate actions, so each entry made from the command by entry() gets the status tip too.
void TMainDemoEng::setHint(QAction* command, const QString& hint)
{
    command->setToolTip(hint);
    command->setStatusTip(hint);
    for (const auto& e : qAsConst(m_entries))
        if (e.second == command) e.first->setStatusTip(hint);
}

// A side button is marked "current" when a module page pairs its command with the tab now shown;
// Print and Quit match no module page and stay unmarked. The property is changed only when it
// differs, and the unpolish/polish pair makes the style sheet re-read it, as Qt does not restyle
// on a dynamic property change alone.
void TMainDemoEng::markCurrentModule()
{
    QWidget* current = PgControlMain->currentWidget();
    for (QToolButton* b : pnlMenu->findChildren<QToolButton*>()) {
        bool on = false;
        for (const ModulePage& m : qAsConst(m_modules))
            if (m.command == b->defaultAction() && m.page == current) on = true;
        if (b->property("current").toBool() == on) continue;
        b->setProperty("current", on);
        b->style()->unpolish(b);
        b->style()->polish(b);
    }
}

// Command texts serve the tool bar, the side bar and the tool tips; entry texts are separate and
// carry the & mnemonics.
void TMainDemoEng::retranslateCommands()
{
    MnuGestion->setTitle(tr("&Management"));
    mnuConsultation->setTitle(tr("&Consultation"));
    MnuAdministration->setTitle(tr("&Administration"));
    mnuLangues->setTitle(tr("&Languages"));
    mnuHelp->setTitle(tr("&Help"));

    AcSeminaires->setText(tr("Seminars"));
    AcDonnees->setText(tr("Resources"));
    AcFormateurs->setText(tr("Instructors"));
    AcPersonnel->setText(tr("Personnel"));
    AcContacts->setText(tr("Contacts"));
    AcSupport->setText(tr("Support"));
    AcDepenses->setText(tr("Expenses"));
    AcOccupSalles->setText(tr("Room Allocation"));
    AcFrequentation->setText(tr("Attendance"));
    AcChAffaires->setText(tr("Financial Reports"));
    AcParametres->setText(tr("Settings"));
    AcImpression->setText(tr("Print Reports"));
    AcAboutBox->setText(tr("About"));
    AcHelp->setText(tr("Help"));
    AcSiteWeb->setText(tr("Web Site"));
    // each language is named in itself
    AcFrancais->setText(QStringLiteral("Fran\u00e7ais"));
    AcEnglish->setText(QStringLiteral("English"));
    ActionQuitter->setText(tr("Quit"));
    AcInitApplication->setText(tr("Start"));

    OptSeminaires->setText(tr("&Seminars"));
    OptDonneesBase->setText(tr("Pedagogical &Resources"));
    OptContacts->setText(tr("&Contacts"));
    optPersonnel->setText(tr("&Personnel"));
    optDepenses->setText(tr("&Expenses"));
    optQuitter->setText(tr("&Quit"));
    Support1->setText(tr("Technical &Support"));
    optCompteRendu->setText(tr("&Instructors and Reports"));
    optRoomAllocation->setText(tr("&Room Allocation"));
    optRapportsFrequentation->setText(tr("&Attendance Statistics"));
    optRapportsFinanciers->setText(tr("&Financial Reports"));
    optImpression->setText(tr("&Print Reports..."));
    optParametres->setText(tr("&Database and Settings"));
    optSauvegarde->setText(tr("&Back Up the Database..."));
    optRestauration->setText(tr("&Restore a Back-Up..."));
    optFrancais->setText(QStringLiteral("&Fran\u00e7ais"));
    optEnglish->setText(QStringLiteral("&English"));
    optAide->setText(tr("Help &Contents"));
    SiteWeb->setText(tr("&Web Site"));
    optAbout->setText(tr("&About Velmarin..."));
}
