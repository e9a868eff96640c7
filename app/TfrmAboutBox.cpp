/*
 * Builds the about box. Labels take the product texts from the catalogue once, during
 * construction. The captions beside them come from tr() in retranslateUi(), which runs at the end
 * of the constructor and again on each language change. The e-mail and web labels show rich-text
 * links that the desktop opens itself.
 */
#include "TfrmAboutBox.h"

#include "Artwork.h"
#include "Catalogue.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Both the address and the shown text are escaped, so an ampersand, angle bracket or quote in a
// catalogue string stays text inside the anchor; for example, a&b becomes a&amp;b.
QString link(const QString& href, const QString& text)
{
    return QStringLiteral("<a href=\"") + href.toHtmlEscaped() + QStringLiteral("\">") +
           text.toHtmlEscaped() + QStringLiteral("</a>");
}
} // namespace

TfrmAboutBox::TfrmAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAboutBox"));
    setModal(true);
    // Each label is a child of the dialog, which deletes it, and carries the object name given.
    auto named = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    Image1 = named("Image1");
    Image1->setPixmap(art::logo(96));
    lblNomLogiciel = named("lblNomLogiciel");
    lblNomLogiciel->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold;"));
    lblVersionLogiciel = named("lblVersionLogiciel");
    lblDescription = named("lblDescription");
    lblLicence = named("lblLicence");
    lblEmail = named("lblEmail");
    LinkEMail = named("LinkEMail");
    lblSiteWeb = named("lblSiteWeb");
    LinkWeb = named("LinkWeb");
    lblLastUpdate = named("lblLastUpdate");
    lblMAJDate = named("lblMAJDate");
    lblCopyright = named("lblCopyright");
    lblCopyright->setStyleSheet(QStringLiteral("color: #6b7c8f;"));
    // Only these two labels read their text as HTML. A click on their link is handed to the
    // desktop rather than only emitted as linkActivated.
    for (QLabel* l : {LinkEMail, LinkWeb}) {
        l->setTextFormat(Qt::RichText);
        l->setOpenExternalLinks(true);
        l->setTextInteractionFlags(Qt::TextBrowserInteraction);
    }

    // These texts are set only here, so a later language change leaves them as they are;
    // retranslateUi() refreshes only the captions and the button.
    lblNomLogiciel->setText(cat::strNomLogiciel);
    lblVersionLogiciel->setText(cat::strVersionLogiciel);
    lblDescription->setText(cat::strDescription);
    lblLicence->setText(cat::strEdition);
    LinkEMail->setText(link(QStringLiteral("mailto:") + cat::strEmail, cat::strEmail));
    LinkWeb->setText(link(cat::strSiteWeb, cat::strSiteWeb));
    lblMAJDate->setText(cat::strLastUpdate);
    lblCopyright->setText(cat::strCopyright);

    auto* texts = new QVBoxLayout;
    texts->addWidget(lblNomLogiciel);
    texts->addWidget(lblVersionLogiciel);
    texts->addWidget(lblDescription);
    texts->addWidget(lblLicence);
    texts->addSpacing(10);
    // A form layout keeps the three captions in one column with their values beside them, whatever
    // the captions' translated length.
    auto* rows = new QFormLayout;
    rows->addRow(lblEmail, LinkEMail);
    rows->addRow(lblSiteWeb, LinkWeb);
    rows->addRow(lblLastUpdate, lblMAJDate);
    texts->addLayout(rows);
    auto* top = new QHBoxLayout;
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addSpacing(16);
    top->addLayout(texts, 1);

    btnOk = new QPushButton(this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblCopyright, 1);
    bottom->addWidget(btnOk);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(20, 20, 20, 16);
    v->addLayout(top);
    v->addSpacing(16);
    v->addLayout(bottom);
    // Runs last because it writes into lblEmail, lblSiteWeb, lblLastUpdate and btnOk, which must
    // exist by then.
    retranslateUi();
}

void TfrmAboutBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

void TfrmAboutBox::retranslateUi()
{
    setWindowTitle(tr("About Velmarin"));
    lblEmail->setText(tr("E-mail:"));
    lblSiteWeb->setText(tr("Web site:"));
    lblLastUpdate->setText(tr("Last update:"));
    btnOk->setText(tr("OK"));
}
