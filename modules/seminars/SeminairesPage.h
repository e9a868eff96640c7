#pragma once

#include "PageContext.h"

#include <QDate>
#include <QWidget>
#include <memory>

class Grid;
class DateEdit;
class QPushButton;
class QTabWidget;
class QMenu;
class QAction;
class SeminaireRecord;
class SeminaireDates;
class InscriptionsPage;
class TqzDM;
class SuppressionsInscriptions;
class SeminaireCourant;
class PageLists;
struct DeclaredList;

namespace page {
class Panel;
}

// The seminar module page: the seminar list by start date (its current row is the current
// seminar), the class list of that seminar, and the page control with the seminar record,
// its registrations and its certificates.
class SeminairesPage : public QWidget
{
    Q_OBJECT
public:
    SeminairesPage(const PageContext& context, QWidget* parent = nullptr);
    explicit SeminairesPage(TqzDM* dm, QWidget* parent = nullptr);
    ~SeminairesPage() override;

    // --- operations shared by the seminar pages
    // The current row of the seminar list, as the other seminar pages follow it.
    SeminaireCourant* courant() const { return m_courant; }
    // NoSeminaire of the current seminar, -1 when none (empty list, unsaved seminar).
    int NoSeminaireCourant() const;
    // Loads the class list of seminar n (-1: empty); false when it could not be read (told).
    bool OuvrirVueSeminaire(int n);
    // Enables the registrations and certificates pages and their menu command.
    void ActiverInscriptions(bool enabled);
    // The seminar whose class list is shown, as printed titles name it ("SQL-201, 23 Nov
    // 2026"); empty when none.
    QString seminaireAffiche() const;

    // --- handlers
    void GrilleListeSeminairesClick();
    void GrilleListeSeminairesChangeNode();
    void GrilleListeSeminairesDblClick();
    void GrilleListeClasseDblClick();
    void cboDateDebutSeminaireDropDown();

    SeminaireRecord* record() const { return m_record; }
    SeminaireDates* dates() const { return m_dates; }
    InscriptionsPage* inscriptions() const { return m_inscriptions; }
    QTabWidget* pageControl() const { return m_pgInscriptions; }
    // The certificates tab, which the correspondence fills.
    QWidget* tabAttestation() const { return m_tabAttestation; }

    // The title of the printed class list, in the active language, naming its seminar.
    QString titreListeClasse() const;

private:
    void batirBarre(page::Panel& bar);
    void batirListes(page::Panel& split);
    void batirOnglets(page::Panel& split);
    void batirMenu(page::Panel& ui);
    void declarerListes();
    void relier();

    TqzDM* dm;
    SeminaireCourant* m_courant;
    PageLists* m_lists;
    DeclaredList* m_listeSeminaires = nullptr;
    DeclaredList* m_listeClasse = nullptr;
    DateEdit* m_dateDebut;
    DateEdit* m_dateFin;
    QPushButton *m_btnAfficher, *m_btnImprimer, *m_btnExporter;
    Grid* m_liste;
    Grid* m_classe;
    QTabWidget* m_pgInscriptions;
    QWidget *m_tabSeminaire, *m_tabInscriptions, *m_tabAttestation;
    QMenu* m_popup;
    QAction* m_optInscription;
    SeminaireRecord* m_record;
    SeminaireDates* m_dates;
    InscriptionsPage* m_inscriptions;
    std::unique_ptr<SuppressionsInscriptions> m_suppressions;
    // the seminar of the class list, as it was when the list was read
    int m_classeSeminaire = -1;
    QString m_classeCode;
    QDate m_classeDate;
};
