#pragma once

#include <QByteArray>
#include <QByteArrayMatcher>
#include <QDeadlineTimer>
#include <QHash>
#include <QVariant>
#include <QVector>

#include <algorithm>
#include <vector>

// The work behind a grid's sort and instant filter, kept apart from any model so that it can
// stop after any step and go on between events. Nothing here reads the rows itself: the
// caller hands over one value or one text a row.

// One sort key a row: empty values first, then numbers, dates and times by value, then texts
// by collation as people expect (case ignored, accents after their letter, numbers inside
// texts by value: the collator's key bytes, kept in one block; most comparisons are settled by
// their first eight bytes), then anything else.
class SortKeys
{
public:
    SortKeys();
    ~SortKeys();
    SortKeys(const SortKeys&) = delete;
    SortKeys& operator=(const SortKeys&) = delete;

    void clear();
    void reserve(int n);
    int size() const { return int(m_kind.size()); }
    void append(const QVariant& v);
    void set(int row, const QVariant& v); // after an edit
    bool less(int a, int b) const;

private:
    enum Kind : quint8
    {
        Empty,
        Number,
        Text,
        Other
    };
    void make(const QVariant& v, quint8& kind, double& num);
    int textKey(const QString& text);
    bool textLess(int a, int b) const;

    QVector<quint8> m_kind;
    QVector<double> m_num;         // the value of a number; for texts and others, their key's index
    QVector<quint64> m_prefix;     // a text key's first eight bytes, big-endian
    QVector<qsizetype> m_keyStart; // where a text key starts in m_keyBytes (zero-terminated)
    QByteArray m_keyBytes;
    QByteArray m_scratch;
    struct UCollator* m_collator = nullptr;
    QVector<QVariant> m_other;
};

// A stable merge sort of the row numbers 0..n-1 that can stop after any step: runs of a few
// hundred rows first, then merges of pairs of runs, a few thousand rows a step.
class SlicedSort
{
public:
    void start(int n);
    bool done() const { return m_started && m_width >= m_n && m_width > 0; }
    bool started() const { return m_started; }
    void stop() { m_started = false; }
    const QVector<int>& order() const { return m_a; }

    // Sorts on until the deadline passes or the order is complete; true when complete.
    template <typename Less> bool run(Less less, const QDeadlineTimer& deadline)
    {
        while (!done()) {
            if (m_width == 0) {
                const int hi = std::min(m_pos + Run, m_n);
                std::stable_sort(m_a.begin() + m_pos, m_a.begin() + hi, less);
                m_pos = hi;
                if (m_pos >= m_n) m_width = Run, m_pos = 0;
            } else {
                if (!m_merging) {
                    m_lo = m_pos;
                    m_mid = int(std::min<qint64>(qint64(m_pos) + m_width, m_n));
                    m_hi = int(std::min<qint64>(qint64(m_pos) + 2 * qint64(m_width), m_n));
                    m_i = m_lo, m_j = m_mid, m_k = m_lo;
                    m_merging = true;
                }
                // a long merge is split too: the last ones take every row
                for (int budget = 8192; budget > 0 && m_k < m_hi; --budget) {
                    if (m_j >= m_hi || (m_i < m_mid && !less(m_a[m_j], m_a[m_i])))
                        m_b[m_k++] = m_a[m_i++]; // equal rows keep their order
                    else
                        m_b[m_k++] = m_a[m_j++];
                }
                if (m_k == m_hi) {
                    m_merging = false;
                    m_pos = m_hi;
                    if (m_pos >= m_n) {
                        m_a.swap(m_b);
                        m_width *= 2;
                        m_pos = 0;
                    }
                }
            }
            if (deadline.hasExpired()) break;
        }
        return done();
    }

    // Turns a complete order the other way round in one pass; rows that compare equal keep
    // their order, as a sort the other way would leave them.
    template <typename Less> void reverse(Less less)
    {
        QVector<int> out;
        out.reserve(m_n);
        for (int end = m_n; end > 0;) {
            int begin = end - 1;
            while (begin > 0 && !less(m_a[begin - 1], m_a[begin]))
                --begin;
            for (int k = begin; k < end; ++k)
                out.append(m_a[k]);
            end = begin;
        }
        m_a = std::move(out);
        m_width = std::max(m_n, 1);
        m_merging = false;
        m_started = true;
    }

private:
    static constexpr int Run = 512;
    QVector<int> m_a, m_b;
    int m_n = 0, m_width = 0, m_pos = 0;
    int m_lo = 0, m_mid = 0, m_hi = 0, m_i = 0, m_j = 0, m_k = 0; // the merge under way
    bool m_merging = false;
    bool m_started = false;
};

// Each row's searchable text, case-folded, as UTF-8 in one block: a keystroke of the filter
// scans the block once instead of visiting one string a row.
class SearchIndex
{
public:
    void clear();
    void reserve(int rows, qsizetype bytes);
    int size() const { return int(m_start.size()) - 1; }
    qsizetype bytes() const { return m_text.size(); }
    void append(const QString& text);
    void replace(int row, const QString& text); // after an edit
    // Sets accepted[r] for each row r of [from, to) whose text contains the pattern (already
    // case-folded UTF-8, not empty).
    void match(const QByteArrayMatcher& pattern, int from, int to, QVector<bool>& accepted) const;
    static QByteArray fold(const QString& text) { return text.toCaseFolded().toUtf8(); }

private:
    QByteArray m_text;
    QVector<qsizetype> m_start{0}; // where each row starts, then the end
    QHash<int, QByteArray> m_replaced;
};

// The busy cursor of work done in slices between events: shown when the work starts, taken
// back when it ends or when its owner goes (none without a QApplication).
class SliceCursor
{
public:
    SliceCursor() = default;
    SliceCursor(const SliceCursor&) = delete;
    SliceCursor& operator=(const SliceCursor&) = delete;
    ~SliceCursor() { set(false); }
    void set(bool busy);

private:
    bool m_shown = false;
};
