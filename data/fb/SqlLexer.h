#pragma once

#include <QString>
#include <QStringView>

namespace fb {

// One piece of SQL text: a string literal, a quoted identifier or a comment, whose content
// is never SQL, or the plain text between them.
struct SqlPiece
{
    enum Kind
    {
        Plain,
        String,
        QuotedName,
        LineComment,
        BlockComment
    };
    Kind kind = Plain;
    qsizetype start = 0;
    qsizetype length = 0; // quotes and comment marks included
};

// Cuts SQL text into pieces by Firebird's quoting rules: '...' and "..." with the quote
// doubled inside, "--" to the end of the line (the line break is not part of it), "/* */"
// not nested. An unclosed quote or comment runs to the end of the text. Every character
// belongs to exactly one piece, so joining the pieces gives the text back.
class SqlLexer
{
public:
    explicit SqlLexer(QStringView sql) : m_sql(sql) {}
    // The next piece; false at the end of the text.
    bool next(SqlPiece& piece);
    QStringView text(const SqlPiece& piece) const { return m_sql.mid(piece.start, piece.length); }

private:
    QStringView m_sql;
    qsizetype m_pos = 0;
};

// The name a quoted identifier piece stands for: "a""b" gives a"b.
QString unquoteName(QStringView quoted);

} // namespace fb
