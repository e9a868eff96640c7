#include "Progress.h"

#include "OutputTexts.h"
#include "ProgressBox.h"

#include <QApplication>
#include <QPointer>

namespace {
// A modal progress box with a Cancel button; without a widget application (a console
// tool) it shows nothing and never stops the work.
class DialogProgress : public ProgressHandler
{
public:
    void begin(const QString& label, qint64 total) override
    {
        end();
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
        m_box = new ProgressBox(label, outtext::cancel(), QApplication::activeWindow());
        m_box->setWindowModality(Qt::ApplicationModal);
        m_box->setTotal(total);
        m_box->show();
        QCoreApplication::processEvents();
    }
    bool update(qint64 done, qint64 total) override
    {
        if (!m_box) return true;
        m_box->setTotal(total);
        m_box->setDone(done);
        // the box's own Cancel button and the window's repaint need the event loop
        QCoreApplication::processEvents();
        return !m_box->wasCanceled();
    }
    void end() override
    {
        delete m_box;
        m_box = nullptr;
    }

private:
    QPointer<ProgressBox> m_box;
};

DialogProgress g_default;
ProgressHandler* g_handler = nullptr;
} // namespace

void Progress::install(ProgressHandler* handler)
{
    g_handler = handler;
}

ProgressHandler& Progress::handler()
{
    return g_handler ? *g_handler : g_default;
}

ProgressScope::ProgressScope(const QString& label, qint64 total, qint64 rows)
    : m_label(label), m_total(total), m_rows(rows)
{
    if (m_rows > Progress::Threshold) {
        m_started = true;
        Progress::handler().begin(m_label, m_total);
    }
}

ProgressScope::~ProgressScope()
{
    if (m_started) Progress::handler().end();
}

bool ProgressScope::advance(qint64 done)
{
    if (m_cancelled) return false;
    if (!m_started) {
        // size unknown at the start: the bar appears once the work proves long
        if (m_rows >= 0 || done <= Progress::Threshold) return true;
        m_started = true;
        Progress::handler().begin(m_label, m_total);
    }
    // about 200 reports over the whole operation, or one per 1,000 units when the end is unknown
    const qint64 step = m_total > 0 ? qMax<qint64>(1, m_total / 200) : 1000;
    if (m_lastReported >= 0 && done - m_lastReported < step && done != m_total) return true;
    m_lastReported = done;
    if (!Progress::handler().update(done, m_total)) m_cancelled = true;
    return !m_cancelled;
}
