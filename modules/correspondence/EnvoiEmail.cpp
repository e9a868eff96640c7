/*
 * Sends letters and certificates by e-mail with the training centre's settings, and logs each
 * attempt in tblCourriels. lireReglages refreshes the centre record and checks the server, the
 * centre name and the sender. serveurCentre builds the SMTP server, asking for a password when a
 * user is set, and messageCentre fills the message header. A body is the document as plain text,
 * with HTML only when the text is formatted, and an optional PDF printed to a temporary file.
 * EnvoyerEmail sends one message and EnvoyerLot a batch, each inside a cancellable busy box, and
 * both log through noter so that a failed log never stops sending. EnvoyerLettre chains the
 * checks, confirmation, sending and result message for one letter.
 */
#include "EnvoiEmail.h"

#include "Lettres.h"
#include "Trousseau.h"

#include "BusyRunner.h"
#include "Catalogue.h"
#include "Dialogs.h"
#include "RichTextEditor.h"
#include "TqzDM.h"
#include "dataset/SqlCommand.h"

#include <QApplication>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>

namespace EnvoiEmail {

namespace {

// The centre's record as saved now, also when another workstation changed it: read again
// unless it is being edited here (then what is typed is what counts).
void lireCentre(TqzDM* dm)
{
    Dataset* ds = dm->CFormationDS;
    // A dataset being edited is neither opened nor refreshed.
    if (!ds->isActive())
        ds->open();
    else if (ds->state() == Dataset::Browse)
        ds->refresh();
    // LireInfosCentre runs only after the record is current, so it reads the fresh row.
    dm->LireInfosCentre();
}

bool formatee(const QTextDocument* doc)
{
    // Reports whether the document has anything plain text would lose: tables, lists, bold,
    // italics, underline, colour, images or an explicit font size.
    if (!doc->rootFrame()->childFrames().isEmpty()) return true; // tables
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (b.textList()) return true;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.fontWeight() > QFont::Normal || f.fontItalic() || f.fontUnderline() ||
                f.hasProperty(QTextFormat::ForegroundBrush) || f.isImageFormat() ||
                f.hasProperty(QTextFormat::FontPointSize))
                return true;
        }
    }
    return false;
}

QString nomsPieces(const SmtpClient::Message& m)
{
    QStringList noms;
    for (const SmtpClient::Attachment& a : m.attachments)
        noms << SmtpClient::safeFileName(a.fileName);
    return noms.join(QStringLiteral(", "));
}

} // namespace

bool adresseValide(const QString& address)
{
    // Rejects empty text, spaces, control and non-ASCII characters, and angle brackets. It then
    // needs an '@' that is neither first nor last, judged by the last one. So "a@b" passes, while
    // "a@" and "@b" fail.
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
    // The text is taken from the printable copy, not from the editor's document itself.
    const std::unique_ptr<QTextDocument> copy = RichText::printable(doc);
    QStringList lines;
    for (QTextBlock b = copy->begin(); b.isValid(); b = b.next()) {
        QString t = b.text();
        // QTextDocument stores soft line breaks as U+2028. They become real newlines here.
        t.replace(QChar::LineSeparator, QLatin1Char('\n'));
        t.remove(QChar::ObjectReplacementCharacter); // pictures
        t.remove(QChar(0x200B));                     // the mark of an empty field
        t.replace(QChar::Nbsp, QLatin1Char(' '));
        lines << t;
    }
    return lines.join(QLatin1Char('\n'));
}

QString texteHtml(const QTextDocument* doc)
{
    // An empty string means the message gets no HTML part.
    if (!formatee(doc)) return QString();
    return RichText::printable(doc)->toHtml();
}

QByteArray pdf(const RichTextEditor* editor, const QTextDocument* doc)
{
    QTemporaryDir dir;
    if (!dir.isValid()) return QByteArray();
    const QString path = dir.filePath(QStringLiteral("lettre.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageLayout(editor->pageLayout());
        if (lettres::imprimer({doc}, &printer) < 0) return QByteArray();
    }
    QFile f(path);
    // Any failure to create, print or read the file gives an empty byte array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString reglage(TqzDM* dm, const char* colonne)
{
    // Reads the current row of the centre's dataset. A null value gives an empty string.
    const QVariant v = dm->CFormationDS->value(QString::fromLatin1(colonne));
    return v.isNull() ? QString() : v.toString();
}

bool lireReglages(TqzDM* dm)
{
    try {
        lireCentre(dm);
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
        return false;
    }
    // a sender address that could end the header or the command counts as no setting
    if (dm->MailServer.trimmed().isEmpty() || dm->NomCentre.trimmed().isEmpty() ||
        !adresseValide(dm->EmailServiceClient.trimmed())) {
        Dialogs::message(cat::strEnteteEmailManquant);
        return false;
    }
    return true;
}

bool serveurCentre(TqzDM* dm, SmtpClient::Server* out)
{
    SmtpClient::Server s;
    s.address = dm->MailServer.trimmed();
    // The port is clamped to 0–65535, so 70000 becomes 65535, and text that is not a number gives
    // 0.
    s.port = static_cast<quint16>(qBound(0, reglage(dm, "MailPort").toInt(), 65535));
    s.security = SmtpClient::securityFromName(reglage(dm, "MailSecurite"));
    s.user = reglage(dm, "MailUtilisateur").trimmed();
    s.caFile = reglage(dm, "MailFichierAC").trimmed();
    // A password is asked for only when a user is set. If none is obtained, the function returns
    // false and out is left untouched.
    if (!s.user.isEmpty() && !MotDePasseMail::obtenir(s.user, s.address, &s.password)) return false;
    *out = s;
    return true;
}

SmtpClient::Message messageCentre(TqzDM* dm, const QString& to)
{
    SmtpClient::Message m;
    m.fromAddress = dm->EmailServiceClient.trimmed();
    m.fromName = dm->NomCentre;
    m.to = to;
    m.subject = dm->SujetEmail;
    return m;
}

void journaliser(TqzDM* dm, const SmtpClient::Message& m, const QString& nom,
                 const QString& resultat, bool envoye)
{
    SqlCommand cmd(dm->qzDatabase());
    cmd.setSql({QStringLiteral("INSERT INTO \"tblCourriels\" (\"Destinataire\", "
                               "\"NomDestinataire\", \"Sujet\", \"PiecesJointes\", \"Resultat\", "
                               "\"Envoye\")"),
                QStringLiteral("VALUES (:Destinataire, :Nom, :Sujet, :Pieces, :Resultat, "
                               ":Envoye)")});
    // Each value is cut to 200, 400 or 2000 characters before it is inserted.
    cmd.setParam(QStringLiteral("Destinataire"), m.to.left(200));
    cmd.setParam(QStringLiteral("Nom"), nom.left(200));
    cmd.setParam(QStringLiteral("Sujet"), m.subject.left(400));
    cmd.setParam(QStringLiteral("Pieces"), nomsPieces(m).left(2000));
    cmd.setParam(QStringLiteral("Resultat"), resultat.left(2000));
    cmd.setParam(QStringLiteral("Envoye"), envoye ? 1 : 0);
    cmd.exec();
    cmd.release();
    // The log row is committed at once. The sent-mail list, if it exists and is open, is then
    // refreshed to show it.
    dm->qzDatabase()->commitWrites();
    Dataset* liste = dm->dataset(QStringLiteral("CourrielsDS"));
    if (liste && liste->isActive()) liste->refresh();
}

namespace {
// Records without stopping the caller: a log that cannot be written does not unsend mail.
void noter(TqzDM* dm, const SmtpClient::Message& m, const QString& nom, const QString& resultat,
           bool envoye)
{
    try {
        journaliser(dm, m, nom, resultat, envoye);
    } catch (const fb::Error& e) {
        qWarning("The sent-mail table could not be written: %s", qPrintable(e.text()));
    }
}

QString resultatTexte(const SmtpClient::Result& r)
{
    if (r.ok()) return QCoreApplication::translate("EnvoiEmail", "sent");
    return SmtpClient::explain(r);
}
} // namespace

QString Bilan::texte() const
{
    // For example, this gives "5 sent, 2 refused: a; b", plus a cancel line naming how many were
    // not sent.
    QString t = QCoreApplication::translate("EnvoiEmail", "%n sent", nullptr, envoyes);
    if (!refus.isEmpty())
        t += QStringLiteral(", ") +
             QCoreApplication::translate("EnvoiEmail", "%n refused", nullptr, int(refus.size())) +
             QStringLiteral(": ") + refus.join(QStringLiteral("; "));
    if (annule)
        t += QStringLiteral("\n") +
             QCoreApplication::translate("EnvoiEmail", "Sending was cancelled: %n not sent.",
                                         nullptr, restants);
    return t;
}

Bilan EnvoyerLot(TqzDM* dm, const SmtpClient::Server& serveur, const QList<Envoi>& envois)
{
    struct Issue
    {
        bool tente = false;
        SmtpClient::Result r;
    };
    // issues runs parallel to envois. tente stays false for every message that was skipped or
    // never reached.
    QVector<Issue> issues(envois.size());
    BusyRunner::Box box;
    box.label = cat::strEnvoiMessage;
    box.cancelText = QCoreApplication::translate("EnvoiEmail", "Cancel");
    box.objectName = QStringLiteral("boxEnvoiMail");
    box.minimumWidth = 420;
    BusyRunner::run(box, [&](BusyRunner::Task& task) {
        for (int i = 0; i < envois.size(); ++i) {
            // Cancellation is checked before each message. The send callback below also lets a
            // message in progress be stopped.
            if (task.cancelled()) return;
            const Envoi& e = envois[i];
            // An invalid address is skipped without being shown. The summary pass below refuses it
            // and logs it.
            if (!adresseValide(e.adresse.trimmed())) continue;
            task.say(QCoreApplication::translate("EnvoiEmail", "Sending %1 of %2: %3")
                         .arg(i + 1)
                         .arg(envois.size())
                         .arg(e.nom));
            issues[i].tente = true;
            issues[i].r =
                SmtpClient::send(serveur, e.message, [&task] { return task.cancelled(); });
            // A send stopped by cancellation ends the loop, leaving later messages untried.
            if (issues[i].r.failure == SmtpClient::Failure::Cancelled) return;
        }
    });
    Bilan b;
    for (int i = 0; i < envois.size(); ++i) {
        const Envoi& e = envois[i];
        const Issue& is = issues[i];
        // Invalid addresses are refused and logged even after a cancellation. Untried messages are
        // only counted as remaining and are not logged.
        if (!adresseValide(e.adresse.trimmed())) {
            const QString why =
                QCoreApplication::translate("EnvoiEmail", "address missing for %1").arg(e.nom);
            b.refus << why;
            noter(dm, e.message, e.nom, why, false);
            continue;
        }
        if (!is.tente) {
            ++b.restants;
            continue;
        }
        if (is.r.failure == SmtpClient::Failure::Cancelled) {
            b.annule = true;
            ++b.restants;
            noter(dm, e.message, e.nom, resultatTexte(is.r), false);
            continue;
        }
        noter(dm, e.message, e.nom, resultatTexte(is.r), is.r.ok());
        if (is.r.ok())
            ++b.envoyes;
        else
            b.refus << e.nom + QStringLiteral(" (") + e.adresse.trimmed() + QStringLiteral("): ") +
                           SmtpClient::explain(is.r).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    // Any remaining message marks the batch as cancelled, even when the loop stopped before a send
    // was interrupted. For example, cancelling after 4 of 10 gives 4 sent and 6 remaining.
    if (b.restants > 0) b.annule = true;
    return b;
}

SmtpClient::Result EnvoyerEmail(TqzDM* dm, const SmtpClient::Server& serveur,
                                const RichTextEditor* editor, const QString& address,
                                const QString& pieceJointe,
                                const QList<SmtpClient::Attachment>& autres)
{
    SmtpClient::Message m = messageCentre(dm, address);
    m.body = texteBrut(editor->document());
    m.html = texteHtml(editor->document());
    // The editor's document is attached as a PDF under that file name only when a name is given.
    // The other attachments follow it.
    if (!pieceJointe.isEmpty())
        m.attachments << SmtpClient::Attachment{pieceJointe, pdf(editor, editor->document()),
                                                "application/pdf"};
    m.attachments << autres;
    SmtpClient::Result r;
    BusyRunner::Box box;
    box.label = cat::strEnvoiMessage;
    box.cancelText = QCoreApplication::translate("EnvoiEmail", "Cancel");
    box.objectName = QStringLiteral("boxEnvoiMail");
    BusyRunner::run(box, [&](BusyRunner::Task& task) {
        r = SmtpClient::send(serveur, m, [&task] { return task.cancelled(); });
    });
    // The single message is logged with no recipient name. The result is returned whether the send
    // succeeded or not.
    noter(dm, m, QString(), resultatTexte(r), r.ok());
    return r;
}

void AfficherMessageEnvoiMail(QLabel* label)
{
    if (!label) return;
    label->setVisible(true);
    label->setText(cat::strEnvoiMessage);
    // repaint draws the notice at once instead of waiting for the next event-loop pass.
    label->repaint();
}

void EffacerMessageEnvoiMail(QLabel* label)
{
    if (!label) return;
    label->clear();
    label->setVisible(false);
}

void EnvoyerLettre(TqzDM* dm, const RichTextEditor* editor, const QString& address, bool confirmer,
                   QLabel* notice, const QString& pieceJointe,
                   const QList<SmtpClient::Attachment>& autres)
{
    // The order matters: settings, address, optional confirmation, then server and password. Each
    // step can stop the letter before anything is sent.
    if (!lireReglages(dm)) return;
    const QString to = address.trimmed();
    if (!adresseValide(to)) {
        Dialogs::message(cat::strEmailDestinataireManquant);
        return;
    }
    if (confirmer) {
        QString question = cat::strConfirmMail;
        // The confirmation text holds "%s", which is replaced by the recipient's address.
        question.replace(QStringLiteral("%s"), to);
        if (!Dialogs::confirm(question)) return;
    }
    SmtpClient::Server serveur;
    if (!serveurCentre(dm, &serveur)) return;
    AfficherMessageEnvoiMail(notice);
    const SmtpClient::Result r = EnvoyerEmail(dm, serveur, editor, to, pieceJointe, autres);
    EffacerMessageEnvoiMail(notice);
    // There are three outcomes: sent; cancelled, shown by its explanation alone; and failed, where
    // the failure message comes first, followed by the explanation.
    if (r.ok())
        Dialogs::message(cat::strEmailSent);
    else if (r.failure == SmtpClient::Failure::Cancelled)
        Dialogs::message(SmtpClient::explain(r));
    else
        Dialogs::message(QString(cat::strEmailFail) + QStringLiteral("\n\n") +
                         SmtpClient::explain(r));
}

} // namespace EnvoiEmail
