#pragma once

#include "AdministrationModule.h"
#include "ContactsModule.h"
#include "CorrespondanceModule.h"
#include "ExpensesModule.h"
#include "RessourcesModule.h"
#include "SeminairesModule.h"
#include "StaffModule.h"
#include "StatistiquesModule.h"

#include <QMainWindow>
#include <QVector>

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;
class QToolButton;
class THelpViewer;
class TqzDM;
class Grid;
namespace fb {
class Error;
}

// The main window: one page per module in PgControlMain, switched by commands (side bar,
// menu, tool bar), never by visible tabs.
//
// Plugging a module page in: every module page has a content panel (pnlSeminaires,
// pnlRessources, ...) that holds an empty QVBoxLayout without margins. installModules()
// (MainModules.cpp), run by the constructor so that the pages exist before the creation
// handler opens the datasets, has each module put its widgets there (SeminairesModule).
// Its widgets keep their objectName (insSeminaires, PgPersonnel, ...): the module commands
// find them by name.
//
// The class is split by concern: TMainDemoEng.cpp (frame, module switch, titles, close
// sequence), MainCommands.cpp (commands, menu, tool bar, side bar), MainPages.cpp (pages),
// MainStartup.cpp (creation handler), MainLanguage.cpp (language switch), MainHelp.cpp (help).
class TMainDemoEng : public QMainWindow
{
    Q_OBJECT
public:
    // The system asks the program to end (SIGTERM, SIGINT): edits are saved, everything is
    // committed and the program ends, without a question.
    void quitAtSystemRequest();
    // The same request while start-up is still running: the box on screen (a start-up
    // message, the choice of a new database) is closed and start-up stops at its next step,
    // so FormCreate() returns false.
    void stopStartup();
    bool startupStopped() const { return m_stopStartup; }
    explicit TMainDemoEng(QWidget* parent = nullptr);
    ~TMainDemoEng() override;

    // The creation handler. False when the program must end at once (no database file);
    // nothing has been shown then.
    bool FormCreate();

    void AfficherModule(QWidget* page, QLabel* titlePanel, const QString& title);
    void InitPages();
    void TitresHintsApplication();
    void ActiverMenuLangue(int language);
    // Shows the window in `language` for this run without storing the choice (screenshots).
    void AfficherLangue(int language);
    void ChangerHelpFile();
    // The application's help handler: command 1 asks for the topic of context number `data`.
    // `callHelp` is set when the default handling is still to run. Always handled.
    bool GererAide(int command, int data, bool& callHelp);
    enum
    {
        HelpContext = 1,
        HelpContents = 3
    };

    THelpViewer* helpViewer() const { return m_help; }
    // Print preview of a named print link of the component printer Imprimer; export of a
    // grid to a spreadsheet file through the save dialog SaveDlg.
    void ImprimerLien(const QString& name);
    void ExporterListe(Grid* grid);
    const SeminairesModule& seminaires() const { return m_seminaires; }
    const ContactsModule& contacts() const { return m_contacts; }
    const AdministrationModule& administration() const { return m_administration; }
    const StaffModule& staff() const { return m_staff; }
    // The window's size and place and its splitters as the user left them (MainLayout.cpp);
    // a first run fits the screen.
    void restoreLayout();
    void saveLayout() const;
    // The command that shows a module page; null for the introduction page.
    QAction* moduleCommand(const QWidget* page) const;
    // The caption of the window: product name, version, spacer and edition label.
    static QString caption();

    // --- state shared with the module handlers
    QString FichierAide;       // absolute path of the help file
    QString CheminBaseDonnees; // database file found at start-up
    QString SQLSelect;         // first line of a SELECT being composed (list and FROM)
    QString SQLWhere;          // its second line (WHERE and ORDER BY)

    // --- commands (ActionList)
    QObject* ActionList;
    QAction *AcSeminaires, *AcDonnees, *AcFormateurs, *AcPersonnel, *AcContacts, *AcSupport,
        *AcDepenses, *AcOccupSalles, *AcFrequentation, *AcChAffaires, *AcParametres;
    QAction *AcImpression, *AcAboutBox, *AcHelp, *AcSiteWeb, *AcFrancais, *AcEnglish,
        *ActionQuitter, *AcInitApplication;

    // --- menu (MainMenu) and its entries
    QMenu *MnuGestion, *mnuConsultation, *MnuAdministration, *mnuLangues, *mnuHelp;
    QAction *OptDonneesBase, *OptContacts, *OptSeminaires, *optPersonnel, *optDepenses, *optQuitter;
    QAction *Support1, *optCompteRendu, *optRoomAllocation, *optRapportsFrequentation,
        *optRapportsFinanciers, *optImpression;
    QAction *optParametres, *optFrancais, *optEnglish, *optAide, *SiteWeb, *optAbout;
    QAction *optSauvegarde, *optRestauration; // back-up and restore of the database
    QToolBar* MainToolBar;

    // --- side bar
    QFrame* pnlMenu;
    QLabel* pnlImg;
    QToolButton *btnSeminaires, *btnContacts, *btnFormateurs, *btnPersnnel, *btnSupport,
        *btnRessources, *btnImpression, *btnQuitter;

    // --- pages
    QWidget* pnlMain;
    QTabWidget* PgControlMain;
    QWidget *TabIntro, *TabSeminaires, *TabRessources, *TabFormateurs, *TabPersonnel, *TabContacts,
        *TabSupport, *TabDepenses, *TabOccupationSalles, *TabFrequentation, *TabRapportsFinanciers,
        *TabParametres;
    QLabel *pnlTitreSeminaires, *pnlTitreRessources, *pnlTitreFormateurs, *pnlTitrePersonnel,
        *pnlTitreContacts, *pnlTitreSupport, *pnlTitreDepenses, *pnlTitreOccupationSalles,
        *pnlTitreFrequentation, *pnlTitreRapportsFinanciers, *pnlTitreParametres;
    QWidget *pnlIntro, *pnlSeminaires, *pnlRessources, *pnlFormateurs, *pnlPersonnel, *pnlContacts,
        *pnlSupport, *pnlDepenses, *pnlOccupation, *pnlFrequentation, *pnlRapportsFinanciers,
        *pnlParametres;
    QLabel *lblNomLogiciel, *lblDescriptionLogiciel, *lblCopyRights, *lblLicence;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void retranslateUi();

private:
    // One module: its command, page, title panel, content panel, title text and help topic.
    struct ModulePage
    {
        QAction* command;
        QWidget* page;
        QLabel* titlePanel;
        QWidget* content;
        const QString* title;
        int helpContext;
    };

    // MainCommands.cpp
    void createActions();
    void createMenu();
    void createToolBar();
    void createSideBar();
    QAction* entry(QMenu* menu, const char* name, QAction* command);
    QToolButton* sideButton(const char* name, QAction* command);
    void setHint(QAction* command, const QString& hint);
    void retranslateCommands();
    void markCurrentModule();

    // MainPages.cpp
    void createPages();
    QWidget* createIntroPage();
    QWidget* createModulePage(const char* page, const char* titlePanel, const char* content,
                              QLabel** title, QWidget** panel);
    void connectModules();
    // Puts the module pages into their content panels (MainModules.cpp).
    void installModules();

    // MainStartup.cpp
    bool AcInitApplicationExecute();
    // No database yet: offers to make the demo centre or an empty database where the program
    // looks for it, or to copy an existing file there. False when the user declines or the
    // file could not be made (said so).
    bool ProposerNouvelleBase();

public:
    // Administration menu: a back-up of the open database to a file the user names, checked
    // by restoring it aside; a restore to a new file, which then replaces the database.
    // False when cancelled or failed (said so).
    bool SauvegarderBase();
    bool RestaurerBase();

private:
    void chargerDonnees();
    // The start-up line that says why the attach failed (empty: no more to say).
    static QString raisonEchecConnexion(const fb::Error& e);

    // MainHelp.cpp
    void checkHelpViewer();
    void AcHelpExecute();
    void AcSiteWebExecute();
    void AcAboutBoxExecute();

    // The close sequence (FormCloseQuery, FormClose).
    bool FormCloseQuery();
    void FormClose();

    TqzDM* m_dm;
    THelpViewer* m_help;
    QVector<ModulePage> m_modules;
    SeminairesModule m_seminaires;
    ExpensesModule m_depenses;
    ContactsModule m_contacts;
    AdministrationModule m_administration;
    RessourcesModule m_ressources;
    StaffModule m_staff;
    CorrespondanceModule m_correspondance;
    StatistiquesModule m_statistiques;
    QList<QPair<QAction*, QAction*>> m_entries; // menu entry, command it gives
    QActionGroup* m_languages;
    QLabel* m_introHint;
    bool m_closing = false;
    bool m_stopStartup = false;
};
