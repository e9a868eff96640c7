/*
 * Wraps QProgressDialog so that 64-bit totals fit its int range, dividing them by a power of ten.
 */
#include "ProgressBox.h"

ProgressBox::ProgressBox(const QString& label, const QString& cancelText, QWidget* parent)
    : QProgressDialog(label, QString(), 0, 0, parent)
{
    if (!cancelText.isEmpty()) setCancelButtonText(cancelText);
    setMinimumDuration(0);
    setAutoClose(false);
    setAutoReset(false);
}

void ProgressBox::setTotal(qint64 total)
{
    m_total = total;
    m_scale = 1;
    // Total 5,000,000,000: the scale becomes 10 and the range 0 to 500,000,000.
    while (total / m_scale > 1'000'000'000)
        m_scale *= 10;
    setRange(0, int(total / m_scale));
}

void ProgressBox::setDone(qint64 done)
{
    if (m_total > 0) setValue(int(qMin(done, m_total) / m_scale));
}
