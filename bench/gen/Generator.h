#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <functional>

// Fills a new database file with a training centre of a chosen size, for benchmarks.
//
// Scale 1 is a busy centre over ten years: ~4,000 seminars with ~20,000 dated days, ~40,000
// company registrations and ~200,000 participants; staff (~200), rooms (~40), the catalogue
// (~300 courses), material (~500 items), contacts, calls, expenses, orders and support
// requests around them. The seminar family grows linearly with the scale; the centre's own
// resources and its office activity grow with it up to scale 1 and stay put above.
// Dates run from ten years before `today` to a year after it.
namespace gen {

// The names people and companies get. Usual: as a centre meets them. The other two make a
// search by name prefix work hard:
// - Homonyms: "Martin" heads the French family names and "Jean" the French first names, so
//   one person in twelve of the French lists is a Martin and thousands are "Jean Martin";
//   names and companies come spelled with accents and case mixed ("Élise", "ELISE", "élise",
//   "Elise"; "Œuvre", "Oeuvre", "OEUVRE"; "Ça", "ÇA"), several spellings of one name each
//   written thousands of times.
// - SharedPrefix: every participant's full name starts with the same 39 characters, and every
//   company's name with the same 43, followed by the usual names.
enum class Names
{
    Usual,
    Homonyms,
    SharedPrefix
};

struct Options
{
    double scale = 1.0;
    Names names = Names::Usual;
    quint32 seed = 1;
    QDate today = QDate::currentDate();
    // Called now and then with a line of progress.
    std::function<void(const QString&)> progress;
};

struct Volumes
{
    int seminars = 0;
    int companyPool = 0;            // distinct companies that register
    int companiesPerSeminar = 0;    // average
    int participantsPerCompany = 0; // average
    int staff = 0, trainers = 0, advisors = 0;
    int rooms = 0, material = 0, equipment = 0;
    int contacts = 0, supportRequests = 0, expenses = 0, orders = 0, reports = 0, users = 0;
};

Volumes volumesFor(double scale);

struct Report
{
    QMap<QString, qint64> rows; // table -> rows written
    double fillSeconds = 0;     // filling only (schema and statistics excluded)
    double totalSeconds = 0;
    qint64 totalRows() const;
};

// Makes `path` from the schema (the file must not exist), fills it and recomputes the index
// statistics. Throws fb::Error with the database's text on failure.
Report generate(const QString& path, const Options& options);

} // namespace gen
