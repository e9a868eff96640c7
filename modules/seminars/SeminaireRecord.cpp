/*
 * Shows and edits the current row of SeminairesDS: a read-only seminar number, an inspector built
 * from kRows, and two note memos. Its navigator asks SuppressionsInscriptions for the delete
 * question. Picking a course code in the inspector copies the course's catalogue values into the
 * seminar row, then fills its material from VueMaterielCours. The code row's edit button refreshes
 * the course code list.
 */
#include "SeminaireRecord.h"

#include "SuppressionsInscriptions.h"

#include "Catalogue.h"
#include "DbControls.h"
#include "Dialogs.h"
#include "LookupBox.h"
#include "Navigator.h"
#include "PageBuilder.h"
#include "RecordInspector.h"
#include "Refusals.h"
#include "TqzDM.h"
#include "dataset/DatasetModel.h"

namespace {
// the inspector's rows, in the order shown
const page::Row kRows[] = {
    {"insSeminaireslkpCodeCours", "lkCodeCours",
     QT_TRANSLATE_NOOP("SeminaireRecord", "Course code"), InspectorRow::Lookup, true},
    {"insSeminairesNomCours", "NomCours", QT_TRANSLATE_NOOP("SeminaireRecord", "Course name")},
    {"insSeminairesTitreCours", "TitreCours", QT_TRANSLATE_NOOP("SeminaireRecord", "Title")},
    {"insSeminairesNiveauCours", "NiveauCours", QT_TRANSLATE_NOOP("SeminaireRecord", "Level")},
    {"insSeminairesDateDebut", "DateDebut", QT_TRANSLATE_NOOP("SeminaireRecord", "Start"),
     InspectorRow::Date},
    {"insSeminairesDateFin", "DateFin", QT_TRANSLATE_NOOP("SeminaireRecord", "End"),
     InspectorRow::Date},
    {"insSeminairesDureeEnHres", "DureeEnHres", QT_TRANSLATE_NOOP("SeminaireRecord", "Hours")},
    {"insSeminairesDureeEnJours", "DureeEnJours", QT_TRANSLATE_NOOP("SeminaireRecord", "Days")},
    {"insSeminairesHresParJour", "HresParJour", QT_TRANSLATE_NOOP("SeminaireRecord", "Hours/day")},
    {"insSeminaireslkpTypeSession", "lkTypeSession",
     QT_TRANSLATE_NOOP("SeminaireRecord", "Session type"), InspectorRow::Lookup},
    {"insSeminairesCoutHoraire", "CoutHoraire", QT_TRANSLATE_NOOP("SeminaireRecord", "Hourly cost"),
     InspectorRow::Currency},
    {"insSeminairesCoutJour", "CoutJour", QT_TRANSLATE_NOOP("SeminaireRecord", "Daily cost"),
     InspectorRow::Currency},
    {"insSeminairesTypeMateriel", "TypeMateriel",
     QT_TRANSLATE_NOOP("SeminaireRecord", "Material type")},
    {"insSeminairesTitreMateriel", "TitreMateriel",
     QT_TRANSLATE_NOOP("SeminaireRecord", "Material")},
    {"insSeminaireslkConseiller", "lkConseiller", QT_TRANSLATE_NOOP("SeminaireRecord", "Adviser"),
     InspectorRow::Lookup},
    {"insSeminairesLangueCours", "LangueCours", QT_TRANSLATE_NOOP("SeminaireRecord", "Language")},
    {"insSeminairesStatutCours", "StatutCours", QT_TRANSLATE_NOOP("SeminaireRecord", "Status"),
     InspectorRow::CheckBox},
};
} // namespace

SeminaireRecord::SeminaireRecord(TqzDM* dm, QWidget* parent) : QWidget(parent), dm(dm)
{
    DataSource* src = dm->source(dm->SeminairesDS);
    page::PageBuilder ui(this, "TabGeneral", 2);
    m_no = ui.form().field<DbEdit>(QT_TR_NOOP("Seminar No."), "dbNoSeminaire", src, "NoSeminaire");
    // The number is shown only; it cannot be typed.
    m_no->setReadOnly(true);
    m_no->setMaximumWidth(120);

    page::Tabs pgInfoNotes = ui.tabs("PgInfoNotes");
    m_ins = pgInfoNotes.tab("TabInfoCours", QT_TR_NOOP("Course"))
                .inspector("insSeminaires", src, std::begin(kRows), std::end(kRows));
    page::Panel notes = pgInfoNotes.tab("TabNotesFormateurTech", QT_TR_NOOP("Notes"), 6);
    notes.label(QT_TR_NOOP("Notes for the instructor"));
    m_notesFormateur = notes.field<DbMemo>("NotesFormateur", src, "NotesAuFormateur");
    notes.label(QT_TR_NOOP("Notes for the technician"));
    m_notesTech = notes.field<DbMemo>("NotesTechnicien", src, "NotesAuTech");

    m_nav = ui.navigator("NavSeminaire", src);
    // Deleting through the navigator asks the seminar question from SuppressionsInscriptions.
    m_nav->deleteQuestionFor = &SuppressionsInscriptions::questionSeminaire;

    // Only the course code row is handled; signals from other rows are ignored.
    connect(m_ins, &RecordInspector::editButtonClicked, this, [this](const QString& row) {
        if (row == QLatin1String("insSeminaireslkpCodeCours"))
            insSeminaireslkpCodeCoursEditButtonClick();
    });
    connect(m_ins, &RecordInspector::closeUp, this, [this](const QString& row, bool chosen) {
        if (row == QLatin1String("insSeminaireslkpCodeCours"))
            insSeminaireslkpCodeCoursCloseUp(chosen);
    });
}

void SeminaireRecord::insSeminaireslkpCodeCoursEditButtonClick()
{
    try {
        // Refreshes CodeCoursDS; a database error shows the generic message only.
        dm->RefreshCombo(dm->CodeCoursDS);
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
    }
}

void SeminaireRecord::insSeminaireslkpCodeCoursCloseUp(bool withChoice)
{
    if (!withChoice) return;
    Dataset* sem = dm->SeminairesDS;
    Dataset* cours = dm->CodeCoursDS;
    // The code comes from the inspector row's text, which is what the user just picked.
    const QString code = m_ins->row(QStringLiteral("insSeminaireslkpCodeCours"))->text();
    if (!sem->isActive()) return;
    // the chosen course becomes the current row of the course list
    if (!cours->locate(QStringLiteral("CodeCours"), code)) return;
    try {
        // EditerSource is tried first, and edit() only if the row is still not editing.
        if (!sem->isEditing()) dm->EditerSource(dm->source(sem));
        if (!sem->isEditing()) sem->edit();
        // Each pair maps a catalogue column to its seminar column; some names differ, e.g. Niveau
        // becomes NiveauCours.
        static const char* const copies[][2] = {
            {"NomCours", "NomCours"},         {"TitreCours", "TitreCours"},
            {"Niveau", "NiveauCours"},        {"DureeEnHres", "DureeEnHres"},
            {"DureeEnJours", "DureeEnJours"}, {"Langue", "LangueCours"},
            {"CoutHoraire", "CoutHoraire"},   {"CoutJour", "CoutJour"},
        };
        for (const auto& c : copies) {
            const Field* from = cours->field(QString::fromLatin1(c[0]));
            const Field* to = sem->field(QString::fromLatin1(c[1]));
            // A column missing on either side is skipped instead of failing the whole copy.
            if (!from || !to || !to->writable) continue; // a column that cannot be modified
            // as if typed: the shown text of the catalogue value, a null as empty text
            const QVariant v = cours->value(QString::fromLatin1(c[0]));
            sem->setValue(QString::fromLatin1(c[1]), DatasetModel::displayText(*from, v));
        }
    } catch (const fb::Error& e) {
        // A refusal while editing or copying is shown against the seminar dataset, and the
        // material step is skipped.
        Refusals::show(e, sem);
        return;
    }
    try {
        Dataset q(dm->qzDatabase());
        q.setSql({QStringLiteral("Select * From \"VueMaterielCours\""),
                  QStringLiteral("where \"CodeCours\" = :CodeCours")});
        q.setParam(QStringLiteral("CodeCours"), code);
        q.open();
        // A course with no material gets a message, and both material columns are emptied so the
        // old seminar's material does not remain.
        if (q.isEmpty()) {
            Dialogs::message(cat::strMaterielNonAttribue);
            sem->setValue(QStringLiteral("TypeMateriel"), QString());
            sem->setValue(QStringLiteral("TitreMateriel"), QString());
        } else {
            sem->setValue(QStringLiteral("TypeMateriel"),
                          q.value(QStringLiteral("TypeMateriel")).toString());
            // The material's Designation fills TitreMateriel.
            sem->setValue(QStringLiteral("TitreMateriel"),
                          q.value(QStringLiteral("Designation")).toString());
        }
    } catch (const fb::Error&) {
        // A material query error shows the generic message; the course values already copied stay
        // in the edited row.
        Dialogs::message(cat::strException);
    }
}
