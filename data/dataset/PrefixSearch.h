#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class Dataset;
class Session;

// The first names of a long list that start with what the user typed, case and accents
// ignored, found through an index so that each key answers at once however long the list.
//
// `rowsSql` gives one column: the name of every row whose name, compared case and accents
// ignored, is at or after :Apres, in the order of a case- and accent-insensitive index of the
// names (so that the spellings of one name come together), for example
//   SELECT n FROM t WHERE (n COLLATE UNICODE_CI_AI) >= :Apres ORDER BY (n COLLATE UNICODE_CI_AI)
// Names are read until `count` are complete or the time allowed is spent (a very busy
// machine): the names found so far are then given. A name with thousands of rows costs a few
// of them: past those the search skips to the next name, so a rare other spelling of a name
// may be left out (the whole list, once read, has it). `memberSql` gives a row when :Nom
// belongs in the whole list (a name whose rows all lie outside it is left out), so that every
// name offered is one the whole list holds.
class PrefixSearch
{
public:
    PrefixSearch(Session* session, const QString& rowsSql, const QString& memberSql);
    ~PrefixSearch();

    QStringList first(const QString& prefix, int count = 20, int budgetMs = 30);

    // Lower case without accents: the comparison the search and the boxes make.
    static QString fold(const QString& s);

private:
    static constexpr int kRowsBeforeSkipping = 4;
    std::unique_ptr<Dataset> m_rows;
    std::unique_ptr<Dataset> m_member;
};
