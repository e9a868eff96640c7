// A scripted workstation: drives the program's datasets (or its stock movements) on one
// database and prints, one line each, flushed at once, what it was told:
//
//   writing                           connected, the rows read: the edits begin
//   posting <edit> <code> <value>     an edit about to be posted (in flight until "saved")
//   saved <edit> <code> <value>       an edit whose post returned (it is committed)
//   inserting <edit> <code>           a new row about to be posted
//   inserted <edit> <code>            a new row whose post returned
//   conflict <kind> <record>          a write refused: kind is "check" (the row no longer
//                                     holds what was read), "lock" or "update" (Firebird's
//                                     lock and update conflict codes); the edit is retried
//   took <n> <result>                 a stock movement: done, stockout or failed
//   message <text>                    what a message box would have shown
//   done <id> saves <n> check <n> lock <n> update <n>
//
// vqsession edits DB --id W --edits N --rows K [--inserts RUN] [--seed S]
//     N edits on the rows whose CodeMateriel is WS-0 .. WS-<K-1> of tblMaterielPedagogique:
//     each adds 1 to QuantiteEnStock of a row picked at random, from the value the dataset
//     read; with --inserts, every tenth edit also inserts a row coded I<RUN>-<W>-<edit>.
//     N = 0: edits until the process is killed.
// vqsession take DB --designations D1;D2;... --at EPOCH_MS --step MS
//     takes one unit of each designation in turn, the k-th at EPOCH_MS + k * MS.
//
// The database's user, password and role come from VQ_USER, VQ_PASSWORD and VQ_ROLE (a
// password is never put on a command line, where other users could read it).
#include "Dialogs.h"
#include "StockMateriel.h"
#include "TqzDM.h"
#include "dataset/Dataset.h"
#include "dataset/Session.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

namespace {

void say(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

class PrintingDialogs : public DialogHandler
{
public:
    void message(const QString& text, const QString&) override
    {
        say(QStringLiteral("message ") + oneLine(text));
    }
    bool confirm(const QString& text, const QString&) override
    {
        say(QStringLiteral("message ") + oneLine(text));
        return false;
    }
    void error(const QString& text) override { say(QStringLiteral("message ") + oneLine(text)); }
    QString saveFileName(const QString&, const QString&, const QString&, QString*) override
    {
        return {};
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    void printPreview(QPrinter*, const std::function<void(QPrinter*)>&) override {}
    static QString oneLine(QString t) { return t.replace(QLatin1Char('\n'), QLatin1String(" | ")); }
};

fb::ConnectParams paramsFromEnv(const QString& db)
{
    fb::ConnectParams p;
    const QString user = qEnvironmentVariable("VQ_USER");
    if (!user.isEmpty()) p.user = user;
    p.password = qEnvironmentVariable("VQ_PASSWORD");
    p.role = qEnvironmentVariable("VQ_ROLE");
    if (fb::namesServer(db)) p.connectTimeoutSeconds = 10;
    return p;
}

int runEdits(const QString& db, const QCommandLineParser& args)
{
    const int id = args.value(QStringLiteral("id")).toInt();
    const int edits = args.value(QStringLiteral("edits")).toInt();
    const int rows = qMax(1, args.value(QStringLiteral("rows")).toInt());
    const QString run = args.value(QStringLiteral("inserts"));
    QRandomGenerator rng(args.value(QStringLiteral("seed")).toUInt() + quint32(id));

    Session session;
    session.connect(db, paramsFromEnv(db));
    Dataset ds(&session);
    ds.setSql(
        {QStringLiteral(
             "SELECT \"NoReference\", \"CodeMateriel\", \"Designation\", \"QuantiteEnStock\""),
         QStringLiteral(
             "FROM \"tblMaterielPedagogique\" WHERE \"CodeMateriel\" STARTING WITH :Prefix")});
    ds.setUpdateTable(QStringLiteral("tblMaterielPedagogique"), QStringLiteral("NoReference"));
    ds.setParam(QStringLiteral("Prefix"), QStringLiteral("WS-"));
    ds.open();
    ds.fetchAll();
    say(QStringLiteral("writing"));

    int saves = 0, check = 0, lock = 0, update = 0;
    for (int i = 0; edits == 0 || i < edits; ++i) {
        const QString code = QStringLiteral("WS-%1").arg(rng.bounded(rows));
        for (int attempt = 0;; ++attempt) {
            if (attempt > 10000) {
                say(QStringLiteral("gave up ") + code);
                return 3;
            }
            if (!ds.locate(QStringLiteral("CodeMateriel"), code)) {
                say(QStringLiteral("missing ") + code);
                return 3;
            }
            const qint64 value = ds.value(QStringLiteral("QuantiteEnStock")).toLongLong() + 1;
            try {
                ds.edit();
                ds.setValue(QStringLiteral("QuantiteEnStock"), value);
                say(QStringLiteral("posting %1 %2 %3").arg(i).arg(code).arg(value));
                ds.post();
                ++saves;
                say(QStringLiteral("saved %1 %2 %3").arg(i).arg(code).arg(value));
                break;
            } catch (const fb::Error& e) {
                QString kind;
                if (e.isLockConflict())
                    kind = QStringLiteral("lock"), ++lock;
                else if (e.isUpdateConflict())
                    kind = QStringLiteral("update"), ++update;
                else if (e.text().startsWith(Dataset::changedByOtherUserText()))
                    kind = QStringLiteral("check"), ++check;
                else {
                    say(QStringLiteral("error ") + PrintingDialogs::oneLine(e.text()));
                    return 3;
                }
                if (ds.state() != Dataset::Edit) {
                    say(QStringLiteral("lost edit ") + code); // the edit must stay for a retry
                    return 3;
                }
                say(QStringLiteral("conflict %1 %2")
                        .arg(kind, e.text().section(QLatin1Char('\n'), -1)));
                // the retry: read the row as it now is and add 1 again
                ds.cancel();
                ds.refresh();
                ds.fetchAll();
            }
        }
        if (!run.isEmpty() && i % 10 == 9) {
            const QString newCode = QStringLiteral("I%1-%2-%3").arg(run).arg(id).arg(i);
            ds.append();
            ds.setValue(QStringLiteral("CodeMateriel"), newCode);
            ds.setValue(QStringLiteral("Designation"), newCode);
            ds.setValue(QStringLiteral("QuantiteEnStock"), 1);
            say(QStringLiteral("inserting %1 %2").arg(i).arg(newCode));
            ds.post();
            say(QStringLiteral("inserted %1 %2").arg(i).arg(newCode));
        }
    }
    session.disconnect();
    say(QStringLiteral("done %1 saves %2 check %3 lock %4 update %5")
            .arg(id)
            .arg(saves)
            .arg(check)
            .arg(lock)
            .arg(update));
    return 0;
}

int runTakes(const QString& db, const QCommandLineParser& args)
{
    // The program's own path: a settings file naming the database, the data module, its
    // stock movement.
    QTemporaryDir dir;
    {
        QFile ini(dir.filePath(QStringLiteral("vq.ini")));
        ini.open(QIODevice::WriteOnly);
        QByteArray text = "[Database Settings]\ndatabase=" + db.toUtf8() + '\n';
        const char* keys[][2] = {
            {"user_name", "VQ_USER"}, {"password", "VQ_PASSWORD"}, {"sql_role", "VQ_ROLE"}};
        for (auto& k : keys)
            if (!qgetenv(k[1]).isEmpty()) text += QByteArray(k[0]) + '=' + qgetenv(k[1]) + '\n';
        ini.write(text);
        ini.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    TqzDM dm(dir.path());
    if (!dm.ConnecterBD(dm.CheminBD())) {
        say(QStringLiteral("error ") + (dm.connectError() ? dm.connectError()->text() : QString()));
        return 3;
    }
    StockMateriel stock(&dm);
    const QStringList designations =
        args.value(QStringLiteral("designations")).split(QLatin1Char(';'));
    const qint64 at = args.value(QStringLiteral("at")).toLongLong();
    const int step = args.value(QStringLiteral("step")).toInt();
    for (int k = 0; k < designations.size(); ++k) {
        const qint64 wait = at + qint64(k) * step - QDateTime::currentMSecsSinceEpoch();
        if (wait > 0) QThread::msleep(quint64(wait));
        const auto r = stock.ModifierStock(designations.at(k), StockMateriel::Sens::Prendre);
        say(QStringLiteral("took %1 %2")
                .arg(k)
                .arg(r == StockMateriel::Resultat::Fait          ? QStringLiteral("done")
                     : r == StockMateriel::Resultat::StockEpuise ? QStringLiteral("stockout")
                                                                 : QStringLiteral("failed")));
    }
    dm.TerminerApp();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    PrintingDialogs dialogs;
    Dialogs::install(&dialogs);
    QCommandLineParser args;
    for (const char* o : {"id", "edits", "rows", "inserts", "seed", "designations", "at", "step"})
        args.addOption(
            QCommandLineOption(QString::fromLatin1(o), QString(), QStringLiteral("value")));
    args.addPositionalArgument(QStringLiteral("mode"), QString());
    args.addPositionalArgument(QStringLiteral("database"), QString());
    args.process(app);
    const QStringList pos = args.positionalArguments();
    if (pos.size() != 2) {
        say(QStringLiteral("usage: vqsession edits|take DATABASE [options]"));
        return 2;
    }
    try {
        if (pos.at(0) == QLatin1String("edits")) return runEdits(pos.at(1), args);
        if (pos.at(0) == QLatin1String("take")) return runTakes(pos.at(1), args);
    } catch (const fb::Error& e) {
        say(QStringLiteral("error ") + PrintingDialogs::oneLine(e.text()));
        return 3;
    }
    return 2;
}
