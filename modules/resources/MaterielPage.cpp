#include "MaterielPage.h"

#include "Dialogs.h"
#include "Grid.h"
#include "LookupBox.h"
#include "Navigator.h"
#include "PageBuilder.h"
#include "PageLists.h"
#include "RecordInspector.h"
#include "Refusals.h"
#include "SaveEdits.h"
#include "TqzDM.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

namespace {
const char* const kFournisseur = "insMaterielFournisseur";
const char* const kStock = "insMaterielQuantiteEnStock";
const char* const kNiveau = "insMaterielNiveauReapprovisionnement";

const page::Row kRows[] = {
    {"insMaterielNoReference", "NoReference", QT_TRANSLATE_NOOP("MaterielPage", "Reference")},
    {"insMaterielCodeMateriel", "CodeMateriel", QT_TRANSLATE_NOOP("MaterielPage", "Code")},
    {"insMaterielDesignation", "Designation", QT_TRANSLATE_NOOP("MaterielPage", "Designation")},
    {"insMaterielEditeur", "Editeur", QT_TRANSLATE_NOOP("MaterielPage", "Publisher")},
    {"insMaterielAuteur", "Auteur", QT_TRANSLATE_NOOP("MaterielPage", "Author")},
    {"insMaterielISBN", "ISBN", QT_TRANSLATE_NOOP("MaterielPage", "ISBN")},
    {kStock, "QuantiteEnStock", QT_TRANSLATE_NOOP("MaterielPage", "In stock")},
    {kNiveau, "NiveauReapprovisionnement", QT_TRANSLATE_NOOP("MaterielPage", "Reorder level")},
    {kFournisseur, "lkFournisseur", QT_TRANSLATE_NOOP("MaterielPage", "Supplier"),
     InspectorRow::Lookup, true},
    {"insMaterielType", "lkTypeMateriel", QT_TRANSLATE_NOOP("MaterielPage", "Type"),
     InspectorRow::Lookup},
    {"insMaterielLangue", "lkLangue", QT_TRANSLATE_NOOP("MaterielPage", "Language"),
     InspectorRow::Lookup},
};

// Keeps a number row of the inspector to whole numbers: a text that is not one is refused
// where it is typed (Enter or leaving the row) and before the record is saved, with a message
// that says what is expected; the row then shows the stored value again.
class GardeEntier : public QObject
{
public:
    GardeEntier(QLineEdit* edit, FieldLink* link) : QObject(edit), m_edit(edit), m_link(link)
    {
        edit->installEventFilter(this);
        // the record's save takes the typed text through here too
        link->setPending(
            {[edit] { return edit->isModified(); },
             [this] {
                 QString message;
                 if (!MaterielPage::entierValide(m_link->fieldName(), m_edit->text(), &message))
                     throw fb::Error(message);
                 const QString t = m_edit->text().trimmed();
                 return t.isEmpty() ? QVariant() : QVariant(t);
             },
             [edit] { edit->setModified(false); }});
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        const bool fin = e->type() == QEvent::FocusOut ||
                         (e->type() == QEvent::KeyPress &&
                          (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return ||
                           static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter));
        if (fin && m_edit->isModified()) {
            QString message;
            if (!MaterielPage::entierValide(m_link->fieldName(), m_edit->text(), &message)) {
                // nothing is written: the row shows the stored value again
                m_edit->setModified(false);
                emit m_link->loadRequested();
                Dialogs::message(message);
                return e->type() == QEvent::KeyPress;
            }
        }
        return false;
    }

private:
    QLineEdit* m_edit;
    FieldLink* m_link;
};
} // namespace

bool MaterielPage::entierValide(const QString& field, const QString& text, QString* message)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return true;
    const bool niveau = field == QLatin1String("NiveauReapprovisionnement");
    // the reorder level is a small integer column, the stock an integer one
    const qlonglong min = niveau ? -32768 : -2147483647LL - 1;
    const qlonglong max = niveau ? 32767 : 2147483647LL;
    bool ok = false;
    qlonglong n = QLocale().toLongLong(t, &ok);
    if (!ok) n = t.toLongLong(&ok);
    if (ok && n >= min && n <= max) return true;
    if (message)
        *message = niveau ? tr("The reorder level must be a whole number between %1 and %2; %3 "
                               "was not saved.")
                                .arg(QLocale().toString(min), QLocale().toString(max), t)
                          : tr("The quantity in stock must be a whole number (negative ones "
                               "included); %1 was not saved.")
                                .arg(t);
    return false;
}

MaterielPage::MaterielPage(const PageContext& context, QWidget* parent)
    : QWidget(parent), dm(context.dm), m_lists(new PageLists(context, this))
{
    DataSource* src = dm->source(dm->MaterielPedagogiqueDS);
    page::PageBuilder ui(this, "TabMaterielPedogogique", 4);
    page::Panel split = ui.split(Qt::Horizontal);

    // --- the record of the current title
    page::Panel record = split.column();
    m_ins = record.inspector("insMateriel", src, std::begin(kRows), std::end(kRows));
    m_ins->setMinimumWidth(360);
    m_nav = record.navigator("NavMateriel", src);
    garderEntier(kStock);
    garderEntier(kNiveau);

    // --- the list of titles with their courses, and the titles to order
    page::Tabs pg = split.tabs("PgListeMateriel");
    m_pgListe = pg.widget();
    batirListe(pg, src);
    batirACommander(pg);
    split.setStretches({2, 5});
    relierListes();
}

void MaterielPage::batirListe(page::Tabs& pg, DataSource* src)
{
    DataSource* detail = dm->source(dm->DetailMaterielDS);
    page::Panel liste = pg.tab("TabListeMateriel", QT_TR_NOOP("Material"), 4);
    page::Panel bar = liste.row();
    QPushButton* afficher = bar.button("btnAfficherListeMateriel", QT_TR_NOOP("Show"));
    QPushButton* imprimer = bar.button("btnImprimerListeMateriel", QT_TR_NOOP("Print"));
    bar.stretch();
    page::Panel listeSplit = liste.split(Qt::Vertical);
    // the title's number is in the record beside; the list reads by its code
    m_liste = listeSplit.grid("GrilleListeMateriel", src, "NoReference",
                              {{"CodeMateriel", QT_TR_NOOP("Code")},
                               {"Designation", QT_TR_NOOP("Designation")},
                               {"Auteur", QT_TR_NOOP("Author")},
                               {"ISBN", QT_TR_NOOP("ISBN")},
                               {"QuantiteEnStock", QT_TR_NOOP("In stock")},
                               {"NiveauReapprovisionnement", QT_TR_NOOP("Reorder level")},
                               {"Fournisseur", QT_TR_NOOP("Supplier")}});
    page::Panel cours = listeSplit.column();
    cours.label(QT_TR_NOOP("Courses using this material"));
    m_cours = cours.grid("GrilleCoursAssocie", detail, "NoDetail",
                         {{"NoDetail", QT_TR_NOOP("No.")},
                          {"NoReference", QT_TR_NOOP("Reference")},
                          {"lkCodeCours", QT_TR_NOOP("Course code")},
                          {"NomCours", QT_TR_NOOP("Course name")},
                          {"TitreCours", QT_TR_NOOP("Title")}},
                         page::Access::Editable);
    m_navCours = cours.navigator("NavDetailMateriel", detail);
    isbnEntier(m_liste);
    listeSplit.setStretches({3, 2});

    DeclaredList decl;
    decl.grid = m_liste;
    decl.dataset = dm->MaterielPedagogiqueDS;
    decl.select = QStringLiteral("SELECT * FROM \"tblMaterielPedagogique\"");
    decl.printLink = "ImprimerGrilleListeMateriel";
    decl.titleContext = "MaterielPage";
    decl.title = QT_TR_NOOP("Teaching material");
    m_lists->bind(m_lists->add(std::move(decl)), afficher, imprimer);
}

// The titles whose stock is at or below their reorder level, in a list of its own.
void MaterielPage::batirACommander(page::Tabs& pg)
{
    page::Panel commander = pg.tab("TabMaterielACommander", QT_TR_NOOP("To order"), 4);
    page::Panel barC = commander.row();
    QPushButton* afficherC = barC.button("btnAfficherListeACommander", QT_TR_NOOP("Show"));
    QPushButton* imprimerC = barC.button("btnImprimerListeACommander", QT_TR_NOOP("Print"));
    barC.stretch();
    // what an order needs: the title, where it comes from and how many are left; its number,
    // type and language are in the record beside
    m_aCommander = commander.grid("GrilleMaterielACommander", nullptr, "NoReference",
                                  {{"CodeMateriel", QT_TR_NOOP("Code")},
                                   {"Designation", QT_TR_NOOP("Designation")},
                                   {"Auteur", QT_TR_NOOP("Author")},
                                   {"ISBN", QT_TR_NOOP("ISBN")},
                                   {"QuantiteEnStock", QT_TR_NOOP("In stock")},
                                   {"NiveauReapprovisionnement", QT_TR_NOOP("Reorder level")},
                                   {"Fournisseur", QT_TR_NOOP("Supplier")}});

    isbnEntier(m_aCommander);

    DeclaredList decl;
    decl.grid = m_aCommander;
    decl.select = QStringLiteral("SELECT * FROM \"tblMaterielPedagogique\"");
    decl.condition = QStringLiteral("\"QuantiteEnStock\" <= \"NiveauReapprovisionnement\"");
    decl.keyField = QStringLiteral("NoReference");
    decl.printLink = "ImprimerGrilleListeMaterielACommander";
    decl.titleContext = "MaterielPage";
    decl.title = QT_TR_NOOP("Teaching material to order");
    m_lists->bind(m_lists->add(std::move(decl)), afficherC, imprimerC);
}

// The supplier row's button opens its list, whose names are read anew as it opens; the
// course code of a course using the title is chosen in a list read anew too.
void MaterielPage::relierListes()
{
    connect(m_ins, &RecordInspector::editButtonClicked, this, [this](const QString& row) {
        if (InspectorRow* r = m_ins->row(row); r && r->lookupBox()) r->lookupBox()->showPopup();
    });
    connect(m_ins, &RecordInspector::popup, this, [this](const QString& row) {
        if (row == QLatin1String(kFournisseur)) insMaterielFournisseurEditButtonClick();
    });
    connect(m_cours, &Grid::lookupPopup, this, [this](const QString& field) {
        if (field == QLatin1String("lkCodeCours")) GrilleCoursAssocieCodeCoursEditButtonClick();
    });
    connect(m_cours, &Grid::lookupCloseUp, this, [this](const QString& field, bool chosen) {
        if (field == QLatin1String("lkCodeCours")) GrilleCoursAssocieCodeCoursCloseUp(chosen);
    });
}

// A book number is read whole, like a code.
void MaterielPage::isbnEntier(Grid* grille)
{
    grille->setColumnWidth(QStringLiteral("ISBN"),
                           fontMetrics().horizontalAdvance(QStringLiteral("978-0-00000-000-0")) +
                               fontMetrics().averageCharWidth() * 2);
}

void MaterielPage::garderEntier(const char* row)
{
    InspectorRow* r = m_ins->row(QString::fromLatin1(row));
    auto* edit = r ? qobject_cast<QLineEdit*>(r->editor()) : nullptr;
    if (edit && r->link()) new GardeEntier(edit, r->link());
}

void MaterielPage::btnAfficherListeMaterielClick()
{
    m_lists->show(m_lists->at(0));
}

void MaterielPage::insMaterielFournisseurEditButtonClick()
{
    Dataset* ds = dm->FournisseursDS;
    // the purchasing page may be editing a supplier in this shared dataset
    if (!saveEdits(ds)) return;
    try {
        // the purchasing page's supplier list shows these names alone until its own Show
        ds->close();
        ds->setSql({QStringLiteral("Select distinct \"NomFournisseur\" from \"tblFournisseurs\"")});
        ds->open();
    } catch (const fb::Error& e) {
        ds->discardEdits();
        ds->close();
        Dialogs::error(e.text());
    }
}

void MaterielPage::GrilleCoursAssocieCodeCoursEditButtonClick()
{
    try {
        dm->RefreshCombo(dm->CodeCoursDS);
    } catch (const fb::Error&) {
        // the course list stays as the server left it
    }
}

void MaterielPage::GrilleCoursAssocieCodeCoursCloseUp(bool withChoice)
{
    if (!withChoice) return;
    Dataset* detail = dm->DetailMaterielDS;
    Dataset* cours = dm->CodeCoursDS;
    if (!detail->isActive() || detail->currentRow() < 0 || !cours->isActive()) return;
    const QVariant code = detail->value(QStringLiteral("CodeCours"));
    if (code.isNull() || !cours->locate(QStringLiteral("CodeCours"), code)) return;
    try {
        if (!detail->isEditing()) dm->EditerSource(dm->source(detail));
        for (const char* col : {"NomCours", "TitreCours"}) {
            const QVariant v = cours->value(QString::fromLatin1(col));
            detail->setValue(QString::fromLatin1(col), v.isNull() ? QString() : v.toString());
        }
    } catch (const fb::Error& e) {
        Refusals::show(e, detail);
    }
}

void MaterielPage::btnAfficherListeACommanderClick()
{
    m_lists->show(m_lists->at(1));
}
