// Back-up and restore of the database from the Administration menu, through the engine's
// service manager (the engine that holds the file does the work).
#include "TMainDemoEng.h"

#include "BusyRunner.h"
#include "Catalogue.h"
#include "DatabaseIni.h"
#include "Dialogs.h"
#include "SaveEdits.h"
#include "TqzDM.h"
#include "fb/Connection.h"
#include "fb/Services.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Runs `work` on a worker thread while the progress box shows its latest output line; the
// window stays painted, the user waits. The work's exception reaches the caller.
void withProgress(QWidget* parent, const QString& title,
                  const std::function<void(const std::function<void(const QString&)>&)>& work)
{
    BusyRunner::Box box;
    box.label = title;
    box.objectName = QStringLiteral("dlgProgressionSauvegarde");
    box.parent = parent;
    box.minimumWidth = 480;
    BusyRunner::run(box, [&work](BusyRunner::Task& task) {
        work([&task](const QString& line) { task.say(line.trimmed()); });
    });
}

// Number of user tables and views of a database, and of rows in its seminar and participant
// tables: enough to see that a restored back-up holds the database.
QString fingerprint(fb::Connection& conn)
{
    fb::Transaction tx(conn, fb::TxOptions::browse());
    QStringList parts;
    for (const char* sql :
         {"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0",
          "SELECT COUNT(*) FROM \"tblSeminaires\"", "SELECT COUNT(*) FROM \"tblParticipants\""}) {
        fb::Statement st(conn);
        st.prepare(tx, QString::fromLatin1(sql));
        st.open(tx);
        parts << (st.fetch() ? st.value(0).toString() : QString());
        st.free();
    }
    tx.commit();
    return parts.join(QLatin1Char('/'));
}

// A database file beside `file`, named `prefix` and the time now.
QString stampedBeside(const QString& file, const QString& prefix)
{
    return QFileInfo(file).absolutePath() + QLatin1Char('/') + prefix +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) +
           QStringLiteral(".410");
}

} // namespace

bool TMainDemoEng::SauvegarderBase()
{
    if (!m_dm->qzDatabase()->isConnected()) {
        Dialogs::message(tr("No database is open: there is nothing to back up."));
        return false;
    }
    // what is being typed belongs in the back-up
    if (!saveAllEdits(*m_dm->qzDatabase())) return false;
    const QString database = m_dm->qzDatabase()->connection().path();
    const bool server = fb::namesServer(database);
    QString filter = tr("Back-ups (*.fbk)");
    const QString file = Dialogs::handler().saveFileName(
        tr("Back Up the Database"),
        QDir(QDir::homePath())
            .filePath(QStringLiteral("velmarin-") + QDate::currentDate().toString(Qt::ISODate) +
                      QStringLiteral(".fbk")),
        filter + tr(";;All files (*)"), &filter);
    if (file.isEmpty()) return false;
    const fb::ConnectParams params = DatabaseIni::toConnectParams(m_dm->connectionParams());
    const QString part = file + QStringLiteral(".part");
    try {
        withProgress(this, tr("Backing up the database..."), [&](const auto& progress) {
            // written aside first: a failed back-up never replaces a good one
            if (!server) QFile::remove(part);
            fb::backupDatabase(database, server ? file : part, params, progress);
            if (server) return;
            // the check: the back-up restored into a scratch file holds the same database
            QTemporaryDir scratch;
            const QString copy = scratch.filePath(QStringLiteral("check.fdb"));
            fb::restoreDatabase(part, copy, params, progress);
            fb::Connection a, b;
            a.attach(database, params);
            b.attach(copy, params);
            if (fingerprint(a) != fingerprint(b))
                throw fb::Error(tr("The back-up does not hold the whole database."));
        });
    } catch (const fb::Error& e) {
        if (!server) QFile::remove(part);
        Dialogs::message(tr("The back-up failed: nothing was written to %1.")
                             .arg(QDir::toNativeSeparators(file)) +
                         QLatin1Char('\n') + e.text());
        return false;
    }
    if (!server) {
        QFile::remove(file);
        if (!QFile::rename(part, file)) {
            Dialogs::message(
                tr("The back-up could not be written to %1.").arg(QDir::toNativeSeparators(file)));
            QFile::remove(part);
            return false;
        }
        Dialogs::message(tr("The database was backed up to %1 and the back-up was checked.")
                             .arg(QDir::toNativeSeparators(file)));
    } else {
        Dialogs::message(tr("The database was backed up on the server to %1.").arg(file));
    }
    return true;
}

bool TMainDemoEng::RestaurerBase()
{
    const QString backup = Dialogs::handler().openFileName(
        tr("Restore a Back-Up"), QDir::homePath(), tr("Back-ups (*.fbk);;All files (*)"));
    if (backup.isEmpty()) return false;
    const bool connected = m_dm->qzDatabase()->isConnected();
    const QString current = connected ? m_dm->qzDatabase()->connection().path() : QString();
    if (fb::namesServer(current)) {
        Dialogs::message(tr("The database is on a server: restore it there with the server's "
                            "own tools."));
        return false;
    }
    // the restored file is made beside the database the program opens, under a new name
    const QString target = m_dm->localDatabasePath();
    const QString restored = stampedBeside(target, QStringLiteral("vq-restored-"));
    QDir().mkpath(QFileInfo(target).absolutePath());
    const fb::ConnectParams params = DatabaseIni::toConnectParams(m_dm->connectionParams());
    try {
        withProgress(this, tr("Restoring the back-up..."), [&](const auto& progress) {
            fb::restoreDatabase(backup, restored, params, progress);
        });
    } catch (const fb::Error& e) {
        QFile::remove(restored);
        Dialogs::message(
            tr("The back-up %1 could not be restored.").arg(QDir::toNativeSeparators(backup)) +
            QLatin1Char('\n') + e.text());
        return false;
    }
    const QString kept = stampedBeside(target, QStringLiteral("vq-before-restore-"));
    if (!Dialogs::confirm(
            tr("The back-up was restored to %1.\nOpen it now in place of the "
               "database in use? That database is kept as %2.")
                .arg(QDir::toNativeSeparators(restored), QDir::toNativeSeparators(kept))))
        return true;
    if (connected) {
        if (!saveAllEdits(*m_dm->qzDatabase())) return false;
        m_dm->TerminerApp();
    }
    if (QFileInfo::exists(target) && !QFile::rename(target, kept)) {
        Dialogs::message(
            tr("%1 could not be set aside; the restored database stays in %2.")
                .arg(QDir::toNativeSeparators(target), QDir::toNativeSeparators(restored)));
        if (connected && m_dm->ConnecterBD(target)) chargerDonnees();
        return false;
    }
    QFile::rename(restored, target);
    CheminBaseDonnees = target;
    if (!m_dm->ConnecterBD(target)) {
        Dialogs::message(cat::strConnexionBDError);
        return false;
    }
    chargerDonnees();
    Dialogs::message(tr("The restored database is now in use."));
    // a back-up made by an earlier version may hold rows pointing at nothing: set aside
    const QString orphelins = MiseAJourBase::texte(m_dm->miseAJour());
    if (!orphelins.isEmpty()) Dialogs::message(orphelins);
    return true;
}
