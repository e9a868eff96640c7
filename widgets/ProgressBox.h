#pragma once

#include <QProgressDialog>

// The program's progress box: a line saying what is under way over a bar, and a Cancel button
// when the work can be stopped. Until a total is given the bar is a busy one: the length of
// the work is not known. Whoever shows it sets its modality (BusyRunner, Progress).
class ProgressBox : public QProgressDialog
{
    Q_OBJECT
public:
    // `cancelText` empty: no Cancel button.
    ProgressBox(const QString& label, const QString& cancelText, QWidget* parent = nullptr);

    // The bar's length and how far the work has gone; a total of 0 is a busy bar. Totals past
    // what a progress bar counts (an int) are scaled down.
    void setTotal(qint64 total);
    void setDone(qint64 done);

private:
    qint64 m_total = 0;
    qint64 m_scale = 1;
};
