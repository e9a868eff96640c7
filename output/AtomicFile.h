#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// A file written under a temporary name beside its final name and renamed over it only once
// everything reached the disk: a failed or cancelled write never leaves a half file under the
// user's name, and a file it replaces stays whole until the last moment.
class AtomicFile
{
public:
    explicit AtomicFile(const QString& target);
    ~AtomicFile(); // removes the temporary file unless committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the empty temporary file; false with the system's reason (missing or read-only
    // folder, a name that is a folder...).
    bool create();
    const QString& tempPath() const { return m_temp; }
    const QString& target() const { return m_target; }
    // Flushes the temporary file to the disk and renames it over the target.
    bool commit();
    void discard();
    // The system's text for the last failure.
    const QString& errorString() const { return m_error; }

    // The system's text for an errno value.
    static QString systemText(int errnum);
    // Writes `buf` to `file` and empties it; false with the system's reason in `error`.
    static bool writeAll(QFile& file, QByteArray& buf, QString* error);
    // Flushes and closes `file`; false with the system's reason in `error`.
    static bool close(QFile& file, QString* error);

private:
    bool fail(int errnum);

    QString m_target;
    QString m_temp;
    QString m_error;
    bool m_committed = false;
};
