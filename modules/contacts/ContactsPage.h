#pragma once

#include <QPointer>
#include <QWidget>

class Dataset;
class DataSource;
class Grid;
class LookupBox;
class Navigator;
class PageLists;
class QTabWidget;
class TqzDM;
struct DeclaredList;
struct PageContext;
namespace page {
class Panel;
class Tabs;
} // namespace page

// The contacts page (page control PgContacts): a contact found by full name or telephone
// with its calls and their follow-ups, the list of contacts, and the list of every call.
class ContactsPage : public QWidget
{
    Q_OBJECT
public:
    ContactsPage(const PageContext& context, QWidget* parent = nullptr);
    explicit ContactsPage(TqzDM* dm, QWidget* parent = nullptr);

    // The criterion chosen: 0 full name, 1 telephone, -1 none.
    int Critere() const;
    // The contact's correspondence tab, which the letter fills.
    QWidget* correspondance() const { return m_correspondance; }

    // --- handlers
    void cboCritereChange();
    void cboValeursCloseUp(bool withChoice);
    void GrilleListeContactsDblClick();
    void PgSuiviChange(int index);
    void GrilleSuiviDblClick();

protected:
    void changeEvent(QEvent* e) override;

private:
    void batirContact(page::Tabs& pg);
    void batirFiche(page::Panel& split);
    void batirAppels(page::Panel& detail);
    void batirSuivi(page::Panel& detail);
    void batirListe(page::Tabs& pg);
    void batirTousAppels(page::Tabs& pg);
    void declarerRecherche();
    void connecter();
    void retranslateUi();

    QPointer<TqzDM> dm;
    PageLists* m_lists;
    QTabWidget* m_pg;
    LookupBox* m_critere;
    LookupBox* m_valeurs;
    QTabWidget* m_pgSuivi;
    Navigator* m_navSuivi;
    Grid* m_liste;
    Grid* m_suivi;
    QWidget* m_correspondance;
    // the values of the criterion chosen, each once
    Dataset* m_choix;
    DataSource* m_srcChoix;
    // the contacts of the value chosen: by full name, by telephone, and the list as it
    // stands without a criterion
    DeclaredList* m_recherche[3] = {};
};
