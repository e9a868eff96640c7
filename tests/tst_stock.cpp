/*
 * Drives the seminar module through its registration buttons, material box and navigators on a
 * fixture database, then checks through a second connection what confirming, cancelling, changing
 * material and deleting leave in the material stock and registration tables. Each test builds a
 * Page, which seeds the fixture with the shared catalogue plus the test's own inserts and shows
 * the first seminar, then acts as the user would. Dialog texts are captured in the fixture's list,
 * and replies to questions are queued before the click that asks them. Poste stands for another
 * workstation: it reads back what the page has committed, and can also write or hold row locks
 * meanwhile. LectureDevancee replaces the stock object so that another workstation's update lands
 * between the read and the write of a movement.
 */
#include "InscriptionParticipants.h"
#include "InscriptionsPage.h"
#include "LookupBox.h"
#include "Navigator.h"
#include "SeminairesModule.h"
#include "SeminairesPage.h"
#include "SeminarFixture.h"
#include "StockMateriel.h"
#include "SuppressionsInscriptions.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"

#include <QTest>

// Material allocation and stock: what confirming and cancelling a registration do to the
// stock of the participant's material, read back from another connection as the database
// holds it.
namespace {
// First text of every cancellation, the yes/no question shown before anything is deleted, so tests
// expect it ahead of any outcome message.
const QString kQuestion = QStringLiteral("Voulez-vous annuler l'inscription du participant ?");

// Seminar 1 teaches Excel, seminar 2 Word (no material). Company 1 (ACME) is registered to
// seminar 1 with its participants; company 2 (Globex) has none.
QString centre()
{
    // The five detail rows tie the first course to reference numbers one to five, so that course
    // offers five materials. The designation inserted twice, with three and four units, is treated
    // by the code under test as a single stock of seven. Both companies point to seminar 1.
    return QStringLiteral(
        "INSERT INTO \"tblCatalogue\" (\"CodeCours\", \"NomCours\", \"TitreCours\") VALUES "
        "('XL-1', 'Excel', 'Excel avancé');"
        "INSERT INTO \"tblCatalogue\" (\"CodeCours\", \"NomCours\", \"TitreCours\") VALUES "
        "('WD-1', 'Word', 'Word de base');"
        "INSERT INTO \"tblMaterielPedagogique\" (\"Designation\", \"QuantiteEnStock\") VALUES "
        "('Manuel Excel', 5);"
        "INSERT INTO \"tblMaterielPedagogique\" (\"Designation\", \"QuantiteEnStock\") VALUES "
        "('Clé Excel', 0);"
        "INSERT INTO \"tblMaterielPedagogique\" (\"Designation\", \"QuantiteEnStock\") VALUES "
        "('Guide Excel', 1);"
        "INSERT INTO \"tblMaterielPedagogique\" (\"Designation\", \"QuantiteEnStock\") VALUES "
        "('Cahier', 3);"
        "INSERT INTO \"tblMaterielPedagogique\" (\"Designation\", \"QuantiteEnStock\") VALUES "
        "('Cahier', 4);"
        "INSERT INTO \"tblDetailMateriel\" (\"NoReference\", \"CodeCours\", \"NomCours\") VALUES "
        "(1, 'XL-1', 'Excel');"
        "INSERT INTO \"tblDetailMateriel\" (\"NoReference\", \"CodeCours\", \"NomCours\") VALUES "
        "(2, 'XL-1', 'Excel');"
        "INSERT INTO \"tblDetailMateriel\" (\"NoReference\", \"CodeCours\", \"NomCours\") VALUES "
        "(3, 'XL-1', 'Excel');"
        "INSERT INTO \"tblDetailMateriel\" (\"NoReference\", \"CodeCours\", \"NomCours\") VALUES "
        "(4, 'XL-1', 'Excel');"
        "INSERT INTO \"tblDetailMateriel\" (\"NoReference\", \"CodeCours\", \"NomCours\") VALUES "
        "(5, 'XL-1', 'Excel');"
        "INSERT INTO \"tblSeminaires\" (\"CodeCours\", \"NomCours\", \"TitreCours\", "
        "\"DateDebut\") VALUES ('XL-1', 'Excel', 'Excel avancé', DATE '2026-03-02');"
        "INSERT INTO \"tblSeminaires\" (\"CodeCours\", \"NomCours\", \"TitreCours\", "
        "\"DateDebut\") VALUES ('WD-1', 'Word', 'Word de base', DATE '2026-03-09');"
        "INSERT INTO \"tblEntreprise\" (\"NoSeminaire\", \"NomEntreprise\") VALUES (1, 'ACME');"
        "INSERT INTO \"tblEntreprise\" (\"NoSeminaire\", \"NomEntreprise\") VALUES (1, 'Globex');");
}

// A participant of ACME: full name, material, Confirme, Confirm.
QString participant(const char* nom, const char* materiel, const char* confirme = "NULL",
                    const char* confirm = "NULL")
{
    // Builds one insert into the first company. A null material becomes SQL NULL and any other
    // value is quoted, while Confirme and Confirm go in as raw SQL text, so callers pass literals
    // such as 1 and 'O' with their own quotes. Both default to NULL, which is an unconfirmed
    // registration.
    return QStringLiteral(
               "INSERT INTO \"tblParticipants\" (\"NoEntreprise\", \"NomCompletParticipant\", "
               "\"MaterielPedagogique\", \"Confirme\", \"Confirm\") VALUES (1, '%1', %2, %3, %4);")
        .arg(QString::fromUtf8(nom),
             materiel ? QString(QLatin1Char('\'') + QString::fromUtf8(materiel) + QLatin1Char('\''))
                      : QStringLiteral("NULL"),
             QString::fromLatin1(confirme), QString::fromLatin1(confirm));
}

// Another workstation on the same database file.
struct Poste
{
    // A separate attachment to the fixture's database file, so its reads show only what the page's
    // connection has committed.
    fb::Connection c;
    explicit Poste(const QString& path) { c.attach(path); }
    QVariant scalar(const QString& sql, const QVariant& p = QVariant())
    {
        return TestDb::scalarOn(c, sql, p);
    }
    // Runs one statement in a write transaction of its own, committed.
    void exec(const QString& sql, const QVariant& p = QVariant())
    {
        fb::Transaction tx(c, fb::TxOptions::write());
        fb::Statement st(c);
        st.prepare(tx, sql);
        // Binds at most parameter zero, and only when the statement declares one, so a bare delete
        // or a script line runs without touching p.
        if (st.paramCount() > 0) st.setParam(0, p);
        st.execute(tx);
        st.free();
        tx.commit();
    }
    // Returns one entry per material row carrying the designation, in reference order. The seeded
    // two-row designation gives {3, 4}, and an unknown designation gives an empty list rather than
    // a zero.
    QList<int> stock(const QString& designation)
    {
        fb::Transaction tx(c, fb::TxOptions::browse());
        fb::Statement st(c);
        st.prepare(tx, QStringLiteral("SELECT \"QuantiteEnStock\" FROM \"tblMaterielPedagogique\" "
                                      "WHERE \"Designation\" = ? ORDER BY \"NoReference\""));
        st.setParam(0, designation);
        st.open(tx);
        QList<int> out;
        while (st.fetch())
            out << st.value(0).toInt();
        st.free();
        tx.commit();
        return out;
    }
    QVariant colonne(const QString& nom, const char* col)
    {
        // The column name is spliced into the SQL text while the participant name is bound as the
        // parameter.
        return scalar(
            QStringLiteral(
                "SELECT \"%1\" FROM \"tblParticipants\" WHERE \"NomCompletParticipant\" = ?")
                .arg(QString::fromLatin1(col)),
            nom);
    }
    // Counts the participants of every company and seminar, not just those of the company shown.
    int participants()
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM \"tblParticipants\"")).toInt();
    }
};

struct Page
{
    // f is declared first, so the fixture database exists before the panels and the module are
    // built and installed on it.
    SeminarFixture f;
    QWidget pnlSeminaires, pnlFormateurs;
    SeminairesModule mod;
    // The shared catalogue always comes first, so extra inserts may refer to its rows. The page
    // then starts on seminar 1.
    explicit Page(const QString& extra = QString()) : f(centre() + extra)
    {
        // Tests later look up the material box and the navigators by object name under
        // pnlSeminaires.
        mod.install(f.dm.get(), &pnlSeminaires, &pnlFormateurs);
        seminaire(1);
    }
    TqzDM* dm() { return f.dm.get(); }
    InscriptionParticipants* parts() { return mod.page->inscriptions()->participants(); }
    void seminaire(int n) { showSeminar(dm(), mod.page, n); }
    // Makes the named participant of ACME current.
    void choisir(const QString& nom)
    {
        // The company is located first because the participants dataset only holds the current
        // company's participants, as the empty list after choosing the second company shows.
        QVERIFY(
            dm()->EntrepriseDS->locate(QStringLiteral("NomEntreprise"), QStringLiteral("ACME")));
        QVERIFY2(dm()->ParticipantsDS->locate(QStringLiteral("NomCompletParticipant"), nom),
                 qPrintable(nom));
    }
    void confirmer(const QString& nom)
    {
        choisir(nom);
        parts()->btnConfirmerInscriptionClick();
    }
    void annuler(const QString& nom, bool oui = true)
    {
        choisir(nom);
        // The reply is queued before the click because the question is asked during the click.
        // false stands for No.
        f.dlg.answers << oui;
        parts()->btnAnnulerInscriptionClick();
    }
};

// Reads the stock as it was, then another workstation takes the last unit before this one
// moves it: the two confirmations of the last unit at the same moment.
class LectureDevancee : public StockMateriel
{
public:
    // m_path names the database file, so each read opens a fresh Poste on it.
    LectureDevancee(TqzDM* dm, QString path) : StockMateriel(dm), m_path(std::move(path)) {}
    int LireStock(const QString& designation) override
    {
        // Returns the stock as it was read before the other workstation's update. The decrement
        // hits every row of the designation and is committed before this returns. With the single
        // one-unit row, the caller therefore sees 1 while the database already holds 0.
        const int lu = StockMateriel::LireStock(designation);
        Poste autre(m_path);
        autre.exec(QStringLiteral("UPDATE \"tblMaterielPedagogique\" SET \"QuantiteEnStock\" = "
                                  "\"QuantiteEnStock\" - 1 WHERE \"Designation\" = ?"),
                   designation);
        return lu;
    }

private:
    QString m_path;
};
} // namespace

// Each slot builds its own Page and so its own fixture database. Each _data slot feeds rows to the
// test of the same name.
class TstStock : public QObject
{
    Q_OBJECT
private slots:
    void confirmTakesOneUnitWhenThereIsOne_data()
    {
        // Columns: the participant's material, the expected rows of that designation after
        // confirming, the dialog texts shown, and the Confirm flag, which is O when a unit was
        // taken and N otherwise.
        QTest::addColumn<QString>("materiel");
        QTest::addColumn<QList<int>>("stockApres");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("unitePrise");
        const QString epuise = QStringLiteral("Stock has run out");
        QTest::addRow("stock above zero: one unit taken")
            << QStringLiteral("Manuel Excel") << QList<int>{4} << QStringList{}
            << QStringLiteral("O");
        QTest::addRow("stock at zero: run out, still confirmed")
            << QStringLiteral("Clé Excel") << QList<int>{0} << QStringList{epuise}
            << QStringLiteral("N");
        // A designation with no row in the material table reads as zero stock, so it runs out just
        // like the row at zero.
        QTest::addRow("designation with no material row")
            << QStringLiteral("Retiré du catalogue") << QList<int>{} << QStringList{epuise}
            << QStringLiteral("N");
        QTest::addRow("no material chosen")
            << QString() << QList<int>{}
            << QStringList{QStringLiteral("No supplies have been selected for this participant")}
            << QStringLiteral("N");
        // The first row that has units gives one, so 3 becomes 2 and the second row keeps 4.
        QTest::addRow("same designation on two rows: one stock, the first row gives")
            << QStringLiteral("Cahier") << QList<int>{2, 4} << QStringList{} << QStringLiteral("O");
    }
    void confirmTakesOneUnitWhenThereIsOne()
    {
        QFETCH(QString, materiel);
        QFETCH(QList<int>, stockApres);
        QFETCH(QStringList, messages);
        QFETCH(QString, unitePrise);
        // m keeps the UTF-8 bytes alive while participant() reads them. An empty material is
        // passed as nullptr, which becomes SQL NULL.
        const QByteArray m = materiel.toUtf8();
        Page p(participant("Léa Petit", materiel.isEmpty() ? nullptr : m.constData()));
        p.f.dlg.shown.clear();
        p.confirmer(QStringLiteral("Léa Petit"));
        QCOMPARE(p.f.dlg.shown, messages);
        Poste autre(p.f.dbPath);
        // Confirme is 1 in every row, even when nothing was taken; only Confirm records whether a
        // unit was.
        QCOMPARE(autre.colonne(QStringLiteral("Léa Petit"), "Confirme").toInt(), 1);
        QCOMPARE(autre.colonne(QStringLiteral("Léa Petit"), "Confirm").toString(), unitePrise);
        if (!materiel.isEmpty()) QCOMPARE(autre.stock(materiel), stockApres);
        // The five-unit material is the control: it drops to 4 only when it was the participant's
        // own material, and otherwise stays at 5.
        QCOMPARE(autre.stock(QStringLiteral("Manuel Excel")),
                 materiel == QLatin1String("Manuel Excel") ? QList<int>{4} : QList<int>{5});
        // the class list shows the confirmation at once
        QVERIFY(p.dm()->VueSeminaireDS->locate(QStringLiteral("NomCompletParticipant"),
                                               QStringLiteral("Léa Petit")));
        QCOMPARE(p.dm()->VueSeminaireDS->value(QStringLiteral("Confirme")).toInt(), 1);
    }

    void confirmTwiceTakesStockOnce()
    {
        Page p(participant("Léa Petit", "Manuel Excel"));
        p.confirmer(QStringLiteral("Léa Petit"));
        p.f.dlg.shown.clear();
        p.confirmer(QStringLiteral("Léa Petit"));
        // The second confirmation is recognised from the stored state. It only reports, and the
        // stock stays at 4, one unit below the seeded 5.
        QCOMPARE(p.f.dlg.shown, QStringList{QStringLiteral("Registration confirmed")});
        QCOMPARE(Poste(p.f.dbPath).stock(QStringLiteral("Manuel Excel")), QList<int>{4});
    }

    void lastUnitAndTwoConfirmations()
    {
        // Both participants want the one-unit material. The first takes it (1 to 0); the second is
        // still confirmed, with Confirm N and the run-out message.
        Page p(participant("Léa Petit", "Guide Excel") + participant("Marc Blanc", "Guide Excel"));
        p.confirmer(QStringLiteral("Léa Petit"));
        p.f.dlg.shown.clear();
        p.confirmer(QStringLiteral("Marc Blanc"));
        QCOMPARE(p.f.dlg.shown, QStringList{QStringLiteral("Stock has run out")});
        Poste autre(p.f.dbPath);
        QCOMPARE(autre.stock(QStringLiteral("Guide Excel")), QList<int>{0});
        QCOMPARE(autre.colonne(QStringLiteral("Marc Blanc"), "Confirme").toInt(), 1);
        // cancelling the one who got nothing gives nothing back; the other's unit comes back
        p.annuler(QStringLiteral("Marc Blanc"));
        // Cancelling the participant flagged N leaves the stock at 0, and cancelling the one
        // flagged O brings it back to 1, so the flag, not the confirmation, decides whether a unit
        // is given back.
        QCOMPARE(autre.stock(QStringLiteral("Guide Excel")), QList<int>{0});
        p.annuler(QStringLiteral("Léa Petit"));
        QCOMPARE(autre.stock(QStringLiteral("Guide Excel")), QList<int>{1});
    }

    void lastUnitTakenByAnotherWorkstationMeanwhile()
    {
        // both workstations read 1; the other one's update lands first
        Page p(participant("Léa Petit", "Guide Excel"));
        // Replaces the participant panel's stock object, so the confirmation reads 1 through
        // LectureDevancee while the database already holds 0. The test expects the take to find no
        // unit left and the registration to be confirmed with N.
        p.parts()->setStock(std::make_unique<LectureDevancee>(p.dm(), p.f.dbPath));
        p.f.dlg.shown.clear();
        p.confirmer(QStringLiteral("Léa Petit"));
        QCOMPARE(p.f.dlg.shown, QStringList{QStringLiteral("Stock has run out")});
        Poste autre(p.f.dbPath);
        QCOMPARE(autre.stock(QStringLiteral("Guide Excel")), QList<int>{0}); // never -1
        QCOMPARE(autre.colonne(QStringLiteral("Léa Petit"), "Confirme").toInt(), 1);
        QCOMPARE(autre.colonne(QStringLiteral("Léa Petit"), "Confirm").toString(),
                 QStringLiteral("N"));
    }

    void takingFromAnEmptyStockTakesNothing()
    {
        // Calls the stock object directly on a page with no participants. A take on the zero row
        // reports StockEpuise. A take then a give on the two-row designation nets out to the
        // seeded values. None of these calls shows a dialog.
        Page p;
        StockMateriel stock(p.dm());
        QCOMPARE(stock.ModifierStock(QStringLiteral("Clé Excel"), StockMateriel::Sens::Prendre),
                 StockMateriel::Resultat::StockEpuise);
        QCOMPARE(stock.ModifierStock(QStringLiteral("Cahier"), StockMateriel::Sens::Prendre),
                 StockMateriel::Resultat::Fait);
        QCOMPARE(stock.ModifierStock(QStringLiteral("Cahier"), StockMateriel::Sens::Rendre),
                 StockMateriel::Resultat::Fait);
        Poste autre(p.f.dbPath);
        QCOMPARE(autre.stock(QStringLiteral("Clé Excel")), QList<int>{0});
        QCOMPARE(autre.stock(QStringLiteral("Cahier")), (QList<int>{3, 4}));
        QCOMPARE(stock.LireStock(QStringLiteral("Cahier")), 7); // both rows are one stock
        // An unknown designation reads as 0 rather than failing.
        QCOMPARE(stock.LireStock(QStringLiteral("Inconnu")), 0);
        QVERIFY(p.f.dlg.shown.isEmpty());
    }

    void cancelGivesBackOnlyAUnitThatWasTaken_data()
    {
        // Each row gives the first participant's insert, the material whose stock is checked,
        // whether to confirm before cancelling, and the stock rows expected after the cancel.
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("materiel");
        QTest::addColumn<bool>("confirmerDAbord");
        QTest::addColumn<QList<int>>("stockApres");
        QTest::addRow("unconfirmed with material: nothing was taken")
            << participant("Léa Petit", "Manuel Excel") << QStringLiteral("Manuel Excel") << false
            << QList<int>{5};
        QTest::addRow("confirmed while the stock was out")
            << participant("Léa Petit", "Clé Excel") << QStringLiteral("Clé Excel") << true
            << QList<int>{0};
        QTest::addRow("confirmed and took a unit: back where it was")
            << participant("Léa Petit", "Manuel Excel") << QStringLiteral("Manuel Excel") << true
            << QList<int>{5};
        // Seeded as already confirmed with O while the stock still shows 5. The cancel goes by the
        // flag and gives one back, so 5 becomes 6.
        QTest::addRow("confirmed earlier with a unit taken")
            << participant("Léa Petit", "Manuel Excel", "1", "'O'")
            << QStringLiteral("Manuel Excel") << false << QList<int>{6};
        // Taken from the first row (3 to 2) and given back to it, so both rows end as seeded.
        QTest::addRow("same designation on two rows")
            << participant("Léa Petit", "Cahier") << QStringLiteral("Cahier") << true
            << QList<int>{3, 4};
        // Without material there is nothing to give back; the five-unit stock is only the control
        // and stays at 5.
        QTest::addRow("no material") << participant("Léa Petit", nullptr)
                                     << QStringLiteral("Manuel Excel") << true << QList<int>{5};
    }
    void cancelGivesBackOnlyAUnitThatWasTaken()
    {
        QFETCH(QString, insert);
        QFETCH(QString, materiel);
        QFETCH(bool, confirmerDAbord);
        QFETCH(QList<int>, stockApres);
        // The second participant is the control: it shares the five-unit material but is never
        // confirmed, so it neither takes nor returns a unit, and its row has to survive the
        // other's cancellation.
        Page p(insert + participant("Marc Blanc", "Manuel Excel"));
        if (confirmerDAbord) p.confirmer(QStringLiteral("Léa Petit"));
        p.f.dlg.shown.clear();
        p.f.dlg.captions.clear();
        p.annuler(QStringLiteral("Léa Petit"));
        QCOMPARE(p.f.dlg.shown, (QStringList{kQuestion, QStringLiteral("Registration cancelled")}));
        // captions was cleared just before, so its first entry is the cancel question's caption
        // and not that of an earlier confirmation dialog.
        QCOMPARE(p.f.dlg.captions.first(), QStringLiteral("Confirmation"));
        Poste autre(p.f.dbPath);
        QCOMPARE(autre.stock(materiel), stockApres);
        // The cancelled participant's row is gone and its key reads null, while the other
        // participant's row remains.
        QVERIFY(autre.colonne(QStringLiteral("Léa Petit"), "NoParticipant").isNull());
        QVERIFY(!autre.colonne(QStringLiteral("Marc Blanc"), "NoParticipant").isNull());
    }

    void cancelAnsweredNoChangesNothing()
    {
        // Answering No leaves the confirmation and its taken unit in place: the stock stays at 4
        // and Confirme at 1, and a message says the cancellation stopped.
        Page p(participant("Léa Petit", "Manuel Excel"));
        p.confirmer(QStringLiteral("Léa Petit"));
        p.f.dlg.shown.clear();
        p.annuler(QStringLiteral("Léa Petit"), false);
        QCOMPARE(p.f.dlg.shown, (QStringList{kQuestion, QStringLiteral("Cancellation aborded")}));
        Poste autre(p.f.dbPath);
        QCOMPARE(autre.stock(QStringLiteral("Manuel Excel")), QList<int>{4});
        QCOMPARE(autre.colonne(QStringLiteral("Léa Petit"), "Confirme").toInt(), 1);
    }

    void commandsWithoutAParticipant()
    {
        // With the second company current, the participant list is empty. Confirming shows nothing
        // and changes nothing. Cancelling still asks the question but, answered yes, goes no
        // further: no row is deleted and no stock moves.
        Page p(participant("Léa Petit", "Manuel Excel"));
        QVERIFY(p.dm()->EntrepriseDS->locate(QStringLiteral("NomEntreprise"),
                                             QStringLiteral("Globex")));
        QVERIFY(p.dm()->ParticipantsDS->isEmpty());
        p.f.dlg.shown.clear();
        p.parts()->btnConfirmerInscriptionClick();
        QVERIFY(p.f.dlg.shown.isEmpty());
        p.f.dlg.answers << true;
        p.parts()->btnAnnulerInscriptionClick();
        QCOMPARE(p.f.dlg.shown, QStringList{kQuestion}); // nothing follows the question
        Poste autre(p.f.dbPath);
        QCOMPARE(autre.participants(), 1);
        QCOMPARE(autre.stock(QStringLiteral("Manuel Excel")), QList<int>{5});
        QVERIFY(p.dm()->ParticipantsDS->isEmpty());
    }

    void materialListFollowsTheSeminarsCourse_data()
    {
        QTest::addColumn<int>("seminaire");
        QTest::addColumn<int>("offerts");
        QTest::addRow("course with five materials") << 1 << 5;
        QTest::addRow("course without material") << 2 << 0;
    }
    void materialListFollowsTheSeminarsCourse()
    {
        // Entering the material box fills it for the current seminar's course. The first course
        // gets five entries, one per detail row even though two share a designation; the second
        // course gets none, with no message.
        QFETCH(int, seminaire);
        QFETCH(int, offerts);
        Page p;
        p.seminaire(seminaire);
        p.parts()->cboMaterielEnter();
        auto* box = p.pnlSeminaires.findChild<LookupBox*>(QStringLiteral("cboMateriel"));
        QCOMPARE(box->count(), offerts);
        QVERIFY(p.f.dlg.shown.isEmpty());
    }

    void materialOfAConfirmedParticipantCannotChange_data()
    {
        QTest::addColumn<bool>("confirme");
        QTest::addColumn<QString>("choix");
        QTest::addColumn<QString>("apres");
        QTest::addColumn<QStringList>("messages");
        const QString refus =
            QStringLiteral("You must cancel participant's registration before changing supplies");
        // Confirmed: choosing another material is refused, and the box, the displayed material and
        // the participant's field all fall back to the material whose unit was taken.
        QTest::addRow("confirmed, another material: refused")
            << true << QStringLiteral("Cahier") << QStringLiteral("Manuel Excel")
            << QStringList{refus};
        QTest::addRow("confirmed, the same material again")
            << true << QStringLiteral("Manuel Excel") << QStringLiteral("Manuel Excel")
            << QStringList{};
        QTest::addRow("unconfirmed, another material")
            << false << QStringLiteral("Cahier") << QStringLiteral("Cahier") << QStringList{};
    }
    void materialOfAConfirmedParticipantCannotChange()
    {
        QFETCH(bool, confirme);
        QFETCH(QString, choix);
        QFETCH(QString, apres);
        QFETCH(QStringList, messages);
        Page p(participant("Léa Petit", "Manuel Excel"));
        if (confirme) p.confirmer(QStringLiteral("Léa Petit"));
        p.choisir(QStringLiteral("Léa Petit"));
        p.parts()->cboMaterielEnter();
        auto* box = p.pnlSeminaires.findChild<LookupBox*>(QStringLiteral("cboMateriel"));
        const int i = box->findText(choix);
        QVERIFY(i >= 0);
        p.f.dlg.shown.clear();
        // Sets the index and then emits activated, standing for a user pick, because
        // setCurrentIndex alone does not emit activated.
        box->setCurrentIndex(i);
        emit box->activated(i);
        QCOMPARE(p.f.dlg.shown, messages);
        QCOMPARE(p.dm()->ParticipantsDS->value(QStringLiteral("MaterielPedagogique")).toString(),
                 apres);
        QCOMPARE(p.parts()->MaterielAffiche(), apres);
        QCOMPARE(box->currentText(), apres);
        // Refused and unchanged rows stop here; the unconfirmed row goes on to check that the new
        // choice is what confirming takes.
        if (confirme) return;
        // the new material is the one confirming takes
        p.parts()->btnConfirmerInscriptionClick();
        Poste autre(p.f.dbPath);
        // The two-row designation's first row goes from 3 to 2, and the material chosen before
        // stays at 5.
        QCOMPARE(autre.stock(QStringLiteral("Cahier")), (QList<int>{2, 4}));
        QCOMPARE(autre.stock(QStringLiteral("Manuel Excel")), QList<int>{5});
    }

    void failedMovementLosesNothingCommitted()
    {
        // the database refuses any change to one material's row
        Page p(
            participant("Léa Petit", "Manuel Excel") + participant("Marc Blanc", "Cahier") +
            QStringLiteral(
                "CREATE EXCEPTION E_INVENTAIRE 'Inventaire en cours';"
                "SET TERM ^ ;"
                "CREATE TRIGGER T_INVENTAIRE FOR \"tblMaterielPedagogique\" BEFORE UPDATE AS "
                "BEGIN IF (NEW.\"Designation\" = 'Manuel Excel') THEN EXCEPTION E_INVENTAIRE; END^"
                "SET TERM ; ^"));
        Dataset* e = p.dm()->EntrepriseDS;
        QVERIFY(e->locate(QStringLiteral("NomEntreprise"), QStringLiteral("ACME")));
        // Posted before the confirmation, this change is expected to survive the failed movement.
        e->setValue(QStringLiteral("MontantPaye"), 150.0);
        e->post();
        // a direct update still pending when the movement fails goes with it
        p.dm()->MonSQL.setSql({QStringLiteral("UPDATE \"tblEntreprise\" SET \"Ville\" = 'Laval' "
                                              "WHERE \"NomEntreprise\" = 'Globex'")});
        p.dm()->MonSQL.exec();
        p.f.dlg.shown.clear();
        p.confirmer(QStringLiteral("Léa Petit"));
        // The failure shows one generic message. The checks that follow separate what was
        // committed before it from what was still pending.
        QCOMPARE(p.f.dlg.shown, QStringList{QStringLiteral("An unexpected error occurs")});
        Poste autre(p.f.dbPath);
        QCOMPARE(autre
                     .scalar(QStringLiteral("SELECT \"MontantPaye\" FROM \"tblEntreprise\" WHERE "
                                            "\"NomEntreprise\" = 'ACME'"))
                     .toDouble(),
                 150.0);
        QVERIFY(
            autre
                .scalar(QStringLiteral(
                    "SELECT \"Ville\" FROM \"tblEntreprise\" WHERE \"NomEntreprise\" = 'Globex'"))
                .isNull());
        // Neither the database nor the page's dataset shows a confirmation, the dataset is back in
        // Browse rather than left in edit, and the stock stays at 5.
        QVERIFY(autre.colonne(QStringLiteral("Léa Petit"), "Confirme").isNull());
        QCOMPARE(p.dm()->ParticipantsDS->state(), Dataset::Browse);
        QVERIFY(p.dm()->ParticipantsDS->value(QStringLiteral("Confirme")).isNull());
        QCOMPARE(autre.stock(QStringLiteral("Manuel Excel")), QList<int>{5});
        // the session goes on: the next movement is committed
        p.confirmer(QStringLiteral("Marc Blanc"));
        // The second participant's two-row material takes from the first row, 3 to 2, showing that
        // the page's connection still commits after the failure.
        QCOMPARE(autre.stock(QStringLiteral("Cahier")), (QList<int>{2, 4}));
    }

    void lockedMaterialRowIsToldAndLeavesTheParticipant()
    {
        Page p(participant("Léa Petit", "Manuel Excel"));
        Poste autre(p.f.dbPath);
        // another workstation edits the material's row and keeps it locked
        fb::Transaction tx(autre.c, fb::TxOptions::write());
        fb::Statement st(autre.c);
        st.prepare(tx, QStringLiteral("UPDATE \"tblMaterielPedagogique\" SET \"Auteur\" = 'X' "
                                      "WHERE \"Designation\" = 'Manuel Excel'"));
        st.execute(tx);
        p.f.dlg.shown.clear();
        p.confirmer(QStringLiteral("Léa Petit"));
        // Exactly one message, naming the material and another workstation and carrying the
        // database's lock wording. Any one of the three words is accepted.
        QCOMPARE(p.f.dlg.shown.size(), 1);
        const QString msg = p.f.dlg.shown.first();
        QVERIFY2(msg.contains(QStringLiteral("Manuel Excel")) &&
                     msg.contains(QStringLiteral("another workstation")),
                 qPrintable(msg));
        QVERIFY2(msg.contains(QStringLiteral("concurrent")) ||
                     msg.contains(QStringLiteral("deadlock")) ||
                     msg.contains(QStringLiteral("lock")),
                 qPrintable(msg)); // the database's own reason
        st.free();
        // The lock is released only here, after the checks, so the confirmation met it throughout.
        // The rollback also drops the Auteur change.
        tx.rollback();
        // The blocked movement leaves nothing confirmed in the database or in the dataset, and the
        // stock unchanged.
        QVERIFY(autre.colonne(QStringLiteral("Léa Petit"), "Confirme").isNull());
        QVERIFY(p.dm()->ParticipantsDS->value(QStringLiteral("Confirme")).isNull());
        QCOMPARE(autre.stock(QStringLiteral("Manuel Excel")), QList<int>{5});
    }

    void deletingGivesUnitsBackAndTakesWhatBelongsToIt_data()
    {
        QTest::addColumn<QString>("navigator");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("participantsAfter");
        QTest::addColumn<int>("manuelAfter");
        QTest::addColumn<int>("companiesAfter");
        QTest::addColumn<int>("seminarsAfter");
        // Each row names the navigator to trigger, the reply to its question, the question
        // expected and the counts afterwards. Since only the first participant is flagged O, any
        // deletion that removes that participant returns exactly one unit, and the second
        // participant, flagged N, returns none.
        const QString one = Navigator::deleteQuestion();
        const QString company = SuppressionsInscriptions::questionEntreprise();
        const QString seminar = SuppressionsInscriptions::questionSeminaire();
        // Léa took a unit of Manuel Excel (5 left), Marc took none, Zoé is of another seminar
        QTest::addRow("a confirmed participant")
            << "NavParticipants" << true << one << 2 << 6 << 3 << 2;
        // The first company's registration goes with both its participants, leaving only the other
        // seminar's participant. Only the O flag gives a unit back, so the stock is 6, not 7.
        QTest::addRow("a company registration and its participants")
            << "NavZadaruvorud" << true << company << 1 << 6 << 2 << 2;
        // The first seminar goes with both companies registered to it, their participants and its
        // session row, leaving one of each belonging to the second seminar.
        QTest::addRow("a seminar with everything of it")
            << "NavSeminaire" << true << seminar << 1 << 6 << 1 << 1;
        // No keeps the seeded counts: 3 participants, 5 units, 3 companies and 2 seminars.
        QTest::addRow("answered No: nothing goes")
            << "NavSeminaire" << false << seminar << 3 << 5 << 3 << 2;
    }
    void deletingGivesUnitsBackAndTakesWhatBelongsToIt()
    {
        QFETCH(QString, navigator);
        QFETCH(bool, answer);
        QFETCH(QString, question);
        QFETCH(int, participantsAfter);
        QFETCH(int, manuelAfter);
        QFETCH(int, companiesAfter);
        QFETCH(int, seminarsAfter);
        // Adds a third company on seminar 2 with one participant, a session row for each seminar
        // and an absence tied to the first seminar's session, so deletions can be checked at every
        // level.
        Page p(participant("Léa Petit", "Manuel Excel", "1", "'O'") +
               participant("Marc Blanc", "Manuel Excel", "1", "'N'") +
               QStringLiteral("INSERT INTO \"tblEntreprise\" (\"NoSeminaire\", \"NomEntreprise\") "
                              "VALUES (2, 'Initech');"
                              "INSERT INTO \"tblParticipants\" (\"NoEntreprise\", "
                              "\"NomCompletParticipant\") VALUES (3, 'Zoé Roy');"
                              "INSERT INTO \"tblDetailSeminaire\" (\"NoSeminaire\", "
                              "\"DateSeminaire\") VALUES (1, DATE '2026-03-02');"
                              "INSERT INTO \"tblDetailSeminaire\" (\"NoSeminaire\", "
                              "\"DateSeminaire\") VALUES (2, DATE '2026-03-09');"
                              "INSERT INTO \"tblAbsencesParticipants\" (\"NoDetail\", "
                              "\"NomParticipant\") VALUES (1, 'Léa Petit');"));
        p.choisir(QStringLiteral("Léa Petit"));
        auto* nav = p.pnlSeminaires.findChild<Navigator*>(navigator);
        QVERIFY(nav);
        p.f.dlg.shown.clear();
        // Answers are replaced, not appended, so exactly this reply goes to the one question
        // asked.
        p.f.dlg.answers = {answer};
        nav->trigger(Navigator::Delete);
        QCOMPARE(p.f.dlg.shown, QStringList{question});
        Poste autre(p.f.dbPath);
        QCOMPARE(autre.participants(), participantsAfter);
        QCOMPARE(autre.stock(QStringLiteral("Manuel Excel")), QList<int>{manuelAfter});
        QCOMPARE(autre.scalar(QStringLiteral("SELECT COUNT(*) FROM \"tblEntreprise\"")).toInt(),
                 companiesAfter);
        QCOMPARE(autre.scalar(QStringLiteral("SELECT COUNT(*) FROM \"tblSeminaires\"")).toInt(),
                 seminarsAfter);
        // no row is left that no list shows
        QCOMPARE(autre
                     .scalar(QStringLiteral(
                         "SELECT COUNT(*) FROM \"tblParticipants\" WHERE \"NoEntreprise\" NOT IN "
                         "(SELECT \"NoEntreprise\" FROM \"tblEntreprise\")"))
                     .toInt(),
                 0);
        QCOMPARE(autre
                     .scalar(QStringLiteral(
                         "SELECT COUNT(*) FROM \"tblEntreprise\" WHERE \"NoSeminaire\" NOT IN "
                         "(SELECT \"NoSeminaire\" FROM \"tblSeminaires\")"))
                     .toInt(),
                 0);
        QCOMPARE(autre
                     .scalar(QStringLiteral(
                         "SELECT COUNT(*) FROM \"tblDetailSeminaire\" WHERE \"NoSeminaire\" NOT IN "
                         "(SELECT \"NoSeminaire\" FROM \"tblSeminaires\")"))
                     .toInt(),
                 0);
        // Absences hang on session rows, so after a seminar deletion they are checked against the
        // session rows that remain.
        QCOMPARE(autre
                     .scalar(QStringLiteral(
                         "SELECT COUNT(*) FROM \"tblAbsencesParticipants\" WHERE \"NoDetail\" NOT "
                         "IN (SELECT \"NoDetail\" FROM \"tblDetailSeminaire\")"))
                     .toInt(),
                 0);
        // the class list follows
        if (answer && navigator != QLatin1String("NavSeminaire"))
            QVERIFY(!p.dm()->VueSeminaireDS->locate(QStringLiteral("NomCompletParticipant"),
                                                    QStringLiteral("Léa Petit")));
    }

    void oneDesignationIsOneStock_data()
    {
        // Two rows of one new designation, with their counts given as a string. A take comes from
        // the first row that has units, and a give-back goes to the first row, so the total is
        // kept: 0,3 becomes 0,2 after confirming, then 1,2 after cancelling.
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QList<int>>("afterConfirm");
        QTest::addColumn<QList<int>>("afterCancel");
        QTest::addRow("units on the first row")
            << "3,0" << QStringList{} << QList<int>{2, 0} << QList<int>{3, 0};
        QTest::addRow("units on the second row only")
            << "0,3" << QStringList{} << QList<int>{0, 2} << QList<int>{1, 2};
        QTest::addRow("no unit on any row")
            << "0,0" << QStringList{QStringLiteral("Stock has run out")} << QList<int>{0, 0}
            << QList<int>{0, 0};
    }
    void oneDesignationIsOneStock()
    {
        QFETCH(QString, rows);
        QFETCH(QStringList, messages);
        QFETCH(QList<int>, afterConfirm);
        QFETCH(QList<int>, afterCancel);
        QString sql;
        // One insert per comma-separated count, in order, so the rows' reference order follows the
        // string.
        for (const QString& n : rows.split(QLatin1Char(',')))
            sql += QStringLiteral("INSERT INTO \"tblMaterielPedagogique\" (\"Designation\", "
                                  "\"QuantiteEnStock\") VALUES ('Carnet', %1);")
                       .arg(n);
        Page p(sql + participant("Léa Petit", "Carnet"));
        p.f.dlg.shown.clear();
        p.confirmer(QStringLiteral("Léa Petit"));
        QCOMPARE(p.f.dlg.shown, messages);
        Poste autre(p.f.dbPath);
        QCOMPARE(autre.stock(QStringLiteral("Carnet")), afterConfirm);
        p.annuler(QStringLiteral("Léa Petit"));
        // a unit never made from nothing, none lost
        QCOMPARE(autre.stock(QStringLiteral("Carnet")), afterCancel);
    }

    void anotherWorkstationActedOnTheParticipantMeanwhile_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("stockAfter");
        QTest::addColumn<int>("participantsAfter");
        // Committed elsewhere after this page made the participant current. One script confirms
        // with a unit taken, leaving a stock of 4; the other deletes every participant.
        const QString confirmedThere =
            QStringLiteral("UPDATE \"tblParticipants\" SET \"Confirme\" = 1, \"Confirm\" = 'O';"
                           "UPDATE \"tblMaterielPedagogique\" SET \"QuantiteEnStock\" = 4 WHERE "
                           "\"Designation\" = 'Manuel Excel';");
        const QString deletedThere = QStringLiteral("DELETE FROM \"tblParticipants\";");
        // The page's confirmation finds the registration already confirmed and takes nothing more,
        // so the stock stays at 4.
        QTest::addRow("confirm, confirmed there")
            << "confirm" << confirmedThere << "Registration confirmed" << 4 << 1;
        QTest::addRow("confirm, cancelled there")
            << "confirm" << deletedThere << "This record was deleted by another user" << 5 << 0;
        QTest::addRow("cancel, cancelled there")
            << "cancel" << deletedThere << "This record was deleted by another user" << 5 << 0;
        // this workstation still shows it unconfirmed: the unit taken there comes back
        QTest::addRow("cancel, confirmed there")
            << "cancel" << confirmedThere << "Registration cancelled" << 5 << 0;
    }
    void anotherWorkstationActedOnTheParticipantMeanwhile()
    {
        QFETCH(QString, action);
        QFETCH(QString, meanwhile);
        QFETCH(QString, message);
        QFETCH(int, stockAfter);
        QFETCH(int, participantsAfter);
        Page p(participant("Léa Petit", "Manuel Excel"));
        // The participant is made current before the other workstation acts, so the page still
        // holds the stale row when the button is clicked.
        p.choisir(QStringLiteral("Léa Petit"));
        {
            TestDb::execAt(p.f.dbPath, meanwhile);
        }
        p.f.dlg.shown.clear();
        if (action == QLatin1String("confirm"))
            p.confirmer(QStringLiteral("Léa Petit"));
        else {
            p.f.dlg.answers << true;
            // The cancel button is clicked directly rather than through annuler, which would
            // locate the participant again.
            p.parts()->btnAnnulerInscriptionClick();
        }
        // (a refused write also names the record)
        QVERIFY2(p.f.dlg.shown.last().startsWith(message), qPrintable(p.f.dlg.shown.last()));
        Poste autre(p.f.dbPath);
        QCOMPARE(autre.stock(QStringLiteral("Manuel Excel")), QList<int>{stockAfter});
        QCOMPARE(autre.participants(), participantsAfter);
    }

    void compensationsAreMadeAndTheirFailuresTold()
    {
        // the registration cannot be saved: the unit taken goes back
        Page p(participant("Léa Petit", "Manuel Excel") +
               participant("Marc Blanc", "Retiré", "1", "'O'") +
               QStringLiteral("CREATE EXCEPTION E_FIGE 'Registrations are frozen';"
                              "SET TERM ^ ;"
                              "CREATE TRIGGER T_FIGE FOR \"tblParticipants\" BEFORE UPDATE AS "
                              "BEGIN EXCEPTION E_FIGE; END^"
                              "SET TERM ; ^"));
        // The trigger refuses every participant update, so the confirmation can take its unit but
        // cannot save the registration. The unit goes back to 5, and the database's own text
        // reaches the dialogs.
        p.f.dlg.shown.clear();
        p.confirmer(QStringLiteral("Léa Petit"));
        QVERIFY(p.f.dlg.shown.join(QLatin1Char('\n'))
                    .contains(QStringLiteral("Registrations are frozen")));
        Poste autre(p.f.dbPath);
        QCOMPARE(autre.stock(QStringLiteral("Manuel Excel")), QList<int>{5});
        // a unit that has nowhere to go back to: said, and the participant stays
        p.f.dlg.shown.clear();
        // The second participant was seeded as confirmed with O on a designation with no material
        // row. Cancelling cannot return the unit, says so with texteRenduImpossible's text, and
        // does not delete the participant.
        p.annuler(QStringLiteral("Marc Blanc"));
        QCOMPARE(p.f.dlg.shown.last(),
                 StockMateriel::texteRenduImpossible(QStringLiteral("Retiré")));
        QCOMPARE(autre.participants(), 2);
    }
};

// QTEST_MAIN builds the application and runs every private slot. The moc include is needed because
// TstStock, a Q_OBJECT class, is declared in this file.
QTEST_MAIN(TstStock)
#include "tst_stock.moc"
