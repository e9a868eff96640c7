#pragma once

#include "PageContext.h"

#include <QVector>
#include <QWidget>

#include <initializer_list>

class DateEdit;
class GraphiqueCA;
class Grid;
class PageLists;
class QTabWidget;
class TqzDM;

namespace page {
struct Column;
class Tabs;
} // namespace page

// The financial-reports page: the amounts paid by the registered companies for the seminars
// of a period (by first day), by company, course, seminar, session type and month (page
// control PgChiffreAffaires). Each tab groups its rows by its key with the group's sum and the
// total under the list, and draws the sums as bars beside it. Show, Print and Export act on
// the current tab.
class ChiffreAffaires : public QWidget
{
    Q_OBJECT
public:
    ChiffreAffaires(const PageContext& context, QWidget* parent = nullptr);
    explicit ChiffreAffaires(TqzDM* dm, QWidget* parent = nullptr);

    QTabWidget* onglets() const { return m_pg; }
    Grid* grille(int onglet) const { return m_grilles.value(onglet); }
    GraphiqueCA* graphique(int onglet) const { return m_graphiques.value(onglet); }

protected:
    // A new language: the months are named anew.
    void changeEvent(QEvent* e) override;

private:
    void batirOnglets(page::Tabs& pg);
    void onglet(page::Tabs& pg, const char* nom, const char* titre, const char* grille,
                std::initializer_list<page::Column> colonnes);
    void batirListes();

    PageLists* m_listes;
    DateEdit* m_debut;
    DateEdit* m_fin;
    QTabWidget* m_pg;
    QVector<Grid*> m_grilles;
    QVector<GraphiqueCA*> m_graphiques;
};
