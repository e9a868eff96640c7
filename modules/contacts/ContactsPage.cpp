#include "ContactsPage.h"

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

#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {
const char* const kLienAppelsContact = "ImprimerGrilleAppelsContact";
const char* const kLienListeContacts = "ImprimerGrilleListeContacts";
const char* const kLienTousAppels = "ImprimerGrilleTousAppels";

} // namespace

ContactsPage::ContactsPage(TqzDM* dm, QWidget* parent) : QWidget(parent), dm(dm)
{
    DataSource* contacts = dm->dataSource(QStringLiteral("dsContactsDS"));
    DataSource* appels = dm->dataSource(QStringLiteral("dsAppelsDS"));
    DataSource* suivi = dm->dataSource(QStringLiteral("dsSuiviDS"));

    page::PageBuilder ui(this, "ContactsPage", 0);
    page::Tabs pg = ui.tabs("PgContacts");
    m_pg = pg.widget();

    // --- one contact, its calls and their follow-ups
    page::Panel tab = pg.tab("TabContact", QT_TR_NOOP("Contact"), 4);
    page::Panel bar = tab.row();
    bar.label(QT_TR_NOOP("Search by"));
    m_critere = bar.add<LookupBox>("cboCritere");
    m_critere->setMinimumContentsLength(16);
    bar.label(QT_TR_NOOP("Value"));
    m_valeurs = bar.add<LookupBox>("cboValeurs", 1);
    m_valeurs->setMinimumContentsLength(30);
    bar.stretch();
    page::Panel split = tab.split(Qt::Vertical);
    page::Panel fiche = split.column();
    fiche.inspector(
        "InsContacts", contacts,
        {{"InsContactsNomContact", "NomContact", QT_TR_NOOP("Last name")},
         {"InsContactsPrenomContact", "PrenomContact", QT_TR_NOOP("First name")},
         {"InsContactsNomComplet", "NomComplet", QT_TR_NOOP("Full name")},
         {"InsContactsEntreprise", "Entreprise", QT_TR_NOOP("Company")},
         {"InsContactsProfession", "Profession", QT_TR_NOOP("Position")},
         {"InsContactsTelContact", "TelContact", QT_TR_NOOP("Telephone")},
         {"InsContactsFaxContact", "FaxContact", QT_TR_NOOP("Fax")},
         {"InsContactsCellContact", "CellContact", QT_TR_NOOP("Mobile")},
         {"InsContactsEmailContact", "EmailContact", QT_TR_NOOP("E-mail")},
         {"InsContactsNoCivique", "NoCivique", QT_TR_NOOP("Street number")},
         {"InsContactsRue", "Rue", QT_TR_NOOP("Street")},
         {"InsContactsSuite", "Suite", QT_TR_NOOP("Suite")},
         {"InsContactsVille", "Ville", QT_TR_NOOP("City")},
         {"InsContactsCodePostal", "CodePostal", QT_TR_NOOP("Postal code")},
         {"InsContactsPays", "Pays", QT_TR_NOOP("Country")},
         {"InsContactsEstClient", "EstClient", QT_TR_NOOP("Customer"), InspectorRow::CheckBox},
         {"InsContactsReferePar", "ReferePar", QT_TR_NOOP("Referred by")}});
    fiche.navigator("NavContacts", contacts);

    page::Panel detail = split.split(Qt::Horizontal);
    page::Panel colAppels = detail.column();
    colAppels.label(QT_TR_NOOP("Calls"));
    m_appels = colAppels.grid("GrilleAppels", appels, "NoAppel",
                              {{"NoAppel", QT_TR_NOOP("Call")},
                               {"NoContact", QT_TR_NOOP("Contact")},
                               {"DateAppel", QT_TR_NOOP("Date")},
                               {"AppelRecuPar", QT_TR_NOOP("Taken by")},
                               {"FaireSuivreA", QT_TR_NOOP("Passed on to")},
                               {"MotifAppel", QT_TR_NOOP("Reason")}},
                              page::Access::Editable);
    page::Panel barAppels = colAppels.row();
    barAppels.navigator("NavAppels", appels);
    QPushButton* imprimerAppels = barAppels.button("btnImprimerListeAppels", QT_TR_NOOP("Print"));
    barAppels.stretch();

    page::Panel colSuivi = detail.column();
    page::Tabs pgSuivi = colSuivi.tabs("PgSuivi");
    m_pgSuivi = pgSuivi.widget();
    page::Panel entree = pgSuivi.tab("TabSuivi", QT_TR_NOOP("Follow-up"), 4);
    page::Form form = entree.form();
    form.field<DbDateEdit>(QT_TR_NOOP("Date"), "DateSuivi", suivi, "DateSuivi");
    form.field<DbEdit>(QT_TR_NOOP("Done by"), "SuiviEffectuePar", suivi, "SuiviEffectuePar");
    form.field<DbCheckBox>(QT_TR_NOOP("Done"), "chkSuiviEffectue", suivi, "SuiviEffectue");
    form.field<DbEdit>(QT_TR_NOOP("Next action"), "ProchaineAction", suivi, "ProchaineAction");
    form.field<DbDateEdit>(QT_TR_NOOP("Next action on"), "DateProchaineAction", suivi,
                           "DateProchaineAction");
    page::Tabs pgDetail = entree.tabs("PgDetailSuivi");
    pgDetail.tab("TabDescriptionSuivi", QT_TR_NOOP("Description"))
        .field<DbMemo>("DescriptionSuivi", suivi, "Description");
    pgDetail.tab("TabNotesSuivi", QT_TR_NOOP("Notes")).field<DbMemo>("NotesSuivi", suivi, "Notes");
    m_suivi = pgSuivi.tab("TabListeSuivi", QT_TR_NOOP("Follow-ups"))
                  .grid("GrilleSuivi", suivi, "NoSuivi",
                        {{"NoSuivi", QT_TR_NOOP("Follow-up")},
                         {"NoAppel", QT_TR_NOOP("Call")},
                         {"SuiviEffectuePar", QT_TR_NOOP("Done by")},
                         {"DateSuivi", QT_TR_NOOP("Date")},
                         {"Description", QT_TR_NOOP("Description")},
                         {"ProchaineAction", QT_TR_NOOP("Next action")},
                         {"DateProchaineAction", QT_TR_NOOP("Next action on")},
                         {"Notes", QT_TR_NOOP("Notes")},
                         {"SuiviEffectue", QT_TR_NOOP("Done")}});
    m_suivi->setColumnCheckBox(QStringLiteral("SuiviEffectue"));
    m_navSuivi = colSuivi.navigator("NavSuivi", suivi);
    split.setStretches({1, 1});

    // --- the list of contacts
    page::Panel liste = pg.tab("TabListeContacts", QT_TR_NOOP("Contacts list"), 4);
    page::Panel barListe = liste.row();
    QPushButton* afficherListe = barListe.button("btnAfficherListeContacts", QT_TR_NOOP("Show"));
    QPushButton* imprimerListe = barListe.button("btnImprimerListeContacts", QT_TR_NOOP("Print"));
    QPushButton* exporterListe = barListe.button("btnExporterContacts", QT_TR_NOOP("Export"));
    barListe.stretch();
    m_liste = liste.grid("GrilleListeContacts", contacts, "NoContact",
                         {{"NoContact", QT_TR_NOOP("Contact")},
                          {"NomContact", QT_TR_NOOP("Last name")},
                          {"PrenomContact", QT_TR_NOOP("First name")},
                          {"Entreprise", QT_TR_NOOP("Company")},
                          {"TelContact", QT_TR_NOOP("Telephone")},
                          {"ReferePar", QT_TR_NOOP("Referred by")},
                          {"EstClient", QT_TR_NOOP("Customer")},
                          {"CellContact", QT_TR_NOOP("Mobile")},
                          {"EmailContact", QT_TR_NOOP("E-mail")}});
    m_liste->setColumnCheckBox(QStringLiteral("EstClient"));

    // --- every call, each Show on a query of its own
    page::Panel tous = pg.tab("TabListeAppels", QT_TR_NOOP("All calls"), 4);
    page::Panel barTous = tous.row();
    QPushButton* afficherTous = barTous.button("btnAfficherTousAppels", QT_TR_NOOP("Show"));
    QPushButton* imprimerTous = barTous.button("btnImprimerTousAppels", QT_TR_NOOP("Print"));
    barTous.stretch();
    m_tousAppels = tous.grid("GrilleTousAppels", nullptr, "NoAppel",
                             {{"NoAppel", QT_TR_NOOP("Call")},
                              {"NoContact", QT_TR_NOOP("Contact")},
                              {"DateAppel", QT_TR_NOOP("Date")},
                              {"AppelRecuPar", QT_TR_NOOP("Taken by")},
                              {"FaireSuivreA", QT_TR_NOOP("Passed on to")},
                              {"MotifAppel", QT_TR_NOOP("Reason")}});

    // --- the contact's letter
    auto* correspondance = new QFrame;
    correspondance->setObjectName(QStringLiteral("TabCorrespondanceContact"));
    pg.tab(correspondance, QT_TR_NOOP("Correspondence"));

    connect(m_critere, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ContactsPage::cboCritereChange);
    connect(m_valeurs, &LookupBox::closeUp, this, &ContactsPage::cboValeursCloseUp);
    connect(afficherListe, &QPushButton::clicked, this,
            &ContactsPage::btnAfficherListeContactsClick);
    connect(m_liste, &Grid::doubleClicked, this, &ContactsPage::GrilleListeContactsDblClick);
    connect(afficherTous, &QPushButton::clicked, this, &ContactsPage::btnAfficherTousAppelsClick);
    connect(m_pgSuivi, &QTabWidget::currentChanged, this, &ContactsPage::PgSuiviChange);
    connect(m_suivi, &Grid::doubleClicked, this, &ContactsPage::GrilleSuiviDblClick);
    connect(imprimerAppels, &QPushButton::clicked, this,
            [] { ImprimerLien(QString::fromLatin1(kLienAppelsContact)); });
    connect(imprimerListe, &QPushButton::clicked, this,
            [] { ImprimerLien(QString::fromLatin1(kLienListeContacts)); });
    connect(exporterListe, &QPushButton::clicked, this, [this] { ExporterListe(m_liste); });
    connect(imprimerTous, &QPushButton::clicked, this,
            [] { ImprimerLien(QString::fromLatin1(kLienTousAppels)); });

    TComponentPrinter* printer = TComponentPrinter::instance();
    printer->addLink(QString::fromLatin1(kLienAppelsContact), m_appels);
    printer->setLinkTitle(QString::fromLatin1(kLienAppelsContact), [this] {
        const QString nom =
            this->dm->ContactsDS->isActive()
                ? this->dm->ContactsDS->value(QStringLiteral("NomComplet")).toString()
                : QString();
        return nom.isEmpty() ? tr("Calls") : tr("Calls of %1").arg(nom);
    });
    printer->addLink(QString::fromLatin1(kLienListeContacts), m_liste);
    printer->setLinkTitle(QString::fromLatin1(kLienListeContacts), [] { return tr("Contacts"); });
    printer->addLink(QString::fromLatin1(kLienTousAppels), m_tousAppels);
    printer->setLinkTitle(QString::fromLatin1(kLienTousAppels), [] { return tr("All calls"); });

    retranslateUi();
    PgSuiviChange(m_pgSuivi->currentIndex());
}

void ContactsPage::retranslateUi()
{
    const int critere = m_critere->currentIndex();
    const QSignalBlocker b(m_critere);
    m_critere->setItems({tr("Full name"), tr("Telephone")});
    m_critere->setCurrentIndex(critere);
}

void ContactsPage::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(e);
}

int ContactsPage::Critere() const
{
    return m_critere->currentIndex();
}

void ContactsPage::cboCritereChange()
{
    // the old list goes first: no value of the other criterion can be chosen meanwhile
    m_valeurs->setItems({});
    const int critere = Critere();
    const QString colonne = critere == 0   ? QStringLiteral("NomComplet")
                            : critere == 1 ? QStringLiteral("TelContact")
                                           : QString();
    if (!colonne.isEmpty()) {
        try {
            dm->NouvelleRequete();
            // SQL identifiers only: the column is one of the two fixed criteria
            dm->RemplacerSQL(
                dm->MaRequete,
                QStringLiteral("SELECT DISTINCT \"%1\" FROM \"tblContacts\"").arg(colonne));
            dm->MaRequete->open();
            m_valeurs->setListSource(dm->MaSource, colonne);
            m_valeurs->setCurrentIndex(-1);
        } catch (const fb::Error&) {
            // the box stays without a list
        }
    }
    m_valeurs->setFocus();
}

void ContactsPage::cboValeursCloseUp(bool withChoice)
{
    if (!withChoice) return;
    Dataset* ds = dm->ContactsDS;
    const int critere = Critere();
    if (!saveEdits(ds)) return; // the contact being edited stays, with the reason shown
    try {
        if (critere == 0 || critere == 1) {
            const QString colonne =
                critere == 0 ? QStringLiteral("NomComplet") : QStringLiteral("TelContact");
            // SQL identifiers only: one of the two fixed criteria; the value is a parameter
            dm->RemplacerSQL(ds, QStringLiteral("SELECT * FROM \"tblContacts\""),
                             QStringLiteral("WHERE \"%1\" = :%1").arg(colonne));
            ds->setParam(colonne, m_valeurs->currentText());
        }
        ds->open();
    } catch (const fb::Error&) {
        ds->close();
        Dialogs::message(cat::strException);
    }
}

void ContactsPage::btnAfficherListeContactsClick()
{
    Dataset* ds = dm->ContactsDS;
    // the contact being edited (or its details) is saved, or the list stays with the reason shown
    if (!saveEdits(ds)) return;
    try {
        dm->RemplacerSQL(ds, QStringLiteral("SELECT * FROM \"tblContacts\""));
        ds->open();
    } catch (const fb::Error&) {
        ds->discardEdits(); // nothing of it is being edited now: closing asks nothing more
        Dialogs::message(cat::strException);
    }
}

void ContactsPage::GrilleListeContactsDblClick()
{
    m_pg->setCurrentIndex(0);
}

void ContactsPage::btnAfficherTousAppelsClick()
{
    try {
        dm->NouvelleRequete();
        dm->RemplacerSQL(dm->MaRequete, QStringLiteral("SELECT * FROM \"tblAppels\""));
        dm->MaRequete->open();
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException); // the grid keeps its source
        return;
    }
    // the grid adopts the new pair and lets the one it showed go
    m_tousAppels->setKeyField(QStringLiteral("NoAppel"));
    m_tousAppels->setDataSource(dm->MaSource);
}

void ContactsPage::PgSuiviChange(int index)
{
    m_navSuivi->setVisible(index == 0);
}

void ContactsPage::GrilleSuiviDblClick()
{
    m_pgSuivi->setCurrentIndex(0);
}
