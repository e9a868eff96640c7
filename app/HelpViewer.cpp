/*
 * Opens one help window on demand and points its text browser at a local HTML help file, either at
 * the top or at a "context-N" anchor. THelpViewer keeps a guarded pointer to the window and a
 * plain pointer to its browser. The window deletes itself when closed, which clears the guarded
 * pointer, so the next show builds a fresh window. THelpWindow puts a toolbar with Contents, Back
 * and Forward above the browser and sets their texts again whenever the language changes.
 */
#include "HelpViewer.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

THelpViewer::THelpViewer(QObject* parent) : QObject(parent) {}

THelpViewer::~THelpViewer()
{
    // The window is created without a parent, so the viewer has to delete it itself.
    closeAll();
}

int THelpViewer::versionMajor()
{
    return QT_VERSION_MAJOR;
}

int THelpViewer::versionMinor()
{
    return QT_VERSION_MINOR;
}

bool THelpViewer::isRecentEnough(int major, int minor)
{
    // Example: 4.72 gives false, while 4.73 and 5.0 give true.
    return major > 4 || (major == 4 && minor >= 73);
}

void THelpViewer::showContents(const QString& file)
{
    if (!QFileInfo(file).isFile()) return;
    show(QUrl::fromLocalFile(file));
}

void THelpViewer::showTopic(const QString& file, int context)
{
    if (!QFileInfo(file).isFile()) return;
    QUrl url = QUrl::fromLocalFile(file);
    // Context 12 becomes the fragment "context-12", which is the anchor the help file gives that
    // topic.
    url.setFragment(QStringLiteral("context-") + QString::number(context));
    show(url);
}

void THelpViewer::closeAll()
{
    // Deleting a null pointer does nothing, so calling this before any window exists, or twice,
    // has no effect.
    delete m_window.data();
    // The browser pointer is a plain pointer into the deleted window, so it is cleared along with
    // it.
    m_browser = nullptr;
}

QWidget* THelpViewer::window() const
{
    return m_window.data();
}

QUrl THelpViewer::currentSource() const
{
    // The window is tested first because it may have been closed and deleted by the user, and in
    // that case m_browser still holds the old address.
    return m_window && m_browser ? m_browser->source() : QUrl();
}

void THelpViewer::show(const QUrl& url)
{
    if (!m_window) {
        auto* w = new THelpWindow;
        // Closing the window frees it, and the QPointer then reads null, so show() builds a new
        // window next time.
        w->setAttribute(Qt::WA_DeleteOnClose);
        m_window = w;
        m_browser = w->browser();
    }
    // Show, raise and activate together bring an already open window, possibly behind others, to
    // the front.
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    m_browser->setSource(url);
    // the same page again does not scroll by itself
    if (url.hasFragment())
        m_browser->scrollToAnchor(url.fragment());
    else
        m_browser->verticalScrollBar()->setValue(0);
}

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    resize(720, 640);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_bar = new QToolBar(this);
    m_bar->setObjectName(QStringLiteral("HelpToolBar"));
    m_bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setOpenExternalLinks(true);
    m_browser->setFrameShape(QFrame::NoFrame);
    m_browser->document()->setDocumentMargin(18);
    m_home =
        m_bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QString(), this, [this] {
            // Removing the fragment reloads the current file at its top, which is the table of
            // contents. The scroll is reset by hand because loading the same document does not
            // scroll by itself.
            m_browser->setSource(m_browser->source().adjusted(QUrl::RemoveFragment));
            m_browser->verticalScrollBar()->setValue(0);
        });
    m_back = m_bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QString(), m_browser,
                              &QTextBrowser::backward);
    m_forward = m_bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QString(),
                                 m_browser, &QTextBrowser::forward);
    // Back and Forward follow the browser's history. They start disabled because a new browser has
    // no history yet.
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    layout->addWidget(m_bar);
    layout->addWidget(m_browser);
    // Sets the texts for the first time, since no language change event has arrived yet.
    retranslateUi();
}

void THelpWindow::changeEvent(QEvent* event)
{
    // The titles are set in code rather than in a form, so a language switch has to set them again
    // here.
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(event);
}

void THelpWindow::retranslateUi()
{
    setWindowTitle(tr("Velmarin Help"));
    m_home->setText(tr("Contents"));
    m_back->setText(tr("Back"));
    m_forward->setText(tr("Forward"));
}
