/*
 * Builds the certificate page: a template picker that fills a rich-text editor, a field list, and
 * the class list grid with its navigator over the seminar view. The editor's merge fields are
 * refilled from the class list's current row when that dataset moves, resets or opens, after a
 * template loads, and after a field is inserted. Printing one certificate prints the editor's
 * document as it is merged. Printing or e-mailing the whole class clones that document once per
 * row and merges each clone with its own row, so the editor is left unchanged. Field values come
 * from champs::valeur, and a database error there leaves the field empty.
 */
#include "AttestationPage.h"

#include "ChampsFusion.h"
#include "Fusion.h"
#include "Lettres.h"

#include "Dialogs.h"
#include "EnvoiEmail.h"
#include "Grid.h"
#include "PageBuilder.h"
#include "RichTextEditor.h"
#include "TqzDM.h"

#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>

AttestationPage::AttestationPage(const PageContext& context, QWidget* parent)
    : QWidget(parent), dm(context.dm)
{
    // The grid and the navigator are both bound to this data source over VueSeminaireDS, the same
    // dataset whose signals relier() connects to Fusionner.
    DataSource* classe = dm->source(dm->VueSeminaireDS);
    page::PageBuilder ui(this, "AttestationPage", 2);
    m_attestation = new RichTextEditor(this);
    lettres::nommer(m_attestation, "Attestation", "WPTBAttestation", "PopMenuAttestation",
                    "optPreviewAttestation", "optFormatAttestation");

    page::Panel bar = ui.row();
    bar.label(QT_TR_NOOP("Template"), "lblModeleAttestation");
    // The picker is given the editor it loads templates into. Its closedUp signal later reports
    // whether a template was actually loaded.
    m_modele = new ModelePicker(dm, m_attestation, this);
    m_modele->setObjectName(QStringLiteral("cboModeleAttestation"));
    bar.add(m_modele);
    bar.stretch();
    m_btnClasse = bar.button("btnImprimerClasseAttestation", QT_TR_NOOP("Print the whole class"));
    m_btnEnvoyer =
        bar.button("btnEnvoyerClasseAttestation", QT_TR_NOOP("E-mail the whole class (PDF)"));

    page::Panel split = ui.split(Qt::Horizontal);
    page::Panel gauche = split.split(Qt::Vertical);
    page::Panel champs = gauche.column();
    champs.label(QT_TR_NOOP("Fields (double-click to insert)"), "lblChamps");
    m_champs = champs.add<ListeChamps>("LstChamps", 1);
    page::Panel participants = gauche.column();
    m_participants = participants.grid("GrilleParticipantsAttestation", classe, nullptr,
                                       {{"NoSeminaire", QT_TR_NOOP("Seminar")},
                                        {"NomCompletParticipant", QT_TR_NOOP("Participant")}});
    participants.navigator("NavParticipantsAttestation", classe);
    // The field list takes one share of the left column's height and the class list two.
    gauche.setStretches({1, 2});
    split.add(m_attestation, 1);
    // The left column takes one share of the width and the certificate editor three.
    split.setStretches({1, 3});
    // Must run last, because it connects signals of widgets created above.
    relier();
}

void AttestationPage::relier()
{
    connect(m_modele, &ModelePicker::closedUp, this, &AttestationPage::cboModeleAttestationCloseUp);
    connect(m_champs, &QListWidget::itemDoubleClicked, this, &AttestationPage::LstChampsDblClick);
    connect(m_participants, &Grid::doubleClicked, this,
            &AttestationPage::GrilleParticipantsAttestationDblClick);
    connect(m_btnClasse, &QPushButton::clicked, this,
            &AttestationPage::btnImprimerClasseAttestationClick);
    connect(m_btnEnvoyer, &QPushButton::clicked, this,
            &AttestationPage::btnEnvoyerClasseAttestationClick);
    // the merge provider follows the class list: a move, a reload
    Dataset* vue = dm->VueSeminaireDS;
    connect(vue, &Dataset::currentRowChanged, this, &AttestationPage::Fusionner);
    connect(vue, &Dataset::reset, this, &AttestationPage::Fusionner);
    // Merging on open as well means the first certificate shown already has values, before the
    // user moves to any row.
    connect(vue, &Dataset::opened, this, &AttestationPage::Fusionner);
}

QVariant AttestationPage::valeur(int row, const QString& name) const
{
    try {
        // champs::valeur either reads a column of the class list or runs a query for the hours
        // attended. Only the query can throw.
        return champs::valeur(dm, dm->VueSeminaireDS, row, name);
    } catch (const fb::Error&) {
        return QVariant(); // the field stays empty, as a column the class list lacks
    }
}

void AttestationPage::Fusionner()
{
    const Dataset* vue = dm->VueSeminaireDS;
    // An inactive view has no current row, so the fields keep whatever text they already hold.
    if (!vue->isActive()) return;
    const int row = vue->currentRow();
    // fusion::fusionner asks the provider for each field name it finds. The row is fixed before
    // the pass, so every field in one document reads the same participant.
    fusion::fusionner(m_attestation->document(),
                      [this, row](const QString& name) { return valeur(row, name); });
}

void AttestationPage::RemplirChamps()
{
    m_champs->remplir();
}

void AttestationPage::cboModeleAttestationCloseUp(bool loaded)
{
    // Merging is needed only when a template was loaded. The field list is refilled either way.
    if (loaded) Fusionner();
    RemplirChamps();
}

void AttestationPage::LstChampsDblClick()
{
    const QString name = m_champs->champChoisi();
    // With no item selected, nothing is inserted and nothing is merged.
    if (name.isEmpty()) return;
    m_attestation->insertField(name);
    // Merging right after the insert shows the current participant's value in place of the new
    // field at once.
    Fusionner();
}

void AttestationPage::GrilleParticipantsAttestationDblClick()
{
    // the double-click made that participant the current row: the certificate is theirs
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(m_attestation->pageLayout());
    // The dialog is given the page count so a range can be chosen. A false result means the user
    // cancelled and nothing prints. A negative result from lettres::imprimer means printing
    // failed.
    if (!Dialogs::handler().printDialog(&printer, m_attestation->pageCount())) return;
    if (lettres::imprimer({m_attestation->document()}, &printer) < 0)
        Dialogs::message(tr("The printer cannot print."));
}

void AttestationPage::btnImprimerClasseAttestationClick()
{
    Dataset* vue = dm->VueSeminaireDS;
    if (!vue->isActive() || vue->isEmpty()) {
        Dialogs::message(tr("The class list has no participant."));
        return;
    }
    // All rows are fetched first, so that rowCount bounds the loop over the whole class.
    vue->fetchAll();
    // docs owns the clones and pages only points to them, so docs must live until
    // lettres::imprimer returns. For example, a class of 12 gives 12 merged documents, printed in
    // row order.
    std::vector<std::unique_ptr<QTextDocument>> docs;
    QList<const QTextDocument*> pages;
    for (int row = 0; row < vue->rowCount(); ++row) {
        docs.emplace_back(m_attestation->document()->clone());
        fusion::fusionner(docs.back().get(),
                          [this, row](const QString& name) { return valeur(row, name); });
        pages << docs.back().get();
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(m_attestation->pageLayout());
    // the page range chosen applies to each certificate
    if (!Dialogs::handler().printDialog(&printer, m_attestation->pageCount())) return;
    if (lettres::imprimer(pages, &printer) < 0) Dialogs::message(tr("The printer cannot print."));
}

void AttestationPage::btnEnvoyerClasseAttestationClick()
{
    Dataset* vue = dm->VueSeminaireDS;
    if (!vue->isActive() || vue->isEmpty()) {
        Dialogs::message(tr("The class list has no participant."));
        return;
    }
    // The settings are checked before the rows are fetched and before the confirmation, so missing
    // settings stop the batch before any question is asked.
    if (!EnvoiEmail::lireReglages(dm)) return;
    vue->fetchAll();
    const int n = vue->rowCount();
    if (!Dialogs::confirm(tr("Send each of the %n participants their certificate as a PDF file "
                             "by e-mail (to the company's contact when the participant has no "
                             "address)?",
                             nullptr, n)))
        return;
    SmtpClient::Server serveur;
    // This returns false when the server cannot be set up, for example when no password is
    // obtained for the configured user. Nothing is then sent.
    if (!EnvoiEmail::serveurCentre(dm, &serveur)) return;
    // Turns a null value into an empty string and trims any other value.
    const auto texte = [vue](int row, const char* col) {
        const QVariant v = vue->value(row, QString::fromLatin1(col));
        return v.isNull() ? QString() : v.toString().trimmed();
    };
    QList<EnvoiEmail::Envoi> envois;
    for (int row = 0; row < n; ++row) {
        std::unique_ptr<QTextDocument> doc(m_attestation->document()->clone());
        fusion::fusionner(doc.get(),
                          [this, row](const QString& name) { return valeur(row, name); });
        EnvoiEmail::Envoi e;
        e.nom = texte(row, "NomCompletParticipant");
        e.adresse = texte(row, "EmailParticipant");
        // When the participant's address fails the check, the company contact's address is used
        // instead. If that one fails too, EnvoyerLot reports the message as refused for a missing
        // address.
        if (!EnvoiEmail::adresseValide(e.adresse)) e.adresse = texte(row, "EmailContact");
        e.message = EnvoiEmail::messageCentre(dm, e.adresse);
        // The message carries the merged certificate as plain text only. No HTML part is set here.
        e.message.body = EnvoiEmail::texteBrut(doc.get());
        // The file name is the translated word "Certificate", a space, the participant's name and
        // ".pdf". The PDF uses the editor's page layout.
        e.message.attachments << SmtpClient::Attachment{
            tr("Certificate") + QLatin1Char(' ') + e.nom + QStringLiteral(".pdf"),
            EnvoiEmail::pdf(m_attestation, doc.get()), "application/pdf"};
        envois << e;
    }
    // Every message is built before any is sent. EnvoyerLot sends them inside one cancellable box
    // and logs each one, and its summary is shown at the end.
    const EnvoiEmail::Bilan bilan = EnvoiEmail::EnvoyerLot(dm, serveur, envois);
    Dialogs::message(bilan.texte());
}
