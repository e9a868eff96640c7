// Writing Dataset's rows back: post and delete, each committed as soon as it succeeded, the
// checks made before (periods, the master's key) and what a refused write says.
#include "Dataset.h"

#include "DatasetPrivate.h"
#include "Periode.h"
#include "Session.h"
#include "fb/Statement.h"

#include <QCoreApplication>

using datasetdetail::quoted;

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
