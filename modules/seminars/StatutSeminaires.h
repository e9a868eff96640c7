#pragma once

#include "PageContext.h"

#include <QWidget>

class Grid;
class LookupBox;
class PageLists;
class QPushButton;
class TqzDM;
struct DeclaredList;

// The upcoming-seminars tab (TabStatutSeminaires of the instructors' page control): seminar
// days by course title or all those to come, with the participants of the picked seminar.
class StatutSeminaires : public QWidget
{
    Q_OBJECT
public:
    StatutSeminaires(const PageContext& context, QWidget* parent = nullptr);
    explicit StatutSeminaires(TqzDM* dm, QWidget* parent = nullptr);

    // NoSeminaire of the current row of the upcoming list, -1 when none.
    int NoSeminaireStatut() const;

    void cboTitreCoursEnter();
    void cboTitreCoursCloseUp(bool withChoice);
    void btnAfficherStatutSeminairesClick();
    void GrilleStatutSeminaireChangeNode();

private:
    void declarerListes();
    void majHint();

    TqzDM* dm;
    PageLists* m_lists;
    DeclaredList *m_parTitre = nullptr, *m_aVenir = nullptr, *m_participantsListe = nullptr;
    LookupBox* m_titre;
    QPushButton* m_btnAfficher;
    Grid* m_statut;
    Grid* m_participants;
    QString m_hint;
};
