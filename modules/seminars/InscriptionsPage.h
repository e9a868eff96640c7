#pragma once

#include "PageContext.h"

#include <QPointer>
#include <QWidget>

class CalculatricePopup;
class DbMemo;
class Grid;
class InscriptionParticipants;
class Navigator;
class PageLists;
class QPushButton;
class QTabWidget;
class RecordInspector;
class SeminaireCourant;
class TqzDM;
struct DeclaredList;

namespace page {
class Panel;
}

// The registrations page of the current seminar (tab TabInscriptions): the list of the
// companies registered, the company registration with its training manager, payment and
// remarks, and the participants of that registration (InscriptionParticipants).
//
// A company's earlier registrations are its address book: its name, training-manager
// contacts and known participants are picked from them and copied into the new rows.
class InscriptionsPage : public QWidget
{
    Q_OBJECT
public:
    // The registrations are those of `seminaire`; a new one is made for it.
    InscriptionsPage(const PageContext& context, const SeminaireCourant* seminaire,
                     QWidget* parent = nullptr);
    InscriptionsPage(TqzDM* dm, const SeminaireCourant* seminaire, QWidget* parent = nullptr);
    ~InscriptionsPage() override;

    RecordInspector* inspector() const { return m_ins; }
    InscriptionParticipants* participants() const { return m_participants; }
    // The course confirmation tab, which the correspondence fills.
    QWidget* tabConfirmation() const { return m_tabConfirmation; }
    // The text shown in the company-name row: the company the look-ups are about.
    QString NomEntrepriseAffiche() const;

    // --- handlers
    void insInscriptionZadaruvorudNomEntreprisePopup();
    void insInscriptionZadaruvorudRespFormationPopup();
    void insInscriptionZadaruvorudRespFormationEditButtonClick();
    void insInscriptionZadaruvorudRespFormationCloseUp(bool withChoice);
    void insInscriptionZadaruvorudSoldeRestantEditButtonClick();
    void PgRechZadaruvorudChange(int index);
    void GrilleListeZadaruvorudDblClick();

private:
    void batirListes(page::Panel& split);
    void batirFiche(page::Panel& split);
    void declarerListes();
    void relierFiche();
    void relier();
    // Reads the earlier registrations of the shown company into lkRespFormationDS: the
    // distinct contacts, or every column of every registration.
    void contactsEntreprise(bool toutesColonnes);
    void rattacherAuSeminaire();

    QPointer<TqzDM> dm;
    PageLists* m_lists;
    DeclaredList* m_listeSeminaire = nullptr;
    const SeminaireCourant* m_seminaire;
    QTabWidget *m_pgZadaruvorud, *m_pgRech;
    RecordInspector* m_ins;
    DbMemo* m_remarques;
    Navigator* m_nav;
    Grid *m_liste, *m_listeToutes;
    QPushButton *m_btnAfficher, *m_btnImprimer, *m_btnExporter;
    QWidget* m_tabConfirmation;
    InscriptionParticipants* m_participants;
    CalculatricePopup* m_calculatrice = nullptr;
    int m_contactChoisi = -1;
    bool m_popupParBouton = false;
};
