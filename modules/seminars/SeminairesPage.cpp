#include "SeminairesPage.h"

#include "SaveEdits.h"
#include "SuppressionsInscriptions.h"

#include "Catalogue.h"
#include "DateEdit.h"
#include "Dialogs.h"
#include "Grid.h"
#include "InscriptionsPage.h"
#include "OutputTexts.h"
#include "PrintLinks.h"
#include "SeminaireDates.h"
#include "SeminaireRecord.h"
#include "TqzDM.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

SeminairesPage::SeminairesPage(QWidget* parent) : QWidget(parent), dm(qzDM())
{
    setObjectName(QStringLiteral("SeminairesPage"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);

    // tool bar of the list
    auto* bar = new QHBoxLayout;
    m_dateDebut = new DateEdit(this);
    m_dateDebut->setObjectName(QStringLiteral("cboDateDebutSeminaire"));
    m_dateFin = new DateEdit(this);
    m_dateFin->setObjectName(QStringLiteral("cboDateFinSeminaire"));
    m_btnAfficher = new QPushButton(this);
    m_btnAfficher->setObjectName(QStringLiteral("btnAfficherSeminaires"));
    m_btnImprimer = new QPushButton(this);
    m_btnImprimer->setObjectName(QStringLiteral("btnImprimerListeSeminaires"));
    m_btnExporter = new QPushButton(this);
    m_btnExporter->setObjectName(QStringLiteral("btnExporterSeminaires"));
    auto* lblDu = new QLabel(this);
    lblDu->setObjectName(QStringLiteral("lblDateDebutSeminaire"));
    auto* lblAu = new QLabel(this);
    lblAu->setObjectName(QStringLiteral("lblDateFinSeminaire"));
    bar->addWidget(lblDu);
    bar->addWidget(m_dateDebut);
    bar->addWidget(lblAu);
    bar->addWidget(m_dateFin);
    bar->addWidget(m_btnAfficher);
    bar->addStretch(1);
    bar->addWidget(m_btnImprimer);
    bar->addWidget(m_btnExporter);
    lay->addLayout(bar);

    auto* split = new QSplitter(Qt::Horizontal, this);
    lay->addWidget(split, 1);

    // left: the list over the class list
    auto* left = new QSplitter(Qt::Vertical, split);
    m_liste = new Grid(left);
    m_liste->setObjectName(QStringLiteral("GrilleListeSeminaires"));
    m_liste->setKeyField(QStringLiteral("NoSeminaire"));
    m_liste->setReadOnly(true);
    m_liste->setDataSource(dm->dataSource(QStringLiteral("dsSeminairesDS")));
    m_liste->setColumns({QStringLiteral("NoSeminaire"), QStringLiteral("CodeCours"),
                         QStringLiteral("DateDebut"), QStringLiteral("NomCours"),
                         QStringLiteral("TitreCours"), QStringLiteral("DateFin"),
                         QStringLiteral("StatutCours")});
    m_liste->setColumnCheckBox(QStringLiteral("StatutCours"));
    m_pgClasse = new QTabWidget(left);
    m_pgClasse->setObjectName(QStringLiteral("PgListeClasseEval"));
    auto* tabClasse = new QWidget;
    tabClasse->setObjectName(QStringLiteral("TabListeClasse"));
    auto* lc = new QVBoxLayout(tabClasse);
    lc->setContentsMargins(0, 0, 0, 0);
    m_classe = new Grid(tabClasse);
    m_classe->setObjectName(QStringLiteral("GrilleListeClasse"));
    m_classe->setReadOnly(true);
    m_classe->setDataSource(dm->dataSource(QStringLiteral("dsVueSeminaireDS")));
    m_classe->setColumns({QStringLiteral("NoSeminaire"), QStringLiteral("NomCompletParticipant"),
                          QStringLiteral("NomEntreprise"), QStringLiteral("RemarquesParticipant")});
    lc->addWidget(m_classe);
    m_pgClasse->addTab(tabClasse, QString());
    left->setStretchFactor(0, 3);
    left->setStretchFactor(1, 2);

    // right: record, registrations, certificates
    m_pgInscriptions = new QTabWidget(split);
    m_pgInscriptions->setObjectName(QStringLiteral("PgInscriptions"));
    m_tabSeminaire = new QWidget;
    m_tabSeminaire->setObjectName(QStringLiteral("TabSeminaire"));
    auto* ls = new QVBoxLayout(m_tabSeminaire);
    ls->setContentsMargins(2, 2, 2, 2);
    auto* pgSeminaires = new QTabWidget(m_tabSeminaire);
    pgSeminaires->setObjectName(QStringLiteral("PgSeminaires"));
    m_record = new SeminaireRecord(pgSeminaires);
    m_dates = new SeminaireDates(m_record, pgSeminaires);
    pgSeminaires->addTab(m_record, QString());
    pgSeminaires->addTab(m_dates, QString());
    ls->addWidget(pgSeminaires);
    m_tabInscriptions = new QWidget;
    m_tabInscriptions->setObjectName(QStringLiteral("TabInscriptions"));
    auto* li = new QVBoxLayout(m_tabInscriptions);
    li->setContentsMargins(2, 2, 2, 2);
    m_inscriptions = new InscriptionsPage(this, m_tabInscriptions);
    li->addWidget(m_inscriptions);
    m_tabAttestation = new QWidget;
    m_tabAttestation->setObjectName(QStringLiteral("TabAttestationFormation"));
    new QVBoxLayout(m_tabAttestation);
    m_pgInscriptions->addTab(m_tabSeminaire, QString());
    m_pgInscriptions->addTab(m_tabInscriptions, QString());
    m_pgInscriptions->addTab(m_tabAttestation, QString());
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);

    // pop-up menu of the list
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenuInscription"));
    m_optInscription = m_popup->addAction(QString());
    m_optInscription->setObjectName(QStringLiteral("optInscriptionParticipants"));
    connect(m_optInscription, &QAction::triggered, this,
            [this] { m_pgInscriptions->setCurrentWidget(m_tabInscriptions); });
    m_liste->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_liste->view(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { m_popup->popup(m_liste->view()->viewport()->mapToGlobal(pos)); });

    connect(m_btnAfficher, &QPushButton::clicked, this, &SeminairesPage::btnAfficherSeminairesClick);
    connect(m_btnImprimer, &QPushButton::clicked, this, &SeminairesPage::btnImprimerListeSeminairesClick);
    connect(m_btnExporter, &QPushButton::clicked, this, &SeminairesPage::btnExporterSeminairesClick);
    connect(m_liste, &Grid::clicked, this, &SeminairesPage::GrilleListeSeminairesClick);
    connect(m_liste, &Grid::currentRowChanged, this, &SeminairesPage::GrilleListeSeminairesChangeNode);
    // a new seminar gets its number when saved: its registrations open then
    connect(dm->SeminairesDS, &Dataset::posted, this, &SeminairesPage::GrilleListeSeminairesChangeNode);
    m_suppressions = std::make_unique<SuppressionsInscriptions>(dm);
    connect(m_liste, &Grid::doubleClicked, this, &SeminairesPage::GrilleListeSeminairesDblClick);
    connect(m_classe, &Grid::doubleClicked, m_inscriptions, &InscriptionsPage::GrilleListeClasseDblClick);
    connect(m_dateDebut, &DateEdit::dropDown, this, &SeminairesPage::cboDateDebutSeminaireDropDown);

    TComponentPrinter* printer = TComponentPrinter::instance();
    printer->addLink(QStringLiteral("ImprimerGrilleListeSeminaires"), m_liste);
    printer->setLinkTitle(QStringLiteral("ImprimerGrilleListeSeminaires"),
                          [this] { return titreListeSeminaires(); });
    printer->addLink(QStringLiteral("ImprimerGrilleListeClasse"), m_classe);
    printer->setLinkTitle(QStringLiteral("ImprimerGrilleListeClasse"),
                          [this] { return titreListeClasse(); });
    retranslateUi();
}

void SeminairesPage::retranslateUi()
{
    findChild<QLabel*>(QStringLiteral("lblDateDebutSeminaire"))->setText(tr("From"));
    findChild<QLabel*>(QStringLiteral("lblDateFinSeminaire"))->setText(tr("To"));
    m_btnAfficher->setText(tr("Show"));
    m_btnImprimer->setText(tr("Print"));
    m_btnExporter->setText(tr("Export"));
    m_pgInscriptions->setTabText(0, tr("Seminar"));
    m_pgInscriptions->setTabText(1, tr("Registrations"));
    m_pgInscriptions->setTabText(2, tr("Training certificates"));
    m_pgClasse->setTabText(0, tr("Class list"));
    m_optInscription->setText(tr("Register participants"));
    auto* pg = findChild<QTabWidget*>(QStringLiteral("PgSeminaires"));
    pg->setTabText(0, tr("General"));
    pg->setTabText(1, tr("Dates"));
    m_liste->setColumnTitle(QStringLiteral("NoSeminaire"), tr("No."));
    m_liste->setColumnTitle(QStringLiteral("CodeCours"), tr("Code"));
    m_liste->setColumnTitle(QStringLiteral("DateDebut"), tr("Start"));
    m_liste->setColumnTitle(QStringLiteral("NomCours"), tr("Course"));
    m_liste->setColumnTitle(QStringLiteral("TitreCours"), tr("Title"));
    m_liste->setColumnTitle(QStringLiteral("DateFin"), tr("End"));
    m_liste->setColumnTitle(QStringLiteral("StatutCours"), tr("Status"));
    m_classe->setColumnTitle(QStringLiteral("NoSeminaire"), tr("Seminar"));
    m_classe->setColumnTitle(QStringLiteral("NomCompletParticipant"), tr("Participant"));
    m_classe->setColumnTitle(QStringLiteral("NomEntreprise"), tr("Company"));
    m_classe->setColumnTitle(QStringLiteral("RemarquesParticipant"), tr("Remarks"));
}

void SeminairesPage::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(e);
}

SeminairesPage::~SeminairesPage() = default;

int SeminairesPage::NoSeminaireCourant() const
{
    Dataset* ds = dm->SeminairesDS;
    if (!ds->isActive() || ds->currentRow() < 0) return -1;
    const QVariant v = ds->value(QStringLiteral("NoSeminaire"));
    return v.isNull() ? -1 : v.toInt();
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
    if (m_classeSeminaire < 0) return QString();
    QStringList parts;
    if (!m_classeCode.isEmpty()) parts << m_classeCode;
    if (m_classeDate.isValid()) parts << outtext::titleDate(m_classeDate);
    return parts.isEmpty() ? tr("seminar %1").arg(m_classeSeminaire)
                           : parts.join(QStringLiteral(", "));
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
        Dataset* s = dm->SeminairesDS;
        m_classeCode = s->value(QStringLiteral("CodeCours")).toString().trimmed();
        m_classeDate = s->value(QStringLiteral("DateDebut")).toDate();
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
        if (!hasD) ds->setParam(QStringLiteral("LaDate"), f);
        else if (!hasF) ds->setParam(QStringLiteral("LaDate"), d);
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

void SeminairesPage::cboDateDebutSeminaireDropDown()
{
    m_dateDebut->setDate(QDate::currentDate());
}
