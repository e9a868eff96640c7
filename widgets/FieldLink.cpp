#include "FieldLink.h"

#include "Dialogs.h"

FieldLink::FieldLink(QObject* parent) : QObject(parent) {}

void FieldLink::setDataSource(DataSource* src)
{
    if (m_source) disconnect(m_source, nullptr, this, nullptr);
    m_source = src;
    if (src) connect(src, &DataSource::datasetChanged, this, &FieldLink::bindDataset);
    bindDataset(src ? src->dataset() : nullptr);
}

void FieldLink::setField(const QString& field)
{
    m_field = field;
    reload();
}

void FieldLink::bindDataset(Dataset* ds)
{
    for (const auto& c : std::as_const(m_conns)) disconnect(c);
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
            if (m_bound && row == m_bound->currentRow()) reload();
        });
    }
    reload();
}

void FieldLink::reload()
{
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
    if (!m_bound || !m_bound->isActive() || m_bound->currentRow() < 0) return QVariant();
    return m_bound->value(m_field);
}

bool FieldLink::canEdit() const
{
    if (!m_bound || !m_bound->isActive() || m_bound->isReadOnly()) return false;
    const Field* f = field();
    return f && (f->writable || f->role == Field::Lookup);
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
        Dialogs::message(e.text());
        reload();
        return false;
    }
}
