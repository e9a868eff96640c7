/*
 * SortKeys turns each row's value into a kind and a number, and turns texts into collation keys
 * held end to end in one byte block. SlicedSort's start sets up the identity order that its run
 * method sorts. SearchIndex keeps the case-folded UTF-8 text of every row end to end, with start
 * offsets, plus a side table for edited rows. SliceCursor sets the busy override cursor at most
 * once and takes it back once.
 */
#include "RowOrder.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <unicode/ucol.h>

#include <cstring>

// Case ignored (secondary strength), digits by value.
SortKeys::SortKeys()
{
    // Under the C locale the English collator is used instead.
    const QLocale loc = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    UErrorCode err = U_ZERO_ERROR;
    m_collator = ucol_open(loc.name().toLatin1().constData(), &err);
    // On failure the collator stays null, and textKey falls back to case-folded UTF-8 order.
    if (U_FAILURE(err)) {
        m_collator = nullptr;
        return;
    }
    // Secondary strength ignores case but keeps accents. Numeric collation compares digit runs by
    // value, so "file9" sorts before "file10".
    ucol_setStrength(m_collator, UCOL_SECONDARY);
    ucol_setAttribute(m_collator, UCOL_NUMERIC_COLLATION, UCOL_ON, &err);
}

SortKeys::~SortKeys()
{
    if (m_collator) ucol_close(m_collator);
}

void SortKeys::clear()
{
    m_kind.clear();
    m_num.clear();
    m_prefix.clear();
    m_keyStart.clear();
    m_keyBytes.clear();
    m_other.clear();
}

int SortKeys::textKey(const QString& text)
{
    const auto* src = reinterpret_cast<const UChar*>(text.utf16());
    const int32_t len = int32_t(text.size());
    // The first try uses a 64-byte buffer. ucol_getSortKey returns the size it needs, and when
    // that is larger, the buffer grows and the key is made again.
    if (m_scratch.size() < 64) m_scratch.resize(64);
    int32_t need = 0;
    if (m_collator) {
        auto* buf = reinterpret_cast<uint8_t*>(m_scratch.data());
        need = ucol_getSortKey(m_collator, src, len, buf, int32_t(m_scratch.size()));
        if (need > m_scratch.size()) {
            m_scratch.resize(need);
            need = ucol_getSortKey(m_collator, src, len,
                                   reinterpret_cast<uint8_t*>(m_scratch.data()), need);
        }
    }
    if (need <= 0) {
        // no collator: plain text order, still one zero-terminated key
        const QByteArray utf8 = text.toCaseFolded().toUtf8();
        m_scratch = utf8 + '\0';
        need = int32_t(m_scratch.size());
    }
    // The first eight key bytes are packed big-endian and padded with zeros, so comparing them as
    // integers orders keys like their bytes; for example, the key "ab\0" gives 0x6162000000000000.
    quint64 prefix = 0;
    for (int i = 0; i < 8; ++i)
        prefix = prefix << 8 | (i < need ? quint8(m_scratch[i]) : 0);
    m_prefix.append(prefix);
    m_keyStart.append(m_keyBytes.size());
    // The key is stored with its terminator, and the returned index is what make keeps in num.
    m_keyBytes.append(m_scratch.constData(), need);
    return int(m_prefix.size()) - 1;
}

bool SortKeys::textLess(int a, int b) const
{
    // Different prefixes settle the order; equal ones fall back to comparing the whole
    // zero-terminated keys.
    if (m_prefix[a] != m_prefix[b]) return m_prefix[a] < m_prefix[b];
    return std::strcmp(m_keyBytes.constData() + m_keyStart[a],
                       m_keyBytes.constData() + m_keyStart[b]) < 0;
}

void SortKeys::reserve(int n)
{
    m_kind.reserve(n);
    m_num.reserve(n);
    m_prefix.reserve(n);
    m_keyStart.reserve(n);
}

void SortKeys::make(const QVariant& v, quint8& kind, double& num)
{
    // Null values are Empty, the lowest kind, so they sort first.
    if (v.isNull()) {
        kind = Empty, num = 0;
        return;
    }
    switch (v.userType()) {
    case QMetaType::QString:
        kind = Text, num = textKey(v.toString());
        return;
    case QMetaType::QDate:
        // Dates go by Julian day, times by milliseconds since midnight and date-times by
        // milliseconds since the epoch. All three share the Number kind with plain numbers.
        kind = Number, num = double(v.toDate().toJulianDay());
        return;
    case QMetaType::QTime:
        kind = Number, num = v.toTime().msecsSinceStartOfDay();
        return;
    case QMetaType::QDateTime:
        kind = Number, num = double(v.toDateTime().toMSecsSinceEpoch());
        return;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        kind = Number, num = v.toDouble();
        return;
    default:
        // For Other, num holds the value's index in m_other.
        kind = Other, num = double(m_other.size());
        m_other.append(v);
        return;
    }
}

void SortKeys::append(const QVariant& v)
{
    quint8 kind;
    double num;
    make(v, kind, num);
    m_kind.append(kind);
    m_num.append(num);
}

void SortKeys::set(int row, const QVariant& v)
{
    if (row < 0 || row >= size()) return;
    make(v, m_kind[row], m_num[row]); // a new text key is added; the old one stays unused
}

bool SortKeys::less(int a, int b) const
{
    const quint8 ka = m_kind[a], kb = m_kind[b];
    // Different kinds order as Empty, Number, Text, Other.
    if (ka != kb) return ka < kb;
    switch (ka) {
    case Number:
        return m_num[a] < m_num[b];
    case Text:
        return textLess(int(m_num[a]), int(m_num[b]));
    case Other:
        // Pairs that QVariant cannot order are never less.
        return QVariant::compare(m_other[int(m_num[a])], m_other[int(m_num[b])]) ==
               QPartialOrdering::Less;
    default:
        return false;
    }
}

void SlicedSort::start(int n)
{
    m_n = n;
    m_a.resize(n);
    for (int i = 0; i < n; ++i)
        m_a[i] = i;
    m_b.resize(n);
    m_width = 0;
    m_pos = 0;
    m_merging = false;
    m_started = true;
}

void SearchIndex::clear()
{
    m_text.clear();
    // The leading 0 means row r spans m_start[r] up to m_start[r + 1].
    m_start = {0};
    m_replaced.clear();
}

void SearchIndex::reserve(int rows, qsizetype bytes)
{
    m_start.reserve(rows + 1);
    m_text.reserve(bytes);
}

void SearchIndex::append(const QString& text)
{
    m_text += fold(text);
    m_start.append(m_text.size());
}

void SearchIndex::replace(int row, const QString& text)
{
    if (row < 0 || row >= size()) return;
    // the old text can no longer match (the filter box never holds this character); the new
    // one is searched on its own
    std::fill(m_text.begin() + m_start[row], m_text.begin() + m_start[row + 1], '\x1f');
    m_replaced.insert(row, fold(text));
}

void SearchIndex::match(const QByteArrayMatcher& pattern, int from, int to,
                        QVector<bool>& accepted) const
{
    to = std::min(to, size());
    if (from >= to) return;
    const qsizetype len = pattern.pattern().size();
    const qsizetype end = m_start[to];
    const char* text = m_text.constData();
    qsizetype p = m_start[from];
    int row = from;
    while (p < end) {
        p = pattern.indexIn(text, end, p);
        if (p < 0) break;
        // The hit position only grows, so the row only moves forward to the one that holds it.
        while (m_start[row + 1] <= p)
            ++row;
        // A hit that runs into the next row joins two texts, so the search resumes one byte on.
        if (p + len <= m_start[row + 1]) {
            accepted[row] = true;
            p = m_start[row + 1]; // one hit is enough
        } else {
            ++p; // spans the end of the row
        }
    }
    // Edited rows are matched against their new text separately.
    for (auto it = m_replaced.cbegin(); it != m_replaced.cend(); ++it)
        if (it.key() >= from && it.key() < to && it.value().contains(pattern.pattern()))
            accepted[it.key()] = true;
}

void SliceCursor::set(bool busy)
{
    // The busy cursor is set only under a QApplication. The m_shown flag keeps each override
    // paired with a single restore.
    if (busy && !m_shown && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        m_shown = true;
    } else if (!busy && m_shown) {
        QApplication::restoreOverrideCursor();
        m_shown = false;
    }
}
