#include "EquipementPage.h"

#include "DbControls.h"
#include "Grid.h"
#include "PageBuilder.h"
#include "PrintLinks.h"
#include "SaveEdits.h"
#include "TqzDM.h"

#include <QPushButton>

namespace {
const char* const kLien = "ImprimerGrilleListeEquipement";
}

EquipementPage::EquipementPage(TqzDM* dm, QWidget* parent) : QWidget(parent), dm(dm)
{
    DataSource* src = dm->dataSource(QStringLiteral("dsEquipementsDS"));
    page::PageBuilder ui(this, "TabEquipement", 4);
    page::Panel split = ui.split(Qt::Horizontal);

    page::Panel record = split.column();
    record.inspector(
        "insEquipement", src,
        {{"insEquipementNoEquipement", "NoEquipement", QT_TR_NOOP("No.")},
         {"insEquipementCodeEquipement", "CodeEquipement", QT_TR_NOOP("Code")},
         {"insEquipementNoSerie", "NoSerie", QT_TR_NOOP("Serial number")},
         {"insEquipementNomEquipement", "NomEquipement", QT_TR_NOOP("Name")},
         {"insEquipementQuantite", "Quantite", QT_TR_NOOP("Quantity")},
         {"insEquipementDateAchat", "DateAchat", QT_TR_NOOP("Purchase date"), InspectorRow::Date},
         {"insEquipementEtat", "Etat", QT_TR_NOOP("Condition")}});
    record.label(QT_TR_NOOP("Description"));
    record.field<DbMemo>("dbDescriptionEquipement", src, "DescriptionEquipement");
    record.navigator("NavEquipement", src);

    page::Panel liste = split.column(1);
    page::Panel bar = liste.row();
    QPushButton* afficher = bar.button("btnAfficherListeEquipement", QT_TR_NOOP("Show"));
    QPushButton* imprimer = bar.button("btnImprimerListeEquipement", QT_TR_NOOP("Print"));
    bar.stretch();
    m_grille = liste.grid("GrilleEquipement", src, "NoEquipement",
                          {{"NoEquipement", QT_TR_NOOP("No.")},
                           {"CodeEquipement", QT_TR_NOOP("Code")},
                           {"NoSerie", QT_TR_NOOP("Serial number")},
                           {"NomEquipement", QT_TR_NOOP("Name")},
                           {"DescriptionEquipement", QT_TR_NOOP("Description")},
                           {"Quantite", QT_TR_NOOP("Quantity")},
                           {"DateAchat", QT_TR_NOOP("Purchase date")},
                           {"Etat", QT_TR_NOOP("Condition")}});
    split.setStretches({2, 5});

    connect(afficher, &QPushButton::clicked, this,
            &EquipementPage::btnAfficherListeEquipementClick);
    connect(imprimer, &QPushButton::clicked, this,
            [] { ImprimerLien(QString::fromLatin1(kLien)); });

    TComponentPrinter* printer = TComponentPrinter::instance();
    printer->addLink(QString::fromLatin1(kLien), m_grille);
    printer->setLinkTitle(QString::fromLatin1(kLien), [] { return tr("Equipment"); });
}

void EquipementPage::btnAfficherListeEquipementClick()
{
    Dataset* ds = dm->EquipementsDS;
    if (!saveEdits(ds)) return; // the equipment being edited is saved, or the list stays
    try {
        dm->RemplacerSQL(ds, QStringLiteral("SELECT * FROM \"tblEquipements\""));
        ds->open();
    } catch (const fb::Error&) {
        // the list stays closed, without a word
        ds->discardEdits();
        ds->close();
    }
}
