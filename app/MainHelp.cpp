// Help of the main window: the help file's path, the viewer check, the application's help
// handler (F1) and the help, web site and about commands.
#include "TMainDemoEng.h"

#include "Catalogue.h"
#include "Dialogs.h"
#include "HelpViewer.h"
#include "TfrmAboutBox.h"
#include "TqzDM.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QUrl>

void TMainDemoEng::ChangerHelpFile()
{
    QString dir = m_dm->programDir();
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    FichierAide =
        QFileInfo(QDir::cleanPath(dir + cat::localPath(cat::strHelpPath))).absoluteFilePath();
    if (!QFileInfo(FichierAide).isFile()) Dialogs::message(cat::strHelpNotFound);
}

void TMainDemoEng::checkHelpViewer()
{
    if (!THelpViewer::isRecentEnough(THelpViewer::versionMajor(), THelpViewer::versionMinor()))
        Dialogs::message(cat::strOldHelp);
}

bool TMainDemoEng::GererAide(int command, int data, bool& callHelp)
{
    callHelp = false;
    if (command == HelpContext)
        m_help->showTopic(FichierAide, data);
    else
        callHelp = true;
    return true;
}

bool TMainDemoEng::eventFilter(QObject* watched, QEvent* event)
{
    // F1 anywhere: the help topic of the nearest widget that has one
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        int context = 0;
        for (QWidget* w = static_cast<QWidget*>(watched); w && !context; w = w->parentWidget())
            context = w->property("helpContext").toInt();
        bool callHelp = false;
        GererAide(context ? int(HelpContext) : int(HelpContents), context, callHelp);
        if (!callHelp) return true; // handled: the key goes no further
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainDemoEng::AcHelpExecute()
{
    m_help->showContents(FichierAide);
}

void TMainDemoEng::AcSiteWebExecute()
{
    QDesktopServices::openUrl(QUrl(cat::strSiteWeb));
}

void TMainDemoEng::AcAboutBoxExecute()
{
    TfrmAboutBox box(this);
    box.exec();
}
