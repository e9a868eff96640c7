#pragma once

#include <QByteArray>
#include <QString>

// Text of a spreadsheet cell made readable in every file format: line breaks become a single
// line feed, a tab a space, and other control characters (which spreadsheet programs show as
// boxes, and which XML cannot carry) are dropped.
namespace celltext {

QString clean(const QString& text);

// Windows-1252 bytes, the 8-bit code page an Excel 4.0 file declares. A character the code page
// lacks becomes its letter without accent when it has one (ő -> o), else '?'. At most
// `maxBytes` bytes; `*cut` tells whether the text was longer.
QByteArray toCp1252(const QString& text, int maxBytes, bool* cut = nullptr);

} // namespace celltext
