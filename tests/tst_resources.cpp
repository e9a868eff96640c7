/*
 * Drives the resources module through its widgets and checks what reaches the data module's
 * datasets and the database file. Each test builds a Page, which seeds a fixture database with
 * centre(), installs the module into a panel that is never shown, and offers helpers to find
 * widgets by object name, click buttons, pick entries in look-up lists and read stored values
 * through a second connection. A test usually clicks a page's show button first, which fills that
 * page's dataset, and only then locates a row and acts on it. Data-driven tests pair a _data slot
 * with its body through QFETCH, one Page per row, so no state carries over between rows.
 */
#include "CataloguePage.h"
#include "FournisseursPage.h"
#include "Grid.h"
#include "LookupBox.h"
#include "MaterielPage.h"
#include "Navigator.h"
#include "PlansCoursPage.h"
#include "PrintLinks.h"
#include "RecordInspector.h"
#include "RessourcesModule.h"
#include "RichTextEditor.h"
#include "SeminarFixture.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

// The pedagogical resources: the catalogue's cascading look-ups, course plans and their
// syllabus, material with its courses, suppliers and items to order, equipment and rooms.
namespace {

// Course names by category: Excel is in two categories, Word has no title, no name is in
// the category Réseau. Course NET-1 names a course absent from the look-up tables and has
// empty language and daily cost. Materials stand at, above and below their reorder level,
// or lack one of the two figures.
QString centre()
{
    // The row counts the later tests expect come from here: two catalogue courses, one plan, six
    // materials, one equipment, two rooms and three suppliers. 'Papeterie Nord' appears twice with
    // different cities, so a list of distinct names has two entries where the full supplier list
    // has three. Plan P-1 starts with values ('OLD', 'Ancien', 999) that no course holds, so a
    // copied course is always visible as a change. The cascade tests expect title numbers 1 and 4
    // to both reach 'Excel', so 'Excel avancé' must appear only once when narrowed.
    return QStringLiteral(
        "INSERT INTO \"tblCategorieCours\" (\"CategorieCours\") VALUES ('Bureautique');"
        "INSERT INTO \"tblCategorieCours\" (\"CategorieCours\") VALUES ('Réseau');"
        "INSERT INTO \"tblListeCours\" (\"NomCours\", \"CategorieCours\") VALUES ('Excel', "
        "'Bureautique');"
        "INSERT INTO \"tblListeCours\" (\"NomCours\", \"CategorieCours\") VALUES ('Word', "
        "'Bureautique');"
        "INSERT INTO \"tblListeCours\" (\"NomCours\", \"CategorieCours\") VALUES ('Java', "
        "'Programmation');"
        "INSERT INTO \"tblListeCours\" (\"NomCours\", \"CategorieCours\") VALUES ('Excel', "
        "'Finance');"
        "INSERT INTO \"tblTitreCours\" (\"NoCours\", \"TitreCours\") VALUES (1, 'Excel avancé');"
        "INSERT INTO \"tblTitreCours\" (\"NoCours\", \"TitreCours\") VALUES (1, 'Excel base');"
        "INSERT INTO \"tblTitreCours\" (\"NoCours\", \"TitreCours\") VALUES (4, 'Excel avancé');"
        "INSERT INTO \"tblTitreCours\" (\"NoCours\", \"TitreCours\") VALUES (3, 'Java objet');"
        "INSERT INTO \"tblCatalogue\" (\"CodeCours\", \"NomCours\", \"TitreCours\", "
        "\"Categorie\", \"Niveau\", \"Langue\", \"DureeEnHres\", \"DureeEnJours\", "
        "\"CoutHoraire\", \"CoutJour\") VALUES ('XL-1', 'Excel', 'Excel base', 'Bureautique', "
        "'Base', 'Français', 14, 2, 50.5, 350);"
        "INSERT INTO \"tblCatalogue\" (\"CodeCours\", \"NomCours\", \"TitreCours\", "
        "\"Categorie\", \"Niveau\", \"DureeEnHres\", \"DureeEnJours\", \"CoutHoraire\") VALUES "
        "('NET-1', 'Cobol', 'Cobol 1', 'Réseau', 'Expert', 7, 1, 80);"
        "INSERT INTO \"tblPlanCours\" (\"CodePlanCours\", \"CodeCours\", \"NomCours\", "
        "\"TitreCours\", \"LangueCours\", \"CoutJour\", \"Description\", \"Objectif\") VALUES "
        "('P-1', 'OLD', 'Ancien', 'Ancien titre', 'English', 999, '<p>Intro</p>', "
        "'<p>Savoir</p>');"
        "INSERT INTO \"tblMaterielPedagogique\" (\"Designation\", \"QuantiteEnStock\", "
        "\"NiveauReapprovisionnement\") VALUES ('Au niveau', 5, 5);"
        "INSERT INTO \"tblMaterielPedagogique\" (\"Designation\", \"QuantiteEnStock\", "
        "\"NiveauReapprovisionnement\") VALUES ('Au-dessus', 6, 5);"
        "INSERT INTO \"tblMaterielPedagogique\" (\"Designation\", \"QuantiteEnStock\", "
        "\"NiveauReapprovisionnement\") VALUES ('En dessous', 2, 5);"
        "INSERT INTO \"tblMaterielPedagogique\" (\"Designation\", \"QuantiteEnStock\") VALUES "
        "('Sans niveau', 0);"
        "INSERT INTO \"tblMaterielPedagogique\" (\"Designation\", "
        "\"NiveauReapprovisionnement\") VALUES ('Sans stock', 3);"
        "INSERT INTO \"tblMaterielPedagogique\" (\"Designation\", \"QuantiteEnStock\", "
        "\"NiveauReapprovisionnement\") VALUES ('Négatif', -2, 0);"
        "INSERT INTO \"tblDetailMateriel\" (\"NoReference\", \"CodeCours\") VALUES (1, 'OLD');"
        "INSERT INTO \"tblFournisseurs\" (\"NomFournisseur\", \"Ville\") VALUES ('Papeterie "
        "Nord', 'Québec');"
        "INSERT INTO \"tblFournisseurs\" (\"NomFournisseur\", \"Ville\") VALUES ('Papeterie "
        "Nord', 'Lévis');"
        "INSERT INTO \"tblFournisseurs\" (\"NomFournisseur\", \"Ville\") VALUES ('Éditions Sud', "
        "'Laval');"
        "INSERT INTO \"tblEquipements\" (\"NomEquipement\") VALUES ('Projecteur');"
        "INSERT INTO \"tblSallesFormation\" (\"NomSalle\") VALUES ('Salle A');"
        "INSERT INTO \"tblSallesFormation\" (\"NomSalle\") VALUES ('Salle B');");
}

// Takes its list by value and returns a cleaned copy, so the caller's list is left as it is.
QStringList sorted(QStringList l)
{
    // QString's equality treats null and empty as equal, so both kinds of blank entry are removed
    // here.
    l.removeAll(QString()); // a name without title gives an empty title in the view
    // The sort compares code points, not letters, so accented capitals sort after plain ones:
    // 'Éditions Sud' comes after 'Papeterie Nord', which is the order the supplier test expects.
    l.sort();
    return l;
}

// Reads every entry of a combo box as the user would see it, blanks removed and sorted, so
// comparisons do not depend on the order the look-up query returned.
QStringList items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return sorted(out);
}

// Returns an empty list for a null or inactive dataset instead of failing, so a missing grid shows
// up as a failed comparison.
QStringList colonne(Dataset* ds, const char* field)
{
    QStringList out;
    if (!ds || !ds->isActive()) return out;
    // All rows are fetched first so that rowCount covers the whole result and not only the rows
    // loaded so far.
    ds->fetchAll();
    for (int i = 0; i < ds->rowCount(); ++i)
        out << ds->value(i, QString::fromLatin1(field)).toString();
    return sorted(out);
}

// One fresh module over one fresh seeded database for each test or data row.
struct Page
{
    // Declared before pnl, so the fixture is built first and destroyed last; the panel and every
    // widget the module put in it go before the data module they use.
    SeminarFixture f{centre()};
    QWidget pnl;
    RessourcesPage* page;
    // install runs in the body, after both f and pnl exist, because it needs the data module and
    // the parent panel.
    Page() { page = RessourcesModule::install(f.dm.get(), &pnl); }
    TqzDM* dm() { return f.dm.get(); }
    // Looks up by object name anywhere under the panel. A missing widget only gives a warning and
    // a null pointer, so the name in the warning is the clue when a later call fails.
    template <class W> W* find(const char* name)
    {
        W* w = pnl.findChild<W*>(QString::fromLatin1(name));
        if (!w) qWarning("no widget %s", name);
        return w;
    }
    // Sends a real left click, so the button's clicked signal and every handler connected to it
    // run as they would for a user.
    void cliquer(const char* bouton)
    {
        QTest::mouseClick(find<QAbstractButton>(bouton), Qt::LeftButton);
    }
    InspectorRow* row(const char* name) { return find<InspectorRow>(name); }
    // The value the database holds, read through a connection of its own.
    QVariant stored(const QString& sql)
    {
        // The commit step runs before the read, so the second connection sees what the data module
        // has written, and the result does not come from an in-memory dataset.
        dm()->ValiderTransaction();
        return TestDb::scalarAt(f.dbPath, sql);
    }
    QVariant stored(const char* sql) { return stored(QString::fromUtf8(sql)); }
    // Chooses `text` in a look-up row's list, opened by the row's button.
    void choisir(const char* rowName, const QString& text)
    {
        QTest::mouseClick(find<QToolButton>(QByteArray(rowName).append("Button").constData()),
                          Qt::LeftButton);
        LookupBox* box = row(rowName)->lookupBox();
        const int i = box->findText(text);
        // On failure QVERIFY2 returns from this helper only; the failure is recorded and the
        // calling test goes on with its next step.
        QVERIFY2(i >= 0, qPrintable(text));
        box->setCurrentIndex(i);
        // setCurrentIndex alone does not emit activated, which Qt keeps for user choices, so it is
        // emitted by hand to run the row's choice handling.
        emit box->activated(i);
        // Closing the list matters: the cascade test shows that closing is what widens the list
        // again.
        box->hidePopup();
    }
};
} // namespace

class TstResources : public QObject
{
    Q_OBJECT
private slots:
    // noms and titres are the widened lists: every distinct name or title in the look-up tables,
    // each once, even though 'Excel' has two name rows and 'Excel avancé' two title rows.
    void cascadeNarrowsOnTheButtonAndWidensOnClose_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("narrowed");
        QTest::addColumn<QStringList>("widened");
        const QStringList noms{QStringLiteral("Excel"), QStringLiteral("Java"),
                               QStringLiteral("Word")};
        const QStringList titres{QStringLiteral("Excel avancé"), QStringLiteral("Excel base"),
                                 QStringLiteral("Java objet")};
        // NET-1 is in category Réseau, and no name row has that category, so the narrowed name
        // list is empty.
        QTest::addRow("category with no course name")
            << "NET-1"
            << "insCatalogueNomCours" << QStringList() << noms;
        // XL-1 is in Bureautique, which holds Excel and Word; Java (Programmation) and the second
        // Excel (Finance) are left out.
        QTest::addRow("names of the category shown")
            << "XL-1"
            << "insCatalogueNomCours"
            << QStringList{QStringLiteral("Excel"), QStringLiteral("Word")} << noms;
        // XL-1's name is Excel, which is in both Bureautique and Finance. Their titles are 'Excel
        // avancé' and 'Excel base' for the first and 'Excel avancé' again for the second, so the
        // narrowed list holds two entries and no duplicate.
        QTest::addRow("titles of a name in two categories, each once")
            << "XL-1"
            << "insCatalogueTitreCours"
            << QStringList{QStringLiteral("Excel avancé"), QStringLiteral("Excel base")} << titres;
        // NET-1's name Cobol has no name row, so no title matches it.
        QTest::addRow("name absent from the look-up tables")
            << "NET-1"
            << "insCatalogueTitreCours" << QStringList() << titres;
    }
    void cascadeNarrowsOnTheButtonAndWidensOnClose()
    {
        QFETCH(QString, code);
        QFETCH(QString, row);
        QFETCH(QStringList, narrowed);
        QFETCH(QStringList, widened);
        Page p;
        p.cliquer("btnAfficherCatalogue");
        // locate moves the catalogue dataset to the course whose category and name drive the
        // narrowing.
        QVERIFY(p.dm()->CatalogueDS->locate(QStringLiteral("CodeCours"), code));
        const QByteArray name = row.toLatin1();
        QTest::mouseClick(p.find<QToolButton>(QByteArray(name).append("Button").constData()),
                          Qt::LeftButton);
        LookupBox* box = p.row(name.constData())->lookupBox();
        // Compared while the list is still open, since that is the only time it is narrowed.
        QCOMPARE(items(box), narrowed);
        box->hidePopup();
        // QTRY_COMPARE polls while it runs the event loop, because widening may happen after
        // hidePopup returns instead of inside it.
        QTRY_COMPARE(items(box), widened);
        // the course shown keeps its values through the narrowing
        QCOMPARE(p.dm()->CatalogueDS->value(QStringLiteral("CodeCours")).toString(), code);
        // Narrowing must not put the record into edit mode; it only changes what the list offers.
        QVERIFY(!p.dm()->CatalogueDS->isEditing());
    }
    // Checks the cascade one step on: the category written by a choice, not the one stored for the
    // course, decides the names offered next.
    void categoryChosenNarrowsTheNamesOfferedNext()
    {
        Page p;
        p.cliquer("btnAfficherCatalogue");
        QVERIFY(p.dm()->CatalogueDS->locate(QStringLiteral("CodeCours"), QStringLiteral("NET-1")));
        // NET-1 starts in Réseau, where the name list would be empty, so any names at all show
        // that the new category was used.
        p.choisir("insCatalogueCategorie", QStringLiteral("Bureautique"));
        QCOMPARE(p.dm()->CatalogueDS->value(QStringLiteral("Categorie")).toString(),
                 QStringLiteral("Bureautique"));
        QTest::mouseClick(p.find<QToolButton>("insCatalogueNomCoursButton"), Qt::LeftButton);
        LookupBox* noms = p.row("insCatalogueNomCours")->lookupBox();
        QCOMPARE(items(noms), (QStringList{QStringLiteral("Excel"), QStringLiteral("Word")}));
        noms->hidePopup();
    }

    // Each row lists the seven catalogue values a plan should receive when its course code is
    // chosen.
    void courseChosenForAPlanCopiesSevenColumnsAsText_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QVariantList>("values"); // the seven columns, in kColumns order
        QTest::addRow("every value") << "XL-1"
                                     << QVariantList{QStringLiteral("Excel"),
                                                     QStringLiteral("Excel base"),
                                                     50.5,
                                                     350.0,
                                                     QStringLiteral("Français"),
                                                     14.0,
                                                     2.0};
        // NET-1 has no language and no daily cost in the catalogue, so those two plan columns must
        // end up null or empty and must not keep P-1's 'English' and 999.
        QTest::addRow("nulls copy as empty text")
            << "NET-1" << QVariantList{QStringLiteral("Cobol"),
                                       QStringLiteral("Cobol 1"),
                                       80.0,
                                       QVariant(),
                                       QString(),
                                       7.0,
                                       1.0};
    }
    void courseChosenForAPlanCopiesSevenColumnsAsText()
    {
        // The plan's column names, in the same order as the values. The catalogue's Langue arrives
        // in the plan's LangueCours.
        static const char* const kColumns[] = {"NomCours",    "TitreCours",  "CoutHoraire",
                                               "CoutJour",    "LangueCours", "DureeEnHres",
                                               "DureeEnJours"};
        QFETCH(QString, code);
        QFETCH(QVariantList, values);
        Page p;
        Dataset* plan = p.dm()->PlansCoursDS;
        p.cliquer("btnAfficherPlanCours");
        QVERIFY(plan->locate(QStringLiteral("CodePlanCours"), QStringLiteral("P-1")));
        p.choisir("insPlanCoursCodeCours", code);
        // Waits until the copy has reached the plan's first column before reading all seven.
        QTRY_COMPARE(plan->value(QStringLiteral("NomCours")), values.at(0));
        for (int i = 0; i < 7; ++i) {
            const QVariant v = plan->value(QString::fromLatin1(kColumns[i]));
            // Numbers are compared by their numeric value, since the plan holds them as text:
            // '50.5' and 50.5 both give 50.5 here.
            if (values.at(i).userType() == QMetaType::Double)
                QCOMPARE(v.toDouble(), values.at(i).toDouble());
            else if (values.at(i).isNull())
                QVERIFY2(v.isNull() || v.toString().isEmpty(), kColumns[i]);
            else
                QCOMPARE(v.toString(), values.at(i).toString());
        }
        // The chosen code itself is written into the plan as well as the copied columns.
        QCOMPARE(plan->value(QStringLiteral("CodeCours")).toString(), code);
        // the sections stay, and nothing is saved until the plan is
        QCOMPARE(plan->value(QStringLiteral("Description")).toString(),
                 QStringLiteral("<p>Intro</p>"));
        QCOMPARE(plan->value(QStringLiteral("Objectif")).toString(),
                 QStringLiteral("<p>Savoir</p>"));
        // The copy leaves the plan in edit mode, and the database still holds the old name until
        // Post.
        QVERIFY(plan->isEditing());
        QCOMPARE(p.stored("SELECT \"NomCours\" FROM \"tblPlanCours\"").toString(),
                 QStringLiteral("Ancien"));
        // Post on the plan's navigator is what writes the copied values to the file.
        QTest::mouseClick(p.find<Navigator>("NavPlanCours")->button(Navigator::Post),
                          Qt::LeftButton);
        QCOMPARE(p.stored("SELECT \"NomCours\" FROM \"tblPlanCours\"").toString(),
                 values.at(0).toString());
        QCOMPARE(p.stored("SELECT \"Description\" FROM \"tblPlanCours\"").toString(),
                 QStringLiteral("<p>Intro</p>"));
    }
    // Choosing a course while a new plan is being appended must fill that new record, not switch
    // to editing an existing one.
    void courseChosenForAPlanBeingAppendedKeepsItAppended()
    {
        Page p;
        Dataset* plan = p.dm()->PlansCoursDS;
        p.cliquer("btnAfficherPlanCours");
        auto* nav = p.find<Navigator>("NavPlanCours");
        QTest::mouseClick(nav->button(Navigator::Insert), Qt::LeftButton);
        QCOMPARE(plan->state(), Dataset::Insert);
        p.choisir("insPlanCoursCodeCours", QStringLiteral("XL-1"));
        QTRY_COMPARE(plan->value(QStringLiteral("NomCours")).toString(), QStringLiteral("Excel"));
        // Still Insert after the copy, so Post adds a row instead of updating P-1.
        QCOMPARE(plan->state(), Dataset::Insert);
        QTest::mouseClick(nav->button(Navigator::Post), Qt::LeftButton);
        QCOMPARE(p.stored("SELECT COUNT(*) FROM \"tblPlanCours\" WHERE \"CodeCours\" = 'XL-1' "
                          "AND \"TitreCours\" = 'Excel base'")
                     .toInt(),
                 1);
        // P-1 plus the appended plan; a count of 1 would mean the choice had overwritten P-1.
        QCOMPARE(p.stored("SELECT COUNT(*) FROM \"tblPlanCours\"").toInt(), 2);
    }
    // Opening the course list and closing it without a choice must leave the plan untouched.
    void planCourseListClosedWithoutChoiceCopiesNothing()
    {
        Page p;
        Dataset* plan = p.dm()->PlansCoursDS;
        p.cliquer("btnAfficherPlanCours");
        QVERIFY(plan->locate(QStringLiteral("CodePlanCours"), QStringLiteral("P-1")));
        QTest::mouseClick(p.find<QToolButton>("insPlanCoursCodeCoursButton"), Qt::LeftButton);
        p.row("insPlanCoursCodeCours")->lookupBox()->hidePopup();
        // The short wait lets the event loop run, so any handler queued by closing the list has
        // run before the plan is checked.
        QTest::qWait(20);
        QCOMPARE(plan->value(QStringLiteral("NomCours")).toString(), QStringLiteral("Ancien"));
        // Not editing shows that the plan was not even opened for a change.
        QVERIFY(!plan->isEditing());
    }

    // Writes a syllabus with text, a named field and a date field, saves it, then reloads the plan
    // and checks that the text and fields come back.
    void syllabusSavedAndReloadedUnchanged()
    {
        Page p;
        Dataset* plan = p.dm()->PlansCoursDS;
        p.cliquer("btnAfficherPlanCours");
        QVERIFY(plan->locate(QStringLiteral("CodePlanCours"), QStringLiteral("P-1")));
        auto* syllabus = p.find<DbRichTextEditor>("Syllabus");
        QTest::keyClicks(syllabus->textEdit(), QStringLiteral("Plan du cours "));
        syllabus->insertField(QStringLiteral("NomCours"));
        QTest::keyClicks(syllabus->textEdit(), QStringLiteral(" du "));
        syllabus->insertDateField();
        const QString html = syllabus->html();
        const QString texte = syllabus->document()->toPlainText();
        // A field shows in the plain text as its name in angle brackets, so the expected start
        // reads '<NomCours>'.
        QVERIFY(texte.startsWith(QStringLiteral("Plan du cours <NomCours> du ")));
        // btnImporter saves the syllabus: afterwards no message was shown, the plan is no longer
        // in edit mode and the stored HTML equals the editor's.
        p.cliquer("btnImporter");
        QVERIFY2(p.f.dlg.shown.isEmpty(), qPrintable(p.f.dlg.shown.join(QLatin1Char('\n'))));
        QVERIFY(!plan->isEditing());
        QCOMPARE(p.stored("SELECT \"Syllabus\" FROM \"tblPlanCours\"").toString(), html);

        // Showing the plans again and locating P-1 reloads the editor from the stored value.
        p.cliquer("btnAfficherPlanCours");
        QVERIFY(plan->locate(QStringLiteral("CodePlanCours"), QStringLiteral("P-1")));
        // the same text and fields (loading may restate their formats)
        QCOMPARE(syllabus->document()->toPlainText(), texte);
        QStringList champs;
        for (const RichText::Field& c : syllabus->fields())
            champs << c.name;
        // Fields come back in the order they were inserted, the date field under the name
        // RichText::dateFieldName() gives.
        QCOMPARE(champs, (QStringList{QStringLiteral("NomCours"), RichText::dateFieldName()}));
    }
    // One row per kind of file the syllabus can be opened from, each with text that shows how it
    // was read.
    void syllabusOpenedFromAFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected"); // in the stored text
        // The markdown list item is expected to reach the stored text.
        QTest::addRow("markdown") << "plan.md" << QByteArray("# Objectifs\n\n- Lire\n- Écrire\n")
                                  << "Écrire";
        // The angle brackets come back escaped, which shows a .txt file is taken as text and not
        // parsed as HTML.
        QTest::addRow("plain text")
            << "plan.txt" << QByteArray("Jour 1 <tableaux>\n") << "Jour 1 &lt;tableaux&gt;";
        // The picture next to the file must be stored inside the syllabus as a PNG data URI.
        QTest::addRow("html with a picture beside it")
            << "plan.html" << QByteArray("<p>Logo <img src=\"logo.png\"> fin</p>")
            << "data:image/png;base64,";
    }
    void syllabusOpenedFromAFile()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        Page p;
        // A small real PNG is written next to the syllabus file, so the HTML row's image reference
        // points to a readable file.
        QImage logo(4, 4, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QVERIFY(logo.save(p.f.root.filePath(QStringLiteral("logo.png"))));
        QFile out(p.f.root.filePath(file));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
        out.close();

        // saveName is set to the written file before btnOuvrirSyllabus is clicked, so that file is
        // the one opened.
        p.f.dlg.saveName = out.fileName();
        Dataset* plan = p.dm()->PlansCoursDS;
        p.cliquer("btnAfficherPlanCours");
        QVERIFY(plan->locate(QStringLiteral("CodePlanCours"), QStringLiteral("P-1")));
        p.cliquer("btnOuvrirSyllabus");
        p.cliquer("btnImporter");
        QVERIFY2(p.f.dlg.shown.isEmpty(), qPrintable(p.f.dlg.shown.join(QLatin1Char('\n'))));
        const QString stored = p.stored("SELECT \"Syllabus\" FROM \"tblPlanCours\"").toString();
        QVERIFY2(stored.contains(expected), qPrintable(stored));
        // The stored text must not name the picture's file; it must hold the image itself.
        QVERIFY(!stored.contains(QStringLiteral("logo.png")));
    }

    void itemsToOrderAreAtOrBelowTheReorderLevel()
    {
        Page p;
        p.cliquer("btnAfficherListeACommander");
        // The to-order grid's dataset is read in full through colonne.
        Grid* grid = p.find<Grid>("GrilleMaterielACommander");
        // at the level, below it and a negative stock; neither one above nor one lacking a
        // figure
        QCOMPARE(colonne(grid->dataset(), "Designation"),
                 (QStringList{QStringLiteral("Au niveau"), QStringLiteral("En dessous"),
                              QStringLiteral("Négatif")}));
    }

    // The supplier page and the material page's supplier look-up share FournisseursDS, so using
    // the look-up changes what the supplier grid shows until that page's show button is clicked
    // again.
    void supplierRowLeavesTheSupplierGridWithNamesUntilItsShow()
    {
        Page p;
        // A second page built on the same data module, so both pages use the same dataset object.
        FournisseursPage fournisseurs(p.dm());
        auto cliquerF = [&](const char* b) {
            QTest::mouseClick(fournisseurs.findChild<QPushButton*>(QString::fromLatin1(b)),
                              Qt::LeftButton);
        };
        Dataset* ds = p.dm()->FournisseursDS;
        Grid* grille = fournisseurs.findChild<Grid*>(QStringLiteral("GrilleListeFournisseurs"));
        cliquerF("btnAfficherListeFournisseurs");
        // After the supplier page's own show, the dataset has the Ville column and a row for each
        // supplier.
        QVERIFY(ds->field(QStringLiteral("Ville")));
        QCOMPARE(grille->model()->rowCount(), 3);

        QTest::mouseClick(p.find<QToolButton>("insMaterielFournisseurButton"), Qt::LeftButton);
        LookupBox* box = p.row("insMaterielFournisseur")->lookupBox();
        // Two entries for three suppliers: the look-up lists the distinct names.
        QCOMPARE(items(box),
                 (QStringList{QStringLiteral("Papeterie Nord"), QStringLiteral("Éditions Sud")}));
        box->hidePopup();
        // the shared dataset: the suppliers grid shows the names alone
        QVERIFY(!ds->field(QStringLiteral("Ville")));
        QCOMPARE(grille->model()->rowCount(), 2);

        // Showing the list again restores the city column and all three rows.
        cliquerF("btnAfficherListeFournisseurs");
        QVERIFY(ds->field(QStringLiteral("Ville")));
        QCOMPARE(grille->model()->rowCount(), 3);
    }

    // Each row types into the stock or reorder-level box of material 'Au niveau' (5 and 5) and
    // checks the stored value and any message.
    void stockAndReorderLevelTakeWholeNumbersOnly_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter"); // Enter in the row, or the navigator's Post
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("message"); // the start of the message; empty: none
        const QString niveau = QStringLiteral("The reorder level must be a whole number");
        // the box takes digits only: a point or letters never reach the row
        QTest::addRow("a point in the stock is not taken")
            << "insMaterielQuantiteEnStock"
            << "2.5" << false << QVariant(25) << QString();
        // No letter is taken, so the selected 5 stays in place and is saved unchanged.
        QTest::addRow("letters in the stock are not taken, Enter")
            << "insMaterielQuantiteEnStock"
            << "douze" << true << QVariant(5) << QString();
        QTest::addRow("negative stock typed by hand") << "insMaterielQuantiteEnStock"
                                                      << "-3" << false << QVariant(-3) << QString();
        // 40000 is refused with a message, and the stored level stays 5.
        QTest::addRow("reorder level beyond its column")
            << "insMaterielNiveauReapprovisionnement"
            << "40000" << false << QVariant(5) << niveau;
        QTest::addRow("reorder level with Enter") << "insMaterielNiveauReapprovisionnement"
                                                  << "7" << true << QVariant(7) << QString();
    }
    void stockAndReorderLevelTakeWholeNumbersOnly()
    {
        QFETCH(QString, row);
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QVariant, stored);
        QFETCH(QString, message);
        Page p;
        p.cliquer("btnAfficherListeMateriel");
        Dataset* ds = p.dm()->MaterielPedagogiqueDS;
        QVERIFY(ds->locate(QStringLiteral("Designation"), QStringLiteral("Au niveau")));
        auto* edit = qobject_cast<QLineEdit*>(p.row(row.toLatin1().constData())->editor());
        QVERIFY(edit);
        // With everything selected, the first accepted key replaces the old value instead of
        // adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        if (enter) QTest::keyClick(edit, Qt::Key_Return);
        // Post runs for every row, with or without Enter, so Enter is only checked for leaving the
        // value in a state Post can save.
        QTest::mouseClick(p.find<Navigator>("NavMateriel")->button(Navigator::Post),
                          Qt::LeftButton);
        if (message.isEmpty()) {
            QVERIFY2(p.f.dlg.shown.isEmpty(), qPrintable(p.f.dlg.shown.join(QLatin1Char('\n'))));
        } else {
            QVERIFY(!p.f.dlg.shown.isEmpty());
            // Only the start of the first message is compared.
            QVERIFY2(p.f.dlg.shown.first().startsWith(message), qPrintable(p.f.dlg.shown.first()));
        }
        // Maps the row name to its column so the stored value can be read back.
        const QString column = row == QLatin1String("insMaterielQuantiteEnStock")
                                   ? QStringLiteral("QuantiteEnStock")
                                   : QStringLiteral("NiveauReapprovisionnement");
        QCOMPARE(p.stored(QStringLiteral("SELECT \"%1\" FROM \"tblMaterielPedagogique\" WHERE "
                                         "\"Designation\" = 'Au niveau'")
                              .arg(column))
                     .toInt(),
                 stored.toInt());
    }

    // Choosing a course in the material's course grid copies its name and title into the detail
    // row, and a second choice replaces both.
    void courseChosenForAMaterialCopiesNameAndTitle()
    {
        Page p;
        p.cliquer("btnAfficherListeMateriel");
        Dataset* mat = p.dm()->MaterielPedagogiqueDS;
        Dataset* detail = p.dm()->DetailMaterielDS;
        QVERIFY(mat->locate(QStringLiteral("Designation"), QStringLiteral("Au niveau")));
        // The seeded detail row belongs to this material, so the grid has one row to edit.
        QCOMPARE(detail->rowCount(), 1);
        Grid* grid = p.find<Grid>("GrilleCoursAssocie");
        // Opens the grid's editor on the lkCodeCours cell of the first row, finds the combo box
        // the view created for it and picks the code the way a user would.
        auto choisir = [&](const QString& code) {
            QVERIFY(grid->visibleFields().contains(QStringLiteral("lkCodeCours")));
            const int col = grid->dataset()->fieldIndex(QStringLiteral("lkCodeCours"));
            QVERIFY(col >= 0);
            QTableView* view = grid->view();
            view->setCurrentIndex(view->model()->index(0, col));
            view->edit(view->currentIndex());
            // The editor exists only after view->edit, so it is looked up each time it is needed.
            auto* box = view->findChild<QComboBox*>();
            QVERIFY(box);
            box->showPopup();
            const int i = box->findText(code);
            QVERIFY2(i >= 0, qPrintable(code));
            box->setCurrentIndex(i);
            emit box->activated(i);
            box->hidePopup();
        };
        choisir(QStringLiteral("XL-1"));
        QTRY_COMPARE(detail->value(QStringLiteral("NomCours")).toString(), QStringLiteral("Excel"));
        QCOMPARE(detail->value(QStringLiteral("TitreCours")).toString(),
                 QStringLiteral("Excel base"));
        QCOMPARE(detail->value(QStringLiteral("CodeCours")).toString(), QStringLiteral("XL-1"));
        // A short wait so the first edit has settled before the editor is opened again.
        QTest::qWait(10);
        // NET-1 replaces both the name and the title of XL-1.
        choisir(QStringLiteral("NET-1"));
        QTRY_COMPARE(detail->value(QStringLiteral("NomCours")).toString(), QStringLiteral("Cobol"));
        QCOMPARE(detail->value(QStringLiteral("TitreCours")).toString(), QStringLiteral("Cobol 1"));
        QTest::mouseClick(p.find<Navigator>("NavDetailMateriel")->button(Navigator::Post),
                          Qt::LeftButton);
        // Only the second choice reaches the file, through the detail navigator's Post.
        QCOMPARE(p.stored("SELECT \"TitreCours\" FROM \"tblDetailMateriel\"").toString(),
                 QStringLiteral("Cobol 1"));
    }

    // Row counts follow centre(): two courses, one plan, six materials, three to order, one
    // equipment and two rooms. The plans page has no print button.
    void showButtonsFillTheirListsThatPrintThroughTheirLinks_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("print"); // the print button; empty: none
        QTest::addColumn<QString>("link");
        QTest::addRow("catalogue") << "btnAfficherCatalogue"
                                   << "GrilleCatalogue" << 2 << "btnImprimerCatalogue"
                                   << "ImprimerGrilleCatalogue";
        QTest::addRow("plans") << "btnAfficherPlanCours"
                               << "GrilleListePlans" << 1 << QString() << QString();
        QTest::addRow("material") << "btnAfficherListeMateriel"
                                  << "GrilleListeMateriel" << 6 << "btnImprimerListeMateriel"
                                  << "ImprimerGrilleListeMateriel";
        QTest::addRow("to order") << "btnAfficherListeACommander"
                                  << "GrilleMaterielACommander" << 3 << "btnImprimerListeACommander"
                                  << "ImprimerGrilleListeMaterielACommander";
        QTest::addRow("equipment") << "btnAfficherListeEquipement"
                                   << "GrilleEquipement" << 1 << "btnImprimerListeEquipement"
                                   << "ImprimerGrilleListeEquipement";
        QTest::addRow("rooms") << "btnAfficherListeSalle"
                               << "GrilleSalles" << 2 << "ImprimerListeSalle"
                               << "ImprimerGrilleListeSalles";
    }
    void showButtonsFillTheirListsThatPrintThroughTheirLinks()
    {
        QFETCH(QString, button);
        QFETCH(QString, grid);
        QFETCH(int, rows);
        QFETCH(QString, print);
        QFETCH(QString, link);
        Page p;
        p.cliquer(button.toLatin1().constData());
        Grid* g = p.find<Grid>(grid.toLatin1().constData());
        QVERIFY(g->dataset() && g->dataset()->isActive());
        // The grid may not load every row at first, so all rows are fetched before counting.
        g->fetchAllRows();
        QCOMPARE(g->model()->rowCount(), rows);
        QVERIFY(p.f.dlg.shown.isEmpty());
        if (print.isEmpty()) return;
        // The grid must be registered with the printer under its link name before printing.
        QCOMPARE(TComponentPrinter::instance()->linkGrid(link), g);
        p.cliquer(print.toLatin1().constData());
        // One print preview opened, through the link that names this grid.
        QCOMPARE(p.f.dlg.previews, 1);
        QCOMPARE(TComponentPrinter::instance()->currentLink(), link);
    }
    // The exported CSV must hold both catalogue courses, so it is written from the whole list and
    // not only the current record.
    void catalogueExportWritesTheListShown()
    {
        Page p;
        p.cliquer("btnAfficherCatalogue");
        // The file name is set before the export button is clicked, so the export goes to this
        // path.
        p.f.dlg.saveName = p.f.root.filePath(QStringLiteral("catalogue.csv"));
        p.cliquer("btnExporterCatalogue");
        QFile csv(p.f.dlg.saveName);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(csv.readAll());
        QVERIFY2(text.contains(QStringLiteral("XL-1")) && text.contains(QStringLiteral("NET-1")),
                 qPrintable(text));
    }
};

// Creates the application and runs every private slot of TstResources; the moc file included below
// supplies the meta-object code that Q_OBJECT needs for a class declared in this file.
QTEST_MAIN(TstResources)
#include "tst_resources.moc"
