// The cursor side of Dataset: its life cycle (open, close, refresh), fetching rows, moving the
// current row, fields and their values, and following a master dataset. Editing is in
// DatasetEdit.cpp, writing back in DatasetWrite.cpp, text blobs in DatasetBlob.cpp.
#include "Dataset.h"

#include "DatasetPrivate.h"
#include "LongCall.h"
#include "Session.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"

#include <QElapsedTimer>

using datasetdetail::keyText;

namespace {
Dataset::LongCallRunner& longCallRunner()
{
    static Dataset::LongCallRunner runner;
    return runner;
}

int g_longCalls = 0; // cursors being opened through the runner (on the GUI thread)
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
    if (!openCursor()) return; // this dataset was deleted meanwhile
    loadFirstRows(lazyBlobs, keeper);
}

bool Dataset::openCursor()
{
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
    if (!self) return false;
    m_opening = false;
    return true;
}

void Dataset::loadFirstRows(bool lazyBlobs, quint64 keeper)
{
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
    // the batch is packed into one buffer, which the rows then keep: views learn of the rows
    // before they exist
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
        if (extra > 0) batch.append(extra, char(packed::Null));
        ends.append(int(batch.size()));
        if ((ends.size() & 63) == 0 && maxMs > 0 && timer.elapsed() > maxMs) break;
    }
    const int count = int(ends.size());
    if (count == 0) return 0;
    m_rowBytes = qMax(16, int(batch.size() / count) + 8);
    const int first = m_rows.size();
    const int lastRow = first + count - 1;
    if (!m_resetting) emit rowsAboutToBeAppended(first, lastRow);
    m_rows.adoptPacked(std::move(batch), ends);
    m_rows.addUnreadBlobs(unreadBlobs);
    if (!m_resetting) emit rowsAppended(first, lastRow);
    return count;
}

void Dataset::fetchAll()
{
    while (!m_allFetched)
        fetchMore(4096, 0);
}

void Dataset::setCurrentRow(int row)
{
    // a view following the row being dropped must not save it on the way: cancel() says
    // where the current row goes
    if (!isActive() || m_cancelling) return;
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

void Dataset::dropStatements()
{
    m_select.reset();
    m_dml.reset();
    m_dmlText.clear();
    m_allFetched = true; // the cursor went with the attachment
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
