/*
 * Builds the room-occupation page, with a toolbar above a vertical split that holds the
 * seminar-dates grid and a chart fed from that grid. The toolbar has a period, the show, print and
 * export buttons, a calendar-export button and a grouping combo. The show, print and export
 * buttons are bound through PageLists to a declared list over the shared SemDatesSallesDS,
 * filtered on DateDebut between the two date edits. The grouping combo sets the grid's group
 * field, and a grouped list reads all its rows once shown. The calendar button takes the room on
 * the grid's current line and exports that room's days over the same period.
 */
#include "OccupationSalles.h"

#include "DateEdit.h"
#include "Dialogs.h"
#include "ExportCalendrier.h"
#include "GraphiqueGrille.h"
#include "Grid.h"
#include "PageBuilder.h"
#include "PageLists.h"
#include "TqzDM.h"

#include <QComboBox>
#include <QPushButton>
#include <tuple>

// Delegates to the context constructor, using the standard context built from dm.
OccupationSalles::OccupationSalles(TqzDM* dm, QWidget* parent)
    : OccupationSalles(PageContext::standard(dm), parent)
{
}

OccupationSalles::OccupationSalles(const PageContext& context, QWidget* parent)
    : QWidget(parent), dm(context.dm), m_listes(new PageLists(context, this))
{
    page::PageBuilder ui(this, "OccupationSalles", 4);
    page::Panel bar = ui.row();
    // The two date edits must exist before batirListe, which filters the list on them.
    std::tie(m_debut, m_fin) = bar.period("lblDateDebutOccupation", "cboDateDebutOccupation",
                                          "lblDateFinOccupation", "cboDateFinOccupation");
    QPushButton* afficher = bar.button("btnAfficherOccupation", QT_TR_NOOP("Show"));
    QPushButton* imprimer = bar.button("btnImprimerOccupation", QT_TR_NOOP("Print"));
    QPushButton* exporter = bar.button("btnExporterOccupationSalles", QT_TR_NOOP("Export"));
    QPushButton* calendrier =
        bar.button("btnCalendrierOccupation", QT_TR_NOOP("Export to calendar..."));
    // Only this button is connected here; show, print and export are wired by m_listes->bind in
    // batirListe.
    connect(calendrier, &QPushButton::clicked, this,
            &OccupationSalles::btnCalendrierOccupationClick);
    batirGrouper(bar);
    bar.stretch();
    // The grid must be built before batirListe, which declares the list over m_grille and the
    // chart.
    batirGrille(ui);
    batirListe(afficher, imprimer, exporter);
}

// "Group by": none, room or day.
void OccupationSalles::batirGrouper(page::Panel& bar)
{
    bar.label(QT_TR_NOOP("Group by"), "lblGrouperOccupation");
    m_grouper = bar.add<QComboBox>("cboGrouperOccupation");
    // The texts below set items 0 to 2 by index, so the three items must exist first; their order
    // matches the field table in cboGrouperOccupationChange.
    for (int i = 0; i < 3; ++i)
        m_grouper->addItem(QString());
    page::PageTexts& texts = bar.texts();
    texts.add(QT_TR_NOOP("None"), [this](const QString& t) { m_grouper->setItemText(0, t); });
    texts.add(QT_TR_NOOP("Room"), [this](const QString& t) { m_grouper->setItemText(1, t); });
    texts.add(QT_TR_NOOP("Day"), [this](const QString& t) { m_grouper->setItemText(2, t); });
    // Connected after the items are added, so the change from index -1 to 0 on the first addItem
    // reaches no handler.
    connect(m_grouper, &QComboBox::currentIndexChanged, this,
            &OccupationSalles::cboGrouperOccupationChange);
}

void OccupationSalles::batirGrille(page::Panel& page)
{
    page::Panel split = page.split(Qt::Vertical); // the timeline is wide: under the list
    // The grid is keyed on NoSeminaire; each pair names a field of the view and its heading.
    m_grille = split.grid("GrilleOccupationSalles", dm->source(dm->SemDatesSallesDS), "NoSeminaire",
                          {{"NoSeminaire", QT_TR_NOOP("Seminar")},
                           {"CodeCours", QT_TR_NOOP("Code")},
                           {"NomCours", QT_TR_NOOP("Course")},
                           {"TitreCours", QT_TR_NOOP("Title")},
                           {"TypeSession", QT_TR_NOOP("Session type")},
                           {"DateDebut", QT_TR_NOOP("Start")},
                           {"DateFin", QT_TR_NOOP("End")},
                           {"DureeEnHres", QT_TR_NOOP("Hours")},
                           {"NoDetail", QT_TR_NOOP("Date no.")},
                           {"DateSeminaire", QT_TR_NOOP("Day")},
                           {"Jour", QT_TR_NOOP("Day of month")},
                           {"Mois", QT_TR_NOOP("Month")},
                           {"Annee", QT_TR_NOOP("Year")},
                           {"HreDebut", QT_TR_NOOP("Start time")},
                           {"HreFin", QT_TR_NOOP("End time")},
                           {"Periode", QT_TR_NOOP("Period")},
                           {"Salle", QT_TR_NOOP("Room")},
                           {"Lieu", QT_TR_NOOP("Place")},
                           {"Formateur", QT_TR_NOOP("Instructor")}});
    // the seminar's own data and the day's parts, at hand from the headings' menu: the
    // room, the day and its hours fit the page
    m_grille->setOptionalColumns(
        {QStringLiteral("NomCours"), QStringLiteral("TypeSession"), QStringLiteral("DateDebut"),
         QStringLiteral("DateFin"), QStringLiteral("DureeEnHres"), QStringLiteral("NoDetail"),
         QStringLiteral("Jour"), QStringLiteral("Mois"), QStringLiteral("Annee")});
    m_grille->setFilterVisible(true);
    // The chart draws from the grid it is given, so it follows what the list holds; it is parented
    // to the split's widget and becomes its second pane.
    m_graphique = new GraphiqueOccupation(m_grille, split.widget());
    split.add(m_graphique);
    // The list gets three fifths of the height and the chart two fifths.
    split.setStretches({3, 2});
}

// The seminar dates of the period's seminars. The dataset is shared with the seminar-status
// tab and the instructors' page: the whole query is set at each show, and the list shows
// whatever query last ran on it until then.
void OccupationSalles::batirListe(QPushButton* afficher, QPushButton* imprimer,
                                  QPushButton* exporter)
{
    DeclaredList l =
        DeclaredList::surDataset(m_grille, dm->SemDatesSallesDS,
                                 QStringLiteral("SELECT * FROM \"VueSeminairesDatesSalles\""));
    // The bounds apply to DateDebut, so a seminar that starts in the period brings all its dates,
    // even those after the end.
    l.surPeriode(m_debut, m_fin, QStringLiteral("DateDebut"));
    l.midnight = true;
    // grouped, every row is read so that each group holds all its dates
    l.shown = [this] {
        // An ungrouped list keeps the grid's own reading; only a grouped one reads every row.
        if (!m_grille->groupField().isEmpty()) m_grille->fetchAllRows();
    };
    l.printLink = "ImprimerGrilleListeOccupation";
    l.titleOf = [this] {
        const QString periode = m_liste->periode.texte();
        // With both bounds open the period text is empty and the bare title is used.
        return periode.isEmpty() ? tr("Room allocation") : tr("Room allocation %1").arg(periode);
    };
    // The chart's drawing goes into the printout beside the list.
    l.picture = [this](QPainter& p, const QRectF& r) { m_graphique->imprimer(p, r); };
    // m_liste points into m_listes, and titleOf reads it; it is set here, before any show can call
    // titleOf.
    m_liste = &m_listes->add(std::move(l));
    m_listes->bind(*m_liste, afficher, imprimer, exporter);
}

void OccupationSalles::btnCalendrierOccupationClick()
{
    // Empty when the grid has no current line or that line has no room.
    const QString salle = calendrier::valeurCourante(m_grille, QStringLiteral("Salle"));
    if (salle.isEmpty()) {
        Dialogs::message(tr("Show the room allocation and choose a line of the room first."));
        return;
    }
    // The dates are read at the click and copied into the lambda; an invalid date leaves that
    // bound open in joursSalle.
    const QDate debut = m_debut->date(), fin = m_fin->date();
    calendrier::exporter(dm, salle, salle,
                         [=](Session* s) { return calendrier::joursSalle(s, salle, debut, fin); });
}

void OccupationSalles::cboGrouperOccupationChange(int index)
{
    static const char* const champs[] = {"", "Salle", "DateSeminaire"};
    // The combo reports -1 when it has no current item; anything outside the table is ignored.
    if (index < 0 || index > 2) return;
    // Index 0 gives an empty field, which removes the grouping.
    m_grille->setGroupField(QString::fromLatin1(champs[index]));
}
