#include "AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// fsync of a file or folder by name; 0 or the errno value.
int syncPath(const QString& path, int flags)
{
    const int fd = ::open(native(path).constData(), flags | O_CLOEXEC);
    if (fd < 0) return errno;
    int err = 0;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) err = errno;
    ::close(fd);
    return err;
}
} // namespace

AtomicFile::AtomicFile(const QString& target) : m_target(target) {}

AtomicFile::~AtomicFile()
{
    if (!m_committed) discard();
}

QString AtomicFile::systemText(int errnum)
{
    return QString::fromLocal8Bit(std::strerror(errnum));
}

bool AtomicFile::fail(int errnum)
{
    m_error = systemText(errnum);
    return false;
}

bool AtomicFile::create()
{
    discard();
    m_committed = false;
    m_error.clear();
    QFileInfo fi(m_target);
    // a link is replaced through its target, as an editor saving the file would
    if (fi.isSymLink()) fi = QFileInfo(fi.symLinkTarget());
    if (fi.isDir()) return fail(EISDIR);
    if (fi.fileName().isEmpty()) return fail(ENOENT);
    m_target = fi.absoluteFilePath();
    // a rename would replace a file the user may not write: refuse as writing it would
    if (fi.exists() && ::access(native(m_target).constData(), W_OK) != 0) return fail(errno);
    const QString stem = fi.absolutePath() + QStringLiteral("/.") + fi.fileName();
    // mode 0666 lets the umask decide, as for any file the user creates
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate =
            stem + QLatin1Char('.') +
            QString::number(QRandomGenerator::global()->generate() & 0xFFFFFF, 36) +
            QStringLiteral(".part");
        const int fd =
            ::open(native(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            m_temp = candidate;
            return true;
        }
        if (errno != EEXIST) return fail(errno);
    }
    return fail(EEXIST);
}

bool AtomicFile::commit()
{
    if (m_temp.isEmpty()) return fail(ENOENT);
    // some file systems report a full disk only when the data is flushed
    if (const int err = syncPath(m_temp, O_RDONLY)) return fail(err);
    struct stat old;
    if (::stat(native(m_target).constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::chmod(native(m_temp).constData(), old.st_mode & 07777); // a replaced file keeps its mode
    if (::rename(native(m_temp).constData(), native(m_target).constData()) != 0) return fail(errno);
    m_temp.clear();
    m_committed = true;
    syncPath(QFileInfo(m_target).absolutePath(), O_RDONLY | O_DIRECTORY);
    return true;
}

void AtomicFile::discard()
{
    if (!m_temp.isEmpty()) ::unlink(native(m_temp).constData());
    m_temp.clear();
}

bool AtomicFile::writeAll(QFile& file, QByteArray& buf, QString* error)
{
    if (!buf.isEmpty()) {
        errno = 0;
        if (file.write(buf) != buf.size()) {
            // QFile's own text is "Unknown error" for a refused write: the system says why
            const int err = errno;
            if (error) *error = err ? systemText(err) : file.errorString();
            return false;
        }
    }
    buf.clear();
    return true;
}

bool AtomicFile::close(QFile& file, QString* error)
{
    if (!file.flush()) {
        if (error) *error = file.errorString();
        return false;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}
