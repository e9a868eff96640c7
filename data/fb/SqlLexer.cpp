/*
 * Splits SQL text into consecutive pieces (plain text, string literals, quoted names, line and
 * block comments) by looking at the character where each piece starts and scanning to its end, and
 * turns a quoted name back into the name it stands for. SqlLexer::next keeps its place in m_pos,
 * so pieces come back in text order, one per call, each starting where the last one ended.
 */
#include "SqlLexer.h"

namespace fb {

namespace {
bool startsWith2(QStringView s, qsizetype i, char a, char b)
{
    // The i + 1 check keeps a lone '-' or '/' at the very end of the text from reading past it.
    return i + 1 < s.size() && s.at(i) == QLatin1Char(a) && s.at(i + 1) == QLatin1Char(b);
}

// The kind of piece starting at `i`, Plain when none of the quoted kinds starts there.
SqlPiece::Kind kindAt(QStringView s, qsizetype i)
{
    const QChar c = s.at(i);
    if (c == QLatin1Char('\'')) return SqlPiece::String;
    if (c == QLatin1Char('"')) return SqlPiece::QuotedName;
    if (startsWith2(s, i, '-', '-')) return SqlPiece::LineComment;
    if (startsWith2(s, i, '/', '*')) return SqlPiece::BlockComment;
    return SqlPiece::Plain;
}
} // namespace

bool SqlLexer::next(SqlPiece& piece)
{
    const qsizetype n = m_sql.size();
    if (m_pos >= n) return false;
    const qsizetype start = m_pos;
    const SqlPiece::Kind kind = kindAt(m_sql, start);
    qsizetype i = start;
    switch (kind) {
    case SqlPiece::Plain:
        while (i < n && kindAt(m_sql, i) == SqlPiece::Plain)
            ++i;
        break;
    case SqlPiece::String:
    case SqlPiece::QuotedName: {
        const QChar quote = m_sql.at(i++);
        while (i < n) {
            if (m_sql.at(i) != quote) {
                ++i;
            } else if (i + 1 < n && m_sql.at(i + 1) == quote) {
                i += 2; // a doubled quote stands for itself
            } else {
                ++i;
                break;
            }
        }
        break;
    }
    case SqlPiece::LineComment:
        while (i < n && m_sql.at(i) != QLatin1Char('\n'))
            ++i;
        break;
    case SqlPiece::BlockComment: {
        const qsizetype end = m_sql.indexOf(QLatin1String("*/"), start + 2);
        i = end < 0 ? n : end + 2;
        break;
    }
    }
    piece.kind = kind;
    piece.start = start;
    piece.length = i - start;
    m_pos = i;
    return true;
}

QString unquoteName(QStringView quoted)
{
    QStringView inner = quoted;
    // At most one quote is stripped from each end; then only one quote of each doubled pair is
    // kept.
    if (inner.startsWith(QLatin1Char('"'))) inner = inner.mid(1);
    if (inner.endsWith(QLatin1Char('"'))) inner.chop(1);
    QString name;
    name.reserve(inner.size());
    for (qsizetype i = 0; i < inner.size(); ++i) {
        name += inner.at(i);
        if (inner.at(i) == QLatin1Char('"') && i + 1 < inner.size() &&
            inner.at(i + 1) == QLatin1Char('"'))
            ++i;
    }
    return name;
}

} // namespace fb
