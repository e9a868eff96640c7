/*
 * Shows a frameless splash window while the data module's datasets open at start-up. The
 * constructor sets the wait cursor and lays out the logo, the product texts, a loading line and a
 * progress bar. It then shows and paints the window at once. ChargerDonnees() opens each dataset
 * in turn and advances the bar, and the destructor gives the cursor back.
 */
#include "TfrmSplash.h"

#include "Artwork.h"
#include "Catalogue.h"
#include "Dialogs.h"
#include "TqzDM.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TfrmSplash::TfrmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    // The cursor is pushed here and popped once in the destructor, so each splash leaves the
    // override stack as it found it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "QWidget#frmSplash { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
        "stop:0 #1f3147, stop:1 #2d4b70); border: 1px solid #14202f; }"
        "QLabel { color: #dde6f0; }"
        "QLabel#lblNomLogiciel { color: white; font-size: 20pt; font-weight: bold; }"
        "QLabel#lblVersionLogiciel { color: #9fc6ee; font-size: 12pt; }"
        "QLabel#lblCopyright { color: #9aabbf; font-size: 8pt; }"
        "QProgressBar { background: #14202f; border: none; border-radius: 3px; max-height: 6px; }"
        "QProgressBar::chunk { background: #5fb0ff; border-radius: 3px; }"));
    // With a fixed size, longer texts cannot grow the window; the word-wrapped labels wrap
    // instead.
    setFixedSize(600, 280);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(28, 28, 28, 20);
    auto* top = new QHBoxLayout;
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(art::logo(96));
    top->addWidget(Image2, 0, Qt::AlignTop);
    top->addSpacing(18);
    auto* texts = new QVBoxLayout;
    auto label = [this, texts](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setWordWrap(true);
        texts->addWidget(l);
        return l;
    };
    lblNomLogiciel = label("lblNomLogiciel");
    lblVersionLogiciel = label("lblVersionLogiciel");
    lblLicence = label("lblLicence");
    texts->addStretch(1);
    top->addLayout(texts, 1);
    outer->addLayout(top, 1);
    m_loading = new QLabel(this);
    m_loading->setObjectName(QStringLiteral("lblChargement"));
    outer->addWidget(m_loading);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setTextVisible(false);
    outer->addWidget(ProgressBar);
    lblCopyright = new QLabel(this);
    lblCopyright->setObjectName(QStringLiteral("lblCopyright"));
    outer->addSpacing(6);
    outer->addWidget(lblCopyright);

    lblNomLogiciel->setText(cat::strNomLogiciel);
    lblCopyright->setText(cat::strCopyright);
    lblVersionLogiciel->setText(cat::strVersionLogiciel);
    lblLicence->setText(cat::strEdition);
    retranslateUi();

    show();
    repaint(); // visible while the loading keeps the event loop waiting
}

TfrmSplash::~TfrmSplash()
{
    QApplication::restoreOverrideCursor();
}

int TfrmSplash::ChargerDonnees(TqzDM* dm)
{
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    const QList<Dataset*> all = dm->datasets();
    // With no datasets the bar stays at 0 and m_step keeps its earlier value.
    if (all.isEmpty()) return 0;
    // Integer division means the bar can stop short of 100. With 3 datasets the step is 33, so the
    // bar ends at 99. With more than 100 datasets the step is 0, so the bar never moves.
    m_step = 100 / int(all.size());
    int opened = 0;
    for (Dataset* ds : all) {
        try {
            ds->open();
        } catch (const fb::Error& e) {
            Dialogs::error(e.text());
            return opened;
        } catch (const std::exception& e) {
            Dialogs::error(QString::fromLocal8Bit(e.what()));
            return opened;
        }
        ++opened;
        ProgressBar->setValue(ProgressBar->value() + m_step);
        // The bar is repainted directly because this loop keeps the event loop from painting while
        // the datasets open.
        ProgressBar->repaint();
    }
    return opened;
}

void TfrmSplash::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(event);
}

void TfrmSplash::retranslateUi()
{
    m_loading->setText(tr("Loading data..."));
}
