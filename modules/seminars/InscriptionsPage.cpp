/*
 * Builds the registrations page: a top pane listing the companies registered for the current
 * seminar or for every seminar, and a bottom pane with the selected registration's company
 * inspector, remarks, participants panel and course confirmation tab, all bound to
 * dm->EntrepriseDS. PageLists runs the two declared lists; this page adds the behaviour around
 * them: a new registration is attached to the current seminar, the participants panel is enabled
 * only on a saved registration, and the training manager row picks among the contacts of the
 * company named in the inspector. The constructor's order matters: relier() calls
 * PgRechZadaruvorudChange(), which uses m_listeSeminaire, so declarerListes() must run before it.
 */
#include "InscriptionsPage.h"

#include "SuppressionsInscriptions.h"

#include "CalculatricePopup.h"
#include "DbControls.h"
#include "Grid.h"
#include "InscriptionParticipants.h"
#include "LookupBox.h"
#include "Navigator.h"
#include "PageBuilder.h"
#include "PageLists.h"
#include "RecordInspector.h"
#include "Refusals.h"
#include "SeminaireCourant.h"
#include "TqzDM.h"
#include "dataset/DatasetModel.h"

#include <QPushButton>
#include <QTabWidget>

namespace {
// Row names that the inspector's popup, edit-button and close-up signals are dispatched on; each
// must equal a name in kRows, or its handler is never reached.
const QString kRowNom = QStringLiteral("insInscriptionZadaruvorudNomEntreprise");
const QString kRowResp = QStringLiteral("insInscriptionZadaruvorudRespFormation");
const QString kRowSolde = QStringLiteral("insInscriptionZadaruvorudSoldeRestant");

// the inspector's rows, in the order shown
const page::Row kRows[] = {
    {"insInscriptionZadaruvorudTypeEntreprise", "lkTypeEntreprise",
     QT_TRANSLATE_NOOP("InscriptionsPage", "Company type"), InspectorRow::Lookup},
    {"insInscriptionZadaruvorudNomEntreprise", "NomEntreprise",
     QT_TRANSLATE_NOOP("InscriptionsPage", "Company"), InspectorRow::PopupGrid},
    {"insInscriptionZadaruvorudAdresse", "Adresse",
     QT_TRANSLATE_NOOP("InscriptionsPage", "Address")},
    {"insInscriptionZadaruvorudVille", "Ville", QT_TRANSLATE_NOOP("InscriptionsPage", "City")},
    {"insInscriptionZadaruvorudCodePostal", "CodePostal",
     QT_TRANSLATE_NOOP("InscriptionsPage", "Postal code")},
    {"insInscriptionZadaruvorudAdresseFac", "AdresseFac",
     QT_TRANSLATE_NOOP("InscriptionsPage", "Billing address")},
    {"insInscriptionZadaruvorudVilleFac", "VilleFac",
     QT_TRANSLATE_NOOP("InscriptionsPage", "Billing city")},
    {"insInscriptionZadaruvorudCodePostalFac", "CodePostalFac",
     QT_TRANSLATE_NOOP("InscriptionsPage", "Billing postal code")},
    {"insInscriptionZadaruvorudRespFormation", "RespFormation",
     QT_TRANSLATE_NOOP("InscriptionsPage", "Training manager"), InspectorRow::PopupGrid, true},
    {"insInscriptionZadaruvorudTelResponsable", "TelResponsable",
     QT_TRANSLATE_NOOP("InscriptionsPage", "Manager's telephone")},
    {"insInscriptionZadaruvorudPosteTelContact", "PosteTelContact",
     QT_TRANSLATE_NOOP("InscriptionsPage", "Manager's extension")},
    {"insInscriptionZadaruvorudEmailContact", "EmailContact",
     QT_TRANSLATE_NOOP("InscriptionsPage", "Manager's e-mail")},
    {"insInscriptionZadaruvorudTelecopie", "Telecopie",
     QT_TRANSLATE_NOOP("InscriptionsPage", "Fax")},
    {"insInscriptionZadaruvorudMontantPaye", "MontantPaye",
     QT_TRANSLATE_NOOP("InscriptionsPage", "Amount paid"), InspectorRow::Currency},
    {"insInscriptionZadaruvorudSoldeRestant", "SoldeRestant",
     QT_TRANSLATE_NOOP("InscriptionsPage", "Balance due"), InspectorRow::Currency, true},
    {"insInscriptionZadaruvorudModePaiement", "lkModePaiement",
     QT_TRANSLATE_NOOP("InscriptionsPage", "Payment method"), InspectorRow::Lookup},
};

// PgRechZadaruvorudChange() joins kSelect with "WHERE " + kParSeminaire to recognise the seminar
// list's SQL, so changing either string also changes when that list is shown again.
const QString kSelect = QStringLiteral("SELECT * FROM \"tblEntreprise\"");
const QString kParSeminaire = QStringLiteral("\"NoSeminaire\" = :NoSeminaire");

// True only for an open dataset positioned on a row; a current row of -1 counts as no row.
bool hasRow(const Dataset* ds)
{
    return ds->isActive() && ds->currentRow() >= 0;
}
} // namespace

InscriptionsPage::InscriptionsPage(TqzDM* dm, const SeminaireCourant* seminaire, QWidget* parent)
    : InscriptionsPage(PageContext::standard(dm), seminaire, parent)
{
}

InscriptionsPage::InscriptionsPage(const PageContext& context, const SeminaireCourant* seminaire,
                                   QWidget* parent)
    : QWidget(parent), dm(context.dm), m_lists(new PageLists(context, this)), m_seminaire(seminaire)
{
    page::PageBuilder ui(this, "InscriptionsPage", 0);
    page::Panel split = ui.split(Qt::Vertical);
    batirListes(split);
    batirFiche(split);
    // a seminar has a few companies and each a long record: the record gets the height
    split.setStretches({1, 5});
    relierFiche();
    declarerListes();
    relier();
}

void InscriptionsPage::batirListes(page::Panel& split)
{
    // top: the companies registered, by seminar or all
    DataSource* src = dm->source(dm->EntrepriseDS);
    // the list's buttons on the line its tabs leave free: the registration below needs
    // the height
    page::Tabs pgRech = split.tabs("PgRechZadaruvorud");
    m_pgRech = pgRech.widget();
    page::Panel bar = pgRech.corner();
    m_btnAfficher = bar.button("btnAfficherZadaruvorud", QT_TR_NOOP("Show"));
    // A fixed 12-pixel gap between Show and the Print and Export buttons.
    bar.add<QWidget>(nullptr)->setFixedWidth(12);
    m_btnImprimer = bar.button("btnImprimerListeZadaruvorud", QT_TR_NOOP("Print"));
    m_btnExporter = bar.button("btnExporterZadaruvorud", QT_TR_NOOP("Export"));
    m_liste = pgRech.tab("TabEntrepriseParSeminaire", QT_TR_NOOP("Companies of the seminar"))
                  .grid("GrilleListeZadaruvorud", src, "NoEntreprise",
                        {{"NomEntreprise", QT_TR_NOOP("Company")},
                         {"RespFormation", QT_TR_NOOP("Training manager")},
                         {"MontantPaye", QT_TR_NOOP("Amount paid")},
                         {"SoldeRestant", QT_TR_NOOP("Balance due")}});
    m_listeToutes = pgRech.tab("TabToutesEntreprises", QT_TR_NOOP("All registrations"))
                        .grid("GrilleListeAllZadaruvorud", src, "NoEntreprise",
                              {{"NoSeminaire", QT_TR_NOOP("Seminar")},
                               {"NomEntreprise", QT_TR_NOOP("Company")},
                               {"RespFormation", QT_TR_NOOP("Training manager")},
                               {"MontantPaye", QT_TR_NOOP("Amount paid")},
                               {"SoldeRestant", QT_TR_NOOP("Balance due")}});
}

void InscriptionsPage::batirFiche(page::Panel& split)
{
    // bottom: the registration and its participants, or its confirmation letter
    DataSource* src = dm->source(dm->EntrepriseDS);
    page::Tabs pgZadaruvorud = split.tabs("PgZadaruvorud");
    m_pgZadaruvorud = pgZadaruvorud.widget();
    page::Panel split2 =
        pgZadaruvorud.tab("TabZadaruvorud", QT_TR_NOOP("Registration"), 2).split(Qt::Horizontal);
    page::Panel entreprise = split2.column();
    page::Tabs pgInfo = entreprise.tabs("PgInfoEntreprise");
    m_ins = pgInfo.tab("TabInfoEntreprise", QT_TR_NOOP("Company"))
                .inspector("insInscriptionZadaruvorud", src, std::begin(kRows), std::end(kRows));
    m_ins->setDividerPos(140);
    m_remarques = pgInfo.tab("TabNotesEntreprise", QT_TR_NOOP("Remarks"))
                      .field<DbMemo>("RemarquesEntreprise", src, "Remarques");
    // the registrations' navigator on the line of the registration's tabs: it moves both
    // the record and its letter, and leaves the record the column's height
    m_nav = pgZadaruvorud.corner().navigator("NavZadaruvorud", src);
    // The navigator's delete asks the question SuppressionsInscriptions builds for a company
    // registration.
    m_nav->deleteQuestionFor = &SuppressionsInscriptions::questionEntreprise;
    // The panel gets a callback rather than a string, so each call reads the name the inspector
    // shows now, including text typed and not yet posted.
    m_participants = new InscriptionParticipants(
        dm, m_seminaire, [this] { return NomEntrepriseAffiche(); }, split2.widget());
    split2.add(m_participants);
    split2.setStretches({6, 5});
    m_tabConfirmation =
        pgZadaruvorud.tab("TabConfirmationCours", QT_TR_NOOP("Course confirmation")).widget();

    // a new company's name and a new training manager are typed; known ones are picked
    for (const QString& name : {kRowNom, kRowResp}) {
        // Editable boxes bound straight to the field: typed text becomes the new value, while
        // picking from the list chooses a known name.
        LookupBox* box = m_ins->row(name)->lookupBox();
        box->setEditable(true);
        box->setDataField(src, m_ins->row(name)->fieldName());
    }
    m_ins->setRowList(kRowNom, dm->source(dm->lkNomEntrepriseDS), QStringLiteral("NomEntreprise"));
    m_ins->setRowList(kRowResp, dm->source(dm->lkRespFormationDS), QStringLiteral("RespFormation"));
}

void InscriptionsPage::relierFiche()
{
    // One popup signal serves every row; rows other than these two are ignored.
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

    // participants belong to a saved company registration
    auto majParticipants = [this] {
        // A new registration has a null NoEntreprise, so the panel stays disabled while one is
        // inserted and is enabled once the posted row carries a number.
        Dataset* e = this->dm->EntrepriseDS;
        m_participants->setEnabled(hasRow(e) && !e->value(QStringLiteral("NoEntreprise")).isNull());
    };
    connect(dm->EntrepriseDS, &Dataset::currentRowChanged, this, majParticipants);
    connect(dm->EntrepriseDS, &Dataset::stateChanged, this, majParticipants);
    connect(dm->EntrepriseDS, &Dataset::posted, this, majParticipants);
    // Called once now, because none of the three signals fires for the row already current.
    majParticipants();
    // The dataset holds a single onNewRecord hook; the destructor clears it.
    dm->EntrepriseDS->onNewRecord = [this](Dataset&) { rattacherAuSeminaire(); };
}

void InscriptionsPage::declarerListes()
{
    // the companies of the current seminar, as the data module defines them (the seminar
    // list sets their seminar), and every registration of every seminar
    DeclaredList parSeminaire;
    parSeminaire.grid = m_liste;
    parSeminaire.dataset = dm->EntrepriseDS;
    parSeminaire.select = kSelect;
    parSeminaire.condition = kParSeminaire;
    parSeminaire.printLink = "ImprimerGrilleListeZadaruvorud";
    parSeminaire.titleOf = [this] {
        const QString seminaire = m_seminaire->libelle();
        return seminaire.isEmpty() ? tr("Registered companies")
                                   : tr("Registered companies — %1").arg(seminaire);
    };
    // Kept so the Export button and the tab change can reach the seminar list again.
    m_listeSeminaire = &m_lists->add(std::move(parSeminaire));

    DeclaredList toutes;
    toutes.grid = m_listeToutes;
    toutes.dataset = dm->EntrepriseDS;
    toutes.select = kSelect;
    toutes.printLink = "ImprimerGrilleListeAllZadaruvorud";
    toutes.titleContext = "InscriptionsPage";
    toutes.title = QT_TR_NOOP("All companies");
    m_lists->add(std::move(toutes));
    // Show is for every registration (the seminar's own follow the seminar list)
    m_lists->bindTabs(m_pgRech, m_btnAfficher, m_btnImprimer);
    // only the seminar's companies are exported
    connect(m_btnExporter, &QPushButton::clicked, this, [this] {
        // On the all-registrations tab, Export does nothing.
        if (m_pgRech->currentIndex() == 0) m_lists->exportList(*m_listeSeminaire);
    });
}

void InscriptionsPage::relier()
{
    connect(m_pgRech, &QTabWidget::currentChanged, this,
            &InscriptionsPage::PgRechZadaruvorudChange);
    connect(m_liste, &Grid::doubleClicked, this, &InscriptionsPage::GrilleListeZadaruvorudDblClick);
    // Sets the Show button and the list for the tab open at start, as a tab change would.
    PgRechZadaruvorudChange(m_pgRech->currentIndex());
}

InscriptionsPage::~InscriptionsPage()
{
    // The hook captures this page, so it is cleared before the page goes; dm is checked first.
    if (dm) dm->EntrepriseDS->onNewRecord = nullptr;
}

QString InscriptionsPage::NomEntrepriseAffiche() const
{
    // The inspector row's text, which may be typed and unsaved; the contact lists and the
    // participants' pick list filter on it.
    return m_ins->row(kRowNom)->text();
}

void InscriptionsPage::rattacherAuSeminaire()
{
    // a registration made while every seminar's companies are listed still belongs to the
    // current seminar
    Dataset* e = dm->EntrepriseDS;
    // A seminar already set is kept. Example: with seminar 12 current, a record added on the
    // all-registrations tab gets NoSeminaire 12; with numero() below 0 the field stays null.
    if (!e->value(QStringLiteral("NoSeminaire")).isNull()) return;
    const int n = m_seminaire->numero();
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

// Loads the training manager list for the company shown: with toutesColonnes, every registration
// of the company, one row each; otherwise DISTINCT contact columns, so identical contacts appear
// once.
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
    // The SQL and parameter in use, put back when the new query fails so the row keeps a working
    // list.
    const QStringList sqlAvant = lk->sql();
    const QVariant nomAvant = lk->param(QStringLiteral("NomEntreprise"));
    try {
        lk->close();
        lk->setSql({select, QStringLiteral("WHERE \"NomEntreprise\" = :NomEntreprise")});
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
    // The list's rows changed, so a pick made before no longer points at the same contact.
    m_contactChoisi = -1;
}

void InscriptionsPage::insInscriptionZadaruvorudRespFormationPopup()
{
    // The edit button has just loaded the full list and opens the popup itself; reloading the
    // distinct list here would replace it, so this popup is skipped once.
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
    // The flag is set only when showPopup() follows; set for a hidden box, it would make the
    // user's next popup skip its reload.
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
    // row is -1 when nothing was activated since the list was last loaded; an index past
    // rowCount() is also refused.
    if (!lk->isActive() || row < 0 || row >= lk->rowCount() || !e->isActive()) return;
    lk->setCurrentRow(row);
    static const char* const copies[] = {"RespFormation", "TelResponsable", "PosteTelContact",
                                         "Telecopie",     "EmailContact",   "Adresse",
                                         "Ville",         "CodePostal",     "AdresseFac",
                                         "VilleFac",      "CodePostalFac"};
    try {
        // The registration is put in edit and its fields are overwritten; nothing is posted here,
        // so the user saves or cancels.
        dm->EditerSource(dm->source(e));
        for (const char* c : copies) {
            const QString col = QString::fromLatin1(c);
            const Field* f = lk->field(col);
            const QVariant v = lk->value(col);
            // as if typed: the shown text, a null as empty text
            e->setValue(col, f ? DatasetModel::displayText(*f, v) : v.toString());
        }
    } catch (const fb::Error& err) {
        // Fields written before the failure keep their new values.
        Refusals::show(err, e);
    }
}

void InscriptionsPage::insInscriptionZadaruvorudSoldeRestantEditButtonClick()
{
    Dataset* e = dm->EntrepriseDS;
    InspectorRow* row = m_ins->row(kRowSolde);
    // Nothing opens without a current registration or when the row's field cannot be edited.
    if (!hasRow(e) || !row->link() || !row->link()->canEdit()) return;
    // Created once and reused; the connection is made once, and the accepted value is written
    // through the row's link as found at acceptance.
    if (!m_calculatrice) {
        m_calculatrice = new CalculatricePopup(this);
        m_calculatrice->setObjectName(QStringLiteral("CalculatriceSoldeRestant"));
        connect(m_calculatrice, &CalculatricePopup::valeurAcceptee, this, [this](double v) {
            if (FieldLink* l = m_ins->row(kRowSolde)->link()) l->write(v);
        });
    }
    QWidget* ed = row->editor();
    // Opens on the stored balance, just below the editor's bottom-left corner.
    m_calculatrice->ouvrir(e->value(QStringLiteral("SoldeRestant")).toDouble(),
                           ed->mapToGlobal(QPoint(0, ed->height())));
}

void InscriptionsPage::PgRechZadaruvorudChange(int index)
{
    // Show is for the all-registrations tab only; tab 0 follows the seminar list.
    m_btnAfficher->setEnabled(index != 0);
    if (index != 0) return;
    // back on the seminar's companies: the list follows the current seminar again
    const QStringList parSeminaire{kSelect, QStringLiteral("WHERE ") + kParSeminaire};
    // The list is reloaded only when the dataset still holds another query, such as the
    // all-registrations one, so returning to tab 0 without a change costs no query.
    if (dm->EntrepriseDS->sql() != parSeminaire) m_lists->show(*m_listeSeminaire);
}

void InscriptionsPage::GrilleListeZadaruvorudDblClick()
{
    // The double-clicked row is already current, so the confirmation tab shows that registration.
    m_pgZadaruvorud->setCurrentWidget(m_tabConfirmation);
}
