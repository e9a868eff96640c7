/*
 * Builds the technical support page. Above sits the request record beside the list of requests,
 * and below are the current request's interventions, in an entry tab and a list tab. The inspector
 * and the request list share SupportDS, and the intervention form and list share DetailSupportDS.
 * The lists are declared to a PageLists: requests with show, print and export buttons,
 * interventions printed from a context menu. The employee list is shown on FormateurDS whenever
 * the "Done by" box is entered. The navigator under the interventions is visible only on their
 * entry tab.
 */
#include "SupportTechnique.h"

#include "DbControls.h"
#include "Grid.h"
#include "LookupBox.h"
#include "Navigator.h"
#include "PageBuilder.h"
#include "PageLists.h"
#include "TqzDM.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

SupportTechnique::SupportTechnique(TqzDM* dm, QWidget* parent)
    : SupportTechnique(PageContext::standard(dm), parent)
{
}

SupportTechnique::SupportTechnique(const PageContext& context, QWidget* parent)
    : QWidget(parent), dm(context.dm), m_lists(new PageLists(context, this))
{
    page::PageBuilder ui(this, "SupportTechnique", 0);
    page::Tabs pg = ui.tabs("PgSupport");
    page::Panel tab = pg.tab("TabSupportTechnique", QT_TR_NOOP("Technical support"), 4);
    page::Panel split = tab.split(Qt::Vertical);
    page::Panel haut = split.split(Qt::Horizontal);
    batirDemandes(haut);
    page::Panel bas = split.column();
    batirInterventions(bas);
    // The split is given 3:2, the request part above and the interventions below.
    split.setStretches({3, 2}); // the request whole above its interventions

    // the seminar dates narrow this shared list to a course's instructors: every employee again
    DeclaredList employes;
    // The list reloads FormateurDS with every distinct name from VuePersonnel. FormateurDS is the
    // source of the "Done by" list.
    employes.dataset = dm->FormateurDS;
    employes.select = QStringLiteral("SELECT DISTINCT \"NomComplet\" FROM \"VuePersonnel\"");
    m_employes = &m_lists->add(std::move(employes));

    connect(m_pgDetail, &QTabWidget::currentChanged, this,
            &SupportTechnique::PgDetailSupportChange);
    // Sets the initial visibility of the intervention navigator, since currentChanged fires only
    // on later changes.
    PgDetailSupportChange(m_pgDetail->currentIndex());
}

// The request and the list of requests.
void SupportTechnique::batirDemandes(page::Panel& haut)
{
    DataSource* support = dm->source(dm->SupportDS);
    page::Panel demande = haut.column();
    demande.inspector(
        "insSupport", support,
        {{"insSupportDateDemande", "DateDemande", QT_TR_NOOP("Date"), InspectorRow::Date},
         {"insSupportNomDemandeur", "NomDemandeur", QT_TR_NOOP("Last name")},
         {"insSupportPrenomDemandeur", "PrenomDemandeur", QT_TR_NOOP("First name")},
         {"insSupportEntrepriseDemandeur", "EntrepriseDemandeur", QT_TR_NOOP("Company")},
         {"insSupportCoursSuivi", "CoursSuivi", QT_TR_NOOP("Course attended")},
         {"insSupportTelDemandeur", "TelDemandeur", QT_TR_NOOP("Telephone")},
         {"insSupportPosteDemandeur", "PosteDemandeur", QT_TR_NOOP("Ext.")},
         {"insSupportEmailDemandeur", "EmailDemandeur", QT_TR_NOOP("E-mail")},
         {"insSupportPrisePar", "PrisePar", QT_TR_NOOP("Taken by")}});
    demande.navigator("NavSupport", support);
    page::Panel liste = haut.column(1);
    page::Panel bar = liste.row();
    QPushButton* afficher = bar.button("btnAfficherListeDemande", QT_TR_NOOP("Show"));
    QPushButton* imprimer = bar.button("btnImprimerListeDemande", QT_TR_NOOP("Print"));
    QPushButton* exporter = bar.button("btnExporterListeDemande", QT_TR_NOOP("Export"));
    bar.stretch();
    // The grid uses SupportDS like the inspector, so choosing a row also changes the record shown
    // beside it.
    Grid* grille = liste.grid("GrilleListeDemande", support, "NoDemande",
                              {{"NoDemande", QT_TR_NOOP("Request")},
                               {"DateDemande", QT_TR_NOOP("Date")},
                               {"NomDemandeur", QT_TR_NOOP("Last name")},
                               {"PrenomDemandeur", QT_TR_NOOP("First name")},
                               {"EntrepriseDemandeur", QT_TR_NOOP("Company")},
                               {"CoursSuivi", QT_TR_NOOP("Course attended")},
                               {"PrisePar", QT_TR_NOOP("Taken by")}});
    // how to reach the requester is in the record beside
    haut.setStretches({1, 2});

    DeclaredList l;
    l.grid = grille;
    l.dataset = dm->SupportDS;
    // Show runs this select on SupportDS, the same dataset the inspector and the intervention
    // details follow.
    l.select = QStringLiteral("SELECT * FROM \"tblSupport\"");
    l.printLink = "ImprimerGrilleListeDemandes";
    l.titleContext = "SupportTechnique";
    l.title = QT_TR_NOOP("Technical support requests");
    m_lists->bind(m_lists->add(std::move(l)), afficher, imprimer, exporter);
}

// The interventions of the current request: the one being entered, and their list.
void SupportTechnique::batirInterventions(page::Panel& bas)
{
    DataSource* detail = dm->source(dm->DetailSupportDS);
    page::Tabs pgDetail = bas.tabs("PgDetailSupport");
    m_pgDetail = pgDetail.widget();
    // The entry tab is added first, at index 0, for PgDetailSupportChange and the double-click
    // handler.
    page::Panel entree = pgDetail.tab("TabDetailSupport", QT_TR_NOOP("Intervention"), 4);
    page::Form form = entree.form();
    form.field<DbDateEdit>(QT_TR_NOOP("Date"), "dbDateDemande", detail, "Date");
    form.field<DbEdit>(QT_TR_NOOP("Instructor"), "dbFormateur", detail, "Formateur");
    form.field<DbCheckBox>(QT_TR_NOOP("Resolved"), "dbResolu", detail, "Resolu");
    auto* par = form.add<LookupBox>(QT_TR_NOOP("Done by"), "dbPar");
    // Editable, so a name not in the list can still be typed. The text is stored in the Par field
    // of the current intervention.
    par->setEditable(true);
    par->setListSource(dm->source(dm->FormateurDS), QStringLiteral("NomComplet"));
    par->setDataField(detail, QStringLiteral("Par"));
    page::Tabs notes = entree.tabs("PgNotesSupport");
    notes.tab("TabDetailIntervention", QT_TR_NOOP("What was done"))
        .field<DbMemo>("dbDetailSupport", detail, "DetailSupport");
    notes.tab("TabRapportSupport", QT_TR_NOOP("Report"))
        .field<DbMemo>("dbRapportSupport", detail, "Rapport");
    Grid* grille = pgDetail.tab("TabListeSupport", QT_TR_NOOP("Interventions"))
                       .grid("GrilleListeSupport", detail, "NoDetail",
                             {{"NoDetail", QT_TR_NOOP("Intervention")},
                              {"NoDemande", QT_TR_NOOP("Request")},
                              {"Date", QT_TR_NOOP("Date")},
                              {"Par", QT_TR_NOOP("Done by")},
                              {"Resolu", QT_TR_NOOP("Resolved")},
                              {"DetailSupport", QT_TR_NOOP("What was done")}});
    grille->setColumnCheckBox(QStringLiteral("Resolu"));
    m_navDetail = bas.navigator("NavDetailSupport", detail);
    // Entering the box reloads every employee name first, because other code can narrow
    // FormateurDS.
    connect(par, &LookupBox::entered, this, &SupportTechnique::dbParEnter);
    connect(grille, &Grid::doubleClicked, this, &SupportTechnique::GrilleListeSupportDblClick);

    DeclaredList l;
    l.grid = grille;
    l.printLink = "ImprimerGrilleListeSupport";
    // Computed at print time. With request 12 current it gives "Interventions on request 12", and
    // with SupportDS closed or NoDemande null it gives "Interventions".
    l.titleOf = [this] {
        Dataset* ds = dm->SupportDS;
        const QVariant no = ds->isActive() ? ds->value(QStringLiteral("NoDemande")) : QVariant();
        return no.isNull() ? tr("Interventions")
                           : tr("Interventions on request %1").arg(no.toString());
    };
    // This list has no show or print button. Its only trigger is the context menu built here.
    batirMenu(bas.texts(), grille, m_lists->add(std::move(l)));
}

// The interventions' context menu, which prints them.
void SupportTechnique::batirMenu(page::PageTexts& texts, Grid* interventions, DeclaredList& liste)
{
    // The menu is parented to the grid and popped up at the click position, mapped to screen
    // coordinates.
    auto* menu = new QMenu(interventions);
    menu->setObjectName(QStringLiteral("PopupMenu"));
    QAction* imprimer = menu->addAction(QString());
    imprimer->setObjectName(QStringLiteral("ImprimerInterventions"));
    // The action's text is set through the page texts with the translatable label, instead of
    // being fixed when the action is made.
    texts.add(QT_TR_NOOP("Print interventions"),
              [imprimer](const QString& t) { imprimer->setText(t); });
    interventions->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(interventions, &QWidget::customContextMenuRequested, menu,
            [interventions, menu](const QPoint& p) { menu->popup(interventions->mapToGlobal(p)); });
    // The lambda keeps a pointer to the list entry that m_lists->add returned and prints that
    // entry.
    connect(imprimer, &QAction::triggered, this, [this, l = &liste] { m_lists->print(*l); });
}

void SupportTechnique::dbParEnter()
{
    m_lists->show(*m_employes);
}

void SupportTechnique::PgDetailSupportChange(int index)
{
    // The navigator is hidden on the list tab, where the grid alone is shown.
    m_navDetail->setVisible(index == 0);
}

void SupportTechnique::GrilleListeSupportDblClick()
{
    // A double-click opens the chosen intervention in the entry tab at index 0.
    m_pgDetail->setCurrentIndex(0);
}
