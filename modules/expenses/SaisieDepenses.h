#pragma once

#include "PageContext.h"

#include <QWidget>

class DateEdit;
class DbEdit;
class Grid;
class PageLists;
class QPushButton;
class RecordInspector;
class TqzDM;
struct DeclaredList;

namespace page {
class Panel;
}

// The expenses tab: the expense record with its navigator, the list of a period with the
// totals of its amounts, its printing and export. The taxes follow the amount and the rates
// as they are typed.
class SaisieDepenses : public QWidget
{
    Q_OBJECT
public:
    SaisieDepenses(const PageContext& context, QWidget* parent = nullptr);
    explicit SaisieDepenses(TqzDM* dm, QWidget* parent = nullptr);

    // Title of the printed list, in the active language, naming its period.
    QString titreListeDepenses() const;

private:
    void batirFiche(page::Panel& split);
    void batirGrille(page::Panel& split);
    void batirListe();
    // Shows the taxes of the amount and rates as they stand in the editors.
    void montrerTaxesSaisies();

    TqzDM* dm;
    PageLists* m_listes;
    DeclaredList* m_liste = nullptr; // the expenses of a period, as shown
    RecordInspector* m_ins;
    DateEdit *m_debut, *m_fin;
    QPushButton *m_btnAfficher, *m_btnImprimer, *m_btnExporter;
    Grid* m_grille;
    DbEdit *m_montant, *m_tauxA, *m_tauxB;
    DbEdit *m_taxeA, *m_taxeB, *m_total;
};
