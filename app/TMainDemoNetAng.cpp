#include "TMainDemoNetAng.h"

#include "TfrmPrintReport.h"

#include <QAction>

TMainDemoNetAng::TMainDemoNetAng(QWidget* parent) : TMainDemoEng(parent)
{
    setObjectName(QStringLiteral("MainDemoNetAng"));
    connect(AcImpression, &QAction::triggered, this, &TMainDemoNetAng::AcImpressionExecute);
}

void TMainDemoNetAng::AcImpressionExecute()
{
    TfrmPrintReport dlg(this);
    dlg.exec();
}
