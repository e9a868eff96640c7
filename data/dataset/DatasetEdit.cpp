// The edit buffer of Dataset: values typed into the current row (read in the user's formats),
// starting an edit or a new row, the "update record" step and cancelling.
#include "Dataset.h"

#include "DatasetModel.h"
#include "fb/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <cmath>

namespace {
// The refusals name the field and keep the value as given: the page says which box holds
// what, in the user's language (the texts here are for the log).
[[noreturn]] void refuseValue(const Field& f, const QVariant& v)
{
    throw fb::Error(QStringLiteral("'%1' is not a valid value for %2").arg(v.toString(), f.name),
                    {fb::ConversionError})
        .about({f.name}, v.toString());
}

// `stored` when its magnitude fits the exact number column (its bytes, less its decimals).
QVariant inRange(const Field& f, const QVariant& v, double magnitude, const QVariant& stored)
{
    if (f.type == fb::Column::Float || f.length <= 0 || f.length > 8) return stored;
    const double top = f.length == 2 ? 32767.0 : f.length == 4 ? 2147483647.0 : 9.2e18;
    if (std::abs(magnitude) <= top / std::pow(10.0, -qMin(0, f.scale))) return stored;
    throw fb::Error(QStringLiteral("'%1' is out of range for %2").arg(v.toString(), f.name),
                    {fb::ArithmeticError, fb::NumericOutOfRange})
        .about({f.name}, v.toString());
}

QVariant textValue(const Field& f, const QVariant& v)
{
    // longer than the column: refused here, naming the field, rather than by the engine at
    // the save with no word of which column
    const QString t = v.toString();
    if (f.writable && f.maxChars > 0 && t.size() > f.maxChars && t.toUcs4().size() > f.maxChars)
        throw fb::Error(QStringLiteral("'%1' is longer than the %2 characters of %3")
                            .arg(t)
                            .arg(f.maxChars)
                            .arg(f.name),
                        {fb::ArithmeticError, fb::StringTruncation})
            .about({f.name}, t);
    return t;
}

// `s`: the typed text, trimmed; read in the user's format, then the C one.
QVariant integerValue(const Field& f, const QVariant& v, const QString& s)
{
    bool ok = false;
    qlonglong n = QLocale().toLongLong(s, &ok);
    if (!ok) n = s.toLongLong(&ok);
    if (!ok) {
        const double d = QLocale().toDouble(s, &ok);
        if (ok && d == qlonglong(d))
            n = qlonglong(d);
        else
            ok = false;
    }
    if (!ok) refuseValue(f, v);
    return inRange(f, v, double(n), n);
}

QVariant numberValue(const Field& f, const QVariant& v, bool isText, const QString& s)
{
    bool ok = false;
    double d = 0;
    if (isText) {
        QString t = s;
        t.remove(QChar(0x00a0)).remove(QChar(0x202f)); // group separators of some locales
        d = QLocale().toDouble(t, &ok);
        if (!ok) d = QLocale::c().toDouble(t, &ok);
    } else {
        d = v.toDouble(&ok);
    }
    if (!ok) refuseValue(f, v);
    // a fixed-point column holds the value as it will be stored: rounded to its scale now,
    // so what the row shows (and what is computed from it) is what the database keeps
    const double fixe =
        f.type == fb::Column::Decimal && f.scale < 0 ? fb::decimal::rounded(d, -f.scale) : d;
    return inRange(f, v, d, fixe);
}

QVariant dateValue(const Field& f, const QVariant& v, const QString& s)
{
    if (v.userType() == QMetaType::QDate) return v;
    if (v.userType() == QMetaType::QDateTime) return v.toDateTime().date();
    // as the program shows dates, as the locale writes them short, or ISO
    QDate d = QLocale().toDate(s, DatasetModel::datePattern());
    if (!d.isValid()) d = QLocale().toDate(s, QLocale::ShortFormat);
    if (!d.isValid()) d = QDate::fromString(s, Qt::ISODate);
    if (d.isValid() && d.year() < 1930) d = d.addYears(100);
    if (!d.isValid()) refuseValue(f, v);
    return d;
}

QVariant timeValue(const Field& f, const QVariant& v, const QString& s)
{
    if (v.userType() == QMetaType::QTime) return v;
    QTime t = QTime::fromString(s, QStringLiteral("H:mm"));
    if (!t.isValid()) t = QTime::fromString(s, Qt::ISODate);
    if (!t.isValid()) refuseValue(f, v);
    return t;
}

QVariant timestampValue(const Field& f, const QVariant& v, const QString& s)
{
    if (v.userType() == QMetaType::QDateTime) return v;
    if (v.userType() == QMetaType::QDate) return v.toDate().startOfDay();
    const QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
    if (!dt.isValid()) refuseValue(f, v);
    return dt;
}
} // namespace

QVariant Dataset::coerce(const Field& f, const QVariant& v)
{
    if (v.isNull()) return QVariant();
    const bool isText = v.userType() == QMetaType::QString;
    const QString s = isText ? v.toString().trimmed() : QString();
    if (isText && s.isEmpty() && f.type != fb::Column::Text && f.type != fb::Column::TextBlob)
        return QVariant();
    switch (f.type) {
    case fb::Column::Text:
        return textValue(f, v);
    case fb::Column::TextBlob:
        return v.toString();
    case fb::Column::Integer:
    case fb::Column::BigInt:
        if (isText) return integerValue(f, v, s);
        return inRange(f, v, double(v.toLongLong()), v.toLongLong());
    case fb::Column::Decimal:
    case fb::Column::Float:
        return numberValue(f, v, isText, s);
    case fb::Column::Date:
        return dateValue(f, v, s);
    case fb::Column::Time:
        return timeValue(f, v, s);
    case fb::Column::Timestamp:
        return timestampValue(f, v, s);
    default:
        return v;
    }
}

void Dataset::setValue(const QString& name, const QVariant& v)
{
    const int col = fieldIndex(name);
    if (col < 0) throw fb::Error(QStringLiteral("Field '%1' not found").arg(name));
    setValue(col, v);
}

void Dataset::setValue(int col, const QVariant& v)
{
    if (!isActive()) throw fb::Error(QStringLiteral("Dataset not open"));
    if (col < 0 || col >= m_fields.size()) return;
    const Field& f = m_fields[col];
    if (f.role == Field::Calculated) return;
    if (f.role == Field::Lookup) {
        if (!isEditing()) edit();
        // find the lookup row showing this value and store its key
        Dataset* lk = f.lookupDataset;
        QVariant key;
        if (lk && !v.isNull()) {
            lk->fetchAll();
            const int rc = lk->fieldIndex(f.lookupResult), kc = lk->fieldIndex(f.lookupKey);
            for (int r = 0; r < lk->rowCount(); ++r)
                if (lk->value(r, rc).toString() == v.toString()) {
                    key = lk->value(r, kc);
                    break;
                }
            // a choice stored by name stays what was picked, even when the list is narrowed
            if (key.isNull() && f.lookupKey == f.lookupResult) key = v;
        }
        setValue(f.keyField, key);
        return;
    }
    const QVariant stored = coerce(f, v); // refused text leaves the record as it was
    if (!isEditing()) edit();
    m_rows.setValue(col, stored);
    ++m_generation; // calculated and lookup values of the edited row follow
    const int was = m_changingColumn;
    m_changingColumn = col;
    emit rowChanged(m_rows.editRow());
    m_changingColumn = was;
}

void Dataset::updateRecord()
{
    if (!isActive() || m_updatingRecord) return;
    m_updatingRecord = true;
    m_updateError.reset();
    emit updateRecordRequested();
    m_updatingRecord = false;
    if (m_updateError) {
        const fb::Error e = *m_updateError;
        m_updateError.reset();
        throw e;
    }
}

void Dataset::reportUpdateError(const fb::Error& e)
{
    if (!m_updateError) m_updateError = std::make_unique<fb::Error>(e);
}

void Dataset::checkDetailsBrowseMode()
{
    for (const QPointer<Dataset>& d : std::as_const(m_details))
        if (d && d->m_master == this && d->isActive()) d->checkBrowseMode();
}

void Dataset::checkBrowseMode()
{
    if (!isActive()) return;
    checkDetailsBrowseMode();
    updateRecord();
    if (!isEditing()) return;
    if (m_rows.isModified())
        post();
    else
        cancel();
}

void Dataset::edit()
{
    if (isEditing()) return;
    if (!isActive()) throw fb::Error(QStringLiteral("Dataset not open"));
    if (m_current < 0) {
        insert();
        return;
    }
    m_rows.beginEdit(m_current);
    setState(Edit);
}

void Dataset::insert()
{
    startNewRow(false);
}

void Dataset::append()
{
    startNewRow(true);
}

void Dataset::startNewRow(bool atEnd)
{
    if (!isActive()) throw fb::Error(QStringLiteral("Dataset not open"));
    checkDetailsBrowseMode();
    updateRecord();
    if (isEditing()) post();
    saveMasterFirst();
    const int at = atEnd ? m_rows.size() : qMax(0, m_current);
    emit rowsAboutToBeInserted(at, at);
    m_rows.beginInsert(at);
    emit rowsInserted(at, at);
    m_current = at;
    setState(Insert);
    copyMasterValues();
    if (onNewRecord) onNewRecord(*this);
    emit currentRowChanged(m_current);
}

void Dataset::saveMasterFirst()
{
    // a new row of a list that follows another belongs to the row above: a row above still
    // being typed is saved first, so the new row gets its number (this list then follows it)
    if (m_master && m_master->isActive() && m_master->isEditing()) m_master->checkBrowseMode();
}

void Dataset::copyMasterValues()
{
    if (!m_master || !m_master->isActive()) return;
    for (const QString& p : paramNames()) {
        const int col = fieldIndex(p);
        if (col < 0 || !m_rows.buffer().value(col).isNull() || !m_master->hasField(p)) continue;
        m_rows.setValue(col, m_master->value(p));
    }
}

void Dataset::cancel()
{
    if (!isEditing()) return;
    const int row = m_rows.editRow();
    const bool inserting = m_state == Insert;
    if (inserting) {
        m_cancelling = true;
        emit rowsAboutToBeRemoved(row, row);
        m_cancelling = false;
    }
    m_rows.cancel();
    ++m_generation;
    setState(Browse);
    if (inserting) {
        emit rowsRemoved(row, row);
        m_current = m_rows.size() == 0 ? -1 : qMin(row, m_rows.size() - 1);
        emit currentRowChanged(m_current);
    } else {
        emit rowChanged(row);
    }
}
