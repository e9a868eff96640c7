/*
 * Runs one parameterized update on a session's write transaction, preparing it lazily: named
 * parameters become positional markers once, and the prepared statement is kept until the SQL
 * changes, the session's attachment changes or release() is called. Values are bound by name on
 * each exec.
 */
#include "SqlCommand.h"

#include "Session.h"
#include "fb/Error.h"
#include "fb/Statement.h"

SqlCommand::SqlCommand(Session* session) : m_session(session) {}

SqlCommand::~SqlCommand() = default;

void SqlCommand::setSql(const QStringList& lines)
{
    if (lines == m_sql) return;
    m_sql = lines;
    m_stmt.reset();
}

qint64 SqlCommand::exec()
{
    if (!m_session || !m_session->isConnected())
        throw fb::Error(QStringLiteral("Not connected to a database"));
    m_session->ensureConnected();
    if (m_attachment != m_session->attachment()) m_stmt.reset(); // prepared on a dead one
    fb::Transaction& tx = m_session->writeTx();
    if (!m_stmt) {
        m_attachment = m_session->attachment();
        m_parsed = parseNamedParams(m_sql.join(QLatin1Char('\n')));
        auto st = std::make_unique<fb::Statement>(m_session->connection());
        st->prepare(tx, m_parsed.positional);
        m_stmt = std::move(st);
    }
    // Each marker gets the value set under its name; a name never set binds an invalid QVariant.
    for (int i = 0; i < m_parsed.names.size(); ++i)
        m_stmt->setParam(i, m_params.value(m_parsed.names.at(i)));
    try {
        m_stmt->execute(tx);
    } catch (const fb::Error& e) {
        m_session->noteFailure(e);
        throw;
    }
    return m_stmt->affectedRows();
}

void SqlCommand::release()
{
    m_stmt.reset();
}
