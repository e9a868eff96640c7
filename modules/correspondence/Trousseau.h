#pragma once

#include <QCoreApplication>
#include <QString>

// Secrets kept in the desktop's keyring (QtKeychain), under the program's name. Each call
// waits for the keyring's answer with timers and painting going on, keyboard and mouse input
// held back. Where no keyring runs (no desktop session, as on a headless machine) every call
// answers Absent at once and nothing is written anywhere.
namespace Trousseau {

enum class Etat
{
    Ok,
    Absent,
    Introuvable,
    Erreur
};

Etat lire(const QString& cle, QString* valeur);
Etat ecrire(const QString& cle, const QString& valeur);
Etat effacer(const QString& cle);

// Tests: behave as where no keyring runs, whatever the machine has.
void simulerAbsence(bool absent);

} // namespace Trousseau

// The mail server's sign-in password: given on the settings page or asked once, it is kept in
// the keyring when one runs, else in this program's memory until it ends; never in the
// database, a settings file, a log or a message.
class MotDePasseMail
{
    Q_DECLARE_TR_FUNCTIONS(MotDePasseMail)
public:
    // The password of `utilisateur` on `serveur`: the one known since the program started,
    // else the keyring's, else asked through the dialog seam (saying when no keyring runs).
    // False when the user cancels the question.
    static bool obtenir(const QString& utilisateur, const QString& serveur, QString* motDePasse);
    // Keeps a password given on the settings page. False when no keyring runs: it is then
    // kept for this run of the program only (the caller says so).
    static bool enregistrer(const QString& utilisateur, const QString& serveur,
                            const QString& motDePasse);
    // Forgets the passwords held in memory (tests: a new start of the program).
    static void oublierTout();
    // What the settings page says where no keyring runs.
    static QString texteSansTrousseau();
};
