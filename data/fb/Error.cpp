/*
 * Builds Error objects from a Firebird status. The status vector's codes and its first
 * operating-system error are collected, and the engine's formatted text becomes the message.
 */
#include "Error.h"

#include "Api.h"

#include <cerrno>

namespace fb {

Error::Error(const QString& text, QVector<int> codes, int osError)
    : std::runtime_error(text.toStdString()), m_text(text), m_codes(std::move(codes)),
      m_osError(osError)
{
}

bool Error::isFileMissing() const
{
    // A server reports the failed open with its text only; the embedded engine adds errno.
    return hasCode(IoOpenError) &&
           (m_osError == ENOENT ||
            (m_osError == 0 && m_text.contains(QLatin1String("No such file or directory"))));
}

Error Error::fromStatus(const Firebird::IStatus* status)
{
    QVector<int> codes;
    int osError = 0;
    const intptr_t* v = const_cast<Firebird::IStatus*>(status)->getErrors();
    // Entries come in argument/value pairs ending at isc_arg_end; a C string carries both a length
    // and a pointer, so one more slot is skipped.
    while (v && *v != isc_arg_end) {
        const intptr_t arg = *v++;
        const intptr_t val = *v++;
        if (arg == isc_arg_gds)
            codes.append(int(val));
        else if (arg == isc_arg_unix && osError == 0)
            osError = int(val);
        else if (arg == isc_arg_cstring)
            ++v; // length, pointer
    }
    char buf[2048];
    master()->getUtilInterface()->formatStatus(buf, sizeof buf,
                                               const_cast<Firebird::IStatus*>(status));
    // Trailing line breaks of the formatted text are trimmed.
    return Error(QString::fromUtf8(buf).trimmed(), codes, osError);
}

} // namespace fb
