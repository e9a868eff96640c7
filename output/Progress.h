#pragma once

#include <QString>

// The seam through which a long export, fetch or page layout reports its progress and learns
// that the user wants it stopped. The program's default shows a progress dialog with a Cancel
// button; tests install their own, which records and can stop at a chosen step.
class ProgressHandler
{
public:
    virtual ~ProgressHandler() = default;
    // An operation starts; `total` is 0 when its size is not known yet.
    virtual void begin(const QString& label, qint64 total) = 0;
    // Returns false when the user asked to stop.
    virtual bool update(qint64 done, qint64 total) = 0;
    virtual void end() = 0;
};

namespace Progress {
// Operations on no more rows than this run without a progress bar.
constexpr qint64 Threshold = 2000;
// Installs a handler (not owned); nullptr restores the default.
void install(ProgressHandler* handler);
ProgressHandler& handler();
} // namespace Progress

// One operation's progress. The handler hears of it only once the operation covers more than
// Progress::Threshold rows (known at the start, or reached while it runs), so short lists stay
// quiet. Calls are thinned out: asking every row costs nothing.
class ProgressScope
{
public:
    // `rows`: how many rows the operation covers, -1 when unknown (then `done` counts rows).
    ProgressScope(const QString& label, qint64 total, qint64 rows = -1);
    ~ProgressScope();
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

    // False once the user asked to stop.
    bool advance(qint64 done);
    void setTotal(qint64 total) { m_total = total; }
    bool cancelled() const { return m_cancelled; }

private:
    QString m_label;
    qint64 m_total;
    qint64 m_rows;
    qint64 m_lastReported = -1;
    bool m_started = false;
    bool m_cancelled = false;
};
