/*
 * Builds the templates tab and handles its actions. The left side shows a grid and navigator over
 * the templates data source, with a list of merge fields under them. The right side shows a form
 * for name, category and description, plus the template editor. The Show button is bound through
 * PageLists to a declared list that selects every row of tblModeles into ModelesDS. The editor's
 * pop-up menu gains date and time actions, whose labels come from the page texts. Double-clicking
 * a field inserts it into the template editor when that editor can be edited.
 */
#include "ModelesPage.h"

#include "ChampsFusion.h"
#include "Lettres.h"

#include "DbControls.h"
#include "Grid.h"
#include "PageBuilder.h"
#include "PageLists.h"
#include "RichTextEditor.h"
#include "TqzDM.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

ModelesPage::ModelesPage(const PageContext& context, QWidget* parent)
    : QWidget(parent), dm(context.dm), m_lists(new PageLists(context, this))
{
    // The grid, its navigator, the three form fields and the template editor are all bound to this
    // one source of ModelesDS.
    DataSource* src = dm->source(dm->ModelesDS);
    page::PageBuilder ui(this, "TabModeles", 4);
    page::Panel bar = ui.row();
    m_btnAfficher = bar.button("btnAfficherModele", QT_TR_NOOP("Show"));
    bar.stretch();

    page::Panel split = ui.split(Qt::Horizontal);
    page::Panel gauche = split.split(Qt::Vertical);
    page::Panel liste = gauche.column();
    m_grille = liste.grid("GrilleModele", src, "TID",
                          {{"TID", QT_TR_NOOP("No.")},
                           {"NomModele", QT_TR_NOOP("Name")},
                           {"Description", QT_TR_NOOP("Description")},
                           {"Categorie", QT_TR_NOOP("Category")},
                           {"Modele", QT_TR_NOOP("Template")}});
    liste.navigator("NavModele", src);
    // the merge fields, under the list: the template's text keeps the page's width
    page::Panel champs = gauche.column();
    champs.label(QT_TR_NOOP("Fields (double-click to insert)"), "lblChampsModele");
    m_champs = champs.add<ListeChamps>("LstChampsModele", 1);
    // Stretches 3 and 2 give the grid three fifths of the left column's height and the field list
    // two fifths.
    gauche.setStretches({3, 2});

    page::Panel droite = split.column();
    page::Form form = droite.form();
    form.field<DbEdit>(QT_TR_NOOP("Name"), "dnNomModele", src, "NomModele");
    form.field<DbEdit>(QT_TR_NOOP("Category"), "dbCategorieModele", src, "Categorie");
    form.field<DbEdit>(QT_TR_NOOP("Description"), "dbDescriptionModele", src, "Description");
    m_modele = droite.field<DbRichTextEditor>("dbModele", src, "Modele", 1);
    lettres::nommer(m_modele, "dbModele", "WPTBModele", "PopMenuModele", "optPreviewModele",
                    "optFormatModele");
    // The template side gets three fifths of the width against two for the list side.
    split.setStretches({2, 3});
    // This must come after the editor is built, since batirMenu reads the editor's pop-up menu.
    batirMenu(ui.texts());

    DeclaredList modeles;
    modeles.grid = m_grille;
    modeles.dataset = dm->ModelesDS;
    modeles.select = QStringLiteral("SELECT * FROM \"tblModeles\"");
    // This is the only list added on this page, so it is the one btnAfficherModeleClick reaches as
    // index 0.
    m_lists->bind(m_lists->add(std::move(modeles)), m_btnAfficher);
    connect(m_champs, &QListWidget::itemDoubleClicked, this, &ModelesPage::LstChampsModeleDblClick);
}

// The template editor's pop-up menu also inserts the date and the time.
void ModelesPage::batirMenu(page::PageTexts& texts)
{
    QMenu* menu = m_modele->popupMenu();
    menu->addSeparator();
    // The actions are created without text; the callbacks registered with the page texts below set
    // their labels.
    m_insertDate = menu->addAction(QString());
    m_insertDate->setObjectName(QStringLiteral("Insertdate1"));
    m_insertTime = menu->addAction(QString());
    m_insertTime->setObjectName(QStringLiteral("Inserttime1"));
    texts.add(QT_TR_NOOP("Insert date"), [this](const QString& t) { m_insertDate->setText(t); });
    texts.add(QT_TR_NOOP("Insert time"), [this](const QString& t) { m_insertTime->setText(t); });
    connect(m_insertDate, &QAction::triggered, this, &ModelesPage::Insertdate1Click);
    connect(m_insertTime, &QAction::triggered, this, &ModelesPage::Inserttime1Click);
}

void ModelesPage::btnAfficherModeleClick()
{
    // Index 0 is the templates list declared and bound in the constructor.
    m_lists->show(m_lists->at(0));
}

void ModelesPage::Insertdate1Click()
{
    m_modele->insertDateField();
}

void ModelesPage::Inserttime1Click()
{
    m_modele->insertTimeField();
}

// Connected to itemDoubleClicked; the clicked item itself is not used, the field comes from the
// list's champChoisi.
void ModelesPage::LstChampsModeleDblClick()
{
    // no template shown, or one that cannot be changed: nothing to insert into
    if (!m_modele->isEnabled() || m_modele->textEdit()->isReadOnly()) return;
    // a template is not merged: the field shows its name until a certificate fills it
    m_modele->insertField(m_champs->champChoisi());
}
