#pragma once

#include <QString>
#include <QStringList>

// Turns ":Name" and ':"Name"' parameters into positional "?" markers. Text inside quotes,
// quoted identifiers and comments is left alone, so an apostrophe or a colon in a literal
// never becomes a parameter.
struct ParsedSql
{
    QString positional;         // the SQL with "?" in place of each parameter
    QStringList names;          // one entry per "?", in order (a name may repeat)
    QStringList unique() const; // each name once, in first-seen order
};

ParsedSql parseNamedParams(const QString& sql);
