#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <stdexcept>

namespace Firebird {
class IStatus;
}

namespace fb {

// Firebird error codes the program tells apart.
enum : int
{
    LockConflict = 335544345,
    Deadlock = 335544336,
    UpdateConflict = 335544451,
    UniqueViolation = 335544665,
    NotNullViolation = 335544347,
    IoError = 335544344,
    // "Database already opened with engine instance, incompatible with current": another
    // process's embedded engine holds the file.
    AlreadyOpened = 335545107,
    LockTimeout = 335544510,
    BadDbFormat = 335544323,   // the file is not a database
    LoginRejected = 335544472, // wrong user name or password
    NetworkError = 335544721,  // "Unable to complete network request to host"
    NetReadError = 335544726,
    NetWriteError = 335544727,
    IoOpenError = 335544734, // the file could not be opened (see osError())
    IoReadError = 335544736,
    FreeText = 335544382,      // a text of its own follows ("File size is less than expected")
    ConnectReject = 335544421, // "connection rejected by remote interface"
    LostConnection = 335544741,
    Shutdown = 335544528,                // the database is shut down
    AttShutdown = 335544856,             // the connection was shut down (server stopping)
    ReadOnlyDatabase = 335544765,        // "attempted update on read-only database"
    NoPermission = 335544352,            // "no permission for read-write access to database …"
    ForeignKey = 335544466,              // "violation of FOREIGN KEY constraint …"
    ForeignKeyTargetMissing = 335544838, // … the row it refers to does not exist
    ForeignKeyReferencesPresent = 335544839, // … rows still refer to the one deleted
    // "arithmetic exception, numeric overflow, or string truncation", followed by one of:
    ArithmeticError = 335544321,
    StringTruncation = 335544914, // "string right truncation"
    NumericOutOfRange = 335544916,
    ConversionError = 335544334, // "conversion error from string"
    CheckViolation = 335544558,  // "Operation violates CHECK constraint"
};

// A failure reported by the database, with its own text and every error code of the status
// vector (the first is the general one, later ones say more, e.g. lock vs update conflict).
class Error : public std::runtime_error
{
public:
    explicit Error(const QString& text, QVector<int> codes = {}, int osError = 0);
    static Error fromStatus(const Firebird::IStatus* status);

    const QString& text() const { return m_text; }
    int code() const { return m_codes.isEmpty() ? 0 : m_codes.first(); }
    const QVector<int>& codes() const { return m_codes; }
    bool hasCode(int c) const { return m_codes.contains(c); }
    // The operating system's error number the database reported with the failure (0: none).
    int osError() const { return m_osError; }

    // What a refusal of a value is about, when known: the dataset fields (a value refused,
    // or the start and end of a period reversed) and the refused value as given. The database
    // itself does not say which column a truncation was about; the dataset does.
    const QStringList& fields() const { return m_fields; }
    QString field() const { return m_fields.value(0); }
    const QString& value() const { return m_value; }
    Error& about(const QStringList& fields, const QString& value = QString())
    {
        m_fields = fields;
        m_value = value;
        return *this;
    }
    // A write refused because a key value already exists.
    bool isUniqueViolation() const { return hasCode(UniqueViolation); }
    // A write refused because another connection holds or changed the row.
    bool isConflict() const
    {
        return hasCode(LockConflict) || hasCode(Deadlock) || hasCode(UpdateConflict);
    }

    // Another connection changed the row first (its write was committed meanwhile).
    bool isUpdateConflict() const { return hasCode(UpdateConflict); }
    // Another connection still holds the row with a write not yet committed, longer than the
    // lock time-out.
    bool isLockConflict() const
    {
        return !isUpdateConflict() && (hasCode(LockConflict) || hasCode(LockTimeout));
    }

    // The database file is held by another running program (its own embedded engine).
    bool isFileInUse() const { return hasCode(AlreadyOpened); }
    // At attach: no server answers at that address and port (nothing listens, or what
    // listens did not answer within the time-out).
    bool isServerUnreachable() const { return hasCode(NetworkError) || hasCode(ConnectReject); }
    bool isLoginRejected() const { return hasCode(LoginRejected); }
    // At attach: the engine may read the file but not write it (the file's permissions).
    bool isFileReadOnly() const { return hasCode(NoPermission); }
    // At attach: the file does not exist where the database name says.
    bool isFileMissing() const;
    // At attach: the file is no database, or too short or unreadable to be one.
    bool isNotDatabase() const
    {
        return hasCode(BadDbFormat) ||
               (hasCode(IoError) && (hasCode(IoReadError) || hasCode(FreeText)));
    }
    // An open connection stopped answering (server stopped, network cut) or was shut down:
    // every later call on it fails until it is attached again.
    bool isConnectionLost() const
    {
        return hasCode(NetReadError) || hasCode(NetWriteError) || hasCode(LostConnection) ||
               hasCode(AttShutdown) || hasCode(Shutdown) || hasCode(NetworkError);
    }

private:
    QString m_text;
    QVector<int> m_codes;
    int m_osError = 0;
    QStringList m_fields;
    QString m_value;
};

} // namespace fb
