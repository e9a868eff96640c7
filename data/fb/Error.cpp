#include "Error.h"

#include "Api.h"

namespace fb {

Error::Error(const QString& text, QVector<int> codes)
    : std::runtime_error(text.toStdString()), m_text(text), m_codes(std::move(codes))
{
}

Error Error::fromStatus(const Firebird::IStatus* status)
{
    QVector<int> codes;
    const intptr_t* v = const_cast<Firebird::IStatus*>(status)->getErrors();
    while (v && *v != isc_arg_end) {
        const intptr_t arg = *v++;
        const intptr_t val = *v++;
        if (arg == isc_arg_gds) codes.append(int(val));
        else if (arg == isc_arg_cstring) ++v; // length, pointer
    }
    char buf[2048];
    master()->getUtilInterface()->formatStatus(buf, sizeof buf,
                                               const_cast<Firebird::IStatus*>(status));
    return Error(QString::fromUtf8(buf).trimmed(), codes);
}

} // namespace fb
