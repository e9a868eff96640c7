#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about box: the product's name, version, description, edition, addresses, last update
// and rights notice from the catalogue in the active language. Created for one modal use.
class TfrmAboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAboutBox(QWidget* parent = nullptr);

    QLabel *lblNomLogiciel, *lblVersionLogiciel, *lblDescription, *lblLicence, *LinkEMail, *LinkWeb,
        *lblMAJDate, *lblCopyright, *lblEmail, *lblSiteWeb, *lblLastUpdate, *Image1;
    QPushButton* btnOk;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
};
