#pragma once

#include <QWidget>

class RecordInspector;
class DbEdit;
class DbMemo;
class Navigator;
class QTabWidget;
class TqzDM;

// The seminar record (tab TabGeneral): the inspector over the current seminar, its number,
// the notes for the instructor and the technician, and its navigator. Choosing the course
// code copies the catalogue course into the seminar and fills its default material.
class SeminaireRecord : public QWidget
{
    Q_OBJECT
public:
    explicit SeminaireRecord(QWidget* parent = nullptr);

    RecordInspector* inspector() const { return m_ins; }
    // The seminar number shown in dbNoSeminaire, -1 when empty (a seminar never saved).
    int numeroSeminaire() const;
    // The text the inspector shows for a row (e.g. the course name).
    QString texteRangee(const QString& rowName) const;

    void insSeminaireslkpCodeCoursEditButtonClick();
    void insSeminaireslkpCodeCoursCloseUp(bool withChoice);

    void retranslateUi();

protected:
    void changeEvent(QEvent* e) override;

private:
    TqzDM* dm;
    RecordInspector* m_ins;
    DbEdit* m_no;
    DbMemo *m_notesFormateur, *m_notesTech;
    Navigator* m_nav;
    QTabWidget* m_pgInfoNotes;
};
