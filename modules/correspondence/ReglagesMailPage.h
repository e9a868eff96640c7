#pragma once

#include "PageContext.h"

#include <QWidget>

class Grid;
class Navigator;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordInspector;
class TqzDM;

// The mail settings of the centre (tab TabCourriel of the settings page): the server, its
// port and security, the sign-in user and the centre's own CA file, the sender's name and
// address, saved with the centre's record; the password, kept in the keyring (never in the
// record); a test message to the sender's own address that tells what the server answered;
// and the list of the messages sent or refused.
class ReglagesMailPage : public QWidget
{
    Q_OBJECT
public:
    ReglagesMailPage(const PageContext& context, QWidget* parent = nullptr);

    // --- handlers
    void btnEnregistrerMotDePasseClick();
    void btnTestMailClick();
    void btnAfficherCourrielsClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool m_listeMontree = false;
    TqzDM* dm;
    RecordInspector* m_inspecteur;
    Navigator* m_nav;
    QLineEdit* m_motDePasse;
    QPushButton *m_btnMotDePasse, *m_btnTest, *m_btnAfficher;
    QLabel* m_trousseau;
    Grid* m_courriels;
};
