#pragma once

#include <QWidget>

struct PageContext;
class PageLists;
class TqzDM;

// The time-sheet tab of an employee (TabFeuillesTemps): the sheet being edited, and the list
// of every employee's sheets dated in the period of the two pickers (either may be empty: no
// bound on that side; both empty: every sheet).
class FeuillesTemps : public QWidget
{
    Q_OBJECT
public:
    FeuillesTemps(const PageContext& context, QWidget* parent = nullptr);
    explicit FeuillesTemps(TqzDM* dm, QWidget* parent = nullptr);

private:
    PageLists* m_lists;
};
