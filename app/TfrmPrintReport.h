#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The print dialog of the banded reports. For now a frame that the reports will fill:
// created for one modal use and destroyed when it closes.
class TfrmPrintReport : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPrintReport(QWidget* parent = nullptr);

    QPushButton* btnQuitter;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    QLabel* m_empty;
};
