#include "SeminairesPage.h"

#include "SaveEdits.h"
#include "SuppressionsInscriptions.h"

#include "Catalogue.h"
#include "DateEdit.h"
#include "Dialogs.h"
#include "Grid.h"
#include "InscriptionsPage.h"
#include "OutputTexts.h"
#include "PageBuilder.h"
#include "PrintLinks.h"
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
    : QWidget(parent), dm(dm), m_courant(new SeminaireCourant(dm->SeminairesDS, this))
{
    page::PageBuilder ui(this, "SeminairesPage", 4);
    page::Panel bar = ui.row();
    std::tie(m_dateDebut, m_dateFin) = bar.period("lblDateDebutSeminaire", "cboDateDebutSeminaire",
                                                  "lblDateFinSeminaire", "cboDateFinSeminaire");
    m_btnAfficher = bar.button("btnAfficherSeminaires", QT_TR_NOOP("Show"));
    bar.stretch();
    m_btnImprimer = bar.button("btnImprimerListeSeminaires", QT_TR_NOOP("Print"));
    m_btnExporter = bar.button("btnExporterSeminaires", QT_TR_NOOP("Export"));

    page::Panel split = ui.split(Qt::Horizontal);
    // left: the list over the class list
    page::Panel left = split.split(Qt::Vertical);
    m_liste = left.grid("GrilleListeSeminaires", dm->dataSource(QStringLiteral("dsSeminairesDS")),
                        "NoSeminaire",
                        {{"NoSeminaire", QT_TR_NOOP("No.")},
                         {"CodeCours", QT_TR_NOOP("Code")},
                         {"DateDebut", QT_TR_NOOP("Start")},
                         {"NomCours", QT_TR_NOOP("Course")},
                         {"TitreCours", QT_TR_NOOP("Title")},
                         {"DateFin", QT_TR_NOOP("End")},
                         {"StatutCours", QT_TR_NOOP("Status")}});
    m_liste->setColumnCheckBox(QStringLiteral("StatutCours"));
    page::Tabs pgClasse = left.tabs("PgListeClasseEval");
    m_classe =
        pgClasse.tab("TabListeClasse", QT_TR_NOOP("Class list"))
            .grid("GrilleListeClasse", dm->dataSource(QStringLiteral("dsVueSeminaireDS")), nullptr,
                  {{"NoSeminaire", QT_TR_NOOP("Seminar")},
                   {"NomCompletParticipant", QT_TR_NOOP("Participant")},
                   {"NomEntreprise", QT_TR_NOOP("Company")},
                   {"RemarquesParticipant", QT_TR_NOOP("Remarks")}});
    left.setStretches({3, 2});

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
    m_inscriptions = new InscriptionsPage(dm, m_courant, m_tabInscriptions);
    tabInscriptions.add(m_inscriptions);
    m_tabAttestation =
        pg.tab("TabAttestationFormation", QT_TR_NOOP("Training certificates")).widget();
    split.setStretches({2, 3});

    // pop-up menu of the list
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenuInscription"));
    m_optInscription = m_popup->addAction(QString());
    m_optInscription->setObjectName(QStringLiteral("optInscriptionParticipants"));
    ui.texts().add(QT_TR_NOOP("Register participants"),
                   [this](const QString& t) { m_optInscription->setText(t); });
    connect(m_optInscription, &QAction::triggered, this,
            [this] { m_pgInscriptions->setCurrentWidget(m_tabInscriptions); });
    m_liste->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_liste->view(), &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        m_popup->popup(m_liste->view()->viewport()->mapToGlobal(pos));
    });

    connect(m_btnAfficher, &QPushButton::clicked, this,
            &SeminairesPage::btnAfficherSeminairesClick);
    connect(m_btnImprimer, &QPushButton::clicked, this,
            &SeminairesPage::btnImprimerListeSeminairesClick);
    connect(m_btnExporter, &QPushButton::clicked, this,
            &SeminairesPage::btnExporterSeminairesClick);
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

    TComponentPrinter* printer = TComponentPrinter::instance();
    printer->addLink(QStringLiteral("ImprimerGrilleListeSeminaires"), m_liste);
    printer->setLinkTitle(QStringLiteral("ImprimerGrilleListeSeminaires"),
                          [this] { return titreListeSeminaires(); });
    printer->addLink(QStringLiteral("ImprimerGrilleListeClasse"), m_classe);
    printer->setLinkTitle(QStringLiteral("ImprimerGrilleListeClasse"),
                          [this] { return titreListeClasse(); });
}

SeminairesPage::~SeminairesPage() = default;

int SeminairesPage::NoSeminaireCourant() const
{
    return m_courant->numero();
}

QString SeminairesPage::titreListeSeminaires() const
{
    if (!m_listeAffichee) return tr("Seminars");
    const QString debut = outtext::titleDate(m_periodeDebut);
    const QString fin = outtext::titleDate(m_periodeFin);
    if (m_periodeDebut.isNull()) return tr("Seminars until %1").arg(fin);
    if (m_periodeFin.isNull()) return tr("Seminars from %1").arg(debut);
    return tr("Seminars from %1 to %2").arg(debut, fin);
}

QString SeminairesPage::seminaireAffiche() const
{
    return SeminaireCourant::libelle(m_classeSeminaire, m_classeCode, m_classeDate);
}

QString SeminairesPage::titreListeClasse() const
{
    const QString seminaire = seminaireAffiche();
    return seminaire.isEmpty() ? tr("Class list") : tr("Class list — %1").arg(seminaire);
}

void SeminairesPage::OuvrirVueSeminaire(int n)
{
    m_classeSeminaire = n;
    m_classeCode.clear();
    m_classeDate = QDate();
    if (n >= 0 && n == NoSeminaireCourant()) {
        m_classeCode = m_courant->codeCours();
        m_classeDate = m_courant->dateDebut();
    }
    dm->RemplacerSQL(dm->VueSeminaireDS, QStringLiteral("SELECT * FROM \"VueSeminaires\""),
                     QStringLiteral("WHERE \"NoSeminaire\" = :NoSeminaire"));
    dm->VueSeminaireDS->setParam(QStringLiteral("NoSeminaire"), n);
    dm->VueSeminaireDS->open();
}

void SeminairesPage::ActiverInscriptions(bool enabled)
{
    m_tabInscriptions->setEnabled(enabled);
    m_tabAttestation->setEnabled(enabled);
    m_pgInscriptions->setTabEnabled(m_pgInscriptions->indexOf(m_tabInscriptions), enabled);
    m_pgInscriptions->setTabEnabled(m_pgInscriptions->indexOf(m_tabAttestation), enabled);
    m_optInscription->setEnabled(enabled);
}

void SeminairesPage::btnAfficherSeminairesClick()
{
    const bool hasD = !m_dateDebut->text().trimmed().isEmpty();
    const bool hasF = !m_dateFin->text().trimmed().isEmpty();
    const QDate d = m_dateDebut->date(), f = m_dateFin->date();
    if (!hasD && !hasF) {
        Dialogs::message(cat::strPromptDate);
        return;
    }
    if (hasD && hasF && f < d) {
        Dialogs::message(cat::strDateInvalide);
        return;
    }
    const QString sqlSelect = QStringLiteral("SELECT * FROM \"tblSeminaires\"");
    QString sqlWhere;
    if (!hasD)
        sqlWhere = QStringLiteral("WHERE \"DateDebut\" <= :LaDate");
    else if (!hasF)
        sqlWhere = QStringLiteral("WHERE \"DateDebut\" >= :LaDate");
    else
        sqlWhere = QStringLiteral("WHERE \"DateDebut\" BETWEEN :DateDebut AND :DateFin");
    Dataset* ds = dm->SeminairesDS;
    if (!saveEdits(ds)) return; // the seminar being edited is saved, or the list stays
    try {
        dm->RemplacerSQL(ds, sqlSelect, sqlWhere);
        if (!hasD)
            ds->setParam(QStringLiteral("LaDate"), f);
        else if (!hasF)
            ds->setParam(QStringLiteral("LaDate"), d);
        else {
            ds->setParam(QStringLiteral("DateDebut"), d);
            ds->setParam(QStringLiteral("DateFin"), f);
        }
        ds->open();
        m_listeAffichee = true;
        m_periodeDebut = hasD ? d : QDate();
        m_periodeFin = hasF ? f : QDate();
        const int n = NoSeminaireCourant();
        OuvrirVueSeminaire(n);
        ActiverInscriptions(n >= 0);
    } catch (const fb::Error&) {
        ds->discardEdits();
        Dialogs::message(cat::strException);
    }
}

void SeminairesPage::btnImprimerListeSeminairesClick()
{
    ImprimerLien(QStringLiteral("ImprimerGrilleListeSeminaires"));
}

void SeminairesPage::btnExporterSeminairesClick()
{
    ExporterListe(m_liste);
}

void SeminairesPage::GrilleListeSeminairesClick()
{
    try {
        OuvrirVueSeminaire(NoSeminaireCourant());
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
    }
}

void SeminairesPage::GrilleListeSeminairesChangeNode()
{
    const int n = NoSeminaireCourant();
    try {
        OuvrirVueSeminaire(n);
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
    }
    ActiverInscriptions(n >= 0);
}

void SeminairesPage::GrilleListeSeminairesDblClick()
{
    // registrations belong to a saved seminar: a new one is saved first, or they stay shut
    if (NoSeminaireCourant() < 0) {
        if (!saveEdits(dm->SeminairesDS)) return;
        if (NoSeminaireCourant() < 0) return;
        GrilleListeSeminairesChangeNode();
    }
    m_pgInscriptions->setCurrentWidget(m_tabInscriptions);
    m_pgInscriptions->setTabEnabled(m_pgInscriptions->indexOf(m_tabInscriptions), true);
    m_tabInscriptions->setEnabled(true);
}

void SeminairesPage::GrilleListeClasseDblClick()
{
    ImprimerLien(QStringLiteral("ImprimerGrilleListeClasse"));
}

void SeminairesPage::cboDateDebutSeminaireDropDown()
{
    m_dateDebut->setDate(QDate::currentDate());
}
