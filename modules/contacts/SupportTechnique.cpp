#include "SupportTechnique.h"

#include "Catalogue.h"
#include "DbControls.h"
#include "Dialogs.h"
#include "Grid.h"
#include "LookupBox.h"
#include "Navigator.h"
#include "PageBuilder.h"
#include "PrintLinks.h"
#include "SaveEdits.h"
#include "TqzDM.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace {
const char* const kLienDemandes = "ImprimerGrilleListeDemandes";
const char* const kLienInterventions = "ImprimerGrilleListeSupport";
} // namespace

SupportTechnique::SupportTechnique(TqzDM* dm, QWidget* parent) : QWidget(parent), dm(dm)
{
    DataSource* support = dm->dataSource(QStringLiteral("dsSupportDS"));
    DataSource* detail = dm->dataSource(QStringLiteral("dsDetailSupportDS"));
    DataSource* employes = dm->dataSource(QStringLiteral("dsFormateurDS"));

    page::PageBuilder ui(this, "SupportTechnique", 0);
    page::Tabs pg = ui.tabs("PgSupport");
    page::Panel tab = pg.tab("TabSupportTechnique", QT_TR_NOOP("Technical support"), 4);
    page::Panel split = tab.split(Qt::Vertical);

    // --- the request and the list of requests
    page::Panel haut = split.split(Qt::Horizontal);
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
    m_demandes = liste.grid("GrilleListeDemande", support, "NoDemande",
                            {{"NoDemande", QT_TR_NOOP("Request")},
                             {"DateDemande", QT_TR_NOOP("Date")},
                             {"NomDemandeur", QT_TR_NOOP("Last name")},
                             {"PrenomDemandeur", QT_TR_NOOP("First name")},
                             {"EntrepriseDemandeur", QT_TR_NOOP("Company")},
                             {"CoursSuivi", QT_TR_NOOP("Course attended")},
                             {"TelDemandeur", QT_TR_NOOP("Telephone")},
                             {"PosteDemandeur", QT_TR_NOOP("Ext.")},
                             {"EmailDemandeur", QT_TR_NOOP("E-mail")},
                             {"PrisePar", QT_TR_NOOP("Taken by")}});

    // --- the interventions of the current request
    page::Panel bas = split.column();
    page::Tabs pgDetail = bas.tabs("PgDetailSupport");
    m_pgDetail = pgDetail.widget();
    page::Panel entree = pgDetail.tab("TabDetailSupport", QT_TR_NOOP("Intervention"), 4);
    page::Form form = entree.form();
    form.field<DbDateEdit>(QT_TR_NOOP("Date"), "dbDateDemande", detail, "Date");
    form.field<DbEdit>(QT_TR_NOOP("Instructor"), "dbFormateur", detail, "Formateur");
    form.field<DbCheckBox>(QT_TR_NOOP("Resolved"), "dbResolu", detail, "Resolu");
    m_par = form.add<LookupBox>(QT_TR_NOOP("Done by"), "dbPar");
    m_par->setEditable(true);
    m_par->setListSource(employes, QStringLiteral("NomComplet"));
    m_par->setDataField(detail, QStringLiteral("Par"));
    page::Tabs notes = entree.tabs("PgNotesSupport");
    notes.tab("TabDetailIntervention", QT_TR_NOOP("What was done"))
        .field<DbMemo>("dbDetailSupport", detail, "DetailSupport");
    notes.tab("TabRapportSupport", QT_TR_NOOP("Report"))
        .field<DbMemo>("dbRapportSupport", detail, "Rapport");
    m_interventions = pgDetail.tab("TabListeSupport", QT_TR_NOOP("Interventions"))
                          .grid("GrilleListeSupport", detail, "NoDetail",
                                {{"NoDetail", QT_TR_NOOP("Intervention")},
                                 {"NoDemande", QT_TR_NOOP("Request")},
                                 {"Date", QT_TR_NOOP("Date")},
                                 {"Par", QT_TR_NOOP("Done by")},
                                 {"Resolu", QT_TR_NOOP("Resolved")},
                                 {"DetailSupport", QT_TR_NOOP("What was done")}});
    m_interventions->setColumnCheckBox(QStringLiteral("Resolu"));
    m_navDetail = bas.navigator("NavDetailSupport", detail);

    auto* menu = new QMenu(m_interventions);
    menu->setObjectName(QStringLiteral("PopupMenu"));
    QAction* imprimerInterventions = menu->addAction(QString());
    imprimerInterventions->setObjectName(QStringLiteral("ImprimerInterventions"));
    ui.texts().add(QT_TR_NOOP("Print interventions"), [imprimerInterventions](const QString& t) {
        imprimerInterventions->setText(t);
    });
    m_interventions->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_interventions, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint& p) { menu->popup(m_interventions->mapToGlobal(p)); });

    connect(afficher, &QPushButton::clicked, this, &SupportTechnique::btnAfficherListeDemandeClick);
    connect(imprimer, &QPushButton::clicked, this,
            [] { ImprimerLien(QString::fromLatin1(kLienDemandes)); });
    connect(exporter, &QPushButton::clicked, this, [this] { ExporterListe(m_demandes); });
    connect(imprimerInterventions, &QAction::triggered, this,
            [] { ImprimerLien(QString::fromLatin1(kLienInterventions)); });
    connect(m_par, &LookupBox::entered, this, &SupportTechnique::dbParEnter);
    connect(m_pgDetail, &QTabWidget::currentChanged, this,
            &SupportTechnique::PgDetailSupportChange);
    connect(m_interventions, &Grid::doubleClicked, this,
            &SupportTechnique::GrilleListeSupportDblClick);

    TComponentPrinter* printer = TComponentPrinter::instance();
    printer->addLink(QString::fromLatin1(kLienDemandes), m_demandes);
    printer->setLinkTitle(QString::fromLatin1(kLienDemandes),
                          [] { return tr("Technical support requests"); });
    printer->addLink(QString::fromLatin1(kLienInterventions), m_interventions);
    printer->setLinkTitle(QString::fromLatin1(kLienInterventions), [this] {
        Dataset* ds = this->dm->SupportDS;
        const QVariant no = ds->isActive() ? ds->value(QStringLiteral("NoDemande")) : QVariant();
        return no.isNull() ? tr("Interventions")
                           : tr("Interventions on request %1").arg(no.toString());
    });

    PgDetailSupportChange(m_pgDetail->currentIndex());
}

void SupportTechnique::btnAfficherListeDemandeClick()
{
    Dataset* ds = dm->SupportDS;
    // the request being edited (or its details) is saved, or the list stays with the reason shown
    if (!saveEdits(ds)) return;
    try {
        dm->RemplacerSQL(ds, QStringLiteral("SELECT * FROM \"tblSupport\""));
        ds->open();
    } catch (const fb::Error&) {
        ds->discardEdits(); // nothing of it is being edited now: closing asks nothing more
        Dialogs::message(cat::strException);
    }
}

void SupportTechnique::dbParEnter()
{
    // the seminar dates narrow this shared list to a course's instructors: every employee again
    Dataset* ds = dm->FormateurDS;
    try {
        dm->RemplacerSQL(ds,
                         QStringLiteral("SELECT DISTINCT \"NomComplet\" FROM \"VuePersonnel\""));
        ds->open();
    } catch (const fb::Error&) {
        ds->close();
        Dialogs::message(cat::strException);
    }
}

void SupportTechnique::PgDetailSupportChange(int index)
{
    m_navDetail->setVisible(index == 0);
}

void SupportTechnique::GrilleListeSupportDblClick()
{
    m_pgDetail->setCurrentIndex(0);
}
