/*
 * Data-aware editors that each own a FieldLink. The link's loadRequested signal pushes the current
 * field value into the widget, the user's first change calls startEdit to put the record in edit
 * state, and a finished edit goes back through FieldLink::write. The line, memo, date, time and
 * number editors also hand the link three callbacks through setPending: whether the widget holds
 * an unwritten change, the value it would write, and how to clear that flag. The check box and
 * choice box write on each user action and register no such callbacks.
 */
#include "DbControls.h"

#include "FieldInput.h"
#include "dataset/DatasetModel.h"

namespace {
bool activeRow(FieldLink* l)
{
    // Editors are disabled unless an open dataset stands on a row, as on an empty result.
    return l->dataset() && l->dataset()->isActive() && l->dataset()->currentRow() >= 0;
}

// The user's first change puts the record into edit state, as in the grid: the navigator
// then offers Post and Cancel.
void startEdit(FieldLink* l)
{
    // Changes made while the link is loading a value never start an edit.
    if (l->isLoading()) return;
    if (l->dataset() && !l->dataset()->isEditing() && l->canEdit()) l->dataSource()->edit();
}

QVariant textOrNull(const QString& t)
{
    // Empty text is written as null, so a cleared field stores NULL rather than an empty string.
    return t.isEmpty() ? QVariant() : QVariant(t);
}
} // namespace

DbEdit::DbEdit(QWidget* parent) : QLineEdit(parent), m_link(new FieldLink(this))
{
    connect(m_link, &FieldLink::loadRequested, this, [this] {
        const QVariant v = m_link->value();
        const Field* f = m_link->field();
        if (f) fitToField(this, *f);
        // Without a field the raw value is shown as a string.
        setText(f ? DatasetModel::displayText(*f, v) : v.toString());
        setReadOnly(!m_link->canEdit());
        setEnabled(activeRow(m_link));
    });
    connect(this, &QLineEdit::textEdited, this, [this] { startEdit(m_link); });
    connect(this, &QLineEdit::editingFinished, this, [this] {
        // editingFinished also fires on Return or focus loss without a change; the modified flag
        // keeps just passing through from writing anything.
        if (!isModified()) return;
        setModified(false);
        m_link->write(textOrNull(text()));
    });
    m_link->setPending({[this] { return isModified(); }, [this] { return textOrNull(text()); },
                        [this] { setModified(false); }});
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
        // The loaded text must not count as a change: the user's first keystroke then turns
        // modification on and starts the edit.
        document()->setModified(false);
        setReadOnly(!m_link->canEdit());
        setEnabled(activeRow(m_link));
    });
    connect(document(), &QTextDocument::modificationChanged, this, [this](bool on) {
        // modificationChanged fires only when the flag flips, so startEdit runs once, at the first
        // change.
        if (on) startEdit(m_link);
    });
    m_link->setPending({[this] { return document()->isModified(); },
                        [this] { return textOrNull(toPlainText()); },
                        [this] { document()->setModified(false); }});
}

void DbMemo::bind(DataSource* src, const QString& field)
{
    m_link->setDataSource(src);
    m_link->setField(field);
}

void DbMemo::focusOutEvent(QFocusEvent* e)
{
    // A plain text edit has no editingFinished, so losing focus is what writes the memo.
    if (document()->isModified()) {
        document()->setModified(false);
        m_link->write(textOrNull(toPlainText()));
    }
    QPlainTextEdit::focusOutEvent(e);
}

DbCheckBox::DbCheckBox(QWidget* parent) : QCheckBox(parent), m_link(new FieldLink(this))
{
    connect(m_link, &FieldLink::loadRequested, this, [this] {
        // Loading must not emit the box's own signals as if the user had toggled it.
        const QSignalBlocker b(this);
        setChecked(isChecked(m_link->value(), m_checked));
        setEnabled(activeRow(m_link) && m_link->canEdit());
    });
    connect(this, &QCheckBox::clicked, this,
            [this](bool on) { m_link->write(on ? m_checked : m_unchecked); });
}

bool DbCheckBox::isChecked(const QVariant& v, const QVariant& checkedValue)
{
    // Strings compare without case (stored "o" matches checked value "O"); numbers must be equal
    // and non-zero, so 0 never shows as checked even when the checked value is 0.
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
        // A null or non-date value gives an invalid QDate, which empties the picker.
        setDate(m_link->value().toDate());
        setEnabled(activeRow(m_link) && m_link->canEdit());
    });
    connect(this, &DateEdit::dateEdited, this,
            [this](const QDate& d) { m_link->write(d.isValid() ? QVariant(d) : QVariant()); });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { startEdit(m_link); });
    // typed text the dataset cannot read is refused with its reason, not dropped
    m_link->setPending({[this] { return lineEdit()->isModified(); },
                        [this]() -> QVariant {
                            // Unreadable text is handed on as trimmed text, so the write can
                            // refuse it with its reason.
                            const QDate d = parse(text());
                            return d.isValid() ? QVariant(d) : textOrNull(text().trimmed());
                        },
                        [this] { lineEdit()->setModified(false); }});
}

void DbDateEdit::bind(DataSource* src, const QString& field)
{
    m_link->setDataSource(src);
    m_link->setField(field);
}

DbTimeEdit::DbTimeEdit(QWidget* parent) : QLineEdit(parent), m_link(new FieldLink(this))
{
    setPlaceholderText(QStringLiteral("hh:mm"));
    setMaxLength(8);
    connect(m_link, &FieldLink::loadRequested, this, [this] {
        setTime(m_link->value().toTime());
        setEnabled(activeRow(m_link) && m_link->canEdit());
    });
    connect(this, &QLineEdit::textEdited, this, [this] { startEdit(m_link); });
    // only a time the user typed is written: passing through leaves an empty column empty
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (!isModified()) return;
        setModified(false);
        // After a write that succeeds, the stored time is shown again in HH:mm form: "930" becomes
        // "09:30".
        if (m_link->write(typedValue())) setTime(m_link->value().toTime());
    });
    m_link->setPending({[this] { return isModified(); }, [this] { return typedValue(); },
                        [this] { setModified(false); }});
}

void DbTimeEdit::setTime(const QTime& t)
{
    setText(t.isValid() ? t.toString(QStringLiteral("HH:mm")) : QString());
}

QTime DbTimeEdit::parse(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty()) return QTime();
    // Either "h" or "." may separate hours from minutes: "9h30" and "9.30" both become "9:30".
    t.replace(QLatin1Char('h'), QLatin1Char(':'), Qt::CaseInsensitive);
    t.replace(QLatin1Char('.'), QLatin1Char(':'));
    if (!t.contains(QLatin1Char(':'))) {
        // With no separator, up to two digits are hours and longer text has a colon put before its
        // last two digits: "12345" becomes "123:45", which no format accepts.
        if (t.size() <= 2)
            t += QStringLiteral(":00"); // "9" is 9:00
        else
            t.insert(t.size() - 2, QLatin1Char(':')); // "0930" is 9:30
    }
    if (t.endsWith(QLatin1Char(':'))) t += QStringLiteral("00"); // "9h" is 9:00
    // "H:mm" is tried before "H:mm:ss", so "9:30:15" is read by the second.
    for (const char* f : {"H:mm", "H:mm:ss"}) {
        const QTime r = QTime::fromString(t, QLatin1String(f));
        if (r.isValid()) return r;
    }
    return QTime();
}

QVariant DbTimeEdit::typedValue() const
{
    if (text().trimmed().isEmpty()) return QVariant();
    // Empty text writes null; anything else writes the parsed time, or the trimmed text when it
    // gives none.
    const QTime t = time();
    // unreadable text goes to the row as typed, which refuses it with its reason
    return t.isValid() ? QVariant(t) : QVariant(text().trimmed());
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
        // m_loading makes the valueChanged handler ignore setValue here, and m_dirty is reset once
        // the loaded value is shown.
        m_loading = true;
        setValue(m_link->value().toDouble());
        setEnabled(activeRow(m_link) && m_link->canEdit());
        m_dirty = false;
        m_loading = false;
    });
    connect(this, &QDoubleSpinBox::valueChanged, this, [this] {
        if (m_loading) return;
        m_dirty = true;
        startEdit(m_link);
    });
    connect(this, &QDoubleSpinBox::editingFinished, this, [this] {
        if (m_loading || !m_dirty) return;
        m_dirty = false;
        // A null column is written even when the shown value matches, because a null reads as 0:
        // typing 0 into an empty column stores 0.
        if (m_link->value().toDouble() != value() || m_link->value().isNull())
            m_link->write(value());
    });
    m_link->setPending({[this] { return m_dirty; }, [this] { return QVariant(value()); },
                        [this] { m_dirty = false; }});
}

void DbNumberEdit::bind(DataSource* src, const QString& field)
{
    m_link->setDataSource(src);
    m_link->setField(field);
}

DbChoiceBox::DbChoiceBox(QWidget* parent) : QComboBox(parent), m_link(new FieldLink(this))
{
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_link, &FieldLink::loadRequested, this, &DbChoiceBox::load);
    // a choice is stored at once, as a check box's click is: nothing stays pending
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        // A refused write reloads the box, so it shows the stored value again.
        if (i >= 0 && !m_link->write(itemData(i))) load();
    });
}

void DbChoiceBox::bind(DataSource* src, const QString& field)
{
    m_link->setDataSource(src);
    m_link->setField(field);
}

void DbChoiceBox::setChoices(const QList<Choice>& choices)
{
    // Refilling the list must not emit activated; load() then selects the stored value among the
    // new items.
    const QSignalBlocker b(this);
    clear();
    for (const Choice& c : choices)
        addItem(c.name, c.code);
    load();
}

void DbChoiceBox::load()
{
    const QSignalBlocker b(this);
    const QVariant v = m_link->value();
    int found = -1;
    // Items are matched by their data's string form, and the first match wins.
    if (!v.isNull())
        for (int i = 0; i < count() && found < 0; ++i)
            if (itemData(i).toString() == v.toString()) found = i;
    setCurrentIndex(found);
    // A stored value that is among no item selects nothing and is shown as placeholder text.
    setPlaceholderText(found < 0 && !v.isNull() ? v.toString() : QString());
    setEnabled(activeRow(m_link) && m_link->canEdit());
}
