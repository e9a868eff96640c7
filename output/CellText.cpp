/*
 * Text goes through clean() before it is written anywhere, and through toCp1252() when a format
 * needs 8-bit bytes under a length cap. clean() returns its input untouched unless it holds a
 * control character. toCp1252() tries each character in three ways: as a Windows-1252 byte, then
 * as its compatibility decomposition without combining marks, then as '?'.
 */
#include "CellText.h"

namespace {
// Windows-1252 bytes 0x80-0x9F; 0 where the code page leaves the byte undefined.
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The byte of a character, 0 when the code page lacks it.
char cp1252Byte(char16_t c)
{
    // Here the code point and the byte are the same. Every other character is looked up in the
    // table, and 0 means it has no byte.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c) return char(0x80 + i);
    return 0;
}

bool isControl(char32_t c)
{
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F);
}
} // namespace

namespace celltext {

QString clean(const QString& text)
{
    // Fast path. CR, LF and tab count as controls here, so text holding any of them also takes the
    // rewriting loop.
    bool plain = true;
    for (QChar ch : text)
        if (isControl(ch.unicode())) {
            plain = false;
            break;
        }
    if (plain) return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'\r') {
            out += QLatin1Char('\n');
            // The LF right after a CR is skipped, so "a\r\nb" gives "a\nb" while "a\r\rb" gives
            // "a\n\nb".
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
        } else if (c == u'\n') {
            out += QLatin1Char('\n');
        } else if (c == u'\t') {
            out += QLatin1Char(' ');
        } else if (!isControl(c)) {
            out += QChar(c);
        }
    }
    return out;
}

QByteArray toCp1252(const QString& text, int maxBytes, bool* cut)
{
    QByteArray out;
    out.reserve(qMin<qsizetype>(text.size(), maxBytes));
    bool truncated = false;
    // put() refuses a byte once maxBytes bytes are written and sets truncated, which stops the
    // outer loop. With maxBytes at 0 or below, the first byte already sets it.
    auto put = [&](char b) {
        if (out.size() >= maxBytes) {
            truncated = true;
            return false;
        }
        out += b;
        return true;
    };
    for (qsizetype i = 0; i < text.size() && !truncated; ++i) {
        const QChar ch = text.at(i);
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i; // one character outside the basic plane: one '?'
            put('?');
            continue;
        }
        // A 0 from cp1252Byte means the character is missing, except for U+0000 itself, which is
        // kept as a zero byte.
        if (const char b = cp1252Byte(ch.unicode()); b || ch.unicode() == 0) {
            put(b);
            continue;
        }
        // the letter without its accent, or a compatibility form (ligature fi -> "fi")
        const QString plain = QString(ch).normalized(QString::NormalizationForm_KD);
        QByteArray alt;
        // Non-spacing marks are dropped, so ő gives "o". Any other piece without a byte voids the
        // whole replacement, which then becomes '?'.
        for (QChar p : plain) {
            if (p.category() == QChar::Mark_NonSpacing) continue;
            const char b = cp1252Byte(p.unicode());
            if (!b) {
                alt.clear();
                break;
            }
            alt += b;
        }
        if (alt.isEmpty()) alt = "?";
        // A replacement of several bytes can be cut partway when the cap is reached.
        for (char b : std::as_const(alt))
            if (!put(b)) break;
    }
    if (cut) *cut = truncated;
    return out;
}

} // namespace celltext
