/*
 * Keeps the mail password in the desktop keyring through QtKeychain, with a memory for this run in
 * front of it. Each keyring call builds a job on the stack and hands it to attendre, which runs a
 * local event loop until the job finishes or 15 seconds pass, then turns the outcome into an Etat.
 * MotDePasseMail::obtenir looks first in memory, then in the keyring, then asks the user. It
 * stores what it gets in memory and, unless no keyring runs, in the keyring, always under the key
 * built by cle.
 */
#include "Trousseau.h"

#include "Dialogs.h"

#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {

// Set by simulerAbsence; while true, every keyring call answers Absent without starting a job.
bool g_absent = false;
const QString service = QStringLiteral("Velmarin");

bool trousseauPossible()
{
    // the keyrings QtKeychain speaks to on this system answer over the session bus
    return !g_absent && !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

Trousseau::Etat attendre(QKeychain::Job* job)
{
    // The job lives on the caller's stack, so it must not delete itself when it finishes.
    job->setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    QTimer limite; // a keyring that never answers counts as none
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, &loop, &QEventLoop::quit);
    limite.start(15000);
    job->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // A timer that is no longer active has fired, so the job did not finish within 15 seconds; a
    // keyring that slow counts as no keyring.
    if (limite.isActive() == false) return Trousseau::Etat::Absent;
    switch (job->error()) {
    case QKeychain::NoError:
        return Trousseau::Etat::Ok;
    case QKeychain::EntryNotFound:
        return Trousseau::Etat::Introuvable;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return Trousseau::Etat::Absent;
    default:
        return Trousseau::Etat::Erreur;
    }
}

// Passwords known since the program started, by "user@server".
QHash<QString, QString>& memoire()
{
    static QHash<QString, QString> m;
    return m;
}

QString cle(const QString& utilisateur, const QString& serveur)
{
    return QStringLiteral("smtp:") + utilisateur.trimmed() + QLatin1Char('@') +
           serveur.trimmed().toLower();
}

} // namespace

namespace Trousseau {

Etat lire(const QString& cle, QString* valeur)
{
    if (!trousseauPossible()) return Etat::Absent;
    QKeychain::ReadPasswordJob job(service);
    job.setKey(cle);
    const Etat e = attendre(&job);
    if (e == Etat::Ok) *valeur = job.textData();
    return e;
}

Etat ecrire(const QString& cle, const QString& valeur)
{
    if (!trousseauPossible()) return Etat::Absent;
    QKeychain::WritePasswordJob job(service);
    job.setKey(cle);
    job.setTextData(valeur);
    return attendre(&job);
}

Etat effacer(const QString& cle)
{
    if (!trousseauPossible()) return Etat::Absent;
    QKeychain::DeletePasswordJob job(service);
    job.setKey(cle);
    return attendre(&job);
}

void simulerAbsence(bool absent)
{
    g_absent = absent;
}

} // namespace Trousseau

bool MotDePasseMail::obtenir(const QString& utilisateur, const QString& serveur,
                             QString* motDePasse)
{
    const QString k = cle(utilisateur, serveur);
    if (memoire().contains(k)) {
        *motDePasse = memoire().value(k);
        return true;
    }
    QString lu;
    const Trousseau::Etat e = Trousseau::lire(k, &lu);
    if (e == Trousseau::Etat::Ok) {
        memoire().insert(k, lu);
        *motDePasse = lu;
        return true;
    }
    QString question = tr("Password of %1 on the mail server %2:").arg(utilisateur, serveur);
    // Where no keyring runs, the user is first told that the answer lasts only until the program
    // ends.
    if (e == Trousseau::Etat::Absent)
        question = texteSansTrousseau() + QStringLiteral("\n\n") + question;
    QString tape;
    if (!Dialogs::password(question, &tape)) return false;
    memoire().insert(k, tape);
    // The typed password is also written when the read found nothing or failed with an error. The
    // write's result is not checked, since the memory copy already serves this run.
    if (e != Trousseau::Etat::Absent) Trousseau::ecrire(k, tape);
    *motDePasse = tape;
    return true;
}

bool MotDePasseMail::enregistrer(const QString& utilisateur, const QString& serveur,
                                 const QString& motDePasse)
{
    const QString k = cle(utilisateur, serveur);
    // Memory takes the password even when the keyring write fails, so obtenir still finds it for
    // the rest of the run.
    memoire().insert(k, motDePasse);
    return Trousseau::ecrire(k, motDePasse) == Trousseau::Etat::Ok;
}

void MotDePasseMail::oublierTout()
{
    memoire().clear();
}

QString MotDePasseMail::texteSansTrousseau()
{
    return tr("No keyring is running on this computer, so the mail password cannot be kept: "
              "it is asked once each time the program starts.");
}
