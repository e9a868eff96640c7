#pragma once

#include "Dataset.h"

#include <QObject>
#include <QPointer>

// What a view binds to: it names the dataset shown, which can be replaced at run time
// (a grid switched onto a fresh scratch query keeps working through its data source).
class DataSource : public QObject
{
    Q_OBJECT
public:
    explicit DataSource(Dataset* ds = nullptr, QObject* parent = nullptr)
        : QObject(parent), m_ds(ds)
    {
    }
    Dataset* dataset() const { return m_ds; }
    void setDataset(Dataset* ds)
    {
        if (m_ds == ds) return;
        m_ds = ds;
        emit datasetChanged(ds);
    }
    bool autoEdit() const { return m_autoEdit; }
    void setAutoEdit(bool on) { m_autoEdit = on; }
    // Puts a browsing dataset into edit state when automatic editing is allowed.
    void edit()
    {
        if (m_ds && m_autoEdit && m_ds->state() == Dataset::Browse) m_ds->edit();
    }

signals:
    void datasetChanged(Dataset* ds);

private:
    QPointer<Dataset> m_ds;
    bool m_autoEdit = true;
};
