#include "PrefixSearch.h"

#include "Dataset.h"
#include "Session.h"

#include <QElapsedTimer>
#include <QSet>

PrefixSearch::PrefixSearch(Session* session, const QString& rowsSql, const QString& memberSql)
    : m_rows(std::make_unique<Dataset>(session)), m_member(std::make_unique<Dataset>(session))
{
    m_rows->setSql(rowsSql);
    m_rows->setDirectOpen(true);
    m_rows->setInitialFetch(kRowsBeforeSkipping * 2);
    m_member->setSql(memberSql);
    m_member->setDirectOpen(true);
    m_member->setInitialFetch(1);
}

PrefixSearch::~PrefixSearch() = default;

QString PrefixSearch::fold(const QString& s)
{
    const QString d = s.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(d.size());
    for (const QChar c : d)
        if (c.category() != QChar::Mark_NonSpacing) out += c;
    return out.toCaseFolded();
}

QStringList PrefixSearch::first(const QString& prefix, int count, int budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    const QString wanted = fold(prefix);
    QStringList names;
    QSet<QString> seen;
    QString classe; // the folded name being read: its spellings come one after another
    int rowsOfClasse = 0;
    // Rows from `apres` on in the index's order: first the prefix itself (whatever starts
    // with it comes at or after it); past a name read a few times, that name followed by a
    // tab, which sorts after the name and before anything longer that starts with it, so the
    // index skips the name's other rows instead of reading every one.
    QString apres = prefix;
    bool done = false;
    while (!done && clock.elapsed() < budgetMs) {
        m_rows->close();
        m_rows->setParam(QStringLiteral("Apres"), apres);
        m_rows->open();
        bool jumped = false;
        int row = 0;
        while (!done && !jumped) {
            if (row >= m_rows->rowCount()) {
                if (m_rows->allFetched() || clock.elapsed() >= budgetMs) {
                    done = true;
                    break;
                }
                m_rows->fetchMore(kRowsBeforeSkipping * 2, 5);
                continue;
            }
            const QVariant v = m_rows->value(row++, 0);
            const QString name = v.toString();
            const QString f = fold(name);
            if (!f.startsWith(wanted)) {
                done = true; // past the names that start with the prefix
                break;
            }
            if (f != classe) {
                if (names.size() >= count) {
                    done = true;
                    break;
                }
                classe = f;
                rowsOfClasse = 0;
            }
            if (!seen.contains(name)) {
                seen.insert(name);
                names << name;
            }
            // the parameter is as wide as the column: a name filling it is read through
            if (++rowsOfClasse >= kRowsBeforeSkipping && name.size() < 99) {
                apres = name + QLatin1Char('\t');
                jumped = true;
            }
        }
    }
    m_rows->close();

    QStringList listed;
    for (const QString& name : std::as_const(names)) {
        m_member->close();
        m_member->setParam(QStringLiteral("Nom"), name);
        m_member->open();
        if (!m_member->isEmpty()) listed << name;
    }
    m_member->close();
    return listed;
}
