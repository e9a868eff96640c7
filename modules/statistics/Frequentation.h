#pragma once

#include "PageContext.h"

#include <QVector>
#include <QWidget>

class DateEdit;
class Grid;
class PageLists;
class QTabWidget;
class TqzDM;

namespace page {
class Tabs;
}

// The attendance page: over a period of first days, who attended which seminars, by company,
// by participant and by course (page control PgFrequentation), each tab with its own result
// grouped by its key with a count per group. Show, Print and Export act on the current tab.
class Frequentation : public QWidget
{
    Q_OBJECT
public:
    Frequentation(const PageContext& context, QWidget* parent = nullptr);
    explicit Frequentation(TqzDM* dm, QWidget* parent = nullptr);

    QTabWidget* onglets() const { return m_pg; }
    Grid* grille(int onglet) const { return m_grilles.value(onglet); }

private:
    void batirOnglets(page::Tabs& pg);
    void batirListes();

    PageLists* m_listes;
    DateEdit* m_debut;
    DateEdit* m_fin;
    QTabWidget* m_pg;
    QVector<Grid*> m_grilles;
};
