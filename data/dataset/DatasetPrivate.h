#pragma once

// Helpers the files of Dataset share; nothing outside the dataset engine includes this.

#include <QString>
#include <QVariant>

namespace datasetdetail {

// An SQL identifier in double quotes, its own quotes doubled.
inline QString quoted(const QString& ident)
{
    QString s = ident;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// A key as text, a whole number read as a double (12.0) written as 12: keys compare alike
// whatever type their column gave them.
inline QString keyText(const QVariant& v)
{
    if (v.userType() == QMetaType::Double) {
        const double d = v.toDouble();
        if (d == qint64(d)) return QString::number(qint64(d));
    }
    return v.toString();
}

} // namespace datasetdetail
