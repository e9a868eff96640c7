/*
 * Rewrites named parameters in SQL text as positional markers. It walks the lexer's pieces so only
 * plain text is searched, while strings, quoted names and comments are copied unchanged. Each
 * marker's name is recorded in order, and unique() reduces that list to first occurrences.
 */
#include "SqlParams.h"

#include "fb/SqlLexer.h"

QStringList ParsedSql::unique() const
{
    QStringList out;
    for (const QString& n : names)
        if (!out.contains(n)) out.append(n);
    return out;
}

ParsedSql parseNamedParams(const QString& sql)
{
    ParsedSql r;
    r.positional.reserve(sql.size());
    auto isNameChar = [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
    };
    fb::SqlLexer lexer(sql);
    fb::SqlPiece piece;
    // a plain piece ending in ':' may introduce a quoted parameter name (:"Name")
    bool colonPending = false;
    while (lexer.next(piece)) {
        const QStringView text = lexer.text(piece);
        if (colonPending) {
            colonPending = false;
            if (piece.kind == fb::SqlPiece::QuotedName) {
                r.names.append(fb::unquoteName(text));
                r.positional += QLatin1Char('?');
                continue;
            }
            // The colon was not followed by a quoted name, so it is written back before this
            // piece.
            r.positional += QLatin1Char(':');
        }
        if (piece.kind != fb::SqlPiece::Plain) {
            r.positional += text;
            continue;
        }
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n;) {
            const QChar c = text.at(i);
            // Only a colon followed by a letter, _ or $ starts a name, so ":1" and "::" stay text;
            // e.g. "WHERE ID = :Id_2" gives name Id_2 and "WHERE ID = ?".
            if (c == QLatin1Char(':') && i + 1 == n) {
                colonPending = true;
                ++i;
            } else if (c == QLatin1Char(':') && isNameChar(text.at(i + 1)) &&
                       !text.at(i + 1).isDigit()) {
                qsizetype j = i + 1;
                while (j < n && isNameChar(text.at(j)))
                    ++j;
                r.names.append(text.mid(i + 1, j - i - 1).toString());
                r.positional += QLatin1Char('?');
                i = j;
            } else {
                r.positional += c;
                ++i;
            }
        }
    }
    // A colon that ended the whole text is kept.
    if (colonPending) r.positional += QLatin1Char(':');
    return r;
}
