/*
 * Lays out the training rooms tab as a horizontal split. The left column is the record of the
 * current room, an inspector of its fields with a navigator. The right column is a Show and Print
 * bar above a grid of rooms keyed on NoSalle. The inspector, the navigator and the grid all work
 * on the one data source of SalleDS. The grid is declared to a PageLists helper together with its
 * query and print link, and that helper is tied to the two buttons.
 */
#include "SallesPage.h"

#include "Grid.h"
#include "PageBuilder.h"
#include "PageLists.h"
#include "TqzDM.h"

#include <QPushButton>

SallesPage::SallesPage(const PageContext& context, QWidget* parent)
    : QWidget(parent), dm(context.dm), m_lists(new PageLists(context, this))
{
    DataSource* src = dm->source(dm->SalleDS);
    page::PageBuilder ui(this, "TabSallesCours", 4);
    page::Panel split = ui.split(Qt::Horizontal);

    page::Panel record = split.column();
    record.inspector("insSalles", src,
                     {{"insSallesNoSalle", "NoSalle", QT_TR_NOOP("No.")},
                      {"insSallesNomSalle", "NomSalle", QT_TR_NOOP("Room")},
                      {"insSallesCapacite", "Capacite", QT_TR_NOOP("Seats")},
                      {"insSallesDescription", "Description", QT_TR_NOOP("Description")},
                      {"insSallesLieu", "Lieu", QT_TR_NOOP("Place")},
                      {"insSallesAdresse", "Adresse", QT_TR_NOOP("Address")},
                      {"insSallesCodePostal", "CodePostal", QT_TR_NOOP("Postal code")},
                      {"insSallesVille", "Ville", QT_TR_NOOP("City")},
                      {"insSallesDivers", "Divers", QT_TR_NOOP("Other"), InspectorRow::Memo}});
    record.navigator("NavSalles", src);

    page::Panel liste = split.column(1);
    page::Panel bar = liste.row();
    QPushButton* afficher = bar.button("btnAfficherListeSalle", QT_TR_NOOP("Show"));
    QPushButton* imprimer = bar.button("ImprimerListeSalle", QT_TR_NOOP("Print"));
    bar.stretch();
    m_grille = liste.grid("GrilleSalles", src, "NoSalle",
                          {{"NomSalle", QT_TR_NOOP("Room")},
                           {"Capacite", QT_TR_NOOP("Seats")},
                           {"Lieu", QT_TR_NOOP("Place")},
                           {"Ville", QT_TR_NOOP("City")}});
    // The record column and the list share the width in a 2 to 3 ratio.
    split.setStretches({2, 3});

    DeclaredList decl;
    decl.grid = m_grille;
    decl.dataset = dm->SalleDS;
    // The declared list selects every column of the rooms table, so the grid's four columns and
    // its NoSalle key are all among them.
    decl.select = QStringLiteral("SELECT * FROM \"tblSallesFormation\"");
    decl.printLink = "ImprimerGrilleListeSalles";
    decl.titleContext = "SallesPage";
    decl.title = QT_TR_NOOP("Training rooms");
    // add returns the handle of the declared list, which bind then ties to the Show and Print
    // buttons made above.
    m_lists->bind(m_lists->add(std::move(decl)), afficher, imprimer);
}

void SallesPage::btnAfficherListeSalleClick()
{
    // The rooms list is the only one this page adds, so it sits at index 0.
    m_lists->show(m_lists->at(0));
}
