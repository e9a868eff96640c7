#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class TqzDM;

// The splash window shown while every dataset of the data module opens at start-up. It shows
// itself and sets the hourglass when created; the cursor returns when it is destroyed.
class TfrmSplash : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* parent = nullptr);
    ~TfrmSplash() override;

    // Opens the data module's datasets in component order, advancing the bar by
    // 100 / (number of datasets) after each. The first that fails shows the database's own
    // text in the general error box and the rest stay closed. Returns how many opened.
    int ChargerDonnees(TqzDM* dm);
    int step() const { return m_step; }

    QLabel *lblNomLogiciel, *lblVersionLogiciel, *lblCopyright, *lblLicence, *Image2;
    QProgressBar* ProgressBar;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    QLabel* m_loading;
    int m_step = 0;
};
