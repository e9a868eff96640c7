#include "SallesPage.h"

#include "Grid.h"
#include "PageBuilder.h"
#include "PrintLinks.h"
#include "SaveEdits.h"
#include "TqzDM.h"

#include <QPushButton>

namespace {
const char* const kLien = "ImprimerGrilleListeSalles";
}

SallesPage::SallesPage(TqzDM* dm, QWidget* parent) : QWidget(parent), dm(dm)
{
    DataSource* src = dm->dataSource(QStringLiteral("dsSalleDS"));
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
    split.setStretches({2, 3});

    connect(afficher, &QPushButton::clicked, this, &SallesPage::btnAfficherListeSalleClick);
    connect(imprimer, &QPushButton::clicked, this,
            [] { ImprimerLien(QString::fromLatin1(kLien)); });

    TComponentPrinter* printer = TComponentPrinter::instance();
    printer->addLink(QString::fromLatin1(kLien), m_grille);
    printer->setLinkTitle(QString::fromLatin1(kLien), [] { return tr("Training rooms"); });
}

void SallesPage::btnAfficherListeSalleClick()
{
    Dataset* ds = dm->SalleDS;
    if (!saveEdits(ds)) return; // the room being edited is saved, or the list stays
    try {
        dm->RemplacerSQL(ds, QStringLiteral("SELECT * FROM \"tblSallesFormation\""));
        ds->open();
    } catch (const fb::Error&) {
        // the list stays closed, without a word
        ds->discardEdits();
        ds->close();
    }
}
