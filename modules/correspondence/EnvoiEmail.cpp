#include "EnvoiEmail.h"

#include "SmtpClient.h"

#include "Catalogue.h"
#include "Dialogs.h"
#include "RichTextEditor.h"
#include "TqzDM.h"

#include <QApplication>
#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>

namespace EnvoiEmail {

namespace {
// The one client of the program; nothing is kept between sends.
SmtpClient& client()
{
    static SmtpClient c;
    return c;
}

// The centre's record as saved now, also when another workstation changed it: read again
// unless it is being edited here (then what is typed is what counts).
void lireCentre(TqzDM* dm)
{
    Dataset* ds = dm->CFormationDS;
    if (!ds->isActive())
        ds->open();
    else if (ds->state() == Dataset::Browse)
        ds->refresh();
    dm->LireInfosCentre();
}
} // namespace

bool adresseValide(const QString& address)
{
    if (address.isEmpty()) return false;
    for (QChar c : address) {
        const ushort u = c.unicode();
        if (u <= 0x20 || u >= 0x7f || c == QLatin1Char('<') || c == QLatin1Char('>')) return false;
    }
    const int at = address.lastIndexOf(QLatin1Char('@'));
    return at > 0 && at < address.size() - 1;
}

QString texteBrut(const QTextDocument* doc)
{
    const std::unique_ptr<QTextDocument> copy = RichText::printable(doc);
    QStringList lines;
    for (QTextBlock b = copy->begin(); b.isValid(); b = b.next()) {
        QString t = b.text();
        t.replace(QChar::LineSeparator, QLatin1Char('\n'));
        t.remove(QChar::ObjectReplacementCharacter); // pictures
        t.remove(QChar(0x200B));                     // the mark of an empty field
        t.replace(QChar::Nbsp, QLatin1Char(' '));
        lines << t;
    }
    return lines.join(QLatin1Char('\n'));
}

bool EnvoyerEmail(TqzDM* dm, const RichTextEditor* editor, const QString& address)
{
    SmtpClient::Message m;
    m.fromAddress = dm->EmailServiceClient.trimmed();
    m.fromName = dm->NomCentre;
    m.to = address;
    m.subject = dm->SujetEmail;
    m.body = texteBrut(editor->document());
    return client().send(dm->MailServer, m);
}

void AfficherMessageEnvoiMail(QLabel* label)
{
    if (!label) return;
    label->setVisible(true);
    label->setText(cat::strEnvoiMessage);
    label->repaint();
}

void EffacerMessageEnvoiMail(QLabel* label)
{
    if (!label) return;
    label->clear();
    label->setVisible(false);
}

void EnvoyerLettre(TqzDM* dm, const RichTextEditor* editor, const QString& address, bool confirmer,
                   QLabel* notice)
{
    try {
        lireCentre(dm);
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
        return;
    }
    // a sender address that could end the header or the command counts as no setting
    if (dm->MailServer.trimmed().isEmpty() || dm->NomCentre.trimmed().isEmpty() ||
        !adresseValide(dm->EmailServiceClient.trimmed())) {
        Dialogs::message(cat::strEnteteEmailManquant);
        return;
    }
    const QString to = address.trimmed();
    if (!adresseValide(to)) {
        Dialogs::message(cat::strEmailDestinataireManquant);
        return;
    }
    if (confirmer) {
        QString question = cat::strConfirmMail;
        question.replace(QStringLiteral("%s"), to);
        if (!Dialogs::confirm(question)) return;
    }
    AfficherMessageEnvoiMail(notice);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = EnvoyerEmail(dm, editor, to);
    QApplication::restoreOverrideCursor();
    EffacerMessageEnvoiMail(notice);
    Dialogs::message(ok ? cat::strEmailSent : cat::strEmailFail);
}

} // namespace EnvoiEmail
