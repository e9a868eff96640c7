#pragma once

#include "RecordingDialogs.h"
#include "TestDb.h"
#include "fb/Connection.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QVariant>
#include <QWidget>

// A program folder "bin" with the database at ../data/vq.410 and the help files in ../Help,
// as the program looks for them.
struct ShellInstall
{
    QTemporaryDir root;
    QString bin, dbPath, helpDir;

    explicit ShellInstall(const QString& source = QStringLiteral(VQ_DEMO_DB), bool withHelp = true)
    {
        const QDir r(root.path());
        r.mkpath(QStringLiteral("bin"));
        r.mkpath(QStringLiteral("data"));
        bin = root.path() + QStringLiteral("/bin");
        dbPath = root.path() + QStringLiteral("/data/vq.410");
        helpDir = root.path() + QStringLiteral("/Help");
        if (!source.isEmpty()) {
            QFile::copy(source, dbPath);
            QFile::setPermissions(dbPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        if (withHelp) {
            r.mkpath(QStringLiteral("Help"));
            for (const char* page : {"help.html", "aide.html"})
                QFile::copy(QStringLiteral(VQ_HELP_DIR "/") + QLatin1String(page),
                            helpDir + QLatin1Char('/') + QLatin1String(page));
        }
    }

    void writeDatabase(const QByteArray& content) const
    {
        QFile f(dbPath);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(content);
    }

    // The first column of the first row, through a connection of its own.
    QVariant scalar(const QString& sql) const { return TestDb::scalarAt(dbPath, sql); }
};

// Every message and every window shown, in the order the user would see them:
// "message:<text>" and "show:<objectName>".
class EventLog : public QObject, public RecordingDialogs
{
public:
    QStringList log;

    EventLog() { qApp->installEventFilter(this); }
    ~EventLog() override { qApp->removeEventFilter(this); }

    void message(const QString& text, const QString& caption) override
    {
        log << QStringLiteral("message:") + text;
        RecordingDialogs::message(text, caption);
    }
    void error(const QString& text) override
    {
        log << QStringLiteral("message:") + text;
        RecordingDialogs::error(text);
    }
    QStringList windowsShown() const
    {
        QStringList names;
        for (const QString& e : log)
            if (e.startsWith(QLatin1String("show:"))) names << e.mid(5);
        return names;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            log << QStringLiteral("show:") + watched->objectName();
        return false;
    }
};
