#include "FeuillesTemps.h"

#include "Catalogue.h"
#include "DateEdit.h"
#include "Dialogs.h"
#include "Grid.h"
#include "Navigator.h"
#include "PageBuilder.h"
#include "PrintLinks.h"
#include "SaveEdits.h"
#include "TqzDM.h"
#include "dataset/Periode.h"

#include <QPushButton>
#include <tuple>

namespace {
const char* const kLienFeuilleTemps = "ImprimerGrilleListeFeuilleTemps";
}

FeuillesTemps::FeuillesTemps(TqzDM* dm, QWidget* parent) : QWidget(parent), dm(dm)
{
    DataSource* src = dm->dataSource(QStringLiteral("dsFeuilleTempsDS"));
    page::PageBuilder ui(this, "TabFeuillesTemps", 4);
    page::Panel split = ui.split(Qt::Horizontal);
    page::Panel fiche = split.column();
    fiche.inspector(
        "insFeuilleTemps", src,
        {{"insFeuilleTempsNoFeuille", "NoFeuille", QT_TR_NOOP("Sheet No.")},
         {"insFeuilleTempsNoMatricule", "NoMatricule", QT_TR_NOOP("Employee No.")},
         {"insFeuilleTempsDateFeuille", "DateFeuille", QT_TR_NOOP("Date"), InspectorRow::Date},
         {"insFeuilleTempsHresTravail", "HresTravail", QT_TR_NOOP("Hours worked")},
         {"insFeuilleTempsHresFormation", "HresFormation", QT_TR_NOOP("Training hours")},
         {"insFeuilleTempsHresMaladie", "HresMaladie", QT_TR_NOOP("Sick leave hours")},
         {"insFeuilleTempsHresVacances", "HresVacances", QT_TR_NOOP("Holiday hours")},
         {"insFeuilleTempsHresRecup", "HresRecup", QT_TR_NOOP("Time off in lieu")}});
    fiche.navigator("NavFeuilleTemps", src);

    page::Panel liste = split.column(1);
    page::Panel bar = liste.row();
    std::tie(m_debut, m_fin) = bar.period("lblDateDebutFeuilleTps", "cboDateDebutFeuilleTps",
                                          "lblDateFinFeuilleTps", "cboDateFinFeuilleTps");
    QPushButton* afficher = bar.button("btnAfficherHres", QT_TR_NOOP("Show"));
    QPushButton* imprimer = bar.button("btnImprimerListeHres", QT_TR_NOOP("Print list"));
    QPushButton* exporter = bar.button("btnExporterFeuilleTemps", QT_TR_NOOP("Export"));
    bar.stretch();
    m_grille = liste.grid("GrilleFeuilleTemps", src, "NoFeuille",
                          {{"NoFeuille", QT_TR_NOOP("Sheet No.")},
                           {"NoMatricule", QT_TR_NOOP("Employee No.")},
                           {"HresTravail", QT_TR_NOOP("Worked")},
                           {"HresFormation", QT_TR_NOOP("Training")},
                           {"HresMaladie", QT_TR_NOOP("Sick leave")},
                           {"HresVacances", QT_TR_NOOP("Holiday")},
                           {"HresRecup", QT_TR_NOOP("Time off in lieu")},
                           {"Annee", QT_TR_NOOP("Year")},
                           {"Mois", QT_TR_NOOP("Month")},
                           {"DateFeuille", QT_TR_NOOP("Date")}});
    split.setStretches({1, 2});

    connect(afficher, &QPushButton::clicked, this, [this] { btnAfficherHresClick(); });
    connect(imprimer, &QPushButton::clicked, this,
            [] { ImprimerLien(QString::fromLatin1(kLienFeuilleTemps)); });
    connect(exporter, &QPushButton::clicked, this, [this] { ExporterListe(m_grille); });

    TComponentPrinter* printer = TComponentPrinter::instance();
    printer->addLink(QString::fromLatin1(kLienFeuilleTemps), m_grille);
    printer->setLinkTitle(QString::fromLatin1(kLienFeuilleTemps), [this] {
        const QString d = DateEdit::format(m_debutAffiche), f = DateEdit::format(m_finAffiche);
        if (m_debutAffiche.isValid() && m_finAffiche.isValid())
            return tr("Time sheets from %1 to %2").arg(d, f);
        if (m_debutAffiche.isValid()) return tr("Time sheets from %1").arg(d);
        if (m_finAffiche.isValid()) return tr("Time sheets up to %1").arg(f);
        return tr("Time sheets");
    });
}

bool FeuillesTemps::btnAfficherHresClick()
{
    Periode periode; // an unreadable date is no period either: nothing is listed for it
    if (!lirePeriode(m_debut, m_fin, &periode)) return false;
    const QString fin = QStringLiteral("LaDateFin");
    Dataset* ds = dm->FeuilleTempsDS;
    if (!saveEdits(ds)) return false; // the sheet being edited stays, with the reason shown
    try {
        dm->RemplacerSQL(
            ds, QStringLiteral("SELECT * FROM \"tblFeuilleTemps\""),
            periode.clause(QStringLiteral("DateFeuille"), QStringLiteral("DateDebut"), fin));
        periode.poserParametres(ds, QStringLiteral("DateDebut"), fin);
        ds->open();
    } catch (const fb::Error&) {
        ds->discardEdits();
        Dialogs::message(cat::strException);
        return false;
    }
    m_debutAffiche = periode.debut;
    m_finAffiche = periode.fin;
    return true;
}
