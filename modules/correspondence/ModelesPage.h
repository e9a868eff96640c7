#pragma once

#include <QWidget>

class DbEdit;
class DbRichTextEditor;
class Grid;
class ListeChamps;
class QAction;
class QPushButton;
class TqzDM;

// The templates tab of the administration page (TabModeles): the templates in a grid with
// their navigator, the current one's name, category and description, and its text in the
// template editor dbModele, whose pop-up menu also inserts the date and time fields; the
// field list beside it inserts the merge fields a certificate fills.
class ModelesPage : public QWidget
{
    Q_OBJECT
public:
    explicit ModelesPage(TqzDM* dm, QWidget* parent = nullptr);

    DbRichTextEditor* editeur() const { return m_modele; }

    // --- handlers
    void btnAfficherModeleClick();
    // Always on the template editor, whichever editor has the focus.
    void Insertdate1Click();
    void Inserttime1Click();
    void LstChampsModeleDblClick();

private:
    TqzDM* dm;
    QPushButton* m_btnAfficher;
    Grid* m_grille;
    DbRichTextEditor* m_modele;
    ListeChamps* m_champs;
    QAction *m_insertDate, *m_insertTime;
};
