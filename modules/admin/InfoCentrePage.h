#pragma once

#include <QWidget>

class Navigator;
class RecordInspector;
class TqzDM;

// The centre's settings record: its identity on the left, taxes, language and mail server on
// the right, one navigator for both.
class InfoCentrePage : public QWidget
{
    Q_OBJECT
public:
    explicit InfoCentrePage(TqzDM* dm, QWidget* parent = nullptr);

    RecordInspector *insInfoCentre, *insParametres;
    Navigator* NavParam;
};
