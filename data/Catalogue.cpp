/*
 * Keeps every user-visible message in a global QString and switches them all between English and
 * French at once. entries() pairs each variable with its key, a pointer to it and its two texts. A
 * file-level Defaults object writes the English texts through those pointers once this file's
 * objects are built, so the messages hold English before any dictionary is read. Dictionary copies
 * the same table into an editable map from key to language to text, and updateStrings() writes the
 * chosen language back through the pointers. format() and localPath() turn catalogue texts into
 * finished messages and file paths.
 */
#include "Catalogue.h"

#include <QDir>
#include <QStringList>

namespace cat {

// The variables are defined here, above `defaults`: objects of one file are initialized in the
// order they are defined, so each QString exists before Defaults writes into it.
QString strNomLogiciel, strVersionLogiciel, strSpacer, strDescription, strCopyright, strLastUpdate,
    strExitMsg, strDatabaseName, strBaseDonneeAbsente, strConnexionBDError, strException,
    strHelpPath, strHelpNotFound, strOldHelp, strEdition, strSiteWeb, strEmail, strFichierOccupe,
    strPasUneBase, strServeurInjoignable, strAccesRefuse, strBaseIntrouvableServeur,
    strBaseLectureSeule;
QString strTitreSeminaires, strTitrePersonnel, strTitreContacts, strTitreRessources,
    strTitreSupportTechnique, strTitreDepenses, strTitreFormateurs, strTitreFrequentation,
    strTitreRptFinanciers, strTitreOccupationSalles, strTitreParametres, strTitreImpression,
    strTitreAbout, strHintHelp, strHintQuitter;
QString strDateInvalide, strPromptDate, strPromptStartDate, strAfficher, strImprimer;
QString strConflitHoraire, strConflitSalle, strFormateurAbsent, strMaterielNonAttribue,
    strMaterielNonSelectionne, strMessageMateriel, strRuptureStock, strInscriptionConfirmee,
    strInscriptionAnnulee, strAnnulationAbandonnee, strSelectParticipant,
    strSelectParticipantEntreprise;
QString strConfirmMail, strEnvoiMessage, strEmailSent, strEmailFail, strEmailDestinataireManquant,
    strEnteteEmailManquant;
QString strHintFeuillePresence, strHintFeuilleFormation, strHintFeuilleTech,
    strHintConfirmationCours, strHintPlanCours, strHintHoraireFormation, strHintImprimerRapport,
    strHintQuitterRapport;

// The key is the variable's own name, stringified with #k, and the pointer is its address, so an
// entry written with this macro always carries its variable's name as its key.
#define E(k, en, fr)                                                                               \
    Entry                                                                                          \
    {                                                                                              \
        QStringLiteral(#k), &k, QStringLiteral(en), QStringLiteral(fr)                             \
    }

// Built on the first call as a function-local static, so Defaults and Dictionary can both use it
// without relying on the order in which other files set up their statics.
const QVector<Entry>& entries()
{
    static const QVector<Entry> all = {
        E(strNomLogiciel, "Velmarin qz Zadaruvorud ", "Velmarin qz Zadaruvorud "),
        E(strVersionLogiciel, " 4.1 ", " 4.1 "),
        E(strSpacer, " - ", " - "),
        E(strDescription, "Training Center Management Software",
          "Logiciel de gestion de centre de formation"),
        E(strCopyright, "Copyright \u00a9 2005-2026 Velmarin. All rights reserved.",
          "Copyright \u00a9 2005-2026 Velmarin. Tous droits r\u00e9serv\u00e9s."),
        E(strLastUpdate, "May 2005", "Mai 2005"),
        E(strExitMsg, "Exit %s ?", "Quitter %s ?"),
        E(strDatabaseName, "..\\data\\vq.410 ", "..\\data\\vq.410 "),
        E(strBaseDonneeAbsente, "Invald path or database not found",
          "Chemin invalide ou base de donn\u00e9es introuvable"),
        E(strConnexionBDError, "Unable to connect to database",
          "Impossible de se connecter \u00e0 la base de donn\u00e9es"),
        E(strFichierOccupe, "The database file is in use by another running copy of the program.",
          "Le fichier de la base de donn\u00e9es est utilis\u00e9 par une autre copie du "
          "programme."),
        E(strPasUneBase, "The database file is damaged or is not a database.",
          "Le fichier de la base de donn\u00e9es est endommag\u00e9 ou n'est pas une base de "
          "donn\u00e9es."),
        E(strServeurInjoignable,
          "The database server does not answer. Check the server name and port in vq.ini and "
          "that the server is running.",
          "Le serveur de base de donn\u00e9es ne r\u00e9pond pas. V\u00e9rifiez le nom du serveur "
          "et le port dans vq.ini et que le serveur est en marche."),
        E(strAccesRefuse, "The database server refused the user name or password of vq.ini.",
          "Le serveur de base de donn\u00e9es a refus\u00e9 le nom d'utilisateur ou le mot de "
          "passe de vq.ini."),
        E(strBaseLectureSeule,
          "The database file is read-only: the program cannot save in it. Ask for permission "
          "to write to the file.",
          "Le fichier de la base de donn\u00e9es est en lecture seule : le programme ne peut "
          "pas y enregistrer. Demandez la permission d'\u00e9crire dans le fichier."),
        E(strBaseIntrouvableServeur, "The database file was not found on the server.",
          "Le fichier de la base de donn\u00e9es est introuvable sur le serveur."),
        E(strException, "An unexpected error occurs", "Une erreur inattendue s'est produite"),
        E(strHelpPath, "..\\Help\\help.html", "..\\Help\\aide.html"),
        E(strHelpNotFound, "Help file not found!", "Fichier d'aide introuvable !"),
        E(strOldHelp, "You must install Microsoft HTML Help version 1.2 or higher!",
          "Vous devez installer Microsoft HTML Help version 1.2 ou sup\u00e9rieure !"),
        E(strEdition, "Standard Edition", "\u00c9dition standard"),
        E(strSiteWeb, "https://www.velmarin.example", "https://www.velmarin.example"),
        E(strEmail, "info@velmarin.example", "info@velmarin.example"),

        E(strTitreSeminaires, "Seminars Management", "Gestion des s\u00e9minaires"),
        E(strTitrePersonnel, "Personnel Management", "Gestion du personnel"),
        E(strTitreContacts, "Contacts Management", "Gestion des contacts"),
        E(strTitreRessources, "Pedagogical Resources Management",
          "Gestion des ressources p\u00e9dagogiques"),
        E(strTitreSupportTechnique, "Technical Support Management", "Gestion du support technique"),
        E(strTitreDepenses, "Expenses Management", "Gestion des d\u00e9penses"),
        E(strTitreFormateurs, "Instructors", "Formateurs"),
        E(strTitreFrequentation, "Attendance Statistics", "Statistiques de fr\u00e9quentation"),
        E(strTitreRptFinanciers, "Financial Reports", "Rapports financiers"),
        E(strTitreOccupationSalles, "Room Allocation", "Occupation des salles"),
        E(strTitreParametres, "Database Management and Settings",
          "Gestion de la base de donn\u00e9es et param\u00e8tres"),
        E(strTitreImpression, "Print reports", "Imprimer des rapports"),
        E(strTitreAbout, "About Velmarin", "\u00c0 propos de Velmarin"),
        E(strHintHelp, "Online Help", "Aide en ligne"),
        E(strHintQuitter, "Quit Velmarin", "Quitter Velmarin"),

        E(strDateInvalide, "Invalide date range", "Intervalle de dates invalide"),
        E(strPromptDate, "Please, select at least one date", "Veuillez choisir au moins une date"),
        E(strPromptStartDate, "Please, select start date",
          "Veuillez choisir la date de d\u00e9but"),
        E(strAfficher, "View", "Afficher"),
        E(strImprimer, "Print", "Imprimer"),

        E(strConflitHoraire, "Schedule conflict with %s the %s", "Conflit d'horaire avec %s le %s"),
        E(strConflitSalle, "Room conflict with %s the %s", "Conflit de salle avec %s le %s"),
        E(strFormateurAbsent, "%s is absent on %s", "%s est absent le %s"),
        E(strMaterielNonAttribue, "No supplies have been allocated for this course",
          "Aucun mat\u00e9riel n'a \u00e9t\u00e9 attribu\u00e9 \u00e0 ce cours"),
        E(strMaterielNonSelectionne, "No supplies have been selected for this participant",
          "Aucun mat\u00e9riel n'a \u00e9t\u00e9 choisi pour ce participant"),
        E(strMessageMateriel, "You must cancel participant's registration before changing supplies",
          "Vous devez annuler l'inscription du participant avant de changer de mat\u00e9riel"),
        E(strRuptureStock, "Stock has run out", "Rupture de stock"),
        E(strInscriptionConfirmee, "Registration confirmed", "Inscription confirm\u00e9e"),
        E(strInscriptionAnnulee, "Registration cancelled", "Inscription annul\u00e9e"),
        E(strAnnulationAbandonnee, "Cancellation aborded", "Annulation abandonn\u00e9e"),
        E(strSelectParticipant, "Select participant name", "Choisissez le nom du participant"),
        E(strSelectParticipantEntreprise, "Select participant company name",
          "Choisissez l'entreprise du participant"),

        E(strConfirmMail, "Do you really want to send message to %s",
          "Voulez-vous vraiment envoyer le message \u00e0 %s"),
        E(strEnvoiMessage, "Sending message, please wait...",
          "Envoi du message, veuillez patienter..."),
        E(strEmailSent, "Message sent successfully", "Message envoy\u00e9"),
        E(strEmailFail, "Fail to send message", "\u00c9chec de l'envoi du message"),
        E(strEmailDestinataireManquant, "Recipient email address not found",
          "Adresse \u00e9lectronique du destinataire introuvable"),
        E(strEnteteEmailManquant,
          "Vous devez configurer le serveur SMTP pour pouvoir envoyer un email. Veuillez le "
          "faire dans les parametres de l'application",
          "Vous devez configurer le serveur SMTP pour pouvoir envoyer un courriel. Veuillez le "
          "faire dans les param\u00e8tres de l'application."),

        E(strHintFeuillePresence, "Print attendance sheet", "Imprimer la feuille de pr\u00e9sence"),
        Entry{QStringLiteral("Print training sheet"), &strHintFeuilleFormation,
              QStringLiteral("Print training sheet"),
              QStringLiteral("Imprimer la fiche de formation")},
        E(strHintFeuilleTech, "Print technician sheet", "Imprimer la fiche technicien"),
        E(strHintConfirmationCours, "Print course confirmation",
          "Imprimer la confirmation de cours"),
        E(strHintPlanCours, "Print course outline", "Imprimer le plan de cours"),
        E(strHintHoraireFormation, "Print training schedule", "Imprimer l'horaire de formation"),
        E(strHintImprimerRapport, "Print", "Imprimer"),
        E(strHintQuitterRapport, "Quit", "Quitter"),
    };
    return all;
}

#undef E

namespace {
// Every entry holds its English text before the dictionary is first read.
struct Defaults
{
    // Writes English through each entry's pointer. A later updateStrings() overwrites these
    // values, and a key removed from the dictionary then empties its variable instead of restoring
    // English.
    Defaults()
    {
        for (const Entry& e : entries())
            *e.var = e.english;
    }
} defaults;
} // namespace

// Scans once, left to right. Each '%' directly followed by 's' takes the next argument and both
// characters are dropped; any other character, including a lone '%' or "%d", is copied. With
// {"A"}, "Schedule conflict with %s the %s" gives "Schedule conflict with A the ":
// QStringList::value() answers empty past the end, and arguments beyond the last %s are ignored.
QString format(const QString& text, const QStringList& args)
{
    QString out;
    int next = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('%') && i + 1 < text.size() &&
            text.at(i + 1) == QLatin1Char('s')) {
            out += args.value(next++);
            // Skips the 's' so it is not copied after the argument.
            ++i;
        } else {
            out += text.at(i);
        }
    }
    return out;
}

// Only trailing spaces are chopped, not tabs or leading blanks. Then every backslash becomes '/',
// which Qt accepts as a separator on every platform: "..\data\vq.410 " gives "../data/vq.410".
QString localPath(const QString& text)
{
    QString s = text;
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::fromNativeSeparators(s);
}

} // namespace cat

// Starts from the built-in English and French texts of every entry. setText() and remove() edit
// this copy only; nothing reaches the shared variables until updateStrings() runs.
Dictionary::Dictionary()
{
    for (const cat::Entry& e : cat::entries()) {
        m_texts[e.key][cat::English] = e.english;
        m_texts[e.key][cat::French] = e.french;
    }
}

// A const lookup: value() on a missing key or language yields an empty hash or text and inserts
// nothing. An unknown key and an empty text therefore read the same here; contains() tells them
// apart.
QString Dictionary::text(const QString& key, int language) const
{
    return m_texts.value(key).value(language);
}

// operator[] creates the key or language slot when it is absent. A key that is not in entries()
// can be stored, but updateStrings() walks only entries(), so such a key never reaches a variable.
void Dictionary::setText(const QString& key, int language, const QString& text)
{
    m_texts[key][language] = text;
}

// Goes through the entries in table order. A key removed from the dictionary empties its variable.
// Otherwise the variable gets the text of `language`, or the English text when that is empty, or
// nothing when both are empty. A language other than English or French has no texts, so every
// variable then gets English. Example: French set to "" for "strAfficher" gives "View".
void Dictionary::updateStrings(int language) const
{
    for (const cat::Entry& e : cat::entries()) {
        if (!contains(e.key)) {
            *e.var = QString();
            continue;
        }
        QString t = text(e.key, language);
        if (t.isEmpty()) t = text(e.key, cat::English);
        *e.var = t;
    }
}
