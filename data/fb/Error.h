#pragma once

#include <QString>
#include <QVector>
#include <stdexcept>

namespace Firebird {
class IStatus;
}

namespace fb {

// Firebird error codes the program tells apart.
enum : int {
    LockConflict = 335544345,
    Deadlock = 335544336,
    UpdateConflict = 335544451,
    UniqueViolation = 335544665,
    NotNullViolation = 335544347,
    IoError = 335544344,
    // "Database already opened with engine instance, incompatible with current": another
    // process's embedded engine holds the file.
    AlreadyOpened = 335545107,
};

// A failure reported by the database, with its own text and every error code of the status
// vector (the first is the general one, later ones say more, e.g. lock vs update conflict).
class Error : public std::runtime_error
{
public:
    explicit Error(const QString& text, QVector<int> codes = {});
    static Error fromStatus(const Firebird::IStatus* status);

    const QString& text() const { return m_text; }
    int code() const { return m_codes.isEmpty() ? 0 : m_codes.first(); }
    const QVector<int>& codes() const { return m_codes; }
    bool hasCode(int c) const { return m_codes.contains(c); }
    // A write refused because another connection holds or changed the row.
    bool isConflict() const
    {
        return hasCode(LockConflict) || hasCode(Deadlock) || hasCode(UpdateConflict);
    }

    // The database file is held by another running program (its own embedded engine).
    bool isFileInUse() const { return hasCode(AlreadyOpened); }

private:
    QString m_text;
    QVector<int> m_codes;
};

} // namespace fb
