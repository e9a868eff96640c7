#pragma once

#include "TMainDemoEng.h"

// The main window the program shows: the frame plus the print-reports command.
class TMainDemoNetAng : public TMainDemoEng
{
    Q_OBJECT
public:
    explicit TMainDemoNetAng(QWidget* parent = nullptr);

    // Opens the print dialog modally; it is destroyed when it closes.
    void AcImpressionExecute();
};
