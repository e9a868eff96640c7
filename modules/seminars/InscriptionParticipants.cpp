#include "InscriptionParticipants.h"

#include "Catalogue.h"
#include "DbControls.h"
#include "Dialogs.h"
#include "DialogueImport.h"
#include "Grid.h"
#include "LookupBox.h"
#include "Navigator.h"
#include "PageBuilder.h"
#include "Refusals.h"
#include "SeminaireCourant.h"
#include "SourceRequete.h"
#include "StockMateriel.h"
#include "TqzDM.h"
#include "dataset/DatasetModel.h"

#include <QPushButton>
#include <QTabWidget>

namespace {
const QString kMateriel = QStringLiteral("MaterielPedagogique");
const QString kConfirme = QStringLiteral("Confirme");
const QString kConfirm = QStringLiteral("Confirm");
const QString kNomComplet = QStringLiteral("NomCompletParticipant");
// the question is asked in French whatever the interface language
const QString kQuestionAnnulation =
    QStringLiteral("Voulez-vous annuler l'inscription du participant ?");

bool hasRow(const Dataset* ds)
{
    return ds->isActive() && ds->currentRow() >= 0;
}
} // namespace

InscriptionParticipants::InscriptionParticipants(TqzDM* dm, const SeminaireCourant* seminaire,
                                                 std::function<QString()> nomEntreprise,
                                                 QWidget* parent)
    : QWidget(parent), dm(dm), m_seminaire(seminaire), m_nomEntreprise(std::move(nomEntreprise)),
      m_stock(std::make_unique<StockMateriel>(dm))
{
    page::PageBuilder ui(this, "PnlParticipants", 2);
    batirFiche(ui);
    batirListe(ui);
    relier();
    installerImportParticipants(dm, findChild<QTabWidget*>(QStringLiteral("PgParticipants")));
    dm->ParticipantsDS->beforePost = [this](Dataset&) { formerNomComplet(); };
}

void InscriptionParticipants::batirFiche(page::Panel& ui)
{
    DataSource* src = dm->source(dm->ParticipantsDS);
    page::Form form = ui.form();
    m_listeParticipants =
        form.add<LookupBox>(QT_TR_NOOP("Known participant"), "cboListeParticipants");
    m_listeParticipants->setMinimumContentsLength(14);
    ui.texts().add(QT_TR_NOOP("Participants this company registered before"),
                   [this](const QString& t) { m_listeParticipants->setToolTip(t); });
    m_nom = form.field<DbEdit>(QT_TR_NOOP("Last name"), "DBNom", src, "NomParticipant");
    m_prenom = form.field<DbEdit>(QT_TR_NOOP("First name"), "DBPrenom", src, "PrenomParticipant");
    page::Panel tel = form.line(QT_TR_NOOP("Telephone"));
    m_telephone = tel.field<DbEdit>("DBTelephone", src, "Telephone", 1);
    tel.label(QT_TR_NOOP("Ext."));
    m_posteTel = tel.field<DbEdit>("DBPosteTel", src, "PosteTel");
    m_posteTel->setMaximumWidth(60);
    m_profession = form.field<DbEdit>(QT_TR_NOOP("Occupation"), "DBProfession", src, "Profession");
    m_email = form.field<DbEdit>(QT_TR_NOOP("E-mail"), "dbEmail", src, "EmailParticipant");
    m_divers = form.field<DbEdit>(QT_TR_NOOP("Miscellaneous"), "dbMisc", src, "Divers");
    // The material box is bound by this panel rather than by the kit: a choice must be
    // checked against the confirmation before it reaches the record.
    // the material and whether it was given: confirming takes it from stock
    page::Panel materiel = form.line(QT_TR_NOOP("Material"));
    m_materiel = materiel.add<LookupBox>("cboMateriel", 1);
    m_materiel->setMinimumContentsLength(10);
    // Confirmation goes through the confirm command only (it moves the stock): the box shows it.
    m_confirme = materiel.add<DbCheckBox>("DBChkConfirme");
    ui.texts().add(QT_TR_NOOP("Confirmed"), [this](const QString& t) { m_confirme->setText(t); });
    m_confirme->setValues(1, 0);
    m_confirme->bind(src, kConfirme);
    m_confirme->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_confirme->setFocusPolicy(Qt::NoFocus);
    m_lienMateriel = new FieldLink(this);
    m_lienMateriel->setDataSource(src);
    connect(m_lienMateriel, &FieldLink::loadRequested, this,
            &InscriptionParticipants::afficherMateriel);
    m_lienMateriel->setField(kMateriel);
}

void InscriptionParticipants::batirListe(page::Panel& ui)
{
    DataSource* src = dm->source(dm->ParticipantsDS);
    page::Panel cmd = ui.row();
    cmd.stretch();
    m_btnConfirmer = cmd.button("btnConfirmerInscription", QT_TR_NOOP("Confirm registration"));
    m_btnAnnuler = cmd.button("btnAnnulerInscription", QT_TR_NOOP("Cancel registration"));

    m_nav = ui.navigator("NavParticipants", src);
    page::Tabs pg = ui.tabs("PgParticipants");
    m_grille = pg.tab("TabGestionParticipants", QT_TR_NOOP("Participants"))
                   .grid("GrilleGestionParticipants", src, "NoParticipant",
                         {{"NomParticipant", QT_TR_NOOP("Last name")},
                          {"PrenomParticipant", QT_TR_NOOP("First name")},
                          {"NomCompletParticipant", QT_TR_NOOP("Full name")},
                          {"Telephone", QT_TR_NOOP("Telephone")},
                          {"PosteTel", QT_TR_NOOP("Ext.")}},
                         page::Access::Editable);
    // the full name is the last and first names side by side: at hand from the headings'
    // menu, out of the narrow list's way
    m_grille->setOptionalColumns({QStringLiteral("NomCompletParticipant")});
    m_remarques = pg.tab("TabRemarquesParticipants", QT_TR_NOOP("Remarks"))
                      .field<DbMemo>("DBRemarques", src, "Remarques");
}

void InscriptionParticipants::relier()
{
    connect(m_materiel, &LookupBox::entered, this, &InscriptionParticipants::cboMaterielEnter);
    connect(m_materiel, &LookupBox::valueChosen, this,
            &InscriptionParticipants::cboMaterielCloseUp);
    connect(m_btnConfirmer, &QPushButton::clicked, this,
            &InscriptionParticipants::btnConfirmerInscriptionClick);
    connect(m_btnAnnuler, &QPushButton::clicked, this,
            &InscriptionParticipants::btnAnnulerInscriptionClick);
    connect(m_listeParticipants, &LookupBox::entered, this,
            &InscriptionParticipants::cboListeParticipantsEnter);
    // the row picked, before anything reloads the box
    connect(m_listeParticipants, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { m_participantChoisi = i; });
    connect(m_listeParticipants, &LookupBox::closeUp, this,
            &InscriptionParticipants::cboListeParticipantsCloseUp);
}

InscriptionParticipants::~InscriptionParticipants()
{
    if (dm) dm->ParticipantsDS->beforePost = nullptr;
}

bool InscriptionParticipants::DemanderConfirmation(const QString& question)
{
    return Dialogs::confirm(question, QStringLiteral("Confirmation"));
}

void InscriptionParticipants::setStock(std::unique_ptr<StockMateriel> stock)
{
    m_stock = std::move(stock);
}

QString InscriptionParticipants::MaterielAffiche() const
{
    return m_lienMateriel->value().toString();
}

bool InscriptionParticipants::estConfirme() const
{
    return DbCheckBox::isChecked(dm->ParticipantsDS->value(kConfirme), 1);
}

void InscriptionParticipants::afficherMateriel()
{
    m_materiel->setValue(MaterielAffiche());
    m_materiel->setEnabled(hasRow(dm->ParticipantsDS));
}

void InscriptionParticipants::formerNomComplet()
{
    // the full name is the participant's identity in lists, searches and absence counts: it
    // follows the first and last names, and is never left empty when a name was typed
    Dataset* p = dm->ParticipantsDS;
    // (a full name typed in the same edit is the user's own and stays)
    const bool namesChanged = (p->isFieldModified(QStringLiteral("PrenomParticipant")) ||
                               p->isFieldModified(QStringLiteral("NomParticipant"))) &&
                              !p->isFieldModified(kNomComplet);
    if (!namesChanged && !p->value(kNomComplet).toString().trimmed().isEmpty()) return;
    const QString prenom = p->value(QStringLiteral("PrenomParticipant")).toString().simplified();
    const QString nom = p->value(QStringLiteral("NomParticipant")).toString().simplified();
    const QString complet = QString(prenom + QLatin1Char(' ') + nom).trimmed();
    if (!complet.isEmpty()) p->setValue(kNomComplet, complet);
}

void InscriptionParticipants::cboMaterielEnter()
{
    Dataset* d = dm->DesignationDS;
    const QStringList sqlAvant = d->sql();
    const QVariant nomAvant = d->param(QStringLiteral("NomCours"));
    try {
        d->close();
        d->setSql({QStringLiteral("SELECT \"Designation\" FROM \"VueMaterielCours\""),
                   QStringLiteral("WHERE \"NomCours\" = :NomCours")});
        d->setParam(QStringLiteral("NomCours"), m_seminaire->nomCours());
        d->open();
        m_materiel->setListSource(dm->source(d), QStringLiteral("Designation"));
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
        // the box keeps the list it had
        try {
            d->setSql(sqlAvant);
            d->setParam(QStringLiteral("NomCours"), nomAvant);
            d->open();
        } catch (const fb::Error&) {
        }
    }
    afficherMateriel();
}

void InscriptionParticipants::cboMaterielCloseUp(const QString& choix)
{
    if (!hasRow(dm->ParticipantsDS)) {
        afficherMateriel();
        return;
    }
    if (choix != MaterielAffiche() && estConfirme()) {
        Dialogs::message(cat::strMessageMateriel);
        afficherMateriel();
        return;
    }
    m_lienMateriel->write(choix.isEmpty() ? QVariant() : QVariant(choix));
    afficherMateriel();
}

void InscriptionParticipants::btnConfirmerInscriptionClick()
{
    Dataset* p = dm->ParticipantsDS;
    if (!hasRow(p)) return; // no participant: nothing to confirm, no row made up
    if (estConfirme()) {
        Dialogs::message(cat::strInscriptionConfirmee);
        return;
    }
    // what another workstation did meanwhile counts, not what this one read earlier: no
    // unit is taken for a participant already confirmed or cancelled there
    switch (etatEnBase()) {
    case EtatEnBase::Supprime:
        Dialogs::message(Dataset::deletedByOtherUserText());
        relireParticipants();
        return;
    case EtatEnBase::Confirme:
        Dialogs::message(cat::strInscriptionConfirmee);
        relireParticipants();
        return;
    case EtatEnBase::Inchange:
        break;
    }
    const QString m = MaterielAffiche();
    bool pris = false;
    if (!prendreUnite(m, &pris)) return; // told; the participant stays as it was
    enregistrerConfirmation(m, pris);
}

bool InscriptionParticipants::prendreUnite(const QString& m, bool* pris)
{
    using S = StockMateriel;
    if (m.isEmpty()) {
        Dialogs::message(cat::strMaterielNonSelectionne);
    } else if (m_stock->LireStock(m) > 0) {
        switch (m_stock->ModifierStock(m, S::Sens::Prendre)) {
        case S::Resultat::Fait:
            *pris = true;
            break;
        // another workstation took the last unit since it was read
        case S::Resultat::StockEpuise:
            Dialogs::message(cat::strRuptureStock);
            break;
        case S::Resultat::Echec:
            return false;
        }
    } else {
        Dialogs::message(cat::strRuptureStock);
    }
    return true;
}

void InscriptionParticipants::enregistrerConfirmation(const QString& m, bool pris)
{
    Dataset* p = dm->ParticipantsDS;
    const QVariant confirmeAvant = p->value(kConfirme), confirmAvant = p->value(kConfirm);
    const bool editait = p->isEditing(); // what the user typed before confirming stays
    try {
        dm->EditerSource(dm->source(p));
        p->setValue(kConfirme, 1);
        p->setValue(kConfirm, pris ? QStringLiteral("O") : QStringLiteral("N"));
        p->post();
    } catch (const fb::Error& e) {
        if (!p->isEditing()) {
            // saved and committed; only reloading the class list failed
            Dialogs::message(cat::strException);
            return;
        }
        // not saved: the unit goes back so the stock and the registrations still agree (a
        // give-back that fails says so itself)
        Refusals::show(e, p);
        if (pris) m_stock->ModifierStock(m, StockMateriel::Sens::Rendre);
        try {
            if (!editait) {
                p->cancel(); // the row as stored; moving away does not try the save again
            } else {
                p->setValue(kConfirme, confirmeAvant);
                p->setValue(kConfirm, confirmAvant);
            }
        } catch (const fb::Error&) {
        }
    }
}

InscriptionParticipants::EtatEnBase InscriptionParticipants::etatEnBase()
{
    const QVariant no = dm->ParticipantsDS->value(QStringLiteral("NoParticipant"));
    if (no.isNull()) return EtatEnBase::Inchange; // not saved yet: nobody else knows it
    try {
        Dataset q(dm->qzDatabase());
        q.setSql({QStringLiteral("SELECT \"Confirme\" FROM \"tblParticipants\""),
                  QStringLiteral("WHERE \"NoParticipant\" = :NoParticipant")});
        q.setParam(QStringLiteral("NoParticipant"), no);
        q.open();
        if (q.isEmpty()) return EtatEnBase::Supprime;
        return DbCheckBox::isChecked(q.value(kConfirme), 1) ? EtatEnBase::Confirme
                                                            : EtatEnBase::Inchange;
    } catch (const fb::Error&) {
        return EtatEnBase::Inchange; // the save itself checks again, and says why it fails
    }
}

void InscriptionParticipants::relireParticipants()
{
    Dataset* p = dm->ParticipantsDS;
    try {
        if (p->isEditing()) p->cancel();
        p->refresh();
    } catch (const fb::Error& e) {
        Refusals::show(e, p);
    }
}

void InscriptionParticipants::btnAnnulerInscriptionClick()
{
    if (!DemanderConfirmation(kQuestionAnnulation)) {
        Dialogs::message(cat::strAnnulationAbandonnee);
        return;
    }
    Dataset* p = dm->ParticipantsDS;
    if (!hasRow(p)) return;
    try {
        // the delete gives back the unit the participant took, as stored now, in the same
        // transaction (SuppressionsInscriptions)
        p->deleteRecord();
    } catch (const fb::Error& e) {
        Refusals::show(e, p); // the participant stays registered, the unit with it
        return;
    }
    Dialogs::message(cat::strInscriptionAnnulee);
}

void InscriptionParticipants::cboListeParticipantsEnter()
{
    try {
        auto liste = sourceRequete(
            dm->qzDatabase(),
            {QStringLiteral(
                 "SELECT DISTINCT \"tblEntreprise\".\"NomEntreprise\", "
                 "\"tblParticipants\".\"NomParticipant\", "
                 "\"tblParticipants\".\"PrenomParticipant\", "
                 "\"tblParticipants\".\"NomCompletParticipant\", "
                 "\"tblParticipants\".\"Profession\", \"tblParticipants\".\"Telephone\", "
                 "\"tblParticipants\".\"PosteTel\", \"tblParticipants\".\"EmailParticipant\" "
                 "FROM \"tblParticipants\" INNER JOIN \"tblEntreprise\" ON "
                 "(\"tblParticipants\".\"NoEntreprise\" = \"tblEntreprise\".\"NoEntreprise\")"),
             QStringLiteral("WHERE \"NomEntreprise\" = :NomEntreprise")});
        Dataset* q = liste->dataset();
        q->setParam(QStringLiteral("NomEntreprise"),
                    m_nomEntreprise ? m_nomEntreprise() : QString());
        q->open();
        m_participantChoisi = -1;
        m_listeParticipants->setListSource(liste.release(), kNomComplet); // the box adopts it
    } catch (const fb::Error&) {
        // silent: the box keeps its previous list
    }
}

void InscriptionParticipants::cboListeParticipantsCloseUp(bool withChoice)
{
    if (!withChoice) return;
    DataSource* liste = m_listeParticipants->listSource();
    Dataset* q = liste ? liste->dataset() : nullptr;
    const int row = m_participantChoisi;
    if (!q || !q->isActive() || row < 0 || row >= q->rowCount()) return;
    // a participant belongs to a saved company registration
    if (!hasRow(dm->EntrepriseDS) ||
        dm->EntrepriseDS->value(QStringLiteral("NoEntreprise")).isNull())
        return;
    q->setCurrentRow(row);
    Dataset* p = dm->ParticipantsDS;
    static const char* const copies[] = {"NomParticipant", "PrenomParticipant", "Telephone",
                                         "PosteTel",       "Profession",        "EmailParticipant"};
    try {
        dm->EditerSource(dm->source(p));
        for (const char* c : copies) {
            const QString col = QString::fromLatin1(c);
            const Field* f = q->field(col);
            const QVariant v = q->value(col);
            // as if typed: the shown text, a null as empty text
            p->setValue(col, f ? DatasetModel::displayText(*f, v) : v.toString());
        }
    } catch (const fb::Error& e) {
        Refusals::show(e, p);
    }
}
