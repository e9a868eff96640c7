#pragma once

#include <QPointer>
#include <QWidget>

#include "PageContext.h"
#include "TypeAhead.h"

class Grid;
class LookupBox;
class PageLists;
class PickBox;
class TqzDM;
struct DeclaredList;

// The participant search (tab TabParticipants of the instructors' page control): in which
// seminars a person was registered, or whom a company sent to which seminars, across every
// seminar. Each list and each result comes from a query of its own, made afresh.
class RechercheParticipants : public QWidget
{
    Q_OBJECT
public:
    RechercheParticipants(const PageContext& context, QWidget* parent = nullptr);
    explicit RechercheParticipants(TqzDM* dm, QWidget* parent = nullptr);

    // The position of the criterion entry whose text equals the box's text, whatever the
    // letter case: 0 participant's full name, 1 company name, -1 none.
    int Critere() const;

    // --- handlers
    void cboCritereParticipantsEnter();
    void cboCritereParticipantsChange();
    void cboParticipantsCloseUp(bool withChoice);

    // Re-applies the texts built from the active language: the criteria.
    void retranslateUi();

    // The lists of names and of companies, with their type-ahead searches.
    TypeAhead::Queries nomsParticipants() const;
    TypeAhead::Queries nomsEntreprises() const;

protected:
    void changeEvent(QEvent* e) override;

private:
    void declarerListes();

    QPointer<TqzDM> dm;
    PageLists* m_lists;
    DeclaredList *m_parParticipant = nullptr, *m_parEntreprise = nullptr;
    PickBox* m_critere;
    LookupBox* m_valeur;
    TypeAhead* m_typeAhead;
    Grid* m_grille;
    bool m_choixDansLaListe = false;
};
