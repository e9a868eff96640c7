#pragma once

#include <QHash>
#include <QString>
#include <QVector>

// The message catalogue: one shared text per key, holding the active language's text.
// Modules read these; only Dictionary::updateStrings() writes them.
namespace cat {

enum Language
{
    English = 1,
    French = 2
};

// Shell, start-up and help
extern QString strNomLogiciel, strVersionLogiciel, strSpacer, strDescription, strCopyright,
    strLastUpdate, strExitMsg, strDatabaseName, strBaseDonneeAbsente, strConnexionBDError,
    strException, strHelpPath, strHelpNotFound, strOldHelp, strEdition, strSiteWeb, strEmail,
    strFichierOccupe, strPasUneBase, strServeurInjoignable, strAccesRefuse,
    strBaseIntrouvableServeur, strBaseLectureSeule;
// Module titles and command hints
extern QString strTitreSeminaires, strTitrePersonnel, strTitreContacts, strTitreRessources,
    strTitreSupportTechnique, strTitreDepenses, strTitreFormateurs, strTitreFrequentation,
    strTitreRptFinanciers, strTitreOccupationSalles, strTitreParametres, strTitreImpression,
    strTitreAbout, strHintHelp, strHintQuitter;
// Shared by the modules
extern QString strDateInvalide, strPromptDate, strPromptStartDate, strAfficher, strImprimer;
// Seminars and registrations
extern QString strConflitHoraire, strConflitSalle, strFormateurAbsent, strMaterielNonAttribue,
    strMaterielNonSelectionne, strMessageMateriel, strRuptureStock, strInscriptionConfirmee,
    strInscriptionAnnulee, strAnnulationAbandonnee, strSelectParticipant,
    strSelectParticipantEntreprise;
// E-mail
extern QString strConfirmMail, strEnvoiMessage, strEmailSent, strEmailFail,
    strEmailDestinataireManquant, strEnteteEmailManquant;
// Print dialog hints
extern QString strHintFeuillePresence, strHintFeuilleFormation, strHintFeuilleTech,
    strHintConfirmationCours, strHintPlanCours, strHintHoraireFormation, strHintImprimerRapport,
    strHintQuitterRapport;

struct Entry
{
    QString key;
    QString* var;
    QString english;
    QString french;
};

// Every entry with its English and French texts.
const QVector<Entry>& entries();

// Fills each "%s" of a catalogue text with the next argument, in order.
QString format(const QString& text, const QStringList& args);

// A path written in the catalogue ("..\data\vq.410 "): backslashes become the platform's
// separator and trailing blanks are dropped.
QString localPath(const QString& catalogueText);

} // namespace cat

// The translation dictionary: for each key one text per language. updateStrings() copies the
// active language's texts into the catalogue: an empty French text falls back to English,
// an unknown key gives the empty text.
class Dictionary
{
public:
    Dictionary();
    bool contains(const QString& key) const { return m_texts.contains(key); }
    QString text(const QString& key, int language) const;
    void setText(const QString& key, int language, const QString& text);
    void remove(const QString& key) { m_texts.remove(key); }
    void updateStrings(int language) const;

private:
    QHash<QString, QHash<int, QString>> m_texts;
};
