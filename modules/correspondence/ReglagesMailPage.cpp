/*
 * Builds the centre's mail settings tab and runs its three actions. The left column edits the
 * centre's record in CFormationDS through an inspector and navigator. Under them sit a password
 * box kept outside the record, a keyring status label and a test button. The right column is a
 * read-only grid of the messages sent, which Show opens or refreshes; this also happens once, the
 * first time the tab is shown. Keeping a password hands the user name, server and typed text to
 * MotDePasseMail. The test saves pending edits, builds the server and message through EnvoiEmail,
 * sends on a BusyRunner that can cancel, logs the result and reports it.
 */
#include "ReglagesMailPage.h"

#include "EnvoiEmail.h"
#include "SmtpClient.h"
#include "Trousseau.h"

#include "BusyRunner.h"
#include "Dialogs.h"
#include "Grid.h"
#include "Navigator.h"
#include "PageBuilder.h"
#include "RecordInspector.h"
#include "SaveEdits.h"
#include "TqzDM.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ReglagesMailPage::ReglagesMailPage(const PageContext& context, QWidget* parent)
    : QWidget(parent), dm(context.dm)
{
    // Every inspector row is a column of the centre's record from this source, so its values are
    // saved with that record.
    DataSource* src = dm->source(dm->CFormationDS);
    page::PageBuilder ui(this, "TabCourriel", 4);
    page::Panel cote = ui.row(1);
    page::Panel gauche = cote.column(1);
    m_inspecteur = gauche.inspector(
        "insCourriel", src,
        {{"insCourrielServeur", "MailServer", QT_TR_NOOP("Mail server (SMTP)")},
         {"insCourrielPort", "MailPort", QT_TR_NOOP("Port (empty: the security's own)")},
         {"insCourrielSecurite", "MailSecurite", QT_TR_NOOP("Security"), InspectorRow::Choice},
         {"insCourrielUtilisateur", "MailUtilisateur", QT_TR_NOOP("User name (empty: no sign-in)")},
         {"insCourrielNomExpediteur", "NomCentre", QT_TR_NOOP("Sender name")},
         {"insCourrielAdresseExpediteur", "EmailServiceClient", QT_TR_NOOP("Sender address")},
         {"insCourrielSujet", "SujetEmail", QT_TR_NOOP("Default e-mail subject")},
         {"insCourrielFichierAC", "MailFichierAC",
          QT_TR_NOOP("Centre's certificate authority file (optional)")}});
    // the security's names follow the language
    page::PageTexts* texts = &ui.texts();
    // The callback gets the translated STARTTLS label and translates the other two itself, so all
    // three choices are rebuilt together. The keys STARTTLS, TLS and NONE are the words
    // SmtpClient::securityFromName reads and securityName writes.
    texts->add(
        QT_TR_NOOP("STARTTLS (port 587, encryption required)"),
        [this, texts](const QString& starttls) {
            m_inspecteur->setRowChoices(
                QStringLiteral("insCourrielSecurite"),
                {{QStringLiteral("STARTTLS"), starttls},
                 {QStringLiteral("TLS"), texts->tr(QT_TR_NOOP("TLS (port 465)"))},
                 {QStringLiteral("NONE"), texts->tr(QT_TR_NOOP("None (plain text, port 25)"))}});
        });
    m_nav = gauche.navigator("NavCourriel", src);

    page::Panel mdp = gauche.row();
    mdp.label(QT_TR_NOOP("Password"), "lblMotDePasseMail");
    m_motDePasse = mdp.add<QLineEdit>("edtMotDePasseMail", 1);
    // The password is hidden as it is typed; it never goes into the record.
    m_motDePasse->setEchoMode(QLineEdit::Password);
    m_btnMotDePasse = mdp.button("btnEnregistrerMotDePasse", QT_TR_NOOP("Keep the password"));
    // The label starts with no text and is only filled after a password has been kept.
    m_trousseau = gauche.label(nullptr, "lblTrousseau");
    m_trousseau->setWordWrap(true);
    page::Panel test = gauche.row();
    m_btnTest = test.button("btnTestMail", QT_TR_NOOP("Send a test message"));
    test.stretch();

    page::Panel droite = cote.column(1);
    page::Panel barre = droite.row();
    barre.label(QT_TR_NOOP("Messages sent"), "lblCourriels");
    barre.stretch();
    m_btnAfficher = barre.button("btnAfficherCourriels", QT_TR_NOOP("Show"));
    // The grid is bound to the source named dsCourrielsDS, while btnAfficherCourrielsClick opens
    // the dataset named CourrielsDS; the grid is read-only.
    m_courriels = droite.grid("GrilleCourriels", dm->dataSource(QStringLiteral("dsCourrielsDS")),
                              "NoCourriel",
                              {{"DateEnvoi", QT_TR_NOOP("Date")},
                               {"Destinataire", QT_TR_NOOP("Recipient")},
                               {"NomDestinataire", QT_TR_NOOP("Name")},
                               {"Sujet", QT_TR_NOOP("Subject")},
                               {"PiecesJointes", QT_TR_NOOP("Attachments")},
                               {"Resultat", QT_TR_NOOP("Result")}},
                              page::Access::ReadOnly, 1);

    connect(m_btnMotDePasse, &QPushButton::clicked, this,
            &ReglagesMailPage::btnEnregistrerMotDePasseClick);
    connect(m_btnTest, &QPushButton::clicked, this, &ReglagesMailPage::btnTestMailClick);
    connect(m_btnAfficher, &QPushButton::clicked, this,
            &ReglagesMailPage::btnAfficherCourrielsClick);
}

void ReglagesMailPage::btnEnregistrerMotDePasseClick()
{
    // This runs before the user name and dm->MailServer are read, because the password is stored
    // with both of them.
    dm->LireInfosCentre();
    const QString user = EnvoiEmail::reglage(dm, "MailUtilisateur").trimmed();
    if (user.isEmpty()) {
        Dialogs::message(tr("Enter the user name first: the password belongs to it."));
        return;
    }
    // The box is cleared whether or not the keyring took the password. When it did not, the
    // message says the password is kept only until the program closes.
    const bool garde = MotDePasseMail::enregistrer(user, dm->MailServer, m_motDePasse->text());
    m_motDePasse->clear();
    const QString texte = garde ? tr("The password is kept in the keyring of this computer.")
                                : MotDePasseMail::texteSansTrousseau() + QLatin1Char(' ') +
                                      tr("It is kept until the program closes.");
    // The label and the dialog show the same sentence, so the label keeps the status after the
    // dialog closes.
    m_trousseau->setText(texte);
    Dialogs::message(texte);
}

void ReglagesMailPage::btnTestMailClick()
{
    // what the boxes show is what is tested: the settings typed are saved first
    if (!saveEdits(dm->CFormationDS)) return;
    if (!EnvoiEmail::lireReglages(dm)) return;
    SmtpClient::Server serveur;
    // A password typed but not kept is kept now, before serveurCentre builds the server. Without a
    // user name it stays in the box, as the keep button would refuse it.
    if (!m_motDePasse->text().isEmpty() &&
        !EnvoiEmail::reglage(dm, "MailUtilisateur").trimmed().isEmpty()) {
        MotDePasseMail::enregistrer(EnvoiEmail::reglage(dm, "MailUtilisateur").trimmed(),
                                    dm->MailServer, m_motDePasse->text());
        m_motDePasse->clear();
    }
    if (!EnvoiEmail::serveurCentre(dm, &serveur)) return;
    // The test goes to the centre's own address, the one the page labels as the sender address.
    SmtpClient::Message m = EnvoiEmail::messageCentre(dm, dm->EmailServiceClient.trimmed());
    m.subject = tr("Test message from %1").arg(dm->NomCentre);
    m.body = tr("This message shows that the centre's mail settings work.");
    SmtpClient::Result r;
    BusyRunner::Box box;
    box.label = tr("Sending a test message…");
    box.cancelText = tr("Cancel");
    box.objectName = QStringLiteral("boxEnvoiMail");
    // The lambda fills r inside the busy box, and r is read after run returns. The cancel function
    // polls the box's task; SmtpClient::send checks it from its progress callback.
    BusyRunner::run(box, [&](BusyRunner::Task& task) {
        r = SmtpClient::send(serveur, m, [&task] { return task.cancelled(); });
    });
    // If logging throws, the error is ignored, so the user still sees the result of the send.
    try {
        EnvoiEmail::journaliser(dm, m, QString(), r.ok() ? tr("sent") : SmtpClient::explain(r),
                                r.ok());
    } catch (const fb::Error&) {
    }
    // On failure, explain gives the reason and, for a reply code of 400 or more, the server's own
    // answer.
    if (r.ok())
        Dialogs::message(tr("The test message was sent to %1.").arg(m.to));
    else
        Dialogs::message(SmtpClient::explain(r));
}

void ReglagesMailPage::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // the messages sent have no period to choose: the list is there when the tab opens
    if (!m_listeMontree) {
        m_listeMontree = true;
        btnAfficherCourrielsClick();
    }
}

void ReglagesMailPage::btnAfficherCourrielsClick()
{
    // An open dataset is refreshed and a closed one is opened. A database error becomes a message
    // instead of leaving the handler.
    try {
        Dataset* ds = dm->dataset(QStringLiteral("CourrielsDS"));
        if (ds->isActive())
            ds->refresh();
        else
            ds->open();
    } catch (const fb::Error& e) {
        Dialogs::message(e.text());
    }
}
