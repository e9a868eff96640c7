/*
 * Ties the frame's print command to a modal print dialog over the report module given through
 * setRapports().
 */
#include "TMainDemoNetAng.h"

#include "TfrmPrintReport.h"
#include "TqzDM.h"
#include "TqzRptDM.h"

#include <QAction>

TMainDemoNetAng::TMainDemoNetAng(QWidget* parent) : TMainDemoEng(parent)
{
    setObjectName(QStringLiteral("MainDemoNetAng"));
    connect(AcImpression, &QAction::triggered, this, &TMainDemoNetAng::AcImpressionExecute);
}

void TMainDemoNetAng::AcImpressionExecute()
{
    // No report module set yet: the command does nothing.
    if (!m_rapports) return;
    TfrmPrintReport dlg(qzDM(), m_rapports, this);
    dlg.exec();
}
