#pragma once

#include <QPointer>
#include <QWidget>

class Grid;
class LookupBox;
class Navigator;
class QPushButton;
class QTabWidget;
class TqzDM;

// The contacts page (page control PgContacts): a contact found by full name or telephone
// with its calls and their follow-ups, the list of contacts, and the list of every call.
class ContactsPage : public QWidget
{
    Q_OBJECT
public:
    explicit ContactsPage(TqzDM* dm, QWidget* parent = nullptr);

    // The criterion chosen: 0 full name, 1 telephone, -1 none.
    int Critere() const;

    // --- handlers
    void cboCritereChange();
    void cboValeursCloseUp(bool withChoice);
    void btnAfficherListeContactsClick();
    void GrilleListeContactsDblClick();
    void btnAfficherTousAppelsClick();
    void PgSuiviChange(int index);
    void GrilleSuiviDblClick();

protected:
    void changeEvent(QEvent* e) override;

private:
    void retranslateUi();

    QPointer<TqzDM> dm;
    QTabWidget* m_pg;
    LookupBox* m_critere;
    LookupBox* m_valeurs;
    QTabWidget* m_pgSuivi;
    Navigator* m_navSuivi;
    Grid* m_appels;
    Grid* m_suivi;
    Grid* m_liste;
    Grid* m_tousAppels;
};
