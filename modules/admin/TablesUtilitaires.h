#pragma once

#include <QWidget>

class InfoCentrePage;
class TqzDM;

// The page control of the settings record and of the look-up tables whose names the other
// modules offer in their pick lists. Every grid edits its table directly; its navigator
// inserts, deletes, saves and cancels.
class TablesUtilitaires : public QWidget
{
    Q_OBJECT
public:
    explicit TablesUtilitaires(TqzDM* dm, QWidget* parent = nullptr);

    InfoCentrePage* infoCentre;
};
