/*
 * Builds the seminar page and keeps its parts in step with the current seminar. The constructor
 * lays out the bar, the seminar and class lists and the tabs, declares the lists to PageLists and
 * connects the handlers, and later steps use widgets that earlier steps made. A click, a change of
 * row or a save of a new seminar goes through GrilleListeSeminairesChangeNode. It reloads the
 * class list for that seminar and enables registrations and certificates only when the seminar has
 * a number. The class list remembers the seminar it was read for, and its printed title names that
 * seminar.
 */
#include "SeminairesPage.h"

#include "SaveEdits.h"
#include "SuppressionsInscriptions.h"

#include "DateEdit.h"
#include "Grid.h"
#include "InscriptionsPage.h"
#include "PageBuilder.h"
#include "PageLists.h"
#include "SeminaireCourant.h"
#include "SeminaireDates.h"
#include "SeminaireRecord.h"
#include "TqzDM.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <tuple>

SeminairesPage::SeminairesPage(TqzDM* dm, QWidget* parent)
    : SeminairesPage(PageContext::standard(dm), parent)
{
}

// dm is declared before m_courant, so it is already set when the current seminar is built on
// dm->SeminairesDS. m_courant and m_lists exist before any builder step because the tabs and lists
// are handed them.
SeminairesPage::SeminairesPage(const PageContext& context, QWidget* parent)
    : QWidget(parent), dm(context.dm), m_courant(new SeminaireCourant(dm->SeminairesDS, this)),
      m_lists(new PageLists(context, this))
{
    page::PageBuilder ui(this, "SeminairesPage", 4);
    page::Panel bar = ui.row();
    batirBarre(bar);
    page::Panel split = ui.split(Qt::Horizontal);
    batirListes(split);
    batirOnglets(split);
    // the seminar's record and its registrations side by side need the larger part; the
    // list keeps its dates and the start of each title
    split.setStretches({3, 5});
    // The menu, the list declarations and the connections come last because they reach the grids,
    // buttons and tabs made above.
    batirMenu(ui);
    declarerListes();
    relier();
}

SeminairesPage::~SeminairesPage() = default;

void SeminairesPage::batirBarre(page::Panel& bar)
{
    // These two date boxes bound the period of the seminar list declared in declarerListes.
    std::tie(m_dateDebut, m_dateFin) = bar.period("lblDateDebutSeminaire", "cboDateDebutSeminaire",
                                                  "lblDateFinSeminaire", "cboDateFinSeminaire");
    m_btnAfficher = bar.button("btnAfficherSeminaires", QT_TR_NOOP("Show"));
    bar.stretch();
    m_btnImprimer = bar.button("btnImprimerListeSeminaires", QT_TR_NOOP("Print"));
    m_btnExporter = bar.button("btnExporterSeminaires", QT_TR_NOOP("Export"));
}

void SeminairesPage::batirListes(page::Panel& split)
{
    // left: the list over the class list
    page::Panel left = split.split(Qt::Vertical);
    // NoSeminaire is given as the key column of the seminar list, while the class list below gets
    // none.
    m_liste = left.grid("GrilleListeSeminaires", dm->source(dm->SeminairesDS), "NoSeminaire",
                        {{"NoSeminaire", QT_TR_NOOP("No.")},
                         {"CodeCours", QT_TR_NOOP("Code")},
                         {"DateDebut", QT_TR_NOOP("Start")},
                         {"DateFin", QT_TR_NOOP("End")},
                         {"TitreCours", QT_TR_NOOP("Title")}});
    page::Tabs pgClasse = left.tabs("PgListeClasseEval");
    m_classe = pgClasse.tab("TabListeClasse", QT_TR_NOOP("Class list"))
                   .grid("GrilleListeClasse", dm->source(dm->VueSeminaireDS), nullptr,
                         {{"NoSeminaire", QT_TR_NOOP("Seminar")},
                          {"NomCompletParticipant", QT_TR_NOOP("Participant")},
                          {"NomEntreprise", QT_TR_NOOP("Company")},
                          {"RemarquesParticipant", QT_TR_NOOP("Remarks")}});
    left.setStretches({3, 2});
}

void SeminairesPage::batirOnglets(page::Panel& split)
{
    // right: record, registrations, certificates
    page::Tabs pg = split.tabs("PgInscriptions");
    m_pgInscriptions = pg.widget();
    page::Panel tabSeminaire = pg.tab("TabSeminaire", QT_TR_NOOP("Seminar"), 2);
    m_tabSeminaire = tabSeminaire.widget();
    page::Tabs pgSeminaires = tabSeminaire.tabs("PgSeminaires");
    m_record = new SeminaireRecord(dm, pgSeminaires.widget());
    pgSeminaires.tab(m_record, QT_TR_NOOP("General"));
    m_dates = new SeminaireDates(dm, m_courant, pgSeminaires.widget());
    pgSeminaires.tab(m_dates, QT_TR_NOOP("Dates"));
    page::Panel tabInscriptions = pg.tab("TabInscriptions", QT_TR_NOOP("Registrations"), 2);
    m_tabInscriptions = tabInscriptions.widget();
    // The registrations share this page's current seminar and list context, so they follow the row
    // picked in the seminar list.
    m_inscriptions = new InscriptionsPage(m_lists->context(), m_courant, m_tabInscriptions);
    tabInscriptions.add(m_inscriptions);
    m_tabAttestation =
        pg.tab("TabAttestationFormation", QT_TR_NOOP("Training certificates")).widget();
}

void SeminairesPage::batirMenu(page::Panel& ui)
{
    // pop-up menu of the list
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenuInscription"));
    // The action starts without text, and the builder's text list sets it through the callback
    // below.
    m_optInscription = m_popup->addAction(QString());
    m_optInscription->setObjectName(QStringLiteral("optInscriptionParticipants"));
    ui.texts().add(QT_TR_NOOP("Register participants"),
                   [this](const QString& t) { m_optInscription->setText(t); });
    connect(m_optInscription, &QAction::triggered, this,
            [this] { m_pgInscriptions->setCurrentWidget(m_tabInscriptions); });
    m_liste->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    // For an item view the requested position is in viewport coordinates, so it is mapped through
    // the viewport before the menu pops up.
    connect(m_liste->view(), &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        m_popup->popup(m_liste->view()->viewport()->mapToGlobal(pos));
    });
}

void SeminairesPage::declarerListes()
{
    // the seminars starting within the period, at least one of its dates given
    DeclaredList seminaires = DeclaredList::surDataset(
        m_liste, dm->SeminairesDS, QStringLiteral("SELECT * FROM \"tblSeminaires\""));
    seminaires.surPeriode(m_dateDebut, m_dateFin, QStringLiteral("DateDebut"),
                          BornesPeriode::AuMoinsUne);
    // After every show the current row may be another seminar, so the class list and the
    // registration tabs are brought in line with it.
    seminaires.shown = [this] { GrilleListeSeminairesChangeNode(); };
    seminaires.printLink = "ImprimerGrilleListeSeminaires";
    seminaires.titleContext = "SeminairesPage";
    seminaires.title = QT_TR_NOOP("Seminars");
    m_listeSeminaires = &m_lists->add(std::move(seminaires));
    m_lists->bind(*m_listeSeminaires, m_btnAfficher, m_btnImprimer, m_btnExporter);

    // the participants of the current seminar
    DeclaredList classe;
    classe.grid = m_classe;
    classe.dataset = dm->VueSeminaireDS;
    classe.select = QStringLiteral("SELECT * FROM \"VueSeminaires\"");
    classe.condition = QStringLiteral("\"NoSeminaire\" = :NoSeminaire");
    // The parameter is read at each show from m_classeSeminaire, which OuvrirVueSeminaire sets
    // just before it shows the list.
    classe.prepare = [this](Dataset* ds) {
        ds->setParam(QStringLiteral("NoSeminaire"), m_classeSeminaire);
    };
    classe.printLink = "ImprimerGrilleListeClasse";
    // The title is built at print time, so it names the seminar whose class list is shown then.
    classe.titleOf = [this] { return titreListeClasse(); };
    m_listeClasse = &m_lists->add(std::move(classe));
}

void SeminairesPage::relier()
{
    // A click reloads the class list even when the row did not change, while a row change also
    // updates the registration tabs.
    connect(m_liste, &Grid::clicked, this, &SeminairesPage::GrilleListeSeminairesClick);
    connect(m_liste, &Grid::currentRowChanged, this,
            &SeminairesPage::GrilleListeSeminairesChangeNode);
    // a new seminar gets its number when saved: its registrations open then
    connect(dm->SeminairesDS, &Dataset::posted, this,
            &SeminairesPage::GrilleListeSeminairesChangeNode);
    m_suppressions = std::make_unique<SuppressionsInscriptions>(dm);
    connect(m_liste, &Grid::doubleClicked, this, &SeminairesPage::GrilleListeSeminairesDblClick);
    connect(m_classe, &Grid::doubleClicked, this, &SeminairesPage::GrilleListeClasseDblClick);
    connect(m_dateDebut, &DateEdit::dropDown, this, &SeminairesPage::cboDateDebutSeminaireDropDown);
}

int SeminairesPage::NoSeminaireCourant() const
{
    return m_courant->numero();
}

QString SeminairesPage::seminaireAffiche() const
{
    return SeminaireCourant::libelle(m_classeSeminaire, m_classeCode, m_classeDate);
}

QString SeminairesPage::titreListeClasse() const
{
    const QString seminaire = seminaireAffiche();
    // With no seminar shown the title is "Class list". Otherwise the label follows a dash, e.g.
    // "Class list — SQL-201, 23 Nov 2026".
    return seminaire.isEmpty() ? tr("Class list") : tr("Class list — %1").arg(seminaire);
}

bool SeminairesPage::OuvrirVueSeminaire(int n)
{
    // Code and date are cleared first and taken only when n is the current seminar, so the label
    // never carries another seminar's course or date.
    m_classeSeminaire = n;
    m_classeCode.clear();
    m_classeDate = QDate();
    if (n >= 0 && n == NoSeminaireCourant()) {
        m_classeCode = m_courant->codeCours();
        m_classeDate = m_courant->dateDebut();
    }
    return m_lists->show(*m_listeClasse);
}

void SeminairesPage::ActiverInscriptions(bool enabled)
{
    m_tabInscriptions->setEnabled(enabled);
    m_tabAttestation->setEnabled(enabled);
    // One flag drives the pages, their tab headers and the pop-up command, so none of them reaches
    // the registrations while the seminar has no number.
    m_pgInscriptions->setTabEnabled(m_pgInscriptions->indexOf(m_tabInscriptions), enabled);
    m_pgInscriptions->setTabEnabled(m_pgInscriptions->indexOf(m_tabAttestation), enabled);
    m_optInscription->setEnabled(enabled);
}

void SeminairesPage::GrilleListeSeminairesClick()
{
    OuvrirVueSeminaire(NoSeminaireCourant());
}

void SeminairesPage::GrilleListeSeminairesChangeNode()
{
    const int n = NoSeminaireCourant();
    OuvrirVueSeminaire(n);
    // Registrations need a saved seminar, so an unsaved row (-1) keeps them disabled.
    ActiverInscriptions(n >= 0);
}

void SeminairesPage::GrilleListeSeminairesDblClick()
{
    // registrations belong to a saved seminar: a new one is saved first, or they stay shut
    if (NoSeminaireCourant() < 0) {
        // A false saveEdits stops here. After a save the number is read again, and ChangeNode then
        // loads the class list and opens the tabs.
        if (!saveEdits(dm->SeminairesDS)) return;
        if (NoSeminaireCourant() < 0) return;
        GrilleListeSeminairesChangeNode();
    }
    // When the number was already set, ChangeNode is not rerun, and the tab is enabled here in any
    // case as it is shown.
    m_pgInscriptions->setCurrentWidget(m_tabInscriptions);
    m_pgInscriptions->setTabEnabled(m_pgInscriptions->indexOf(m_tabInscriptions), true);
    m_tabInscriptions->setEnabled(true);
}

void SeminairesPage::GrilleListeClasseDblClick()
{
    // A double-click on the class list prints it under the title from titreListeClasse.
    m_lists->print(*m_listeClasse);
}

void SeminairesPage::cboDateDebutSeminaireDropDown()
{
    // Opening the start date's drop-down resets it to today, whatever date it held.
    m_dateDebut->setDate(QDate::currentDate());
}
