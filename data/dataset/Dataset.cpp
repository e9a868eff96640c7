#include "Dataset.h"

#include "Periode.h"

#include "fb/Decimal.h"

#include "DatasetModel.h"
#include "LongCall.h"
#include "Session.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QLocale>
#include <QTime>
#include <cmath>

namespace {
QString quoted(const QString& ident)
{
    QString s = ident;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

Dataset::LongCallRunner& longCallRunner()
{
    static Dataset::LongCallRunner runner;
    return runner;
}

int g_longCalls = 0; // cursors being opened through the runner (on the GUI thread)

QString keyText(const QVariant& v)
{
    if (v.userType() == QMetaType::Double) {
        const double d = v.toDouble();
        if (d == qint64(d)) return QString::number(qint64(d));
    }
    return v.toString();
}
} // namespace

bool longCallRunning()
{
    return g_longCalls > 0;
}

Dataset::Dataset(Session* session, QObject* parent) : QObject(parent), m_session(session)
{
    if (m_session) m_session->registerDataset(this);
    m_rows.setBlobReader(
        [this](int row, int col, quint64 id) { return readTextBlob(row, col, id); });
}

Dataset::~Dataset()
{
    m_select.reset();
    m_dml.reset();
    if (m_session) m_session->unregisterDataset(this);
}

void Dataset::detachSession()
{
    // the session is going away: drop statements without touching the attachment
    if (m_select) m_select->closeCursor();
    m_select.reset();
    m_dml.reset();
    m_session = nullptr;
}

void Dataset::setSql(const QStringList& lines)
{
    close();
    m_sql = lines;
}

void Dataset::addSql(const QString& line)
{
    close();
    m_sql.append(line);
}

void Dataset::setUpdateTable(const QString& table, const QString& keyField)
{
    m_table = table;
    m_key = keyField;
    m_dml.reset();
    m_dmlText.clear();
}

QStringList Dataset::paramNames() const
{
    return parseNamedParams(sqlText()).unique();
}

void Dataset::setParam(const QString& name, const QVariant& value)
{
    m_params.insert(name, value);
}

void Dataset::setLongCallRunner(LongCallRunner runner)
{
    longCallRunner() = std::move(runner);
}

void Dataset::setState(State s)
{
    if (m_state == s) return;
    m_state = s;
    emit stateChanged(s);
}

void Dataset::prepareSelect()
{
    if (!m_session || !m_session->isConnected())
        throw fb::Error(QStringLiteral("Not connected to a database"));
    const QString text = sqlText();
    if (m_select && m_select->isPrepared() && m_select->sql() == m_parsed.positional &&
        parseNamedParams(text).positional == m_parsed.positional)
        return;
    m_parsed = parseNamedParams(text);
    m_select = std::make_unique<fb::Statement>(m_session->connection());
    m_select->prepare(m_session->browseTx(), m_parsed.positional);
}

void Dataset::buildFields()
{
    m_fields.clear();
    const QVector<fb::Column>& cols = m_select->columns();
    for (const fb::Column& c : cols) {
        Field f;
        f.name = c.name;
        f.type = c.kind;
        f.scale = c.scale;
        f.length = c.length;
        f.maxChars = c.charLength;
        f.origin = c.field;
        f.relation = c.relation;
        f.writable = !m_table.isEmpty() && c.relation == m_table && !c.field.isEmpty();
        m_fields.append(f);
    }
    m_dbColumns = m_fields.size();
    for (const Field& f : std::as_const(m_extraFields))
        m_fields.append(f);
    m_fieldIndex.clear();
    for (int i = m_fields.size() - 1; i >= 0; --i)
        m_fieldIndex.insert(m_fields[i].name, i);
}

void Dataset::open()
{
    if (isActive() || m_opening) return;
    if (m_session) m_session->ensureConnected();
    if (m_master) {
        // take the master's values for the parameters named like its columns
        for (const QString& p : paramNames())
            if (m_master->hasField(p)) m_params.insert(p, m_master->value(p));
    }
    prepareSelect();
    for (int i = 0; i < m_parsed.names.size(); ++i)
        m_select->setParam(i, m_params.value(m_parsed.names.at(i)));
    // Text blobs are left unread until shown when the session's keeper runs from before the
    // cursor reads its first record (a sorted query reads them all at the open).
    bool lazyBlobs = false;
    quint64 keeper = 0;
    if (!m_writeCursor)
        for (const fb::Column& c : m_select->columns())
            if (c.kind == fb::Column::TextBlob) {
                keeper = m_session->keepBlobs();
                lazyBlobs = true;
                break;
            }
    // The runner may open the cursor on another thread while this one handles events: the
    // transaction starts here, and the statement stays alive should this dataset be deleted
    // meanwhile.
    fb::Transaction& tx = m_writeCursor ? m_session->writeTx() : m_session->browseTx();
    const std::shared_ptr<fb::Statement> select = m_select;
    const QPointer<Dataset> self(this);
    m_opening = true;
    try {
        if (longCallRunner() && !m_writeCursor && !m_directOpen) {
            struct Count
            {
                Count() { ++g_longCalls; }
                ~Count() { --g_longCalls; }
            } counting;
            longCallRunner()([&select, &tx] { select->open(tx); });
        } else
            select->open(tx);
    } catch (const fb::Error& e) {
        if (self) m_opening = false;
        if (self && m_session) m_session->noteFailure(e);
        throw;
    } catch (...) {
        if (self) m_opening = false;
        throw;
    }
    if (!self) return;
    m_opening = false;
    emit aboutToReset();
    buildFields();
    m_rows.reset(int(m_fields.size()));
    m_lazyBlobs = lazyBlobs;
    m_blobKeeper = keeper;
    m_allFetched = false;
    m_current = -1;
    ++m_generation;
    m_lookupCache.clear();
    m_state = Browse;
    m_resetting = true;
    try {
        fetchMore(m_initialFetch, 1000);
    } catch (...) {
        m_resetting = false;
        throw;
    }
    m_resetting = false;
    m_current = m_rows.size() > 0 ? 0 : -1;
    emit reset();
    emit stateChanged(m_state);
    emit opened();
    emit currentRowChanged(m_current);
    if (afterOpen) afterOpen(*this);
}

void Dataset::openForUpdate()
{
    m_writeCursor = true;
    open();
}

void Dataset::close()
{
    if (!isActive()) return;
    checkBrowseMode();
    closeCursor();
}

void Dataset::discardEdits()
{
    if (!isActive()) return;
    if (isEditing()) cancel();
    closeCursor();
}

void Dataset::closeCursor()
{
    emit aboutToReset();
    if (m_select) m_select->closeCursor();
    m_rows.reset(0);
    m_fields.clear();
    m_fieldIndex.clear();
    m_allFetched = true;
    m_current = -1;
    ++m_generation;
    m_state = Inactive;
    emit reset();
    emit stateChanged(m_state);
    emit closed();
    emit currentRowChanged(-1);
}

void Dataset::refresh()
{
    checkBrowseMode(); // saves first: the row number is read after an insert was posted
    const int row = m_current;
    if (isActive()) closeCursor();
    open();
    if (row > 0) {
        while (m_rows.size() <= row && !m_allFetched)
            fetchMore();
        setCurrentRow(qMin(row, m_rows.size() - 1));
    }
}

int Dataset::fetchMore(int n, int maxMs)
{
    if (m_allFetched || !m_select || !m_select->hasCursor()) {
        m_allFetched = true;
        return 0;
    }
    // the batch is packed into one buffer first: views learn of the rows before they exist
    QByteArray batch;
    QVector<int> ends;
    // sized from the last batch, up to 16 MB (a list of long memos grows past it as needed)
    batch.reserve(qsizetype(qMin<qint64>(qint64(qMin(n, 4096)) * m_rowBytes, 16 << 20)));
    ends.reserve(qMin(n, 4096));
    QElapsedTimer timer;
    timer.start();
    const int extra = m_fields.size() - m_dbColumns; // lookups and calculated: computed
    // once the keeper has ended, the rest of the rows come with their texts
    const bool deferBlobs = m_lazyBlobs && m_session && m_session->keepsBlobs(m_blobKeeper);
    int unreadBlobs = 0;
    while (ends.size() < n) {
        if (!m_select->fetch()) {
            m_allFetched = true;
            break;
        }
        unreadBlobs += packed::appendRow(*m_select, batch, deferBlobs);
        batch.append(extra, char(packed::Null));
        ends.append(int(batch.size()));
        if ((ends.size() & 63) == 0 && maxMs > 0 && timer.elapsed() > maxMs) break;
    }
    const int count = int(ends.size());
    if (count == 0) return 0;
    m_rowBytes = qMax(16, int(batch.size() / count) + 8);
    const int first = m_rows.size();
    const int lastRow = first + count - 1;
    if (!m_resetting) emit rowsAboutToBeAppended(first, lastRow);
    int start = 0;
    for (int end : std::as_const(ends)) {
        m_rows.appendPacked(batch.constData() + start, end - start);
        start = end;
    }
    m_rows.addUnreadBlobs(unreadBlobs);
    if (!m_resetting) emit rowsAppended(first, lastRow);
    return count;
}

void Dataset::fetchAll()
{
    while (!m_allFetched)
        fetchMore(4096, 0);
}

bool Dataset::readUnreadTextBlobs(QDeadlineTimer deadline)
{
    return m_rows.readUnreadBlobs(deadline);
}

QVariant Dataset::readTextBlob(int row, int col, quint64 id)
{
    // The id is sound while the keeper that ran when its row was read still runs (it always
    // does unless the connection was lost: every unread blob is read before it ends).
    if (m_session && m_session->keepsBlobs(m_blobKeeper)) {
        try {
            return QString::fromUtf8(
                fb::readBlob(m_session->connection(), m_session->browseTx(), id));
        } catch (const fb::Error& e) {
            m_session->noteFailure(e);
        }
    }
    return readTextByKey(row, col);
}

QVariant Dataset::readTextByKey(int row, int col)
{
    // An id that may name another text by now is never read: the record's text as it is now
    // is, when the record has a key; otherwise the cell stays empty (null).
    const int keyCol = fieldIndex(m_key);
    if (!m_session || !m_session->isConnected() || keyCol < 0 || col < 0 || col >= m_dbColumns ||
        !m_fields[col].writable)
        return QVariant();
    const QVariant key = m_rows.value(row, keyCol);
    if (key.isNull()) return QVariant();
    try {
        m_session->ensureConnected();
        fb::Statement st(m_session->connection());
        // SQL identifiers only: the quoted column, table and key names; the key is a "?"
        st.prepare(m_session->browseTx(), QStringLiteral("SELECT ") + quoted(m_fields[col].origin) +
                                              QStringLiteral(" FROM ") + quoted(m_table) +
                                              QStringLiteral(" WHERE ") + quoted(m_key) +
                                              QStringLiteral(" = ?"));
        st.setParam(0, key);
        st.open(m_session->browseTx());
        const QVariant v = st.fetch() ? st.value(0) : QVariant();
        st.closeCursor();
        return v;
    } catch (const fb::Error& e) {
        m_session->noteFailure(e);
        return QVariant();
    }
}

void Dataset::setCurrentRow(int row)
{
    if (!isActive()) return;
    while (row >= m_rows.size() && !m_allFetched)
        fetchMore();
    row = m_rows.size() == 0 ? -1 : qBound(0, row, m_rows.size() - 1);
    // a move saves the edit even when there is nowhere to go (Next on the last row)
    if (row == m_current && !isEditing()) return;
    const int before = m_rows.size();
    const bool inserting = m_state == Insert;
    const int insertedAt = m_current;
    checkBrowseMode();
    // an untouched new row was dropped: the rows after it moved up by one
    if (inserting && m_rows.size() < before && row > insertedAt) --row;
    row = m_rows.size() == 0 ? -1 : qBound(0, row, m_rows.size() - 1);
    if (row == m_current) return; // (a dropped new row told its own move)
    m_current = row;
    emit currentRowChanged(m_current);
}

void Dataset::last()
{
    fetchAll();
    setCurrentRow(m_rows.size() - 1);
}

void Dataset::next()
{
    setCurrentRow(m_current + 1);
}

void Dataset::prior()
{
    setCurrentRow(qMax(0, m_current - 1));
}

bool Dataset::locate(const QString& name, const QVariant& v)
{
    const int col = fieldIndex(name);
    if (col < 0) return false;
    const QString want = keyText(v);
    for (int r = 0;; ++r) {
        while (r >= m_rows.size() && !m_allFetched)
            fetchMore(1024, 0);
        if (r >= m_rows.size()) return false;
        if (keyText(value(r, col)) == want && value(r, col).isNull() == v.isNull()) {
            setCurrentRow(r);
            return true;
        }
    }
}

int Dataset::fieldIndex(const QString& name) const
{
    const int i = m_fieldIndex.value(name, -1);
    if (i >= 0 || name.isEmpty()) return i;
    // unquoted aliases come back in capitals: find them whatever the case asked
    for (int c = 0; c < m_fields.size(); ++c)
        if (m_fields[c].name.compare(name, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

QVariant Dataset::coerce(const Field& f, const QVariant& v)
{
    if (v.isNull()) return QVariant();
    const bool isText = v.userType() == QMetaType::QString;
    const QString s = isText ? v.toString().trimmed() : QString();
    if (isText && s.isEmpty() && f.type != fb::Column::Text && f.type != fb::Column::TextBlob)
        return QVariant();
    // The refusals name the field and keep the value as given: the page says which box
    // holds what, in the user's language (the text here is for the log).
    auto refuse = [&]() -> QVariant {
        throw fb::Error(
            QStringLiteral("'%1' is not a valid value for %2").arg(v.toString(), f.name),
            {fb::ConversionError})
            .about({f.name}, v.toString());
    };
    // the largest magnitude an exact number column holds (its bytes, less its decimals)
    auto outOfRange = [&](double magnitude) {
        if (f.type == fb::Column::Float || f.length <= 0 || f.length > 8) return false;
        const double top = f.length == 2 ? 32767.0 : f.length == 4 ? 2147483647.0 : 9.2e18;
        return std::abs(magnitude) > top / std::pow(10.0, -qMin(0, f.scale));
    };
    auto refuseRange = [&]() -> QVariant {
        throw fb::Error(QStringLiteral("'%1' is out of range for %2").arg(v.toString(), f.name),
                        {fb::ArithmeticError, fb::NumericOutOfRange})
            .about({f.name}, v.toString());
    };
    switch (f.type) {
    case fb::Column::Text: {
        // longer than the column: refused here, naming the field, rather than by the engine
        // at the save with no word of which column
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
    case fb::Column::TextBlob:
        return v.toString();
    case fb::Column::Integer:
    case fb::Column::BigInt: {
        if (!isText) {
            const qlonglong n = v.toLongLong();
            return outOfRange(double(n)) ? refuseRange() : QVariant(n);
        }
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
        if (!ok) return refuse();
        return outOfRange(double(n)) ? refuseRange() : QVariant(n);
    }
    case fb::Column::Decimal:
    case fb::Column::Float: {
        // a fixed-point column holds the value as it will be stored: rounded to its scale now,
        // so what the row shows (and what is computed from it) is what the database keeps
        const auto fixe = [&f](double d) {
            return f.type == fb::Column::Decimal && f.scale < 0 ? fb::decimal::rounded(d, -f.scale)
                                                                : d;
        };
        if (!isText) {
            bool ok = false;
            const double d = v.toDouble(&ok);
            if (!ok) return refuse();
            return outOfRange(d) ? refuseRange() : QVariant(fixe(d));
        }
        bool ok = false;
        QString t = s;
        t.remove(QChar(0x00a0)).remove(QChar(0x202f)); // group separators of some locales
        double d = QLocale().toDouble(t, &ok);
        if (!ok) d = QLocale::c().toDouble(t, &ok);
        if (!ok) return refuse();
        return outOfRange(d) ? refuseRange() : QVariant(fixe(d));
    }
    case fb::Column::Date: {
        if (v.userType() == QMetaType::QDate) return v;
        if (v.userType() == QMetaType::QDateTime) return v.toDateTime().date();
        // as the program shows dates, as the locale writes them short, or ISO
        QDate d = QLocale().toDate(s, DatasetModel::datePattern());
        if (!d.isValid()) d = QLocale().toDate(s, QLocale::ShortFormat);
        if (!d.isValid()) d = QDate::fromString(s, Qt::ISODate);
        if (d.isValid() && d.year() < 1930) d = d.addYears(100);
        return d.isValid() ? QVariant(d) : refuse();
    }
    case fb::Column::Time: {
        if (v.userType() == QMetaType::QTime) return v;
        QTime t = QTime::fromString(s, QStringLiteral("H:mm"));
        if (!t.isValid()) t = QTime::fromString(s, Qt::ISODate);
        return t.isValid() ? QVariant(t) : refuse();
    }
    case fb::Column::Timestamp: {
        if (v.userType() == QMetaType::QDateTime) return v;
        if (v.userType() == QMetaType::QDate) return v.toDate().startOfDay();
        const QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
        return dt.isValid() ? QVariant(dt) : refuse();
    }
    default:
        return v;
    }
}

const Field* Dataset::field(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i >= 0) return &m_fields[i];
    // lookups and calculated fields are known before the dataset opens
    for (const Field& f : m_extraFields)
        if (f.name == name) return &f;
    return nullptr;
}

Field* Dataset::field(const QString& name)
{
    const int i = fieldIndex(name);
    return i < 0 ? nullptr : &m_fields[i];
}

void Dataset::addLookupField(const QString& name, const QString& keyField, Dataset* lookup,
                             const QString& lookupKey, const QString& lookupResult)
{
    Field f;
    f.name = name;
    f.role = Field::Lookup;
    f.type = fb::Column::Text;
    f.keyField = keyField;
    f.lookupDataset = lookup;
    f.lookupKey = lookupKey;
    f.lookupResult = lookupResult;
    f.writable = true;
    m_extraFields.append(f);
}

void Dataset::addCalcField(const QString& name, fb::Column::Kind type, int scale)
{
    Field f;
    f.name = name;
    f.role = Field::Calculated;
    f.type = type;
    f.scale = type == fb::Column::Decimal && scale == 0 ? -2 : scale;
    m_extraFields.append(f);
}

void Dataset::setCalc(const QString& name, const QVariant& v)
{
    const int i = fieldIndex(name);
    if (i >= 0 && i < m_calcValues.size()) m_calcValues[i] = v;
}

QVariant Dataset::dataValue(int row, int col) const
{
    return m_rows.value(row, col);
}

QVariant Dataset::lookupValue(const Field& f, int row) const
{
    Dataset* lk = f.lookupDataset;
    if (!lk || !lk->isActive()) return QVariant();
    const QVariant key = value(row, f.keyField);
    if (key.isNull()) return QVariant();
    auto it = m_lookupCache.find(f.name);
    if (it == m_lookupCache.end() || it->first != lk->generation()) {
        lk->fetchAll();
        QHash<QString, QVariant> map;
        const int kc = lk->fieldIndex(f.lookupKey);
        const int rc = lk->fieldIndex(f.lookupResult);
        if (kc >= 0 && rc >= 0)
            for (int r = lk->rowCount() - 1; r >= 0; --r)
                map.insert(keyText(lk->value(r, kc)), lk->value(r, rc));
        it = m_lookupCache.insert(f.name, qMakePair(lk->generation(), map));
    }
    return it->second.value(keyText(key));
}

QVariant Dataset::value(int row, int col) const
{
    if (col < 0 || col >= m_fields.size() || row < 0 || row >= m_rows.size()) return QVariant();
    const Field& f = m_fields[col];
    switch (f.role) {
    case Field::Data:
        return dataValue(row, col);
    case Field::Lookup:
        return lookupValue(f, row);
    case Field::Calculated: {
        if (!m_calc) return QVariant();
        const bool cacheable = !(isEditing() && row == m_rows.editRow());
        if (!cacheable || m_calcRow != row || m_calcGen != m_generation) {
            m_calcValues = Row(m_fields.size());
            const_cast<Dataset*>(this)->m_calc(*const_cast<Dataset*>(this), row);
            m_calcRow = cacheable ? row : -1;
            m_calcGen = m_generation;
        }
        return m_calcValues.value(col);
    }
    }
    return QVariant();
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
    if (!isActive()) throw fb::Error(QStringLiteral("Dataset not open"));
    checkDetailsBrowseMode();
    updateRecord();
    if (isEditing()) post();
    saveMasterFirst();
    const int at = qMax(0, m_current);
    emit rowsAboutToBeInserted(at, at);
    m_rows.beginInsert(at);
    emit rowsInserted(at, at);
    m_current = at;
    setState(Insert);
    copyMasterValues();
    if (onNewRecord) onNewRecord(*this);
    emit currentRowChanged(m_current);
}

void Dataset::append()
{
    if (!isActive()) throw fb::Error(QStringLiteral("Dataset not open"));
    checkDetailsBrowseMode();
    updateRecord();
    if (isEditing()) post();
    saveMasterFirst();
    const int at = m_rows.size();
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

void Dataset::checkMasterKey() const
{
    // never written without the number of the row it belongs to: nobody would see it again
    if (!m_master || m_state != Insert || m_master->keyField().isEmpty()) return;
    const QString key = m_master->keyField();
    const int col = fieldIndex(key);
    if (col < 0 || !paramNames().contains(key)) return;
    if (m_rows.buffer().value(col).isNull())
        throw fb::Error(QCoreApplication::translate(
            "Dataset", "This row belongs to a record that is not saved: save or choose that "
                       "record first"));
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

void Dataset::ensureDml(std::unique_ptr<fb::Statement>& st, QString& text, const QString& sql)
{
    if (st && st->isPrepared() && text == sql) return;
    st = std::make_unique<fb::Statement>(m_session->connection());
    st->prepare(m_session->writeTx(), sql);
    text = sql;
}

void Dataset::doInsert()
{
    QStringList cols, marks;
    QVector<QVariant> vals;
    for (int c = 0; c < m_dbColumns; ++c) {
        const Field& f = m_fields[c];
        const QVariant v = m_rows.buffer().at(c);
        if (!f.writable || v.isNull()) continue;
        cols << quoted(f.origin);
        marks << QStringLiteral("?");
        vals << v;
    }
    QString sql = QStringLiteral("INSERT INTO ") + quoted(m_table);
    if (cols.isEmpty())
        sql += QStringLiteral(" DEFAULT VALUES");
    else
        // SQL identifiers only: quoted column names and one "?" mark per value
        sql += QStringLiteral(" (") + cols.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
               marks.join(QLatin1Char(',')) + QLatin1Char(')');
    const int keyCol = fieldIndex(m_key);
    if (!m_key.isEmpty()) sql += QStringLiteral(" RETURNING ") + quoted(m_key);
    ensureDml(m_dml, m_dmlText, sql);
    for (int i = 0; i < vals.size(); ++i)
        m_dml->setParam(i, vals[i]);
    m_dml->execute(m_session->writeTx());
    if (!m_key.isEmpty() && keyCol >= 0 && m_dml->columnCount() > 0)
        m_rows.setValue(keyCol, m_dml->value(0));
}

void Dataset::doUpdate()
{
    const int keyCol = fieldIndex(m_key);
    if (keyCol < 0) throw fb::Error(QStringLiteral("Key column '%1' not selected").arg(m_key));
    // Only the modified columns are written, and only where they still hold what this
    // workstation read: two workstations editing different columns both keep their edit,
    // and a column changed meanwhile is never overwritten blindly. A key typed anew (a
    // training programme keyed by its name, renamed) is written too: the row is found by
    // the key it was read with.
    const Row original = m_rows.row(m_rows.editRow());
    QStringList sets, checks;
    QVector<QVariant> vals, olds;
    for (int c = 0; c < m_dbColumns; ++c) {
        const Field& f = m_fields[c];
        if (!f.writable || !m_rows.isColumnModified(c)) continue;
        sets << quoted(f.origin) + QStringLiteral(" = ?");
        vals << m_rows.buffer().at(c);
        checks << QStringLiteral(" AND ") + quoted(f.origin) +
                      QStringLiteral(" IS NOT DISTINCT FROM ?");
        olds << original.at(c);
    }
    if (sets.isEmpty()) return;
    // SQL identifiers only: quoted column names, each value and old value a "?" mark
    const QString sql = QStringLiteral("UPDATE ") + quoted(m_table) + QStringLiteral(" SET ") +
                        sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") +
                        quoted(m_key) + QStringLiteral(" = ?") + checks.join(QString());
    ensureDml(m_dml, m_dmlText, sql);
    int p = 0;
    for (const QVariant& v : std::as_const(vals))
        m_dml->setParam(p++, v);
    m_dml->setParam(p++, original.at(keyCol));
    for (const QVariant& v : std::as_const(olds))
        m_dml->setParam(p++, v);
    m_dml->execute(m_session->writeTx());
    if (m_dml->affectedRows() == 0) throwRowGone(false);
}

QString Dataset::changedByOtherUserText()
{
    return QCoreApplication::translate("Dataset", "This record was changed by another user");
}

QString Dataset::readOnlyDatabaseText()
{
    return QCoreApplication::translate("Dataset",
                                       "The database is read-only: nothing can be saved in it. "
                                       "What you were editing is kept.");
}

QString Dataset::connectionLostText()
{
    return QCoreApplication::translate(
        "Dataset", "The connection to the database was lost. What you were editing is kept: "
                   "try again once the server answers.");
}

void Dataset::dropStatements()
{
    m_select.reset();
    m_dml.reset();
    m_dmlText.clear();
    m_allFetched = true; // the cursor went with the attachment
}

namespace {
Dataset::ConstraintText& constraintText()
{
    static Dataset::ConstraintText text;
    return text;
}
} // namespace

void Dataset::setConstraintText(ConstraintText text)
{
    constraintText() = std::move(text);
}

void Dataset::throwConstraintText(const fb::Error& e)
{
    if (!e.hasCode(fb::ForeignKey) || !constraintText()) return;
    const QString text = constraintText()(e);
    if (!text.isEmpty()) throw fb::Error(text, e.codes(), e.osError());
}

QString Dataset::deletedByOtherUserText()
{
    return QCoreApplication::translate("Dataset", "This record was deleted by another user");
}

void Dataset::throwRowGone(bool deleting)
{
    // tell a row changed meanwhile from one deleted meanwhile
    bool exists = false;
    if (!deleting) {
        const int keyCol = fieldIndex(m_key);
        const int row = isEditing() ? m_rows.editRow() : m_current;
        fb::Statement st(m_session->connection());
        st.prepare(m_session->writeTx(), QStringLiteral("SELECT 1 FROM ") + quoted(m_table) +
                                             QStringLiteral(" WHERE ") + quoted(m_key) +
                                             QStringLiteral(" = ?"));
        st.setParam(0, m_rows.row(row).at(keyCol));
        st.open(m_session->writeTx());
        exists = st.fetch();
        st.closeCursor();
    }
    throw fb::Error((exists ? changedByOtherUserText() : deletedByOtherUserText()) +
                    QLatin1Char('\n') + recordLabel(isEditing() ? m_rows.editRow() : m_current));
}

QString Dataset::recordLabel(int row) const
{
    const int keyCol = fieldIndex(m_key);
    const QVariant key =
        (keyCol >= 0 && row >= 0 && row < m_rows.size()) ? m_rows.row(row).at(keyCol) : QVariant();
    return QCoreApplication::translate("Dataset", "Record: %1, %2 = %3")
        .arg(m_table, m_key, key.isNull() ? QStringLiteral("?") : key.toString());
}

void Dataset::post()
{
    updateRecord(); // a control's pending text may start the edit
    if (!isEditing()) return;
    if (beforePost) beforePost(*this);
    if (m_table.isEmpty()) throw fb::Error(QStringLiteral("The dataset cannot be modified"));
    checkPeriods();
    if (!m_session || !m_session->isConnected())
        throw fb::Error(QStringLiteral("Not connected to a database"));
    checkMasterKey();
    m_session->ensureConnected();
    bool written = false;
    try {
        if (m_state == Insert)
            doInsert();
        else
            doUpdate();
        written = true;
        m_session->commitWrites();
    } catch (const fb::Error& e) {
        // A refused statement had no effect; a failed commit is rolled back, so that saving
        // again cannot write the row twice. Either way the edit stays: nothing typed is lost.
        if (written) {
            try {
                m_session->rollbackWrites();
            } catch (const fb::Error&) {
            }
        }
        m_dml.reset();
        m_dmlText.clear();
        m_session->noteFailure(e);
        if (m_session->isLost())
            throw fb::Error(connectionLostText() + QLatin1Char('\n') + e.text(), e.codes(),
                            e.osError());
        if (e.hasCode(fb::ReadOnlyDatabase))
            throw fb::Error(readOnlyDatabaseText(), e.codes(), e.osError());
        // Another workstation holds or changed the row: say which record, keep the codes.
        if (e.isConflict() && m_state == Edit)
            throw fb::Error(e.text() + QLatin1Char('\n') + recordLabel(m_rows.editRow()), e.codes(),
                            e.osError());
        throwConstraintText(e);
        throw;
    }
    const int row = m_rows.editRow();
    m_rows.commit();
    ++m_generation;
    setState(Browse);
    emit rowChanged(row);
    emit posted();
    if (afterPost) afterPost(*this);
}

void Dataset::checkPeriods() const
{
    auto at = [this](const QString& name) {
        return name.isEmpty() || !hasField(name) ? QVariant() : value(name);
    };
    auto refuse = [this](const QString& start, const QString& end) {
        throw fb::Error(QStringLiteral("%1 comes before %2 in %3").arg(end, start, m_table),
                        {fb::CheckViolation})
            .about({start, end});
    };
    for (const Period& p : m_periods) {
        const QVariant d0 = at(p.startDate), d1 = at(p.endDate);
        if (!d0.isNull() && !d1.isNull() && !Periode::enOrdre(d0.toDate(), d1.toDate()))
            refuse(p.startDate, p.endDate);
        const bool sameDay = d1.isNull() || d0.isNull() || d1.toDate() == d0.toDate();
        const QVariant t0 = at(p.startTime), t1 = at(p.endTime);
        if (sameDay && !t0.isNull() && !t1.isNull() && t1.toTime() < t0.toTime())
            refuse(p.startTime, p.endTime);
    }
}

void Dataset::cancel()
{
    if (!isEditing()) return;
    const int row = m_rows.editRow();
    const bool inserting = m_state == Insert;
    if (inserting) emit rowsAboutToBeRemoved(row, row);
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

void Dataset::deleteRecord()
{
    if (!isActive() || m_current < 0) return;
    if (m_state == Insert) {
        cancel();
        return;
    }
    if (m_state == Edit) cancel();
    if (m_table.isEmpty()) throw fb::Error(QStringLiteral("The dataset cannot be modified"));
    const int keyCol = fieldIndex(m_key);
    if (keyCol < 0) throw fb::Error(QStringLiteral("Key column '%1' not selected").arg(m_key));
    m_session->ensureConnected();
    // What beforeDelete writes (rows that belong to this one, stock given back) is committed
    // with the delete, or rolled back with it.
    try {
        if (beforeDelete) beforeDelete(*this);
        fb::Statement st(m_session->connection());
        st.prepare(m_session->writeTx(), QStringLiteral("DELETE FROM ") + quoted(m_table) +
                                             QStringLiteral(" WHERE ") + quoted(m_key) +
                                             QStringLiteral(" = ?"));
        st.setParam(0, m_rows.row(m_current).at(keyCol));
        st.execute(m_session->writeTx());
        if (st.affectedRows() == 0) throwRowGone(true);
        m_session->commitWrites();
    } catch (const fb::Error& e) {
        m_session->noteFailure(e);
        try {
            m_session->rollbackWrites();
        } catch (const fb::Error&) {
        }
        throwConstraintText(e);
        throw;
    }
    const int row = m_current;
    emit rowsAboutToBeRemoved(row, row);
    m_rows.remove(row);
    ++m_generation;
    emit rowsRemoved(row, row);
    if (m_rows.size() <= row && !m_allFetched) fetchMore();
    m_current = m_rows.size() == 0 ? -1 : qMin(row, m_rows.size() - 1);
    emit currentRowChanged(m_current);
    if (afterDelete) afterDelete(*this);
}

void Dataset::setMaster(Dataset* master)
{
    for (auto& c : m_masterConn)
        QObject::disconnect(c);
    if (m_master) m_master->m_details.removeAll(this);
    m_master = master;
    if (!master) return;
    master->m_details.append(this);
    m_masterConn[0] = connect(master, &Dataset::currentRowChanged, this, &Dataset::masterChanged);
    m_masterConn[1] = connect(master, &Dataset::posted, this, &Dataset::masterChanged);
    m_masterConn[2] = connect(master, &Dataset::closed, this, &Dataset::masterChanged);
}

void Dataset::masterChanged()
{
    if (!isActive() || !m_master) return;
    bool changed = false;
    QHash<QString, QVariant> params = m_params;
    for (const QString& p : paramNames()) {
        if (m_master->isActive() && !m_master->hasField(p)) continue;
        const QVariant v = m_master->isActive() ? m_master->value(p) : QVariant();
        const QVariant old = params.value(p);
        if (old.isNull() != v.isNull() || keyText(old) != keyText(v)) changed = true;
        params.insert(p, v);
    }
    if (!changed) return;
    // A move of the master already brought this detail to browse state (or was refused);
    // what is left here is an edit the master's own save overtook.
    try {
        checkBrowseMode();
    } catch (const fb::Error& e) {
        // never left showing the previous master row's rows
        discardEdits();
        m_params = params;
        emit failed(e.text());
        return;
    }
    m_params = params;
    try {
        close();
        open();
    } catch (const fb::Error& e) {
        discardEdits();
        emit failed(e.text());
    }
}
