#pragma once

#include <QString>
#include <QVariant>

class QWidget;

// What the user made of the windows' layout, kept for the next run: the window's size, the
// splitters' positions, the grids' column widths. Kept in one file of the user's own (the
// program sets it at start-up); with none set, nothing is remembered.
namespace LayoutMemory {

void setFile(const QString& path);
QString file();

QVariant value(const QString& key);
void setValue(const QString& key, const QVariant& value);

// The key of a widget: the object names from its window down, the unnamed ones left out.
QString keyOf(const QWidget* w);

} // namespace LayoutMemory
