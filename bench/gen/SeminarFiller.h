#pragma once

#include "Generator.h"
#include "fb/Statement.h"

#include <QStringList>
#include <QVariantList>
#include <memory>

namespace fb {
class Connection;
} // namespace fb

namespace gen {

// Where the seminar loop finds what seminars copy: catalogue courses, rooms and trainers are
// rows [min, min + count) of their tables.
struct SeminarSources
{
    int courseMin = 1, courseCount = 0;
    int roomMin = 1, roomCount = 0;
    int trainerMin = 1, trainerCount = 0; // staff numbers of the trainers
    QStringList advisors;                 // full names of the training advisors
};

struct SeminarTotals
{
    qint64 seminars = 0, dates = 0, companies = 0, participants = 0, absences = 0;
    SeminarTotals& operator+=(const SeminarTotals& o);
};

// Seminars with their dated days, registered companies, participants and a few absences,
// written by one server-side loop (EXECUTE BLOCK) per chunk of seminars. Word lists and texts
// reach the loop as parameters: the block's text holds only numbers of its own.
class SeminarFiller
{
public:
    SeminarFiller(fb::Connection& conn, const Volumes& volumes, const SeminarSources& sources,
                  quint32 seed, const QDate& today, Names names = Names::Usual);
    ~SeminarFiller();

    // Writes seminars number first .. first + count - 1 (of volumes.seminars) in a
    // transaction of their own, committed before returning.
    SeminarTotals fill(int first, int count);

    // The block's text (for reading, and for a test that it carries no word of the lists).
    static QString blockText();

private:
    fb::Connection& m_conn;
    Volumes m_volumes;
    QVariantList m_fixedParams; // every parameter after the chunk's own
    QString m_text;
    std::unique_ptr<fb::Statement> m_st;
    quint32 m_seed;
    QDate m_today;
};

} // namespace gen
