#pragma once

#include "dataset/DataSource.h"

#include <QObject>
#include <QPointer>
#include <functional>

// Binds one editor to one field of the current row of a data source. The editor reloads on
// loadRequested() (a programmatic load: never marks the record modified) and writes through
// write() when the user changes it, which puts the dataset into edit state. A write the
// dataset refuses is shown through the dialog seam.
class FieldLink : public QObject
{
    Q_OBJECT
public:
    explicit FieldLink(QObject* parent = nullptr);

    void setDataSource(DataSource* src);
    DataSource* dataSource() const { return m_source; }
    Dataset* dataset() const { return m_source ? m_source->dataset() : nullptr; }
    void setField(const QString& field);
    const QString& fieldName() const { return m_field; }
    const Field* field() const;

    QVariant value() const;
    // The user changed the editor: store the value (edit state first). False when refused.
    bool write(const QVariant& v);
    // For a lookup field: the user chose the lookup row whose key is `key`. The key column is
    // set to it, so that of two rows showing the same name the one chosen is the one kept.
    bool writeLookupKey(const QVariant& key);

    // The editor's side of the update-record step: whether it holds a user change not yet
    // written, that change as a value, and what to do once it is stored (clear the flag).
    // Before the dataset posts, moves, refreshes or closes, a pending change is written; a
    // value the dataset refuses stops that action, and the editor keeps its text.
    struct Pending
    {
        std::function<bool()> has;
        std::function<QVariant()> value;
        std::function<void()> stored;
    };
    void setPending(Pending p) { m_pending = std::move(p); }
    bool hasPending() const { return m_pending.has && m_pending.has(); }
    // Writes a pending change now; throws fb::Error when the dataset refuses it.
    void commitPending();
    bool canEdit() const;
    bool isLoading() const { return m_loading; }
    // The caption the page shows beside the editor (its label): refusals name the field by it.
    void setCaption(std::function<QString()> caption) { m_caption = std::move(caption); }
    QString caption() const { return m_caption ? m_caption() : QString(); }

signals:
    // The editor must show value() again.
    void loadRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void bindDataset(Dataset* ds);
    void reload();

    QPointer<DataSource> m_source;
    QPointer<Dataset> m_bound;
    QString m_field;
    bool ownsColumn(int col) const;

    QList<QMetaObject::Connection> m_conns;
    Pending m_pending;
    std::function<QString()> m_caption;
    bool m_loading = false;
};
