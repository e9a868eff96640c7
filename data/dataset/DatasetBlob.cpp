// Text blobs of Dataset read when their cell is first read, or read again by the row's key.
#include "Dataset.h"

#include "DatasetPrivate.h"
#include "Session.h"
#include "fb/Statement.h"

using datasetdetail::quoted;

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
