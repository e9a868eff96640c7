#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolBar;
class QAction;

// The help viewer. The help file is one HTML document: its top is the table of contents and
// each topic carries an anchor "context-N" for its context number. The viewer is the
// program's own help window (a text browser), so it is always present; its version is that
// of the Qt library it is built with.
class THelpViewer : public QObject
{
    Q_OBJECT
public:
    explicit THelpViewer(QObject* parent = nullptr);
    ~THelpViewer() override;

    // The version the start-up check reads.
    static int versionMajor();
    static int versionMinor();
    // A viewer older than 4.73 lacks what the help file needs.
    static bool isRecentEnough(int major, int minor);

    // Both do nothing when the file does not exist: there is nothing to show.
    void showContents(const QString& file);
    void showTopic(const QString& file, int context);
    void closeAll();

    // The open help window, if any, and the page it shows (for the checks of the tests).
    QWidget* window() const;
    QUrl currentSource() const;

private:
    void show(const QUrl& url);
    QPointer<QWidget> m_window;
    QTextBrowser* m_browser = nullptr;
};

// The help window: a text browser with Contents, Back and Forward.
class THelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit THelpWindow(QWidget* parent = nullptr);
    QTextBrowser* browser() const { return m_browser; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    QTextBrowser* m_browser;
    QToolBar* m_bar;
    QAction *m_home, *m_back, *m_forward;
};
