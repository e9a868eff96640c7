/*
 * Links one editor widget to one field of whichever dataset its data source currently holds. On
 * row changes, resets, state changes and row value changes it asks the editor to reload. The
 * editor's values are stored through write, writeLookupKey or the pending-change hooks. While a
 * reload is running, m_loading is set, so writes caused by the editor's own display update are
 * ignored. A refused write either shows the refusal and reloads (write, writeLookupKey) or throws
 * to the caller (commitPending).
 */
#include "FieldLink.h"

#include "Refusals.h"

#include <QEvent>
#include <QWidget>

FieldLink::FieldLink(QObject* parent) : QObject(parent)
{
    // the editor is told of a new locale (language switch): it shows the value in it
    if (parent && parent->isWidgetType()) parent->installEventFilter(this);
    // Refusals use this editor's caption when the refused field is this link's field, or when the
    // link is a lookup field and the refused field is its key field.
    Refusals::addCaptions(
        this, qobject_cast<QWidget*>(parent), [this] { return dataset(); },
        [this](const QString& name) {
            if (name == m_field) return caption();
            const Field* f = field();
            return f && f->role == Field::Lookup && f->keyField == name ? caption() : QString();
        });
}

bool FieldLink::eventFilter(QObject* watched, QEvent* e)
{
    // After a locale change the value is shown again only when no user change is pending, so
    // unsaved typing is not replaced.
    if (e->type() == QEvent::LocaleChange && watched == parent() && !hasPending()) reload();
    return QObject::eventFilter(watched, e);
}

void FieldLink::setDataSource(DataSource* src)
{
    // Drops every connection from the previous source to this link before following the new one.
    if (m_source) disconnect(m_source, nullptr, this, nullptr);
    m_source = src;
    if (src) connect(src, &DataSource::datasetChanged, this, &FieldLink::bindDataset);
    // Binds at once to the dataset the source holds now. Later swaps arrive through
    // datasetChanged.
    bindDataset(src ? src->dataset() : nullptr);
}

void FieldLink::setField(const QString& field)
{
    m_field = field;
    reload();
}

void FieldLink::bindDataset(Dataset* ds)
{
    // Connections to the previous dataset are dropped, so it no longer triggers reloads or
    // commits.
    for (const auto& c : std::as_const(m_conns))
        disconnect(c);
    m_conns.clear();
    m_bound = ds;
    if (ds) {
        m_conns << connect(ds, &Dataset::currentRowChanged, this, &FieldLink::reload);
        m_conns << connect(ds, &Dataset::reset, this, &FieldLink::reload);
        // entering edit state changes no value: reloading then would undo the keystroke
        // that started the edit
        m_conns << connect(ds, &Dataset::stateChanged, this, [this](Dataset::State s) {
            if (s == Dataset::Browse || s == Dataset::Inactive) reload();
        });
        m_conns << connect(ds, &Dataset::rowChanged, this, [this](int row) {
            if (!m_bound || row != m_bound->currentRow()) return;
            // another column was set (a control handing over its text, a copied value):
            // text typed here and not yet written stays
            const int col = m_bound->changingColumn();
            // Example: if a copy sets another column while this editor holds typed text, the text
            // stays. A change to this link's own column, or to its lookup key, reloads anyway.
            if (col >= 0 && !ownsColumn(col) && hasPending()) return;
            reload();
        });
        m_conns << connect(ds, &Dataset::updateRecordRequested, this, [this] {
            try {
                // Before the dataset posts or moves, the editor's unwritten change is stored. A
                // refusal goes to the dataset's own error reporting.
                commitPending();
            } catch (const fb::Error& e) {
                if (m_bound) m_bound->reportUpdateError(e);
            }
        });
    }
    reload();
}

void FieldLink::reload()
{
    // Editors that answer loadRequested by setting their text may end up calling write; while this
    // flag is set, write and commitPending return without storing.
    m_loading = true;
    emit loadRequested();
    m_loading = false;
}

const Field* FieldLink::field() const
{
    return m_bound ? m_bound->field(m_field) : nullptr;
}

QVariant FieldLink::value() const
{
    // With no active dataset or no current row the value is a null QVariant, which editors show as
    // empty.
    if (!m_bound || !m_bound->isActive() || m_bound->currentRow() < 0) return QVariant();
    return m_bound->value(m_field);
}

bool FieldLink::canEdit() const
{
    if (!m_bound || !m_bound->isActive() || m_bound->isReadOnly()) return false;
    const Field* f = field();
    // A lookup field may be edited even when not writable itself, because its writes go to the key
    // field.
    return f && (f->writable || f->role == Field::Lookup);
}

bool FieldLink::ownsColumn(int col) const
{
    if (!m_bound) return false;
    if (m_bound->fieldIndex(m_field) == col) return true;
    const Field* f = field();
    // A lookup link also counts its key column as its own, since choosing a lookup row sets that
    // column.
    return f && f->role == Field::Lookup && m_bound->fieldIndex(f->keyField) == col;
}

void FieldLink::commitPending()
{
    if (m_loading || !hasPending() || !canEdit()) return;
    // Without a value hook the pending change is stored as null.
    const QVariant v = m_pending.value ? m_pending.value() : QVariant();
    const QVariant old = value();
    // Both the null state and the value must match for the write to be skipped, so an unchanged
    // editor never puts the dataset into edit state.
    if (!(old.isNull() == v.isNull() && old == v)) {
        // Edit state is entered through the source, so the source does the switching rather than
        // the dataset directly.
        if (m_source && !m_bound->isEditing()) m_source->edit();
        m_bound->setValue(m_field, v); // a refused value throws; the editor keeps its text
    }
    // stored runs even when no write was needed, so the editor's pending flag is cleared either
    // way.
    if (m_pending.stored) m_pending.stored();
}

bool FieldLink::writeLookupKey(const QVariant& key)
{
    const Field* f = field();
    // Non-lookup fields take the plain write path.
    if (!f || f->role != Field::Lookup) return write(key);
    if (m_loading || !canEdit()) return false;
    const QVariant old = m_bound->value(f->keyField);
    // Choosing the row that is already set returns true without entering edit state.
    if (old.isNull() == key.isNull() && old == key) return true;
    try {
        if (m_source && !m_bound->isEditing()) m_source->edit();
        m_bound->setValue(f->keyField, key);
        return true;
    } catch (const fb::Error& e) {
        Refusals::show(e, m_bound);
        // After a refusal the stored value is shown again, undoing the editor's rejected change.
        reload();
        return false;
    }
}

bool FieldLink::write(const QVariant& v)
{
    if (m_loading || !canEdit()) return false;
    const QVariant old = value();
    if (old.isNull() == v.isNull() && old == v) return true;
    try {
        if (m_source && !m_bound->isEditing()) m_source->edit();
        m_bound->setValue(m_field, v);
        return true;
    } catch (const fb::Error& e) {
        Refusals::show(e, m_bound);
        reload();
        return false;
    }
}
