#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class DbCheckBox;
class DbEdit;
class DbMemo;
class FieldLink;
class Grid;
class LookupBox;
class Navigator;
class QPushButton;
class SeminaireCourant;
class StockMateriel;
class TqzDM;

namespace page {
class Panel;
}

// The participants of the current company registration: their contact data, the teaching
// material each one receives, the confirm and cancel commands that move the material's
// stock, and the pick list of participants the company registered before.
//
// Stock bookkeeping: confirming takes one unit when there is one and records it on the
// participant ("O" in Confirm, "N" when nothing was taken); cancelling gives a unit back only
// when one was taken. A confirmed participant's material cannot change.
class InscriptionParticipants : public QWidget
{
    Q_OBJECT
public:
    // The material offered is that of `seminaire`'s course; `nomEntreprise` gives the company
    // name shown in the registration's company-name row.
    InscriptionParticipants(TqzDM* dm, const SeminaireCourant* seminaire,
                            std::function<QString()> nomEntreprise, QWidget* parent = nullptr);
    ~InscriptionParticipants() override;

    // Yes/No box with the caption "Confirmation"; true for Yes.
    static bool DemanderConfirmation(const QString& question);
    // The material the participant receives, as cboMateriel shows it.
    QString MaterielAffiche() const;

    StockMateriel* stock() const { return m_stock.get(); }
    // Another stock keeper (a test reads the stock as another workstation left it).
    void setStock(std::unique_ptr<StockMateriel> stock);

    // --- handlers
    void cboMaterielEnter();
    // The list of cboMateriel closed on `choix`: refused for a confirmed participant when it
    // is another material, written into the participant otherwise.
    void cboMaterielCloseUp(const QString& choix);
    void btnConfirmerInscriptionClick();
    void btnAnnulerInscriptionClick();
    void cboListeParticipantsEnter();
    void cboListeParticipantsCloseUp(bool withChoice);

private:
    // the participant's contact data and material; the confirm and cancel commands over the
    // list of the registration's participants
    void batirFiche(page::Panel& ui);
    void batirListe(page::Panel& ui);
    void relier();
    // Takes a unit of material `m` for the confirmation when there is one (saying why not
    // otherwise; *pris tells whether one was taken); false when the stock movement failed
    // (told) and nothing is to be confirmed.
    bool prendreUnite(const QString& m, bool* pris);
    // Records the confirmation; a refused save gives the unit taken back.
    void enregistrerConfirmation(const QString& m, bool pris);
    enum class EtatEnBase
    {
        Inchange,
        Confirme,
        Supprime
    };
    // The participant as stored now (another workstation may have confirmed or cancelled it).
    EtatEnBase etatEnBase();
    void relireParticipants();
    bool estConfirme() const;
    void afficherMateriel();
    void formerNomComplet();

    QPointer<TqzDM> dm;
    const SeminaireCourant* m_seminaire;
    std::function<QString()> m_nomEntreprise;
    std::unique_ptr<StockMateriel> m_stock;
    DbEdit *m_nom, *m_prenom, *m_telephone, *m_posteTel, *m_profession, *m_email, *m_divers;
    LookupBox* m_materiel;
    FieldLink* m_lienMateriel;
    DbCheckBox* m_confirme;
    QPushButton *m_btnConfirmer, *m_btnAnnuler;
    LookupBox* m_listeParticipants;
    int m_participantChoisi = -1;
    Navigator* m_nav;
    Grid* m_grille;
    DbMemo* m_remarques;
};
