/*
 * Exercises the print-report dialog. Each test builds a Fixture, which copies the empty database
 * into a temporary program folder, seeds it with kCentre or a variant, connects the data module,
 * opens the lists the reports read and shows the dialog. A test picks a kind and a period through
 * choose, presses OK through print, and checks the messages that RecordingDialogs collected. Where
 * a PdfPreview answers the preview, the report is printed to a PDF whose text, read back by
 * pdftotext, is checked for order, page breaks and scaling; those tests skip when the tool is
 * absent.
 */
#include "Catalogue.h"
#include "DateEdit.h"
#include "LookupBox.h"
#include "RecordingDialogs.h"
#include "Report.h"
#include "TestDb.h"
#include "TfrmPrintReport.h"
#include "TqzDM.h"
#include "TqzRptDM.h"
#include "dataset/DatasetModel.h"
#include "fb/Connection.h"
#include "fb/Script.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Two seminars in March whose numbers run against their start dates (seminar 1 starts after
// seminar 2), their companies numbered the other way round, and one seminar in January.
const char* const kCentre = R"SQL(
INSERT INTO "tblSeminaires" ("NoSeminaire", "CodeCours", "NomCours", "TitreCours", "DateDebut",
  "DateFin", "DureeEnHres", "DureeEnJours", "NotesAuTech", "ConseillerFormation")
  VALUES (1, 'WRD-201', 'Word avancé', 'Documents longs et publipostage', '2026-03-10',
  '2026-03-11', 14, 2, 'Projecteur et tableau blanc en salle Érable', 'Julie Gagnon');
INSERT INTO "tblSeminaires" ("NoSeminaire", "CodeCours", "NomCours", "TitreCours", "DateDebut",
  "DateFin", "DureeEnHres", "DureeEnJours", "NotesAuTech", "ConseillerFormation")
  VALUES (2, 'XLS-101', 'Excel débutant', 'Premiers classeurs', '2026-03-02', '2026-03-03', 14,
  2, 'Installer le classeur d''exemple', 'Paul Roy');
INSERT INTO "tblSeminaires" ("NoSeminaire", "CodeCours", "NomCours", "TitreCours", "DateDebut",
  "DateFin") VALUES (3, 'OLD-100', 'Ancien cours', 'Hors période', '2026-01-05', '2026-01-05');
INSERT INTO "tblDetailSeminaire" ("NoDetail", "NoSeminaire", "DateSeminaire", "Salle", "Lieu",
  "Horaire", "DureeEnHre", "Formateur", "HreDebut", "HreFin")
  VALUES (11, 1, '2026-03-10', 'Érable', 'Québec', '9 h - 16 h', 7, 'Anne Dubois', '09:00', '16:00');
INSERT INTO "tblDetailSeminaire" ("NoDetail", "NoSeminaire", "DateSeminaire", "Salle", "Lieu",
  "Horaire", "DureeEnHre", "Formateur", "HreDebut", "HreFin")
  VALUES (12, 1, '2026-03-11', 'Érable', 'Québec', '9 h - 16 h', 7, 'Anne Dubois', '09:00', '16:00');
INSERT INTO "tblDetailSeminaire" ("NoDetail", "NoSeminaire", "DateSeminaire", "Salle", "Lieu",
  "Horaire", "DureeEnHre", "Formateur") VALUES (21, 2, '2026-03-02', 'Bouleau', 'Lévis',
  '8 h 30 - 16 h', 7, 'Marc Lévesque');
INSERT INTO "tblDetailSeminaire" ("NoDetail", "NoSeminaire", "DateSeminaire", "Salle", "Lieu",
  "Horaire", "DureeEnHre", "Formateur") VALUES (22, 2, '2026-03-03', 'Bouleau', 'Lévis',
  '8 h 30 - 16 h', 7, 'Marc Lévesque');
INSERT INTO "tblDetailSeminaire" ("NoDetail", "NoSeminaire", "DateSeminaire", "Salle")
  VALUES (31, 3, '2026-01-05', 'Cèdre');
INSERT INTO "tblEntreprise" ("NoEntreprise", "NoSeminaire", "NomEntreprise", "Adresse", "Ville",
  "CodePostal", "RespFormation", "Correspondance")
  VALUES (1, 1, 'Alpha Conseil', '12 rue des Pins', 'Québec', 'G1A 1A1', 'Hélène Fortin',
  '<p>Merci de votre <b>confiance</b>.</p>');
INSERT INTO "tblEntreprise" ("NoEntreprise", "NoSeminaire", "NomEntreprise", "Ville")
  VALUES (2, 2, 'Beta Industries', 'Lévis');
INSERT INTO "tblEntreprise" ("NoEntreprise", "NoSeminaire", "NomEntreprise")
  VALUES (3, 3, 'Gamma Ancienne');
INSERT INTO "tblParticipants" ("NoParticipant", "NoEntreprise", "NomParticipant",
  "PrenomParticipant", "NomCompletParticipant", "Confirme", "Remarques", "Profession")
  VALUES (101, 1, 'Tremblay', 'Zoé', 'Zoé Tremblay', 1, 'Arrive à 10 h le premier jour', 'Analyste');
INSERT INTO "tblParticipants" ("NoParticipant", "NoEntreprise", "NomParticipant",
  "PrenomParticipant", "NomCompletParticipant", "Confirme")
  VALUES (102, 1, 'Roy', 'Albert', 'Albert Roy', 0);
INSERT INTO "tblParticipants" ("NoParticipant", "NoEntreprise", "NomParticipant",
  "PrenomParticipant", "NomCompletParticipant") VALUES (201, 2, 'Côté', 'Marc', 'Marc Côté');
INSERT INTO "tblParticipants" ("NoParticipant", "NoEntreprise", "NomCompletParticipant")
  VALUES (301, 3, 'Ancien Participant');
INSERT INTO "tblPlanCours" ("NoPlanCours", "CodeCours", "NomCours", "TitreCours", "Description",
  "Objectif") VALUES (1, 'WRD-201', 'Word avancé', 'Documents longs',
  '<p>Les <i>styles</i> et les tables des matières.</p>', 'Produire un rapport complet');
INSERT INTO "tblPlanCours" ("NoPlanCours", "CodeCours", "NomCours", "Description")
  VALUES (2, 'PLN-900', 'Planification', 'Un plan sans séance');
INSERT INTO "tblPlanCours" ("NoPlanCours", "CodeCours", "NomCours")
  VALUES (3, 'XLS-101', 'Excel débutant');
)SQL";

// A program folder with a fresh database holding `data`, the data module connected with the
// lists the reports read open, the report data module and the print dialog shown.
struct Fixture
{
    // Declared first so it is destroyed last, after the data modules have let go of the database
    // file inside it.
    QTemporaryDir root;
    // Not owned: each test keeps its dialogs object on the stack, declared before the Fixture so
    // that it outlives it.
    RecordingDialogs* dlgs;
    std::unique_ptr<TqzDM> dm;
    std::unique_ptr<TqzRptDM> rpt;
    std::unique_ptr<TfrmPrintReport> form;

    Fixture(RecordingDialogs* dialogs, const QString& data = QString::fromUtf8(kCentre))
        : dlgs(dialogs)
    {
        // The database goes under data, beside the bin folder the data module is built with; dm
        // then connects to its own CheminBD().
        QDir(root.path()).mkpath(u"bin"_s);
        QDir(root.path()).mkpath(u"data"_s);
        const QString dbPath = root.path() + u"/data/vq.410"_s;
        QFile::copy(QStringLiteral(VQ_EMPTY_DB), dbPath);
        // Owner read and write are set on the copy, so the seed script and the tests can write to
        // it whatever the source file's mode.
        QFile::setPermissions(dbPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        {
            // The seeding connection ends with this block, before the data module opens its own.
            fb::Connection c;
            c.attach(dbPath);
            fb::runScript(c, data);
        }
        dm = std::make_unique<TqzDM>(root.path() + u"/bin"_s);
        dm->ConnecterBD(dm->CheminBD());
        // Seminar 1's schedule and the dates-and-rooms list are opened as the program has them;
        // the schedule test later empties the first.
        dm->VueHoraireDS->setParam(u"NoSeminaire"_s, 1);
        dm->VueHoraireDS->open();
        dm->SemDatesSallesDS->open();
        // rpt reads from dm and form uses both, so they are built in this order, and the
        // destructor releases them in reverse.
        rpt = std::make_unique<TqzRptDM>(dm.get());
        form = std::make_unique<TfrmPrintReport>(dm.get(), rpt.get());
        form->show();
    }
    ~Fixture()
    {
        form.reset();
        rpt.reset();
        dm.reset();
    }

    void choose(int kind, const QDate& from, const QDate& to = QDate())
    {
        // Dates are set before the kind is clicked. An invalid to means no end date, which changes
        // the order several reports print in.
        form->cboDateDebut->setDate(from);
        form->cboDateFin->setDate(to);
        // SideBarStoreItem is indexed by the kind's value; index 2 selecting FeuilleTech is
        // checked in printNeedsAKindChosenSinceActivation.
        form->SideBarStoreItem[kind]->click();
    }
    void print() { form->btnOK->click(); }
};

// The preview answered as a user printing to a PDF file from it would.
class PdfPreview : public RecordingDialogs
{
public:
    QString pdfPath;
    QPageSize paper; // the paper chosen in the preview; none: as the report offers
    // Previews are counted like in the base class, then the printer is sent to a PDF at pdfPath. A
    // paper set on this object is applied before paint, so the report lays itself out on it;
    // without paint the file is not drawn.
    void printPreview(QPrinter* printer, const std::function<void(QPrinter*)>& paint) override
    {
        ++previews;
        if (paper.isValid()) printer->setPageSize(paper);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfPath);
        if (paint) paint(printer);
    }
};

// The text of each page of a PDF, by pdftotext.
QStringList pdfPages(const QString& path)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    // -layout keeps columns on their lines, and the trailing - sends the text to standard output.
    // A failed or timed-out run gives no pages, so the page checks fail instead of reading partial
    // text.
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return {};
    QString text = QString::fromUtf8(p.readAllStandardOutput());
    // the fonts join some letters into one glyph
    text.replace(QChar(0xFB01), u"fi"_s).replace(QChar(0xFB02), u"fl"_s);
    // pdftotext ends each page with a form feed, so the split leaves a blank last part, which is
    // dropped here.
    QStringList pages = text.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// QSKIP returns from the test, so the macro comes first in each test, before any fixture is built;
// tests that read no PDF do without it.
#define REQUIRE_PDFTOTEXT()                                                                        \
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())                                  \
        QSKIP("pdftotext (Debian poppler-utils) is needed to read the PDF back");

// Where each text first shows in the document, -1 when absent.
int firstAt(const QString& doc, const QString& text)
{
    return int(doc.indexOf(text));
}

// Expected dates in the form DatasetModel::dateText gives, which the tests look for on printed
// pages.
QString dateText(int y, int m, int d)
{
    return DatasetModel::dateText(QDate(y, m, d));
}

// (seminar, participant, day) of each row a pipeline holds.
QStringList rowKeys(Dataset* ds)
{
    // A key such as 1/102/11 reads as seminar 1, participant 102, detail 11, listed in the order
    // the dataset holds its rows.
    QStringList out;
    for (int r = 0; r < ds->rowCount(); ++r)
        out << ds->value(r, u"NoSeminaire"_s).toString() + u"/"_s +
                   ds->value(r, u"NoParticipant"_s).toString() + u"/"_s +
                   ds->value(r, u"NoDetail"_s).toString();
    return out;
}

} // namespace

class TstReports : public QObject
{
    Q_OBJECT

private slots:
    // Choosing a kind opens printing until the dialog is next activated; the hints come from
    // the catalogue.
    void printNeedsAKindChosenSinceActivation()
    {
        // OK starts disabled; the attendance kind and OK take their tooltips from cat, and the
        // training sheet's reads in English.
        RecordingDialogs dlgs;
        Fixture f(&dlgs);
        QVERIFY(!f.form->btnOK->isEnabled());
        QCOMPARE(f.form->SideBarStoreItem[1]->toolTip(), cat::strHintFeuillePresence);
        QCOMPARE(f.form->AcFeuilleFormation->toolTip(), u"Print training sheet"_s);
        QCOMPARE(f.form->AcOK->toolTip(), cat::strHintImprimerRapport);
        f.form->SideBarStoreItem[2]->click();
        QVERIFY(f.form->btnOK->isEnabled());
        QCOMPARE(f.form->selectedKind(), int(TfrmPrintReport::FeuilleTech));
        // A WindowActivate event sent straight to the dialog clears the choice, as reactivating
        // the window would, so OK is disabled again.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(f.form.get(), &activate);
        QVERIFY(!f.form->btnOK->isEnabled());
        // the attendance sheet empties and closes the course-code box
        f.form->cboCodeCours->setValue(u"WRD-201"_s);
        f.form->SideBarStoreItem[1]->click();
        QVERIFY(f.form->cboCodeCours->value().isEmpty());
        QVERIFY(!f.form->cboCodeCours->isEnabled());
        // the outline, chosen by its code, opens it again
        f.form->SideBarStoreItem[4]->click();
        QVERIFY(f.form->cboCodeCours->isEnabled());
    }

    // Seminar 2 starts before seminar 1, so the two orders differ. With only a start date, rows go
    // by start date: seminar 2's participant and days come first, then seminar 1 with participant
    // 102 before 101. With both dates, seminar 1 comes first. The PDF has one page per seminar
    // day, four in all.
    void attendanceSheetOrder_data()
    {
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("rows");      // seminar/participant/day
        QTest::addColumn<QStringList>("pageOrder"); // the day each page prints
        // start only: by start date, then seminar, participant and day
        QTest::addRow("start date only")
            << QDate() << QStringList{u"2/201/21"_s, u"2/201/22"_s, u"1/102/11"_s,
                                      u"1/102/12"_s, u"1/101/11"_s, u"1/101/12"_s}
            << QStringList{dateText(2026, 3, 2), dateText(2026, 3, 3), dateText(2026, 3, 10),
                           dateText(2026, 3, 11)};
        // both dates: by seminar number first
        QTest::addRow("both dates")
            << QDate(2026, 3, 31) << QStringList{u"1/102/11"_s, u"1/102/12"_s, u"1/101/11"_s,
                                                 u"1/101/12"_s, u"2/201/21"_s, u"2/201/22"_s}
            << QStringList{dateText(2026, 3, 10), dateText(2026, 3, 11), dateText(2026, 3, 2),
                           dateText(2026, 3, 3)};
    }
    void attendanceSheetOrder()
    {
        REQUIRE_PDFTOTEXT();
        QFETCH(QDate, to);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, pageOrder);
        PdfPreview dlgs;
        QTemporaryDir dir;
        dlgs.pdfPath = dir.filePath(u"presence.pdf"_s);
        Fixture f(&dlgs);
        // The period starts after seminar 3, which must print nowhere.
        f.choose(TfrmPrintReport::FeuillePresence, QDate(2026, 3, 1), to);
        f.print();
        // An empty shown list means no message box came up during the print.
        QCOMPARE(dlgs.shown, QStringList());
        QCOMPARE(dlgs.previews, 1);
        QCOMPARE(rowKeys(f.rpt->pplSemDatesParticipants->dataset()), rows);

        const QStringList pages = pdfPages(dlgs.pdfPath);
        QCOMPARE(pages.size(), 4); // a page per seminar day
        for (int i = 0; i < pages.size(); ++i) {
            const QString& page = pages[i];
            QVERIFY2(page.contains(pageOrder[i]), qPrintable(page));
            QVERIFY(!page.contains(u"OLD-100"_s)); // before the period
            QVERIFY(page.contains(u"Signature"_s));
            QVERIFY(page.contains(u"page %1 / 4"_s.arg(i + 1)));
            // Seminar 1's two days carry its two participants in name order; seminar 2's days
            // carry its one participant; seminar 3's participant never appears.
            if (page.contains(u"WRD-201"_s)) {
                // the day's class: companies, names in order, remarks, the count
                QVERIFY(page.contains(u"Alpha Conseil"_s));
                QVERIFY(page.contains(u"Arrive à 10 h le premier jour"_s));
                QVERIFY(firstAt(page, u"Albert Roy"_s) < firstAt(page, u"Zoé Tremblay"_s));
                // The count follows its label after a run of spaces whose width depends on the
                // layout, hence the regular expression.
                QVERIFY(page.contains(QRegularExpression(u"Participants in class:\\s+2"_s)));
            } else {
                QVERIFY(page.contains(u"Marc Côté"_s));
                QVERIFY(page.contains(QRegularExpression(u"Participants in class:\\s+1"_s)));
            }
        }
    }

    // A class too long for one page goes on over pages: each participant whole on one page,
    // the day's header on each, the count once, at the end.
    void attendanceSheetKeepsEachParticipantWhole()
    {
        REQUIRE_PDFTOTEXT();
        // Thirty participants with two-line remarks are added to company 2, so seminar 2 has 31
        // participants on each of its two days. Their numbers run from 10 to 39 to match the loop
        // below.
        QString data = QString::fromUtf8(kCentre);
        for (int i = 0; i < 30; ++i)
            data +=
                u"INSERT INTO \"tblParticipants\" (\"NoEntreprise\", \"NomCompletParticipant\", "
                "\"Remarques\") VALUES (2, 'Participant %1', 'Remarque de deux lignes pour "
                "le participant %1, assez longue pour passer à la ligne suivante');\n"_s.arg(i +
                                                                                             10);
        PdfPreview dlgs;
        QTemporaryDir dir;
        dlgs.pdfPath = dir.filePath(u"presence.pdf"_s);
        Fixture f(&dlgs, data);
        // The period is seminar 2's first day; seminar 2 is selected and both of its days print,
        // which is why two counts are expected.
        f.choose(TfrmPrintReport::FeuillePresence, QDate(2026, 3, 2), QDate(2026, 3, 2));
        f.print();
        const QStringList pages = pdfPages(dlgs.pdfPath);
        QVERIFY2(pages.size() > 2, qPrintable(QString::number(pages.size())));
        int counts = 0, continued = 0;
        for (const QString& page : pages) {
            QVERIFY(page.contains(u"Company"_s)); // the headings on every page
            counts += int(page.count(u"Participants in class:"_s));
            continued += int(page.count(u"(continued)"_s));
        }
        QCOMPARE(counts, 2);                   // one per day
        QCOMPARE(continued, pages.size() - 2); // on every page but each day's first
        for (int i = 10; i < 40; ++i) {
            // name and both lines of the remarks on the same page, on one page per day
            int holding = 0;
            // Each name must show on exactly two pages, one per day, and each page showing it must
            // also hold the remark's first line, which ends with the number and a comma; the name
            // is matched with the space or line end that follows it in the layout.
            for (const QString& page : pages)
                if (page.contains(u"Participant %1 "_s.arg(i)) ||
                    page.contains(u"Participant %1\n"_s.arg(i))) {
                    ++holding;
                    QVERIFY(page.contains(u"participant %1,"_s.arg(i)));
                }
            QCOMPARE(holding, 2);
        }
    }

    // Paper narrower than the sheet is drawn for: the whole sheet is scaled down, so the last
    // column and the page footer's right end are still there.
    void attendanceSheetFitsNarrowerPaper()
    {
        // A5 is narrower than the sheet. Seminar 1 alone, from a one-day period on its first day,
        // prints its two days on two pages.
        REQUIRE_PDFTOTEXT();
        PdfPreview dlgs;
        QTemporaryDir dir;
        dlgs.pdfPath = dir.filePath(u"presence.pdf"_s);
        dlgs.paper = QPageSize(QPageSize::A5);
        Fixture f(&dlgs);
        f.choose(TfrmPrintReport::FeuillePresence, QDate(2026, 3, 10), QDate(2026, 3, 10));
        f.print();
        const QStringList pages = pdfPages(dlgs.pdfPath);
        QCOMPARE(pages.size(), 2);
        for (const QString& page : pages) {
            QVERIFY2(page.contains(u"Signature"_s), qPrintable(page));
            QVERIFY(page.contains(u"Absence"_s));
            QVERIFY(page.contains(QRegularExpression(u"page \\d / 2"_s)));
        }
    }

    // Seminar 1's company sorts before seminar 2's, but seminar 2 starts first, so the place of
    // WRD-201 relative to XLS-101 tells the two orders apart.
    void technicianSheetOrder_data()
    {
        QTest::addColumn<QDate>("to");
        QTest::addColumn<bool>("seminarOneFirst");
        QTest::addRow("start date only: by company") << QDate() << true;
        QTest::addRow("both dates: by start date") << QDate(2026, 3, 31) << false;
    }
    void technicianSheetOrder()
    {
        REQUIRE_PDFTOTEXT();
        QFETCH(QDate, to);
        QFETCH(bool, seminarOneFirst);
        PdfPreview dlgs;
        QTemporaryDir dir;
        dlgs.pdfPath = dir.filePath(u"tech.pdf"_s);
        Fixture f(&dlgs);
        f.choose(TfrmPrintReport::FeuilleTech, QDate(2026, 3, 1), to);
        f.print();
        QCOMPARE(dlgs.shown, QStringList());
        // Pages are joined with form feeds, so one index search covers the whole document and
        // positions stay comparable across pages.
        const QString doc = pdfPages(dlgs.pdfPath).join(QLatin1Char('\f'));
        const int one = firstAt(doc, u"WRD-201"_s), two = firstAt(doc, u"XLS-101"_s);
        QVERIFY2(one >= 0 && two >= 0, qPrintable(doc));
        QCOMPARE(one < two, seminarOneFirst);
        // Seminar 1's NotesAuTech must print; seminar 3's code must not.
        QVERIFY(doc.contains(u"Projecteur et tableau blanc en salle Érable"_s));
        QVERIFY(doc.contains(u"Technician's sheet"_s));
        QVERIFY(!doc.contains(u"OLD-100"_s));
    }

    // Every kind prints what it is about (in the active language's texts).
    void everyKindPrints_data()
    {
        // The training sheet, outline and schedule are chosen by course code and must leave the
        // other codes out. The confirmation takes no code and lists each company whose seminar
        // starts in the period. Correspondance and Description are stored as HTML and must print
        // as plain text. 14.00 matches seminar 1's 14 hours.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("absent");
        QTest::addRow("training sheet of a course code")
            << int(TfrmPrintReport::FeuilleFormation) << u"WRD-201"_s
            << QStringList{u"Training sheet"_s,
                           u"Course code WRD-201"_s,
                           dateText(2026, 3, 10),
                           dateText(2026, 3, 11),
                           u"Érable"_s,
                           u"Anne Dubois"_s,
                           u"14.00"_s}
            << QStringList{u"XLS-101"_s, u"Bouleau"_s};
        QTest::addRow("course confirmation") << int(TfrmPrintReport::ConfirmationCours) << QString()
                                             << QStringList{u"Course confirmation"_s,
                                                            u"Alpha Conseil"_s,
                                                            u"Hélène Fortin"_s,
                                                            u"12 rue des Pins"_s,
                                                            u"Merci de votre confiance."_s,
                                                            u"Zoé Tremblay"_s,
                                                            u"Beta Industries"_s,
                                                            u"Érable"_s,
                                                            u"Bouleau"_s}
                                             << QStringList{u"Gamma Ancienne"_s};
        QTest::addRow("course outline")
            << int(TfrmPrintReport::PlanCours) << u"WRD-201"_s
            << QStringList{u"Course outline"_s, u"Word avancé"_s,
                           u"Les styles et les tables des matières."_s, u"Objectives"_s,
                           u"Produire un rapport complet"_s}
            << QStringList{u"PLN-900"_s, u"XLS-101"_s};
        QTest::addRow("training schedule of a course code")
            << int(TfrmPrintReport::HoraireFormation) << u"WRD-201"_s
            << QStringList{u"Training schedule"_s,
                           u"Word avancé"_s,
                           u"Documents longs et publipostage"_s,
                           dateText(2026, 3, 10),
                           u"Anne Dubois"_s,
                           u"Days in the schedule"_s}
            << QStringList{u"Excel débutant"_s};
    }
    void everyKindPrints()
    {
        REQUIRE_PDFTOTEXT();
        QFETCH(int, kind);
        QFETCH(QString, code);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, absent);
        PdfPreview dlgs;
        QTemporaryDir dir;
        dlgs.pdfPath = dir.filePath(u"report.pdf"_s);
        Fixture f(&dlgs);
        f.form->cboCodeCours->setValue(code); // chosen before the kind, as the box allows
        f.choose(kind, QDate(2026, 3, 1), QDate(2026, 3, 31));
        f.print();
        QCOMPARE(dlgs.shown, QStringList());
        QCOMPARE(dlgs.previews, 1);
        const QString doc = pdfPages(dlgs.pdfPath).join(QLatin1Char('\f'));
        // A failure message carries the missing text and the whole document, to show what printed
        // instead.
        for (const QString& t : expected)
            QVERIFY2(doc.contains(t), qPrintable(t + u"\n"_s + doc));
        for (const QString& t : absent)
            QVERIFY2(!doc.contains(t), qPrintable(t));
    }

    // The training schedule prints the days of the seminars the criteria choose, whatever the
    // data module's own schedule list holds (no seminar at start-up).
    void scheduleOfTheChosenSeminarOrPeriod_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("inOrder");
        QTest::addColumn<QStringList>("absent");
        // With a code, only that seminar's two days print. Without one, every seminar of the
        // period prints in start order, seminar 2 before seminar 1, four days in all, and seminar
        // 3 stays out.
        QTest::addRow("one seminar by its course code")
            << u"XLS-101"_s << QStringList{u"Training schedule"_s,  u"Course code XLS-101"_s,
                                           u"Premiers classeurs"_s, dateText(2026, 3, 2),
                                           dateText(2026, 3, 3),    u"Marc Lévesque"_s}
            << QStringList{u"WRD-201"_s, dateText(2026, 3, 10), u"OLD-100"_s};
        QTest::addRow("every seminar of the period, by start date")
            << QString()
            << QStringList{u"XLS-101"_s,
                           u"Premiers classeurs"_s,
                           dateText(2026, 3, 3),
                           u"WRD-201"_s,
                           u"Documents longs et publipostage"_s,
                           dateText(2026, 3, 10),
                           dateText(2026, 3, 11)}
            << QStringList{u"OLD-100"_s};
    }
    void scheduleOfTheChosenSeminarOrPeriod()
    {
        REQUIRE_PDFTOTEXT();
        QFETCH(QString, code);
        QFETCH(QStringList, inOrder);
        QFETCH(QStringList, absent);
        PdfPreview dlgs;
        QTemporaryDir dir;
        dlgs.pdfPath = dir.filePath(u"horaire.pdf"_s);
        Fixture f(&dlgs);
        // as the program starts: the data module's schedule list holds no seminar
        f.dm->VueHoraireDS->setParam(u"NoSeminaire"_s, -1);
        // refresh applies the -1 parameter, so the report cannot take its rows from this list.
        f.dm->VueHoraireDS->refresh();
        f.choose(TfrmPrintReport::HoraireFormation, QDate(2026, 3, 1), QDate(2026, 3, 31));
        // Both boxes stay enabled for the schedule, so the code can still be set after the kind.
        QVERIFY(f.form->cboCodeCours->isEnabled());
        QVERIFY(f.form->cboDateDebut->isEnabled());
        f.form->cboCodeCours->setValue(code);
        f.print();
        QCOMPARE(dlgs.shown, QStringList());
        QCOMPARE(dlgs.previews, 1);
        const QString doc = pdfPages(dlgs.pdfPath).join(QLatin1Char('\f'));
        // Each text must be found after the previous one. at starts at -1, so the first search
        // starts at 0, and a missing text gives -1, which is never greater than at.
        int at = -1;
        for (const QString& t : inOrder) {
            const int next = int(doc.indexOf(t, at + 1));
            QVERIFY2(next > at, qPrintable(t + u"\n"_s + doc));
            at = next;
        }
        for (const QString& t : absent)
            QVERIFY2(!doc.contains(t), qPrintable(t + u"\n"_s + doc));
        QVERIFY2(doc.contains(QRegularExpression(code.isEmpty() ? u"Days in the schedule\\s+4"_s
                                                                : u"Days in the schedule\\s+2"_s)),
                 qPrintable(doc));
    }

    // Without a start date the schedule asks for one and prints nothing.
    void scheduleNeedsAStartDate()
    {
        // No PDF is read here, so this test runs without pdftotext; the schedule's own prompt is
        // expected, with no preview.
        PdfPreview dlgs;
        Fixture f(&dlgs);
        f.choose(TfrmPrintReport::HoraireFormation, QDate());
        f.print();
        QCOMPARE(dlgs.shown, QStringList{cat::strPromptStartDate});
        QCOMPARE(dlgs.previews, 0);
    }

    // The class list: the seminar's days with its participants, counted.
    void classListPrintsDaysAndParticipants()
    {
        REQUIRE_PDFTOTEXT();
        PdfPreview dlgs;
        QTemporaryDir dir;
        dlgs.pdfPath = dir.filePath(u"classe.pdf"_s);
        Fixture f(&dlgs);
        // The dates-and-rooms list is narrowed to seminar 1 and reopened; the class list prints
        // from it when its action is triggered directly, without the OK button.
        f.dm->RemplacerSQL(f.dm->SemDatesSallesDS, u"SELECT * FROM \"VueSeminairesDatesSalles\""_s,
                           u"WHERE \"NoSeminaire\" = :N"_s);
        f.dm->SemDatesSallesDS->setParam(u"N"_s, 1);
        f.dm->SemDatesSallesDS->open();
        f.form->AcListeClasse->trigger();
        const QStringList pages = pdfPages(dlgs.pdfPath);
        QCOMPARE(pages.size(), 1);
        const QString& page = pages.first();
        QVERIFY(page.contains(u"Class list"_s));
        // The page shows seminar 1's second day and its two participants in order with a count of
        // 2, and none of seminar 2's participants.
        QVERIFY(page.contains(dateText(2026, 3, 11)));
        QVERIFY(firstAt(page, u"Albert Roy"_s) < firstAt(page, u"Zoé Tremblay"_s));
        QVERIFY(page.contains(QRegularExpression(u"Participants:\\s+2"_s)));
        QVERIFY(!page.contains(u"Marc Côté"_s));
    }

    // The lists are sorted before comparing, so only which codes are offered counts; the outline
    // offers PLN-900, which has no seminar at all.
    void courseCodeList_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("codes");
        // the outline offers every plan's code, whatever the dates
        QTest::addRow("course outline") << int(TfrmPrintReport::PlanCours)
                                        << QStringList{u"WRD-201"_s, u"PLN-900"_s, u"XLS-101"_s};
        // otherwise the codes of the seminars starting in the period
        QTest::addRow("technician's sheet")
            << int(TfrmPrintReport::FeuilleTech) << QStringList{u"WRD-201"_s, u"XLS-101"_s};
    }
    void courseCodeList()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, codes);
        RecordingDialogs dlgs;
        Fixture f(&dlgs);
        f.choose(kind, QDate(2026, 3, 1), QDate(2026, 3, 31));
        emit f.form->cboCodeCours->entered(); // what entering the box does
        QStringList listed;
        for (int i = 0; i < f.form->cboCodeCours->count(); ++i)
            listed << f.form->cboCodeCours->itemText(i);
        listed.sort();
        codes.sort();
        QCOMPARE(listed, codes);
        QCOMPARE(dlgs.shown, QStringList());
    }

    // These kinds answer a missing start date with this literal prompt and print nothing.
    void printWithoutStartDate_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addRow("attendance sheet") << int(TfrmPrintReport::FeuillePresence);
        QTest::addRow("technician's sheet") << int(TfrmPrintReport::FeuilleTech);
        QTest::addRow("course confirmation") << int(TfrmPrintReport::ConfirmationCours);
        QTest::addRow("training sheet") << int(TfrmPrintReport::FeuilleFormation);
    }
    void printWithoutStartDate()
    {
        QFETCH(int, kind);
        RecordingDialogs dlgs;
        Fixture f(&dlgs);
        f.choose(kind, QDate(), QDate(2026, 3, 31));
        f.print();
        QCOMPARE(dlgs.shown, QStringList{u"Please, select start date"_s});
        QCOMPARE(dlgs.previews, 0);
    }

    // A period that ends before it starts is refused as such, rather than printed as a
    // report of nothing.
    void periodEndingBeforeItStartsIsRefused_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addRow("attendance sheet") << int(TfrmPrintReport::FeuillePresence);
        QTest::addRow("course confirmation") << int(TfrmPrintReport::ConfirmationCours);
        QTest::addRow("training schedule") << int(TfrmPrintReport::HoraireFormation);
    }
    void periodEndingBeforeItStartsIsRefused()
    {
        QFETCH(int, kind);
        RecordingDialogs dlgs;
        Fixture f(&dlgs);
        f.choose(kind, QDate(2026, 3, 31), QDate(2026, 3, 1));
        f.print();
        QCOMPARE(dlgs.shown, QStringList{cat::strDateInvalide});
        QCOMPARE(dlgs.previews, 0);
    }

    // A period query that fails says so and prints nothing, not an empty sheet.
    void failingPeriodQueryPrintsNothing()
    {
        // Dropping the view the attendance sheet reads makes its period query fail on an otherwise
        // complete database.
        RecordingDialogs dlgs;
        Fixture f(&dlgs,
                  QString::fromUtf8(kCentre) + u"DROP VIEW \"VueSemDatesParticipants\";\n"_s);
        f.choose(TfrmPrintReport::FeuillePresence, QDate(2026, 3, 1));
        f.print();
        // The generic error text comes up, not the empty-period message, and there is no preview.
        QCOMPARE(dlgs.shown, QStringList{u"An unexpected error occurs"_s});
        QCOMPARE(dlgs.previews, 0);
        // the pipeline holds the empty source of the failed preparation
        QCOMPARE(f.rpt->pplSemDatesParticipants->prepare(), 0);
    }

    // A period with no seminar says there is nothing to print.
    void emptyPeriodPrintsNothing()
    {
        // A start date after every seeded seminar, with no end date, selects no row.
        RecordingDialogs dlgs;
        Fixture f(&dlgs);
        f.choose(TfrmPrintReport::FeuillePresence, QDate(2027, 1, 1));
        f.print();
        QCOMPARE(dlgs.shown.size(), 1);
        QVERIFY(dlgs.shown.first().contains(u"nothing to print"_s));
        QCOMPARE(dlgs.previews, 0);
    }

    // What the check-box element reads as ticked.
    void checkBoxReadsYes_data()
    {
        // Numbers, O and N, and Oui and Non all count, as the seed fills both a numeric Confirme
        // and an O/N Confirm; null and empty text read as unticked.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("ticked");
        QTest::addRow("1") << QVariant(1) << true;
        QTest::addRow("0") << QVariant(0) << false;
        QTest::addRow("O") << QVariant(u"O"_s) << true;
        QTest::addRow("N") << QVariant(u"N"_s) << false;
        QTest::addRow("Oui") << QVariant(u"Oui"_s) << true;
        QTest::addRow("Non") << QVariant(u"Non"_s) << false;
        QTest::addRow("null") << QVariant() << false;
        QTest::addRow("empty") << QVariant(QString()) << false;
    }
    void checkBoxReadsYes()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, ticked);
        QCOMPARE(rpt::CheckBox::isYes(value), ticked);
    }
};

QTEST_MAIN(TstReports)
#include "tst_reports.moc"
