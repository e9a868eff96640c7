#pragma once

#include "PageContext.h"

#include <QPointer>
#include <QWidget>

class DataSource;
class Grid;
class Navigator;
class PageLists;
class QTabWidget;
class RecordInspector;
class TqzDM;
namespace page {
class Tabs;
}

// The teaching material (tab TabMaterielPedogogique): the record of a material title with
// its stock and reorder level, the list of titles with the courses each serves, and the
// titles to order again (stock at or below the reorder level).
class MaterielPage : public QWidget
{
    Q_OBJECT
public:
    MaterielPage(const PageContext& context, QWidget* parent = nullptr);
    explicit MaterielPage(TqzDM* dm, QWidget* parent = nullptr)
        : MaterielPage(PageContext::standard(dm), parent)
    {
    }

    RecordInspector* inspecteur() const { return m_ins; }
    Grid* grilleListe() const { return m_liste; }
    Grid* grilleCours() const { return m_cours; }
    Grid* grilleACommander() const { return m_aCommander; }

    // A stock or reorder level as typed: true when it is empty or a whole number the column
    // holds; otherwise false and `message` says what is expected.
    static bool entierValide(const QString& field, const QString& text, QString* message);

    // --- handlers
    void btnAfficherListeMaterielClick();
    void insMaterielFournisseurEditButtonClick();
    void GrilleCoursAssocieCodeCoursEditButtonClick();
    void GrilleCoursAssocieCodeCoursCloseUp(bool withChoice);
    void btnAfficherListeACommanderClick();

private:
    void batirListe(page::Tabs& pg, DataSource* src);
    void batirACommander(page::Tabs& pg);
    void relierListes();
    void garderEntier(const char* row);
    void isbnEntier(Grid* grille);

    QPointer<TqzDM> dm;
    RecordInspector* m_ins;
    Navigator* m_nav;
    QTabWidget* m_pgListe;
    Grid* m_liste;
    Grid* m_cours;
    Navigator* m_navCours;
    Grid* m_aCommander;
    PageLists* m_lists;
};
