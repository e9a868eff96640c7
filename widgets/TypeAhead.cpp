/*
 * TypeAhead offers names in a QCompleter pop-up on the box's line edit. load prepares a database
 * PrefixSearch to answer the first keystrokes and reads the whole list through m_reader. Once the
 * list arrives, matches filters it in memory by folded prefix instead. Each edit replaces the
 * completer's model with up to Shown matches, and a chosen name reaches the box on the next turn
 * of the event loop.
 */
#include "TypeAhead.h"

#include "LookupBox.h"
#include "dataset/Session.h"
#include "fb/Error.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QStringListModel>
#include <QTimer>

TypeAhead::TypeAhead(LookupBox* box, Session* session)
    : QObject(box), m_box(box), m_session(session), m_completer(new QCompleter(this)),
      m_offered(new QStringListModel(this))
{
    box->setEditable(true);
    // the names offered are already the matches: the pop-up shows them as they are
    m_completer->setModel(m_offered);
    // The completion prefix is cleared before each pop-up, so the completer filters nothing
    // itself.
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setMaxVisibleItems(Shown);
    m_completer->setWidget(box->lineEdit());
    box->lineEdit()->setCompleter(nullptr); // the box's own inline completion would fight it
    connect(box->lineEdit(), &QLineEdit::textEdited, this, &TypeAhead::textEdited);
    connect(m_completer, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& name) { choose(name); });
    // While the pop-up is open it handles Enter. Otherwise Enter accepts the typed text only if it
    // is a whole name of the list or one of those offered.
    connect(box->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (!m_box || m_completer->popup()->isVisible()) return;
        const QString typed = m_box->currentText();
        if (!typed.isEmpty() &&
            (m_whole.contains(typed) || m_offered->stringList().contains(typed)))
            choose(typed);
    });
}

TypeAhead::~TypeAhead() = default;

void TypeAhead::clear()
{
    // Cancelling the pending read keeps a late answer to the old queries from filling the list.
    m_reader.cancel();
    m_search.reset();
    m_whole.clear();
    m_wholeFolded.clear();
    m_loaded = false;
    m_offered->setStringList({});
    if (m_box) {
        m_box->setItems({});
        m_box->setEditText(QString());
    }
}

void TypeAhead::load(const Queries& q, int waitMs)
{
    clear();
    if (!q.rows.isEmpty()) {
        m_search = std::make_unique<PrefixSearch>(m_session, q.rows, q.after, q.member);
        try {
            m_search->prepare(); // the first key then only reads
        } catch (const fb::Error&) {
            m_search.reset(); // the whole list, once in, offers the names
        }
    }
    m_reader.read(m_session, q.whole, [this](const QStringList& values, const QString& error) {
        // On error the list stays unloaded, so the prefix search goes on answering.
        if (!error.isEmpty()) {
            emit loaded(error);
            return;
        }
        m_whole = values;
        m_wholeFolded.clear();
        m_wholeFolded.reserve(values.size());
        for (const QString& v : values)
            m_wholeFolded << PrefixSearch::fold(v);
        m_loaded = true;
        if (m_box) {
            const QString typed = m_box->currentText();
            {
                // Signals are blocked while the box fills. The typed text is then put back, and
                // when nothing is shown the box selects no item.
                const QSignalBlocker block(m_box);
                m_box->setItems(values);
            }
            m_box->setValue(typed);
            if (m_box->currentText().isEmpty()) m_box->setCurrentIndex(-1);
        }
        emit loaded(QString());
    });
    // Waiting up to waitMs lets a list that arrives quickly be in place before load returns.
    m_reader.waitFor(waitMs);
}

QStringList TypeAhead::matches(const QString& text)
{
    if (text.isEmpty()) return {};
    if (m_loaded) {
        const QString f = PrefixSearch::fold(text);
        QStringList out;
        // At most Shown names are offered, in list order, and empty names never are.
        for (int i = 0; i < m_whole.size() && out.size() < Shown; ++i)
            if (!m_whole.at(i).isEmpty() && m_wholeFolded.at(i).startsWith(f)) out << m_whole.at(i);
        return out;
    }
    if (!m_search) return {};
    try {
        return m_search->first(text, Shown);
    } catch (const fb::Error&) {
        return {}; // the whole list, once in, will offer them
    }
}

void TypeAhead::textEdited(const QString& text)
{
    const QStringList offered = matches(text);
    m_offered->setStringList(offered);
    if (offered.isEmpty()) {
        m_completer->popup()->hide();
        return;
    }
    m_completer->setCompletionPrefix(QString());
    m_completer->complete();
    // Enter takes the first name offered, as the arrow keys would
    m_completer->popup()->setCurrentIndex(m_completer->completionModel()->index(0, 0));
}

void TypeAhead::choose(const QString& name)
{
    if (!m_box) return;
    // after the pop-up's own handling of the key or click
    QTimer::singleShot(0, m_box, [box = m_box, name] {
        // By the time the timer fires the box may be gone, so it is checked again.
        if (box) box->choose(name);
    });
}
