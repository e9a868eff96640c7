// Participants imported from a company's spreadsheet, as the registration page's user does
// it: the sheets written by the test with libxlsxwriter (and LibreOffice when the machine has
// it) or as a French spreadsheet program saves a .csv, read back, mapped, and imported from
// "Import participants..."; what the database holds afterwards read from another connection.
#include "DialogueImport.h"
#include "ImportParticipants.h"
#include "InscriptionParticipants.h"
#include "InscriptionsPage.h"
#include "LayoutMemory.h"
#include "LectureTableur.h"
#include "SeminairesModule.h"
#include "SeminairesPage.h"
#include "SeminarFixture.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"

#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

#include <xlsxwriter.h>

using namespace Qt::StringLiterals;
using importation::Champ;

namespace {

// Seminar 1 (Excel, one material: 2 units of its manual) with ACME's registration and one
// participant, Jean Tremblay; ACME also sent Marie Côté to seminar 2 (Word) with her phone.
QString centre()
{
    return QStringLiteral(
        "INSERT INTO \"tblMaterielPedagogique\" (\"Designation\", \"QuantiteEnStock\") VALUES "
        "('Manuel Excel', 2);"
        "INSERT INTO \"tblDetailMateriel\" (\"NoReference\", \"CodeCours\", \"NomCours\") VALUES "
        "(1, 'XL-1', 'Excel');"
        "INSERT INTO \"tblSeminaires\" (\"CodeCours\", \"NomCours\", \"TitreCours\", "
        "\"DateDebut\") VALUES ('XL-1', 'Excel', 'Excel avancé', DATE '2026-03-02');"
        "INSERT INTO \"tblSeminaires\" (\"CodeCours\", \"NomCours\", \"TitreCours\", "
        "\"DateDebut\") VALUES ('WD-1', 'Word', 'Word de base', DATE '2026-02-02');"
        "INSERT INTO \"tblEntreprise\" (\"NoSeminaire\", \"NomEntreprise\") VALUES (1, 'ACME');"
        "INSERT INTO \"tblEntreprise\" (\"NoSeminaire\", \"NomEntreprise\") VALUES (2, 'ACME');"
        "INSERT INTO \"tblEntreprise\" (\"NoSeminaire\", \"NomEntreprise\") VALUES (1, 'Globex');"
        "INSERT INTO \"tblParticipants\" (\"NoEntreprise\", \"NomParticipant\", "
        "\"PrenomParticipant\", \"NomCompletParticipant\", \"Confirme\") VALUES "
        "(1, 'Tremblay', 'Jean', 'Jean Tremblay', 0);"
        "INSERT INTO \"tblParticipants\" (\"NoEntreprise\", \"NomParticipant\", "
        "\"PrenomParticipant\", \"NomCompletParticipant\", \"Telephone\", \"Profession\", "
        "\"Confirme\") VALUES (2, 'Côté', 'Marie', 'Marie Côté', '514 555-0199', 'Comptable', "
        "1);");
}

// The rows every sheet of these tests holds: headings in French as a company writes them,
// an empty cell, a date, an empty line, a name seen on the seminar and one known to ACME.
const QList<QStringList> rangees = {
    {u"Prénom"_s, u"NOM"_s, u"Courriel"_s, u"Téléphone"_s, u"Date d'embauche"_s},
    {u"Luc"_s, u"Gagnon"_s, u"luc@acme.example"_s, u"514 555-0101"_s, u"2020-05-04"_s},
    {u"Jean"_s, u"Tremblay"_s, u"jean@acme.example"_s, u"514 555-0102"_s, QString()},
    {u"Marie"_s, u"Cote"_s, QString(), QString(), u"2019-11-30"_s},
    {},
    {u"Anne"_s, u"Roy"_s, u"anne@acme.example"_s, QString(), QString()},
};

// The rows as an .xlsx of two sheets (the participants on the second), the date a date cell.
void ecrireXlsx(const QString& chemin, const QList<QStringList>& lignes)
{
    lxw_workbook* wb = workbook_new(chemin.toUtf8().constData());
    lxw_worksheet* autre = workbook_add_worksheet(wb, "Notes");
    worksheet_write_string(autre, 0, 0, "Liste envoyée le 2 mars", nullptr);
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Participants");
    lxw_format* date = workbook_add_format(wb);
    format_set_num_format(date, "dd/mm/yyyy");
    for (int r = 0; r < lignes.size(); ++r)
        for (int c = 0; c < lignes[r].size(); ++c) {
            const QString& v = lignes[r][c];
            if (v.isEmpty()) continue;
            const QDate d = QDate::fromString(v, Qt::ISODate);
            if (d.isValid()) {
                lxw_datetime dt = {d.year(), d.month(), d.day(), 0, 0, 0};
                worksheet_write_datetime(ws, r, c, &dt, date);
            } else {
                worksheet_write_string(ws, r, c, v.toUtf8().constData(), nullptr);
            }
        }
    QCOMPARE(workbook_close(wb), LXW_NO_ERROR);
}

// The rows as a French spreadsheet program saves a .csv: semicolons, Windows-1252.
QByteArray csvFrancais(const QList<QStringList>& lignes)
{
    QString t;
    for (const QStringList& l : lignes)
        t += l.join(QLatin1Char(';')) + u"\r\n"_s;
    return t.toLatin1(); // the rows' accents are the same in Windows-1252
}

QList<QStringList> sansFin(QList<QStringList> l)
{
    // trailing empty cells are not kept by every program
    for (QStringList& r : l)
        while (!r.isEmpty() && r.last().isEmpty())
            r.removeLast();
    return l;
}

// Another workstation on the same database file.
struct Poste
{
    fb::Connection c;
    explicit Poste(const QString& path) { c.attach(path); }
    QVariant scalar(const QString& sql, const QVariant& p = QVariant())
    {
        return TestDb::scalarOn(c, sql, p);
    }
    int stock()
    {
        return scalar(u"SELECT \"QuantiteEnStock\" FROM \"tblMaterielPedagogique\""_s).toInt();
    }
    int participants(int noEntreprise)
    {
        return scalar(u"SELECT COUNT(*) FROM \"tblParticipants\" WHERE \"NoEntreprise\" = ?"_s,
                      noEntreprise)
            .toInt();
    }
    QVariant colonne(const QString& nom, const char* col, int noEntreprise = 1)
    {
        return scalar(u"SELECT \"%1\" FROM \"tblParticipants\" WHERE \"NoEntreprise\" = %2 AND "
                      "\"NomCompletParticipant\" = ?"_s.arg(QLatin1String(col))
                          .arg(noEntreprise),
                      nom);
    }
};

// The registration page of seminar 1 with ACME's registration current.
struct Page
{
    SeminarFixture f;
    QWidget pnlSeminaires, pnlFormateurs;
    SeminairesModule mod;
    QTemporaryDir dir;
    Page() : f(centre())
    {
        LayoutMemory::setFile(dir.filePath(u"layout.ini"_s));
        mod.install(f.dm.get(), &pnlSeminaires, &pnlFormateurs);
        pnlSeminaires.resize(1280, 800);
        pnlSeminaires.show();
        showSeminar(f.dm.get(), mod.page, 1);
        entreprise(u"ACME"_s);
    }
    ~Page()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<DialogueImport*>(w)) delete w;
        LayoutMemory::setFile(QString());
    }
    void entreprise(const QString& nom)
    {
        QVERIFY(f.dm->EntrepriseDS->locate(u"NomEntreprise"_s, nom));
    }
    // "Import participants..." clicked, the file chosen: the dialog it opens.
    DialogueImport* ouvrir(const QString& fichier)
    {
        auto* bouton = pnlSeminaires.findChild<QPushButton*>(u"btnImporterParticipants"_s);
        if (!bouton) return nullptr;
        f.dlg.saveName = fichier; // what the open dialog answers
        QTest::mouseClick(bouton, Qt::LeftButton);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<DialogueImport*>(w); d && d->isVisible()) return d;
        return nullptr;
    }
};

QComboBox* choix(DialogueImport* d, int ligne)
{
    return d->findChild<QComboBox*>(u"cboChoix%1"_s.arg(ligne));
}

void choisir(QComboBox* box, const QString& texte)
{
    QVERIFY(box);
    const int i = box->findText(texte);
    QVERIFY2(i >= 0, qPrintable(texte));
    box->setCurrentIndex(i);
}

// The text of the "Found" column for a spreadsheet line.
QString trouve(DialogueImport* d, int ligne)
{
    auto* t = d->findChild<QTableWidget*>(u"tblLignesImport"_s);
    for (int r = 0; t && r < t->rowCount(); ++r)
        if (t->item(r, 0)->text() == QString::number(ligne)) return t->item(r, 2)->text();
    return u"(no line %1)"_s.arg(ligne);
}

} // namespace

class TstImport : public QObject
{
    Q_OBJECT
private slots:
    // The same rows read back from each kind of file, as the spreadsheet program shows them.
    void readsSpreadsheets_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addRow("xlsx written by libxlsxwriter") << u"xlsx"_s;
        QTest::addRow("ods converted by LibreOffice") << u"ods"_s;
        QTest::addRow("csv in French conventions") << u"csv"_s;
    }
    void readsSpreadsheets()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString xlsx = dir.filePath(u"liste.xlsx"_s);
        ecrireXlsx(xlsx, rangees);
        QString chemin = xlsx;
        if (kind == u"ods"_s) {
            const QString soffice = QStandardPaths::findExecutable(u"soffice"_s);
            if (soffice.isEmpty()) QSKIP("LibreOffice (soffice) is not on this machine");
            QProcess p;
            p.start(soffice, {u"--headless"_s, u"-env:UserInstallation=file://"_s + dir.path(),
                              u"--convert-to"_s, u"ods"_s, u"--outdir"_s, dir.path(), xlsx});
            QVERIFY(p.waitForFinished(180000));
            chemin = dir.filePath(u"liste.ods"_s);
            QVERIFY2(QFile::exists(chemin), p.readAllStandardError().constData());
        } else if (kind == u"csv"_s) {
            chemin = dir.filePath(u"liste.csv"_s);
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(csvFrancais(rangees));
        }
        QList<tableur::Feuille> feuilles;
        QString erreur;
        QVERIFY2(tableur::lire(chemin, &feuilles, &erreur), qPrintable(erreur));
        const tableur::Feuille& f = feuilles.last();
        if (kind == u"csv"_s) {
            QCOMPARE(f.separateur, QLatin1Char(';'));
            QCOMPARE(f.encodage, u"Windows-1252"_s);
        } else {
            QCOMPARE(feuilles.size(), 2);
            QCOMPARE(feuilles.first().nom, u"Notes"_s);
            QCOMPARE(f.nom, u"Participants"_s);
        }
        QCOMPARE(sansFin(f.lignes), sansFin(rangees));
    }

    // .csv: the separator and decimal mark found, either encoding, quotes and line breaks.
    void readsCsvOfEitherLanguage_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QChar>("separateur");
        QTest::addColumn<QChar>("decimale");
        QTest::addColumn<QString>("encodage");
        QTest::addColumn<QStringList>("deuxieme");
        QTest::addRow("French: semicolons, decimal comma, Windows-1252")
            << QByteArray("Nom;Prénom;Heures\r\nCôté;Zoé;3,5\r\n")
                   .replace("é", "\xE9")
                   .replace("ô", "\xF4")
            << QChar(u';') << QChar(u',') << u"Windows-1252"_s
            << QStringList{u"Côté"_s, u"Zoé"_s, u"3,5"_s};
        QTest::addRow("English: commas, decimal point, UTF-8 with its mark")
            << QByteArray("\xEF\xBB\xBFLast name,First name,Hours\nCôté,\"Zoé, Jr\",3.5\n")
            << QChar(u',') << QChar(u'.') << u"UTF-8"_s
            << QStringList{u"Côté"_s, u"Zoé, Jr"_s, u"3.5"_s};
        QTest::addRow("tabs, a quoted line break, the euro sign of Windows-1252")
            << QByteArray("Nom\tRemarques\nRoy\t\"deux\nlignes \x80\"\n") << QChar(u'\t')
            << QChar(u'.') << u"Windows-1252"_s << QStringList{u"Roy"_s, u"deux\nlignes €"_s};
    }
    void readsCsvOfEitherLanguage()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QChar, separateur);
        QFETCH(QChar, decimale);
        QFETCH(QString, encodage);
        QFETCH(QStringList, deuxieme);
        const tableur::Feuille f = tableur::lireCsv(octets);
        QCOMPARE(f.separateur, separateur);
        QCOMPARE(f.decimale, decimale);
        QCOMPARE(f.encodage, encodage);
        QCOMPARE(f.lignes.value(1), deuxieme);
    }

    void serialNumbersAreDates()
    {
        QCOMPARE(tableur::texteSerie(45992, false), u"2025-12-01"_s);
        QCOMPARE(tableur::texteSerie(45992.5, false), u"2025-12-01 12:00"_s);
        QCOMPARE(tableur::texteSerie(0, true), u"1904-01-01"_s);
    }

    void headingsNameFields_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<int>("champ");
        QTest::addRow("French with accents") << u"Prénom"_s << int(Champ::Prenom);
        QTest::addRow("capitals without accents") << u"PRENOM"_s << int(Champ::Prenom);
        QTest::addRow("English") << u"First name"_s << int(Champ::Prenom);
        QTest::addRow("last name") << u"Nom de famille"_s << int(Champ::Nom);
        QTest::addRow("full name with underscore") << u"nom_complet"_s << int(Champ::NomComplet);
        QTest::addRow("courriel") << u"Courriel"_s << int(Champ::Email);
        QTest::addRow("e-mail") << u"E-mail"_s << int(Champ::Email);
        QTest::addRow("telephone accented") << u"Téléphone"_s << int(Champ::Telephone);
        QTest::addRow("extension") << u"Poste"_s << int(Champ::PosteTel);
        QTest::addRow("job title") << u"Job title"_s << int(Champ::Profession);
        QTest::addRow("unknown heading") << u"Date d'embauche"_s << int(Champ::Aucun);
    }
    void headingsNameFields()
    {
        QFETCH(QString, titre);
        QFETCH(int, champ);
        QCOMPARE(int(importation::champDeTitre(titre)), champ);
    }

    // From the page: the sheet's second sheet picked, duplicates shown with their usual
    // choice, the import written; each participant added is confirmed as by the Confirm
    // registration command, taking a unit while the stock has one.
    void importFromTheRegistrationPage()
    {
        Page p;
        QTemporaryDir dir;
        const QString xlsx = dir.filePath(u"acme.xlsx"_s);
        ecrireXlsx(xlsx, rangees);
        DialogueImport* d = p.ouvrir(xlsx);
        QVERIFY2(d, qPrintable(p.f.dlg.shown.join(u" | "_s)));
        // the first sheet holds no participants: the user picks the second
        auto* feuille = d->findChild<QComboBox*>(u"cboFeuille"_s);
        QCOMPARE(feuille->count(), 2);
        feuille->setCurrentIndex(1);
        QCOMPARE(d->findChild<QComboBox*>(u"cboChamp1"_s)->currentData().toInt(),
                 int(Champ::Prenom));
        QCOMPARE(d->findChild<QComboBox*>(u"cboChamp5"_s)->currentData().toInt(),
                 int(Champ::Aucun));
        QVERIFY2(trouve(d, 3).contains(u"registered on this seminar with ACME"_s),
                 qPrintable(trouve(d, 3)));
        QCOMPARE(choix(d, 3)->currentText(), u"Skip"_s);
        QVERIFY2(trouve(d, 4).contains(u"registered by ACME for WD-1"_s), qPrintable(trouve(d, 4)));
        QCOMPARE(choix(d, 4)->currentText(), u"Use existing"_s);
        QCOMPARE(d->findChild<QComboBox*>(u"cboMaterielImport"_s)->currentText(),
                 u"Manuel Excel"_s);

        QTest::mouseClick(d->findChild<QPushButton*>(u"btnImporter"_s), Qt::LeftButton);
        QCOMPARE(p.f.dlg.shown.last(),
                 u"3 participants added, 0 already registered kept, 1 lines skipped."_s);
        Poste autre(p.f.dbPath);
        QCOMPARE(autre.participants(1), 4);
        QCOMPARE(autre.colonne(u"Luc Gagnon"_s, "EmailParticipant").toString(),
                 u"luc@acme.example"_s);
        // known to ACME: named as before, her phone and occupation from her earlier
        // registration
        QCOMPARE(autre.colonne(u"Marie Côté"_s, "Telephone").toString(), u"514 555-0199"_s);
        QCOMPARE(autre.colonne(u"Marie Côté"_s, "Profession").toString(), u"Comptable"_s);
        // two units in stock for three participants: the third is confirmed without one
        QCOMPARE(autre.stock(), 0);
        QCOMPARE(autre.colonne(u"Luc Gagnon"_s, "Confirm").toString(), u"O"_s);
        QCOMPARE(autre.colonne(u"Marie Côté"_s, "Confirm").toString(), u"O"_s);
        QCOMPARE(autre.colonne(u"Anne Roy"_s, "Confirm").toString(), u"N"_s);
        QCOMPARE(autre.colonne(u"Anne Roy"_s, "Confirme").toInt(), 1);
        QCOMPARE(autre.colonne(u"Anne Roy"_s, "MaterielPedagogique").toString(), u"Manuel Excel"_s);
        // the page lists them
        QCOMPARE(p.f.dm->ParticipantsDS->rowCount(), 4);
    }

    // One line refused (a last name too long): nothing at all is written, the stock stays,
    // and the line is told with its number and reason.
    void aRefusedLineImportsNothing()
    {
        Page p;
        QTemporaryDir dir;
        const QString csv = dir.filePath(u"acme.csv"_s);
        QList<QStringList> lignes = rangees;
        lignes[5][1] = QString(120, QLatin1Char('x'));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(csvFrancais(lignes));
        f.close();
        DialogueImport* d = p.ouvrir(csv);
        QVERIFY(d);
        QVERIFY(trouve(d, 6).startsWith(u"Refused: Last name is longer than 100 characters."_s));
        QTest::mouseClick(d->findChild<QPushButton*>(u"btnImporter"_s), Qt::LeftButton);
        QVERIFY2(p.f.dlg.shown.last().startsWith(u"Nothing was imported."_s),
                 qPrintable(p.f.dlg.shown.last()));
        QVERIFY(
            p.f.dlg.shown.last().contains(u"Line 6: Last name is longer than 100 characters."_s));
        QVERIFY(d->isVisible()); // the user corrects and tries again
        Poste autre(p.f.dbPath);
        QCOMPARE(autre.participants(1), 1);
        QCOMPARE(autre.stock(), 2);
    }

    // Each choice offered for a duplicate, and what the database holds after it.
    void duplicateChoices_data()
    {
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QString>("choisi");
        QTest::addColumn<int>("participants");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("telephone");
        QTest::addRow("on the seminar, skipped")
            << 3 << u"Skip"_s << 4 << u"Jean Tremblay"_s << QString() << QString();
        QTest::addRow("on the seminar, existing kept and completed")
            << 3 << u"Use existing"_s << 4 << u"Jean Tremblay"_s << u"jean@acme.example"_s
            << u"514 555-0102"_s;
        QTest::addRow("on the seminar, added again")
            << 3 << u"Add"_s << 5 << u"Jean Tremblay"_s << QString() << QString();
        QTest::addRow("known to the company, added as the sheet gives it")
            << 4 << u"Add"_s << 4 << u"Marie Cote"_s << QString() << QString();
        QTest::addRow("known to the company, skipped")
            << 4 << u"Skip"_s << 3 << u"Marie Cote"_s << QString() << QString();
    }
    void duplicateChoices()
    {
        QFETCH(int, ligne);
        QFETCH(QString, choisi);
        QFETCH(int, participants);
        QFETCH(QString, nom);
        QFETCH(QString, email);
        QFETCH(QString, telephone);
        Page p;
        QTemporaryDir dir;
        const QString xlsx = dir.filePath(u"acme.xlsx"_s);
        ecrireXlsx(xlsx, rangees);
        DialogueImport* d = p.ouvrir(xlsx);
        QVERIFY(d);
        d->findChild<QComboBox*>(u"cboFeuille"_s)->setCurrentIndex(1);
        choisir(choix(d, ligne), choisi);
        QTest::mouseClick(d->findChild<QPushButton*>(u"btnImporter"_s), Qt::LeftButton);
        Poste autre(p.f.dbPath);
        QCOMPARE(autre.participants(1), participants);
        if (choisi == u"Use existing"_s || (choisi == u"Skip"_s && ligne == 3)) {
            QCOMPARE(autre
                         .scalar(u"SELECT COUNT(*) FROM \"tblParticipants\" WHERE "
                                 "\"NomCompletParticipant\" = ?"_s,
                                 nom)
                         .toInt(),
                     1);
            QCOMPARE(autre.colonne(nom, "EmailParticipant").toString(), email);
            QCOMPARE(autre.colonne(nom, "Telephone").toString(), telephone);
        }
        if (ligne == 4 && choisi == u"Add"_s) // nothing of her earlier registration
            QVERIFY(autre.colonne(nom, "Telephone").isNull());
    }

    // The columns chosen for a company's sheet are its next sheet's, whatever their order;
    // another company's sheet is mapped from its headings.
    void mappingRememberedPerCompany()
    {
        Page p;
        QTemporaryDir dir;
        QList<QStringList> lignes = {{u"Prénom"_s, u"NOM"_s, u"Matricule"_s},
                                     {u"Luc"_s, u"Gagnon"_s, u"A-12"_s}};
        const QString csv = dir.filePath(u"acme.csv"_s);
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(csvFrancais(lignes));
        f.close();
        DialogueImport* d = p.ouvrir(csv);
        QVERIFY(d);
        auto* matricule = d->findChild<QComboBox*>(u"cboChamp3"_s);
        QCOMPARE(matricule->currentData().toInt(), int(Champ::Aucun));
        matricule->setCurrentIndex(matricule->findData(int(Champ::Divers)));
        QTest::mouseClick(d->findChild<QPushButton*>(u"btnImporter"_s), Qt::LeftButton);
        Poste autre(p.f.dbPath);
        QCOMPARE(autre.colonne(u"Luc Gagnon"_s, "Divers").toString(), u"A-12"_s);

        // the next sheet of ACME, its columns in another order
        lignes = {{u"Matricule"_s, u"NOM"_s, u"Prénom"_s}, {u"B-7"_s, u"Roy"_s, u"Anne"_s}};
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(csvFrancais(lignes));
        f.close();
        d = p.ouvrir(csv);
        QVERIFY(d);
        QCOMPARE(d->findChild<QComboBox*>(u"cboChamp1"_s)->currentData().toInt(),
                 int(Champ::Divers));
        d->close();
        // Globex's sheet: the heading names no field
        p.entreprise(u"Globex"_s);
        d = p.ouvrir(csv);
        QVERIFY(d);
        QCOMPARE(d->findChild<QComboBox*>(u"cboChamp1"_s)->currentData().toInt(),
                 int(Champ::Aucun));
    }
};

QTEST_MAIN(TstImport)
#include "tst_import.moc"
