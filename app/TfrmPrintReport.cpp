/*
 * Shows a modal placeholder print dialog: a centred message saying that no report exists yet, and
 * a button that closes the dialog.
 */
#include "TfrmPrintReport.h"

#include "Catalogue.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPrintReport::TfrmPrintReport(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrintReport"));
    setModal(true);
    resize(520, 320);
    m_empty = new QLabel(this);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    btnQuitter = new QPushButton(this);
    btnQuitter->setObjectName(QStringLiteral("btnQuitter"));
    // The button closes through reject(), so exec() returns Rejected; nothing in the dialog
    // accepts it.
    connect(btnQuitter, &QPushButton::clicked, this, &QDialog::reject);
    auto* v = new QVBoxLayout(this);
    v->addWidget(m_empty, 1);
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    h->addWidget(btnQuitter);
    v->addLayout(h);
    retranslateUi();
}

void TfrmPrintReport::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

void TfrmPrintReport::retranslateUi()
{
    // The title and button come from the catalogue and are re-read on each language change, while
    // the message is a tr() text.
    setWindowTitle(cat::strTitreImpression);
    m_empty->setText(tr("No report is available yet."));
    btnQuitter->setText(cat::strHintQuitterRapport);
    btnQuitter->setToolTip(cat::strHintQuitterRapport);
}
