#include "FournisseursPage.h"

#include "Catalogue.h"
#include "Dialogs.h"
#include "Grid.h"
#include "PageBuilder.h"
#include "PrintLinks.h"
#include "SaveEdits.h"
#include "TqzDM.h"

#include <QPushButton>

namespace {
const char* const kLienListe = "ImprimerGrilleListeFournisseurs";
}

FournisseursPage::FournisseursPage(TqzDM* dm, QWidget* parent) : QWidget(parent), dm(dm)
{
    DataSource* src = dm->dataSource(QStringLiteral("dsFournisseursDS"));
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
    m_liste = split.grid("GrilleListeFournisseurs", src, "NoFournisseur",
                         {{"NoFournisseur", QT_TR_NOOP("No.")},
                          {"NomFournisseur", QT_TR_NOOP("Name")},
                          {"Adresse", QT_TR_NOOP("Address")},
                          {"Suite", QT_TR_NOOP("Suite")},
                          {"Ville", QT_TR_NOOP("City")},
                          {"CodePostal", QT_TR_NOOP("Postal code")},
                          {"Telephone", QT_TR_NOOP("Telephone")},
                          {"Fax", QT_TR_NOOP("Fax")},
                          {"Email", QT_TR_NOOP("E-mail")},
                          {"SiteWeb", QT_TR_NOOP("Web site")},
                          {"Contact", QT_TR_NOOP("Contact")}});
    split.setStretches({2, 5});

    connect(m_btnAfficher, &QPushButton::clicked, this,
            &FournisseursPage::btnAfficherListeFournisseursClick);
    connect(m_btnImprimer, &QPushButton::clicked, this,
            &FournisseursPage::btnImprimerListeFournisseursClick);

    TComponentPrinter* printer = TComponentPrinter::instance();
    printer->addLink(QString::fromLatin1(kLienListe), m_liste);
    printer->setLinkTitle(QString::fromLatin1(kLienListe), [] { return tr("Suppliers"); });
}

void FournisseursPage::btnAfficherListeFournisseursClick()
{
    Dataset* ds = dm->FournisseursDS;
    if (!saveEdits(ds)) return; // the supplier being edited is saved, or the list stays
    try {
        // the material record's pick list may have left the names alone in this dataset
        dm->RemplacerSQL(ds, QStringLiteral("SELECT * FROM \"tblFournisseurs\""));
        ds->open();
    } catch (const fb::Error&) {
        ds->discardEdits();
        Dialogs::message(cat::strException);
    }
}

void FournisseursPage::btnImprimerListeFournisseursClick()
{
    ImprimerLien(QString::fromLatin1(kLienListe));
}
