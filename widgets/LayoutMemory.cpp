/*
 * Keeps the layout values in one INI file chosen by setFile; until a file is set, or after an
 * empty path, value returns an invalid QVariant and setValue does nothing.
 */
#include "LayoutMemory.h"

#include <QSettings>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace LayoutMemory {

namespace {
std::unique_ptr<QSettings>& settings()
{
    // Null until setFile is first called with a path.
    static std::unique_ptr<QSettings> s;
    return s;
}
} // namespace

void setFile(const QString& path)
{
    // Writes the old file's pending values before it is replaced.
    if (settings()) settings()->sync();
    settings().reset(path.isEmpty() ? nullptr : new QSettings(path, QSettings::IniFormat));
}

QString file()
{
    return settings() ? settings()->fileName() : QString();
}

QVariant value(const QString& key)
{
    return settings() ? settings()->value(key) : QVariant();
}

void setValue(const QString& key, const QVariant& value)
{
    if (settings()) settings()->setValue(key, value);
}

QString keyOf(const QWidget* w)
{
    QStringList names;
    // Walks from the widget up to its window, prepending each name so the window comes first; Qt's
    // internal "qt_" names are skipped like unnamed ones.
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(p->objectName());
    return names.join(QLatin1Char('/'));
}

} // namespace LayoutMemory
