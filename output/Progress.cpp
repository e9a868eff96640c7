#include "Progress.h"

#include "OutputTexts.h"

#include <QApplication>
#include <QPointer>
#include <QProgressDialog>

namespace {
// A window-modal progress dialog; without a widget application (a console tool) it shows
// nothing and never stops the work.
class DialogProgress : public ProgressHandler
{
public:
    void begin(const QString& label, qint64 total) override
    {
        end();
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
        m_dlg = new QProgressDialog(label, outtext::cancel(), 0, 0, QApplication::activeWindow());
        m_dlg->setWindowModality(Qt::ApplicationModal);
        m_dlg->setMinimumDuration(0);
        m_dlg->setAutoClose(false);
        m_dlg->setAutoReset(false);
        m_scale = 1;
        setRange(total);
        m_dlg->show();
        QCoreApplication::processEvents();
    }
    bool update(qint64 done, qint64 total) override
    {
        if (!m_dlg) return true;
        setRange(total);
        if (total > 0) m_dlg->setValue(int(qMin(done, total) / m_scale));
        // the dialog's own Cancel button and the window's repaint need the event loop
        QCoreApplication::processEvents();
        return !m_dlg->wasCanceled();
    }
    void end() override
    {
        delete m_dlg;
        m_dlg = nullptr;
    }

private:
    void setRange(qint64 total)
    {
        // a progress bar counts in int: scale very large totals down
        m_scale = 1;
        while (total / m_scale > 1'000'000'000)
            m_scale *= 10;
        m_dlg->setRange(0, int(total / m_scale));
    }
    QPointer<QProgressDialog> m_dlg;
    qint64 m_scale = 1;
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
