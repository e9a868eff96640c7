/*
 * Runs the commands given on the command line on a program that is already started, each ending
 * with status 0, 1 or 2. run hands the command to list export, report printing, calendar export or
 * participant import. While most of them run, a BatchDialogs object stands in as the Dialogs
 * handler: each box becomes a line on standard error and marks the command as failed, and the
 * print preview writes the command's PDF. Lists are found through namedLists, which walks the main
 * window's PageLists and gives each printable or exportable grid a name; help lists those same
 * names. Status 2 means the command does not fit the data, and 1 means it failed while running.
 */
#include "BatchCommands.h"

#include "AtomicFile.h"
#include "Calendrier.h"
#include "Dialogs.h"
#include "Grid.h"
#include "GridContent.h"
#include "ImportParticipants.h"
#include "LayoutMemory.h"
#include "ListExport.h"
#include "LookupBox.h"
#include "OutputTexts.h"
#include "PageLists.h"
#include "PrintLinks.h"
#include "Startup.h"
#include "TMainDemoNetAng.h"
#include "TfrmPrintReport.h"
#include "TqzDM.h"
#include "TqzRptDM.h"
#include "dataset/Dataset.h"
#include "fb/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QWidget>

#include <cstdio>

namespace batch {

namespace {

void say(const QString& text)
{
    // qPrintable converts the text to the local 8-bit encoding; each message ends its own line.
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// The seam while a command runs: a message is said on standard error and makes the command
// fail; a question is answered No; the print preview prints to the command's PDF file.
class BatchDialogs : public DialogHandler
{
public:
    // Creating the object installs it as the Dialogs handler and destroying it removes it, so the
    // seam lasts exactly as long as the object's scope in the command function.
    explicit BatchDialogs(const QString& pdf = QString()) : m_pdf(pdf) { Dialogs::install(this); }
    ~BatchDialogs() override { Dialogs::install(nullptr); }

    bool failed() const { return m_failed; }
    bool printed() const { return m_printed; }

    void message(const QString& text, const QString&) override
    {
        say(text);
        m_failed = true;
    }
    // Answering No stops any step that waits for consent, and being asked counts as a failure just
    // as a message does.
    bool confirm(const QString& text, const QString&) override
    {
        say(text);
        m_failed = true;
        return false;
    }
    void error(const QString& text) override
    {
        say(text);
        m_failed = true;
    }
    // No file chooser can be answered here; a step that asks for a file name gets an empty one.
    QString saveFileName(const QString&, const QString&, const QString&, QString*) override
    {
        return QString();
    }
    QString openFileName(const QString&, const QString&, const QString&) override
    {
        return QString();
    }
    // Without a PDF path (the list export) nothing is printed. Otherwise painting goes to the
    // AtomicFile's temporary path, commit runs only when no message was raised during painting,
    // and m_printed then tells the caller that a file was produced.
    void printPreview(QPrinter* printer, const std::function<void(QPrinter*)>& paint) override
    {
        if (m_pdf.isEmpty()) return;
        AtomicFile file(m_pdf);
        if (!file.create()) {
            error(file.errorString());
            return;
        }
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file.tempPath());
        paint(printer);
        printer->setOutputFileName(QString()); // the file is complete once the printer lets go
        if (m_failed) return;                  // the temporary file goes
        if (!file.commit()) {
            error(file.errorString());
            return;
        }
        m_printed = true;
    }

private:
    QString m_pdf;
    bool m_failed = false;
    bool m_printed = false;
};

// namedLists strips this prefix from a print link to get the name used on the command line, and
// exportList adds it back when it registers a link itself; "ImprimerGrilleX" is known as "X".
constexpr char linkPrefix[] = "ImprimerGrille";

struct ReportKind
{
    const char* name;
    int kind; // TfrmPrintReport's side bar; -1: the class list
};
// The help texts in help() are paired with these entries by index, so a new report needs an entry
// in both lists at the same position.
const ReportKind reports[] = {{"attendance-sheet", TfrmPrintReport::FeuillePresence},
                              {"class-list", -1},
                              {"training-sheet", TfrmPrintReport::FeuilleFormation},
                              {"technician-sheet", TfrmPrintReport::FeuilleTech},
                              {"confirmation", TfrmPrintReport::ConfirmationCours},
                              {"schedule", TfrmPrintReport::HoraireFormation},
                              {"outline", TfrmPrintReport::PlanCours}};

// Matches case-insensitively and returns the first hit; namedLists already drops names that differ
// only in case.
const NamedList* findList(const QList<NamedList>& lists, const QString& name)
{
    for (const NamedList& l : lists)
        if (l.name.compare(name, Qt::CaseInsensitive) == 0) return &l;
    return nullptr;
}

// Sets the list's period pickers to the period asked (an end not given left empty).
void setPeriod(const DeclaredList& list, const CommandLine& c)
{
    // An invalid QDate is passed for an end that was not asked, so the picker does not keep an
    // earlier date.
    if (list.from) const_cast<DateEdit*>(list.from)->setDate(c.hasFrom ? c.from : QDate());
    if (list.to) const_cast<DateEdit*>(list.to)->setDate(c.hasTo ? c.to : QDate());
}

// Finds the list by name, refuses a period on a list that lacks its pickers, shows the list as its
// page would, then writes it. A PDF goes through the component printer's link; any other format
// goes through ListExport on the grid's content.
int exportList(const CommandLine& c, Velmarin& program)
{
    const QList<NamedList> lists = namedLists(program.mainWindow());
    const NamedList* named = findList(lists, c.name);
    if (!named) {
        say(CommandLine::tr("There is no list named %1: --help names them.").arg(c.name));
        return 2;
    }
    DeclaredList& list = named->list();
    if (!named->periode && (c.hasFrom || c.hasTo)) {
        say(CommandLine::tr("The list %1 takes no period: leave out --from, --to.")
                .arg(named->name));
        return 2;
    }
    // Installed before the list is shown, so a message raised while loading the data already makes
    // the command fail; no PDF path is given, since the PDF is written by printToPdf.
    BatchDialogs dialogs;
    setPeriod(list, c);
    if (!named->lists->show(list) || dialogs.failed()) return 1;
    if (c.format == QLatin1String("pdf")) {
        TComponentPrinter* printer = TComponentPrinter::instance();
        // printLink is a Latin-1 C string, null when the page does not print this list.
        QString link = list.printLink ? QString::fromLatin1(list.printLink) : QString();
        if (link.isEmpty()) { // a list exported but not printed on its page
            // Registered under the prefix namedLists strips, so the link's name matches the name
            // the list was found by.
            link = QLatin1String(linkPrefix) + named->name;
            printer->addLink(link, list.grid, named->title);
        }
        QString error;
        if (!printer->printToPdf(link, c.output, &error)) {
            // An empty error text adds no line, but the status is still 1.
            if (!error.isEmpty()) say(error);
            return 1;
        }
        return dialogs.failed() ? 1 : 0;
    }
    // parse allows only pdf, xlsx, xls and csv, so the last branch is reached only for xls.
    const SheetFormat format = c.format == QLatin1String("xlsx")  ? SheetFormat::Xlsx
                               : c.format == QLatin1String("csv") ? SheetFormat::Csv
                                                                  : SheetFormat::Biff4;
    const ListExport::Outcome out =
        ListExport::write(GridContent(list.grid), c.output, format, named->name);
    if (out.status != ListExport::Outcome::Written) {
        say(out.error.isEmpty() ? CommandLine::tr("The list was not saved.") : out.error);
        return 1;
    }
    return dialogs.failed() ? 1 : 0;
}

// The first day of a seminar, or an invalid date when there is no such seminar.
QDate seminarStart(TqzDM* dm, int seminar)
{
    // A database error is thrown as fb::Error; printReport and exportCalendar both catch it and
    // report it with status 1.
    Dataset q(dm->qzDatabase());
    q.setSql({QStringLiteral("SELECT \"DateDebut\" FROM \"tblSeminaires\""),
              QStringLiteral("WHERE \"NoSeminaire\" = :\"NoSeminaire\"")});
    q.setParam(QStringLiteral("NoSeminaire"), seminar);
    q.open();
    return q.isEmpty() ? QDate() : q.value(QStringLiteral("DateDebut")).toDate();
}

// The class list prints the seminar days of the room allocation list, shown for the period.
int classList(const CommandLine& c, Velmarin& program, BatchDialogs& dialogs, const QDate& start)
{
    const QList<NamedList> lists = namedLists(program.mainWindow());
    const NamedList* named = findList(lists, QStringLiteral("ListeOccupation"));
    if (!named) {
        say(CommandLine::tr("The room allocation list is not installed."));
        return 1;
    }
    // The page's declaration is copied, so the condition and prepare changed below do not stay on
    // the page once the command ends.
    DeclaredList list = named->list(); // narrowed below for this print only
    if (c.seminar > 0) {
        list.condition = QStringLiteral("\"NoSeminaire\" = :\"NoSeminaire\"");
        // The list's own prepare is kept and called first, then the seminar number is bound: for
        // seminar 42, :NoSeminaire = 42 on top of whatever parameters the list sets itself.
        const auto prepare = list.prepare;
        const int seminar = c.seminar;
        list.prepare = [prepare, seminar](Dataset* ds) {
            if (prepare) prepare(ds);
            ds->setParam(QStringLiteral("NoSeminaire"), seminar);
        };
        // The period becomes the seminar's first day with no end, so the rows the condition then
        // keeps start from that day.
        CommandLine forSeminar = c;
        forSeminar.from = start;
        forSeminar.hasFrom = true;
        forSeminar.hasTo = false;
        setPeriod(list, forSeminar);
    } else {
        setPeriod(list, c);
    }
    if (!named->lists->show(list) || dialogs.failed()) return 1;
    // The class list is printed through the report dialog's own action; the BatchDialogs passed in
    // has the output path, so its print preview writes the PDF.
    TfrmPrintReport dlg(program.dm(), program.rptDm());
    dlg.AcListeClasseExecute();
    // Success needs both that no box was raised and that a PDF was committed; a run that never
    // reached the preview counts as a failure.
    return dialogs.failed() || !dialogs.printed() ? 1 : 0;
}

int printReport(const CommandLine& c, Velmarin& program)
{
    const ReportKind* report = nullptr;
    // Report names are compared case-insensitively, so --report Class-List works too.
    for (const ReportKind& r : reports)
        if (c.name.compare(QLatin1String(r.name), Qt::CaseInsensitive) == 0) report = &r;
    if (!report) {
        say(CommandLine::tr("There is no report named %1: --help names them.").arg(c.name));
        return 2;
    }
    // The outline is the one report not chosen by seminar or period.
    const bool outline = report->kind == TfrmPrintReport::PlanCours;
    if (outline && (c.seminar > 0 || c.hasFrom || c.hasTo)) {
        say(CommandLine::tr("The outline is chosen by --course alone."));
        return 2;
    }
    // Every other report needs a seminar or a start day; --to alone is not enough.
    if (!outline && c.seminar <= 0 && !c.hasFrom) {
        say(CommandLine::tr("The report %1 needs --seminar N, else --from DATE.").arg(c.name));
        return 2;
    }
    // A negative kind marks the class list, the -1 entry of the table.
    if (report->kind < 0 && !c.course.isEmpty()) {
        say(CommandLine::tr("The class list takes no --course."));
        return 2;
    }
    BatchDialogs dialogs(c.output);
    QDate start;
    // The seminar's first day is read before any dialog is built, so a wrong number ends with
    // status 1 before anything is printed.
    if (c.seminar > 0) {
        try {
            start = seminarStart(program.dm(), c.seminar);
        } catch (const fb::Error& e) {
            say(e.text());
            return 1;
        }
        if (!start.isValid()) {
            say(CommandLine::tr("There is no seminar numbered %1.").arg(c.seminar));
            return 1;
        }
    }
    // The class list takes its own path, through the room allocation list.
    if (report->kind < 0) return classList(c, program, dialogs, start);

    TfrmPrintReport dlg(program.dm(), program.rptDm());
    // Selects the report as a click on its side bar item would.
    dlg.SideBarPrintItemClick(report->kind);
    if (c.seminar > 0) {
        // the seminar's own rows, among those of the seminars starting on its first day
        dlg.cboDateDebut->setDate(start);
        // The start and end pickers both hold the first day, and setSeminaire then keeps only that
        // seminar.
        dlg.cboDateFin->setDate(start);
        dlg.setSeminaire(c.seminar);
    } else if (!outline) {
        dlg.cboDateDebut->setDate(c.from);
        // Without --to the end picker is cleared, leaving the period open.
        dlg.cboDateFin->setDate(c.hasTo ? c.to : QDate());
    }
    // Set every time; it is empty when --course was not given.
    dlg.cboCodeCours->setValue(c.course);
    dlg.AcOKExecute();
    return dialogs.failed() || !dialogs.printed() ? 1 : 0;
}

// Gathers the days of the seminar, instructor or room (parse allows only these three kinds, so the
// last branch is the room), names the calendar after the first day's course title, instructor or
// room, and writes and saves the iCalendar text. With no days, the number or key given names the
// calendar instead.
int exportCalendar(const CommandLine& c, Velmarin& program)
{
    Session* session = program.dm()->qzDatabase();
    QList<calendrier::Jour> days;
    QString name;
    try {
        if (c.name == QLatin1String("seminar")) {
            // The seminar is checked first so that a wrong number gets a message rather than an
            // empty calendar; c.seminar was read from the key by parse.
            if (!seminarStart(program.dm(), c.seminar).isValid()) {
                say(CommandLine::tr("There is no seminar numbered %1.").arg(c.seminar));
                return 1;
            }
            days = calendrier::joursSeminaire(session, c.seminar);
            name = days.isEmpty() ? CommandLine::tr("Seminar %1").arg(c.seminar)
                                  : days.first().titreCours;
        } else if (c.name == QLatin1String("instructor")) {
            days = calendrier::joursFormateur(session, c.key, c.hasFrom ? c.from : QDate(),
                                              c.hasTo ? c.to : QDate());
            name = days.isEmpty() ? c.key : days.first().formateur;
        } else {
            days = calendrier::joursSalle(session, c.key, c.hasFrom ? c.from : QDate(),
                                          c.hasTo ? c.to : QDate());
            name = days.isEmpty() ? c.key : days.first().salle;
        }
        const QByteArray text = calendrier::ecrire(days, calendrier::domaineCentre(session), name);
        QString error;
        if (!calendrier::enregistrer(text, c.output, &error)) {
            say(QCoreApplication::translate("Calendrier",
                                            "The calendar could not be saved to %1.\n%2")
                    .arg(QDir::toNativeSeparators(c.output), error));
            return 1;
        }
    } catch (const fb::Error& e) {
        say(e.text());
        return 1;
    }
    // An empty calendar is still saved and ends with status 0; the note only warns.
    if (days.isEmpty()) say(CommandLine::tr("No seminar day in this calendar."));
    return 0;
}

// The participants of a spreadsheet into a company's registration, mapped and decided as the
// import dialog would first show them: the columns the company's last import used (else
// those the headings name), duplicates with their usual choice. The report goes to standard
// output; a refusal or a failure to standard error, with status 1 and nothing written.
int importParticipants(const CommandLine& c, Velmarin& program)
{
    using namespace importation;
    QList<tableur::Feuille> sheets;
    QString error;
    if (!tableur::lire(c.name, &sheets, &error)) {
        say(error);
        return 1;
    }
    // The first sheet by default; a --sheet name is matched case-insensitively, and a later sheet
    // of the same name wins.
    int s = 0;
    if (!c.sheet.isEmpty()) {
        s = -1;
        for (int i = 0; i < sheets.size(); ++i)
            if (sheets[i].nom.compare(c.sheet, Qt::CaseInsensitive) == 0) s = i;
        if (s < 0) {
            // The refusal names the sheets the file does have.
            QStringList names;
            for (const tableur::Feuille& f : std::as_const(sheets))
                names << f.nom;
            say(CommandLine::tr("There is no sheet %1 in the file: %2.")
                    .arg(c.sheet, names.join(QStringLiteral(", "))));
            return 1;
        }
    }
    const tableur::Feuille& sheet = sheets[s];
    Session* session = program.dm()->qzDatabase();
    // what the company's imports from the window chose
    LayoutMemory::setFile(program.dm()->dataDir() + QStringLiteral("/layout.ini"));
    try {
        // Seminar and registration are checked in that order; a number of 0 or less marks the one
        // not found.
        const Cible target = trouverCible(session, c.seminar, c.company);
        if (target.noSeminaire <= 0) {
            say(CommandLine::tr("There is no seminar numbered %1.").arg(c.seminar));
            return 1;
        }
        if (target.noEntreprise <= 0) {
            say(CommandLine::tr("%1 has no registration for seminar %2.")
                    .arg(c.company)
                    .arg(c.seminar));
            return 1;
        }
        // The saved choices are kept under a key derived from the company's name.
        const QString key = cleReglages(target.nomEntreprise);
        const int headingLine = ligneTitres(sheet);
        const QStringList headings = sheet.lignes.value(headingLine);
        // The saved column choice goes in alongside the headings of the heading line, giving one
        // field per column.
        const QList<Champ> columns = correspondance(
            headings, LayoutMemory::value(key + QStringLiteral("/colonnes")).toStringList());
        const QVariant confirm = LayoutMemory::value(key + QStringLiteral("/confirmer"));
        QString material = LayoutMemory::value(key + QStringLiteral("/materiel")).toString();
        // A saved material is kept only while it is still among the registration's materials;
        // otherwise the only material is used if there is exactly one, else none.
        if (!target.materiels.contains(material))
            material = target.materiels.size() == 1 ? target.materiels.first() : QString();
        const QList<Ligne> lines = preparer(session, target, sheet, headingLine, columns);

        QStringList out;
        out << (c.dryRun
                    ? CommandLine::tr("Trial import (nothing written) of %1, sheet %2, into %3's "
                                      "registration for %4.")
                    : CommandLine::tr("Import of %1, sheet %2, into %3's registration for %4."))
                   .arg(c.name, sheet.nom, target.nomEntreprise, target.libelleSeminaire);
        // Only columns mapped to a field are reported; Champ::Aucun marks a column that is
        // ignored.
        for (int i = 0; i < headings.size() && i < columns.size(); ++i)
            if (columns[i] != Champ::Aucun)
                out << CommandLine::tr("  Column \"%1\": %2")
                           .arg(headings[i].trimmed(), libelle(columns[i]));
        const Bilan result = importer(session, target, lines,
                                      !confirm.isValid() || confirm.toBool(), material, c.dryRun);
        // Any refused line stops the import: the refusals go to standard output after the header,
        // and the count goes to standard error.
        if (!result.refus.isEmpty()) {
            out << result.refus;
            std::fputs(qPrintable(out.join(QLatin1Char('\n')) + QLatin1Char('\n')), stdout);
            say(CommandLine::tr("Nothing was imported: lines refused: %1.")
                    .arg(result.refus.size()));
            LayoutMemory::setFile(QString());
            return 1;
        }
        out << result.lignes;
        out << CommandLine::tr(
                   "%1 participants added, %2 already registered kept, %3 lines skipped.")
                   .arg(result.ajoutes)
                   .arg(result.completes)
                   .arg(result.ignores);
        std::fputs(qPrintable(out.join(QLatin1Char('\n')) + QLatin1Char('\n')), stdout);
    } catch (const fb::Error& e) {
        // A database error thrown during preparation or import ends the command with status 1, and
        // the message says nothing was imported.
        say(CommandLine::tr("Nothing was imported: the database refused a line."));
        say(e.text());
        LayoutMemory::setFile(QString());
        return 1;
    }
    LayoutMemory::setFile(QString());
    return 0;
}

} // namespace

// A reference into the page's PageLists, so lists must be set and the page still alive.
DeclaredList& NamedList::list() const
{
    return lists->at(index);
}

// Keeps only lists with a grid that either print or have outputs. Each is named after its print
// link with the prefix removed, else after ListExport's suggested name; empty names are dropped,
// and of names equal apart from case only the first found is kept. The result is sorted by name.
QList<NamedList> namedLists(QWidget* mainWindow)
{
    QList<NamedList> out;
    if (!mainWindow) return out;
    for (PageLists* lists : mainWindow->findChildren<PageLists*>()) {
        for (int i = 0; i < lists->count(); ++i) {
            const DeclaredList& l = lists->at(i);
            if (!l.grid || (!l.printLink && l.outputs.isEmpty())) continue;
            NamedList n;
            const QString link = l.printLink ? QString::fromLatin1(l.printLink) : QString();
            n.name = link.startsWith(QLatin1String(linkPrefix))
                         ? link.mid(int(std::size(linkPrefix)) - 1)
                         : ListExport::suggestedName(l.grid);
            if (n.name.isEmpty()) continue;
            bool seen = false;
            for (const NamedList& other : std::as_const(out))
                seen = seen || other.name.compare(n.name, Qt::CaseInsensitive) == 0;
            if (seen) continue;
            // A title function, when present, takes precedence over the translated fixed title.
            if (l.titleOf)
                n.title = l.titleOf();
            else if (l.title)
                n.title = QCoreApplication::translate(l.titleContext, l.title);
            n.lists = lists;
            n.index = i;
            // A list counts as taking a period only when it has both pickers; one picker alone
            // does not.
            n.periode = l.from && l.to;
            out << n;
        }
    }
    // Sorted case-insensitively, so help lists the names in a stable order.
    std::sort(out.begin(), out.end(), [](const NamedList& a, const NamedList& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return out;
}

// Builds the usage, then one line per list (name padded to 28 characters, title, and "[period]"
// when it takes one), then one line per report (name padded to 18 characters).
QString help(QWidget* mainWindow)
{
    QString text = CommandLine::usage();
    text += QLatin1Char('\n') +
            CommandLine::tr("Lists (--export LIST; [period]: with --from and --to):") +
            QLatin1Char('\n');
    for (const NamedList& l : namedLists(mainWindow)) {
        QString line = QStringLiteral("  ") + l.name.leftJustified(28) + QLatin1Char(' ') + l.title;
        if (l.periode) line += QLatin1Char(' ') + CommandLine::tr("[period]");
        text += line + QLatin1Char('\n');
    }
    text += QLatin1Char('\n') + CommandLine::tr("Reports (--report NAME --output FILE.pdf):") +
            QLatin1Char('\n');
    // QT_TRANSLATE_NOOP only marks the texts for translation; tr translates them as each line is
    // written. There are seven texts, one for each report in reports, in the same order.
    const char* const what[] = {
        QT_TRANSLATE_NOOP("CommandLine",
                          "attendance sheets: --seminar N, or --from DATE [--to DATE]"),
        QT_TRANSLATE_NOOP("CommandLine",
                          "class list of the room allocation: --seminar N, or --from "
                          "DATE [--to DATE]"),
        QT_TRANSLATE_NOOP("CommandLine", "training sheets: --seminar N, or --from DATE [--to "
                                         "DATE] [--course CODE]"),
        QT_TRANSLATE_NOOP("CommandLine", "technician's sheets: --seminar N, or --from DATE [--to "
                                         "DATE]"),
        QT_TRANSLATE_NOOP("CommandLine", "course confirmations: --seminar N, or --from DATE [--to "
                                         "DATE]"),
        QT_TRANSLATE_NOOP("CommandLine", "training schedule: --seminar N, or --from DATE [--to "
                                         "DATE] [--course CODE]"),
        QT_TRANSLATE_NOOP("CommandLine", "course outline: [--course CODE]")};
    // Indexes both arrays with the same i, so their lengths must stay equal.
    for (size_t i = 0; i < std::size(reports); ++i)
        text += QStringLiteral("  ") + QString::fromLatin1(reports[i].name).leftJustified(18) +
                QLatin1Char(' ') + CommandLine::tr(what[i]) + QLatin1Char('\n');
    return text;
}

// Window, help, version, screenshot and new-database reach the default and get status 2; run does
// not handle them.
int run(const CommandLine& c, Velmarin& program)
{
    switch (c.action) {
    case CommandLine::Export:
        return exportList(c, program);
    case CommandLine::Report:
        return printReport(c, program);
    case CommandLine::Calendar:
        return exportCalendar(c, program);
    case CommandLine::Import:
        return importParticipants(c, program);
    default:
        return 2;
    }
}

} // namespace batch
