#pragma once

#include "LectureTableur.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class Session;

// Participants read from a company's spreadsheet into its registration for a seminar. No
// window here: the import dialog and the command line both prepare the rows, show them, and
// run the import, which writes everything in one transaction or nothing.
namespace importation {

enum class Champ
{
    Aucun,
    Nom,
    Prenom,
    NomComplet,
    Profession,
    Telephone,
    PosteTel,
    Email,
    Materiel,
    Divers,
    Remarques
};

// The participant's fields a column can go to, in the order the dialog offers them.
QList<Champ> champs();
// The field's caption in the user's language.
QString libelle(Champ c);
// The field a heading names (French or English, accents and case ignored); Aucun when none.
Champ champDeTitre(const QString& titre);
// The field of each column of the heading row, each field given to one column at most: the
// one `memoire` kept for that heading (see memoriser()), else the one the heading names.
QList<Champ> correspondance(const QStringList& titres, const QStringList& memoire = {});
// The mapping as it is remembered: "heading=column" for each heading, so that a company's
// next sheet maps the same way whatever the order of its columns.
QStringList memoriser(const QStringList& titres, const QList<Champ>& colonnes);
// The heading line of a sheet: the first among its first lines naming two fields or more;
// else its first line with something in it.
int ligneTitres(const tableur::Feuille& feuille);

// Where the participants go: the company's registration for the seminar.
struct Cible
{
    int noSeminaire = -1;
    int noEntreprise = -1; // -1: the company has no registration for the seminar
    QString nomEntreprise, nomCours, libelleSeminaire;
    QStringList materiels; // the course's teaching material, by designation
};
// The registration of `entreprise` (its name, case and accents ignored) for the seminar;
// throws fb::Error when the database fails.
Cible trouverCible(Session* session, int noSeminaire, const QString& entreprise);
Cible cibleInscription(Session* session, int noEntreprise);

enum class Doublon
{
    Aucun,
    SurSeminaire,    // the same name is registered on this seminar already
    ConnuEntreprise, // the company registered someone of that name for another seminar
    DansFichier      // the same name on an earlier line of the file
};
enum class Choix
{
    Ignorer,  // nothing is written for the line
    Existant, // on the seminar: the registered participant is kept, its empty fields filled
              // from the line; known to the company: added with the stored person's details
              // where the line has none
    Ajouter   // added as the line gives it
};

struct Ligne
{
    int numero = 0; // the spreadsheet's line number
    QMap<Champ, QString> valeurs;
    QString refus; // why the line cannot be imported; empty when it can
    Doublon doublon = Doublon::Aucun;
    QVariant noExistant; // the participant found under the same name
    QString existant;    // that participant as the user is told of it
    Choix choix = Choix::Ajouter;

    QString nomComplet() const;
};

// The lines under the heading line `ligneTitres` (from 0), empty lines left out, each checked
// (name missing, text too long, an e-mail address without @, material not the course's) and
// looked up among the participants already known; each duplicate starts with its usual
// choice: skip one already on the seminar, use the known person, skip a repeated line.
// Throws fb::Error when the database fails.
QList<Ligne> preparer(Session* session, const Cible& cible, const tableur::Feuille& feuille,
                      int ligneTitres, const QList<Champ>& colonnes);

// The choices a line's duplicate offers (Ajouter always).
QList<Choix> choixPossibles(Doublon d);
QString libelle(Choix c);
QString libelle(Doublon d);

struct Bilan
{
    bool fait = false; // false: nothing was written
    int ajoutes = 0, completes = 0, ignores = 0;
    int unitesPrises = 0, sansUnite = 0; // confirmed with a unit of material, without one
    QStringList refus;                   // "Line 7: the last name is missing."
    QStringList lignes;                  // what became of each line
};

// Writes the lines in one transaction: every line added, completed or skipped as chosen, or
// nothing when a line is refused (listed in the result) or the database refuses a write
// (fb::Error thrown, everything rolled back). With `confirmer`, each participant added is
// confirmed as the Confirm registration command does it: one unit of its material taken
// when the stock has one ("O"), none otherwise ("N"), in the same transaction. The material
// of a line that names none is `materiel`. With `essai`, everything is done and then rolled
// back: the result tells what the import would do.
Bilan importer(Session* session, const Cible& cible, const QList<Ligne>& lignes, bool confirmer,
               const QString& materiel, bool essai);

// The key under which the mapping of a company's sheets is remembered.
QString cleReglages(const QString& entreprise);

} // namespace importation
