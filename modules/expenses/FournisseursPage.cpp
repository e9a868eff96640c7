/*
 * Builds the suppliers tab: Show and Print buttons above a split that puts the supplier record and
 * its navigator beside the list of suppliers. The record, the navigator and the list all use the
 * same data source, FournisseursDS. The list's query, its printing and its title are declared to
 * PageLists in batirListe, which runs after the grid and buttons exist.
 */
#include "FournisseursPage.h"

#include "Grid.h"
#include "PageBuilder.h"
#include "PageLists.h"
#include "TqzDM.h"

#include <QPushButton>

FournisseursPage::FournisseursPage(TqzDM* dm, QWidget* parent)
    : FournisseursPage(PageContext::standard(dm), parent)
{
}

FournisseursPage::FournisseursPage(const PageContext& context, QWidget* parent)
    : QWidget(parent), dm(context.dm), m_listes(new PageLists(context, this))
{
    // The one data source behind the record, its navigator and the list.
    DataSource* src = dm->source(dm->FournisseursDS);
    page::PageBuilder ui(this, "TabFournisseurs", 4);
    page::Panel bar = ui.row();
    m_btnAfficher = bar.button("btnAfficherListeFournisseurs", QT_TR_NOOP("Show"));
    bar.stretch();
    m_btnImprimer = bar.button("btnImprimerListeFournisseurs", QT_TR_NOOP("Print"));

    page::Panel split = ui.split(Qt::Horizontal);
    page::Panel record = split.column();
    record.inspector("insFournisseurs", src,
                     {{"insFournisseursNom", "NomFournisseur", QT_TR_NOOP("Name")},
                      {"insFournisseursAdresse", "Adresse", QT_TR_NOOP("Address")},
                      {"insFournisseursSuite", "Suite", QT_TR_NOOP("Suite")},
                      {"insFournisseursVille", "Ville", QT_TR_NOOP("City")},
                      {"insFournisseursCodePostal", "CodePostal", QT_TR_NOOP("Postal code")},
                      {"insFournisseursTelephone", "Telephone", QT_TR_NOOP("Telephone")},
                      {"insFournisseursFax", "Fax", QT_TR_NOOP("Fax")},
                      {"insFournisseursEmail", "Email", QT_TR_NOOP("E-mail")},
                      {"insFournisseursSiteWeb", "SiteWeb", QT_TR_NOOP("Web site")},
                      {"insFournisseursContact", "Contact", QT_TR_NOOP("Contact")}});
    record.navigator("NavFournisseurs", src);
    // where to write and whom to call; the number, fax and web site are in the record beside
    m_liste = split.grid("GrilleListeFournisseurs", src, "NoFournisseur",
                         {{"NomFournisseur", QT_TR_NOOP("Name")},
                          {"Adresse", QT_TR_NOOP("Address")},
                          {"Suite", QT_TR_NOOP("Suite")},
                          {"Ville", QT_TR_NOOP("City")},
                          {"CodePostal", QT_TR_NOOP("Postal code")},
                          {"Telephone", QT_TR_NOOP("Telephone")},
                          {"Email", QT_TR_NOOP("E-mail")},
                          {"Contact", QT_TR_NOOP("Contact")}});
    // The list takes five parts of the width, and the record takes two.
    split.setStretches({2, 5});
    batirListe();
}

// Every supplier with every column: the material record's pick list may have left the names
// alone in the shared dataset, so its whole query is set at each show.
void FournisseursPage::batirListe()
{
    DeclaredList l;
    l.grid = m_liste;
    l.dataset = dm->FournisseursDS;
    l.select = QStringLiteral("SELECT * FROM \"tblFournisseurs\"");
    l.printLink = "ImprimerGrilleListeFournisseurs";
    // The title is marked for translation in this class's context, and the list is given that
    // context's name so it can translate the title.
    l.titleContext = staticMetaObject.className();
    l.title = QT_TR_NOOP("Suppliers");
    // Both buttons act on this one declared list.
    m_listes->bind(m_listes->add(std::move(l)), m_btnAfficher, m_btnImprimer);
}
