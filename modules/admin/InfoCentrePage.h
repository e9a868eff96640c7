#pragma once

#include "PageContext.h"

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
    InfoCentrePage(const PageContext& context, QWidget* parent = nullptr);
    explicit InfoCentrePage(TqzDM* dm, QWidget* parent = nullptr)
        : InfoCentrePage(PageContext::standard(dm), parent)
    {
    }

    RecordInspector *insInfoCentre, *insParametres;
    Navigator* NavParam;
};
