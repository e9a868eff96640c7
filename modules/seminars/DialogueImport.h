#pragma once

#include "ImportParticipants.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TqzDM;

// The import of a company's participants from a spreadsheet (dlgImportParticipants): the
// sheet and its heading line, which column goes to which field (guessed from the headings,
// changeable, remembered for the company), the first lines as they will be read, then every
// line with what is found about it (refused and why, already registered, known to the
// company) and the user's choice for each duplicate. Import writes all of it or nothing.
class DialogueImport : public QDialog
{
    Q_OBJECT
public:
    DialogueImport(TqzDM* dm, const importation::Cible& cible, QList<tableur::Feuille> feuilles,
                   const QString& fichier, QWidget* parent = nullptr);

    // What the last Import did (fait: written and committed).
    const importation::Bilan& bilan() const { return m_bilan; }

    // --- handlers
    void cboFeuilleChange(int index);
    void spnLigneTitresChange(int valeur);
    void colonneChange();
    void btnImporterClick();

protected:
    void changeEvent(QEvent* e) override;

private:
    void traduire();
    // The mapping table for the sheet shown, from the remembered or guessed mapping.
    void remplirColonnes();
    QList<importation::Champ> colonnes() const;
    QStringList titres() const;
    // The preview and the list of lines, read again from the sheet with the mapping.
    void relire();
    void remplirLignes();

    QPointer<TqzDM> dm;
    importation::Cible m_cible;
    QList<tableur::Feuille> m_feuilles;
    QList<importation::Ligne> m_lignes;
    importation::Bilan m_bilan;
    QLabel *m_lblFichier, *m_lblFeuille, *m_lblLigneTitres, *m_lblColonnes, *m_lblApercu,
        *m_lblLignes, *m_lblMateriel, *m_lblResume;
    QComboBox* m_feuille;
    QSpinBox* m_ligneTitres;
    QTableWidget *m_colonnes, *m_apercu, *m_tableLignes;
    QComboBox* m_materiel;
    QCheckBox* m_confirmer;
    QPushButton *m_importer, *m_fermer;
    bool m_remplissage = false;
};

// Adds "Import participants..." at the end of the tabs' row when `apres` is a tab control
// (the participants' list and remarks), beside `apres` otherwise, and runs the import of the
// registration current in `dm` when it is clicked.
void installerImportParticipants(TqzDM* dm, QWidget* apres);
