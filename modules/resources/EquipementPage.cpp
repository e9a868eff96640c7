/*
 * Builds the equipment tab, with the record of the current piece of equipment on the left and a
 * grid of all equipment on the right, both bound to the EquipementsDS source. The grid's query,
 * print link and title are declared once to PageLists, which binds them to the Show and Print
 * buttons. The Show handler asks PageLists for that list by its position.
 */
#include "EquipementPage.h"

#include "DbControls.h"
#include "Grid.h"
#include "PageBuilder.h"
#include "PageLists.h"
#include "TqzDM.h"

#include <QPushButton>

EquipementPage::EquipementPage(const PageContext& context, QWidget* parent)
    : QWidget(parent), dm(context.dm), m_lists(new PageLists(context, this))
{
    // The record, its navigator and the grid all read and write through this one source, so
    // picking a row in the grid changes the record shown.
    DataSource* src = dm->source(dm->EquipementsDS);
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
    // The record column gets two parts of the width for every five the list gets.
    split.setStretches({2, 5});

    DeclaredList decl;
    decl.grid = m_grille;
    decl.dataset = dm->EquipementsDS;
    decl.select = QStringLiteral("SELECT * FROM \"tblEquipements\"");
    decl.printLink = "ImprimerGrilleListeEquipement";
    decl.titleContext = "EquipementPage";
    decl.title = QT_TR_NOOP("Equipment");
    // This is the only list added on this page, so it sits at position 0, which is what the Show
    // handler asks for.
    m_lists->bind(m_lists->add(std::move(decl)), afficher, imprimer);
}

void EquipementPage::btnAfficherListeEquipementClick()
{
    // Runs the declared query into the grid, as the bound Show button does.
    m_lists->show(m_lists->at(0));
}
