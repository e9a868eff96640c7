/*
 * Table-driven checks of two SQL readers: parseNamedParams, which turns :Name and :"Quoted name"
 * markers into ? and returns the names in the order they appear, and fb::SqlLexer, which cuts SQL
 * into plain text, string literals, quoted identifiers, line comments and block comments. Each
 * parse row gives the SQL, the expected positional text and the expected names. Each lexer row
 * gives the pieces expected as kind and text. The lexer slot also joins the pieces back together
 * and compares the result with the input, so any gap or overlap between pieces fails the test.
 */
#include "dataset/SqlParams.h"
#include "fb/SqlLexer.h"

#include <QTest>

class TstSqlParams : public QObject
{
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("positional");
        QTest::addColumn<QStringList>("names");
        QTest::addRow("plain name") << QStringLiteral("WHERE \"DateDebut\" >= :DateDebut")
                                    << QStringLiteral("WHERE \"DateDebut\" >= ?")
                                    << QStringList{QStringLiteral("DateDebut")};
        QTest::addRow("quoted name") << QStringLiteral("WHERE \"NoSeminaire\" = :\"NoSeminaire\"")
                                     << QStringLiteral("WHERE \"NoSeminaire\" = ?")
                                     << QStringList{QStringLiteral("NoSeminaire")};
        // A repeated name gives one entry per occurrence (three ? and D1 listed twice), so values
        // are bound by position and never merged by name.
        QTest::addRow("repeated name")
            << QStringLiteral("BETWEEN :D1 AND :D2 OR x = :D1")
            << QStringLiteral("BETWEEN ? AND ? OR x = ?")
            << QStringList{QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("D1")};
        // A colon inside a literal is part of the text; only the :B outside the quotes becomes a
        // parameter.
        QTest::addRow("colon in literal")
            << QStringLiteral("WHERE a = 'x:y' AND b = :B")
            << QStringLiteral("WHERE a = 'x:y' AND b = ?") << QStringList{QStringLiteral("B")};
        // The doubled apostrophe is read as part of the literal, so the literal does not end there
        // and the :a inside it stays text.
        QTest::addRow("apostrophe doubled")
            << QStringLiteral("'l''a:b' || :C") << QStringLiteral("'l''a:b' || ?")
            << QStringList{QStringLiteral("C")};
        // A colon inside a double-quoted identifier is never read as a marker, so the text comes
        // back unchanged with no names.
        QTest::addRow("colon in identifier")
            << QStringLiteral("SELECT \"a:b\" FROM t") << QStringLiteral("SELECT \"a:b\" FROM t")
            << QStringList{};
        QTest::addRow("comments") << QStringLiteral("-- :no\n/* :none */ :Yes")
                                  << QStringLiteral("-- :no\n/* :none */ ?")
                                  << QStringList{QStringLiteral("Yes")};
        // Inside a quoted name a doubled double quote stands for one quote: the name returned is
        // a"b.
        QTest::addRow("quoted name with doubled quote")
            << QStringLiteral("= :\"a\"\"b\" AND c = 1") << QStringLiteral("= ? AND c = 1")
            << QStringList{QStringLiteral("a\"b")};
        // A colon followed by an apostrophe is not a marker; only a colon followed by a name or a
        // double quote starts one.
        QTest::addRow("colon before a literal stays")
            << QStringLiteral("x = :'a' OR t = '12:30'")
            << QStringLiteral("x = :'a' OR t = '12:30'") << QStringList{};
        // A colon with nothing after it stays as it is and adds no name.
        QTest::addRow("colon at the end stays")
            << QStringLiteral("SELECT :") << QStringLiteral("SELECT :") << QStringList{};
        // Names may hold letters outside ASCII; the accented name is kept whole.
        QTest::addRow("accented name") << QStringLiteral("= :Année") << QStringLiteral("= ?")
                                       << QStringList{QStringLiteral("Année")};
    }
    void parse()
    {
        QFETCH(QString, sql);
        QFETCH(QString, positional);
        QFETCH(QStringList, names);
        const ParsedSql p = parseNamedParams(sql);
        QCOMPARE(p.positional, positional);
        QCOMPARE(p.names, names);
    }

    // Parameter parsing and script splitting both read SQL through this lexer: each piece
    // as "kind:text".
    void lexer_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("pieces");
        QTest::addRow("doubled quote inside a literal")
            << QStringLiteral("'it''s' x")
            << QStringList{QStringLiteral("string:'it''s'"), QStringLiteral("plain: x")};
        QTest::addRow("quoted identifier, then a colon")
            << QStringLiteral("\"a\"\"b\":c")
            << QStringList{QStringLiteral("name:\"a\"\"b\""), QStringLiteral("plain::c")};
        QTest::addRow("comment marks and colon inside a literal")
            << QStringLiteral("':-- /*' y")
            << QStringList{QStringLiteral("string:':-- /*'"), QStringLiteral("plain: y")};
        // The line comment stops before the newline, which opens the following plain piece. The
        // apostrophe inside the comment does not start a literal.
        QTest::addRow("line comment ends before the line break")
            << QStringLiteral("a -- 'b\nc")
            << QStringList{QStringLiteral("plain:a "), QStringLiteral("line:-- 'b"),
                           QStringLiteral("plain:\nc")};
        QTest::addRow("block comment holds quotes and dashes")
            << QStringLiteral("a/* 'x -- \"y */b")
            << QStringList{QStringLiteral("plain:a"), QStringLiteral("block:/* 'x -- \"y */"),
                           QStringLiteral("plain:b")};
        QTest::addRow("lone dash and slash are plain")
            << QStringLiteral("a - b / c * d")
            << QStringList{QStringLiteral("plain:a - b / c * d")};
        QTest::addRow("literal and identifier side by side")
            << QStringLiteral("'a'\"b\"")
            << QStringList{QStringLiteral("string:'a'"), QStringLiteral("name:\"b\"")};
        // With no closing quote the literal takes the rest of the input, semicolon included; it is
        // not cut at the end of the statement.
        QTest::addRow("unclosed literal runs to the end")
            << QStringLiteral("x = 'abc; y")
            << QStringList{QStringLiteral("plain:x = "), QStringLiteral("string:'abc; y")};
        QTest::addRow("unclosed comment runs to the end")
            << QStringLiteral("x /* abc")
            << QStringList{QStringLiteral("plain:x "), QStringLiteral("block:/* abc")};
        QTest::addRow("empty") << QString() << QStringList{};
    }
    void lexer()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, pieces);
        // The slot indexes this array by piece.kind, so its order has to follow the kind values:
        // plain, string, name, line, block.
        static const char* const kinds[] = {"plain", "string", "name", "line", "block"};
        fb::SqlLexer lexer(sql);
        fb::SqlPiece piece;
        QStringList got;
        QString joined;
        // next fills piece and returns false once the input is used up. An empty input returns
        // false at once, which is what the "empty" row expects.
        while (lexer.next(piece)) {
            got << QLatin1String(kinds[piece.kind]) + QLatin1Char(':') +
                       lexer.text(piece).toString();
            joined += lexer.text(piece);
        }
        QCOMPARE(got, pieces);
        QCOMPARE(joined, sql); // nothing lost, nothing read twice
    }
};

// No QApplication is created, because these checks use no widgets or event loop.
QTEST_APPLESS_MAIN(TstSqlParams)
#include "tst_sqlparams.moc"
