#pragma once

#include "TMainDemoEng.h"

class TqzRptDM;

// The main window the program shows: the frame plus the print-reports command.
class TMainDemoNetAng : public TMainDemoEng
{
    Q_OBJECT
public:
    explicit TMainDemoNetAng(QWidget* parent = nullptr);

    // The reports the print command offers (the program's one report module).
    void setRapports(TqzRptDM* rapports) { m_rapports = rapports; }
    // Opens the print dialog modally; it is destroyed when it closes.
    void AcImpressionExecute();

private:
    TqzRptDM* m_rapports = nullptr; // outlives the window (the program owns both)
};
