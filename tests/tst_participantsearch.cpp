#include "Grid.h"
#include "InscriptionParticipants.h"
#include "InscriptionsPage.h"
#include "LookupBox.h"
#include "RechercheParticipants.h"
#include "SeminairesModule.h"
#include "SeminairesPage.h"
#include "SeminarFixture.h"
#include "TypeAhead.h"
#include "dataset/PrefixSearch.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// The participant search across every seminar, by a person's full name or by company.
namespace {
const QString kAtelier = QStringLiteral("L'Atelier \"Bois\" d'Or");

// Two people named Léa Petit, one at ACME and one at Globex; "acme" is ACME's name as
// another registration spelled it.
QString centre()
{
    return QStringLiteral(
        "INSERT INTO \"tblSeminaires\" (\"CodeCours\", \"NomCours\", \"TitreCours\", "
        "\"DateDebut\") VALUES ('XL-1', 'Excel', 'Excel avancé', DATE '2026-03-02');"
        "INSERT INTO \"tblSeminaires\" (\"CodeCours\", \"NomCours\", \"TitreCours\", "
        "\"DateDebut\") VALUES ('WD-1', 'Word', 'Word de base', DATE '2026-04-06');"
        "INSERT INTO \"tblEntreprise\" (\"NoSeminaire\", \"NomEntreprise\") VALUES (1, 'ACME');"
        "INSERT INTO \"tblEntreprise\" (\"NoSeminaire\", \"NomEntreprise\") VALUES (2, 'Globex');"
        "INSERT INTO \"tblEntreprise\" (\"NoSeminaire\", \"NomEntreprise\") VALUES (2, 'acme');"
        "INSERT INTO \"tblEntreprise\" (\"NoSeminaire\", \"NomEntreprise\") VALUES (1, 'L''Atelier "
        "\"Bois\" d''Or');"
        "INSERT INTO \"tblParticipants\" (\"NoEntreprise\", \"NomCompletParticipant\", "
        "\"Telephone\") VALUES (1, 'Léa Petit', '418 555-0102');"
        "INSERT INTO \"tblParticipants\" (\"NoEntreprise\", \"NomCompletParticipant\") VALUES (1, "
        "'Marc Blanc');"
        "INSERT INTO \"tblParticipants\" (\"NoEntreprise\", \"NomCompletParticipant\", "
        "\"Telephone\") VALUES (2, 'Léa Petit', '514 555-0190');"
        "INSERT INTO \"tblParticipants\" (\"NoEntreprise\", \"NomCompletParticipant\") VALUES (3, "
        "'Paul Gill');"
        "INSERT INTO \"tblParticipants\" (\"NoEntreprise\", \"NomCompletParticipant\") VALUES (4, "
        "'Jean Côté');"
        // a participant and a company no seminar list holds (their registration is gone)
        "INSERT INTO \"tblEntreprise\" (\"NoSeminaire\", \"NomEntreprise\") VALUES (NULL, 'Acmé "
        "Orpheline');"
        "INSERT INTO \"tblParticipants\" (\"NoEntreprise\", \"NomCompletParticipant\") VALUES (5, "
        "'Léon Seul');");
}

// The centre above, and names written many times in one spelling and a few times in others:
// twelve "Elise Martin", whose spelling an index of names puts before "ELISE MARTIN", "élise
// martin" and "Élise Martin"; "Jean Œuvre" and "Jean Oeuvre", which a Unicode collation takes
// for one name; companies the same.
QString homonymes()
{
    QString sql = centre();
    const auto participant = [&sql](int entreprise, const QString& nom) {
        sql += QStringLiteral("INSERT INTO \"tblParticipants\" (\"NoEntreprise\", "
                              "\"NomCompletParticipant\") VALUES (%1, '%2');")
                   .arg(entreprise)
                   .arg(nom);
    };
    for (const char* e : {"Oeuvres Martin", "Oeuvres Martin", "Oeuvres Martin", "Oeuvres Martin",
                          "Œuvres Martin", "ŒUVRES MARTIN"})
        sql += QStringLiteral("INSERT INTO \"tblEntreprise\" (\"NoSeminaire\", "
                              "\"NomEntreprise\") VALUES (2, '%1');")
                   .arg(QString::fromUtf8(e)); // 6 to 11
    for (int i = 0; i < 12; ++i)
        participant(6 + i % 6, u"Elise Martin"_s);
    participant(7, u"ELISE MARTIN"_s);
    participant(8, u"élise martin"_s);
    participant(9, u"Élise Martin"_s);
    participant(9, u"Elise Martinez"_s);
    for (int i = 0; i < 5; ++i)
        participant(6 + i, u"Jean Œuvre"_s);
    participant(11, u"Jean Oeuvre"_s);
    participant(11, u"JEAN OEUVRE"_s);
    return sql;
}

// Types `texte` into `w` key by key, letters outside ASCII (É, Œ) as a keyboard gives them.
void frapper(QWidget* w, const QString& texte)
{
    for (const QChar c : texte) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, char(c.unicode()));
            continue;
        }
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

struct Page
{
    SeminarFixture f;
    QWidget pnlSeminaires, pnlFormateurs;
    SeminairesModule mod;
    explicit Page(const QString& data = centre()) : f(data)
    {
        mod.install(f.dm.get(), &pnlSeminaires, &pnlFormateurs);
    }
    RechercheParticipants* r() { return mod.participants; }
    PickBox* critere()
    {
        return pnlFormateurs.findChild<PickBox*>(QStringLiteral("cboCritereParticipants"));
    }
    LookupBox* valeurs()
    {
        return pnlFormateurs.findChild<LookupBox*>(QStringLiteral("cboParticipants"));
    }
    Grid* grille() { return pnlFormateurs.findChild<Grid*>(QStringLiteral("GrilleParticipant")); }
    // The user enters the criterion box and types a criterion.
    void taper(const QString& texte)
    {
        r()->cboCritereParticipantsEnter();
        critere()->setEditText(texte);
    }
    QStringList liste()
    {
        QStringList out;
        for (int i = 0; i < valeurs()->count(); ++i)
            out << valeurs()->itemText(i);
        out.sort();
        return out;
    }
    // Picks a value in the list: the search runs when the list closes.
    void chercher(const QString& valeur)
    {
        const int i = valeurs()->findText(valeur);
        QVERIFY2(i >= 0, qPrintable(valeur));
        valeurs()->setCurrentIndex(i);
        r()->cboParticipantsCloseUp(true);
    }
    // The result as "participant / company" lines.
    QStringList resultat()
    {
        Dataset* ds = grille()->dataset();
        QStringList out;
        if (!ds) return out;
        ds->fetchAll();
        for (int i = 0; i < ds->rowCount(); ++i)
            out << ds->value(i, QStringLiteral("NomCompletParticipant")).toString() +
                       QStringLiteral(" / ") +
                       ds->value(i, QStringLiteral("NomEntreprise")).toString();
        out.sort();
        return out;
    }
};
} // namespace

class TstParticipantSearch : public QObject
{
    Q_OBJECT
private slots:
    void criterionIsTheEntryWhateverTheCase_data()
    {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<int>("critere");
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<QString>("indice");
        const QStringList personnes{QStringLiteral("Jean Côté"), QStringLiteral("Léa Petit"),
                                    QStringLiteral("Marc Blanc"), QStringLiteral("Paul Gill")};
        const QStringList entreprises{QStringLiteral("ACME"), QStringLiteral("Globex"), kAtelier,
                                      QStringLiteral("acme")};
        QTest::addRow("participant entry as listed")
            << QStringLiteral("Participant's full name") << 0 << personnes
            << QStringLiteral("Select participant name");
        QTest::addRow("participant entry in capitals")
            << QStringLiteral("PARTICIPANT'S FULL NAME") << 0 << personnes
            << QStringLiteral("Select participant name");
        QTest::addRow("company entry in small letters")
            << QStringLiteral("company name") << 1 << entreprises
            << QStringLiteral("Select participant company name");
        QTest::addRow("text matching no entry")
            << QStringLiteral("Participant") << -1 << QStringList{} << QString();
    }
    void criterionIsTheEntryWhateverTheCase()
    {
        QFETCH(QString, tape);
        QFETCH(int, critere);
        QFETCH(QStringList, liste);
        QFETCH(QString, indice);
        Page p;
        p.taper(QStringLiteral("Company name")); // a list of the other kind beforehand
        p.taper(tape);
        QCOMPARE(p.r()->Critere(), critere);
        QStringList attendu = liste;
        attendu.sort();
        QCOMPARE(p.liste(), attendu);
        if (!indice.isEmpty()) QCOMPARE(p.valeurs()->toolTip(), indice);
        QVERIFY(p.f.dlg.shown.isEmpty());
        if (critere >= 0) return;
        // no criterion: a search does nothing
        p.r()->cboParticipantsCloseUp(true);
        QVERIFY(p.resultat().isEmpty());
    }

    void enteringTheCriterionClearsIt()
    {
        Page p;
        auto* pg = p.pnlFormateurs.findChild<QTabWidget*>(QStringLiteral("PgHresFormateurs"));
        QVERIFY(pg && pg->indexOf(p.r()) >= 0);
        QCOMPARE(pg->tabText(pg->indexOf(p.r())), QStringLiteral("Participants"));
        p.taper(QStringLiteral("Company name"));
        QCOMPARE(p.valeurs()->count(), 4);
        p.r()->cboCritereParticipantsEnter();
        QCOMPARE(p.critere()->currentText(), QString());
        QCOMPARE(p.valeurs()->count(), 0);
    }

    void sameFullNameInTwoCompanies()
    {
        Page p;
        p.taper(QStringLiteral("Participant's full name"));
        QCOMPARE(p.liste().count(QStringLiteral("Léa Petit")), 1);
        p.chercher(QStringLiteral("Léa Petit"));
        QCOMPARE(p.resultat(), (QStringList{QStringLiteral("Léa Petit / ACME"),
                                            QStringLiteral("Léa Petit / Globex")}));
        QCOMPARE(p.grille()->keyField(), QStringLiteral("NoSeminaire"));
    }

    void companiesAsSpelled_data()
    {
        QTest::addColumn<QString>("entreprise");
        QTest::addColumn<QStringList>("resultat");
        QTest::addRow("ACME") << QStringLiteral("ACME")
                              << QStringList{QStringLiteral("Léa Petit / ACME"),
                                             QStringLiteral("Marc Blanc / ACME")};
        QTest::addRow("acme, spelled otherwise")
            << QStringLiteral("acme") << QStringList{QStringLiteral("Paul Gill / acme")};
        QTest::addRow("name with quotes and apostrophes")
            << kAtelier << QStringList{QStringLiteral("Jean Côté / ") + kAtelier};
    }
    void companiesAsSpelled()
    {
        QFETCH(QString, entreprise);
        QFETCH(QStringList, resultat);
        Page p;
        p.taper(QStringLiteral("Company name"));
        p.chercher(entreprise);
        QCOMPARE(p.resultat(), resultat);
        QVERIFY(p.f.dlg.shown.isEmpty());
    }

    void eachSearchKeepsTheList()
    {
        // the search's scratch query must not take the list's place
        Page p;
        p.taper(QStringLiteral("Participant's full name"));
        p.chercher(QStringLiteral("Marc Blanc"));
        QCOMPARE(p.resultat(), QStringList{QStringLiteral("Marc Blanc / ACME")});
        QCOMPARE(p.valeurs()->count(), 4);
        p.chercher(QStringLiteral("Paul Gill"));
        QCOMPARE(p.resultat(), QStringList{QStringLiteral("Paul Gill / acme")});
    }

    // What is typed is looked up through the index of names, case and accents ignored, while
    // the whole list is still being read: it offers exactly what the whole list, once in,
    // offers for the same text.
    void typingOffersWhatTheWholeListHolds_data()
    {
        QTest::addColumn<int>("critere");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QStringList>("offerts");
        QTest::addRow("small letters, no accent") << 0 << u"lea"_s << QStringList{u"Léa Petit"_s};
        QTest::addRow("capitals with an accent") << 0 << u"LÉA P"_s << QStringList{u"Léa Petit"_s};
        QTest::addRow("accent in the last name")
            << 0 << u"jean co"_s << QStringList{u"Jean Côté"_s};
        QTest::addRow("one letter, two names")
            << 0 << u"L"_s << QStringList{u"Léa Petit"_s}; // Léon Seul is in no seminar
        QTest::addRow("no such name") << 0 << u"zz"_s << QStringList{};
        QTest::addRow("two spellings of a company")
            << 1 << u"acm"_s << QStringList{u"ACME"_s, u"acme"_s};
        QTest::addRow("apostrophe and quotes") << 1 << u"l'atelier \"b"_s << QStringList{kAtelier};
    }
    void typingOffersWhatTheWholeListHolds()
    {
        QFETCH(int, critere);
        QFETCH(QString, tape);
        QFETCH(QStringList, offerts);
        Page p;
        p.taper(critere == 0 ? u"Participant's full name"_s : u"Company name"_s);
        const TypeAhead::Queries q =
            critere == 0 ? p.r()->nomsParticipants() : p.r()->nomsEntreprises();
        QVERIFY(!q.rows.isEmpty()); // the schema has the indexes of names
        PrefixSearch index(p.f.dm->qzDatabase(), q.rows, q.after, q.member);
        QStringList parIndex = index.first(tape);
        parIndex.sort();
        QCOMPARE(parIndex, offerts);
        auto* ta = p.valeurs()->findChild<TypeAhead*>();
        QVERIFY(ta && ta->wholeListLoaded());
        QStringList parListe = ta->matches(tape);
        parListe.sort();
        QCOMPARE(parListe, offerts);
    }

    // The user types in the box, picks a name in the pop-up: the same search as a pick in the
    // list. Typed before the whole list is in, the pop-up comes from the index.
    void pickingATypedNameSearchesIt_data()
    {
        QTest::addColumn<bool>("listeLue");
        QTest::addRow("whole list in") << true;
        QTest::addRow("whole list still being read") << false;
    }
    void pickingATypedNameSearchesIt()
    {
        QFETCH(bool, listeLue);
        Page p;
        p.taper(u"Participant's full name"_s);
        auto* ta = p.valeurs()->findChild<TypeAhead*>();
        QVERIFY(ta);
        if (!listeLue) {
            ta->load(p.r()->nomsParticipants(), 0); // the reply waits in the event queue
            QVERIFY(!ta->wholeListLoaded());
        }
        QLineEdit* edit = p.valeurs()->lineEdit();
        QVERIFY(edit);
        QTest::keyClicks(edit, u"LEA"_s); // case and accents ignored
        QAbstractItemView* popup = edit->completer() ? edit->completer()->popup() : nullptr;
        if (!popup) {
            const auto completers = ta->findChildren<QCompleter*>();
            QVERIFY(!completers.isEmpty());
            popup = completers.first()->popup();
        }
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(popup->model()->rowCount(), 1);
        QCOMPARE(popup->model()->index(0, 0).data().toString(), u"Léa Petit"_s);
        QTest::keyClick(popup, Qt::Key_Return); // the first name offered
        QTRY_COMPARE(p.resultat(), (QStringList{u"Léa Petit / ACME"_s, u"Léa Petit / Globex"_s}));
        QCOMPARE(p.valeurs()->currentText(), u"Léa Petit"_s);
        QTRY_VERIFY(ta->wholeListLoaded());
        QCOMPARE(p.liste().size(), 4);
        QVERIFY(p.f.dlg.shown.isEmpty());
    }

    // A name written many times in one spelling and a few in others: while the whole list is
    // read, the pop-up offers every spelling, as the whole list does once in. "oe" and "œ"
    // find each other, as "e" and "é" do.
    void typingOffersEverySpellingOfAName_data()
    {
        QTest::addColumn<int>("critere");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QStringList>("offerts");
        const QStringList elises{u"ELISE MARTIN"_s, u"Elise Martin"_s, u"Elise Martinez"_s,
                                 u"Élise Martin"_s, u"élise martin"_s};
        const QStringList jeans{u"JEAN OEUVRE"_s, u"Jean Oeuvre"_s, u"Jean Œuvre"_s};
        QTest::addRow("small letters, no accent") << 0 << u"elise mar"_s << elises;
        QTest::addRow("capitals with an accent") << 0 << u"ÉLISE MARTIN"_s << elises;
        QTest::addRow("one spelling typed whole")
            << 0 << u"elise martine"_s << QStringList{u"Elise Martinez"_s};
        QTest::addRow("oe for œ") << 0 << u"jean oe"_s << jeans;
        QTest::addRow("œ for oe") << 0 << u"JEAN Œ"_s << jeans;
        QTest::addRow("companies, œ and oe mixed")
            << 1 << u"oeuvres"_s
            << QStringList{u"Oeuvres Martin"_s, u"ŒUVRES MARTIN"_s, u"Œuvres Martin"_s};
    }
    void typingOffersEverySpellingOfAName()
    {
        QFETCH(int, critere);
        QFETCH(QString, tape);
        QFETCH(QStringList, offerts);
        Page p(homonymes());
        p.taper(critere == 0 ? u"Participant's full name"_s : u"Company name"_s);
        auto* ta = p.valeurs()->findChild<TypeAhead*>();
        QVERIFY(ta);
        ta->load(critere == 0 ? p.r()->nomsParticipants() : p.r()->nomsEntreprises(), 0);
        QVERIFY(!ta->wholeListLoaded()); // the reply waits in the event queue
        QLineEdit* edit = p.valeurs()->lineEdit();
        QVERIFY(edit);
        edit->setFocus();
        frapper(edit, tape);
        const auto completers = ta->findChildren<QCompleter*>();
        QVERIFY(!completers.isEmpty());
        QAbstractItemModel* model = completers.first()->popup()->model();
        QStringList parIndex;
        for (int i = 0; i < model->rowCount(); ++i)
            parIndex << model->index(i, 0).data().toString();
        parIndex.sort();
        QCOMPARE(parIndex, offerts);
        // the whole list, once in, offers the same
        QTRY_VERIFY(ta->wholeListLoaded());
        QStringList parListe = ta->matches(tape);
        parListe.sort();
        QCOMPARE(parListe, offerts);
        QVERIFY(p.f.dlg.shown.isEmpty());
    }

    // A list still being read is dropped when another is asked for, or when its box goes.
    void onlyTheLastListAskedForArrives()
    {
        Page p;
        p.taper(u"Participant's full name"_s);
        auto* ta = p.valeurs()->findChild<TypeAhead*>();
        QVERIFY(ta);
        ta->load(p.r()->nomsParticipants(), 0);
        ta->load(p.r()->nomsEntreprises(), 0);
        QTRY_VERIFY(ta->wholeListLoaded());
        QTest::qWait(50); // a late reply of the first list would land here
        QCOMPARE(p.liste(), (QStringList{u"ACME"_s, u"Globex"_s, kAtelier, u"acme"_s}));

        auto* box = new LookupBox;
        auto* other = new TypeAhead(box, p.f.dm->qzDatabase());
        other->load(p.r()->nomsParticipants(), 0);
        delete box; // with its type-ahead, while the list is read
        QTest::qWait(50);
        QVERIFY(p.f.dlg.shown.isEmpty());
    }

    void cancelledParticipantIsNoLongerListed()
    {
        Page p;
        TqzDM* dm = p.f.dm.get();
        dm->RemplacerSQL(dm->SeminairesDS, QStringLiteral("SELECT * FROM \"tblSeminaires\""),
                         QStringLiteral("WHERE \"NoSeminaire\" = 1"));
        dm->SeminairesDS->open();
        QVERIFY(dm->EntrepriseDS->locate(QStringLiteral("NomEntreprise"), QStringLiteral("ACME")));
        QVERIFY(dm->ParticipantsDS->locate(QStringLiteral("NomCompletParticipant"),
                                           QStringLiteral("Marc Blanc")));
        p.f.dlg.answers << true;
        p.mod.page->inscriptions()->participants()->btnAnnulerInscriptionClick();
        p.taper(QStringLiteral("Participant's full name"));
        QCOMPARE(p.liste(), (QStringList{QStringLiteral("Jean Côté"), QStringLiteral("Léa Petit"),
                                         QStringLiteral("Paul Gill")}));
    }
};

QTEST_MAIN(TstParticipantSearch)
#include "tst_participantsearch.moc"
