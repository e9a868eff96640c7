/*
 * Builds the three letter pages: the course confirmation to a company, the contact letter and the
 * employee letter. Each page has a data-aware editor bound to the Correspondance column of its
 * dataset, a template picker, and a Send by e-mail button beside a hidden notice label. LettreBase
 * holds the data module and reads the recipient address from a dataset's current record, after
 * posting pending edits. The send handlers pass the editor, the address and the notice to
 * EnvoiEmail::EnvoyerLettre. Only the contact letter asks for confirmation, and only the course
 * confirmation adds a PDF and, when its seminar has days, a calendar file.
 */
#include "LettresPages.h"

#include "EnvoiEmail.h"
#include "Lettres.h"

#include "Calendrier.h"
#include "Catalogue.h"
#include "Dialogs.h"
#include "Grid.h"
#include "PageBuilder.h"
#include "RichTextEditor.h"
#include "TqzDM.h"

#include <QLabel>
#include <QPushButton>

namespace {
void envoyerApres(LettreBase* page, QPushButton* button, std::function<void()> handler)
{
    // The page is the connection's context object, so the click stops reaching the handler once
    // the page is destroyed.
    QObject::connect(button, &QPushButton::clicked, page,
                     [handler = std::move(handler)] { handler(); });
}
} // namespace

LettreBase::LettreBase(TqzDM* dm, QWidget* parent) : QWidget(parent), dm(dm) {}

QString LettreBase::adresse(Dataset* ds, const QString& field)
{
    // No active dataset or no current row gives an empty address, which the send command then
    // handles as no address.
    if (!ds->isActive() || ds->currentRow() < 0) return QString();
    try {
        ds->updateRecord(); // an address just typed counts
    } catch (const fb::Error&) {
        // the row keeps what it had; the box keeps its text
    }
    // Read after the update attempt: the posted value when posting succeeded, otherwise the value
    // the row already held.
    const QVariant v = ds->value(field);
    return v.isNull() ? QString() : v.toString();
}

// --- course confirmation

ConfirmationCours::ConfirmationCours(const PageContext& context, QWidget* parent)
    : LettreBase(context.dm, parent)
{
    page::PageBuilder ui(this, "ConfirmationCours", 2);
    m_editeur = new DbRichTextEditor(this);
    // The letter is stored in Correspondance of the company's current record; both the picker and
    // the user edit it there.
    m_editeur->bind(dm->source(dm->EntrepriseDS), QStringLiteral("Correspondance"));
    lettres::nommer(m_editeur, "CorrespondanceEntreprise", "WPTBEntreprise",
                    "PopMenuCorrespondanceEntreprise", "optPreviewCorrespondanceEntreprise",
                    "optFormatCorrespondanceEntreprise");
    page::Panel bar = ui.row();
    bar.label(QT_TR_NOOP("Template"), "lblModeleEntreprise");
    m_modele = new ModelePicker(dm, m_editeur, this);
    m_modele->setObjectName(QStringLiteral("cboModeleEntreprise"));
    bar.add(m_modele);
    bar.stretch();
    m_avis = bar.add<QLabel>("lblEnvoiMessageEntreprise");
    // Stays hidden until a send shows the sending notice in it.
    m_avis->hide();
    m_envoyer = bar.button("btnConfirmationCours", QT_TR_NOOP("Send by e-mail"));
    ui.add(m_editeur, 1);
    envoyerApres(this, m_envoyer, [this] { btnConfirmationCoursClick(); });
}

void ConfirmationCours::btnConfirmationCoursClick()
{
    // the confirmation also goes as a PDF file, as printed, with the seminar's days for the
    // company's calendar
    QList<SmtpClient::Attachment> autres;
    const Dataset* e = dm->EntrepriseDS;
    // NoSeminaire is read only when the company dataset has a current row; otherwise it is null
    // and no calendar goes with the letter.
    const QVariant seminaire = e->isActive() && e->currentRow() >= 0
                                   ? e->value(QStringLiteral("NoSeminaire"))
                                   : QVariant();
    if (!seminaire.isNull()) {
        try {
            Session* session = dm->qzDatabase();
            // The seminar's days and the centre's domain come from the same session; a seminar
            // with no days sends no calendar file.
            const QList<calendrier::Jour> jours =
                calendrier::joursSeminaire(session, seminaire.toInt());
            // The file name, its contents and the MIME type text/calendar; both the file and the
            // calendar's title are named "Seminar N", e.g. "Seminar 42.ics".
            if (!jours.isEmpty())
                autres << SmtpClient::Attachment{
                    tr("Seminar %1").arg(seminaire.toInt()) + QStringLiteral(".ics"),
                    calendrier::ecrire(jours, calendrier::domaineCentre(session),
                                       tr("Seminar %1").arg(seminaire.toInt())),
                    "text/calendar"};
        } catch (const fb::Error&) {
            // the letter goes without the calendar rather than not at all
        }
    }
    // The address is read from EmailContact of the company record, with no confirmation asked; the
    // PDF is named after the translated title.
    EnvoiEmail::EnvoyerLettre(dm, m_editeur,
                              adresse(dm->EntrepriseDS, QStringLiteral("EmailContact")), false,
                              m_avis, tr("Course confirmation") + QStringLiteral(".pdf"), autres);
}

// --- contact letter

CorrespondanceContact::CorrespondanceContact(const PageContext& context, QWidget* parent)
    : LettreBase(context.dm, parent)
{
    page::PageBuilder ui(this, "CorrespondanceContactPage", 2);
    m_editeur = new DbRichTextEditor(this);
    m_editeur->bind(dm->source(dm->ContactsDS), QStringLiteral("Correspondance"));
    lettres::nommer(m_editeur, "CorrespondanceContact", "WPTBContacts",
                    "PopMenuCorrespondanceContact", "optPreviewCorrespondanceContact",
                    "optFormatCorrespondanceContact");
    page::Panel bar = ui.row();
    bar.label(QT_TR_NOOP("Template"), "lblModeleContact");
    // The template picker and the course plan picker both replace the same editor's content.
    m_modele = new ModelePicker(dm, m_editeur, this);
    m_modele->setObjectName(QStringLiteral("cboModeleContact"));
    bar.add(m_modele);
    bar.label(QT_TR_NOOP("Course plan"), "lblPlansCours");
    m_plans = bar.add<LookupBox>("cboPlansCours");
    // The course plan list shows CodePlanCours of PlansCoursDS; choosing a plan loads its Syllabus
    // into the letter.
    m_plans->setListSource(dm->source(dm->PlansCoursDS), QStringLiteral("CodePlanCours"));
    bar.stretch();
    m_avis = bar.add<QLabel>("lblEnvoiMessageContact");
    m_avis->hide();
    m_envoyer = bar.button("btnCorrespondanceContact", QT_TR_NOOP("Send by e-mail"));
    ui.add(m_editeur, 1);
    envoyerApres(this, m_envoyer, [this] { btnCorrespondanceContactClick(); });
    // This hooks the box's model as it is at this point, so it has to come after setListSource.
    lettres::sansChoixParDefaut(m_plans);
    // m_plan keeps the row the user activated, until the close-up uses it.
    connect(m_plans, qOverload<int>(&QComboBox::activated), this, [this](int i) { m_plan = i; });
    connect(m_plans, &LookupBox::closeUp, this, &CorrespondanceContact::cboPlansCoursCloseUp);
}

void CorrespondanceContact::btnCorrespondanceContactClick()
{
    EnvoiEmail::EnvoyerLettre(
        dm, m_editeur, adresse(dm->ContactsDS, QStringLiteral("EmailContact")), true, m_avis);
}

void CorrespondanceContact::cboPlansCoursCloseUp(bool withChoice)
{
    // Falls back to the current index when there was no activation, then resets m_plan so that the
    // next close-up starts fresh.
    const int row = m_plan >= 0 ? m_plan : m_plans->currentIndex();
    m_plan = -1;
    const Dataset* plans = dm->PlansCoursDS;
    // Nothing happens without a choice or with a row outside the dataset. Unlike templates, the
    // plan is read by row, so PlansCoursDS's current row is not moved.
    if (!withChoice || row < 0 || !plans->isActive() || row >= plans->rowCount()) return;
    const QVariant v = plans->value(row, QStringLiteral("Syllabus"));
    // A false result (no editable record) is ignored: the letter simply stays unchanged.
    lettres::remplacer(m_editeur, v.isNull() ? QString() : v.toString());
}

// --- employee letters

CorrespondancePersonnel::CorrespondancePersonnel(const PageContext& context, QWidget* parent)
    : LettreBase(context.dm, parent)
{
    // The grid, the inspector, the navigator and the editor all share this one source, so they
    // follow the same correspondence record.
    DataSource* src = dm->source(dm->CorresPersonnelDS);
    page::PageBuilder ui(this, "CorrespondancePersonnelPage", 2);
    page::Panel split = ui.split(Qt::Vertical);
    page::Panel haut = split.split(Qt::Horizontal);
    m_grille = haut.grid("GrilleCorresPersonnel", src, "NoCorrespondance",
                         {{"NoCorrespondance", QT_TR_NOOP("No.")},
                          {"lkEmploye", QT_TR_NOOP("Employee")},
                          {"DateCorrespondance", QT_TR_NOOP("Date")},
                          {"Objet", QT_TR_NOOP("Subject")}});
    page::Panel fiche = haut.column();
    m_ins = fiche.inspector(
        "insCorresPersonnel", src,
        {{"insCorresPersonnelNoCorrespondance", "NoCorrespondance", QT_TR_NOOP("No.")},
         {"insCorresPersonnelNoMatricule", "lkEmploye", QT_TR_NOOP("Employee"),
          InspectorRow::Lookup},
         {"insCorresPersonnelDateCorrespondance", "DateCorrespondance", QT_TR_NOOP("Date"),
          InspectorRow::Date},
         {"insCorresPersonnelObjet", "Objet", QT_TR_NOOP("Subject")}});
    fiche.navigator("NavCorresPersonnel", src);

    page::Panel bas = split.column();
    m_editeur = new DbRichTextEditor(this);
    m_editeur->bind(src, QStringLiteral("Correspondance"));
    lettres::nommer(m_editeur, "CorrespondancePersonnel", "WPTBPersonnel",
                    "PopMenuCorrespondancePersonnel", "optPreviewCorrespondancePersonnel",
                    "OptFormatCorrespondancePersonnel");
    page::Panel bar = bas.row();
    bar.label(QT_TR_NOOP("Template"), "lblModelePersonnel");
    m_modele = new ModelePicker(dm, m_editeur, this);
    m_modele->setObjectName(QStringLiteral("cboModelePersonnel"));
    bar.add(m_modele);
    bar.stretch();
    m_avis = bar.add<QLabel>("lblEnvoiMessagePersonnel");
    m_avis->hide();
    m_envoyer = bar.button("btnCorrespondancePersonnel", QT_TR_NOOP("Send by e-mail"));
    bas.add(m_editeur, 1);
    // The upper part, with the grid and the record, takes one share of the height; the editor
    // takes two.
    split.setStretches({1, 2});
    envoyerApres(this, m_envoyer, [this] { btnCorrespondancePersonnelClick(); });
}

void CorrespondancePersonnel::btnCorrespondancePersonnelClick()
{
    // The address comes from Email of PersonnelDS's current record, a dataset other than the
    // correspondence source the letter is bound to.
    EnvoiEmail::EnvoyerLettre(dm, m_editeur, adresse(dm->PersonnelDS, QStringLiteral("Email")),
                              false, m_avis);
}
