#pragma once

#include <QWidget>

class Grid;
class ModelePicker;
class QListWidget;
class QPushButton;
class RichTextEditor;
class TqzDM;

// The training certificates of the current seminar (in TabAttestationFormation): a template
// chosen in cboModeleAttestation fills the certificate editor; fields of the seminar picked in
// the field list are merged with the participant selected in the class list, so that the
// same text prints one certificate per participant (double-click), or the whole class at once.
// The certificate lives in the editor only.
class AttestationPage : public QWidget
{
    Q_OBJECT
public:
    explicit AttestationPage(TqzDM* dm, QWidget* parent = nullptr);

    RichTextEditor* editeur() const { return m_attestation; }

    // Fills the merge fields with the current participant's data (the merge provider).
    void Fusionner();
    // Refills the field list with the seminar dataset's field names (opened when closed).
    void RemplirChamps();

    // --- handlers
    void cboModeleAttestationCloseUp(bool loaded);
    void LstChampsDblClick();
    void GrilleParticipantsAttestationDblClick();
    void btnImprimerClasseAttestationClick();

private:
    TqzDM* dm;
    ModelePicker* m_modele;
    QListWidget* m_champs;
    Grid* m_participants;
    RichTextEditor* m_attestation;
    QPushButton* m_btnClasse;
};
