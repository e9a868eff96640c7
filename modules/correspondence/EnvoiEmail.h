#pragma once

#include "SmtpClient.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class QLabel;
class QTextDocument;
class RichTextEditor;
class TqzDM;

// Sending a letter by e-mail from its editor: the settings check, the recipient check, the
// optional confirmation, the message and the outcome, as the three send commands share them;
// and a batch of messages (the certificates of a class) with its progress box and summary.
// Each message sent or refused is written to the sent-mail table tblCourriels.
namespace EnvoiEmail {

// An address the message may go to: printable ASCII without blanks, line breaks or angle
// brackets, with an "@" that has text on both sides. Anything else counts as no address.
bool adresseValide(const QString& address);

// The letter as the message body: its characters without formatting, one line per paragraph
// (a table cell is a paragraph), date and time fields as of now.
QString texteBrut(const QTextDocument* doc);
// The letter as HTML for the message's rich alternative; empty when it has no formatting
// worth sending (plain paragraphs only).
QString texteHtml(const QTextDocument* doc);
// The document as a PDF file's bytes, laid out on its editor's page.
QByteArray pdf(const RichTextEditor* editor, const QTextDocument* doc);

// A mail setting of the centre's record (MailPort, MailSecurite, MailUtilisateur,
// MailFichierAC) as read last; empty when not set.
QString reglage(TqzDM* dm, const char* colonne);
// The centre's settings read afresh and checked: false (after telling the user) when the
// server, centre name or sender address is missing.
bool lireReglages(TqzDM* dm);
// The centre's mail server as its settings say, with the sign-in password (asked when not
// known yet). False when the user cancels the password question.
bool serveurCentre(TqzDM* dm, SmtpClient::Server* out);
// A message from the centre (sender, name, subject) to `to`.
SmtpClient::Message messageCentre(TqzDM* dm, const QString& to);

// One message of a batch.
struct Envoi
{
    QString nom;     // who it is for, as the summary names them
    QString adresse; // empty or invalid: refused before sending, "address missing"
    SmtpClient::Message message;
};
struct Bilan
{
    int envoyes = 0;
    QStringList refus; // "address missing for Léa Petit", "… refused: 550 …"
    bool annule = false;
    int restants = 0; // not tried after a cancel
    QString texte() const;
};
// Sends each message in turn on a worker thread while a box with a Cancel button says which
// one is on its way; records each in tblCourriels. Shows nothing else.
Bilan EnvoyerLot(TqzDM* dm, const SmtpClient::Server& serveur, const QList<Envoi>& envois);

// Sends the letter of `editor` to `address` through the centre's mail server, with the
// settings LireInfosCentre copied last. Shows the sending box; records the message.
SmtpClient::Result EnvoyerEmail(TqzDM* dm, const SmtpClient::Server& serveur,
                                const RichTextEditor* editor, const QString& address,
                                const QString& pieceJointe = QString(),
                                const QList<SmtpClient::Attachment>& autres = {});

// The sending notice: shown with the catalogue text while a message is on its way.
void AfficherMessageEnvoiMail(QLabel* label);
void EffacerMessageEnvoiMail(QLabel* label);

// A send command: reads the centre settings afresh, checks them and the address, asks when
// `confirmer` (the contact letter), sends, and tells the outcome. `notice` may be null.
// `pieceJointe` not empty: the letter also goes as a PDF file of that name; `autres` go
// with it as they are.
void EnvoyerLettre(TqzDM* dm, const RichTextEditor* editor, const QString& address, bool confirmer,
                   QLabel* notice, const QString& pieceJointe = QString(),
                   const QList<SmtpClient::Attachment>& autres = {});

// Writes one message's outcome to tblCourriels and commits it. Throws fb::Error.
void journaliser(TqzDM* dm, const SmtpClient::Message& m, const QString& nom,
                 const QString& resultat, bool envoye);

} // namespace EnvoiEmail
