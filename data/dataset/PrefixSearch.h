#pragma once

#include <QString>
#include <QStringList>

#include <functional>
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

// Reads every value of a list's first column on a connection of its own, on a thread of its
// own, so that the window stays usable while the engine sorts a long list. `done` is called
// on the thread that called read() (it needs a running event loop), with the values, or with
// the failure's text; never after the reader is destroyed.
class BackgroundList
{
public:
    using Done = std::function<void(const QStringList& values, const QString& error)>;
    BackgroundList();
    ~BackgroundList();
    BackgroundList(const BackgroundList&) = delete;
    BackgroundList& operator=(const BackgroundList&) = delete;

    // Starts reading; a read still running is abandoned (its result is dropped).
    void read(const Session* session, const QString& sql, Done done);
    bool isReading() const;
    // Stops a read under way: its result is dropped.
    void cancel();
    // Waits up to `ms` for the read to end, handling events other than the user's
    // meanwhile; true when it has ended (and `done` has been called).
    bool waitFor(int ms);

    struct State;

private:
    std::shared_ptr<State> m_state;
};
