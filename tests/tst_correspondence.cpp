/*
 * Tests the correspondence module: letter templates, certificates merged for each participant and
 * then printed, and e-mail sent to a local SMTP peer. The peer runs as a Python process and
 * records each session to a JSON-lines file. Env builds the seeded database, gives each panel a
 * layout and the named frames the module fills, installs the module, opens the class list of
 * seminar 1 and shows the seminar panel; tests then drive widgets by object name. The mail tests
 * start a Peer in a chosen mode, save the server and sender through reglages and click a send
 * button. They then compare the recorded dialog messages with the peer's sessions and with the
 * sent-mail table, read through another connection. Printed PDFs are read back with pdftotext, and
 * tests skip when python3, aiosmtpd or pdftotext is missing.
 */
#include "AdministrationModule.h"
#include "AttestationPage.h"
#include "Catalogue.h"
#include "ContactsModule.h"
#include "CorrespondanceModule.h"
#include "EnvoiEmail.h"
#include "Fusion.h"
#include "Grid.h"
#include "Lettres.h"
#include "LettresPages.h"
#include "LookupBox.h"
#include "ModelesPage.h"
#include "ModuleHost.h"
#include "Navigator.h"
#include "RecordInspector.h"
#include "RichTextEditor.h"
#include "SeminairesModule.h"
#include "SeminarFixture.h"
#include "SmtpClient.h"
#include "TestDb.h"
#include "Trousseau.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// Templates, letters, certificates with their merge, and e-mail through a real SMTP peer.
namespace {

// One seminar starting in ten days with two companies and one participant each; a contact,
// an employee and a letter to them; templates; a course plan; the centre without a mail
// server (each test names the one it uses).
QString centre()
{
    // The first company has a contact address and the second has none, and the first participant
    // has HTML remarks. Two templates are seeded: one whose text is two lines joined by a newline
    // character, and one with a NULL text, which the template tests use to clear a letter. The
    // seminar begins ten days after the current date.
    return QStringLiteral(
        "INSERT INTO \"tblCFormation\" (\"NomCentre\", \"EmailServiceClient\", \"SujetEmail\") "
        "VALUES ('Centre Alpha', 'service@alpha.example', 'Votre inscription');"
        "INSERT INTO \"tblSeminaires\" (\"CodeCours\", \"NomCours\", \"TitreCours\", "
        "\"DateDebut\") VALUES ('XL-1', 'Excel', 'Excel - Initiation', CURRENT_DATE + 10);"
        "INSERT INTO \"tblEntreprise\" (\"NoSeminaire\", \"NomEntreprise\", \"EmailContact\") "
        "VALUES (1, 'Norvalis', 'rh@norvalis.example');"
        "INSERT INTO \"tblEntreprise\" (\"NoSeminaire\", \"NomEntreprise\") VALUES (1, 'Boreal');"
        "INSERT INTO \"tblParticipants\" (\"NoEntreprise\", \"NomCompletParticipant\", "
        "\"Remarques\") VALUES (1, 'Ana Roy', '<html><body><p><b>Bravo</b> Ana</p></body></html>');"
        "INSERT INTO \"tblParticipants\" (\"NoEntreprise\", \"NomCompletParticipant\") "
        "VALUES (2, 'Luc Dion');"
        "INSERT INTO \"tblContacts\" (\"NomComplet\", \"EmailContact\") VALUES ('Lea Petit', "
        "'lea@petit.example');"
        "INSERT INTO \"tblPersonnel\" (\"NomComplet\", \"Email\") VALUES ('Marc Blanc', "
        "'marc@alpha.example');"
        "INSERT INTO \"tblCorresPersonnel\" (\"NoMatricule\", \"Objet\") VALUES (1, 'Horaire');"
        "INSERT INTO \"tblModeles\" (\"NomModele\", \"Modele\") VALUES ('Lettre', 'Bonjour,' || "
        "ASCII_CHAR(10) || 'voici la suite.');"
        "INSERT INTO \"tblModeles\" (\"NomModele\", \"Modele\") VALUES ('Vide', NULL);"
        "INSERT INTO \"tblPlanCours\" (\"CodePlanCours\", \"Syllabus\") VALUES ('PLAN-XL', "
        "'Plan du cours Excel');");
}

// Ten more participants of Norvalis with addresses of their own, so that the class counts
// twelve: Ana Roy (no address: her company's contact), Luc Dion (no address, nor has his
// company), and p1 to p10 (one of them, Zoé Refus, at an address a peer may refuse).
QString classeDeDouze()
{
    // Adds ten participants of company 1 to the seed, so with the two seeded participants the
    // class counts twelve. Number 5 gets its own name and an address in another domain, which the
    // reject-some peer refuses. The others get numbered addresses in the class domain, such as
    // participant 3's, which the batch test looks for.
    QString sql;
    for (int i = 1; i <= 10; ++i) {
        const QString nom =
            i == 5 ? QStringLiteral("Zo\u00e9 Refus") : QStringLiteral("Participant %1").arg(i);
        const QString adresse = i == 5 ? QStringLiteral("refuse@x.example")
                                       : QStringLiteral("p%1@class.example").arg(i);
        sql += QStringLiteral("INSERT INTO \"tblParticipants\" (\"NoEntreprise\", "
                              "\"NomCompletParticipant\", \"EmailParticipant\") VALUES (1, '%1', "
                              "'%2');")
                   .arg(nom, adresse);
    }
    return sql;
}

// Returns the path of the interpreter, or an empty string when none is found; the peer tests turn
// that empty string into a skip.
QString python()
{
    // the system's interpreter, which has the distribution's mail modules
    if (QFile::exists(QStringLiteral("/usr/bin/python3")))
        return QStringLiteral("/usr/bin/python3");
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// The SMTP peer, in a process of its own; it records each session.
class Peer
{
public:
    explicit Peer(const QString& mode, const QStringList& options = {})
    {
        m_record = m_dir.filePath(QStringLiteral("sessions.jsonl"));
        // Starts the peer script with its mode, the record file and any extra options. The peer is
        // expected to print its listening port as its first line of output.
        m_proc.start(python(), QStringList{QStringLiteral(VQ_SMTP_PEER), mode, m_record} + options);
        // If no line arrives within ten seconds the port stays 0 and ok() reports failure, which
        // the tests check before they use server().
        if (m_proc.waitForReadyRead(10000)) m_port = m_proc.readLine().trimmed().toInt();
    }
    ~Peer() { stop(); }
    void stop()
    {
        // Does nothing once the process has ended. Otherwise it kills the process and waits; the
        // "nobody listens" case uses this to keep a known port with nothing listening on it.
        if (m_proc.state() == QProcess::NotRunning) return;
        m_proc.kill();
        m_proc.waitForFinished();
    }
    bool ok() const { return m_port > 0; }
    // Host and port in the "host:port" form that SmtpClient::parseServer accepts.
    QString server() const { return QStringLiteral("127.0.0.1:") + QString::number(m_port); }
    // The peer's own certification authority (the TLS modes).
    QString caFile() const { return m_dir.filePath(QStringLiteral("ca.pem")); }
    QList<QJsonObject> sessions() const
    {
        // Reads the whole record file again on each call, one JSON object per non-blank line; a
        // missing file gives an empty list. Because of that, QTRY_COMPARE on its size keeps
        // polling until a late session has been written.
        QList<QJsonObject> out;
        QFile f(m_record);
        if (!f.open(QIODevice::ReadOnly)) return out;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (!line.trimmed().isEmpty()) out << QJsonDocument::fromJson(line).object();
        return out;
    }

private:
    // The record file and the CA file live in this temporary directory, which goes away with the
    // Peer.
    QTemporaryDir m_dir;
    QString m_record;
    QProcess m_proc;
    int m_port = 0;
};

// The python check comes after the peer is constructed but before its start is checked, so a
// missing interpreter skips the test instead of failing it.
#define START_PEER(peer, mode)                                                                     \
    Peer peer(QStringLiteral(mode));                                                               \
    if (python().isEmpty()) QSKIP("python3 is needed for the SMTP peer");                          \
    QVERIFY2(peer.ok(), "the SMTP peer did not start")

QStringList commands(const QJsonObject& session)
{
    QStringList out;
    // The session's recorded commands, in order; a session with no "commands" key gives an empty
    // list.
    for (const auto& v : session.value(QStringLiteral("commands")).toArray())
        out << v.toString();
    return out;
}

// The letter pages in frames named as the module pages name them.
struct Env
{
    SeminarFixture f;
    QWidget pnlSeminaires, pnlContacts, pnlPersonnel, pnlParametres;
    CorrespondanceModule mod;
    // The extra SQL runs after centre()'s inserts and before the module is installed, so install
    // sees the database it describes.
    explicit Env(const QString& more = QString()) : f(centre() + more)
    {
        // Each panel needs a layout because the frames below are added to it.
        for (QWidget* p : {&pnlSeminaires, &pnlContacts, &pnlPersonnel, &pnlParametres})
            new QVBoxLayout(p);
        // The module looks these frames up by name on the panels it is given and puts its pages
        // inside them.
        for (auto [panel, name] : {std::pair{&pnlSeminaires, "TabAttestationFormation"},
                                   std::pair{&pnlSeminaires, "TabConfirmationCours"},
                                   std::pair{&pnlContacts, "TabCorrespondanceContact"},
                                   std::pair{&pnlPersonnel, "TabCorrespondance1"}}) {
            auto* frame = new QWidget(panel);
            frame->setObjectName(QString::fromLatin1(name));
            new QVBoxLayout(frame);
            panel->layout()->addWidget(frame);
        }
        mod.install(f.dm.get(), &pnlSeminaires, &pnlContacts, &pnlPersonnel, &pnlParametres);
        // the class list of the seminar, as the seminar page loads it
        dm()->VueSeminaireDS->close();
        dm()->VueSeminaireDS->setParam(QStringLiteral("NoSeminaire"), 1);
        dm()->VueSeminaireDS->open();
        // A sized, shown window gives grid cells real rectangles to click, and makes isVisible
        // meaningful for the notice label.
        pnlSeminaires.resize(1000, 900);
        pnlSeminaires.show();
    }
    TqzDM* dm() { return f.dm.get(); }
    RecordingDialogs& dlg() { return f.dlg; }
    template <class W> W* find(const char* name)
    {
        // Returns the first match across the four panels, in this order, or null.
        for (QWidget* p : {&pnlSeminaires, &pnlContacts, &pnlPersonnel, &pnlParametres})
            if (W* w = p->findChild<W*>(QString::fromLatin1(name))) return w;
        return nullptr;
    }
    // The centre's settings, saved as the settings page saves them.
    void reglages(const QString& server, const QString& nom = QStringLiteral("Centre Alpha"),
                  const QString& service = QStringLiteral("service@alpha.example"),
                  const QString& sujet = QStringLiteral("Votre inscription"),
                  const QString& securite = QStringLiteral("NONE"), const QString& user = {},
                  const QString& ca = {})
    {
        // Writes each setting into the centre's record, then posts it. An empty user or CA file
        // becomes NULL. A null name or subject QString also becomes NULL, while an empty but
        // non-null one stays an empty string; so passing QString() as the subject stores a NULL
        // subject.
        Dataset* ds = dm()->CFormationDS;
        ds->setValue(QStringLiteral("MailServer"), server);
        ds->setValue(QStringLiteral("MailSecurite"), securite);
        ds->setValue(QStringLiteral("MailUtilisateur"), user.isEmpty() ? QVariant() : user);
        ds->setValue(QStringLiteral("MailFichierAC"), ca.isEmpty() ? QVariant() : ca);
        ds->setValue(QStringLiteral("NomCentre"), nom.isNull() ? QVariant() : QVariant(nom));
        ds->setValue(QStringLiteral("EmailServiceClient"), service);
        ds->setValue(QStringLiteral("SujetEmail"), sujet.isNull() ? QVariant() : QVariant(sujet));
        // Posting saves the record, so the next send reads these values; the every-send test
        // relies on this.
        ds->post();
    }
    void cliquer(const char* bouton)
    {
        QPushButton* b = find<QPushButton>(bouton);
        QVERIFY2(b, bouton);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Opens a picker's list and closes it on an entry with Return, or with Escape.
    void choisir(const char* picker, const QString& entry)
    {
        // Picks an entry the way a user does: opens the list, then presses Return on the entry's
        // row, or Escape when the entry is a null QString.
        auto* box = find<LookupBox>(picker);
        QVERIFY2(box, picker);
        // The spy counts the box's closeUp signal, the point at which the module acts on a choice.
        QSignalSpy closed(box, &LookupBox::closeUp);
        box->showPopup();
        if (entry.isNull()) {
            QTest::keyClick(box->view(), Qt::Key_Escape);
        } else {
            const int i = box->findText(entry);
            QVERIFY2(i >= 0, qPrintable(entry));
            // The row is selected in the box's model column so that Return chooses it.
            box->view()->setCurrentIndex(box->model()->index(i, box->modelColumn()));
            QTest::keyClick(box->view(), Qt::Key_Return);
        }
        // The helper waits for exactly one closeUp, then processes pending events so that anything
        // queued by the close has run before the test reads the editor.
        QTRY_COMPARE(closed.count(), 1);
        QCoreApplication::processEvents();
    }
    RichTextEditor* editeur(const char* name) { return find<RichTextEditor>(name); }
    QString texte(const char* editor) { return editeur(editor)->document()->toPlainText(); }
    // Double-clicks a row of a grid.
    void doubleCliquer(const char* grid, int row)
    {
        Grid* g = find<Grid>(grid);
        QVERIFY2(g, grid);
        // The grid row is made current first, so the view's current index is a cell of that row.
        g->setCurrentRow(row);
        QAbstractItemView* v = g->view();
        const QRect r = v->visualRect(v->currentIndex());
        // A single click comes before the double click, since a real double click starts with one
        // press.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Double-clicks the field of this column in the field list, as the user inserts it.
    void insererChamp(const QString& column, const char* liste = "LstChamps")
    {
        auto* list = find<QListWidget>(liste);
        QVERIFY(list);
        QListWidgetItem* item = nullptr;
        for (int i = 0; i < list->count() && !item; ++i)
            if (list->item(i)->data(Qt::UserRole).toString() == column) item = list->item(i);
        QVERIFY2(item, qPrintable(column));
        // Scrolling first makes the item's rectangle on screen valid for the clicks.
        list->scrollToItem(item);
        const QRect r = list->visualItemRect(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    // The row of the class list showing this participant.
    int ligneParticipant(const QString& nom)
    {
        Dataset* vue = dm()->VueSeminaireDS;
        // Every row is fetched so the scan covers the whole class; the helper returns -1 when the
        // name is absent.
        vue->fetchAll();
        for (int r = 0; r < vue->rowCount(); ++r)
            if (vue->value(r, QStringLiteral("NomCompletParticipant")).toString() == nom) return r;
        return -1;
    }
};

// The text of each page of a PDF.
QStringList pagesPdf(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // Waits up to thirty seconds; if the tool cannot run there is no output and the list is empty.
    p.waitForFinished(30000);
    // pdftotext ends each page with a form feed, so splitting on form feeds gives one piece per
    // page plus an empty last piece, which is removed.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// Skips the test rather than failing it when pdftotext is not installed.
#define NEED_PDFTOTEXT()                                                                           \
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())                     \
    QSKIP("pdftotext is needed to read printed pages")

// What the print dialog answers: a PDF file, copies, collate and page range.
std::function<void(QPrinter*)> versPdf(const QString& path, int copies = 1, bool collate = true,
                                       int from = 0, int to = 0)
{
    // The returned function is what the recorded print dialog applies to the printer: PDF output
    // to the path, the copy count, collation and the page range. From and to both 0 mean every
    // page.
    return [=](QPrinter* p) {
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(path);
        p->setCopyCount(copies);
        p->setCollateCopies(collate);
        p->setFromTo(from, to);
    };
}

} // namespace

// Every test builds its own Env or fixture and, for mail, its own Peer processes, so sessions and
// recorded messages start empty.
class TstCorrespondence : public QObject
{
    Q_OBJECT
private slots:
    // The failure test shortens the SMTP step timeout to 1500 ms; putting the default back before
    // each test keeps that from reaching the others.
    void init() { SmtpClient::stepTimeoutMs = SmtpClient::defaultStepTimeoutMs; }
    void cleanup()
    {
        // The date-field test replaces the letters' clock; the real clock is put back after every
        // test.
        lettres::horloge = [] { return QDateTime::currentDateTime(); };
    }

    // --- e-mail

    void confirmationSpeaksTheProtocolAndArrivesIntact()
    {
        // In "ok" mode the peer accepts everything and records the session.
        START_PEER(peer, "ok");
        Env e;
        // Security defaults to NONE, so no encryption or sign-in commands are expected.
        e.reglages(peer.server());
        RichTextEditor* ed = e.editeur("CorrespondanceEntreprise");
        QVERIFY(ed);
        // The lines that start with one or two dots test dot handling, and the bold, accented line
        // tests plain-text conversion in UTF-8.
        ed->setHtml(QStringLiteral("<p>Bonjour,</p><p>.point au début</p><p>..deux</p>"
                                   "<p><b>Été</b> à Montréal</p>"));
        // the seminar's two days, for the calendar that goes with the letter
        TestDb::execAt(
            e.f.dbPath,
            QStringLiteral("INSERT INTO \"tblDetailSeminaire\" (\"NoSeminaire\", "
                           "\"DateSeminaire\", \"HreDebut\", \"HreFin\", \"Salle\") "
                           "VALUES (1, CURRENT_DATE + 10, '09:00', '17:00', 'Salle A');"
                           "INSERT INTO \"tblDetailSeminaire\" (\"NoSeminaire\", "
                           "\"DateSeminaire\", \"HreDebut\", \"HreFin\", \"Salle\") "
                           "VALUES (1, CURRENT_DATE + 11, '09:00', '17:00', 'Salle A');"));
        // The confirmation goes to the current company's contact address, here the first
        // company's.
        e.cliquer("btnConfirmationCours");

        // sent without a question, the outcome told
        QCOMPARE(e.dlg().shown, QStringList{QStringLiteral("Message sent successfully")});
        const QList<QJsonObject> s = peer.sessions();
        QCOMPARE(s.size(), 1);
        const QStringList cmds = commands(s[0]);
        // Five commands: EHLO, MAIL FROM, RCPT TO, DATA and QUIT. On a NONE connection there is no
        // STARTTLS or AUTH.
        QCOMPARE(cmds.size(), 5);
        QVERIFY2(cmds[0].startsWith(QStringLiteral("EHLO ")), qPrintable(cmds[0]));
        QCOMPARE(cmds.mid(1), (QStringList{QStringLiteral("MAIL FROM:<service@alpha.example>"),
                                           QStringLiteral("RCPT TO:<rh@norvalis.example>"),
                                           QStringLiteral("DATA"), QStringLiteral("QUIT")}));
        // The From header joins the centre's name and the service address.
        QCOMPARE(s[0][QStringLiteral("from")].toString(),
                 QStringLiteral("Centre Alpha <service@alpha.example>"));
        QCOMPARE(s[0][QStringLiteral("to")].toString(), QStringLiteral("rh@norvalis.example"));
        QCOMPARE(s[0][QStringLiteral("subject")].toString(), QStringLiteral("Votre inscription"));
        QVERIFY(s[0][QStringLiteral("textType")].toString().contains(
            QStringLiteral("charset=UTF-8"), Qt::CaseInsensitive));
        // Each paragraph becomes one line ending in CRLF, with the bold dropped. The lines with
        // leading dots arrive with their dots as typed.
        QCOMPARE(s[0][QStringLiteral("body")].toString(),
                 QStringLiteral("Bonjour,\r\n.point au début\r\n..deux\r\nÉté à Montréal\r\n"));
        // the full stops went doubled on the wire
        QVERIFY(!e.find<QLabel>("lblEnvoiMessageEntreprise")->isVisible());

        // the letter as a PDF, and the seminar's days for the company's calendar: one event
        // per day the seminar has in the database
        const QJsonArray pieces = s[0][QStringLiteral("attachments")].toArray();
        // Two attachments, in this order: the letter as a PDF, then an iCalendar file. The decoded
        // calendar holds 2 VEVENT blocks, one for each detail row inserted above.
        QCOMPARE(pieces.size(), 2);
        QCOMPARE(pieces[0][QStringLiteral("type")].toString(), QStringLiteral("application/pdf"));
        QCOMPARE(pieces[1][QStringLiteral("type")].toString(), QStringLiteral("text/calendar"));
        QVERIFY(pieces[1][QStringLiteral("filename")].toString().endsWith(QStringLiteral(".ics")));
        const QByteArray ics =
            QByteArray::fromBase64(pieces[1][QStringLiteral("base64")].toString().toLatin1());
        QVERIFY2(ics.startsWith("BEGIN:VCALENDAR"), ics.left(80).constData());
        QCOMPARE(ics.count("BEGIN:VEVENT"), 2);
        // The room named in the detail rows appears in the events.
        QVERIFY(ics.contains("Salle A"));
    }

    void aStandardServerTakesTheMessage()
    {
        Peer peer(QStringLiteral("aiosmtpd"));
        // The aiosmtpd mode stands for a standard server; without the module the test is skipped.
        if (!peer.ok()) QSKIP("python3-aiosmtpd is not installed");
        Env e;
        // An accented centre name checks that the From header is encoded on the way and decodes
        // back intact.
        e.reglages(peer.server(), QStringLiteral("Centre Éducatif"));
        e.editeur("CorrespondancePersonnel")
            ->setHtml(QStringLiteral("<p>Bonjour Marc,</p><p>.</p>"));
        // The employee letter goes to the employee's own address.
        e.cliquer("btnCorrespondancePersonnel");
        QCOMPARE(e.dlg().shown, QStringList{QStringLiteral("Message sent successfully")});
        // QTRY_COMPARE polls the record, since this server may write it after it has answered the
        // client.
        QTRY_COMPARE(peer.sessions().size(), 1);
        const QJsonObject s = peer.sessions()[0];
        // This peer records only the envelope commands, MAIL FROM and RCPT TO.
        QCOMPARE(commands(s), (QStringList{QStringLiteral("MAIL FROM:<service@alpha.example>"),
                                           QStringLiteral("RCPT TO:<marc@alpha.example>")}));
        // simplified() evens out whitespace, such as the whitespace of a header folded over
        // several lines.
        QCOMPARE(s[QStringLiteral("from")].toString().simplified(),
                 QStringLiteral("Centre Éducatif <service@alpha.example>"));
        // A paragraph holding only a dot still arrives as a line with a single dot, not as the end
        // of the data.
        QCOMPARE(s[QStringLiteral("body")].toString(), QStringLiteral("Bonjour Marc,\r\n.\r\n"));
    }

    void emptySubjectAndTablesArriveAsPlainLines()
    {
        START_PEER(peer, "ok");
        Env e;
        // Passing QString() as the subject stores NULL. The message must still carry a Subject
        // header, present and empty.
        e.reglages(peer.server(), QStringLiteral("Centre Alpha"),
                   QStringLiteral("service@alpha.example"), QString());
        RichTextEditor* ed = e.editeur("CorrespondancePersonnel");
        // The font family and the font size set on the two paragraphs must not appear in the plain
        // body.
        ed->setHtml(QStringLiteral("<p style='font-family:serif'>Objet</p>"
                                   "<p><span style='font-size:20pt'>Fin</span></p>"));
        // a table between the two paragraphs, as the tool bar inserts one
        QTextCursor c(ed->document()->firstBlock());
        // The table is inserted at the end of the first block, so it lies between the two
        // paragraphs.
        c.movePosition(QTextCursor::EndOfBlock);
        QTextTable* t = c.insertTable(2, 2);
        const char* cells[] = {"Lundi", "9 h", "Mardi", "10 h"};
        for (int i = 0; i < 4; ++i) {
            // Cells are filled row by row: i / 2 is the row and i % 2 the column, so i = 3 is row
            // 1, column 1, holding "10 h". Odd cells are italic.
            QTextCursor cell = t->cellAt(i / 2, i % 2).firstCursorPosition();
            QTextCharFormat f;
            f.setFontItalic(i % 2 == 1);
            cell.insertText(QString::fromLatin1(cells[i]), f);
        }
        e.cliquer("btnCorrespondancePersonnel");
        QCOMPARE(e.dlg().shown, QStringList{QStringLiteral("Message sent successfully")});
        const QList<QJsonObject> s = peer.sessions();
        QCOMPARE(s.size(), 1);
        // Index 2 is RCPT, after EHLO and MAIL FROM, and it names the employee's address.
        QCOMPARE(commands(s[0])[2], QStringLiteral("RCPT TO:<marc@alpha.example>"));
        QVERIFY(s[0][QStringLiteral("hasSubject")].toBool());
        QCOMPARE(s[0][QStringLiteral("subject")].toString(), QString());
        // each paragraph and each cell on a line of its own, without formatting (the empty
        // paragraphs Qt keeps around a table come as empty lines)
        QCOMPARE(
            s[0][QStringLiteral("body")].toString().split(QStringLiteral("\r\n"),
                                                          Qt::SkipEmptyParts),
            (QStringList{QStringLiteral("Objet"), QStringLiteral("Lundi"), QStringLiteral("9 h"),
                         QStringLiteral("Mardi"), QStringLiteral("10 h"), QStringLiteral("Fin")}));
    }

    void headersCannotBeInjectedAndAccentsAreEncoded()
    {
        START_PEER(peer, "ok");
        Env e;
        // The centre name and the subject each carry a CRLF followed by a Bcc line. Both line
        // breaks must be taken out before the text goes into the headers.
        e.reglages(peer.server(), QStringLiteral("Centre Éducatif\r\nBcc: x@evil.example"),
                   QStringLiteral("service@alpha.example"),
                   QStringLiteral("Confirmation — été\r\nBcc: y@evil.example"));
        e.editeur("CorrespondanceEntreprise")->setHtml(QStringLiteral("Texte"));
        e.cliquer("btnConfirmationCours");
        const QList<QJsonObject> s = peer.sessions();
        QCOMPARE(s.size(), 1);
        // The subject keeps all its text with the break removed, so the Bcc text stays inside the
        // Subject header.
        QCOMPARE(s[0][QStringLiteral("subject")].toString(),
                 QStringLiteral("Confirmation — étéBcc: y@evil.example"));
        QCOMPARE(s[0][QStringLiteral("from")].toString().simplified(),
                 QStringLiteral("Centre ÉducatifBcc: x@evil.example <service@alpha.example>"));
        // No line of the raw message begins a Bcc header.
        QVERIFY(!s[0][QStringLiteral("raw")].toString().contains(QStringLiteral("\nBcc:")));
        // Only one RCPT command: the header text added no recipient.
        QCOMPARE(commands(s[0]).filter(QStringLiteral("RCPT")).size(), 1);
    }

    void serverFailuresSayTheMessageFailed_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("why"); // the reason given, with the server's answer
        // why is matched as a prefix of the message shown after the fixed "Fail to send message"
        // heading; the 550 row also checks that the server's answer is quoted.
        QTest::addRow("550 to the recipient")
            << QStringLiteral("reject-rcpt")
            << QStringLiteral("The mail server refused the recipient's address.\n"
                              "The server answered: 550 5.1.1 no such user");
        // The two modes that close the connection share one reason prefix, whatever follows it.
        QTest::addRow("closed after the greeting")
            << QStringLiteral("close") << QStringLiteral("The connection to the mail server");
        QTest::addRow("closed in the middle of the message")
            << QStringLiteral("close-data") << QStringLiteral("The connection to the mail server");
        QTest::addRow("never answers")
            << QStringLiteral("silent") << QStringLiteral("The mail server stopped answering.");
        QTest::addRow("nobody listens")
            << QStringLiteral("stopped")
            << QStringLiteral("No mail server answers at that address and port.");
    }
    void serverFailuresSayTheMessageFailed()
    {
        QFETCH(QString, mode);
        QFETCH(QString, why);
        // For "stopped", a working peer is started only to get a port, then stopped below so that
        // nothing listens there.
        Peer peer(mode == QLatin1String("stopped") ? QStringLiteral("ok") : mode);
        if (python().isEmpty()) QSKIP("python3 is needed for the SMTP peer");
        QVERIFY(peer.ok());
        if (mode == QLatin1String("stopped")) peer.stop();
        // With each step limited to 1.5 s, even the silent peer must fail within the ten-second
        // bound checked below.
        SmtpClient::stepTimeoutMs = 1500;
        Env e;
        e.reglages(peer.server());
        e.editeur("CorrespondanceEntreprise")->setHtml(QStringLiteral("Texte"));
        // the window goes on while the message is on its way, with its notice shown
        QLabel* avis = e.find<QLabel>("lblEnvoiMessageEntreprise");
        QString pendant;
        // This timer fires while the send is still running only if the window keeps processing
        // events during it. It records the notice text if the notice is visible at that moment.
        QTimer::singleShot(300, avis,
                           [&] { pendant = avis->isVisible() ? avis->text() : QString(); });
        QElapsedTimer t;
        t.start();
        e.cliquer("btnConfirmationCours");
        // Only the silent peer is sure to be still in progress at 300 ms, so the notice text is
        // checked for that mode alone.
        if (mode == QLatin1String("silent"))
            QCOMPARE(pendant, QStringLiteral("Sending message, please wait..."));
        // Whatever the outcome, the notice is hidden once the send returns.
        QVERIFY(!avis->isVisible());
        QVERIFY2(t.elapsed() < 10000, qPrintable(QString::number(t.elapsed())));
        // One message only: the failure, with no success shown before it.
        QCOMPARE(e.dlg().shown.size(), 1);
        QVERIFY2(e.dlg().shown[0].startsWith(QStringLiteral("Fail to send message\n\n") + why),
                 qPrintable(e.dlg().shown[0]));
        // the letter stays in its editor
        QCOMPARE(e.texte("CorrespondanceEntreprise"), QStringLiteral("Texte"));
        if (mode == QLatin1String("reject-rcpt")) {
            QTRY_COMPARE(peer.sessions().size(), 1);
            const QList<QJsonObject> s = peer.sessions();
            // A refused recipient ends the session before DATA, so the message text was never
            // sent.
            QVERIFY(!commands(s[0]).contains(QStringLiteral("DATA")));
        }
    }

    // Real servers: encryption, sign-in and the server's own refusals, through the distribution's
    // aiosmtpd. The password is asked once (no keyring runs here) and never stored.
    void secureServers_data()
    {
        // Each row gives the peer's options, the centre's security setting, and whether the peer's
        // CA file is given. It also gives the password typed when asked (empty means no sign-in
        // and no question) and the expected failure prefix (empty means sent).
        QTest::addColumn<QStringList>("options"); // the peer's
        QTest::addColumn<QString>("securite");
        QTest::addColumn<bool>("trusted"); // the peer's authority given as the centre's CA file
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("outcome"); // empty: sent
        const QStringList auth = {QStringLiteral("--starttls"), QStringLiteral("--auth"),
                                  QStringLiteral("marie:s3cr\u00e8t")};
        QTest::addRow("STARTTLS with sign-in") << auth << QStringLiteral("STARTTLS") << true
                                               << QStringLiteral("s3cr\u00e8t") << QString();
        QTest::addRow("implicit TLS") << QStringList{QStringLiteral("--tls")}
                                      << QStringLiteral("TLS") << true << QString() << QString();
        QTest::addRow("wrong password")
            << auth << QStringLiteral("STARTTLS") << true << QStringLiteral("wrong")
            << QStringLiteral("The mail server refused the user name or the password.\n"
                              "The server answered: 535");
        QTest::addRow("untrusted certificate")
            << QStringList{QStringLiteral("--starttls")} << QStringLiteral("STARTTLS") << false
            << QString() << QStringLiteral("The mail server's certificate is not trusted");
        // Here security is NONE while the server asks for sign-in: the client must refuse before
        // it sends the password.
        QTest::addRow("no password over a plain connection")
            << QStringList{QStringLiteral("--auth"), QStringLiteral("marie:s3cr\u00e8t")}
            << QStringLiteral("NONE") << false << QStringLiteral("s3cr\u00e8t")
            << QStringLiteral("A password is never sent without encryption");
        // A plain peer with STARTTLS required must fail rather than send over an unencrypted
        // connection.
        QTest::addRow("STARTTLS required, server without it")
            << QStringList{} << QStringLiteral("STARTTLS") << true << QString()
            << QStringLiteral("The mail server offers no encrypted connection");
    }
    void secureServers()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, securite);
        QFETCH(bool, trusted);
        QFETCH(QString, password);
        QFETCH(QString, outcome);
        // The keyring is made to look absent and remembered passwords are forgotten, so every row
        // with a user asks for the password.
        Trousseau::simulerAbsence(true);
        MotDePasseMail::oublierTout();
        Peer peer(QStringLiteral("aiosmtpd"), options);
        if (!peer.ok()) QSKIP("python3-aiosmtpd (and openssl) are needed for this peer");
        Env e;
        // A user name is set only in rows that have a password; the other rows send without
        // sign-in.
        const QString user = password.isEmpty() ? QString() : QStringLiteral("marie");
        e.reglages(peer.server(), QStringLiteral("Centre Alpha"),
                   QStringLiteral("service@alpha.example"),
                   QStringLiteral("Attestation \u2014 \u00e9t\u00e9 2024"), securite, user,
                   trusted ? peer.caFile() : QString());
        // The recorded dialog answers the password question with this value.
        if (!password.isEmpty()) e.dlg().passwords = {password};
        e.editeur("CorrespondancePersonnel")
            ->setHtml(QStringLiteral("<p>Bonjour <b>Marc</b>,</p><p>\u00e0 bient\u00f4t</p>"));
        e.cliquer("btnCorrespondancePersonnel");
        QStringList shown = e.dlg().shown;
        // When asked, the first message is the question, which names the user. It is checked and
        // removed, so what is left is the outcome alone.
        if (!password.isEmpty()) {
            // asked once, saying that no keyring keeps it
            QVERIFY2(shown.value(0).startsWith(MotDePasseMail::texteSansTrousseau()),
                     qPrintable(shown.value(0)));
            QVERIFY(shown.value(0).contains(QStringLiteral("marie")));
            shown.removeFirst();
        }
        QCOMPARE(shown.size(), 1);
        // No recorded message may contain the password.
        for (const QString& t : shown)
            if (!password.isEmpty()) QVERIFY(!t.contains(password));
        if (outcome.isEmpty()) {
            QCOMPARE(shown[0], QStringLiteral("Message sent successfully"));
            QTRY_COMPARE(peer.sessions().size(), 1);
            const QJsonObject m = peer.sessions()[0];
            // The accepted session ran over TLS, implicit or started with STARTTLS, and signed in
            // as the user when one was set.
            QVERIFY(m[QStringLiteral("tls")].toBool());
            if (!password.isEmpty()) QCOMPARE(m[QStringLiteral("login")].toString(), user);
            QCOMPARE(m[QStringLiteral("subject")].toString(),
                     QStringLiteral("Attestation \u2014 \u00e9t\u00e9 2024"));
            // The raw Subject header is an encoded word beginning "=?UTF-8?", while the decoded
            // subject equals the accented original.
            QVERIFY(
                m[QStringLiteral("rawSubject")].toString().contains(QStringLiteral("=?UTF-8?")));
            // The plain body drops the bold, and the HTML part checked next keeps it.
            QCOMPARE(m[QStringLiteral("body")].toString(),
                     QStringLiteral("Bonjour Marc,\r\n\u00e0 bient\u00f4t\r\n"));
            // the bold word makes the letter rich: an HTML alternative goes with it
            QVERIFY(m[QStringLiteral("html")].toString().contains(QStringLiteral("Marc")));
        } else {
            QVERIFY2(shown[0].startsWith(QStringLiteral("Fail to send message\n\n") + outcome),
                     qPrintable(shown[0]));
            // A short wait gives a late record time to appear; none must, since every failing row
            // stops before a message is accepted.
            QTest::qWait(200);
            QCOMPARE(peer.sessions().size(), 0);
        }
        // what was tried is in the sent-mail table, read by a connection of its own
        QCOMPARE(TestDb::scalarAt(e.f.dbPath,
                                  QStringLiteral("SELECT COUNT(*) FROM \"tblCourriels\" "
                                                 "WHERE \"Destinataire\" = "
                                                 "'marc@alpha.example' AND \"Envoye\" = ") +
                                      (outcome.isEmpty() ? QLatin1Char('1') : QLatin1Char('0')))
                     .toInt(),
                 1);
        // and no password anywhere in the database
        if (!password.isEmpty())
            QCOMPARE(TestDb::scalarAt(e.f.dbPath,
                                      QStringLiteral("SELECT COUNT(*) FROM \"tblCourriels\" WHERE "
                                                     "\"Resultat\" CONTAINING ?"),
                                      password)
                         .toInt(),
                     0);
    }

    // Without a keyring the password is asked once for the whole run of the program.
    void passwordAskedOncePerRun()
    {
        // With no keyring and nothing remembered, the first send asks for the password.
        Trousseau::simulerAbsence(true);
        MotDePasseMail::oublierTout();
        Peer peer(
            QStringLiteral("aiosmtpd"),
            {QStringLiteral("--starttls"), QStringLiteral("--auth"), QStringLiteral("marie:pw")});
        if (!peer.ok()) QSKIP("python3-aiosmtpd (and openssl) are needed for this peer");
        Env e;
        e.reglages(peer.server(), QStringLiteral("Centre Alpha"),
                   QStringLiteral("service@alpha.example"), QStringLiteral("Objet"),
                   QStringLiteral("STARTTLS"), QStringLiteral("marie"), peer.caFile());
        e.editeur("CorrespondancePersonnel")->setHtml(QStringLiteral("Un"));
        // One prepared password answers the first question.
        e.dlg().passwords = {QStringLiteral("pw")};
        e.cliquer("btnCorrespondancePersonnel");
        // The second send asks nothing: the password given once is kept in memory for the rest of
        // the run.
        e.cliquer("btnCorrespondancePersonnel");
        // Three messages: the single question, then two successes.
        QCOMPARE(e.dlg().shown.size(), 3);
        QCOMPARE(e.dlg().shown.mid(1), (QStringList{QStringLiteral("Message sent successfully"),
                                                    QStringLiteral("Message sent successfully")}));
        QTRY_COMPARE(peer.sessions().size(), 2);
        // a cancelled question sends nothing
        MotDePasseMail::oublierTout();
        e.dlg().shown.clear();
        e.cliquer("btnCorrespondancePersonnel");
        // Once the password is forgotten the question comes back. It is cancelled here, so the
        // question is the only message and the peer still holds two sessions.
        QCOMPARE(e.dlg().shown.size(), 1);
        QTest::qWait(200);
        QCOMPARE(peer.sessions().size(), 2);
    }

    // The certificates of the whole class, one message per participant with the PDF attached,
    // and the summary at the end.
    void certificatesOfTheClassByMail_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("sent");
        QTest::addColumn<QString>("summary");
        // Twelve participants, one of them with neither an address nor a company address: that one
        // is refused before sending, so 11 messages leave and all 11 are accepted.
        QTest::addRow("one address missing")
            << QStringLiteral("ok") << 11
            << QStringLiteral("11 sent, 1 refused: address missing for Luc Dion");
        // This peer also refuses one address at RCPT: still 11 sessions, but 10 accepted. The
        // summary lists two refusals, the server's refusal before the missing address.
        QTest::addRow("one recipient refused by the server")
            << QStringLiteral("reject-some") << 10
            << QStringLiteral("10 sent, 2 refused: Zo\u00e9 Refus (refuse@x.example): The mail "
                              "server refused the recipient's address. The server answered: 550 "
                              "5.1.1 no such user; address missing for Luc Dion");
    }
    void certificatesOfTheClassByMail()
    {
        QFETCH(QString, mode);
        QFETCH(int, sent);
        QFETCH(QString, summary);
        // The peer is constructed first, so python() is checked only to turn a missing interpreter
        // into a skip.
        Peer peer(mode);
        if (python().isEmpty()) QSKIP("python3 is needed for the SMTP peer");
        QVERIFY(peer.ok());
        Env e(classeDeDouze());
        e.reglages(peer.server());
        // The class list is read again so that it holds all twelve participants.
        e.dm()->VueSeminaireDS->refresh();
        e.editeur("Attestation")->setHtml(QStringLiteral("<h1>Attestation de formation</h1>"));
        // The one prepared answer confirms the question asked before the batch, whose text counts
        // the 12 participants.
        e.dlg().answers = {true};
        e.cliquer("btnEnvoyerClasseAttestation");
        // Two messages: the confirmation question, then the summary.
        QCOMPARE(e.dlg().shown.size(), 2);
        QVERIFY(e.dlg().shown[0].contains(QStringLiteral("12 participants")));
        QCOMPARE(e.dlg().shown[1], summary);
        QTRY_COMPARE(peer.sessions().size(), 12 - 1); // the missing address never left
        int accepted = 0;
        QStringList destinataires;
        for (const QJsonObject& m : peer.sessions()) {
            if (!m.contains(QStringLiteral("attachments"))) continue; // refused before DATA
            ++accepted;
            destinataires << m[QStringLiteral("to")].toString();
            const QJsonArray pieces = m[QStringLiteral("attachments")].toArray();
            QCOMPARE(pieces.size(), 1);
            const QJsonObject p = pieces[0].toObject();
            QVERIFY2(p[QStringLiteral("filename")].toString().endsWith(QStringLiteral(".pdf")),
                     qPrintable(p[QStringLiteral("filename")].toString()));
            QCOMPARE(p[QStringLiteral("type")].toString(), QStringLiteral("application/pdf"));
            const QByteArray pdf =
                QByteArray::fromBase64(p[QStringLiteral("base64")].toString().toLatin1());
            // Each attachment is a whole PDF: it decodes to data that starts with %PDF- and ends
            // with %%EOF.
            QVERIFY(pdf.startsWith("%PDF-"));
            QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        }
        // Sessions without attachments were refused at RCPT, so the sessions that carry one give
        // the number accepted.
        QCOMPARE(accepted, sent);
        // Ana has no address of her own: her certificate went to her company's contact
        QVERIFY(destinataires.contains(QStringLiteral("rh@norvalis.example")));
        QVERIFY(destinataires.contains(QStringLiteral("p3@class.example")));
        // every message is in the sent-mail table, refusals with their reason
        const QString db = e.f.dbPath;
        // Twelve rows, one per participant whether sent or not, including the one whose message
        // never left.
        QCOMPARE(
            TestDb::scalarAt(db, QStringLiteral("SELECT COUNT(*) FROM \"tblCourriels\"")).toInt(),
            12);
        QCOMPARE(TestDb::scalarAt(db, QStringLiteral("SELECT COUNT(*) FROM \"tblCourriels\" "
                                                     "WHERE \"Envoye\" = 1"))
                     .toInt(),
                 sent);
        // The missing address is recorded with the same reason the summary gives.
        QCOMPARE(TestDb::scalarAt(db,
                                  QStringLiteral("SELECT \"Resultat\" FROM \"tblCourriels\" "
                                                 "WHERE \"NomDestinataire\" = ?"),
                                  QStringLiteral("Luc Dion"))
                     .toString(),
                 QStringLiteral("address missing for Luc Dion"));
        // The PDF file name is kept for the participant whose certificate went to the company
        // contact.
        QVERIFY(TestDb::scalarAt(db,
                                 QStringLiteral("SELECT \"PiecesJointes\" FROM "
                                                "\"tblCourriels\" WHERE \"NomDestinataire\" = ?"),
                                 QStringLiteral("Ana Roy"))
                    .toString()
                    .endsWith(QStringLiteral(".pdf")));
    }

    // Cancel in the progress box stops the batch; what left is counted, the rest is not sent.
    void cancelDuringTheBatch()
    {
        // The slow-data peer is slow once the message data begins, so the batch is still running
        // when the timer fires.
        START_PEER(peer, "slow-data");
        Env e(classeDeDouze());
        e.reglages(peer.server());
        e.dm()->VueSeminaireDS->refresh();
        e.editeur("Attestation")->setHtml(QStringLiteral("Attestation"));
        e.dlg().answers = {true};
        bool cancelled = false;
        QTimer clic;
        clic.setInterval(1500);
        // Every 1.5 s the timer looks among the top-level windows for the visible progress box
        // named boxEnvoiMail, clicks its button, and then stops.
        QObject::connect(&clic, &QTimer::timeout, [&] {
            // the window goes on turning its events while the batch runs: this is one of them
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QProgressDialog*>(w);
                    box && box->objectName() == QLatin1String("boxEnvoiMail") && box->isVisible()) {
                    QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
                    cancelled = true;
                    clic.stop();
                }
        });
        clic.start();
        QElapsedTimer t;
        t.start();
        // This click returns only when the batch ends; the timer can act during it only because
        // events keep being processed.
        e.cliquer("btnEnvoyerClasseAttestation");
        QVERIFY(cancelled);
        // Under eight seconds: cancelling ended the batch before the slow peer had been reached
        // for every participant.
        QVERIFY2(t.elapsed() < 8000, qPrintable(QString::number(t.elapsed())));
        // The summary is the second message, after the confirmation question.
        const QString bilan = e.dlg().shown.value(1);
        QVERIFY2(bilan.contains(QStringLiteral("Sending was cancelled")), qPrintable(bilan));
        QTest::qWait(300);
        const int partis = int(peer.sessions().size());
        // After a short wait, at least one message and fewer than eleven have reached the peer, so
        // the batch stopped part way.
        QVERIFY2(partis >= 1 && partis < 11, qPrintable(QString::number(partis)));
    }

    // The mail tab of the settings page: the test message goes to the sender's own address and
    // a failure says what the server answered.
    void testMessageFromTheSettingsTab_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("answer");
        // The peer accepts one password. The row that types it gets the sender's own address
        // confirmed; the other row meets a 535 refusal.
        QTest::addRow("accepted") << QStringLiteral("pw")
                                  << QStringLiteral("The test message was sent to "
                                                    "service@alpha.example.");
        QTest::addRow("wrong password")
            << QStringLiteral("nope")
            << QStringLiteral("The mail server refused the user name or the password.\n"
                              "The server answered: 535");
    }
    void testMessageFromTheSettingsTab()
    {
        QFETCH(QString, password);
        QFETCH(QString, answer);
        Trousseau::simulerAbsence(true);
        MotDePasseMail::oublierTout();
        Peer peer(
            QStringLiteral("aiosmtpd"),
            {QStringLiteral("--starttls"), QStringLiteral("--auth"), QStringLiteral("marie:pw")});
        if (!peer.ok()) QSKIP("python3-aiosmtpd (and openssl) are needed for this peer");
        Env e;
        // The e-mail tab sits in the administration page control that the module sets up on the
        // parameters panel.
        auto* tabs = e.find<QTabWidget>("PgAdministration");
        QVERIFY(tabs);
        QWidget* tab = e.find<QWidget>("TabCourriel");
        QVERIFY(tab);
        tabs->setCurrentWidget(tab);
        e.pnlParametres.show();
        // Types into a line edit as a user does: focus, select all, then the keys, so the typed
        // text replaces what was there.
        const auto taper = [&](const char* name, const QString& text) {
            auto* box = e.find<QLineEdit>(name);
            QVERIFY2(box, name);
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, text);
        };
        // Security is not typed here; the check below still expects STARTTLS to be stored.
        taper("insCourrielServeurEditor", peer.server());
        taper("insCourrielUtilisateurEditor", QStringLiteral("marie"));
        taper("insCourrielFichierACEditor", peer.caFile());
        taper("edtMotDePasseMail", password);
        // The test button sends a message to the service address using the typed settings and
        // password.
        e.cliquer("btnTestMail");
        QCOMPARE(e.dlg().shown.size(), 1);
        QVERIFY2(e.dlg().shown[0].startsWith(answer), qPrintable(e.dlg().shown[0]));
        // the settings typed were saved with the centre's record, the password was not
        const QString db = e.f.dbPath;
        // The user and the security setting are read back from the centre's record through another
        // connection.
        QCOMPARE(TestDb::scalarAt(db, QStringLiteral("SELECT \"MailUtilisateur\" FROM "
                                                     "\"tblCFormation\""))
                     .toString(),
                 QStringLiteral("marie"));
        QCOMPARE(TestDb::scalarAt(db, QStringLiteral("SELECT \"MailSecurite\" FROM "
                                                     "\"tblCFormation\""))
                     .toString(),
                 QStringLiteral("STARTTLS"));
        // The password box is empty after the test.
        QVERIFY(e.find<QLineEdit>("edtMotDePasseMail")->text().isEmpty());
        // the list of sent mail shows the attempt
        e.cliquer("btnAfficherCourriels");
        // The sent-mail list shows the single test attempt, whether it was accepted or refused.
        QCOMPARE(e.dm()->dataset(QStringLiteral("CourrielsDS"))->rowCount(), 1);
    }

    // A database made by an earlier version gains the mail settings and the sent-mail table
    // when it is opened; a centre that already sent mail keeps its plain connection.
    void upgradeKeepsAnExistingCentreSending_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("security");
        // With a server already set, the added security column gets NONE, so the centre goes on
        // sending as before. Without a server it gets STARTTLS.
        QTest::addRow("server already set")
            << QStringLiteral("mail.alpha.example") << QStringLiteral("NONE");
        QTest::addRow("no server yet") << QString() << QStringLiteral("STARTTLS");
    }
    void upgradeKeepsAnExistingCentreSending()
    {
        QFETCH(QString, server);
        QFETCH(QString, security);
        // The extra SQL drops the mail columns and the sent-mail table and sets or clears the
        // server; opening the database in Env must then add them back.
        Env e(QStringLiteral("ALTER TABLE \"tblCFormation\" DROP \"MailPort\", DROP "
                             "\"MailSecurite\", DROP \"MailUtilisateur\", DROP \"MailFichierAC\";"
                             "DROP TABLE \"tblCourriels\";"
                             "UPDATE \"tblCFormation\" SET \"MailServer\" = ") +
              (server.isEmpty() ? QStringLiteral("NULL")
                                : QLatin1Char('\'') + server + QLatin1Char('\'')) +
              QLatin1Char(';'));
        QCOMPARE(TestDb::scalarAt(e.f.dbPath,
                                  QStringLiteral("SELECT \"MailSecurite\" FROM \"tblCFormation\""))
                     .toString(),
                 security);
        // The sent-mail table exists again, and it is empty.
        QCOMPARE(
            TestDb::scalarAt(e.f.dbPath, QStringLiteral("SELECT COUNT(*) FROM \"tblCourriels\""))
                .toInt(),
            0);
    }

    void missingSettingsOrAddressSendNothing_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QVariant>("destinataire");
        QTest::addColumn<QString>("message");
        // The settings message is compared as the catalogue gives it, while the recipient cases
        // expect one fixed text.
        const QString reglages = cat::strEnteteEmailManquant;
        const QString adresse = QStringLiteral("Recipient email address not found");
        const QString nom = QStringLiteral("Centre Alpha"),
                      srv = QStringLiteral("service@a.example");
        const QVariant to = QStringLiteral("rh@norvalis.example");
        // Each row empties or spoils one setting or the company's address, and leaves the rest
        // valid.
        QTest::addRow("no mail server") << QString() << nom << srv << to << reglages;
        QTest::addRow("server but no centre name")
            << QStringLiteral("peer") << QString() << srv << to << reglages;
        QTest::addRow("no service address")
            << QStringLiteral("peer") << nom << QString() << to << reglages;
        // A service address carrying a line break and an extra RCPT command is treated like a
        // missing one.
        QTest::addRow("service address with a line break")
            << QStringLiteral("peer") << nom
            << QStringLiteral("s@a.example\r\nRCPT TO:<x@e.example>") << to << reglages;
        QTest::addRow("no recipient")
            << QStringLiteral("peer") << nom << srv << QVariant() << adresse;
        QTest::addRow("recipient without @") << QStringLiteral("peer") << nom << srv
                                             << QVariant(QStringLiteral("rh.norvalis")) << adresse;
        QTest::addRow("recipient with a line break")
            << QStringLiteral("peer") << nom << srv
            << QVariant(QStringLiteral("rh@norvalis.example\r\nRCPT TO:<x@evil.example>"))
            << adresse;
    }
    void missingSettingsOrAddressSendNothing()
    {
        QFETCH(QString, server);
        QFETCH(QString, nom);
        QFETCH(QString, service);
        QFETCH(QVariant, destinataire);
        QFETCH(QString, message);
        START_PEER(peer, "ok");
        Env e;
        // A non-empty server column stands for the running peer, so a send would reach it if the
        // checks allowed it.
        e.reglages(server.isEmpty() ? QString() : peer.server(), nom, service);
        Dataset* ent = e.dm()->EntrepriseDS;
        QVERIFY(ent->locate(QStringLiteral("NomEntreprise"), QStringLiteral("Norvalis")));
        // The row's recipient value, possibly null, replaces the first company's contact address
        // and is posted.
        ent->setValue(QStringLiteral("EmailContact"), destinataire);
        ent->post();
        e.cliquer("btnConfirmationCours");
        QCOMPARE(e.dlg().shown, QStringList{message});
        QTest::qWait(200);
        // Only the one message, and still no session after a short wait: nothing was sent.
        QCOMPARE(peer.sessions().size(), 0);
    }

    void contactLetterAsksFirst()
    {
        START_PEER(peer, "ok");
        Env e;
        e.reglages(peer.server());
        e.editeur("CorrespondanceContact")->setHtml(QStringLiteral("Bonjour Léa"));
        // The question names the contact's address before anything is sent.
        const QString question =
            QStringLiteral("Do you really want to send message to lea@petit.example");
        // Answering no leaves the question as the only message and sends nothing.
        e.dlg().answers = {false};
        e.cliquer("btnCorrespondanceContact");
        QCOMPARE(e.dlg().shown, QStringList{question});
        QTest::qWait(200);
        QCOMPARE(peer.sessions().size(), 0);

        e.dlg().shown.clear();
        // Answering yes sends once, with the success message after the question.
        e.dlg().answers = {true};
        e.cliquer("btnCorrespondanceContact");
        QCOMPARE(e.dlg().shown,
                 (QStringList{question, QStringLiteral("Message sent successfully")}));
        QCOMPARE(peer.sessions().size(), 1);
        // The body is the letter's plain text, ending in CRLF.
        QCOMPARE(peer.sessions()[0][QStringLiteral("body")].toString(),
                 QStringLiteral("Bonjour Léa\r\n"));
    }

    void settingsAreReadAtEverySend()
    {
        START_PEER(premier, "ok");
        START_PEER(second, "ok");
        Env e;
        e.reglages(premier.server());
        e.editeur("CorrespondanceEntreprise")->setHtml(QStringLiteral("Un"));
        e.cliquer("btnConfirmationCours");
        // The server setting changes between the two sends.
        e.reglages(second.server());
        e.cliquer("btnConfirmationCours");
        // One session each: the second send read the changed setting instead of reusing the server
        // from the first.
        QCOMPARE(premier.sessions().size(), 1);
        QCOMPARE(second.sessions().size(), 1);
    }

    // The mail server typed on the settings page and saved there is the one the next e-mail
    // goes through; the templates tab shares the page with the settings.
    void mailServerChangedOnTheSettingsPageIsUsedNext()
    {
        START_PEER(premier, "ok");
        START_PEER(second, "ok");
        Env e;
        AdministrationModule admin;
        // The administration module goes on the same parameters panel and shares its page control
        // with the templates tab.
        admin.install(e.dm(), &e.pnlParametres);
        auto* pg = e.find<QTabWidget>("PgAdministration");
        QVERIFY(pg);
        // Configuration is the first tab.
        QCOMPARE(pg->widget(0)->objectName(), QStringLiteral("TabConfiguration"));
        QVERIFY(pg->findChild<QWidget*>(QStringLiteral("TabModeles")));
        e.reglages(premier.server());
        e.editeur("CorrespondanceEntreprise")->setHtml(QStringLiteral("Un"));
        e.cliquer("btnConfirmationCours");
        auto* smtp = e.find<QLineEdit>("insParametresSMTPEditor");
        QVERIFY(smtp);
        smtp->selectAll();
        QTest::keyClicks(smtp, second.server());
        // The SMTP box is typed over and posted through NavParam, which saves the new server in
        // the centre's record.
        QVERIFY(e.find<Navigator>("NavParam")->trigger(Navigator::Post));
        e.cliquer("btnConfirmationCours");
        // The second send went through the server typed on the settings page.
        QCOMPARE(premier.sessions().size(), 1);
        QCOMPARE(second.sessions().size(), 1);
    }

    void serverNames_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        // A plain name gets port 25.
        QTest::addRow("name") << QStringLiteral("mail.alpha.example") << true
                              << QStringLiteral("mail.alpha.example") << 25;
        // Surrounding spaces are trimmed before the port is split off.
        QTest::addRow("name and port") << QStringLiteral(" smtp.example:2525 ") << true
                                       << QStringLiteral("smtp.example") << 2525;
        // An IPv6 address is written in brackets, and the brackets are not part of the host.
        QTest::addRow("v6 and port")
            << QStringLiteral("[::1]:26") << true << QStringLiteral("::1") << 26;
        // 70000 is above 65535, the largest TCP port, so the name is refused.
        QTest::addRow("bad port") << QStringLiteral("smtp.example:70000") << false << QString()
                                  << 0;
        // Blank input is refused.
        QTest::addRow("empty") << QStringLiteral("  ") << false << QString() << 0;
    }
    void serverNames()
    {
        QFETCH(QString, server);
        QFETCH(bool, valid);
        QFETCH(QString, host);
        QFETCH(int, port);
        QString h;
        quint16 p = 0;
        QCOMPARE(SmtpClient::parseServer(server, &h, &p), valid);
        // Host and port are compared only for valid names.
        if (!valid) return;
        QCOMPARE(h, host);
        QCOMPARE(int(p), port);
    }

    void longParagraphsStayWithinLineLimits()
    {
        START_PEER(peer, "ok");
        Env e;
        e.reglages(peer.server());
        // A 1500-character paragraph is longer than the 1000-byte line limit of SMTP, so it cannot
        // go out as a single raw line.
        const QString longue = QString(1500, QLatin1Char('e'));
        e.editeur("CorrespondancePersonnel")
            ->setHtml(QStringLiteral("<p>") + longue + QStringLiteral("</p><p>.fin</p>"));
        e.cliquer("btnCorrespondancePersonnel");
        QCOMPARE(e.dlg().shown, QStringList{QStringLiteral("Message sent successfully")});
        const QList<QJsonObject> s = peer.sessions();
        QCOMPARE(s.size(), 1);
        // Every raw line, split at LF, stays within 1000 bytes of UTF-8.
        for (const QString& line : s[0][QStringLiteral("raw")].toString().split(QLatin1Char('\n')))
            QVERIFY(line.toUtf8().size() <= 1000);
        // Yet the decoded body gives the paragraph back whole, followed by the line that starts
        // with a dot.
        QCOMPARE(s[0][QStringLiteral("body")].toString(), longue + QStringLiteral("\r\n.fin\r\n"));
    }

    // --- templates

    void templatePickerReplacesTheLetter()
    {
        Env e;
        Dataset* ent = e.dm()->EntrepriseDS;
        // The first company is made current so the letter belongs to its registration.
        QVERIFY(ent->locate(QStringLiteral("NomEntreprise"), QStringLiteral("Norvalis")));
        // no template is shown as the letter's source before one is chosen
        QCOMPARE(e.find<LookupBox>("cboModeleEntreprise")->currentIndex(), -1);
        // Choosing the template loads its two lines into the editor, puts the company row into
        // edit and moves ModelesDS to that template.
        e.choisir("cboModeleEntreprise", QStringLiteral("Lettre"));
        QCOMPARE(e.texte("CorrespondanceEntreprise"), QStringLiteral("Bonjour,\nvoici la suite."));
        QVERIFY(ent->isEditing());
        QCOMPARE(e.dm()->ModelesDS->value(QStringLiteral("NomModele")).toString(),
                 QStringLiteral("Lettre"));

        // typed text goes when the same template is chosen again
        RichTextEditor* ed = e.editeur("CorrespondanceEntreprise");
        ed->textEdit()->setFocus();
        ed->textEdit()->moveCursor(QTextCursor::End);
        // The typed text is added at the end of the loaded letter.
        QTest::keyClicks(ed->textEdit(), QStringLiteral(" Merci"));
        QVERIFY(e.texte("CorrespondanceEntreprise").endsWith(QStringLiteral("Merci")));
        // Choosing the same template again replaces the letter, even though it was edited.
        e.choisir("cboModeleEntreprise", QStringLiteral("Lettre"));
        QCOMPARE(e.texte("CorrespondanceEntreprise"), QStringLiteral("Bonjour,\nvoici la suite."));

        // Escape changes nothing
        QTest::keyClicks(ed->textEdit(), QStringLiteral("Madame, "));
        const QString avant = e.texte("CorrespondanceEntreprise");
        // A null entry closes the list with Escape.
        e.choisir("cboModeleEntreprise", QString());
        QCOMPARE(e.texte("CorrespondanceEntreprise"), avant);

        // the letter is kept with the registration
        ent->post();
        // After the post, the HTML read through another connection holds the typed words.
        QVERIFY(TestDb::scalarAt(e.f.dbPath,
                                 QStringLiteral("SELECT \"Correspondance\" FROM \"tblEntreprise\" "
                                                "WHERE \"NomEntreprise\" = ?"),
                                 QStringLiteral("Norvalis"))
                    .toString()
                    .contains(QStringLiteral("Madame")));

        // an empty template clears the letter
        e.choisir("cboModeleEntreprise", QStringLiteral("Vide"));
        // The template with a NULL text leaves the editor empty.
        QCOMPARE(e.texte("CorrespondanceEntreprise"), QString());
    }

    void employeeLetterIsKeptWithItsRecord()
    {
        Env e;
        // The template fills the employee's current letter.
        e.choisir("cboModelePersonnel", QStringLiteral("Lettre"));
        RichTextEditor* ed = e.editeur("CorrespondancePersonnel");
        ed->textEdit()->setFocus();
        ed->textEdit()->moveCursor(QTextCursor::End);
        QTest::keyClicks(ed->textEdit(), QStringLiteral(" Merci Marc"));
        // the navigator takes no focus: what is typed still reaches the row
        auto* nav = e.find<Navigator>("NavCorresPersonnel");
        QVERIFY(nav);
        // Post is clicked with the mouse while the typed words are still in the editor; the stored
        // letter must include them.
        QTest::mouseClick(nav->button(Navigator::Post), Qt::LeftButton);
        // The row is no longer editing, so the post went through.
        QVERIFY(!e.dm()->CorresPersonnelDS->isEditing());
        const QString stored =
            TestDb::scalarAt(e.f.dbPath,
                             QStringLiteral("SELECT \"Correspondance\" FROM \"tblCorresPersonnel\" "
                                            "WHERE \"Objet\" = ?"),
                             QStringLiteral("Horaire"))
                .toString();
        // The stored letter holds the template text with the typed words after it.
        QVERIFY2(stored.contains(QStringLiteral("voici la suite. Merci Marc")), qPrintable(stored));
    }

    // An employee's letters name the employee, not the number the letter is kept by.
    void employeeLettersShowTheEmployeesName()
    {
        Env e;
        auto* grille = e.find<Grid>("GrilleCorresPersonnel");
        QVERIFY(grille);
        QAbstractItemModel* vue = grille->view()->model();
        QVERIFY(vue->rowCount() > 0);
        int col = -1;
        for (int c = 0; c < vue->columnCount(); ++c)
            if (vue->headerData(c, Qt::Horizontal).toString() == QLatin1String("Employee")) col = c;
        QVERIFY(col >= 0);
        QCOMPARE(vue->index(0, col).data().toString(), QStringLiteral("Marc Blanc"));
        auto* ins = e.find<RecordInspector>("insCorresPersonnel");
        QVERIFY(ins);
        // The record inspector's NoMatricule row shows the name as well.
        QCOMPARE(ins->row(QStringLiteral("insCorresPersonnelNoMatricule"))->text(),
                 QStringLiteral("Marc Blanc"));
    }

    void coursePlanReplacesTheContactLetter()
    {
        Env e;
        e.editeur("CorrespondanceContact")->setHtml(QStringLiteral("Ancienne lettre"));
        // Escape on the plan list leaves the old letter in place.
        e.choisir("cboPlansCours", QString());
        QCOMPARE(e.texte("CorrespondanceContact"), QStringLiteral("Ancienne lettre"));
        // Choosing a plan replaces the contact's letter with the plan's syllabus and puts the
        // contact row into edit.
        e.choisir("cboPlansCours", QStringLiteral("PLAN-XL"));
        QCOMPARE(e.texte("CorrespondanceContact"), QStringLiteral("Plan du cours Excel"));
        QVERIFY(e.dm()->ContactsDS->isEditing());
    }

    void templatesTabStoresDateFieldsThatLettersShow()
    {
        Env e;
        auto* pg = e.pnlParametres.findChild<QTabWidget*>(QStringLiteral("PgAdministration"));
        QVERIFY(pg);
        // The templates tab is in the same administration page control.
        QVERIFY(pg->indexOf(e.find<QWidget>("TabModeles")) >= 0);
        e.cliquer("btnAfficherModele");
        // The show button loads both seeded templates.
        QCOMPARE(e.dm()->ModelesDS->rowCount(), 2);
        for (const char* name : {"GrilleModele", "NavModele", "dnNomModele", "dbCategorieModele",
                                 "dbDescriptionModele", "dbModele", "WPTBModele"})
            QVERIFY2(e.find<QWidget>(name), name);
        auto* menu = e.find<QMenu>("PopMenuModele");
        QVERIFY(menu);
        QStringList actions;
        for (QAction* a : menu->actions())
            actions << a->objectName();
        for (const char* name :
             {"optPreviewModele", "optFormatModele", "Insertdate1", "Inserttime1"})
            QVERIFY2(actions.contains(QString::fromLatin1(name)), name);

        // Insert date works on the template editor though another editor has the focus
        Dataset* ds = e.dm()->ModelesDS;
        // The template with no text is made current, and focus goes to a different editor, the
        // contact letter.
        QVERIFY(ds->locate(QStringLiteral("NomModele"), QStringLiteral("Vide")));
        e.editeur("CorrespondanceContact")->textEdit()->setFocus();
        // Insert date acts on the template editor whatever has the focus: the template row goes
        // into edit and, once posted, holds a date field.
        menu->findChild<QAction*>(QStringLiteral("Insertdate1"))->trigger();
        QVERIFY(ds->isEditing());
        ds->post();
        const QString stored = ds->value(QStringLiteral("Modele")).toString();
        QVERIFY2(stored.contains(QStringLiteral("textfield:Date")), qPrintable(stored));
        // The contact letter, which had the focus, stays empty.
        QCOMPARE(e.texte("CorrespondanceContact"), QString());

        // the letter made from it shows the day
        e.choisir("cboModeleContact", QStringLiteral("Vide"));
        // A letter made from that template shows today's date in the system locale's short format.
        QCOMPARE(e.texte("CorrespondanceContact").trimmed(),
                 QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    }

    // Leaving the template editor hands its text to the row; coming back, the caret is where
    // it was and Insert date puts the date there, not at the top.
    void templateEditorKeepsTheCaretThroughFocusChanges()
    {
        Env e;
        auto* pg = e.pnlParametres.findChild<QTabWidget*>(QStringLiteral("PgAdministration"));
        QVERIFY(pg);
        pg->setCurrentWidget(e.find<QWidget>("TabModeles"));
        e.pnlParametres.resize(1200, 800);
        e.pnlParametres.show();
        QApplication::setActiveWindow(&e.pnlParametres);
        // The window is shown and activated so that focus really moves between editors; the QTRY
        // checks wait for each move.
        QVERIFY(QTest::qWaitForWindowActive(&e.pnlParametres));
        e.cliquer("btnAfficherModele");
        Dataset* ds = e.dm()->ModelesDS;
        QVERIFY(ds->locate(QStringLiteral("NomModele"), QStringLiteral("Lettre")));
        QTextEdit* te = e.editeur("dbModele")->textEdit();
        te->setFocus();
        QTRY_VERIFY(te->hasFocus());
        te->moveCursor(QTextCursor::Start);
        // Start, then End: the caret stands at the end of the first line of the template.
        QTest::keyClick(te, Qt::Key_End);
        QTest::keyClicks(te, QStringLiteral(" cher client, le "));

        auto* nom = e.find<QLineEdit>("dnNomModele");
        QVERIFY(nom);
        nom->setFocus();
        QTRY_VERIFY(nom->hasFocus());
        // Giving focus to the name box hands the editor's text to the row, which goes into edit.
        QVERIFY(ds->isEditing()); // the text went to the row
        te->setFocus();
        QTRY_VERIFY(te->hasFocus());
        // Back in the editor, the date goes in at the caret left after the typed words, not at the
        // top.
        e.find<QMenu>("PopMenuModele")
            ->findChild<QAction*>(QStringLiteral("Insertdate1"))
            ->trigger();
        QTest::keyClicks(te, QStringLiteral(" ici "));
        // a merge field from the list beside it lands at the caret too
        e.insererChamp(QStringLiteral("NomCompletParticipant"), "LstChampsModele");

        const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
        // Expected text: the first line with the typed words, the date, " ici " and the
        // participant field shown as its tag, then the template's second line.
        const QString attendu = QStringLiteral("Bonjour, cher client, le ") + date +
                                QStringLiteral(" ici <NomCompletParticipant>\nvoici la suite.");
        QCOMPARE(e.texte("dbModele"), attendu);
        // saved through the navigator: the row holds what the editor shows
        QTest::mouseClick(e.find<Navigator>("NavModele")->button(Navigator::Post), Qt::LeftButton);
        QVERIFY(!ds->isEditing());
        QTextDocument stored;
        // The stored HTML, loaded into a separate document, reads the same and holds two fields.
        stored.setHtml(TestDb::scalarAt(e.f.dbPath,
                                        QStringLiteral("SELECT \"Modele\" FROM \"tblModeles\" "
                                                       "WHERE \"NomModele\" = ?"),
                                        QStringLiteral("Lettre"))
                           .toString());
        QCOMPARE(stored.toPlainText(), attendu);
        QCOMPARE(e.texte("dbModele"), attendu);
        QCOMPARE(RichText::fields(&stored).size(), 2); // the date and the participant
    }

    // --- certificates

    void fieldListOffersCaptionsAndKeepsTheColumnNames()
    {
        Env e;
        auto* list = e.find<QListWidget>("LstChamps");
        QVERIFY(list);
        // The list is emptied first, so its contents afterwards show that closing the picker
        // without a choice fills it again.
        list->clear();
        e.choisir("cboModeleAttestation", QString()); // closed without a choice: refilled too
        QHash<QString, QString> captions;
        for (int i = 0; i < list->count(); ++i)
            captions.insert(list->item(i)->data(Qt::UserRole).toString(), list->item(i)->text());
        QCOMPARE(captions.value(QStringLiteral("NomCompletParticipant")),
                 QStringLiteral("Participant's full name"));
        QCOMPARE(captions.value(QStringLiteral("NomEntreprise")), QStringLiteral("Company"));
        QCOMPARE(captions.value(QStringLiteral("HresPresence")), QStringLiteral("Hours attended"));
        QCOMPARE(captions.value(QStringLiteral("TitreCours")), QStringLiteral("Course title"));
        QCOMPARE(captions.value(QStringLiteral("DateDebut")), QStringLiteral("Start date"));
        // every field offered is one the class list gives (or the hours attended)
        Dataset* vue = e.dm()->VueSeminaireDS;
        // Every offered column exists in the class list, except the computed hours attended.
        for (const QString& column : captions.keys())
            QVERIFY2(vue->hasField(column) || column == QStringLiteral("HresPresence"),
                     qPrintable(column));
        // lkCodeCours is not offered.
        QVERIFY(!captions.contains(QStringLiteral("lkCodeCours")));
        // Closing the picker without a choice leaves the certificate empty.
        QVERIFY(e.texte("Attestation").isEmpty());

        // the anchor keeps the column's name; the caption is only what the list shows
        e.editeur("Attestation")->textEdit()->setFocus();
        // Inserting by double click gives one field named after the column, with that name in its
        // merge-field anchor.
        e.insererChamp(QStringLiteral("NomCompletParticipant"));
        const QList<RichText::Field> fields = e.editeur("Attestation")->fields();
        QCOMPARE(fields.size(), 1);
        QCOMPARE(fields[0].name, QStringLiteral("NomCompletParticipant"));
        QVERIFY(e.editeur("Attestation")
                    ->html()
                    .contains(QStringLiteral("mergefield:NomCompletParticipant")));
    }

    // A certificate names the participant, the company and the hours attended: the hours of
    // the seminar's days less the days an absence is recorded.
    void certificateMergesTheParticipantCompanyAndHours()
    {
        NEED_PDFTOTEXT();
        // Three days of 7, 7.5 and 6 hours add up to 20.5, and the seminar's own 21 hours are not
        // what counts. One absence is recorded, for the second participant on day 3.
        Env e(QStringLiteral(
            "UPDATE \"tblSeminaires\" SET \"DureeEnHres\" = 21 WHERE \"NoSeminaire\" = 1;"
            "INSERT INTO \"tblDetailSeminaire\" (\"NoDetail\", \"NoSeminaire\", "
            "\"DateSeminaire\", \"DureeEnHre\") VALUES (1, 1, CURRENT_DATE + 10, 7);"
            "INSERT INTO \"tblDetailSeminaire\" (\"NoDetail\", \"NoSeminaire\", "
            "\"DateSeminaire\", \"DureeEnHre\") VALUES (2, 1, CURRENT_DATE + 11, 7.5);"
            "INSERT INTO \"tblDetailSeminaire\" (\"NoDetail\", \"NoSeminaire\", "
            "\"DateSeminaire\", \"DureeEnHre\") VALUES (3, 1, CURRENT_DATE + 12, 6);"
            "INSERT INTO \"tblAbsencesParticipants\" (\"NoDetail\", \"NomParticipant\", "
            "\"Periode\") VALUES (3, 'Luc Dion', 'AM');"));
        RichTextEditor* ed = e.editeur("Attestation");
        QTextEdit* te = ed->textEdit();
        te->setFocus();
        // The certificate is built by typing text and inserting fields between the pieces, moving
        // the caret to the end after each field.
        QTest::keyClicks(te, QStringLiteral("Atteste que "));
        e.insererChamp(QStringLiteral("NomCompletParticipant"));
        te->moveCursor(QTextCursor::End);
        QTest::keyClicks(te, QStringLiteral(" de "));
        e.insererChamp(QStringLiteral("NomEntreprise"));
        te->moveCursor(QTextCursor::End);
        QTest::keyClicks(te, QStringLiteral(" a suivi "));
        e.insererChamp(QStringLiteral("HresPresence"));
        te->moveCursor(QTextCursor::End);
        QTest::keyClicks(te, QStringLiteral(" h de "));
        e.insererChamp(QStringLiteral("TitreCours"));

        Grid* grille = e.find<Grid>("GrilleParticipantsAttestation");
        // The first participant has no absence, so the hours are the full 20.5.
        grille->setCurrentRow(e.ligneParticipant(QStringLiteral("Ana Roy")));
        QCOMPARE(e.texte("Attestation"), QStringLiteral("Atteste que Ana Roy de Norvalis a suivi "
                                                        "20.5 h de Excel - Initiation"));
        // printed for Luc, who missed the third day
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("luc.pdf"));
        // The print dialog answers with PDF output to this file.
        e.dlg().printAnswer = versPdf(pdf);
        // A double click on the second participant's row prints that participant's certificate.
        e.doubleCliquer("GrilleParticipantsAttestation",
                        e.ligneParticipant(QStringLiteral("Luc Dion")));
        const QStringList pages = pagesPdf(pdf);
        QCOMPARE(pages.size(), 1);
        // 20.5 less day 3's 6 hours gives 14.5, so a morning absence removes the whole day's
        // hours. The company shown is the participant's own, the second one.
        QCOMPARE(pages[0].simplified(),
                 QStringLiteral("Atteste que Luc Dion de Boreal a suivi 14.5 h de Excel - "
                                "Initiation"));
    }

    // Text typed after a merged field stays outside it, its first space included, however the
    // class list moves.
    void typedTextAfterAFieldSurvivesMoves()
    {
        Env e;
        RichTextEditor* ed = e.editeur("Attestation");
        QTextEdit* te = ed->textEdit();
        te->setFocus();
        QTest::keyClicks(te, QStringLiteral("Cours "));
        // Some text, then the course code field inserted after it.
        e.insererChamp(QStringLiteral("CodeCours"));
        te->setFocus();
        // End puts the caret after the field; the text typed next must not become part of the
        // field.
        QTest::keyClick(te, Qt::Key_End);
        QTest::keyClicks(te, QStringLiteral(" (fin)"));
        QCOMPARE(e.texte("Attestation"), QStringLiteral("Cours XL-1 (fin)"));
        auto* nav = e.find<Navigator>("NavParticipantsAttestation");
        QVERIFY(nav);
        const int avant = e.dm()->VueSeminaireDS->currentRow();
        // Next and Prior move the class list, and each move merges the fields again.
        QTest::mouseClick(nav->button(Navigator::Next), Qt::LeftButton);
        QCOMPARE(e.dm()->VueSeminaireDS->currentRow(), avant + 1);
        QTest::mouseClick(nav->button(Navigator::Prior), Qt::LeftButton);
        // After the moves the typed text is still outside the field, whose text is only the code.
        QCOMPARE(e.texte("Attestation"), QStringLiteral("Cours XL-1 (fin)"));
        const QList<RichText::Field> fields = ed->fields();
        QCOMPARE(fields.size(), 1);
        QCOMPARE(fields[0].text, QStringLiteral("XL-1"));
        // typing on goes on after the text, and the caret stayed at its end
        QTest::keyClicks(te, QStringLiteral("."));
        QCOMPARE(e.texte("Attestation"), QStringLiteral("Cours XL-1 (fin)."));
    }

    void movingInTheClassChangesEveryField()
    {
        Env e;
        e.choisir("cboModeleAttestation", QStringLiteral("Lettre"));
        RichTextEditor* ed = e.editeur("Attestation");
        QTextEdit* te = ed->textEdit();
        te->moveCursor(QTextCursor::End);
        te->insertPlainText(QStringLiteral("\nNom: "));
        ed->insertField(QStringLiteral("nomcompletparticipant")); // letter case ignored
        te->insertPlainText(QStringLiteral(" Cours: "));
        auto* list = e.find<QListWidget>("LstChamps");
        // TitreCours goes in through the field list, the way a user inserts it.
        e.insererChamp(QStringLiteral("TitreCours"));
        te->insertPlainText(QStringLiteral(" Code: "));
        // a field the class list lacks (a template written for another list) merges to nothing
        ed->insertField(QStringLiteral("lkCodeCours"));
        te->insertPlainText(QStringLiteral("."));

        const int ana = e.ligneParticipant(QStringLiteral("Ana Roy"));
        const int luc = e.ligneParticipant(QStringLiteral("Luc Dion"));
        Grid* grille = e.find<Grid>("GrilleParticipantsAttestation");
        // Moving to the second participant and then back makes the merge for the first one really
        // run.
        grille->setCurrentRow(luc);
        grille->setCurrentRow(ana);
        // Every field follows the current participant; the field the list lacks leaves a U+200B
        // zero-width space where it stands.
        QCOMPARE(e.texte("Attestation"), QStringLiteral("Bonjour,\nvoici la suite.\nNom: Ana Roy "
                                                        "Cours: Excel - Initiation Code: \u200b."));
        grille->setCurrentRow(luc);
        QCOMPARE(e.texte("Attestation"), QStringLiteral("Bonjour,\nvoici la suite.\nNom: Luc Dion "
                                                        "Cours: Excel - Initiation Code: \u200b."));
        // an empty field list inserts nothing
        list->clear();
        const QString avant = e.texte("Attestation");
        // A double click on the empty list reaches no item and changes nothing.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(e.texte("Attestation"), avant);
    }

    void richValuesKeepTheirFormatAndTheFieldFillsAgain()
    {
        // A merge on a bare document, with no editor involved.
        QTextDocument doc;
        QTextCursor c(&doc);
        c.insertText(QStringLiteral("Note: "));
        RichText::insertMergeField(c, QStringLiteral("Remarques"));
        c.insertText(QStringLiteral(" fin"));
        // The value is HTML with a bold word and two paragraphs.
        fusion::fusionner(&doc, [](const QString&) {
            return QVariant(QStringLiteral("<p><b>Bravo</b> Ana</p><p>Suite</p>"));
        });
        // The two paragraphs stay inside the field's block: there is one block, and the separator
        // between them reads as a newline in the plain text.
        QCOMPARE(doc.blockCount(), 1);
        QCOMPARE(doc.toPlainText(), QStringLiteral("Note: Bravo Ana\nSuite fin"));
        QTextCursor b(&doc);
        // Position 8 follows "Note: " (six characters) and "Br", so the format read is that of
        // "r", inside the bold word.
        b.setPosition(8);
        QVERIFY(b.charFormat().fontWeight() >= QFont::Bold);
        // A second merge replaces the old value, rich or plain, with the new one.
        fusion::fusionner(&doc, [](const QString&) { return QVariant(QStringLiteral("Luc")); });
        QCOMPARE(doc.toPlainText(), QStringLiteral("Note: Luc fin"));
        // a plain text of several lines, too
        fusion::fusionner(&doc, [](const QString&) { return QVariant(QStringLiteral("a\nb")); });
        // A plain value with a newline also stays in one block.
        QCOMPARE(doc.blockCount(), 1);
        fusion::fusionner(&doc, [](const QString&) { return QVariant(QStringLiteral("c")); });
        QCOMPARE(doc.toPlainText(), QStringLiteral("Note: c fin"));
        fusion::fusionner(&doc, [](const QString&) { return QVariant(); });
        // A null value keeps the field in place, so it can be filled again later.
        QCOMPARE(RichText::fields(&doc).size(), 1);
    }

    void dateFieldPrintsTheDayOfPrinting()
    {
        NEED_PDFTOTEXT();
        Env e;
        RichTextEditor* ed = e.editeur("Attestation");
        // The certificate reads "Fait le ", then a date field, then " pour ", then the participant
        // field.
        ed->textEdit()->insertPlainText(QStringLiteral("Fait le "));
        ed->insertDateField();
        ed->textEdit()->insertPlainText(QStringLiteral(" pour "));
        ed->insertField(QStringLiteral("NomCompletParticipant"));
        QTemporaryDir dir;
        const QDate jours[] = {QDate(2026, 3, 2), QDate(2026, 11, 23)};
        QStringList textes;
        for (const QDate& jour : jours) {
            // The letters' clock is fixed at 10:00 on the loop's day, so the date field prints
            // that day and not today.
            lettres::horloge = [jour] { return QDateTime(jour, QTime(10, 0)); };
            // Each day prints to a file of its own, named after its ISO date.
            const QString pdf = dir.filePath(jour.toString(Qt::ISODate) + QStringLiteral(".pdf"));
            e.dlg().printAnswer = versPdf(pdf);
            e.doubleCliquer("GrilleParticipantsAttestation",
                            e.ligneParticipant(QStringLiteral("Luc Dion")));
            const QStringList pages = pagesPdf(pdf);
            QCOMPARE(pages.size(), 1);
            textes << pages[0].simplified();
        }
        for (int i = 0; i < 2; ++i) {
            // The printed date is the fixed day in the system locale's short format.
            const QString date = QLocale::system().toString(jours[i], QLocale::ShortFormat);
            QVERIFY2(textes[i].contains(QStringLiteral("Fait le ") + date +
                                        QStringLiteral(" pour Luc Dion")),
                     qPrintable(textes[i]));
        }
        // One print dialog per double click.
        QCOMPARE(e.dlg().printDialogs, 2);
    }

    void printDialogRangeCopiesAndCollate_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("order");
        // The page break below gives two pages, A and B.
        QTest::addRow("all pages") << 1 << true << 0 << 0 << QStringLiteral("AB");
        // Two copies collated print ABAB.
        QTest::addRow("two copies collated") << 2 << true << 0 << 0 << QStringLiteral("ABAB");
        // Uncollated, each page is printed twice in a row: AABB.
        QTest::addRow("two copies uncollated") << 2 << false << 0 << 0 << QStringLiteral("AABB");
        // From 2 to 2 prints only B.
        QTest::addRow("second page only") << 1 << true << 2 << 2 << QStringLiteral("B");
    }
    void printDialogRangeCopiesAndCollate()
    {
        NEED_PDFTOTEXT();
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, order);
        Env e;
        RichTextEditor* ed = e.editeur("Attestation");
        ed->setHtml(QStringLiteral("<p>PageA</p><p style='page-break-before:always'>PageB</p>"));
        // The forced page break gives the editor two pages.
        QCOMPARE(ed->pageCount(), 2);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("a.pdf"));
        e.dlg().printAnswer = versPdf(pdf, copies, collate, from, to);
        e.doubleCliquer("GrilleParticipantsAttestation", 0);
        // The dialog was told that the document has two pages.
        QCOMPARE(e.dlg().printDialogPages, 2);
        QString seen;
        for (const QString& page : pagesPdf(pdf))
            seen += page.contains(QStringLiteral("PageA")) ? QLatin1Char('A') : QLatin1Char('B');
        QCOMPARE(seen, order);
    }

    void cancelledPrintDialogPrintsNothing()
    {
        Env e;
        e.editeur("Attestation")->setHtml(QStringLiteral("Certificat"));
        // A null answer stands for the dialog being cancelled.
        e.dlg().printAnswer = nullptr;
        e.doubleCliquer("GrilleParticipantsAttestation", 0);
        QCOMPARE(e.dlg().printDialogs, 1);
        // The dialog opened once and no message was shown.
        QVERIFY(e.dlg().shown.isEmpty());
    }

    void wholeClassPrintsOneCertificateEach()
    {
        NEED_PDFTOTEXT();
        Env e;
        RichTextEditor* ed = e.editeur("Attestation");
        ed->textEdit()->insertPlainText(QStringLiteral("Attestation de "));
        ed->insertField(QStringLiteral("NomCompletParticipant"));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("classe.pdf"));
        e.dlg().printAnswer = versPdf(pdf);
        // One print for the whole class: one page per participant, in one PDF.
        e.cliquer("btnImprimerClasseAttestation");
        QStringList pages = pagesPdf(pdf);
        for (QString& p : pages)
            p = p.simplified();
        // The pages are sorted, so the class order is not part of the comparison.
        pages.sort();
        QCOMPARE(pages, (QStringList{QStringLiteral("Attestation de Ana Roy"),
                                     QStringLiteral("Attestation de Luc Dion")}));
        // the certificate on screen is still the current participant's
        QVERIFY(e.texte("Attestation").startsWith(QStringLiteral("Attestation de ")));

        // an empty class says so
        e.dm()->VueSeminaireDS->setParam(QStringLiteral("NoSeminaire"), -1);
        e.dm()->VueSeminaireDS->refresh();
        e.cliquer("btnImprimerClasseAttestation");
        // The empty class is reported instead of printed.
        QCOMPARE(e.dlg().shown, QStringList{QStringLiteral("The class list has no participant.")});
    }

    // --- installation

    void installFillsTheModulePages()
    {
        SeminarFixture f{centre()};
        QWidget pnlSeminaires, pnlFormateurs, pnlContacts, pnlSupport, pnlPersonnel, pnlParametres;
        SeminairesModule seminaires;
        // Here the modules are installed on bare panels, without Env: the seminar and contacts
        // modules make the frames that the letters go into.
        seminaires.install(f.dm.get(), &pnlSeminaires, &pnlFormateurs);
        ContactsModule contacts;
        contacts.install(f.dm.get(), &pnlContacts, &pnlSupport);
        // the employee page's letters frame and an administration page made before
        auto* tab1 = new QWidget(&pnlPersonnel);
        tab1->setObjectName(QStringLiteral("TabCorrespondance1"));
        auto* pg = new QTabWidget(&pnlParametres);
        pg->setObjectName(QStringLiteral("PgAdministration"));
        pg->addTab(new QWidget, QStringLiteral("Configuration"));
        CorrespondanceModule mod;
        mod.install(f.dm.get(), &pnlSeminaires, &pnlContacts, &pnlPersonnel, &pnlParametres);

        // True when the named frame exists on the panel and contains the named child.
        auto within = [](QWidget* panel, const char* frame, const char* child) {
            QWidget* tab = panel->findChild<QWidget*>(QString::fromLatin1(frame));
            return tab && tab->findChild<QWidget*>(QString::fromLatin1(child));
        };
        QVERIFY(within(&pnlSeminaires, "TabAttestationFormation", "Attestation"));
        QVERIFY(within(&pnlSeminaires, "TabAttestationFormation", "GrilleParticipantsAttestation"));
        QVERIFY(within(&pnlSeminaires, "TabConfirmationCours", "CorrespondanceEntreprise"));
        QVERIFY(within(&pnlSeminaires, "TabConfirmationCours", "btnConfirmationCours"));
        QVERIFY(within(&pnlContacts, "TabCorrespondanceContact", "CorrespondanceContact"));
        QVERIFY(within(&pnlContacts, "TabCorrespondanceContact", "cboPlansCours"));
        QVERIFY(within(&pnlPersonnel, "TabCorrespondance1", "GrilleCorresPersonnel"));
        QVERIFY(within(&pnlPersonnel, "TabCorrespondance1", "insCorresPersonnel"));
        QVERIFY(within(&pnlPersonnel, "TabCorrespondance1", "NavCorresPersonnel"));
        QVERIFY(within(&pnlPersonnel, "TabCorrespondance1", "cboModelePersonnel"));
        QCOMPARE(pnlParametres.findChildren<QTabWidget*>(QStringLiteral("PgAdministration")).size(),
                 1);
        // Three tabs: the hand-made configuration, then Templates and E-mail.
        QCOMPARE(pg->count(), 3);
        QCOMPARE(pg->widget(1)->objectName(), QStringLiteral("TabModeles"));
        QCOMPARE(pg->tabText(1), QStringLiteral("Templates"));
        QCOMPARE(pg->widget(2)->objectName(), QStringLiteral("TabCourriel"));
        QCOMPARE(pg->tabText(2), QStringLiteral("E-mail"));
        // each editor's pop-up menu previews and sets up its own page
        const char* menus[][3] = {
            {"PopMenuCorrespondanceEntreprise", "optPreviewCorrespondanceEntreprise",
             "optFormatCorrespondanceEntreprise"},
            {"PopMenuAttestation", "optPreviewAttestation", "optFormatAttestation"},
            {"PopMenuCorrespondanceContact", "optPreviewCorrespondanceContact",
             "optFormatCorrespondanceContact"},
            {"PopMenuCorrespondancePersonnel", "optPreviewCorrespondancePersonnel",
             "OptFormatCorrespondancePersonnel"},
            {"PopMenuModele", "optPreviewModele", "optFormatModele"}};
        int previews = 0;
        // Each menu is searched for on every panel. Triggering its preview action must open one
        // more preview, counted by the fixture.
        for (const auto& m : menus) {
            QMenu* menu = nullptr;
            for (QWidget* p : {&pnlSeminaires, &pnlContacts, &pnlPersonnel, &pnlParametres})
                if (!menu) menu = p->findChild<QMenu*>(QString::fromLatin1(m[0]));
            QVERIFY2(menu, m[0]);
            QAction* preview = menu->findChild<QAction*>(QString::fromLatin1(m[1]));
            QVERIFY2(preview, m[1]);
            QVERIFY2(menu->findChild<QAction*>(QString::fromLatin1(m[2])), m[2]);
            preview->trigger();
            QCOMPARE(f.dlg.previews, ++previews);
        }
        // Each editor's tool bar is found on one of the panels.
        for (const char* bar :
             {"WPTBEntreprise", "WPTBAttestation", "WPTBContacts", "WPTBPersonnel", "WPTBModele"}) {
            bool found = false;
            for (QWidget* p : {&pnlSeminaires, &pnlContacts, &pnlPersonnel, &pnlParametres})
                found = found || p->findChild<QToolBar*>(QString::fromLatin1(bar));
            QVERIFY2(found, bar);
        }
    }

    // Through one host the letters go into the places the pages offer, whatever those are
    // named, and nowhere a page offered none (a frame of the right name is not enough); the
    // settings panel keeps one page control, the configuration first and the templates after
    // it, whichever module comes first.
    void hostPutsTheLettersInTheOfferedPlaces_data()
    {
        QTest::addColumn<bool>("administrationFirst");
        // Both install orders must end with the same page control.
        QTest::addRow("administration first") << true;
        QTest::addRow("templates first") << false;
    }
    void hostPutsTheLettersInTheOfferedPlaces()
    {
        QFETCH(bool, administrationFirst);
        SeminarFixture f{centre()};
        QWidget pnlSeminaires, pnlContacts, pnlPersonnel, pnlParametres;
        // One host over four panels. The places below are offered as unnamed widgets, under the
        // names the module asks for.
        ModuleHost host(PageContext::standard(f.dm.get()));
        host.addPanel(panneaux::Seminaires, &pnlSeminaires);
        host.addPanel(panneaux::Contacts, &pnlContacts);
        host.addPanel(panneaux::Personnel, &pnlPersonnel);
        host.addPanel(panneaux::Parametres, &pnlParametres);
        auto* certificats = new QWidget(&pnlSeminaires);
        auto* confirmation = new QWidget(&pnlSeminaires);
        auto* lettres = new QWidget(&pnlPersonnel);
        host.offer(panneaux::Seminaires, QStringLiteral("TabAttestationFormation"), certificats);
        host.offer(panneaux::Seminaires, QStringLiteral("TabConfirmationCours"), confirmation);
        host.offer(panneaux::Personnel, QStringLiteral("TabCorrespondance1"), lettres);
        auto* sansOffre = new QWidget(&pnlContacts);
        // The contacts panel gets a frame with the right object name but no offer.
        sansOffre->setObjectName(QStringLiteral("TabCorrespondanceContact"));

        AdministrationModule admin;
        CorrespondanceModule mod;
        // Administration is installed before or after the correspondence module, as the data row
        // says.
        if (administrationFirst) admin.install(host);
        mod.install(host);
        if (!administrationFirst) admin.install(host);

        QVERIFY(mod.attestation && mod.confirmation && mod.personnel);
        // Each offered place becomes the parent of the page placed in it.
        QCOMPARE(mod.attestation->parentWidget(), certificats);
        QCOMPARE(mod.confirmation->parentWidget(), confirmation);
        QCOMPARE(mod.personnel->parentWidget(), lettres);
        // With no offer on the contacts panel, no contact page is made and the frame with the
        // right name stays empty.
        QVERIFY(!mod.contact);
        QVERIFY(!sansOffre->findChild<CorrespondanceContact*>());
        const auto pgs =
            pnlParametres.findChildren<QTabWidget*>(QStringLiteral("PgAdministration"));
        // There is a single page control, with configuration first and templates second, whichever
        // order the modules were installed in.
        QCOMPARE(pgs.size(), 1);
        QTabWidget* pg = pgs.first();
        QCOMPARE(pg->count(), 3);
        QCOMPARE(pg->widget(0)->objectName(), QStringLiteral("TabConfiguration"));
        QCOMPARE(pg->widget(1)->objectName(), QStringLiteral("TabModeles"));
        QCOMPARE(pg->tabText(0), QStringLiteral("Configuration"));
        QCOMPARE(pg->tabText(1), QStringLiteral("Templates"));
    }
};

// QTEST_MAIN creates the application object and runs every private slot, calling init before each
// one and cleanup after it.
QTEST_MAIN(TstCorrespondence)
#include "tst_correspondence.moc"
