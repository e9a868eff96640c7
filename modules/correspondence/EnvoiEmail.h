#pragma once

#include <QString>

class QLabel;
class QTextDocument;
class RichTextEditor;
class TqzDM;

// Sending a letter by e-mail from its editor: the settings check, the recipient check, the
// optional confirmation, the message and the outcome, as the three send commands share them.
namespace EnvoiEmail {

// An address the message may go to: printable ASCII without blanks, line breaks or angle
// brackets, with an "@" that has text on both sides. Anything else counts as no address.
bool adresseValide(const QString& address);

// The letter as the message body: its characters without formatting, one line per paragraph
// (a table cell is a paragraph), date and time fields as of now.
QString texteBrut(const QTextDocument* doc);

// Sends the letter of `editor` to `address` through the centre's mail server, with the
// settings LireInfosCentre copied last. True when the server accepted it. Shows nothing.
bool EnvoyerEmail(TqzDM* dm, const RichTextEditor* editor, const QString& address);

// The sending notice: shown with the catalogue text while a message is on its way.
void AfficherMessageEnvoiMail(QLabel* label);
void EffacerMessageEnvoiMail(QLabel* label);

// A send command: reads the centre settings afresh, checks them and the address, asks when
// `confirmer` (the contact letter), sends, and tells the outcome. `notice` may be null.
void EnvoyerLettre(TqzDM* dm, const RichTextEditor* editor, const QString& address, bool confirmer,
                   QLabel* notice);

} // namespace EnvoiEmail
