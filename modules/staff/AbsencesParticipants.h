#pragma once

#include <QPointer>
#include <QWidget>

class LookupBox;
class PageLists;
class SeminaireCourant;
class TqzDM;
struct DeclaredList;
struct PageContext;

// Participants' absences (TabAbsencesParticipants): the dates of the current seminar, and
// for the date picked the absences recorded, each a participant of the seminar's class list
// and a part of the day.
class AbsencesParticipants : public QWidget
{
    Q_OBJECT
public:
    // `seminaire` may be null (no seminar module): no seminar is then current.
    AbsencesParticipants(const PageContext& context, const SeminaireCourant* seminaire,
                         QWidget* parent = nullptr);
    AbsencesParticipants(TqzDM* dm, const SeminaireCourant* seminaire, QWidget* parent = nullptr);

    // Reads the dates and the class list of the current seminar again.
    void AfficherSeminaire();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void declarerListes();

    QPointer<TqzDM> dm;
    const SeminaireCourant* m_seminaire;
    PageLists* m_lists;
    LookupBox* m_nom;
    DeclaredList* m_dates = nullptr;
    DeclaredList* m_absences = nullptr;
    DeclaredList* m_participants = nullptr;
    int m_no = -1;        // the seminar shown
    bool m_aJour = false; // the dates shown are those of the current seminar
};
