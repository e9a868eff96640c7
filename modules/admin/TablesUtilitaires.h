#pragma once

#include "PageContext.h"

#include <QWidget>

class Dataset;
class InfoCentrePage;
class TqzDM;
namespace page {
class Tabs;
}

// The page control of the settings record and of the look-up tables whose names the other
// modules offer in their pick lists. Every grid edits its table directly; its navigator
// inserts, deletes, saves and cancels.
class TablesUtilitaires : public QWidget
{
    Q_OBJECT
public:
    TablesUtilitaires(const PageContext& context, QWidget* parent = nullptr);
    explicit TablesUtilitaires(TqzDM* dm, QWidget* parent = nullptr)
        : TablesUtilitaires(PageContext::standard(dm), parent)
    {
    }

    InfoCentrePage* infoCentre;

private:
    void batirCours(page::Tabs& pg);

    TqzDM* dm;
};
