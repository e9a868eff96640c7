#include "InscriptionsPage.h"

#include "SaveEdits.h"
#include "SuppressionsInscriptions.h"

#include "CalculatricePopup.h"
#include "Catalogue.h"
#include "DbControls.h"
#include "Dialogs.h"
#include "Grid.h"
#include "InscriptionParticipants.h"
#include "LookupBox.h"
#include "Navigator.h"
#include "PrintLinks.h"
#include "RecordInspector.h"
#include "SeminaireRecord.h"
#include "SeminairesPage.h"
#include "TqzDM.h"
#include "dataset/DatasetModel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const QString kRowNom = QStringLiteral("insInscriptionZadaruvorudNomEntreprise");
const QString kRowResp = QStringLiteral("insInscriptionZadaruvorudRespFormation");
const QString kRowSolde = QStringLiteral("insInscriptionZadaruvorudSoldeRestant");

struct RowDef
{
    const char* name;
    const char* field;
    InspectorRow::Kind kind;
    bool button;
    const char* caption;
};
// the inspector's rows, in the order shown
const RowDef kRows[] = {
    {"insInscriptionZadaruvorudTypeEntreprise", "lkTypeEntreprise", InspectorRow::Lookup, false,
     QT_TRANSLATE_NOOP("InscriptionsPage", "Company type")},
    {"insInscriptionZadaruvorudNomEntreprise", "NomEntreprise", InspectorRow::PopupGrid, false,
     QT_TRANSLATE_NOOP("InscriptionsPage", "Company")},
    {"insInscriptionZadaruvorudAdresse", "Adresse", InspectorRow::Text, false,
     QT_TRANSLATE_NOOP("InscriptionsPage", "Address")},
    {"insInscriptionZadaruvorudVille", "Ville", InspectorRow::Text, false,
     QT_TRANSLATE_NOOP("InscriptionsPage", "City")},
    {"insInscriptionZadaruvorudCodePostal", "CodePostal", InspectorRow::Text, false,
     QT_TRANSLATE_NOOP("InscriptionsPage", "Postal code")},
    {"insInscriptionZadaruvorudAdresseFac", "AdresseFac", InspectorRow::Text, false,
     QT_TRANSLATE_NOOP("InscriptionsPage", "Billing address")},
    {"insInscriptionZadaruvorudVilleFac", "VilleFac", InspectorRow::Text, false,
     QT_TRANSLATE_NOOP("InscriptionsPage", "Billing city")},
    {"insInscriptionZadaruvorudCodePostalFac", "CodePostalFac", InspectorRow::Text, false,
     QT_TRANSLATE_NOOP("InscriptionsPage", "Billing postal code")},
    {"insInscriptionZadaruvorudRespFormation", "RespFormation", InspectorRow::PopupGrid, true,
     QT_TRANSLATE_NOOP("InscriptionsPage", "Training manager")},
    {"insInscriptionZadaruvorudTelResponsable", "TelResponsable", InspectorRow::Text, false,
     QT_TRANSLATE_NOOP("InscriptionsPage", "Manager's telephone")},
    {"insInscriptionZadaruvorudPosteTelContact", "PosteTelContact", InspectorRow::Text, false,
     QT_TRANSLATE_NOOP("InscriptionsPage", "Manager's extension")},
    {"insInscriptionZadaruvorudEmailContact", "EmailContact", InspectorRow::Text, false,
     QT_TRANSLATE_NOOP("InscriptionsPage", "Manager's e-mail")},
    {"insInscriptionZadaruvorudTelecopie", "Telecopie", InspectorRow::Text, false,
     QT_TRANSLATE_NOOP("InscriptionsPage", "Fax")},
    {"insInscriptionZadaruvorudMontantPaye", "MontantPaye", InspectorRow::Currency, false,
     QT_TRANSLATE_NOOP("InscriptionsPage", "Amount paid")},
    {"insInscriptionZadaruvorudSoldeRestant", "SoldeRestant", InspectorRow::Currency, true,
     QT_TRANSLATE_NOOP("InscriptionsPage", "Balance due")},
    {"insInscriptionZadaruvorudModePaiement", "lkModePaiement", InspectorRow::Lookup, false,
     QT_TRANSLATE_NOOP("InscriptionsPage", "Payment method")},
};

// The registrations of the current seminar, as the data module defines them.
const QStringList& sqlParSeminaire()
{
    static const QStringList sql{QStringLiteral("SELECT * FROM \"tblEntreprise\""),
                                 QStringLiteral("WHERE \"NoSeminaire\" = :NoSeminaire")};
    return sql;
}

bool hasRow(const Dataset* ds)
{
    return ds->isActive() && ds->currentRow() >= 0;
}

// A pending edit is saved before the list is reloaded, so nothing typed is lost.
} // namespace

InscriptionsPage::InscriptionsPage(SeminairesPage* seminaires, QWidget* parent)
    : QWidget(parent), dm(qzDM()), m_seminaires(seminaires)
{
    setObjectName(QStringLiteral("InscriptionsPage"));
    DataSource* src = dm->dataSource(QStringLiteral("dsEntrepriseDS"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* split = new QSplitter(Qt::Vertical, this);
    lay->addWidget(split);

    // top: the companies registered, by seminar or all
    auto* haut = new QWidget(split);
    auto* lh = new QVBoxLayout(haut);
    lh->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    m_btnAfficher = new QPushButton(haut);
    m_btnAfficher->setObjectName(QStringLiteral("btnAfficherZadaruvorud"));
    m_btnImprimer = new QPushButton(haut);
    m_btnImprimer->setObjectName(QStringLiteral("btnImprimerListeZadaruvorud"));
    m_btnExporter = new QPushButton(haut);
    m_btnExporter->setObjectName(QStringLiteral("btnExporterZadaruvorud"));
    bar->addWidget(m_btnAfficher);
    bar->addStretch(1);
    bar->addWidget(m_btnImprimer);
    bar->addWidget(m_btnExporter);
    lh->addLayout(bar);
    m_pgRech = new QTabWidget(haut);
    m_pgRech->setObjectName(QStringLiteral("PgRechZadaruvorud"));
    auto grille = [&](const char* tab, const char* name) {
        auto* t = new QWidget;
        t->setObjectName(QString::fromLatin1(tab));
        auto* l = new QVBoxLayout(t);
        l->setContentsMargins(0, 0, 0, 0);
        auto* g = new Grid(t);
        g->setObjectName(QString::fromLatin1(name));
        g->setReadOnly(true);
        g->setKeyField(QStringLiteral("NoEntreprise"));
        g->setDataSource(src);
        l->addWidget(g);
        m_pgRech->addTab(t, QString());
        return g;
    };
    m_liste = grille("TabEntrepriseParSeminaire", "GrilleListeZadaruvorud");
    m_liste->setColumns({QStringLiteral("NomEntreprise"), QStringLiteral("RespFormation"),
                         QStringLiteral("MontantPaye"), QStringLiteral("SoldeRestant")});
    m_listeToutes = grille("TabToutesEntreprises", "GrilleListeAllZadaruvorud");
    m_listeToutes->setColumns({QStringLiteral("NoSeminaire"), QStringLiteral("NomEntreprise"),
                               QStringLiteral("RespFormation"), QStringLiteral("MontantPaye"),
                               QStringLiteral("SoldeRestant")});
    lh->addWidget(m_pgRech, 1);

    // bottom: the registration and its participants, or its confirmation letter
    m_pgZadaruvorud = new QTabWidget(split);
    m_pgZadaruvorud->setObjectName(QStringLiteral("PgZadaruvorud"));
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabZadaruvorud"));
    auto* lt = new QHBoxLayout(tab);
    lt->setContentsMargins(2, 2, 2, 2);
    auto* split2 = new QSplitter(Qt::Horizontal, tab);
    lt->addWidget(split2);
    auto* entreprise = new QWidget(split2);
    auto* le = new QVBoxLayout(entreprise);
    le->setContentsMargins(0, 0, 0, 0);
    m_pgInfo = new QTabWidget(entreprise);
    m_pgInfo->setObjectName(QStringLiteral("PgInfoEntreprise"));
    auto* tabInfo = new QWidget;
    tabInfo->setObjectName(QStringLiteral("TabInfoEntreprise"));
    auto* li = new QVBoxLayout(tabInfo);
    li->setContentsMargins(0, 0, 0, 0);
    m_ins = new RecordInspector(tabInfo);
    m_ins->setObjectName(QStringLiteral("insInscriptionZadaruvorud"));
    m_ins->setDividerPos(140);
    m_ins->setDataSource(src);
    for (const RowDef& r : kRows)
        m_ins->addRow(QString::fromLatin1(r.name), QString::fromLatin1(r.field), QString(), r.kind,
                      r.button);
    // a new company's name and a new training manager are typed; known ones are picked
    for (const QString& name : {kRowNom, kRowResp}) {
        LookupBox* box = m_ins->row(name)->lookupBox();
        box->setEditable(true);
        box->setDataField(src, m_ins->row(name)->fieldName());
    }
    m_ins->setRowList(kRowNom, dm->dataSource(QStringLiteral("dsNomEntrepriseDS")),
                      QStringLiteral("NomEntreprise"));
    m_ins->setRowList(kRowResp, dm->dataSource(QStringLiteral("dsRespFormationDS")),
                      QStringLiteral("RespFormation"));
    li->addWidget(m_ins);
    auto* tabNotes = new QWidget;
    tabNotes->setObjectName(QStringLiteral("TabNotesEntreprise"));
    auto* ln = new QVBoxLayout(tabNotes);
    ln->setContentsMargins(0, 0, 0, 0);
    m_remarques = new DbMemo(tabNotes);
    m_remarques->setObjectName(QStringLiteral("RemarquesEntreprise"));
    m_remarques->bind(src, QStringLiteral("Remarques"));
    ln->addWidget(m_remarques);
    m_pgInfo->addTab(tabInfo, QString());
    m_pgInfo->addTab(tabNotes, QString());
    le->addWidget(m_pgInfo, 1);
    m_nav = new Navigator(entreprise);
    m_nav->setObjectName(QStringLiteral("NavZadaruvorud"));
    m_nav->setDataSource(src);
    m_nav->deleteQuestionFor = &SuppressionsInscriptions::questionEntreprise;
    le->addWidget(m_nav);

    m_participants = new InscriptionParticipants(
        [this] {
            return m_seminaires ? m_seminaires->record()->texteRangee(
                                      QStringLiteral("insSeminairesNomCours"))
                                : QString();
        },
        [this] { return NomEntrepriseAffiche(); }, split2);
    split2->setStretchFactor(0, 1);
    split2->setStretchFactor(1, 1);

    m_tabConfirmation = new QWidget;
    m_tabConfirmation->setObjectName(QStringLiteral("TabConfirmationCours"));
    new QVBoxLayout(m_tabConfirmation);
    m_pgZadaruvorud->addTab(tab, QString());
    m_pgZadaruvorud->addTab(m_tabConfirmation, QString());
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 3);

    connect(m_ins, &RecordInspector::popup, this, [this](const QString& row) {
        if (row == kRowNom)
            insInscriptionZadaruvorudNomEntreprisePopup();
        else if (row == kRowResp)
            insInscriptionZadaruvorudRespFormationPopup();
    });
    connect(m_ins, &RecordInspector::editButtonClicked, this, [this](const QString& row) {
        if (row == kRowResp)
            insInscriptionZadaruvorudRespFormationEditButtonClick();
        else if (row == kRowSolde)
            insInscriptionZadaruvorudSoldeRestantEditButtonClick();
    });
    connect(m_ins, &RecordInspector::closeUp, this, [this](const QString& row, bool chosen) {
        if (row == kRowResp) insInscriptionZadaruvorudRespFormationCloseUp(chosen);
    });
    // the contact picked, before writing the manager's name reloads the box
    connect(m_ins->row(kRowResp)->lookupBox(), qOverload<int>(&QComboBox::activated), this,
            [this](int i) { m_contactChoisi = i; });
    connect(m_btnAfficher, &QPushButton::clicked, this,
            &InscriptionsPage::btnAfficherZadaruvorudClick);
    connect(m_btnImprimer, &QPushButton::clicked, this,
            &InscriptionsPage::btnImprimerListeZadaruvorudClick);
    connect(m_btnExporter, &QPushButton::clicked, this,
            &InscriptionsPage::btnExporterZadaruvorudClick);
    connect(m_pgRech, &QTabWidget::currentChanged, this,
            &InscriptionsPage::PgRechZadaruvorudChange);
    connect(m_liste, &Grid::doubleClicked, this, &InscriptionsPage::GrilleListeZadaruvorudDblClick);

    // participants belong to a saved company registration
    auto majParticipants = [this] {
        Dataset* e = dm->EntrepriseDS;
        m_participants->setEnabled(hasRow(e) && !e->value(QStringLiteral("NoEntreprise")).isNull());
    };
    connect(dm->EntrepriseDS, &Dataset::currentRowChanged, this, majParticipants);
    connect(dm->EntrepriseDS, &Dataset::stateChanged, this, majParticipants);
    connect(dm->EntrepriseDS, &Dataset::posted, this, majParticipants);
    majParticipants();
    dm->EntrepriseDS->onNewRecord = [this](Dataset&) { rattacherAuSeminaire(); };

    TComponentPrinter* printer = TComponentPrinter::instance();
    printer->addLink(QStringLiteral("ImprimerGrilleListeZadaruvorud"), m_liste);
    printer->setLinkTitle(QStringLiteral("ImprimerGrilleListeZadaruvorud"), [this] {
        const QString seminaire = m_seminaires ? m_seminaires->seminaireAffiche() : QString();
        return seminaire.isEmpty() ? tr("Registered companies")
                                   : tr("Registered companies — %1").arg(seminaire);
    });
    printer->addLink(QStringLiteral("ImprimerGrilleListeAllZadaruvorud"), m_listeToutes);
    printer->setLinkTitle(QStringLiteral("ImprimerGrilleListeAllZadaruvorud"),
                          [] { return tr("All companies"); });
    PgRechZadaruvorudChange(m_pgRech->currentIndex());
    retranslateUi();
}

InscriptionsPage::~InscriptionsPage()
{
    if (dm) dm->EntrepriseDS->onNewRecord = nullptr;
}

void InscriptionsPage::retranslateUi()
{
    for (const RowDef& r : kRows)
        if (InspectorRow* row = m_ins->row(QString::fromLatin1(r.name)))
            row->setCaption(tr(r.caption));
    m_btnAfficher->setText(tr("Show"));
    m_btnImprimer->setText(tr("Print"));
    m_btnExporter->setText(tr("Export"));
    m_pgRech->setTabText(0, tr("Companies of the seminar"));
    m_pgRech->setTabText(1, tr("All registrations"));
    m_pgZadaruvorud->setTabText(0, tr("Registration"));
    m_pgZadaruvorud->setTabText(1, tr("Course confirmation"));
    m_pgInfo->setTabText(0, tr("Company"));
    m_pgInfo->setTabText(1, tr("Remarks"));
    for (Grid* g : {m_liste, m_listeToutes}) {
        g->setColumnTitle(QStringLiteral("NoSeminaire"), tr("Seminar"));
        g->setColumnTitle(QStringLiteral("NomEntreprise"), tr("Company"));
        g->setColumnTitle(QStringLiteral("RespFormation"), tr("Training manager"));
        g->setColumnTitle(QStringLiteral("MontantPaye"), tr("Amount paid"));
        g->setColumnTitle(QStringLiteral("SoldeRestant"), tr("Balance due"));
    }
}

void InscriptionsPage::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(e);
}

QString InscriptionsPage::NomEntrepriseAffiche() const
{
    return m_ins->row(kRowNom)->text();
}

void InscriptionsPage::rattacherAuSeminaire()
{
    // a registration made while every seminar's companies are listed still belongs to the
    // current seminar
    Dataset* e = dm->EntrepriseDS;
    if (!e->value(QStringLiteral("NoSeminaire")).isNull() || !m_seminaires) return;
    const int n = m_seminaires->NoSeminaireCourant();
    if (n >= 0) e->setValue(QStringLiteral("NoSeminaire"), n);
}

void InscriptionsPage::insInscriptionZadaruvorudNomEntreprisePopup()
{
    try {
        dm->RefreshCombo(dm->lkNomEntrepriseDS);
        // the list opens its cursor only: a screenful of names for the drop-down to show,
        // the rest as it scrolls
        dm->lkNomEntrepriseDS->fetchMore(2 * m_ins->row(kRowNom)->lookupBox()->maxVisibleItems());
    } catch (const fb::Error&) {
        // the list stays as it was read last
    }
}

void InscriptionsPage::contactsEntreprise(bool toutesColonnes)
{
    const QString select =
        toutesColonnes
            ? QStringLiteral("SELECT * FROM \"tblEntreprise\"")
            : QStringLiteral(
                  "SELECT DISTINCT \"Adresse\", \"Ville\", \"CodePostal\", \"AdresseFac\", "
                  "\"VilleFac\", "
                  "\"CodePostalFac\", \"RespFormation\", \"TelResponsable\", \"EmailContact\", "
                  "\"PosteTelContact\", \"Telecopie\" FROM \"tblEntreprise\"");
    Dataset* lk = dm->lkRespFormationDS;
    const QStringList sqlAvant = lk->sql();
    const QVariant nomAvant = lk->param(QStringLiteral("NomEntreprise"));
    try {
        dm->RemplacerSQL(lk, select, QStringLiteral("WHERE \"NomEntreprise\" = :NomEntreprise"));
        lk->setParam(QStringLiteral("NomEntreprise"), NomEntrepriseAffiche());
        lk->open();
    } catch (const fb::Error&) {
        // silent, and the row keeps the list it had
        try {
            lk->setSql(sqlAvant);
            lk->setParam(QStringLiteral("NomEntreprise"), nomAvant);
            lk->open();
        } catch (const fb::Error&) {
        }
    }
    m_contactChoisi = -1;
}

void InscriptionsPage::insInscriptionZadaruvorudRespFormationPopup()
{
    if (m_popupParBouton) {
        m_popupParBouton = false; // opened by the row's button on every registration
        return;
    }
    contactsEntreprise(false);
}

void InscriptionsPage::insInscriptionZadaruvorudRespFormationEditButtonClick()
{
    contactsEntreprise(true);
    LookupBox* box = m_ins->row(kRowResp)->lookupBox();
    if (!box->isVisible()) return;
    m_popupParBouton = true;
    box->showPopup();
}

void InscriptionsPage::insInscriptionZadaruvorudRespFormationCloseUp(bool withChoice)
{
    if (!withChoice) return;
    Dataset* lk = dm->lkRespFormationDS;
    Dataset* e = dm->EntrepriseDS;
    const int row = m_contactChoisi;
    if (!lk->isActive() || row < 0 || row >= lk->rowCount() || !e->isActive()) return;
    lk->setCurrentRow(row);
    static const char* const copies[] = {"RespFormation", "TelResponsable", "PosteTelContact",
                                         "Telecopie",     "EmailContact",   "Adresse",
                                         "Ville",         "CodePostal",     "AdresseFac",
                                         "VilleFac",      "CodePostalFac"};
    try {
        dm->EditerSource(dm->dataSource(QStringLiteral("dsEntrepriseDS")));
        for (const char* c : copies) {
            const QString col = QString::fromLatin1(c);
            const Field* f = lk->field(col);
            const QVariant v = lk->value(col);
            // as if typed: the shown text, a null as empty text
            e->setValue(col, f ? DatasetModel::displayText(*f, v) : v.toString());
        }
    } catch (const fb::Error& err) {
        Dialogs::message(err.text());
    }
}

void InscriptionsPage::insInscriptionZadaruvorudSoldeRestantEditButtonClick()
{
    Dataset* e = dm->EntrepriseDS;
    InspectorRow* row = m_ins->row(kRowSolde);
    if (!hasRow(e) || !row->link() || !row->link()->canEdit()) return;
    if (!m_calculatrice) {
        m_calculatrice = new CalculatricePopup(this);
        m_calculatrice->setObjectName(QStringLiteral("CalculatriceSoldeRestant"));
        connect(m_calculatrice, &CalculatricePopup::valeurAcceptee, this, [this](double v) {
            if (FieldLink* l = m_ins->row(kRowSolde)->link()) l->write(v);
        });
    }
    QWidget* ed = row->editor();
    m_calculatrice->ouvrir(e->value(QStringLiteral("SoldeRestant")).toDouble(),
                           ed->mapToGlobal(QPoint(0, ed->height())));
}

void InscriptionsPage::btnAfficherZadaruvorudClick()
{
    Dataset* e = dm->EntrepriseDS;
    if (!saveEdits(e)) return;
    try {
        dm->RemplacerSQL(e, QStringLiteral("SELECT * FROM \"tblEntreprise\""));
        e->open();
    } catch (const fb::Error&) {
        e->discardEdits();
        Dialogs::message(cat::strException);
    }
}

void InscriptionsPage::btnImprimerListeZadaruvorudClick()
{
    ImprimerLien(m_pgRech->currentIndex() == 0
                     ? QStringLiteral("ImprimerGrilleListeZadaruvorud")
                     : QStringLiteral("ImprimerGrilleListeAllZadaruvorud"));
}

void InscriptionsPage::btnExporterZadaruvorudClick()
{
    if (m_pgRech->currentIndex() == 0) ExporterListe(m_liste);
}

void InscriptionsPage::PgRechZadaruvorudChange(int index)
{
    m_btnAfficher->setEnabled(index != 0);
    if (index != 0) return;
    // back on the seminar's companies: the list follows the current seminar again
    Dataset* e = dm->EntrepriseDS;
    if (e->sql() == sqlParSeminaire() || !saveEdits(e)) return;
    try {
        dm->RemplacerSQL(e, sqlParSeminaire().at(0), sqlParSeminaire().at(1));
        e->open();
    } catch (const fb::Error&) {
        e->discardEdits();
        Dialogs::message(cat::strException);
    }
}

void InscriptionsPage::GrilleListeZadaruvorudDblClick()
{
    m_pgZadaruvorud->setCurrentWidget(m_tabConfirmation);
}

void InscriptionsPage::GrilleListeClasseDblClick()
{
    ImprimerLien(QStringLiteral("ImprimerGrilleListeClasse"));
}
