/*
 * Tests the data module and the settings-file rules against real database files. Install builds a
 * temporary program layout, a bin folder plus data/vq.410 copied from a template, and each
 * connection test builds TqzDM on that bin folder so the module finds the database from the
 * layout. The settings tests call DatabaseIni::apply and movePasswordOut directly on a temporary
 * vq.ini and compare the parameter list or file bytes that result. main doubles as a helper:
 * started with --hold and a path, it attaches to that database and sleeps, so
 * fileHeldByAnotherCopy has a second process holding the file.
 */
#include "DatabaseIni.h"
#include "TestDb.h"
#include "TqzDM.h"

#include "fb/Script.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QThread>

namespace {
// A program folder "bin" with the database at ../data/vq.410, as the program expects.
struct Install
{
    // The temporary folder, and the database copied into it, are removed when Install is
    // destroyed; each test declares Install before its TqzDM so the module is destroyed first.
    QTemporaryDir root;
    QString bin, dbPath;
    // Defaults to the empty template; tests that need rows to read pass VQ_DEMO_DB instead.
    explicit Install(const QString& source = QStringLiteral(VQ_EMPTY_DB))
    {
        QDir(root.path()).mkpath(QStringLiteral("bin"));
        QDir(root.path()).mkpath(QStringLiteral("data"));
        bin = root.path() + QStringLiteral("/bin");
        dbPath = root.path() + QStringLiteral("/data/vq.410");
        QFile::copy(source, dbPath);
        // The copy gets owner read and write whatever the template's permissions were, so the
        // engine can attach to it for writing.
        QFile::setPermissions(dbPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // vq.ini goes in bin, the folder TqzDM is given, so the module reads this file at
    // construction.
    void writeIni(const QByteArray& content) const
    {
        QFile f(bin + QStringLiteral("/vq.ini"));
        f.open(QIODevice::WriteOnly);
        f.write(content);
    }
};
} // namespace

class TstDataModule : public QObject
{
    Q_OBJECT
private slots:
    // Every row starts apply from the same two defaults; content that is not a readable key=value
    // line under [Database Settings] must leave that list exactly as it was.
    void settingsFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("expected");
        const QStringList defaults{QStringLiteral("user_name=SYSDBA"),
                                   QStringLiteral("lc_ctype=UTF8")};
        QTest::addRow("missing") << QByteArray() << defaults;
        QTest::addRow("empty") << QByteArray("") << defaults;
        // The explicit length keeps the leading NUL bytes, where the plain C-string constructor
        // would stop at the first one.
        QTest::addRow("binary") << QByteArray("\x00\x01[Database Settings]\nuser_name=x", 32)
                                << defaults;
        QTest::addRow("without the section") << QByteArray("[Other]\nuser_name=BOB\n") << defaults;
        // damaged files: what cannot be read as the section's lines changes nothing
        QTest::addRow("section name cut short")
            << QByteArray("[Database Sett\nuser_name=BOB\n") << defaults;
        QTest::addRow("lines without key or value")
            << QByteArray("[Database Settings]\nuser_name\n=BOB\n") << defaults;
        // Valid section lines come first and 2 << 20 bytes of ';' follow; the expected defaults
        // show a file this large is not read at all, not even its first lines.
        QTest::addRow("larger than any settings file")
            << (QByteArray("[Database Settings]\nuser_name=BOB\n") + QByteArray(2 << 20, ';'))
            << defaults;
        // Its content is unused: settingsFile sees this tag and creates a directory at the vq.ini
        // path instead of writing a file.
        QTest::addRow("a folder in its place") << QByteArray() << defaults;
        // A value of only spaces, or an empty one, neither replaces the default user nor adds a
        // role.
        QTest::addRow("blank values")
            << QByteArray("[Database Settings]\nuser_name=  \nsql_role=\n") << defaults;
        // A database key that names a server is appended after the defaults, unchanged.
        QTest::addRow("a server database")
            << QByteArray("[Database Settings]\ndatabase=dbhost/3051:/srv/vq/vq.fdb\n")
            << QStringList{QStringLiteral("user_name=SYSDBA"), QStringLiteral("lc_ctype=UTF8"),
                           QStringLiteral("database=dbhost/3051:/srv/vq/vq.fdb")};
        QTest::addRow("a server database, inet form")
            << QByteArray("[Database Settings]\ndatabase=inet://dbhost:3051/srv/vq/vq.fdb\n")
            << QStringList{QStringLiteral("user_name=SYSDBA"), QStringLiteral("lc_ctype=UTF8"),
                           QStringLiteral("database=inet://dbhost:3051/srv/vq/vq.fdb")};
        // The colon after a single letter is a drive, not a host, so this value counts as a local
        // path and is dropped like any other local database value.
        QTest::addRow("a drive letter is no server")
            << QByteArray("[Database Settings]\ndatabase=C:\\data\\vq.410\n") << defaults;
        // CRLF line ends are read too; user_name replaces the default in its own place, sql_role
        // is appended at the end, and the local database path is dropped.
        QTest::addRow("replaces and adds")
            << QByteArray(
                   "[Database "
                   "Settings]\r\ndatabase=/elsewhere.fdb\r\nuser_name=BOB\r\nsql_role=ADMIN\r\n")
            << QStringList{QStringLiteral("user_name=BOB"), QStringLiteral("lc_ctype=UTF8"),
                           QStringLiteral("sql_role=ADMIN")};
    }
    void settingsFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        const QString ini = dir.path() + QStringLiteral("/vq.ini");
        // The two tags that need no written file are chosen by name: one puts a folder where the
        // file would be, and "missing" writes nothing so the path does not exist.
        if (qstrcmp(QTest::currentDataTag(), "a folder in its place") == 0) {
            QVERIFY(QDir().mkpath(ini));
        } else if (qstrcmp(QTest::currentDataTag(), "missing") != 0) {
            QFile f(ini);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        // The same starting list as the data rows' defaults, so each expected list compares
        // directly.
        QStringList params{QStringLiteral("user_name=SYSDBA"), QStringLiteral("lc_ctype=UTF8")};
        DatabaseIni::apply(ini, params);
        QCOMPARE(params, expected);
    }

    // A password written in the settings file leaves it for the keyring; where no keyring
    // keeps it, the file stays as it is but private.
    void passwordLeavesTheSettingsFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("keyringKeeps");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QByteArray>("fileAfter");
        // The [Other] section has a password line too; the Moved row's expected bytes keep it, so
        // only the line inside [Database Settings] may be taken out.
        const QByteArray withPassword = "[Other]\npassword=x\n[Database Settings]\n"
                                        "database=srv:/db/vq.fdb\nuser_name=marie\n"
                                        "password=s3cret\nlc_ctype=UTF8\n";
        QTest::addRow("moved to the keyring")
            << withPassword << true << int(DatabaseIni::PasswordMove::Moved)
            << QByteArray("[Other]\npassword=x\n[Database Settings]\n"
                          "database=srv:/db/vq.fdb\nuser_name=marie\nlc_ctype=UTF8\n");
        // When the store reports failure the bytes stay identical; the test then checks separately
        // that group and other lost their read bits.
        QTest::addRow("no keyring: kept, private")
            << withPassword << false << int(DatabaseIni::PasswordMove::KeptInFile) << withPassword;
        QTest::addRow("no password") << QByteArray("[Database Settings]\nuser_name=marie\n") << true
                                     << int(DatabaseIni::PasswordMove::NoPassword)
                                     << QByteArray("[Database Settings]\nuser_name=marie\n");
    }
    void passwordLeavesTheSettingsFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, keyringKeeps);
        QFETCH(int, outcome);
        QFETCH(QByteArray, fileAfter);
        QTemporaryDir dir;
        const QString ini = dir.path() + QStringLiteral("/vq.ini");
        {
            QFile f(ini);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        // Group and other read bits are set before the call so the KeptInFile case can show that
        // movePasswordOut removes them.
        QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ReadOther | QFileDevice::ReadGroup);
        QHash<QString, QString> keyring;
        // store files the password in the local hash under keyringKey(db, user) and reports
        // success, or reports failure and files nothing when keyringKeeps is false.
        const auto store = [&](const QString& db, const QString& user, const QString& pw) {
            if (!keyringKeeps) return false;
            keyring.insert(DatabaseIni::keyringKey(db, user), pw);
            return true;
        };
        QCOMPARE(int(DatabaseIni::movePasswordOut(ini, store)), outcome);
        QFile f(ini);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), fileAfter);
        if (outcome == int(DatabaseIni::PasswordMove::KeptInFile))
            QCOMPARE(QFile::permissions(ini) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                     QFileDevice::Permissions());
        // The remaining checks need a password in the hash, so they run only for the Moved
        // outcome.
        if (outcome != int(DatabaseIni::PasswordMove::Moved)) return;

        // the next start finds it in the keyring, for that server and user only
        QCOMPARE(keyring.value(DatabaseIni::keyringKey(QStringLiteral("srv:/db/vq.fdb"),
                                                       QStringLiteral("MARIE"))),
                 QStringLiteral("s3cret"));
        // storedPassword is a global hook that apply consults; it is reset to nullptr straight
        // after so later tests run with no keyring.
        DatabaseIni::storedPassword = [&](const QString& db, const QString& user) {
            return keyring.value(DatabaseIni::keyringKey(db, user));
        };
        QStringList params{QStringLiteral("user_name=SYSDBA"), QStringLiteral("lc_ctype=UTF8")};
        DatabaseIni::apply(ini, params);
        DatabaseIni::storedPassword = nullptr;
        QVERIFY2(params.contains(QStringLiteral("password=s3cret")),
                 qPrintable(params.join(QLatin1Char(','))));
        // The password found through the hook reaches the password field of the connection
        // parameters built from the list.
        QCOMPARE(DatabaseIni::toConnectParams(params).password, QStringLiteral("s3cret"));
    }

    // The database key in vq.ini never chooses the file: CheminBD is still data/vq.410 beside bin,
    // and connecting succeeds although the key names a file that does not exist.
    void databaseKeyNeverDecides()
    {
        Install inst;
        inst.writeIni("[Database Settings]\ndatabase=/nonexistent/other.fdb\n");
        TqzDM dm(inst.bin);
        // cleanPath makes the comparison independent of dot segments or doubled separators in
        // either path.
        QCOMPARE(dm.CheminBD(), QDir::cleanPath(inst.dbPath));
        QVERIFY(dm.ConnecterBD(dm.CheminBD()));
        QVERIFY(!dm.connectError());
    }

    // With nothing at data/vq.410, CheminBD gives an empty string rather than a path to a missing
    // file.
    void missingDatabaseFile()
    {
        Install inst;
        QFile::remove(inst.dbPath);
        TqzDM dm(inst.bin);
        QCOMPARE(dm.CheminBD(), QString());
    }

    void unusableDatabaseFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Both contents must fail as "not a database" and never be reported as a file in use.
        QTest::addRow("not a database") << QByteArray(50000, 'z');
        QTest::addRow("empty file") << QByteArray();
    }
    void unusableDatabaseFile()
    {
        QFETCH(QByteArray, content);
        Install inst;
        QFile f(inst.dbPath);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        TqzDM dm(inst.bin);
        QVERIFY(!dm.ConnecterBD(dm.CheminBD()));
        QVERIFY(dm.connectError());
        QVERIFY2(!dm.connectError()->isFileInUse(), qPrintable(dm.connectError()->text()));
        QString codes;
        // The numeric codes are only gathered for the failure message, next to the engine's text.
        for (int c : dm.connectError()->codes())
            codes += QLatin1Char(' ') + QString::number(c);
        // told by the codes, whatever language the engine's text is in
        QVERIFY2(dm.connectError()->isNotDatabase(), qPrintable(dm.connectError()->text() + codes));
        // A failed attach leaves the module's database object unconnected.
        QVERIFY(!dm.qzDatabase()->isConnected());
    }

    void fileHeldByAnotherCopy()
    {
        Install inst;
        // The holder is this same test program in --hold mode, see main; its error output is
        // forwarded to this process.
        QProcess holder;
        holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        holder.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--hold"), inst.dbPath});
        // The child prints only after its attach succeeded, so once output is ready the file is
        // held before TqzDM tries it; the wait gives up after 30000 ms.
        QVERIFY(holder.waitForReadyRead(30000)); // it printed once attached
        {
            // dm sits in its own block so it is destroyed before the holder is killed.
            TqzDM dm(inst.bin);
            QVERIFY(!dm.ConnecterBD(dm.CheminBD()));
            QVERIFY(dm.connectError());
            // told by the error code, whatever language the engine's text is in
            QVERIFY2(dm.connectError()->isFileInUse(), qPrintable(dm.connectError()->text()));
            QVERIFY(!dm.qzDatabase()->isConnected());
        }
        // Killing and then waiting lets the child release the file before Install removes the
        // folder.
        holder.kill();
        holder.waitForFinished();
    }

    // TerminerApp is called with no ConnecterBD before it and must leave nothing connected.
    void terminerAppWithoutConnectionDoesNothing()
    {
        Install inst;
        TqzDM dm(inst.bin);
        dm.TerminerApp();
        QVERIFY(!dm.qzDatabase()->isConnected());
    }

    // No connection is made: RemplacerSQL only sets the text, one line per argument in order, and
    // leaves the dataset closed.
    void remplacerSql()
    {
        Install inst;
        TqzDM dm(inst.bin);
        dm.RemplacerSQL(dm.FormateurDS, QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
        QCOMPARE(dm.FormateurDS->sql().size(), 1);
        dm.RemplacerSQL(dm.FormateurDS, QStringLiteral("SELECT 1 FROM RDB$DATABASE"),
                        QStringLiteral("WHERE 1 = 1"));
        QCOMPARE(dm.FormateurDS->sql(), (QStringList{QStringLiteral("SELECT 1 FROM RDB$DATABASE"),
                                                     QStringLiteral("WHERE 1 = 1")}));
        QVERIFY(!dm.FormateurDS->isActive());
    }

    void nouvelleRequeteGivesDistinctQueries()
    {
        Install inst(QStringLiteral(VQ_DEMO_DB));
        TqzDM dm(inst.bin);
        QVERIFY(dm.ConnecterBD(dm.CheminBD()));
        // Giving MaSource a parent outside the module shows that NouvelleRequete leaves the first
        // query alive and still open.
        QObject grid; // stands for the grid that adopts the first query
        dm.NouvelleRequete();
        // QPointer turns null if the dataset is deleted, so QVERIFY(first) fails if the second
        // NouvelleRequete destroyed it.
        QPointer<Dataset> first = dm.MaRequete;
        dm.MaSource->setParent(&grid);
        dm.RemplacerSQL(first, QStringLiteral("SELECT * FROM \"tblSallesFormation\""));
        first->open();
        const int rows = first->rowCount();
        QVERIFY(rows > 0);
        dm.NouvelleRequete();
        QVERIFY(dm.MaRequete != first);
        QVERIFY(first);
        QCOMPARE(first->rowCount(), rows);
        dm.TerminerApp();
    }

    void everyDatasetOpensOnTheDemoFile()
    {
        Install inst(QStringLiteral(VQ_DEMO_DB));
        TqzDM dm(inst.bin);
        QVERIFY(dm.ConnecterBD(dm.CheminBD()));
        // fb::Error is caught so the failure names the dataset that would not open along with the
        // engine's text, instead of ending the test run.
        for (Dataset* ds : dm.datasets()) {
            try {
                ds->open();
            } catch (const fb::Error& e) {
                QFAIL(qPrintable(ds->objectName() + QStringLiteral(": ") + e.text()));
            }
        }
        QVERIFY(dm.SeminairesDS->rowCount() > 0);
        QVERIFY(dm.EntrepriseDS->isActive());
        dm.TerminerApp();
        QVERIFY(!dm.qzDatabase()->isConnected());
    }

    void participantPostShowsInClassListAtOnce()
    {
        Install inst;
        {
            // The seed rows go in through a connection of their own, closed at the end of the
            // block before TqzDM attaches.
            fb::Connection c;
            c.attach(inst.dbPath);
            fb::runScript(c, QStringLiteral("INSERT INTO \"tblSeminaires\" (\"NomCours\", "
                                            "\"DateDebut\") VALUES ('Excel', CURRENT_DATE);"
                                            "INSERT INTO \"tblEntreprise\" (\"NoSeminaire\", "
                                            "\"NomEntreprise\") VALUES (1, 'ACME');"));
        }
        TqzDM dm(inst.bin);
        QVERIFY(dm.ConnecterBD(dm.CheminBD()));
        // Masters are opened before their details so that insert on ParticipantsDS can take
        // NoEntreprise 1 from the current company row.
        dm.SeminairesDS->open();
        dm.EntrepriseDS->open();
        dm.ParticipantsDS->open();
        dm.VueSeminaireDS->setParam(QStringLiteral("NoSeminaire"), 1);
        dm.VueSeminaireDS->open();
        QCOMPARE(dm.VueSeminaireDS->rowCount(), 0);
        dm.ParticipantsDS->insert();
        QCOMPARE(dm.ParticipantsDS->value(QStringLiteral("NoEntreprise")).toInt(),
                 1); // from the master
        dm.ParticipantsDS->setValue(QStringLiteral("NomCompletParticipant"),
                                    QStringLiteral("Anne Roy"));
        dm.ParticipantsDS->post();
        // The class list shows the new participant right after post, without being reopened.
        QCOMPARE(dm.VueSeminaireDS->rowCount(), 1);
        QCOMPARE(dm.VueSeminaireDS->value(QStringLiteral("NomCompletParticipant")).toString(),
                 QStringLiteral("Anne Roy"));
        // A second attachment with its own transaction counts the row, so post has committed it
        // and not only kept it in the module.
        fb::Connection other;
        other.attach(inst.dbPath);
        fb::Transaction tx(other, fb::TxOptions::browse());
        fb::Statement st(other);
        st.prepare(tx, QStringLiteral("SELECT COUNT(*) FROM \"tblParticipants\""));
        st.open(tx);
        QVERIFY(st.fetch());
        QCOMPARE(st.value(0).toInt(), 1);
    }

    void taxRule_data()
    {
        QTest::addColumn<QVariant>("ht");
        QTest::addColumn<QVariant>("a");
        QTest::addColumn<QVariant>("b");
        QTest::addColumn<double>("taxA");
        QTest::addColumn<double>("taxB");
        QTest::addColumn<double>("total");
        // each tax is rounded once to the cent, half away from zero; the total adds them
        QTest::addRow("100 at 7 and 7.5, tax B 8.025 to 8.03")
            << QVariant(100) << QVariant(7) << QVariant(7.5) << 7.0 << 8.03 << 115.03;
        // Tax B is taken on the amount plus tax A: 250 × 5% = 12.5, then 262.5 × 9.975% =
        // 26.184375, rounded to 26.18, total 250 + 12.5 + 26.18 = 288.68; the row above works the
        // same way, 107 × 7.5% = 8.025 rounded to 8.03.
        QTest::addRow("250 at 5 and 9.975, tax B 26.184375 to 26.18")
            << QVariant(250) << QVariant(5) << QVariant(9.975) << 12.5 << 26.18 << 288.68;
        // A typed text amount is rounded first, 12.345 to 12.35, and the tax is taken on that:
        // 1.235 to 1.24, total 12.35 + 1.24 = 13.59.
        QTest::addRow("12.345 typed is 12.35, its tax 1.235 is 1.24")
            << QVariant(QStringLiteral("12.345")) << QVariant(10) << QVariant() << 1.24 << 0.0
            << 13.59;
        QTest::addRow("a credit rounds away from zero too")
            << QVariant(-12.345) << QVariant(10) << QVariant() << -1.24 << 0.0 << -13.59;
        // An empty rate counts as zero, so tax B is taken on 100 + 0: 10, total 110.
        QTest::addRow("rate left empty")
            << QVariant(100) << QVariant() << QVariant(10) << 0.0 << 10.0 << 110.0;
        // With no amount every figure is zero, whatever the rates.
        QTest::addRow("amount left empty")
            << QVariant() << QVariant(5) << QVariant(10) << 0.0 << 0.0 << 0.0;
    }
    void taxRule()
    {
        QFETCH(QVariant, ht);
        QFETCH(QVariant, a);
        QFETCH(QVariant, b);
        QFETCH(double, taxA);
        QFETCH(double, taxB);
        QFETCH(double, total);
        Install inst;
        TqzDM dm(inst.bin);
        QVERIFY(dm.ConnecterBD(dm.CheminBD()));
        Dataset* ds = dm.DepensesDS;
        ds->open();
        ds->insert();
        // The computed columns are read before post, as the user types, and again after refresh
        // from the stored row; both must agree.
        ds->setValue(QStringLiteral("MontantHT"), ht);
        ds->setValue(QStringLiteral("TauxTaxesA"), a);
        ds->setValue(QStringLiteral("TauxTaxesB"), b);
        QCOMPARE(ds->value(QStringLiteral("MontantTaxesA")).toDouble(), taxA);
        QCOMPARE(ds->value(QStringLiteral("MontantTaxesB")).toDouble(), taxB);
        QCOMPARE(ds->value(QStringLiteral("TotalTTC")).toDouble(), total);
        ds->post(); // and read back from the stored row: the same figures
        ds->refresh();
        QCOMPARE(ds->value(QStringLiteral("MontantTaxesA")).toDouble(), taxA);
        QCOMPARE(ds->value(QStringLiteral("MontantTaxesB")).toDouble(), taxB);
        QCOMPARE(ds->value(QStringLiteral("TotalTTC")).toDouble(), total);
    }

    void languageStorage()
    {
        Install inst(QStringLiteral(VQ_DEMO_DB));
        TqzDM dm(inst.bin);
        QVERIFY(dm.ConnecterBD(dm.CheminBD()));
        // the demo centre has no stored language: the dispatcher's is returned, nothing written
        QCOMPARE(dm.LireLangue(), int(cat::English));
        QVERIFY(dm.CFormationDS->value(QStringLiteral("CodeLangue")).isNull());
        // ChangerLangue only switches the catalogue strings; EcrireLangue is what stores the
        // choice in the database.
        dm.ChangerLangue(cat::French);
        QCOMPARE(cat::strException, QStringLiteral("Une erreur inattendue s'est produite"));
        dm.EcrireLangue(cat::French);
        dm.TerminerApp();
        // A second module on the same install, built after TerminerApp, reads back the stored
        // language.
        TqzDM again(inst.bin);
        QVERIFY(again.ConnecterBD(again.CheminBD()));
        QCOMPARE(again.LireLangue(), int(cat::French));
        again.ChangerLangue(cat::English);
        QCOMPARE(cat::strException, QStringLiteral("An unexpected error occurs"));
    }

    void catalogueFallbacks()
    {
        Dictionary d;
        // An empty French text falls back to the English one, while an entry removed from the
        // dictionary becomes an empty string.
        d.setText(QStringLiteral("strException"), cat::French, QString());
        d.remove(QStringLiteral("strRuptureStock"));
        d.updateStrings(cat::French);
        QCOMPARE(cat::strException, QStringLiteral("An unexpected error occurs"));
        QCOMPARE(cat::strRuptureStock, QString());
        QCOMPARE(cat::strNomLogiciel, QStringLiteral("Velmarin qz Zadaruvorud "));
        // A freshly built Dictionary has the removed entry again.
        Dictionary().updateStrings(cat::English);
        QCOMPARE(cat::strRuptureStock, QStringLiteral("Stock has run out"));
        // The database name is kept relative to bin, the same layout Install builds.
        QCOMPARE(cat::localPath(cat::strDatabaseName), QStringLiteral("../data/vq.410"));
    }
};

int main(int argc, char** argv)
{
    // Checked before QCoreApplication and QTest see the arguments; this copy never returns and
    // ends only when the parent kills it.
    if (argc == 3 && qstrcmp(argv[1], "--hold") == 0) {
        // a second running copy holding the database file
        fb::Connection c;
        c.attach(QString::fromLocal8Bit(argv[2]));
        // The parent waits for this line; flushing sends it at once rather than when the buffer
        // fills.
        std::fputs("attached\n", stdout);
        std::fflush(stdout);
        for (;;)
            QThread::sleep(1);
    }
    // Otherwise the usual test run; main is written out rather than QTEST_MAIN so the hold mode
    // above can come first.
    QCoreApplication app(argc, argv);
    TstDataModule t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_datamodule.moc"
