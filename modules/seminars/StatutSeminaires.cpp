/*
 * Fills the upcoming-seminars tab: a grid of seminar days read either by course title or from
 * today on, and a grid of the participants of the seminar on its current row. Both day lists share
 * one grid and one dataset, so the last action decides which list is shown. Each show and each row
 * change reloads the participants. The title box gets a fresh list of upcoming titles each time it
 * is entered, and the tooltip names the date the lists were last shown.
 */
#include "StatutSeminaires.h"

#include "Catalogue.h"
#include "DateEdit.h"
#include "Dialogs.h"
#include "Grid.h"
#include "LookupBox.h"
#include "PageBuilder.h"
#include "PageLists.h"
#include "SourceRequete.h"
#include "TqzDM.h"

#include <QPushButton>

StatutSeminaires::StatutSeminaires(TqzDM* dm, QWidget* parent)
    : StatutSeminaires(PageContext::standard(dm), parent)
{
}

StatutSeminaires::StatutSeminaires(const PageContext& context, QWidget* parent)
    : QWidget(parent), dm(context.dm), m_lists(new PageLists(context, this))
{
    page::PageBuilder ui(this, "TabStatutSeminaires", 4);
    page::Panel bar = ui.row();
    bar.label(QT_TR_NOOP("Course title"), "lblTitreCours");
    m_titre = bar.add<LookupBox>("cboTitreCours", 1);
    // Leaves room for thirty characters so that long course titles stay readable.
    m_titre->setMinimumContentsLength(30);
    m_btnAfficher = bar.button("btnAfficherStatutSeminaires", QT_TR_NOOP("Show"));
    bar.stretch();
    page::Panel split = ui.split(Qt::Vertical);
    m_statut = split.grid("GrilleStatutSeminaire", dm->source(dm->SemDatesSallesDS), "NoSeminaire",
                          {{"NoSeminaire", QT_TR_NOOP("Seminar")},
                           {"DateDebut", QT_TR_NOOP("Start")},
                           {"NomCours", QT_TR_NOOP("Course")},
                           {"TitreCours", QT_TR_NOOP("Title")},
                           {"Formateur", QT_TR_NOOP("Instructor")},
                           {"Salle", QT_TR_NOOP("Room")},
                           {"LangueCours", QT_TR_NOOP("Language")},
                           {"HreDebut", QT_TR_NOOP("Start time")},
                           {"HreFin", QT_TR_NOOP("End time")},
                           {"StatutCours", QT_TR_NOOP("Status")}});
    // StatutCours is shown as a check box rather than as its stored value.
    m_statut->setColumnCheckBox(QStringLiteral("StatutCours"));
    // the participants of the seminar picked, a list of their own made at each show
    m_participants = split.grid("GrilleListeParticipants", nullptr, nullptr,
                                {{"NoParticipant", QT_TR_NOOP("Participant No.")},
                                 {"NoEntreprise", QT_TR_NOOP("Company No.")},
                                 {"NomCompletParticipant", QT_TR_NOOP("Participant")},
                                 {"NomEntreprise", QT_TR_NOOP("Company")},
                                 {"Profession", QT_TR_NOOP("Occupation")},
                                 {"Telephone", QT_TR_NOOP("Telephone")},
                                 {"PosteTel", QT_TR_NOOP("Ext.")}});
    // The callback keeps the wording for majHint, which adds the date whenever a list is shown.
    ui.texts().add(QT_TR_NOOP("Upcoming seminars as of"), [this](const QString& t) {
        m_hint = t;
        majHint();
    });
    declarerListes();

    connect(m_titre, &LookupBox::entered, this, &StatutSeminaires::cboTitreCoursEnter);
    connect(m_titre, &LookupBox::closeUp, this, &StatutSeminaires::cboTitreCoursCloseUp);
    connect(m_btnAfficher, &QPushButton::clicked, this,
            &StatutSeminaires::btnAfficherStatutSeminairesClick);
    connect(m_statut, &Grid::currentRowChanged, this,
            &StatutSeminaires::GrilleStatutSeminaireChangeNode);
}

void StatutSeminaires::declarerListes()
{
    const QString vue = QStringLiteral("SELECT * FROM \"VueSeminairesDatesSalles\"");
    // the days of every seminar of the title chosen, past ones too
    DeclaredList parTitre;
    parTitre.grid = m_statut;
    parTitre.dataset = dm->SemDatesSallesDS;
    parTitre.select = vue;
    parTitre.condition = QStringLiteral("\"TitreCours\" = :TitreCours");
    parTitre.prepare = [this](Dataset* ds) {
        // The title is read from the box's text at each show, so the list follows the last choice.
        ds->setParam(QStringLiteral("TitreCours"), m_titre->currentText());
    };
    parTitre.shown = [this] { GrilleStatutSeminaireChangeNode(); };
    m_parTitre = &m_lists->add(std::move(parTitre));

    // the days of the seminars starting from today
    DeclaredList aVenir;
    aVenir.grid = m_statut;
    aVenir.dataset = dm->SemDatesSallesDS;
    aVenir.select = vue;
    // 'Today' is the Firebird date literal, resolved by the server when the query runs, so the
    // list needs no parameter and moves forward each day.
    aVenir.condition = QStringLiteral("\"DateDebut\" >= 'Today'");
    // Keeps each seminar's days together in date order, with seminars ordered by start date.
    aVenir.order = QStringLiteral("ORDER BY \"DateDebut\", \"NoSeminaire\", \"DateSeminaire\"");
    aVenir.shown = [this] { GrilleStatutSeminaireChangeNode(); };
    m_aVenir = &m_lists->add(std::move(aVenir));

    // the participants of the current seminar of the list
    DeclaredList participants;
    participants.grid = m_participants;
    participants.select = QStringLiteral("SELECT * FROM \"VueSeminaires\"");
    participants.condition = QStringLiteral("\"NoSeminaire\" = :NoSeminaire");
    participants.keyField = QStringLiteral("NoSeminaire");
    participants.prepare = [this](Dataset* ds) {
        // The seminar comes from the day grid's current row at show time, and NoSeminaireStatut
        // gives -1 when there is none.
        ds->setParam(QStringLiteral("NoSeminaire"), NoSeminaireStatut());
    };
    m_participantsListe = &m_lists->add(std::move(participants));
}

void StatutSeminaires::majHint()
{
    // the grid's own text, then today's date: rebuilt each time so the date shows once
    m_statut->setToolTip(m_hint + QLatin1Char(' ') + DateEdit::format(QDate::currentDate()));
}

int StatutSeminaires::NoSeminaireStatut() const
{
    Dataset* ds = dm->SemDatesSallesDS;
    // An inactive dataset (nothing shown yet) or one with no current row gives -1 before any value
    // is read. A null NoSeminaire also maps to -1.
    if (!ds->isActive() || ds->currentRow() < 0) return -1;
    const QVariant v = ds->value(QStringLiteral("NoSeminaire"));
    return v.isNull() ? -1 : v.toInt();
}

void StatutSeminaires::cboTitreCoursEnter()
{
    try {
        // A new source is made on every entry, so titles added since the last entry appear.
        // DISTINCT gives one entry per title, and MonChamp is the field the box lists.
        auto titres = sourceRequete(
            dm->qzDatabase(),
            {QStringLiteral("SELECT DISTINCT \"TitreCours\" MonChamp FROM \"tblSeminaires\""),
             QStringLiteral("WHERE \"DateDebut\" >= 'Today'")});
        titres->dataset()->open();
        // The source is released only after open succeeded. If open throws, the unique_ptr still
        // owns the source and deletes it with its query, and the box keeps its previous list.
        m_titre->setListSource(titres.release(), QStringLiteral("MonChamp")); // the box adopts it
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
    }
}

void StatutSeminaires::cboTitreCoursCloseUp(bool withChoice)
{
    if (!withChoice) return;
    majHint();
    m_lists->show(*m_parTitre);
}

void StatutSeminaires::btnAfficherStatutSeminairesClick()
{
    // The tooltip's date is refreshed before each show so that it matches the day the list was
    // read.
    majHint();
    m_lists->show(*m_aVenir);
}

void StatutSeminaires::GrilleStatutSeminaireChangeNode()
{
    // Before any list was shown the dataset is closed and there is no seminar to look up.
    if (!dm->SemDatesSallesDS->isActive()) return;
    m_lists->show(*m_participantsListe);
}
