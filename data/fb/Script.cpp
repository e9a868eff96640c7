#include "Script.h"

#include "Connection.h"
#include "Error.h"
#include "Statement.h"
#include "Transaction.h"

#include <QRegularExpression>

namespace fb {

QStringList splitScript(const QString& script)
{
    QStringList out;
    QString term = QStringLiteral(";");
    QString cur;
    const int n = int(script.size());
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    auto flush = [&]() {
        const QString s = cur.trimmed();
        cur.clear();
        if (s.isEmpty()) return;
        const QRegularExpressionMatch m = setTerm.match(s);
        if (m.hasMatch()) {
            term = m.captured(1);
            return;
        }
        if (s.compare(QLatin1String("COMMIT"), Qt::CaseInsensitive) == 0 ||
            s.compare(QLatin1String("COMMIT WORK"), Qt::CaseInsensitive) == 0)
            return;
        out.append(s);
    };
    for (int i = 0; i < n;) {
        const QChar c = script.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const int start = i++;
            while (i < n) {
                if (script.at(i) == c) {
                    if (i + 1 < n && script.at(i + 1) == c) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            cur += script.mid(start, i - start);
        } else if (c == QLatin1Char('-') && i + 1 < n && script.at(i + 1) == QLatin1Char('-')) {
            while (i < n && script.at(i) != QLatin1Char('\n')) ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && script.at(i + 1) == QLatin1Char('*')) {
            const int end = script.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (script.mid(i, term.size()) == term) {
            // SET TERM names the new terminator after the old one
            i += int(term.size());
            flush();
        } else {
            cur += c;
            ++i;
        }
    }
    flush();
    return out;
}

namespace {
bool isDdl(const QString& s)
{
    static const QRegularExpression ddl(
        QStringLiteral("^\\s*(CREATE|ALTER|DROP|RECREATE|COMMENT|GRANT|REVOKE|SET\\s+STATISTICS|DECLARE)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return ddl.match(s).hasMatch();
}
} // namespace

void runScript(Connection& conn, const QString& script)
{
    Transaction tx(conn, TxOptions::write());
    for (const QString& sql : splitScript(script)) {
        const bool ddl = isDdl(sql);
        if (ddl && tx.isActive()) tx.commit();
        tx.start();
        Statement st(conn);
        try {
            st.prepare(tx, sql);
            st.execute(tx);
        } catch (const Error& e) {
            throw Error(e.text() + QStringLiteral("\nin statement:\n") + sql.left(400), e.codes());
        }
        st.free();
        if (ddl) tx.commit();
    }
    tx.commit();
}

} // namespace fb
