/*
 * Drives the seminar module's registration page against a seeded database, checking both the
 * datasets in memory and what a separate read of the database file returns. Each test builds a
 * Page, which seeds a SeminarFixture from centre(), installs the module into two bare panels and
 * shows a seminar; widgets are then found by object name under the seminar panel. The lookups read
 * a company's earlier registrations or participants, and closing one up copies the picked line
 * into an unsaved row. Reads through lire see only posted rows, which is how the tests tell an
 * unsaved append from a save.
 */
#include "CalculatricePopup.h"
#include "DbControls.h"
#include "Grid.h"
#include "InscriptionParticipants.h"
#include "InscriptionsPage.h"
#include "LookupBox.h"
#include "Navigator.h"
#include "PrintLinks.h"
#include "RecordInspector.h"
#include "SeminairesModule.h"
#include "SeminairesPage.h"
#include "SeminarFixture.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTest>

// Company and participant registration: the company's earlier registrations as its address
// book, the copies they make into new rows, saving participants and the company list.
namespace {
// A company name with an apostrophe and double quotes, as typed by the staff.
const QString kAtelier = QStringLiteral("L'Atelier \"Bois\" d'Or");

// Seminars 1 and 2. The Atelier registered three times: twice with the same address and
// contact (1 and 2), once after moving (3); Globex once (4). Léa Petit came twice.
QString centre()
{
    // The nine values from Ville to PosteTelContact, in the order cols lists them, shared by all
    // three kAtelier rows; those rows differ only in Adresse, Telecopie and the two amounts, which
    // is what turns three registrations into two distinct contact lines.
    const QString contact =
        QStringLiteral("'Québec', 'G1A 1A1', '1 rue A', 'Québec', 'G1A 1A1', 'Jeanne Roy', '418 "
                       "555-0101', 'jroy@bois.example', '12'");
    // NoEntreprise and NoSeminaire are left to the database: the tests rely on the four company
    // rows getting 1 to 4, and the two seminars 1 and 2, in the order they are inserted. Each use
    // appends one parenthesised tuple and a semicolon.
    const QString cols = QStringLiteral(
        "INSERT INTO \"tblEntreprise\" (\"NoSeminaire\", \"NomEntreprise\", \"Adresse\", "
        "\"Ville\", \"CodePostal\", "
        "\"AdresseFac\", \"VilleFac\", \"CodePostalFac\", \"RespFormation\", \"TelResponsable\", "
        "\"EmailContact\", "
        "\"PosteTelContact\", \"Telecopie\", \"MontantPaye\", \"SoldeRestant\") VALUES ");
    // The same name as kAtelier written as an SQL literal, each apostrophe doubled and the double
    // quotes left as they are, so the stored text compares equal to kAtelier.
    const QString atelier = QStringLiteral("'L''Atelier \"Bois\" d''Or'");
    // Both Confirme (a number) and Confirm ('O' or 'N') are filled. Two rows on registrations 1
    // and 2 are the same person with the same six copyable columns but different extras; one on
    // registration 2 has null phone, extension and e-mail; one is on the other company's
    // registration 4.
    const QString part = QStringLiteral(
        "INSERT INTO \"tblParticipants\" (\"NoEntreprise\", \"NomParticipant\", "
        "\"PrenomParticipant\", "
        "\"NomCompletParticipant\", \"Profession\", \"Telephone\", \"PosteTel\", "
        "\"EmailParticipant\", "
        "\"MaterielPedagogique\", \"Confirme\", \"Confirm\", \"Remarques\", \"Divers\") VALUES ");
    // Registration 1 carries a balance of 50 for the calculator test; registration 3 has a null
    // Telecopie and null amounts, which the copy test reads back as empty text and a still-null
    // MontantPaye.
    return QStringLiteral(
               "INSERT INTO \"tblCatalogue\" (\"CodeCours\", \"NomCours\", \"TitreCours\") VALUES "
               "('XL-1', 'Excel', 'Excel avancé');"
               "INSERT INTO \"tblSeminaires\" (\"CodeCours\", \"NomCours\", \"TitreCours\", "
               "\"DateDebut\") VALUES ('XL-1', 'Excel', 'Excel avancé', DATE '2026-03-02');"
               "INSERT INTO \"tblSeminaires\" (\"CodeCours\", \"NomCours\", \"TitreCours\", "
               "\"DateDebut\") VALUES ('XL-1', 'Excel', 'Excel avancé', DATE '2026-04-06');"
               "INSERT INTO \"tblTypeEntreprise\" (\"TypeEntreprise\") VALUES ('PME');"
               "INSERT INTO \"tblModePaiement\" (\"ModePaiement\") VALUES ('Chèque');") +
           cols + QStringLiteral("(1, ") + atelier + QStringLiteral(", '1 rue A', ") + contact +
           QStringLiteral(", '418 555-0199', 100, 50);") + cols + QStringLiteral("(2, ") + atelier +
           QStringLiteral(", '1 rue A', ") + contact +
           QStringLiteral(", '418 555-0199', 200, 0);") + cols + QStringLiteral("(2, ") + atelier +
           QStringLiteral(", '9 rue B', ") + contact + QStringLiteral(", NULL, NULL, NULL);") +
           cols +
           QStringLiteral("(1, 'Globex', '5 av. C', 'Laval', 'H7A 1A1', NULL, NULL, NULL, 'Paul "
                          "Gill', '450 555-0100', NULL, NULL, NULL, 0, 0);") +
           part +
           QStringLiteral(
               "(1, 'Petit', 'Léa', 'Léa Petit', 'Comptable', '418 555-0102', '21', "
               "'lpetit@bois.example', 'Manuel Excel', 1, 'O', 'végétarienne', 'stationnement');") +
           part +
           QStringLiteral("(2, 'Petit', 'Léa', 'Léa Petit', 'Comptable', '418 555-0102', '21', "
                          "'lpetit@bois.example', NULL, 0, 'N', NULL, NULL);") +
           part +
           QStringLiteral("(2, 'Gagnon', 'Paul', 'Paul Gagnon', 'Menuisier', NULL, NULL, NULL, "
                          "NULL, 0, 'N', NULL, NULL);") +
           part +
           QStringLiteral("(4, 'Blanc', 'Marc', 'Marc Blanc', NULL, NULL, NULL, NULL, NULL, 0, "
                          "'N', NULL, NULL);");
}

// The database as another workstation reads it.
QVariant lire(const QString& path, const QString& sql, const QVariant& p = QVariant())
{
    return TestDb::scalarAt(path, sql, p);
}

// Members are built in declaration order, so the fixture's data module exists before the
// constructor body installs the module, and they are destroyed in reverse, module first. Each test
// makes its own Page and so its own SeminarFixture built from centre().
struct Page
{
    SeminarFixture f{centre()};
    QWidget pnlSeminaires, pnlFormateurs;
    SeminairesModule mod;
    Page() { mod.install(f.dm.get(), &pnlSeminaires, &pnlFormateurs); }
    TqzDM* dm() { return f.dm.get(); }
    InscriptionsPage* ins() { return mod.page->inscriptions(); }
    // findChild searches every descendant of pnlSeminaires, so widgets are reached without knowing
    // their nesting; a missing name ends the whole run through qFatal instead of failing one test,
    // so callers never get null.
    template <typename T> T* w(const char* name)
    {
        T* found = pnlSeminaires.findChild<T*>(QString::fromLatin1(name));
        if (!found) qFatal("no widget %s", name);
        return found;
    }
    // The tests compare this box's item count with the lookup dataset's rows, to check that the
    // drop-down shows what the query read.
    LookupBox* rowBox(const char* row)
    {
        return ins()->inspector()->row(QString::fromLatin1(row))->lookupBox();
    }
    void seminaire(int n) { showSeminar(dm(), mod.page, n); }
    // A new registration of the current seminar for a company, not saved.
    void nouvelleInscription(const QString& nom)
    {
        // The row is only appended, never posted, so the database count is unchanged; NoSeminaire
        // is not set here either, so tests that post it check that the page supplies the shown
        // seminar.
        dm()->EntrepriseDS->append();
        dm()->EntrepriseDS->setValue(QStringLiteral("NomEntreprise"), nom);
    }
    // The user picks entry i of a drop-down list.
    static void choisir(LookupBox* box, int i)
    {
        // The index is set before activated is emitted, so a handler reading the box's current
        // index sees the picked entry.
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
    // For kAtelier the seed gives 3, so a count still at 3 after a test shows that nothing was
    // saved.
    int inscriptionsEnBase(const QString& nom)
    {
        return lire(f.dbPath,
                    QStringLiteral(
                        "SELECT COUNT(*) FROM \"tblEntreprise\" WHERE \"NomEntreprise\" = ?"),
                    nom)
            .toInt();
    }
};

// fetchAll runs first so rowCount covers the whole result and not only the rows read so far. Tests
// call it as ::lignes where a local named lignes hides it.
int lignes(Dataset* ds)
{
    ds->fetchAll();
    return ds->rowCount();
}
} // namespace

class TstRegistrations : public QObject
{
    Q_OBJECT
private slots:
    // The pop-up expects 2 for kAtelier because registrations 1 and 2 share every contact column
    // and registration 3 differs in Adresse; the button lists each of the three. A name with no
    // registration gives an empty list either way.
    void contactListsOfACompany_data()
    {
        QTest::addColumn<QString>("entreprise");
        QTest::addColumn<bool>("bouton");
        QTest::addColumn<int>("lignes");
        QTest::addRow("pop-up: distinct contacts") << kAtelier << false << 2;
        QTest::addRow("button: every earlier registration") << kAtelier << true << 3;
        QTest::addRow("company never registered, pop-up")
            << QStringLiteral("Initech") << false << 0;
        QTest::addRow("company never registered, button") << QStringLiteral("Initech") << true << 0;
    }
    void contactListsOfACompany()
    {
        QFETCH(QString, entreprise);
        QFETCH(bool, bouton);
        QFETCH(int, lignes);
        Page p;
        p.seminaire(1);
        p.nouvelleInscription(entreprise);
        QCOMPARE(p.ins()->NomEntrepriseAffiche(), entreprise);
        if (bouton)
            p.ins()->insInscriptionZadaruvorudRespFormationEditButtonClick();
        else
            p.ins()->insInscriptionZadaruvorudRespFormationPopup();
        // Dataset and drop-down must agree; for the unknown name both are 0, and still no message
        // box is raised.
        QCOMPARE(::lignes(p.dm()->lkRespFormationDS), lignes);
        QCOMPARE(p.rowBox("insInscriptionZadaruvorudRespFormation")->count(), lignes);
        QVERIFY(p.f.dlg.shown.isEmpty());
        QCOMPARE(p.inscriptionsEnBase(entreprise), entreprise == kAtelier ? 3 : 0); // nothing saved
    }

    // The drop-down must hold one entry per distinct company name in the table: the three kAtelier
    // rows count once, so the seed gives 2, and companies > 1 keeps the check from passing on a
    // one-entry list.
    void companyNamesAreReadWhenTheirListOpens()
    {
        Page p;
        p.seminaire(1);
        // start-up opened the list without reading it; its drop-down reads it anew
        p.ins()->insInscriptionZadaruvorudNomEntreprisePopup();
        const int companies =
            lire(p.f.dbPath,
                 QStringLiteral("SELECT COUNT(DISTINCT \"NomEntreprise\") FROM \"tblEntreprise\""))
                .toInt();
        QVERIFY(companies > 1);
        QCOMPARE(p.rowBox("insInscriptionZadaruvorudNomEntreprise")->count(), companies);
    }

    void pickedContactFillsTheRegistration()
    {
        Page p;
        p.seminaire(1);
        p.nouvelleInscription(kAtelier);
        p.ins()->insInscriptionZadaruvorudRespFormationPopup();
        Dataset* lk = p.dm()->lkRespFormationDS;
        // the manager's name is the same on both lines: the line picked counts, not the name
        QVERIFY(lk->locate(QStringLiteral("Adresse"), QStringLiteral("9 rue B")));
        const int i = lk->currentRow();
        QCOMPARE(p.rowBox("insInscriptionZadaruvorudRespFormation")->itemText(i),
                 QStringLiteral("Jeanne Roy"));
        // Every line carries the same manager name, so the text cannot tell them apart; the
        // dataset cursor is moved away before the pick, so the copy must follow entry i chosen in
        // the box, not the lookup's current row.
        lk->first();
        Page::choisir(p.rowBox("insInscriptionZadaruvorudRespFormation"), i);
        p.ins()->insInscriptionZadaruvorudRespFormationCloseUp(true);
        Dataset* e = p.dm()->EntrepriseDS;
        // Expected copy from registration 3: the moved Adresse with the unchanged billing address,
        // plus the contact's phone, extension, e-mail and its null Telecopie as empty text.
        const QList<QPair<const char*, QVariant>> attendu{
            {"RespFormation", QStringLiteral("Jeanne Roy")},
            {"TelResponsable", QStringLiteral("418 555-0101")},
            {"PosteTelContact", QStringLiteral("12")},
            {"Telecopie", QString()},
            {"EmailContact", QStringLiteral("jroy@bois.example")},
            {"Adresse", QStringLiteral("9 rue B")},
            {"Ville", QStringLiteral("Québec")},
            {"CodePostal", QStringLiteral("G1A 1A1")},
            {"AdresseFac", QStringLiteral("1 rue A")},
            {"VilleFac", QStringLiteral("Québec")},
            {"CodePostalFac", QStringLiteral("G1A 1A1")}};
        for (const auto& [col, v] : attendu) {
            const QVariant got = e->value(QString::fromLatin1(col));
            // QString() turns into empty text, so Telecopie passes only if the copy wrote a
            // non-null empty string.
            QVERIFY2(!got.isNull() && got.toString() == v.toString(),
                     col); // a null comes as empty text
        }
        // MontantPaye stays null, the typed name stays, the row is still being inserted, and the
        // database still holds 3 kAtelier rows.
        QVERIFY(e->value(QStringLiteral("MontantPaye")).isNull());
        QCOMPARE(e->value(QStringLiteral("NomEntreprise")).toString(), kAtelier);
        QCOMPARE(e->state(), Dataset::Insert);
        QCOMPARE(p.inscriptionsEnBase(kAtelier), 3);
    }

    // The second case is the participant whose phone, extension and e-mail are null in the seed;
    // the copy must still give non-null empty text for them.
    void knownParticipantCopiesSixColumns_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QStringList>(
            "copies"); // Nom, Prenom, Telephone, PosteTel, Profession, Email
        QTest::addRow("participant with every column")
            << QStringLiteral("Léa Petit")
            << QStringList{QStringLiteral("Petit"),        QStringLiteral("Léa"),
                           QStringLiteral("418 555-0102"), QStringLiteral("21"),
                           QStringLiteral("Comptable"),    QStringLiteral("lpetit@bois.example")};
        QTest::addRow("empty columns come as empty text")
            << QStringLiteral("Paul Gagnon")
            << QStringList{QStringLiteral("Gagnon"),
                           QStringLiteral("Paul"),
                           QString(),
                           QString(),
                           QStringLiteral("Menuisier"),
                           QString()};
    }
    void knownParticipantCopiesSixColumns()
    {
        QFETCH(QString, nom);
        QFETCH(QStringList, copies);
        Page p;
        p.seminaire(2);
        // Registration 3 is the moved kAtelier one on seminar 2; the new participant will belong
        // to it.
        QVERIFY(p.dm()->EntrepriseDS->locate(QStringLiteral("NoEntreprise"), 3));
        Dataset* part = p.dm()->ParticipantsDS;
        QVERIFY(p.w<Navigator>("NavParticipants")->trigger(Navigator::Insert));
        part->setValue(QStringLiteral("MaterielPedagogique"), QStringLiteral("Clé Excel"));
        part->setValue(QStringLiteral("Divers"), QStringLiteral("repas"));
        part->setValue(QStringLiteral("Remarques"), QStringLiteral("arrive tard"));
        part->setValue(QStringLiteral("Confirme"), 0);
        QVariantList avant;
        for (const Field& fd : part->fields())
            avant << part->value(fd.name);

        // Entering the box fills it from kAtelier's earlier participants: the person on
        // registrations 1 and 2 appears once, and the participant of the other company's
        // registration is not offered.
        p.ins()->participants()->cboListeParticipantsEnter();
        auto* box = p.w<LookupBox>("cboListeParticipants");
        QCOMPARE(box->count(), 2); // Léa Petit came twice: listed once
        const int i = box->findText(nom);
        QVERIFY(i >= 0);
        Page::choisir(box, i);
        p.ins()->participants()->cboListeParticipantsCloseUp(true);

        const QStringList six{QStringLiteral("NomParticipant"), QStringLiteral("PrenomParticipant"),
                              QStringLiteral("Telephone"),      QStringLiteral("PosteTel"),
                              QStringLiteral("Profession"),     QStringLiteral("EmailParticipant")};
        // Columns outside the six must equal the snapshot taken by field index, including the four
        // extras set before the pick; the six must be non-null and match the expected text.
        for (int c = 0; c < part->fields().size(); ++c) {
            const QString col = part->fields().at(c).name;
            const int k = six.indexOf(col);
            if (k < 0) {
                QVERIFY2(part->value(col) == avant.at(c), qPrintable(col));
            } else {
                QVERIFY2(!part->value(col).isNull(), qPrintable(col));
                QCOMPARE(part->value(col).toString(), copies.at(k));
            }
        }
        QCOMPARE(part->state(), Dataset::Insert); // nothing saved by the choice
        // Reading MaterielPedagogique back under the picked name shows that the extra set before
        // the pick was saved with the copied name, on registration 3.
        QVERIFY(p.w<Navigator>("NavParticipants")->trigger(Navigator::Post));
        QCOMPARE(
            lire(p.f.dbPath,
                 QStringLiteral("SELECT \"MaterielPedagogique\" FROM \"tblParticipants\" "
                                "WHERE \"NoEntreprise\" = 3 AND \"NomCompletParticipant\" = ?"),
                 nom)
                .toString(),
            QStringLiteral("Clé Excel"));
    }

    // With no full name typed, it is built from the first and last names, and the padded first
    // name typed below does not carry its spaces into it; a typed full name is stored as it is.
    void savedParticipantIsInTheClassListAndCommitted_data()
    {
        QTest::addColumn<QString>("complet");
        QTest::addColumn<QString>("attendu");
        QTest::addRow("full name left empty: first and last name")
            << QString() << QStringLiteral("Anne Roy");
        QTest::addRow("full name typed: kept as typed")
            << QStringLiteral("A. Roy (stagiaire)") << QStringLiteral("A. Roy (stagiaire)");
    }
    void savedParticipantIsInTheClassListAndCommitted()
    {
        QFETCH(QString, complet);
        QFETCH(QString, attendu);
        Page p;
        p.seminaire(2);
        QVERIFY(p.dm()->EntrepriseDS->locate(QStringLiteral("NoEntreprise"), 3));
        auto* nav = p.w<Navigator>("NavParticipants");
        QVERIFY(nav->trigger(Navigator::Insert));
        Dataset* part = p.dm()->ParticipantsDS;
        part->setValue(QStringLiteral("PrenomParticipant"), QStringLiteral(" Anne "));
        part->setValue(QStringLiteral("NomParticipant"), QStringLiteral("Roy"));
        if (!complet.isEmpty()) part->setValue(QStringLiteral("NomCompletParticipant"), complet);
        QVERIFY(nav->trigger(Navigator::Post));
        QVERIFY(p.f.dlg.shown.isEmpty());
        // The seminar's class list must hold the new participant under the expected full name with
        // kAtelier as its company, and lire shows the row committed against registration 3.
        QVERIFY(p.dm()->VueSeminaireDS->locate(QStringLiteral("NomCompletParticipant"), attendu));
        QCOMPARE(p.dm()->VueSeminaireDS->value(QStringLiteral("NomEntreprise")).toString(),
                 kAtelier);
        QCOMPARE(lire(p.f.dbPath,
                      QStringLiteral("SELECT \"NoEntreprise\" FROM \"tblParticipants\" WHERE "
                                     "\"NomCompletParticipant\" = ?"),
                      attendu)
                     .toInt(),
                 3);
    }

    // Names are typed through the DbEdit widgets, so they reach the fields the way the user's keys
    // do. The first name is changed after the first save and saved again; exactly one row must
    // then hold the rebuilt full name.
    void fullNameFollowsTheNames()
    {
        Page p;
        p.seminaire(2);
        QVERIFY(p.dm()->EntrepriseDS->locate(QStringLiteral("NoEntreprise"), 3));
        auto* nav = p.w<Navigator>("NavParticipants");
        QVERIFY(nav->trigger(Navigator::Insert));
        auto* prenom = p.w<DbEdit>("DBPrenom");
        auto* nom = p.w<DbEdit>("DBNom");
        QTest::keyClicks(prenom, QStringLiteral("Anne"));
        QTest::keyClicks(nom, QStringLiteral("Roy"));
        QVERIFY(nav->trigger(Navigator::Post));
        // the first name corrected later: the class list and the search follow it
        prenom->selectAll();
        QTest::keyClicks(prenom, QStringLiteral("Annie"));
        QVERIFY(nav->trigger(Navigator::Post));
        QCOMPARE(
            lire(
                p.f.dbPath,
                QStringLiteral(
                    "SELECT COUNT(*) FROM \"tblParticipants\" WHERE \"NomCompletParticipant\" = ?"),
                QStringLiteral("Annie Roy"))
                .toInt(),
            1);
        QVERIFY(p.dm()->VueSeminaireDS->locate(QStringLiteral("NomCompletParticipant"),
                                               QStringLiteral("Annie Roy")));
    }

    // The participants panel is enabled while the current registration is saved, disabled while a
    // new one is unsaved, and enabled again after post; the posted row gets seminar 1, the one
    // shown, although nouvelleInscription never sets it.
    void participantsBelongToASavedRegistration()
    {
        Page p;
        p.seminaire(1);
        auto* panel = p.ins()->participants();
        QVERIFY(panel->isEnabled());
        p.nouvelleInscription(QStringLiteral("Initech"));
        QVERIFY(!panel->isEnabled());
        p.dm()->EntrepriseDS->post();
        QVERIFY(panel->isEnabled());
        QCOMPARE(lire(p.f.dbPath, QStringLiteral("SELECT \"NoSeminaire\" FROM \"tblEntreprise\" "
                                                 "WHERE \"NomEntreprise\" = 'Initech'"))
                     .toInt(),
                 1);
    }

    // Seminar 1 shows its 2 registrations; the show button is enabled only on the second tab of
    // PgRechZadaruvorud, and clicking it loads all 4 registrations of every seminar.
    void companyListOfEverySeminarThenBack()
    {
        Page p;
        p.seminaire(1);
        Dataset* e = p.dm()->EntrepriseDS;
        auto* pg = p.w<QTabWidget>("PgRechZadaruvorud");
        auto* show = p.w<QPushButton>("btnAfficherZadaruvorud");
        QCOMPARE(lignes(e), 2);
        QVERIFY(!show->isEnabled());
        pg->setCurrentIndex(1);
        QVERIFY(show->isEnabled());
        show->click();
        QCOMPARE(lignes(e), 4);
        QCOMPARE(e->sql().size(), 1);
        // still a registration of the current seminar when made from the full list
        const QString oneil = QStringLiteral("O'Neil \"Fils\"");
        p.nouvelleInscription(oneil);
        e->post();
        QCOMPARE(
            lire(p.f.dbPath,
                 QStringLiteral(
                     "SELECT \"NoSeminaire\" FROM \"tblEntreprise\" WHERE \"NomEntreprise\" = ?"),
                 oneil)
                .toInt(),
            1);
        // Back on the first tab the button is disabled and the list is seminar 1's again: its 2
        // seeded rows plus the one just posted make 3. Showing seminar 2 then gives its 2 kAtelier
        // rows.
        pg->setCurrentIndex(0);
        QVERIFY(!show->isEnabled());
        QCOMPARE(lignes(e), 3);
        for (int r = 0; r < e->rowCount(); ++r)
            QCOMPARE(e->value(r, QStringLiteral("NoSeminaire")).toInt(), 1);
        p.seminaire(2);
        QCOMPARE(lignes(e), 2); // follows the seminar again
        QVERIFY(p.f.dlg.shown.isEmpty());
    }

    // Double-clicking the seminar page's class grid opens one preview on
    // ImprimerGrilleListeClasse. The registrations print button takes its link from the tab shown,
    // and double-clicking the registrations grid moves PgZadaruvorud to TabConfirmationCours.
    void printLinksAndDoubleClicks()
    {
        Page p;
        p.seminaire(1);
        auto* printer = TComponentPrinter::instance();
        p.mod.page->GrilleListeClasseDblClick(); // the class list is the seminar page's
        QCOMPARE(p.f.dlg.previews, 1);
        QCOMPARE(printer->currentLink(), QStringLiteral("ImprimerGrilleListeClasse"));
        p.w<QPushButton>("btnImprimerListeZadaruvorud")->click();
        QCOMPARE(printer->currentLink(), QStringLiteral("ImprimerGrilleListeZadaruvorud"));
        p.w<QTabWidget>("PgRechZadaruvorud")->setCurrentIndex(1);
        p.w<QPushButton>("btnImprimerListeZadaruvorud")->click();
        QCOMPARE(printer->currentLink(), QStringLiteral("ImprimerGrilleListeAllZadaruvorud"));
        p.ins()->GrilleListeZadaruvorudDblClick();
        QCOMPARE(p.w<QTabWidget>("PgZadaruvorud")->currentWidget()->objectName(),
                 QStringLiteral("TabConfirmationCours"));
    }

    // Keys are applied left to right with no precedence: 2+3 gives 5 before *4, so 20. A second
    // operator replaces the first, so 5+-3 is 5-3. A digit typed first replaces the start value;
    // \b erases the last digit (12.39 to 12.3, then 5); a second point is ignored; results keep
    // cents (10/3 gives 3.33); dividing by zero sets the error with value 0 until C clears it.
    void calculator_data()
    {
        QTest::addColumn<double>("depart");
        QTest::addColumn<QString>("touches");
        QTest::addColumn<double>("resultat");
        QTest::addColumn<bool>("erreur");
        QTest::addRow("sum") << 0.0 << QStringLiteral("12+3=") << 15.0 << false;
        QTest::addRow("decimals") << 0.0 << QStringLiteral("100-37.5=") << 62.5 << false;
        QTest::addRow("left to right, as typed")
            << 0.0 << QStringLiteral("2+3*4=") << 20.0 << false;
        QTest::addRow("second operator replaces the first")
            << 0.0 << QStringLiteral("5+-3=") << 2.0 << false;
        QTest::addRow("from the row's value") << 50.0 << QStringLiteral("+25=") << 75.0 << false;
        QTest::addRow("typing replaces the row's value")
            << 50.0 << QStringLiteral("80") << 80.0 << false;
        QTest::addRow("erase the last digit")
            << 0.0 << QStringLiteral("12.39\b5") << 12.35 << false;
        QTest::addRow("one decimal point only") << 0.0 << QStringLiteral("1.2.5") << 1.25 << false;
        QTest::addRow("cents only") << 0.0 << QStringLiteral("10/3=") << 3.33 << false;
        QTest::addRow("division by zero") << 0.0 << QStringLiteral("7/0=") << 0.0 << true;
        QTest::addRow("clear after an error") << 0.0 << QStringLiteral("7/0=C4") << 4.0 << false;
    }
    void calculator()
    {
        QFETCH(double, depart);
        QFETCH(QString, touches);
        QFETCH(double, resultat);
        QFETCH(bool, erreur);
        Calculatrice c;
        c.demarrer(depart);
        c.touches(touches);
        QCOMPARE(c.erreur(), erreur);
        // QCOMPARE on doubles uses a relative tolerance far finer than a cent, so 3.33 passes only
        // if the value is really rounded.
        QCOMPARE(c.valeur(), resultat);
    }

    // Registration 1 holds 50. The edit button opens a CalculatricePopup under the inscriptions
    // page, starting from that value; +25 then accept writes 75 into SoldeRestant and leaves the
    // row in edit state, and only post makes the database show 75.
    void calculatorWritesTheBalance()
    {
        Page p;
        p.seminaire(1);
        Dataset* e = p.dm()->EntrepriseDS;
        QVERIFY(e->locate(QStringLiteral("NoEntreprise"), 1));
        p.ins()->insInscriptionZadaruvorudSoldeRestantEditButtonClick();
        auto* calc = p.ins()->findChild<CalculatricePopup*>();
        QVERIFY(calc);
        QCOMPARE(calc->calculatrice().valeur(), 50.0);
        for (QChar k : QStringLiteral("+25"))
            calc->touche(k);
        calc->accepter();
        QCOMPARE(e->value(QStringLiteral("SoldeRestant")).toDouble(), 75.0);
        QCOMPARE(e->state(), Dataset::Edit);
        e->post();
        QCOMPARE(
            lire(p.f.dbPath,
                 QStringLiteral(
                     "SELECT \"SoldeRestant\" FROM \"tblEntreprise\" WHERE \"NoEntreprise\" = 1"))
                .toDouble(),
            75.0);
    }
};

QTEST_MAIN(TstRegistrations)
#include "tst_registrations.moc"
