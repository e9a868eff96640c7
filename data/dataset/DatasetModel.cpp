/*
 * Shows the bound dataset as a flat Qt table and turns its signals into model notifications. The
 * constructor links the source's datasetChanged to a model reset that rebinds, and bind() maps the
 * dataset's reset, append, insert, remove, row-change and destruction signals onto the matching
 * begin/end calls. rowCount and columnCount report zero while nothing is bound or the dataset is
 * inactive, and data() formats cells through the static displayText(). setData makes the edited
 * row current before writing the field, and fetchMore pulls further rows, refusing reentry and
 * calls made during a reset.
 */
#include "DatasetModel.h"

#include <QDate>
#include <QLocale>
#include <QTime>

DatasetModel::DatasetModel(DataSource* source, QObject* parent)
    : QAbstractTableModel(parent), m_source(source)
{
    // A null source leaves m_bound null, so every count is zero and every cell is empty.
    if (source) {
        connect(source, &DataSource::datasetChanged, this, [this](Dataset* ds) {
            beginResetModel();
            bind(ds);
            endResetModel();
        });
        // No reset is announced here: while the model is being constructed, no view can be
        // attached to it yet.
        bind(source->dataset());
    }
}

DatasetModel::DatasetModel(Dataset* ds, QObject* parent)
    : DatasetModel(new DataSource(ds, nullptr), parent)
{
    // The DataSource was created without a parent; parenting it to the model makes it die with the
    // model.
    m_source->setParent(this);
    m_ownSource = true;
}

void DatasetModel::bind(Dataset* ds)
{
    // The former dataset's connections go first: otherwise two datasets would drive the same
    // begin/end calls.
    for (const auto& c : std::as_const(m_conns))
        disconnect(c);
    m_conns.clear();
    m_bound = ds;
    if (!ds) return;
    // m_inReset covers the span between aboutToReset and reset, so fetchMore refuses to fetch
    // while the reset is pending.
    m_conns << connect(ds, &Dataset::aboutToReset, this, [this] {
        m_inReset = true;
        beginResetModel();
    });
    m_conns << connect(ds, &Dataset::reset, this, [this] {
        endResetModel();
        m_inReset = false;
    });
    // Appending and inserting both become beginInsertRows under the invalid root parent, with f..l
    // as an inclusive range.
    m_conns << connect(ds, &Dataset::rowsAboutToBeAppended, this,
                       [this](int f, int l) { beginInsertRows({}, f, l); });
    m_conns << connect(ds, &Dataset::rowsAppended, this, [this] { endInsertRows(); });
    m_conns << connect(ds, &Dataset::rowsAboutToBeInserted, this,
                       [this](int f, int l) { beginInsertRows({}, f, l); });
    m_conns << connect(ds, &Dataset::rowsInserted, this, [this] { endInsertRows(); });
    m_conns << connect(ds, &Dataset::rowsAboutToBeRemoved, this,
                       [this](int f, int l) { beginRemoveRows({}, f, l); });
    m_conns << connect(ds, &Dataset::rowsRemoved, this, [this] { endRemoveRows(); });
    m_conns << connect(ds, &Dataset::rowChanged, this, [this](int row) {
        // A row outside the current count, for example any row while the dataset is inactive,
        // emits nothing.
        if (row < 0 || row >= rowCount()) return;
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    m_conns << connect(ds, &QObject::destroyed, this, [this] {
        // The reset surrounds the clearing of m_bound, so views drop their indexes into the
        // destroyed dataset.
        beginResetModel();
        m_bound = nullptr;
        endResetModel();
    });
}

int DatasetModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent always gets zero rows, which keeps the model flat.
    if (parent.isValid() || !m_bound || !m_bound->isActive()) return 0;
    return m_bound->rowCount();
}

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_bound || !m_bound->isActive()) return 0;
    return m_bound->fieldCount();
}

QString DatasetModel::dateText(const QDate& d)
{
    // An invalid date shows as an empty string. Otherwise datePattern() is applied in the default
    // locale, so the month abbreviation follows that locale.
    return d.isValid() ? QLocale().toString(d, datePattern()) : QString();
}

QString DatasetModel::displayText(const Field& f, const QVariant& v)
{
    if (v.isNull()) return QString();
    switch (f.type) {
    case fb::Column::Date:
        return dateText(v.toDate());
    case fb::Column::Time:
        // Times always use 24-hour hh:mm, whatever the locale, and seconds are dropped.
        return v.toTime().toString(QStringLiteral("hh:mm"));
    case fb::Column::Timestamp: {
        const QDateTime t = v.toDateTime();
        return dateText(t.date()) + QLatin1Char(' ') +
               QLocale().toString(t.time(), QLocale::ShortFormat);
    }
    case fb::Column::Decimal:
        // Scale -2 gives two decimals: 1234.5 shows as "1,234.50" in an English locale. A scale of
        // zero or above shows no decimals.
        return QLocale().toString(v.toDouble(), 'f', qMax(0, -f.scale));
    case fb::Column::Float:
        // a currency amount keeps its full value and shows -scale decimals
        return f.scale < 0 ? QLocale().toString(v.toDouble(), 'f', -f.scale)
                           : QLocale().toString(v.toDouble());
    case fb::Column::Integer:
    case fb::Column::BigInt:
        // keys, counts and quantities: seminar 4635 reads the same in a list, in its record and
        // in a search box, without a thousands separator
        return QString::number(v.toLongLong());
    default:
        return v.toString();
    }
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    // The bounds check comes before fields().at(), so that call stays in range.
    if (!index.isValid() || !m_bound || index.row() >= rowCount() ||
        index.column() >= columnCount())
        return QVariant();
    const Field& f = m_bound->fields().at(index.column());
    switch (role) {
    case Qt::DisplayRole: {
        const QVariant v = m_bound->value(index.row(), index.column());
        // A text blob shows only its first line: "a\nb" displays as "a", while EditRole still
        // returns the whole value.
        if (f.type == fb::Column::TextBlob) return v.toString().section(QLatin1Char('\n'), 0, 0);
        return displayText(f, v);
    }
    case Qt::EditRole:
        return m_bound->value(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return f.isNumeric() ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return QVariant();
    }
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !m_bound) return false;
    // If the dataset refuses to move its current row, nothing is written and the edit reports
    // failure.
    if (m_bound->currentRow() != index.row()) m_bound->setCurrentRow(index.row());
    if (m_bound->currentRow() != index.row()) return false;
    m_bound->setValue(index.column(), value);
    return true;
}

QVariant DatasetModel::headerData(int section, Qt::Orientation o, int role) const
{
    // Vertical headers and other roles fall back to the base class, which numbers the rows.
    if (o != Qt::Horizontal || role != Qt::DisplayRole || !m_bound || section < 0 ||
        section >= columnCount())
        return QAbstractTableModel::headerData(section, o, role);
    return m_bound->fields().at(section).heading();
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags fl = QAbstractTableModel::flags(index);
    if (!index.isValid() || !m_bound || index.column() >= columnCount()) return fl;
    const Field& f = m_bound->fields().at(index.column());
    // A cell is editable only when the dataset is not read-only and the field is either writable
    // or a lookup.
    if (!m_bound->isReadOnly() && f.writable) fl |= Qt::ItemIsEditable;
    if (!m_bound->isReadOnly() && f.role == Field::Lookup) fl |= Qt::ItemIsEditable;
    return fl;
}

bool DatasetModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_bound && m_bound->isActive() && !m_bound->allFetched();
}

void DatasetModel::fetchMore(const QModelIndex& parent)
{
    // views ask for more while the reset is still being announced: not yet
    if (parent.isValid() || !m_bound || m_inReset || m_fetching) return;
    // The local guard's destructor clears m_fetching however the call ends, including when an
    // exception propagates.
    m_fetching = true; // views may ask again while the new rows are announced
    struct Reset
    {
        bool& b;
        ~Reset() { b = false; }
    } reset{m_fetching};
    try {
        // Only fb::Error is caught here, so the view never sees that exception from fetching.
        m_bound->fetchMore();
    } catch (const fb::Error&) {
        // the cursor is gone (transaction ended); the rows fetched so far stay
    }
}

int DatasetModel::columnOf(const QString& fieldName) const
{
    // Returns -1 while unbound; otherwise it returns whatever the dataset's fieldIndex gives.
    return m_bound ? m_bound->fieldIndex(fieldName) : -1;
}
