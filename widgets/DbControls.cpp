#include "DbControls.h"

#include "dataset/DatasetModel.h"

namespace {
bool activeRow(FieldLink* l)
{
    return l->dataset() && l->dataset()->isActive() && l->dataset()->currentRow() >= 0;
}
} // namespace

DbEdit::DbEdit(QWidget* parent) : QLineEdit(parent), m_link(new FieldLink(this))
{
    connect(m_link, &FieldLink::loadRequested, this, [this] {
        const QVariant v = m_link->value();
        const Field* f = m_link->field();
        setText(f ? DatasetModel::displayText(*f, v) : v.toString());
        setReadOnly(!m_link->canEdit());
        setEnabled(activeRow(m_link));
    });
    connect(this, &QLineEdit::textEdited, this, [this] {
        // the first keystroke puts the record into edit state, as in the grid
        if (m_link->dataset() && !m_link->dataset()->isEditing() && m_link->canEdit())
            m_link->dataSource()->edit();
    });
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (!isModified()) return;
        setModified(false);
        m_link->write(text().isEmpty() ? QVariant() : QVariant(text()));
    });
}

void DbEdit::bind(DataSource* src, const QString& field)
{
    m_link->setDataSource(src);
    m_link->setField(field);
}

DbMemo::DbMemo(QWidget* parent) : QPlainTextEdit(parent), m_link(new FieldLink(this))
{
    connect(m_link, &FieldLink::loadRequested, this, [this] {
        setPlainText(m_link->value().toString());
        document()->setModified(false);
        setReadOnly(!m_link->canEdit());
        setEnabled(activeRow(m_link));
    });
}

void DbMemo::bind(DataSource* src, const QString& field)
{
    m_link->setDataSource(src);
    m_link->setField(field);
}

void DbMemo::focusOutEvent(QFocusEvent* e)
{
    if (document()->isModified()) {
        document()->setModified(false);
        m_link->write(toPlainText().isEmpty() ? QVariant() : QVariant(toPlainText()));
    }
    QPlainTextEdit::focusOutEvent(e);
}

DbCheckBox::DbCheckBox(QWidget* parent) : QCheckBox(parent), m_link(new FieldLink(this))
{
    connect(m_link, &FieldLink::loadRequested, this, [this] {
        const QSignalBlocker b(this);
        setChecked(isChecked(m_link->value(), m_checked));
        setEnabled(activeRow(m_link) && m_link->canEdit());
    });
    connect(this, &QCheckBox::clicked, this,
            [this](bool on) { m_link->write(on ? m_checked : m_unchecked); });
}

bool DbCheckBox::isChecked(const QVariant& v, const QVariant& checkedValue)
{
    if (v.isNull()) return false;
    if (v.userType() == QMetaType::QString)
        return v.toString().compare(checkedValue.toString(), Qt::CaseInsensitive) == 0;
    return v.toInt() == checkedValue.toInt() && v.toInt() != 0;
}

void DbCheckBox::bind(DataSource* src, const QString& field)
{
    m_link->setDataSource(src);
    m_link->setField(field);
}

void DbCheckBox::setValues(const QVariant& checked, const QVariant& unchecked)
{
    m_checked = checked;
    m_unchecked = unchecked;
}

DbDateEdit::DbDateEdit(QWidget* parent) : DateEdit(parent), m_link(new FieldLink(this))
{
    connect(m_link, &FieldLink::loadRequested, this, [this] {
        setDate(m_link->value().toDate());
        setEnabled(activeRow(m_link) && m_link->canEdit());
    });
    connect(this, &DateEdit::dateEdited, this,
            [this](const QDate& d) { m_link->write(d.isValid() ? QVariant(d) : QVariant()); });
}

void DbDateEdit::bind(DataSource* src, const QString& field)
{
    m_link->setDataSource(src);
    m_link->setField(field);
}

DbTimeEdit::DbTimeEdit(QWidget* parent) : QTimeEdit(parent), m_link(new FieldLink(this))
{
    setDisplayFormat(QStringLiteral("HH:mm"));
    connect(m_link, &FieldLink::loadRequested, this, [this] {
        m_loading = true;
        const QTime t = m_link->value().toTime();
        setTime(t.isValid() ? t : QTime(0, 0));
        setEnabled(activeRow(m_link) && m_link->canEdit());
        m_loading = false;
    });
    connect(this, &QTimeEdit::editingFinished, this, [this] {
        if (!m_loading) m_link->write(time());
    });
}

void DbTimeEdit::bind(DataSource* src, const QString& field)
{
    m_link->setDataSource(src);
    m_link->setField(field);
}

DbNumberEdit::DbNumberEdit(QWidget* parent) : QDoubleSpinBox(parent), m_link(new FieldLink(this))
{
    setRange(-1e12, 1e12);
    setDecimals(2);
    connect(m_link, &FieldLink::loadRequested, this, [this] {
        m_loading = true;
        setValue(m_link->value().toDouble());
        setEnabled(activeRow(m_link) && m_link->canEdit());
        m_loading = false;
    });
    connect(this, &QDoubleSpinBox::editingFinished, this, [this] {
        if (!m_loading && m_link->value().toDouble() != value()) m_link->write(value());
    });
}

void DbNumberEdit::bind(DataSource* src, const QString& field)
{
    m_link->setDataSource(src);
    m_link->setField(field);
}
