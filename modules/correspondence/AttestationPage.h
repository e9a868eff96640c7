#pragma once

#include "PageContext.h"

#include <QVariant>
#include <QWidget>

class Grid;
class ListeChamps;
class ModelePicker;
class QPushButton;
class RichTextEditor;
class TqzDM;

// The training certificates of the current seminar (in TabAttestationFormation): a template
// chosen in cboModeleAttestation fills the certificate editor; fields picked in the field list
// (the seminar, the participant, the company, the hours attended) are merged with the
// participant selected in the class list, so that the
// same text prints one certificate per participant (double-click), or the whole class at once.
// The certificate lives in the editor only.
class AttestationPage : public QWidget
{
    Q_OBJECT
public:
    AttestationPage(const PageContext& context, QWidget* parent = nullptr);
    explicit AttestationPage(TqzDM* dm, QWidget* parent = nullptr)
        : AttestationPage(PageContext::standard(dm), parent)
    {
    }

    RichTextEditor* editeur() const { return m_attestation; }

    // Fills the merge fields with the current participant's data (the merge provider).
    void Fusionner();
    // Shows every field a certificate can hold in the field list, captions in the screen's
    // language.
    void RemplirChamps();

    // --- handlers
    void cboModeleAttestationCloseUp(bool loaded);
    void LstChampsDblClick();
    void GrilleParticipantsAttestationDblClick();
    void btnImprimerClasseAttestationClick();
    // One message per participant with their certificate as a PDF file, to their address or
    // else the company contact's; a box shows the progress and can stop it, a summary ends it.
    void btnEnvoyerClasseAttestationClick();

private:
    void relier();
    // The value of a merge field for a row of the class list.
    QVariant valeur(int row, const QString& name) const;

    TqzDM* dm;
    ModelePicker* m_modele;
    ListeChamps* m_champs;
    Grid* m_participants;
    RichTextEditor* m_attestation;
    QPushButton* m_btnClasse;
    QPushButton* m_btnEnvoyer;
};
