#pragma once

#include "dataset/BackgroundList.h"
#include "dataset/PrefixSearch.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

class LookupBox;
class QCompleter;
class QStringListModel;
class Session;

// Type-ahead for a look-up box over a long list of names. The box's whole list is read on a
// connection of its own in the background, so the window stays usable while the engine sorts
// it; a list that comes within a moment is there when load() returns, as before. Meanwhile
// each key typed in the box lists the first names starting with the typed text (case and
// accents ignored) through an indexed search; once the whole list is in, the box holds it as
// any other and the same pop-up filters it. Choosing a name in the pop-up, or typing one and
// pressing Enter, is choosing it from the list: the box closes up with a choice.
class TypeAhead : public QObject
{
    Q_OBJECT
public:
    TypeAhead(LookupBox* box, Session* session);
    ~TypeAhead() override;

    struct Queries
    {
        QString whole;  // the whole list, one column
        QString rows;   // see PrefixSearch: names from :Apres on, in index order
        QString after;  // see PrefixSearch: names strictly after :Apres, in index order
        QString member; // see PrefixSearch: a row when :Nom is in the whole list
    };
    // Starts on a new list (the box is emptied); waits up to `waitMs` for the whole of it.
    void load(const Queries& q, int waitMs = 300);
    // No list: the box is emptied and typing offers nothing.
    void clear();
    bool wholeListLoaded() const { return m_loaded; }
    // What the pop-up offers for `text` now (from the whole list once it is in).
    QStringList matches(const QString& text);

    static constexpr int Shown = 20; // names offered at a time

signals:
    // The whole list is in the box (or could not be read: `error` says why).
    void loaded(const QString& error);

private:
    void textEdited(const QString& text);
    void choose(const QString& name);

    QPointer<LookupBox> m_box;
    Session* m_session;
    QCompleter* m_completer;
    QStringListModel* m_offered;
    std::unique_ptr<PrefixSearch> m_search;
    BackgroundList m_reader;
    QStringList m_whole;
    QStringList m_wholeFolded;
    bool m_loaded = false;
};
