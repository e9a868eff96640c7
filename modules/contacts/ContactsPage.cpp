/*
 * Builds the contacts page as a tab control: one contact with its calls and follow-ups, the
 * contacts list, every call, and an empty correspondence tab. Lists that can be shown, printed or
 * exported are declared to a PageLists and bound to their buttons. The contact search declares
 * three lists on ContactsDS: one per criterion, filtered by a parameter taken from the value box,
 * and one without a filter. Choosing a criterion reloads the value box from a private dataset.
 * Closing the value box on a choice shows the matching list. The constructor's order matters:
 * widgets first, then the search lists, the signal connections, the texts and the initial
 * navigator visibility.
 */
#include "ContactsPage.h"

#include "DbControls.h"
#include "Grid.h"
#include "LookupBox.h"
#include "Navigator.h"
#include "PageBuilder.h"
#include "PageLists.h"
#include "TqzDM.h"

#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {
// A contact is searched by one of two columns: the values listed to choose from, and the
// contacts of the value chosen.
struct CritereRecherche
{
    // Column both listed in the value box and set as the named parameter of the condition.
    const char* colonne;
    const char* valeurs;
    // Example: with criterion 1 and "555-1234" chosen, the contacts list runs with "TelContact" =
    // :TelContact and TelContact set to "555-1234".
    const char* condition;
};
// The index of an entry matches Critere(): 0 full name, 1 telephone.
const CritereRecherche kCriteres[2] = {
    {"NomComplet", "SELECT DISTINCT \"NomComplet\" FROM \"tblContacts\"",
     "\"NomComplet\" = :NomComplet"},
    {"TelContact", "SELECT DISTINCT \"TelContact\" FROM \"tblContacts\"",
     "\"TelContact\" = :TelContact"},
};

// Every list on this page is titled in the ContactsPage translation context. Without a title, the
// caller sets titleOf instead.
DeclaredList liste(Grid* grille, const char* lien, const char* titre = nullptr)
{
    DeclaredList l;
    l.grid = grille;
    l.printLink = lien;
    l.titleContext = "ContactsPage";
    l.title = titre;
    return l;
}
} // namespace

ContactsPage::ContactsPage(TqzDM* dm, QWidget* parent)
    : ContactsPage(PageContext::standard(dm), parent)
{
}

ContactsPage::ContactsPage(const PageContext& context, QWidget* parent)
    : QWidget(parent), dm(context.dm), m_lists(new PageLists(context, this))
{
    // A dataset owned by the page, kept apart from ContactsDS, so loading the criterion values
    // never moves the contact being edited.
    m_choix = new Dataset(dm->qzDatabase(), this);
    m_srcChoix = new DataSource(m_choix, this);

    page::PageBuilder ui(this, "ContactsPage", 0);
    page::Tabs pg = ui.tabs("PgContacts");
    // Kept so GrilleListeContactsDblClick can return to tab 0, the contact tab built first.
    m_pg = pg.widget();
    batirContact(pg);
    batirListe(pg);
    batirTousAppels(pg);

    // --- the contact's letter
    m_correspondance = new QFrame;
    m_correspondance->setObjectName(QStringLiteral("TabCorrespondanceContact"));
    pg.tab(m_correspondance, QT_TR_NOOP("Correspondence"));

    // Declared after the widgets, because the search lists' prepare reads m_valeurs when they are
    // shown.
    declarerRecherche();
    connecter();
    // Fills the criterion box for the first time. Its index stays -1, so no value list is loaded
    // yet.
    retranslateUi();
    // Sets the follow-up navigator's visibility for the tab already current, since currentChanged
    // only fires on later changes.
    PgSuiviChange(m_pgSuivi->currentIndex());
}

// One contact, found by a criterion, with its calls and their follow-ups.
void ContactsPage::batirContact(page::Tabs& pg)
{
    page::Panel tab = pg.tab("TabContact", QT_TR_NOOP("Contact"), 4);
    page::Panel bar = tab.row();
    bar.label(QT_TR_NOOP("Search by"));
    m_critere = bar.add<LookupBox>("cboCritere");
    m_critere->setMinimumContentsLength(16);
    bar.label(QT_TR_NOOP("Value"));
    m_valeurs = bar.add<LookupBox>("cboValeurs", 1);
    m_valeurs->setMinimumContentsLength(30);
    bar.stretch();
    // The record goes above, and below it the calls and follow-ups split side by side, each pair
    // stretched 1:1.
    page::Panel split = tab.split(Qt::Vertical);
    batirFiche(split);
    page::Panel detail = split.split(Qt::Horizontal);
    batirAppels(detail);
    batirSuivi(detail);
    detail.setStretches({1, 1});
    split.setStretches({1, 1});
}

void ContactsPage::batirFiche(page::Panel& split)
{
    DataSource* contacts = dm->source(dm->ContactsDS);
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
}

// The contact's calls, printed under the contact's name.
void ContactsPage::batirAppels(page::Panel& detail)
{
    DataSource* appels = dm->source(dm->AppelsDS);
    page::Panel colAppels = detail.column();
    colAppels.label(QT_TR_NOOP("Calls"));
    Grid* grille = colAppels.grid("GrilleAppels", appels, "NoAppel",
                                  {{"NoAppel", QT_TR_NOOP("Call")},
                                   {"NomContact", QT_TR_NOOP("Contact")},
                                   {"DateAppel", QT_TR_NOOP("Date")},
                                   {"AppelRecuPar", QT_TR_NOOP("Taken by")},
                                   {"FaireSuivreA", QT_TR_NOOP("Passed on to")},
                                   {"MotifAppel", QT_TR_NOOP("Reason")}},
                                  page::Access::Editable);
    // Widens the contact column to about 22 average characters of the page's font.
    grille->setColumnWidth(QStringLiteral("NomContact"), fontMetrics().averageCharWidth() * 22);
    page::Panel barAppels = colAppels.row();
    barAppels.navigator("NavAppels", appels);
    QPushButton* imprimer = barAppels.button("btnImprimerListeAppels", QT_TR_NOOP("Print"));
    barAppels.stretch();

    DeclaredList l = liste(grille, "ImprimerGrilleAppelsContact");
    // The title is computed at print time. It reads "Calls of" plus the current contact's full
    // name, or just "Calls" when ContactsDS is closed or the name is empty.
    l.titleOf = [this] {
        const QString nom = dm->ContactsDS->isActive()
                                ? dm->ContactsDS->value(QStringLiteral("NomComplet")).toString()
                                : QString();
        return nom.isEmpty() ? tr("Calls") : tr("Calls of %1").arg(nom);
    };
    // Bound to a print button only, with no show button: the grid follows the calls of the current
    // contact.
    m_lists->bind(m_lists->add(std::move(l)), nullptr, imprimer);
}

// The follow-up being entered, and the list of the call's follow-ups.
void ContactsPage::batirSuivi(page::Panel& detail)
{
    DataSource* suivi = dm->source(dm->SuiviDS);
    page::Panel colSuivi = detail.column();
    page::Tabs pgSuivi = colSuivi.tabs("PgSuivi");
    m_pgSuivi = pgSuivi.widget();
    // The entry tab is added first, at index 0, which PgSuiviChange and GrilleSuiviDblClick rely
    // on.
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
    // what was done and what comes next; the description is read whole in the entry tab
    m_suivi = pgSuivi.tab("TabListeSuivi", QT_TR_NOOP("Follow-ups"))
                  .grid("GrilleSuivi", suivi, "NoSuivi",
                        {{"NoSuivi", QT_TR_NOOP("Follow-up")},
                         {"SuiviEffectuePar", QT_TR_NOOP("Done by")},
                         {"DateSuivi", QT_TR_NOOP("Date")},
                         {"ProchaineAction", QT_TR_NOOP("Next action")},
                         {"DateProchaineAction", QT_TR_NOOP("Next action on")},
                         {"SuiviEffectue", QT_TR_NOOP("Done")}});
    m_suivi->setColumnCheckBox(QStringLiteral("SuiviEffectue"));
    // The navigator sits under the tabs in the column, not in a tab, and PgSuiviChange hides it on
    // the list tab.
    m_navSuivi = colSuivi.navigator("NavSuivi", suivi);
}

// The list of contacts.
void ContactsPage::batirListe(page::Tabs& pg)
{
    DataSource* contacts = dm->source(dm->ContactsDS);
    page::Panel onglet = pg.tab("TabListeContacts", QT_TR_NOOP("Contacts list"), 4);
    page::Panel barListe = onglet.row();
    QPushButton* afficher = barListe.button("btnAfficherListeContacts", QT_TR_NOOP("Show"));
    QPushButton* imprimer = barListe.button("btnImprimerListeContacts", QT_TR_NOOP("Print"));
    QPushButton* exporter = barListe.button("btnExporterContacts", QT_TR_NOOP("Export"));
    barListe.stretch();
    m_liste = onglet.grid("GrilleListeContacts", contacts, "NoContact",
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

    DeclaredList l = liste(m_liste, "ImprimerGrilleListeContacts", QT_TR_NOOP("Contacts"));
    // Show runs this select on ContactsDS itself, the dataset the contact tab edits, so both tabs
    // see the same rows afterwards.
    l.dataset = dm->ContactsDS;
    l.select = QStringLiteral("SELECT * FROM \"tblContacts\"");
    m_lists->bind(m_lists->add(std::move(l)), afficher, imprimer, exporter);
}

// Every call, each Show on a query of its own.
void ContactsPage::batirTousAppels(page::Tabs& pg)
{
    page::Panel tous = pg.tab("TabListeAppels", QT_TR_NOOP("All calls"), 4);
    page::Panel barTous = tous.row();
    QPushButton* afficher = barTous.button("btnAfficherTousAppels", QT_TR_NOOP("Show"));
    QPushButton* imprimer = barTous.button("btnImprimerTousAppels", QT_TR_NOOP("Print"));
    barTous.stretch();
    // The grid has no source of its own; the declared list's query supplies the rows when Show is
    // pressed.
    Grid* grille = tous.grid("GrilleTousAppels", nullptr, "NoAppel",
                             {{"NoAppel", QT_TR_NOOP("Call")},
                              {"NomContact", QT_TR_NOOP("Contact")},
                              {"DateAppel", QT_TR_NOOP("Date")},
                              {"AppelRecuPar", QT_TR_NOOP("Taken by")},
                              {"FaireSuivreA", QT_TR_NOOP("Passed on to")},
                              {"MotifAppel", QT_TR_NOOP("Reason")}});
    grille->setColumnWidth(QStringLiteral("NomContact"), fontMetrics().averageCharWidth() * 22);

    DeclaredList l = liste(grille, "ImprimerGrilleTousAppels", QT_TR_NOOP("All calls"));
    // each call by its contact's name, the number staying the key
    l.select = QStringLiteral("SELECT A.*, C.\"NomComplet\" AS \"NomContact\" FROM \"tblAppels\" A "
                              "LEFT JOIN \"tblContacts\" C ON C.\"NoContact\" = A.\"NoContact\"");
    // The join adds NomContact, and NoAppel stays the key that identifies each row.
    l.keyField = QStringLiteral("NoAppel");
    m_lists->bind(m_lists->add(std::move(l)), afficher, imprimer);
}

// The contacts of the value chosen, by either criterion; without one, the contacts as listed.
void ContactsPage::declarerRecherche()
{
    // Two lists, one per criterion, at the same indices as kCriteres.
    for (int i = 0; i < 2; ++i) {
        DeclaredList l;
        l.dataset = dm->ContactsDS;
        l.select = QStringLiteral("SELECT * FROM \"tblContacts\"");
        l.condition = QString::fromLatin1(kCriteres[i].condition);
        // The column name is copied into the lambda. The value is read from m_valeurs each time
        // the list is prepared, not when it is declared.
        l.prepare = [this, colonne = QString::fromLatin1(kCriteres[i].colonne)](Dataset* ds) {
            ds->setParam(colonne, m_valeurs->currentText());
        };
        m_recherche[i] = &m_lists->add(std::move(l));
    }
    // No select and no condition: index 2 shows ContactsDS as it stands, used when no criterion is
    // chosen.
    DeclaredList telle;
    telle.dataset = dm->ContactsDS;
    m_recherche[2] = &m_lists->add(std::move(telle));
}

void ContactsPage::connecter()
{
    connect(m_critere, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ContactsPage::cboCritereChange);
    connect(m_valeurs, &LookupBox::closeUp, this, &ContactsPage::cboValeursCloseUp);
    connect(m_liste, &Grid::doubleClicked, this, &ContactsPage::GrilleListeContactsDblClick);
    connect(m_pgSuivi, &QTabWidget::currentChanged, this, &ContactsPage::PgSuiviChange);
    connect(m_suivi, &Grid::doubleClicked, this, &ContactsPage::GrilleSuiviDblClick);
}

void ContactsPage::retranslateUi()
{
    const int critere = m_critere->currentIndex();
    // Signals are blocked so that resetting the items does not run cboCritereChange and empty the
    // value box.
    const QSignalBlocker b(m_critere);
    m_critere->setItems({tr("Full name"), tr("Telephone")});
    // The previous index is restored, so a language change keeps the chosen criterion.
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
    // An index of -1 loads nothing, and the value box stays empty.
    if (critere == 0 || critere == 1) {
        const CritereRecherche& c = kCriteres[critere];
        try {
            m_choix->close();
            // Reopened with the DISTINCT query, so each value is listed once.
            m_choix->setSql(QStringList{QString::fromLatin1(c.valeurs)});
            m_choix->open();
            m_valeurs->setListSource(m_srcChoix, QString::fromLatin1(c.colonne));
            // No value is preselected, so the user must pick one before a search runs.
            m_valeurs->setCurrentIndex(-1);
        } catch (const fb::Error&) {
            // the box stays without a list
        }
    }
    // Focus moves to the values even when the query failed or no criterion is chosen.
    m_valeurs->setFocus();
}

void ContactsPage::cboValeursCloseUp(bool withChoice)
{
    // Closing the box without picking a value leaves the shown contacts unchanged.
    if (!withChoice) return;
    const int critere = Critere();
    // the contact being edited is saved first, or stays with the reason shown
    m_lists->show(*m_recherche[critere == 0 || critere == 1 ? critere : 2]);
}

void ContactsPage::GrilleListeContactsDblClick()
{
    m_pg->setCurrentIndex(0);
}

void ContactsPage::PgSuiviChange(int index)
{
    // The navigator shows only while the entry tab is current.
    m_navSuivi->setVisible(index == 0);
}

void ContactsPage::GrilleSuiviDblClick()
{
    m_pgSuivi->setCurrentIndex(0);
}
