/*
 * Lets the user map a spreadsheet's columns to participant fields and import its lines into a
 * company's seminar registration. The dialog keeps the sheets already read, a heading line, one
 * field box per sheet column and the lines that preparer builds against the database. Each change
 * of sheet, heading line or column field runs relire, which redraws the preview and prepares the
 * lines again. Import hands those lines, with each line's chosen action, to importer; once it has
 * run, the company's column fields, confirm choice and material are stored. The file also adds an
 * import button beside a given widget; the button saves the company record, asks for a file, reads
 * it and opens the dialog.
 */
#include "DialogueImport.h"

#include "Catalogue.h"
#include "Dialogs.h"
#include "LayoutMemory.h"
#include "SaveEdits.h"
#include "TqzDM.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

using namespace importation;

namespace {

// The preview shows at most this many non-blank lines under the headings.
constexpr int lignesApercu = 8;

// Settings sit under the company's own key, so each company keeps its own column fields, confirm
// choice and material; reglage(name, "materiel") is cleReglages(name) followed by "/materiel".
QString reglage(const QString& entreprise, const char* quoi)
{
    return cleReglages(entreprise) + QLatin1Char('/') + QLatin1String(quoi);
}

// A read-only table with no row numbers, whose last column takes whatever width is left.
QTableWidget* table(const char* nom, QWidget* parent)
{
    auto* t = new QTableWidget(parent);
    t->setObjectName(QLatin1String(nom));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// The boxes of a table about to be filled again: the table deletes them later, and until
// then they no longer answer to their names.
void oublierBoites(QTableWidget* t)
{
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < t->columnCount(); ++c)
            if (QWidget* w = t->cellWidget(r, c)) w->setObjectName(QString());
}

// The tooltip repeats the text, so a value cut off by a narrow column can still be read.
QTableWidgetItem* cellule(const QString& texte)
{
    auto* i = new QTableWidgetItem(texte);
    i->setToolTip(texte);
    return i;
}

} // namespace

DialogueImport::DialogueImport(TqzDM* dm, const Cible& cible, QList<tableur::Feuille> feuilles,
                               const QString& fichier, QWidget* parent)
    : QDialog(parent), dm(dm), m_cible(cible), m_feuilles(std::move(feuilles))
{
    setObjectName(QStringLiteral("dlgImportParticipants"));
    auto* v = new QVBoxLayout(this);
    m_lblFichier = new QLabel(this);
    m_lblFichier->setObjectName(QStringLiteral("lblFichierImport"));
    m_lblFichier->setText(QDir::toNativeSeparators(fichier));
    // The label shows the whole native path, and the file name alone is kept as a property on it.
    m_lblFichier->setProperty("fichier", QFileInfo(fichier).fileName());
    v->addWidget(m_lblFichier);

    auto* haut = new QHBoxLayout;
    m_lblFeuille = new QLabel(this);
    m_feuille = new QComboBox(this);
    m_feuille->setObjectName(QStringLiteral("cboFeuille"));
    for (const tableur::Feuille& f : std::as_const(m_feuilles))
        m_feuille->addItem(f.nom);
    // With a single sheet there is nothing to choose.
    m_feuille->setEnabled(m_feuilles.size() > 1);
    m_lblLigneTitres = new QLabel(this);
    m_ligneTitres = new QSpinBox(this);
    m_ligneTitres->setObjectName(QStringLiteral("spnLigneTitres"));
    // The heading line is counted from 1, as the user sees it; the code works with value() - 1.
    m_ligneTitres->setMinimum(1);
    haut->addWidget(m_lblFeuille);
    haut->addWidget(m_feuille, 1);
    haut->addSpacing(12);
    haut->addWidget(m_lblLigneTitres);
    haut->addWidget(m_ligneTitres);
    haut->addStretch(1);
    v->addLayout(haut);

    auto* milieu = new QHBoxLayout;
    auto* gauche = new QVBoxLayout;
    m_lblColonnes = new QLabel(this);
    m_colonnes = table("tblColonnesImport", this);
    m_colonnes->setColumnCount(2);
    gauche->addWidget(m_lblColonnes);
    gauche->addWidget(m_colonnes);
    auto* droite = new QVBoxLayout;
    m_lblApercu = new QLabel(this);
    m_apercu = table("tblApercuImport", this);
    droite->addWidget(m_lblApercu);
    droite->addWidget(m_apercu);
    milieu->addLayout(gauche, 2);
    milieu->addLayout(droite, 3);
    v->addLayout(milieu, 2);

    m_lblLignes = new QLabel(this);
    m_tableLignes = table("tblLignesImport", this);
    m_tableLignes->setColumnCount(4);
    v->addWidget(m_lblLignes);
    v->addWidget(m_tableLignes, 3);

    auto* options = new QHBoxLayout;
    m_lblMateriel = new QLabel(this);
    m_materiel = new QComboBox(this);
    m_materiel->setObjectName(QStringLiteral("cboMaterielImport"));
    // Index 0 is the empty choice, so material k of m_cible.materiels sits at index k + 1.
    m_materiel->addItem(QString()); // none
    m_materiel->addItems(m_cible.materiels);
    m_confirmer = new QCheckBox(this);
    m_confirmer->setObjectName(QStringLiteral("chkConfirmerImport"));
    options->addWidget(m_lblMateriel);
    options->addWidget(m_materiel, 1);
    options->addSpacing(12);
    options->addWidget(m_confirmer);
    options->addStretch(1);
    v->addLayout(options);

    auto* bas = new QHBoxLayout;
    m_lblResume = new QLabel(this);
    m_lblResume->setObjectName(QStringLiteral("lblResumeImport"));
    m_importer = new QPushButton(this);
    m_importer->setObjectName(QStringLiteral("btnImporter"));
    m_importer->setDefault(true);
    m_fermer = new QPushButton(this);
    m_fermer->setObjectName(QStringLiteral("btnFermerImport"));
    bas->addWidget(m_lblResume, 1);
    bas->addWidget(m_importer);
    bas->addWidget(m_fermer);
    v->addLayout(bas);

    // what the company's last import chose
    const QVariant confirmer = LayoutMemory::value(reglage(m_cible.nomEntreprise, "confirmer"));
    // When nothing is remembered, the registrations are confirmed.
    m_confirmer->setChecked(confirmer.isValid() ? confirmer.toBool() : true);
    const QString materiel =
        LayoutMemory::value(reglage(m_cible.nomEntreprise, "materiel")).toString();
    const int m = m_cible.materiels.indexOf(materiel);
    // A remembered material that is still offered is chosen again. Failing that, a company with a
    // single material gets it, and otherwise none is chosen. With materials A and B and B
    // remembered, the index is 2.
    m_materiel->setCurrentIndex(m >= 0 ? m + 1 : (m_cible.materiels.size() == 1 ? 1 : 0));

    traduire();
    resize(1000, 700);
    connect(m_feuille, &QComboBox::currentIndexChanged, this, &DialogueImport::cboFeuilleChange);
    connect(m_ligneTitres, &QSpinBox::valueChanged, this, &DialogueImport::spnLigneTitresChange);
    connect(m_importer, &QPushButton::clicked, this, &DialogueImport::btnImporterClick);
    connect(m_fermer, &QPushButton::clicked, this, &QDialog::reject);
    // The sheet box was filled before this connection, so the first sheet is laid out here by
    // hand; with no sheets the call does nothing.
    cboFeuilleChange(0);
}

void DialogueImport::traduire()
{
    setWindowTitle(tr("Import participants into %1's registration (%2)")
                       .arg(m_cible.nomEntreprise, m_cible.libelleSeminaire));
    m_lblFeuille->setText(tr("Sheet"));
    m_lblLigneTitres->setText(tr("Headings on line"));
    m_lblColonnes->setText(tr("Which field each column goes to"));
    m_colonnes->setHorizontalHeaderLabels({tr("Column of the sheet"), tr("Field")});
    m_lblApercu->setText(tr("The first lines, as they will be read"));
    m_lblLignes->setText(tr("Every line, and what will be done with it"));
    m_tableLignes->setHorizontalHeaderLabels(
        {tr("Line"), tr("Participant"), tr("Found"), tr("Choice")});
    m_lblMateriel->setText(tr("Material, when a line names none"));
    m_confirmer->setText(tr("Confirm the registrations (one unit of material taken for each)"));
    m_importer->setText(tr("Import"));
    m_fermer->setText(tr("Close"));
}

void DialogueImport::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) {
        traduire();
        // relire rebuilds the headings of the preview and the line table, and the texts of the
        // choices, in the new language.
        relire();
    }
    QDialog::changeEvent(e);
}

void DialogueImport::cboFeuilleChange(int index)
{
    if (index < 0 || index >= m_feuilles.size()) return;
    const tableur::Feuille& f = m_feuilles[index];
    // Setting the range and value emits valueChanged; the flag makes spnLigneTitresChange skip, so
    // the tables are filled only once, by the calls below.
    m_remplissage = true;
    m_ligneTitres->setMaximum(qMax(1, int(f.lignes.size())));
    // ligneTitres gives a line counted from 0; the box shows it counted from 1.
    m_ligneTitres->setValue(ligneTitres(f) + 1);
    m_remplissage = false;
    remplirColonnes();
    relire();
}

void DialogueImport::spnLigneTitresChange(int)
{
    if (m_remplissage) return;
    remplirColonnes();
    relire();
}

QStringList DialogueImport::titres() const
{
    const int i = m_feuille->currentIndex();
    if (i < 0 || i >= m_feuilles.size()) return {};
    const tableur::Feuille& f = m_feuilles[i];
    const int l = m_ligneTitres->value() - 1;
    // A heading line outside the sheet gives no headings, only blank ones.
    QStringList t = l >= 0 && l < f.lignes.size() ? f.lignes[l] : QStringList();
    int largeur = t.size();
    for (const QStringList& r : f.lignes)
        largeur = qMax(largeur, int(r.size()));
    // Padding to the widest line gives every column that holds data its own field box, with or
    // without a heading. Headings A and B above a line of four cells give A, B and two blanks.
    while (t.size() < largeur)
        t << QString();
    return t;
}

void DialogueImport::remplirColonnes()
{
    const QStringList t = titres();
    const QStringList memoire =
        LayoutMemory::value(reglage(m_cible.nomEntreprise, "colonnes")).toStringList();
    // The guess weighs the headings against the company's remembered headings and fields.
    const QList<Champ> guess = correspondance(t, memoire);
    m_remplissage = true;
    // This runs before the rows are rebuilt, so the cboChamp names found later belong to the new
    // boxes.
    oublierBoites(m_colonnes);
    m_colonnes->setRowCount(t.size());
    for (int c = 0; c < t.size(); ++c) {
        // A blank heading is shown as Column n, with n counted from 1.
        const QString nom = t[c].trimmed().isEmpty() ? tr("Column %1").arg(c + 1) : t[c].trimmed();
        m_colonnes->setItem(c, 0, cellule(nom));
        auto* box = new QComboBox(m_colonnes);
        box->setObjectName(QStringLiteral("cboChamp%1").arg(c + 1));
        // Each item's data is its Champ value, with Aucun first; colonnes and colonneChange read
        // that value back.
        box->addItem(libelle(Champ::Aucun), int(Champ::Aucun));
        for (Champ ch : champs())
            box->addItem(libelle(ch), int(ch));
        // guess.value falls back to Aucun for any column the guess does not cover.
        box->setCurrentIndex(box->findData(int(guess.value(c, Champ::Aucun))));
        connect(box, &QComboBox::currentIndexChanged, this, &DialogueImport::colonneChange);
        m_colonnes->setCellWidget(c, 1, box);
    }
    m_colonnes->resizeColumnToContents(0);
    m_remplissage = false;
}

QList<Champ> DialogueImport::colonnes() const
{
    QList<Champ> out;
    // There is one entry per sheet column, in order, and a row without a box counts as Aucun.
    for (int c = 0; c < m_colonnes->rowCount(); ++c) {
        auto* box = qobject_cast<QComboBox*>(m_colonnes->cellWidget(c, 1));
        out << (box ? Champ(box->currentData().toInt()) : Champ::Aucun);
    }
    return out;
}

void DialogueImport::colonneChange()
{
    // Changes made while the boxes are being filled, or reset by the loop below, are ignored.
    if (m_remplissage) return;
    // a field chosen for one column leaves the column that had it
    auto* choisie = qobject_cast<QComboBox*>(sender());
    const int champ = choisie ? choisie->currentData().toInt() : 0;
    m_remplissage = true;
    // A zero field value resets nothing. Say column 2 holds a field and the user gives it to
    // column 5: column 2 goes back to its first item, Aucun, and the flag stops that reset from
    // running this handler again.
    for (int c = 0; champ && c < m_colonnes->rowCount(); ++c) {
        auto* box = qobject_cast<QComboBox*>(m_colonnes->cellWidget(c, 1));
        if (box && box != choisie && box->currentData().toInt() == champ) box->setCurrentIndex(0);
    }
    m_remplissage = false;
    // relire runs only once, after all the resets.
    relire();
}

void DialogueImport::relire()
{
    const int i = m_feuille->currentIndex();
    if (i < 0 || i >= m_feuilles.size()) return;
    const tableur::Feuille& f = m_feuilles[i];
    const QList<Champ> cols = colonnes();
    const int titre = m_ligneTitres->value() - 1;

    // the preview: the mapped columns under their fields' captions
    QList<int> montrees;
    QStringList entetes;
    for (int c = 0; c < cols.size(); ++c)
        if (cols[c] != Champ::Aucun) {
            montrees << c;
            entetes << libelle(cols[c]);
        }
    m_apercu->clear();
    m_apercu->setColumnCount(montrees.size() + 1);
    m_apercu->setHorizontalHeaderLabels(QStringList{tr("Line")} + entetes);
    int n = 0;
    m_apercu->setRowCount(0);
    // Only lines after the heading line are shown. Blank lines are skipped and not counted toward
    // the limit, and the first column shows each line's number in the sheet, counted from 1.
    for (int l = titre + 1; l < f.lignes.size() && n < lignesApercu; ++l) {
        const QStringList& r = f.lignes[l];
        if (std::all_of(r.cbegin(), r.cend(),
                        [](const QString& s) { return s.trimmed().isEmpty(); }))
            continue;
        m_apercu->insertRow(n);
        m_apercu->setItem(n, 0, cellule(QString::number(l + 1)));
        for (int k = 0; k < montrees.size(); ++k)
            m_apercu->setItem(n, k + 1, cellule(r.value(montrees[k]).trimmed()));
        ++n;
    }
    m_apercu->resizeColumnsToContents();

    // preparer reads the database; when it fails, the list is emptied and remplirLignes still
    // runs, so the line table is cleared rather than left stale.
    try {
        m_lignes = preparer(dm->qzDatabase(), m_cible, f, titre, cols);
    } catch (const fb::Error&) {
        m_lignes.clear();
        Dialogs::message(cat::strException);
    }
    remplirLignes();
}

void DialogueImport::remplirLignes()
{
    oublierBoites(m_tableLignes);
    m_tableLignes->setRowCount(m_lignes.size());
    int refuses = 0, doublons = 0;
    for (int i = 0; i < m_lignes.size(); ++i) {
        const Ligne& l = m_lignes[i];
        m_tableLignes->setItem(i, 0, cellule(QString::number(l.numero)));
        m_tableLignes->setItem(i, 1, cellule(l.nomComplet()));
        QString trouve;
        // A refused line counts only as refused, even when it also has a duplicate.
        if (!l.refus.isEmpty()) {
            trouve = tr("Refused: %1").arg(l.refus);
            ++refuses;
        } else if (l.doublon != Doublon::Aucun) {
            trouve = libelle(l.doublon) + QStringLiteral(": ") + l.existant;
            ++doublons;
        }
        QTableWidgetItem* t = cellule(trouve);
        if (!l.refus.isEmpty()) t->setForeground(Qt::red);
        m_tableLignes->setItem(i, 2, t);
        // A refused line gets no choice: any box left there from an earlier fill is removed and
        // the cell is emptied.
        if (!l.refus.isEmpty()) {
            m_tableLignes->removeCellWidget(i, 3);
            m_tableLignes->setItem(i, 3, cellule(QString()));
            continue;
        }
        auto* box = new QComboBox(m_tableLignes);
        box->setObjectName(QStringLiteral("cboChoix%1").arg(l.numero));
        // The box offers only the choices that fit the line's kind of duplicate, each carrying its
        // Choix value, and selects the line's current choice.
        for (Choix c : choixPossibles(l.doublon))
            box->addItem(libelle(c), int(c));
        box->setCurrentIndex(box->findData(int(l.choix)));
        // The box writes back into m_lignes by index, which importer later reads; the check keeps
        // the write inside the list.
        connect(box, &QComboBox::currentIndexChanged, this, [this, i, box] {
            if (i < m_lignes.size()) m_lignes[i].choix = Choix(box->currentData().toInt());
        });
        m_tableLignes->setCellWidget(i, 3, box);
    }
    m_tableLignes->resizeColumnToContents(0);
    m_tableLignes->setColumnWidth(1, 220);
    m_tableLignes->setColumnWidth(2, 420);
    m_lblResume->setText(tr("%1 lines: %2 refused, %3 with a duplicate.")
                             .arg(m_lignes.size())
                             .arg(refuses)
                             .arg(doublons));
}

void DialogueImport::btnImporterClick()
{
    if (!dm) return;
    if (m_lignes.isEmpty()) {
        Dialogs::message(tr("The sheet has no participant to import under its headings."));
        return;
    }
    const QString materiel = m_materiel->currentText();
    try {
        // Each line goes in with its choice, together with the confirm box and the fallback
        // material's text, which is empty for none.
        m_bilan = importer(dm->qzDatabase(), m_cible, m_lignes, m_confirmer->isChecked(), materiel,
                           false);
    } catch (const fb::Error& e) {
        Dialogs::message(
            tr("Nothing was imported: the database refused a line.\n%1").arg(e.text()));
        return;
    }
    // When fait is false, refus holds the refused lines, which are joined one per line in the
    // message.
    if (!m_bilan.fait) {
        Dialogs::message(tr("Nothing was imported. These lines are refused; correct them in the "
                            "sheet, or the columns' fields, and import again:\n%1")
                             .arg(m_bilan.refus.join(QLatin1Char('\n'))));
        return;
    }
    // The choices are remembered only after a completed import, so a failed attempt leaves the
    // company's earlier settings as they were.
    LayoutMemory::setValue(reglage(m_cible.nomEntreprise, "colonnes"),
                           memoriser(titres(), colonnes()));
    LayoutMemory::setValue(reglage(m_cible.nomEntreprise, "confirmer"), m_confirmer->isChecked());
    LayoutMemory::setValue(reglage(m_cible.nomEntreprise, "materiel"), materiel);
    Dialogs::message(tr("%1 participants added, %2 already registered kept, %3 lines skipped.")
                         .arg(m_bilan.ajoutes)
                         .arg(m_bilan.completes)
                         .arg(m_bilan.ignores));
    // Accepting emits the accepted signal, which lancer uses to refresh the participants.
    accept();
}

namespace {

// The button that opens the import, with texts that follow language changes.
class BoutonImport : public QPushButton
{
public:
    explicit BoutonImport(QWidget* parent) : QPushButton(parent)
    {
        setObjectName(QStringLiteral("btnImporterParticipants"));
        traduire();
    }

protected:
    void changeEvent(QEvent* e) override
    {
        if (e->type() == QEvent::LanguageChange) traduire();
        QPushButton::changeEvent(e);
    }

private:
    // short on the narrow tab line; the tip says it whole
    void traduire()
    {
        setText(DialogueImport::tr("Import..."));
        setToolTip(DialogueImport::tr("Import participants..."));
    }
};

void lancer(TqzDM* dm, QWidget* bouton)
{
    Dataset* e = dm->EntrepriseDS;
    // the registration as typed is the one the participants go to
    if (!saveEdits(e)) return;
    // The company needs a current, saved row, because NoEntreprise is the number the target
    // registration is looked up by.
    if (!e->isActive() || e->currentRow() < 0 ||
        e->value(QStringLiteral("NoEntreprise")).isNull()) {
        Dialogs::message(DialogueImport::tr(
            "Save the company's registration first: the participants are imported into it."));
        return;
    }
    const int no = e->value(QStringLiteral("NoEntreprise")).toInt();
    const QString chemin = Dialogs::handler().openFileName(
        DialogueImport::tr("Import participants"), QDir::homePath(),
        DialogueImport::tr("Spreadsheets (*.xlsx *.ods *.csv);;All files (*)"));
    if (chemin.isEmpty()) return;
    QList<tableur::Feuille> feuilles;
    QString erreur;
    // When the file cannot be read, lire fills erreur with the message to show.
    if (!tableur::lire(chemin, &feuilles, &erreur)) {
        Dialogs::message(erreur);
        return;
    }
    Cible cible;
    try {
        // Builds the target registration from the company number; a database error stops here,
        // before any dialog opens.
        cible = cibleInscription(dm->qzDatabase(), no);
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
        return;
    }
    // The dialog is parented to the button's window and deleted when closed. open returns at once,
    // so this function ends while the dialog is still shown.
    auto* d = new DialogueImport(dm, cible, feuilles, chemin, bouton->window());
    d->setAttribute(Qt::WA_DeleteOnClose);
    // The QPointer skips the refresh if the data module is gone by then, and using the button as
    // context drops the connection if the button is destroyed first.
    QPointer<TqzDM> garde(dm);
    QObject::connect(d, &QDialog::accepted, bouton, [garde] {
        if (!garde) return;
        try {
            garde->ParticipantsDS->refresh();
            garde->RefreshCombo(garde->VueSeminaireDS);
        } catch (const fb::Error&) {
            Dialogs::message(cat::strException); // imported and committed; the list is stale
        }
    });
    d->open();
}

} // namespace

void installerImportParticipants(TqzDM* dm, QWidget* apres)
{
    if (!apres) return;
    QWidget* parent = apres->parentWidget();
    auto* bouton = new BoutonImport(parent);
    // Beside a tab control the button goes in the control's corner, and parent is cleared so that
    // no layout is searched.
    if (auto* onglets = qobject_cast<QTabWidget*>(apres)) {
        // in the free end of the tabs' row: the page gets no wider for it
        onglets->setCornerWidget(bouton, Qt::TopRightCorner);
        parent = nullptr;
    }
    QBoxLayout* ou = nullptr;
    // Otherwise the box layout holding apres is looked for among the parent's layouts, with the
    // last match winning, and then the parent's own layout; if none is found, the button is put in
    // no layout.
    for (QBoxLayout* l : parent ? parent->findChildren<QBoxLayout*>() : QList<QBoxLayout*>())
        if (l->indexOf(apres) >= 0) ou = l;
    if (auto* l = qobject_cast<QBoxLayout*>(parent ? parent->layout() : nullptr);
        !ou && l && l->indexOf(apres) >= 0)
        ou = l;
    // In a row the button goes straight after apres.
    if (ou && ou->direction() == QBoxLayout::LeftToRight) {
        ou->insertWidget(ou->indexOf(apres) + 1, bouton);
    } else if (ou) {
        // in a column: beside it on a line of their own, taking no more width than it had
        auto* ligne = new QHBoxLayout;
        ligne->setContentsMargins(0, 0, 0, 0);
        const int i = ou->indexOf(apres);
        ou->removeWidget(apres);
        ligne->addWidget(apres, 1);
        ligne->addWidget(bouton);
        ou->insertLayout(i, ligne);
    }
    QPointer<TqzDM> garde(dm);
    // The click checks that dm still exists before starting the import.
    QObject::connect(bouton, &QPushButton::clicked, bouton, [garde, bouton] {
        if (garde) lancer(garde, bouton);
    });
}
