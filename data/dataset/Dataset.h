#pragma once

#include "Field.h"
#include "RowCache.h"
#include "Session.h"
#include "SqlParams.h"
#include "fb/Error.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class Session;
namespace fb {
class Statement;
}

// An editable result set over one SELECT text with named parameters (":Name" or ':"Name"').
// Rows are fetched lazily over the open cursor as views ask for them; the cursor lives in the
// session's browsing transaction, so it survives every commit of the session's writes. Each
// SELECT text is prepared once and re-executed on every open.
//
// Posts and deletes write to updateTable() keyed by keyField(), in a write transaction that
// is committed as soon as the statement succeeded: a saved edit is durable when post()
// returns. Failures throw fb::Error with the database's text and codes; the dataset then
// stays as it was (a refused post keeps the row in edit state with everything typed).
class Dataset : public QObject
{
    Q_OBJECT
public:
    enum State
    {
        Inactive,
        Browse,
        Edit,
        Insert
    };
    Q_ENUM(State)

    explicit Dataset(Session* session, QObject* parent = nullptr);
    ~Dataset() override;

    Session* session() const { return m_session; }
    void detachSession();

    // --- SELECT text, kept as lines
    QStringList sql() const { return m_sql; }
    void setSql(const QStringList& lines);
    void setSql(const QString& text) { setSql(QStringList{text}); }
    void clearSql() { setSql(QStringList{}); }
    void addSql(const QString& line);
    QString sqlText() const { return m_sql.join(QLatin1Char('\n')); }

    // The table INSERT/UPDATE/DELETE go to, and its key column. Without a table the
    // dataset is read-only.
    void setUpdateTable(const QString& table, const QString& keyField);
    QString updateTable() const { return m_table; }
    QString keyField() const { return m_key; }
    bool isReadOnly() const { return m_table.isEmpty(); }

    // --- parameters, by name
    QStringList paramNames() const;
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const { return m_params.value(name); }
    void clearParams() { m_params.clear(); }

    // --- life cycle
    // Opens the cursor and fetches the first rows. A call while the cursor is being opened
    // (from an event handled meanwhile) does nothing.
    void open();
    // Opens the cursor in the pending write transaction instead of the browsing one: for a
    // SELECT ... WITH LOCK whose rows the same transaction then changes.
    void openForUpdate();
    // Saves the row being edited first (see checkBrowseMode()): a refused save throws and
    // leaves the dataset open, still editing. discardEdits() closes without saving.
    void close();
    void discardEdits();
    void refresh(); // close and open, keeping the current row number when possible
    bool isActive() const { return m_state != Inactive; }
    State state() const { return m_state; }
    bool isEditing() const { return m_state == Edit || m_state == Insert; }

    // --- rows
    int rowCount() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.size() == 0; }
    bool allFetched() const { return m_allFetched; }
    // Fetches up to n more rows; stops early after maxMs milliseconds. Returns rows added.
    int fetchMore(int n = 256, int maxMs = 50);
    void fetchAll();
    static constexpr int InitialFetch = 64;
    // Rows open() reads (InitialFetch unless set); the rest come as views ask. 0 opens the
    // cursor only: the dataset has no row, and no current row, until a view fetches (a list
    // read when first shown).
    void setInitialFetch(int rows) { m_initialFetch = qMax(0, rows); }

    int currentRow() const { return m_current; }
    // Moves the cursor row; an edited row is posted first (a failed post keeps the row).
    void setCurrentRow(int row);
    void first() { setCurrentRow(0); }
    void last();
    void next();
    void prior();
    bool bof() const { return m_current <= 0; }
    bool eof() const { return m_allFetched && m_current >= m_rows.size() - 1; }
    // Finds the first row whose field equals value (fetching as needed) and makes it current.
    bool locate(const QString& field, const QVariant& value);

    // --- fields
    const QVector<Field>& fields() const { return m_fields; }
    int fieldCount() const { return m_fields.size(); }
    int fieldIndex(const QString& name) const;
    const Field* field(const QString& name) const;
    Field* field(const QString& name);
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    void addLookupField(const QString& name, const QString& keyField, Dataset* lookup,
                        const QString& lookupKey, const QString& lookupResult);
    // `scale` < 0: a floating-point field shown with -scale decimals (a currency amount).
    void addCalcField(const QString& name, fb::Column::Kind type, int scale = 0);
    // Computes the calculated fields of one row: read with value(), write with setCalc().
    using CalcHandler = std::function<void(Dataset&, int row)>;
    void setCalcHandler(CalcHandler h) { m_calc = std::move(h); }
    void setCalc(const QString& name, const QVariant& v); // only inside the calc handler

    QVariant value(const QString& name) const { return value(m_current, fieldIndex(name)); }
    QVariant value(int row, const QString& name) const { return value(row, fieldIndex(name)); }
    QVariant value(int row, int col) const;
    // Sets a field of the current row; a browsing dataset goes into edit state first.
    // Setting a lookup field sets its key field to the key of the chosen lookup row.
    void setValue(const QString& name, const QVariant& v);
    void setValue(int col, const QVariant& v);
    bool isModified() const { return m_rows.isModified(); }
    bool isFieldModified(const QString& name) const
    {
        return m_rows.isColumnModified(fieldIndex(name));
    }
    // What a save says when another workstation changed or deleted the row meanwhile.
    static QString changedByOtherUserText();
    static QString deletedByOtherUserText();
    static QString connectionLostText();
    // A save refused because the database itself is read-only (its files or its mode).
    static QString readOnlyDatabaseText();
    // The session's attachment is gone: forgets the statements prepared on it. The rows and
    // the edit buffer stay; the next open or post prepares again on the new attachment.
    void dropStatements();
    // Which record a refused write was about: its table and key ("Record: tblX, NoX = 12").
    QString recordLabel(int row) const;
    // A value as the field stores it: typed text is read in the user's number and date
    // formats (or the C/ISO ones); text that cannot be read throws fb::Error.
    static QVariant coerce(const Field& f, const QVariant& v);

    // --- editing
    // The "update record" step: every bound control hands its pending text to the current
    // row (updateRecordRequested). Runs before each post, move, refresh and close; a value a
    // control cannot store throws, with the control keeping its text.
    void updateRecord();
    // Controls answering updateRecordRequested report a refused value here.
    void reportUpdateError(const fb::Error& e);
    // Leaves edit state the safe way: pending text is taken, then a modified row is posted
    // (throws when refused) and an untouched one cancelled. Details bound to this dataset
    // are brought to browse state first.
    void checkBrowseMode();
    // The column being set by setValue() while its rowChanged() is emitted, else -1: a
    // control holding text of its own for another column keeps it.
    int changingColumn() const { return m_changingColumn; }
    void edit();
    void insert(); // a new row before the current one
    void append(); // a new row after the last fetched one
    void post();
    void cancel();
    void deleteRecord();

    // --- periods: a row's end may not come before its start. post() refuses a reversed
    // period (fb::CheckViolation, about the start and end fields) and the row stays as typed.
    // A pair of dates, a pair of times of one day, or a start and end each of a date and a
    // time: the times are then compared when both fall on the same day (an empty end date
    // is the start's day).
    struct Period
    {
        QString startDate, endDate, startTime, endTime;
    };
    void addPeriod(const Period& p) { m_periods.append(p); }
    const QVector<Period>& periods() const { return m_periods; }

    // --- events (the data module's handlers)
    std::function<void(Dataset&)> beforePost, afterPost, beforeDelete, afterDelete, afterOpen,
        onNewRecord;
    // What deleting the current row would take with it, asked before the user confirms: a
    // refusal (the row stays, the text says what still depends on it) or the question naming
    // what goes with it. Both empty: the plain question.
    struct DeleteCheck
    {
        QString refusal, question;
    };
    std::function<DeleteCheck(Dataset&)> deleteCheck;
    // A write refused by one of the database's foreign keys, in the user's words (the data
    // module installs the texts); an empty text keeps the database's own.
    using ConstraintText = std::function<QString(const fb::Error&)>;
    static void setConstraintText(ConstraintText text);

    // --- master/detail: parameters named like master columns take the master's current
    // values, the detail reopens when they change, and a new detail row copies them into its
    // still-empty columns of the same names.
    void setMaster(Dataset* master);
    Dataset* master() const { return m_master; }

    // Text blobs are read when their cell is first read (see Session). Rows fetched with
    // some still unread:
    bool hasUnreadTextBlobs() const { return m_rows.hasUnreadBlobs(); }
    // Reads them now, until done (true) or the deadline passed.
    bool readUnreadTextBlobs(QDeadlineTimer deadline = QDeadlineTimer::Forever);

    // A counter that changes whenever rows are reloaded (lets views drop stale work).
    quint64 generation() const { return m_generation; }

    // Opening a cursor can take seconds (a query that sorts a whole view before its first
    // row). That call goes through this runner, which runs it once, on this thread or
    // another, and lets its exception through. None (the default): the call runs directly.
    // The program installs one that keeps its window alive meanwhile (widgets/BusyRunner.h).
    using LongCallRunner = std::function<void(const std::function<void()>&)>;
    static void setLongCallRunner(LongCallRunner runner);
    // Opens without the runner: a query that answers at once by construction (an indexed
    // search run on each key typed) need not flash the wait cursor.
    void setDirectOpen(bool direct) { m_directOpen = direct; }

signals:
    void opened();
    void closed();
    void stateChanged(Dataset::State state);
    void currentRowChanged(int row);
    void rowsAboutToBeAppended(int first, int last);
    void rowsAppended(int first, int last);
    void rowsAboutToBeInserted(int first, int last);
    void rowsInserted(int first, int last);
    void rowsAboutToBeRemoved(int first, int last);
    void rowsRemoved(int first, int last);
    void rowChanged(int row);
    void aboutToReset();
    void reset();
    void posted();
    // A detail failed to reopen after its master moved (the detail is then closed).
    void failed(const QString& message);
    // Bound controls write their pending text now (see updateRecord()).
    void updateRecordRequested();

private:
    void setState(State s);
    void buildFields();
    void prepareSelect();
    bool openCursor(); // false: this dataset was deleted while its cursor opened
    void loadFirstRows(bool lazyBlobs, quint64 keeper);
    void masterChanged();
    QVariant lookupValue(const Field& f, int row) const;
    QVariant dataValue(int row, int col) const;
    void ensureDml(std::unique_ptr<fb::Statement>& st, QString& text, const QString& sql);
    void doInsert();
    void doUpdate();
    void copyMasterValues();
    void startNewRow(bool atEnd);
    void checkDetailsBrowseMode();
    void saveMasterFirst();
    void checkMasterKey() const;
    void checkPeriods() const;
    void closeCursor();
    [[noreturn]] void throwRowGone(bool deleting);
    static void throwConstraintText(const fb::Error& e);
    QVariant readTextBlob(int row, int col, quint64 id);
    QVariant readTextByKey(int row, int col);

    QPointer<Session> m_session;
    QStringList m_sql;
    QString m_table, m_key;
    QHash<QString, QVariant> m_params;
    std::shared_ptr<fb::Statement> m_select; // shared with a cursor being opened elsewhere
    ParsedSql m_parsed;
    std::unique_ptr<fb::Statement> m_dml;
    QString m_dmlText;
    State m_state = Inactive;
    RowCache m_rows;
    int m_rowBytes = 64; // packed bytes a row took in the last batch, and some
    QVector<Field> m_fields;
    QVector<Field> m_extraFields; // lookups and calculated, kept across opens
    QHash<QString, int> m_fieldIndex;
    int m_dbColumns = 0;
    int m_current = -1;
    bool m_allFetched = true;
    bool m_resetting = false;
    bool m_opening = false; // the cursor is being opened through the long-call runner
    bool m_directOpen = false;
    bool m_writeCursor = false; // the cursor lives in the write transaction
    int m_initialFetch = InitialFetch;
    bool m_lazyBlobs = false; // text blobs of this cursor's rows are read when first read
    quint64 m_blobKeeper = 0; // the session's keeper that holds their record versions
    CalcHandler m_calc;
    mutable Row m_calcValues;
    mutable int m_calcRow = -1;
    mutable quint64 m_calcGen = 0;
    QPointer<Dataset> m_master;
    QList<QPointer<Dataset>> m_details;
    int m_changingColumn = -1;
    bool m_updatingRecord = false;
    std::unique_ptr<fb::Error> m_updateError;
    QMetaObject::Connection m_masterConn[3];
    QVector<Period> m_periods;
    quint64 m_generation = 0;
    bool m_cancelling = false; // cancel() is dropping the edit: a move asked meanwhile waits
    // per lookup field: the lookup dataset generation it was built from, key -> result
    mutable QHash<QString, QPair<quint64, QHash<QString, QVariant>>> m_lookupCache;
};
