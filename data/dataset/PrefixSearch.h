#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class Dataset;
class Session;

// The first names of a long list that start with what the user typed, case and accents
// ignored, found through an index so that each key answers at once however long the list.
//
// `fromSql` and `afterSql` give one column: the name of every row at or after :Apres
// (`fromSql`), or strictly after it (`afterSql`), in the order of an index of the names under
// a Unicode collation, for example
//   SELECT n FROM t WHERE (n COLLATE UNICODE) >= :Apres ORDER BY (n COLLATE UNICODE)
// Such an order compares letters first, then accents, then case, over the whole name, so the
// names starting with a text (case and accents ignored) come one after another, and the
// spellings of one name ("Élise Martin", "ELISE MARTIN") side by side, ordered by their marks,
// then by their case letter by letter. The search reads from the typed text on; past a
// spelling read a few times it reads from the next possible spelling (nextSpelling()), which
// the index reaches without reading the rows in between, so a name written thousands of times
// costs a few rows and each of its spellings is offered. (A bound "strictly after the name"
// would do the same, but the engine reads every row of the name to apply it: it is the
// fallback when the next spelling comes out lower.) With a case- and accent-insensitive
// collation instead (UNICODE_CI_AI) the spellings of a name are one key: the skip passes them
// all (strictly after the name, so row by row), and a rarer spelling may be left out until the
// whole list is read.
//
// `memberSql` gives a row when :Nom belongs in the whole list (a name whose rows all lie
// outside it is left out), so that every name offered is one the whole list holds. Names are
// read until `count` are found or the time allowed is spent (a very busy machine): the names
// found so far are then given.
class PrefixSearch
{
public:
    PrefixSearch(Session* session, const QString& fromSql, const QString& afterSql,
                 const QString& memberSql);
    ~PrefixSearch();

    // Makes the queries ready (done on the first search otherwise).
    void prepare();

    QStringList first(const QString& prefix, int count = 20, int budgetMs = 40);

    // The lowest text after `name` that a Unicode collation puts at or before every other
    // spelling after it: the same letters with the case raised at the last small letter (or,
    // in capitals throughout, in small letters with a mark added).
    static QString nextSpelling(const QString& name);

    // Lower case without accents: the comparison the search and the boxes make. Letters a
    // Unicode collation takes for others with a mark or for two letters (ø, ł, đ, ħ, ŧ; œ, æ,
    // ß) are written as those, so that "oeuvre" finds "Œuvre" as "elise" finds "Élise".
    static QString fold(const QString& s);

private:
    bool listed(const QString& name);

    static constexpr int kRowsBeforeSkipping = 2;
    std::unique_ptr<Dataset> m_from;
    std::unique_ptr<Dataset> m_after;
    std::unique_ptr<Dataset> m_member;
};
