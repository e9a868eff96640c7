#pragma once

#include <QWidget>

class RecordInspector;
class DbEdit;
class DbMemo;
class Navigator;
class TqzDM;

// The seminar record (tab TabGeneral): the inspector over the current seminar, its number,
// the notes for the instructor and the technician, and its navigator. Choosing the course
// code copies the catalogue course into the seminar and fills its default material.
class SeminaireRecord : public QWidget
{
    Q_OBJECT
public:
    explicit SeminaireRecord(TqzDM* dm, QWidget* parent = nullptr);

    RecordInspector* inspector() const { return m_ins; }

    void insSeminaireslkpCodeCoursEditButtonClick();
    void insSeminaireslkpCodeCoursCloseUp(bool withChoice);

private:
    TqzDM* dm;
    RecordInspector* m_ins;
    DbEdit* m_no;
    DbMemo *m_notesFormateur, *m_notesTech;
    Navigator* m_nav;
};
