/*
 * Splits isql-style scripts into statements and runs them on one connection. splitScript reads the
 * lexer's pieces, searches only plain text for the current terminator, and drops SET TERM and
 * COMMIT statements. runScript then prepares and executes each statement, giving each DDL
 * statement its own committed transaction.
 */
#include "Script.h"

#include "Connection.h"
#include "Error.h"
#include "SqlLexer.h"
#include "Statement.h"
#include "Transaction.h"

#include <QRegularExpression>

namespace fb {

QStringList splitScript(const QString& script)
{
    QStringList out;
    QString term = QStringLiteral(";");
    QString cur;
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
        // COMMIT and COMMIT WORK are dropped; runScript decides where commits happen.
        if (s.compare(QLatin1String("COMMIT"), Qt::CaseInsensitive) == 0 ||
            s.compare(QLatin1String("COMMIT WORK"), Qt::CaseInsensitive) == 0)
            return;
        out.append(s);
    };
    SqlLexer lexer(script);
    SqlPiece piece;
    while (lexer.next(piece)) {
        const QStringView text = lexer.text(piece);
        switch (piece.kind) {
        // A terminator inside a string or a quoted name never ends a statement.
        case SqlPiece::String:
        case SqlPiece::QuotedName:
            cur += text;
            break;
        case SqlPiece::LineComment:
            break; // its line break follows as plain text
        case SqlPiece::BlockComment:
            cur += QLatin1Char(' ');
            break; // keeps words apart
        case SqlPiece::Plain:
            // SET TERM names the new terminator after the old one: look it up anew each time
            for (qsizetype from = 0;;) {
                const qsizetype at = text.indexOf(term, from);
                if (at < 0) {
                    cur += text.mid(from);
                    break;
                }
                cur += text.mid(from, at - from);
                // from moves past the old terminator before flush, which may switch term. After
                // "SET TERM ^ ;" the next search looks for ^, so "BEGIN x = 1; END^" stays whole.
                from = at + term.size();
                flush();
            }
            break;
        }
    }
    flush();
    return out;
}

namespace {
bool isDdl(const QString& s)
{
    static const QRegularExpression ddl(
        QStringLiteral(
            "^\\s*(CREATE|ALTER|DROP|RECREATE|COMMENT|GRANT|REVOKE|SET\\s+STATISTICS|DECLARE)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return ddl.match(s).hasMatch();
}
} // namespace

void runScript(Connection& conn, const QString& script)
{
    Transaction tx(conn, TxOptions::write());
    for (const QString& sql : splitScript(script)) {
        const bool ddl = isDdl(sql);
        // Pending DML is committed first so the DDL runs in a transaction of its own.
        if (ddl && tx.isActive()) tx.commit();
        tx.start();
        Statement st(conn);
        try {
            st.prepare(tx, sql);
            st.execute(tx);
        } catch (const Error& e) {
            // The message gets the first 400 characters of the failing statement.
            throw Error(e.text() + QStringLiteral("\nin statement:\n") + sql.left(400), e.codes());
        }
        st.free();
        if (ddl) tx.commit();
    }
    // Commits the DML left after the last DDL statement.
    tx.commit();
}

} // namespace fb
