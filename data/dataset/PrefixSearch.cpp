#include "PrefixSearch.h"

#include "Dataset.h"
#include "Session.h"

#include <QElapsedTimer>
#include <QSet>

PrefixSearch::PrefixSearch(Session* session, const QString& fromSql, const QString& afterSql,
                           const QString& memberSql)
    : m_from(std::make_unique<Dataset>(session)), m_after(std::make_unique<Dataset>(session)),
      m_member(std::make_unique<Dataset>(session))
{
    for (Dataset* d : {m_from.get(), m_after.get()}) {
        d->setDirectOpen(true);
        d->setInitialFetch(kRowsBeforeSkipping * 2);
    }
    m_from->setSql(fromSql);
    m_after->setSql(afterSql);
    m_member->setSql(memberSql);
    m_member->setDirectOpen(true);
    m_member->setInitialFetch(1);
}

PrefixSearch::~PrefixSearch() = default;

void PrefixSearch::prepare()
{
    // each query opened once where it finds nothing: prepared, and kept so between opens
    const QString none(1, QChar(0xFFFF)); // after every name
    for (Dataset* d : {m_from.get(), m_after.get()}) {
        d->setParam(QStringLiteral("Apres"), none);
        d->open();
        d->close();
    }
    m_member->setParam(QStringLiteral("Nom"), none);
    m_member->open();
    m_member->close();
}

QString PrefixSearch::nextSpelling(const QString& name)
{
    // The case of the last small letter that has a capital raised, the letters after it
    // lowered: the next spelling in case order, as a number is incremented.
    for (qsizetype i = name.size() - 1; i >= 0; --i) {
        const QChar c = name.at(i);
        if (!c.isLower() || c.toUpper() == c) continue;
        QString next = name.left(i) + c.toUpper();
        for (qsizetype j = i + 1; j < name.size(); ++j)
            next += name.at(j).toLower();
        return next;
    }
    // In capitals throughout: the same letters in small ones, with the mark that comes first
    // after none (a low line under the last), come before any spelling with more marks.
    return name.toLower() + QChar(0x0332);
}

QString PrefixSearch::fold(const QString& s)
{
    const QString d = s.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(d.size());
    for (const QChar c : d) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        switch (c.toCaseFolded().unicode()) {
        case 0x00F8: // ø
            out += QLatin1Char('o');
            break;
        case 0x0142: // ł
            out += QLatin1Char('l');
            break;
        case 0x0111: // đ
            out += QLatin1Char('d');
            break;
        case 0x0127: // ħ
            out += QLatin1Char('h');
            break;
        case 0x0167: // ŧ
            out += QLatin1Char('t');
            break;
        case 0x0153: // œ
            out += QLatin1String("oe");
            break;
        case 0x00E6: // æ
            out += QLatin1String("ae");
            break;
        case 0x00DF: // ß
            out += QLatin1String("ss");
            break;
        default:
            out += c;
        }
    }
    return out.toCaseFolded();
}

bool PrefixSearch::listed(const QString& name)
{
    m_member->close();
    m_member->setParam(QStringLiteral("Nom"), name);
    m_member->open();
    const bool in = !m_member->isEmpty();
    m_member->close();
    return in;
}

QStringList PrefixSearch::first(const QString& prefix, int count, int budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    const QString wanted = fold(prefix);
    QStringList names;
    QSet<QString> seen;
    // The first rows from the folded text on: in a Unicode order, the text in small letters
    // without accents comes before every spelling of every name starting with it. Past a
    // spelling read a few times, the rows strictly after it: the index skips its other rows.
    Dataset* rows = m_from.get();
    QString apres = wanted;
    QString skipped; // the spelling last skipped
    bool done = false;
    while (!done && clock.elapsed() < budgetMs) {
        rows->close();
        rows->setParam(QStringLiteral("Apres"), apres);
        rows->open();
        QString spelling; // the spelling being read: its rows come one after another
        int rowsOfSpelling = 0;
        bool jumped = false;
        int row = 0;
        if (!skipped.isEmpty() && rows->rowCount() > 0 && rows->value(0, 0).toString() == skipped) {
            // a spelling whose next one the collation places otherwise: past its rows one by
            // one (the engine reads each), strictly after it
            rows->close();
            rows = m_after.get();
            rows->close();
            rows->setParam(QStringLiteral("Apres"), skipped);
            rows->open();
        }
        while (!done && !jumped) {
            if (row >= rows->rowCount()) {
                if (rows->allFetched() || clock.elapsed() >= budgetMs) {
                    done = true;
                    break;
                }
                rows->fetchMore(kRowsBeforeSkipping * 4, 5);
                continue;
            }
            const QString name = rows->value(row++, 0).toString();
            if (!fold(name).startsWith(wanted)) {
                done = true; // past the names that start with the prefix
                break;
            }
            if (name != spelling) {
                spelling = name;
                rowsOfSpelling = 0;
                if (!seen.contains(name)) {
                    seen.insert(name);
                    if (listed(name)) {
                        names << name;
                        if (names.size() >= count) {
                            done = true;
                            break;
                        }
                    }
                }
            }
            if (++rowsOfSpelling >= kRowsBeforeSkipping) {
                apres = nextSpelling(name);
                skipped = name;
                rows = m_from.get();
                jumped = true;
            }
        }
    }
    m_from->close();
    m_after->close();
    return names;
}
