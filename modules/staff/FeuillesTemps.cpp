/*
 * Builds the time-sheet tab: an inspector and navigator over the data module's time-sheet dataset.
 * Beside them, a grid of the same dataset is declared in PageLists as a period list, with its
 * Show, Print and Export buttons bound there. The printed title follows whichever bounds the two
 * pickers hold.
 */
#include "FeuillesTemps.h"

#include "DateEdit.h"
#include "Grid.h"
#include "Navigator.h"
#include "PageBuilder.h"
#include "PageLists.h"
#include "TqzDM.h"

#include <QPushButton>
#include <tuple>

namespace {
// "Time sheets from 2 Mar 2026 to 30 Jun 2026", or without the bound the period leaves open.
QString titre(const Periode& p)
{
    // Both dates are formatted up front, and a bound not set is simply not used. With only an end
    // date of 30 Jun 2026 the title becomes Time sheets up to 30 Jun 2026.
    const QString d = DateEdit::format(p.debut), f = DateEdit::format(p.fin);
    if (p.debut.isValid() && p.fin.isValid())
        return FeuillesTemps::tr("Time sheets from %1 to %2").arg(d, f);
    if (p.debut.isValid()) return FeuillesTemps::tr("Time sheets from %1").arg(d);
    if (p.fin.isValid()) return FeuillesTemps::tr("Time sheets up to %1").arg(f);
    return FeuillesTemps::tr("Time sheets");
}
} // namespace

FeuillesTemps::FeuillesTemps(TqzDM* dm, QWidget* parent)
    : FeuillesTemps(PageContext::standard(dm), parent)
{
}

FeuillesTemps::FeuillesTemps(const PageContext& context, QWidget* parent)
    : QWidget(parent), m_lists(new PageLists(context, this))
{
    TqzDM* dm = context.dm;
    DataSource* src = dm->source(dm->FeuilleTempsDS);
    page::PageBuilder ui(this, "TabFeuillesTemps", 4);
    page::Panel split = ui.split(Qt::Horizontal);
    page::Panel fiche = split.column();
    fiche.inspector(
        "insFeuilleTemps", src,
        {{"insFeuilleTempsNoFeuille", "NoFeuille", QT_TR_NOOP("Sheet No.")},
         {"insFeuilleTempsNoMatricule", "lkEmploye", QT_TR_NOOP("Employee"), InspectorRow::Lookup},
         {"insFeuilleTempsDateFeuille", "DateFeuille", QT_TR_NOOP("Date"), InspectorRow::Date},
         {"insFeuilleTempsHresTravail", "HresTravail", QT_TR_NOOP("Hours worked")},
         {"insFeuilleTempsHresFormation", "HresFormation", QT_TR_NOOP("Training hours")},
         {"insFeuilleTempsHresMaladie", "HresMaladie", QT_TR_NOOP("Sick leave hours")},
         {"insFeuilleTempsHresVacances", "HresVacances", QT_TR_NOOP("Holiday hours")},
         {"insFeuilleTempsHresRecup", "HresRecup", QT_TR_NOOP("Time off in lieu")}});
    fiche.navigator("NavFeuilleTemps", src);

    page::Panel liste = split.column(1);
    page::Panel bar = liste.row();
    DeclaredList l;
    // The two pickers become the list's from and to bounds.
    std::tie(l.from, l.to) = bar.period("lblDateDebutFeuilleTps", "cboDateDebutFeuilleTps",
                                        "lblDateFinFeuilleTps", "cboDateFinFeuilleTps");
    QPushButton* afficher = bar.button("btnAfficherHres", QT_TR_NOOP("Show"));
    QPushButton* imprimer = bar.button("btnImprimerListeHres", QT_TR_NOOP("Print list"));
    QPushButton* exporter = bar.button("btnExporterFeuilleTemps", QT_TR_NOOP("Export"));
    bar.stretch();
    // the sheet's date says its month and year; its number is in the record beside
    l.grid = liste.grid("GrilleFeuilleTemps", src, "NoFeuille",
                        {{"lkEmploye", QT_TR_NOOP("Employee")},
                         {"DateFeuille", QT_TR_NOOP("Date")},
                         {"HresTravail", QT_TR_NOOP("Worked")},
                         {"HresFormation", QT_TR_NOOP("Training")},
                         {"HresMaladie", QT_TR_NOOP("Sick leave")},
                         {"HresVacances", QT_TR_NOOP("Holiday")},
                         {"HresRecup", QT_TR_NOOP("Time off in lieu")}});
    // the employee's name whole
    l.grid->setColumnWidth(QStringLiteral("lkEmploye"), fontMetrics().averageCharWidth() * 22);
    // The list column takes twice the share of the width that the record takes.
    split.setStretches({1, 2});

    // every employee's sheets of the period
    l.dataset = dm->FeuilleTempsDS;
    l.select = QStringLiteral("SELECT * FROM \"tblFeuilleTemps\"");
    // The period is tested on the sheet's date, and the end bound is passed under the parameter
    // name LaDateFin.
    l.dateColumn = QStringLiteral("DateFeuille");
    l.toParam = QStringLiteral("LaDateFin");
    l.printLink = "ImprimerGrilleListeFeuilleTemps";
    DeclaredList& feuilles = m_lists->add(std::move(l));
    // Captures the list as stored in m_lists, since l has been moved from. It reads that list's
    // period each time a title is asked for, so the title reflects the period held at that moment.
    feuilles.titleOf = [decl = &feuilles] { return titre(decl->periode); };
    // Bound last, once the title callback is in place.
    m_lists->bind(feuilles, afficher, imprimer, exporter);
}
