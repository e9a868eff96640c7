#include "PackedRow.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cstring>

namespace packed {

void Writer::variant(const QVariant& v)
{
    if (v.isNull()) return null();
    switch (v.userType()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort: return int32(v.toInt());
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Long: return int64(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: return real(v.toDouble());
    case QMetaType::QDate: return julianDay(qint32(v.toDate().toJulianDay()));
    case QMetaType::QTime: return msecsOfDay(v.toTime().msecsSinceStartOfDay());
    case QMetaType::QDateTime: return dateTime(v.toDateTime().toMSecsSinceEpoch());
    case QMetaType::Bool: return boolean(v.toBool());
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        return bytes(b.constData(), qint32(b.size()));
    }
    default: {
        const QByteArray u = v.toString().toUtf8();
        return text(u.constData(), qint32(u.size()));
    }
    }
}

namespace {
template <typename T> T read(const char* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

int payloadSize(const char* p)
{
    switch (Tag(*p)) {
    case Null: return 0;
    case Int32:
    case Date:
    case Time: return 4;
    case Int64:
    case Double:
    case DateTime: return 8;
    case Bool: return 1;
    case Text:
    case Bytes: return 4 + read<qint32>(p + 1);
    }
    return 0;
}
} // namespace

QVariant cell(const QByteArray& row, int col)
{
    const char* p = row.constData();
    const char* end = p + row.size();
    for (int c = 0; c < col && p < end; ++c) p += 1 + payloadSize(p);
    if (p >= end) return QVariant();
    const char* d = p + 1;
    switch (Tag(*p)) {
    case Null: return QVariant();
    case Int32: return read<qint32>(d);
    case Int64: return qlonglong(read<qint64>(d));
    case Double: return read<double>(d);
    case Date: return QDate::fromJulianDay(read<qint32>(d));
    case Time: return QTime::fromMSecsSinceStartOfDay(read<qint32>(d));
    case DateTime: return QDateTime::fromMSecsSinceEpoch(read<qint64>(d));
    case Bool: return bool(*d);
    case Text: return QString::fromUtf8(d + 4, read<qint32>(d));
    case Bytes: return QByteArray(d + 4, read<qint32>(d));
    }
    return QVariant();
}

} // namespace packed
