/*
 * Edits the dated days of the current seminar through DetailSeminaireDS, with a grid and a form
 * bound to the same source. Entering the instructor box narrows FormateurDS to employees competent
 * for the course; closing it widens the list again, then checks the chosen instructor. Changing
 * the date, clicking a grid row or closing the room box runs verifier, which counts days of
 * another seminar with the same instructor or room on the same day; instructor checks also query
 * tblAbsences. Checks only show messages and never undo the edit. The export button first saves
 * pending edits, then hands the seminar's days to calendrier::exporter.
 */
#include "SeminaireDates.h"

#include "Catalogue.h"
#include "DbControls.h"
#include "Dialogs.h"
#include "ExportCalendrier.h"
#include "Grid.h"
#include "LookupBox.h"
#include "Navigator.h"
#include "PageBuilder.h"
#include "SaveEdits.h"
#include "SeminaireCourant.h"
#include "TqzDM.h"

#include <QPushButton>

// Each lookup box lists a column of its own dataset (SalleDS, FormateurDS, PeriodeDS) and writes
// the choice into a column of DetailSeminaireDS.
SeminaireDates::SeminaireDates(TqzDM* dm, const SeminaireCourant* seminaire, QWidget* parent)
    : QWidget(parent), dm(dm), m_seminaire(seminaire)
{
    DataSource* src = dm->source(dm->DetailSeminaireDS);
    page::PageBuilder ui(this, "TabDates", 2);
    m_grille = ui.grid("GrilleDatesSeminaire", src, "NoDetail",
                       {{"NoDetail", QT_TR_NOOP("No.")},
                        {"NoSeminaire", QT_TR_NOOP("Seminar")},
                        {"Lieu", QT_TR_NOOP("Place")},
                        {"DateSeminaire", QT_TR_NOOP("Date")},
                        {"Formateur", QT_TR_NOOP("Instructor")},
                        {"Salle", QT_TR_NOOP("Room")}},
                       page::Access::Editable);
    page::Form form = ui.form();
    m_date = form.field<DbDateEdit>(QT_TR_NOOP("Date"), "cboDateSeminaire", src, "DateSeminaire");
    m_salle = form.add<LookupBox>(QT_TR_NOOP("Room"), "cboSalle");
    m_salle->setListSource(dm->source(dm->SalleDS), QStringLiteral("NomSalle"));
    m_salle->setDataField(src, QStringLiteral("Salle"));
    m_formateur = form.add<LookupBox>(QT_TR_NOOP("Instructor"), "cboFormateur");
    m_formateur->setListSource(dm->source(dm->FormateurDS), QStringLiteral("NomComplet"));
    m_formateur->setDataField(src, QStringLiteral("Formateur"));
    m_debut = form.field<DbTimeEdit>(QT_TR_NOOP("Start time"), "spHreDebut", src, "HreDebut");
    m_fin = form.field<DbTimeEdit>(QT_TR_NOOP("End time"), "spHreFin", src, "HreFin");
    m_duree = form.field<DbNumberEdit>(QT_TR_NOOP("Hours"), "spDureeEnHre", src, "DureeEnHre");
    m_periode = form.add<LookupBox>(QT_TR_NOOP("Period"), "cboPeriode");
    m_periode->setListSource(dm->source(dm->PeriodeDS), QStringLiteral("Periode"));
    m_periode->setDataField(src, QStringLiteral("Periode"));
    m_nav = ui.navigator("NavDateSeminaire", src);
    QPushButton* calendrier =
        ui.button("btnExporterCalendrier", QT_TR_NOOP("Export to calendar..."));
    connect(calendrier, &QPushButton::clicked, this, &SeminaireDates::btnExporterCalendrierClick);

    connect(m_formateur, &LookupBox::entered, this, &SeminaireDates::cboFormateurEnter);
    connect(m_formateur, &LookupBox::closeUp, this, &SeminaireDates::cboFormateurCloseUp);
    connect(m_date, &DateEdit::dateEdited, this, &SeminaireDates::cboDateSeminaireDateChange);
    connect(m_grille, &Grid::clicked, this, &SeminaireDates::GrilleDatesSeminaireClick);
    connect(m_salle, &LookupBox::closeUp, this, &SeminaireDates::cboSalleCloseUp);
}

bool SeminaireDates::dayMissing(const QString& day)
{
    // A blank text and the all-zero text "00-00-0000" both count as no day, so callers check
    // before parsing.
    return day.trimmed().isEmpty() || day == QLatin1String("00-00-0000");
}

void SeminaireDates::cboFormateurEnter()
{
    // Reopens FormateurDS with a parameterised filter on Competence. On a database error the
    // generic message shows and the list is left as the failure left it.
    const QString nomCours = m_seminaire->nomCours();
    try {
        dm->FormateurDS->close();
        dm->FormateurDS->setSql(
            {QStringLiteral("Select distinct \"NomComplet\" from \"VuePersonnel\""),
             QStringLiteral("where \"Competence\" = :NomCours")});
        dm->FormateurDS->setParam(QStringLiteral("NomCours"), nomCours);
        dm->FormateurDS->open();
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
    }
}

void SeminaireDates::cboFormateurCloseUp(bool withChoice)
{
    try {
        // The list is widened on every close, chosen or not, before the check, so the next row
        // starts from the full list.
        dm->FormateurDS->close();
        dm->FormateurDS->setSql(
            {QStringLiteral("Select distinct \"NomComplet\" from \"VuePersonnel\"")});
        dm->FormateurDS->open();
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
    }
    // an instructor chosen after the day is checked against that day
    if (!withChoice) return;
    const QString day = jourDeLaRangee();
    if (!dayMissing(day))
        VerifierConflitHoraire(valeurDeLaRangee(QStringLiteral("Formateur")), day, noSeminaire());
}

QString SeminaireDates::valeurDeLaRangee(const QString& column) const
{
    // the row's value: the box shows nothing when its narrowed list lacks the stored name
    Dataset* ds = dm->DetailSeminaireDS;
    // No open dataset or no current row gives an empty text. Callers treat that as nothing to
    // check.
    if (!ds->isActive() || ds->currentRow() < 0) return QString();
    return ds->value(column).toString();
}

QString SeminaireDates::jourDeLaRangee() const
{
    Dataset* ds = dm->DetailSeminaireDS;
    if (!ds->isActive() || ds->currentRow() < 0) return QString();
    // Returns the stored day in the same text form as the date box, so dayMissing and
    // DateEdit::parse handle both sources alike.
    return DateEdit::format(ds->value(QStringLiteral("DateSeminaire")).toDate());
}

int SeminaireDates::noSeminaire() const
{
    Dataset* ds = dm->DetailSeminaireDS;
    // The row's own seminar number is preferred. When it is null, the current seminar's number
    // stands in; verifier skips negatives and the export needs more than zero.
    if (ds->isActive() && ds->currentRow() >= 0) {
        const QVariant v = ds->value(QStringLiteral("NoSeminaire"));
        if (!v.isNull()) return v.toInt();
    }
    return m_seminaire->numero();
}

void SeminaireDates::cboDateSeminaireDateChange()
{
    // Reads the date box rather than the row, so the day being typed is the one checked.
    const QString day = DateEdit::format(m_date->date());
    if (dayMissing(day)) return;
    // a new day is checked for the row's instructor and for its room
    const QString formateur = valeurDeLaRangee(QStringLiteral("Formateur"));
    const QString salle = valeurDeLaRangee(QStringLiteral("Salle"));
    // An empty instructor or room skips only its own check.
    if (!formateur.isEmpty()) VerifierConflitHoraire(formateur, day, noSeminaire());
    if (!salle.isEmpty()) VerifierConflitSalle(salle, day, noSeminaire());
}

void SeminaireDates::GrilleDatesSeminaireClick()
{
    // A click checks only the instructor, not the room.
    const QString day = jourDeLaRangee();
    if (dayMissing(day)) return;
    VerifierConflitHoraire(valeurDeLaRangee(QStringLiteral("Formateur")), day, noSeminaire());
}

void SeminaireDates::cboSalleCloseUp()
{
    const QString day = DateEdit::format(m_date->date());
    // Unlike the other handlers, a missing day here is reported, because a room cannot be checked
    // without one.
    if (dayMissing(day)) {
        Dialogs::message(cat::strPromptDate);
        return;
    }
    VerifierConflitSalle(valeurDeLaRangee(QStringLiteral("Salle")), day, noSeminaire());
}

void SeminaireDates::VerifierConflitHoraire(const QString& formateur, const QString& day,
                                            int noSeminaire)
{
    // The schedule check and the absence check are separate queries, so both messages can appear
    // in turn.
    verifier(QStringLiteral("Formateur"), formateur, day, noSeminaire, cat::strConflitHoraire);
    VerifierAbsenceFormateur(formateur, day);
}

void SeminaireDates::VerifierAbsenceFormateur(const QString& formateur, const QString& day)
{
    const QDate date = DateEdit::parse(day);
    // An empty name or an unparseable day checks nothing.
    if (formateur.isEmpty() || !date.isValid()) return;
    try {
        Dataset q(dm->qzDatabase());
        // an absence without an end date covers its first day only
        q.setSql({QStringLiteral("Select Count(*) As Absent From \"tblAbsences\""),
                  QStringLiteral("Where \"NomComplet\" = :NomComplet "
                                 "And \"DateAbsence\" <= :Jour "
                                 "And Coalesce(\"DateFin\", \"DateAbsence\") >= :Jour")});
        q.setParam(QStringLiteral("NomComplet"), formateur);
        q.setParam(QStringLiteral("Jour"), date);
        q.open();
        // Example: an absence from day 2 to day 4 matches day 3, since 2 <= 3 and 4 >= 3. An
        // absence on day 2 with no end matches day 2 only.
        if (q.value(QStringLiteral("Absent")).toInt() > 0)
            Dialogs::message(cat::format(cat::strFormateurAbsent, {formateur, day}));
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
    }
}

void SeminaireDates::VerifierConflitSalle(const QString& salle, const QString& day, int noSeminaire)
{
    // Rooms have no absence check.
    verifier(QStringLiteral("Salle"), salle, day, noSeminaire, cat::strConflitSalle);
}

void SeminaireDates::verifier(const QString& column, const QString& value, const QString& day,
                              int no, const QString& message)
{
    // a seminar never saved has no number to exclude its own days with: nothing to check
    if (no < 0) return;
    const QDate date = DateEdit::parse(day);
    if (!date.isValid()) return;
    try {
        Dataset q(dm->qzDatabase());
        // SQL identifiers only: `column` is one of our own column names, its value a parameter
        q.setSql({QStringLiteral("Select Count(*) As Conflit From \"VueSeminairesDatesSalles\""),
                  QStringLiteral("Where \"%1\" = :%1 And \"DateSeminaire\" = :DateSeminaire "
                                 "And \"NoSeminaire\" <> :NoSeminaire")
                      .arg(column)});
        // The parameter carries the column's own name, the same name %1 puts after the colon in
        // the SQL.
        q.setParam(column, value);
        q.setParam(QStringLiteral("DateSeminaire"), date);
        q.setParam(QStringLiteral("NoSeminaire"), no);
        q.open();
        // Example: room "B" held on that day by seminar 12 while seminar 15 is checked gives a
        // count of 1 and a warning naming the room and the day. The rows of seminar 15 itself are
        // excluded, so a day never conflicts with itself.
        if (q.value(QStringLiteral("Conflit")).toInt() > 0)
            Dialogs::message(cat::format(message, {value, day}));
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
    }
}

void SeminaireDates::btnExporterCalendrierClick()
{
    const int no = noSeminaire();
    // A seminar without a positive number has nothing to export.
    if (no <= 0) return;
    // the day being typed is part of what is exported
    if (!saveEdits(dm->DetailSeminaireDS)) return;
    // The export's name joins the course code and the number, e.g. code "XL" and seminar 15 give
    // "XL-15". The lambda keeps `no` by value and reads that seminar's days through the session
    // the exporter passes in.
    calendrier::exporter(dm, m_seminaire->codeCours() + QLatin1Char('-') + QString::number(no),
                         m_seminaire->libelle(),
                         [no](Session* s) { return calendrier::joursSeminaire(s, no); });
}
