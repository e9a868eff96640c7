#pragma once

#include <QList>
#include <QSet>
#include <QString>

class QWidget;

// What a user would find wrong with a window as it is shown now, at its present size and in
// its present language: a text cut, a tab bar or a form to scroll, a list wider than its room,
// a heading or a cell of the first screen cut, a database name where a word is expected, a text
// in the other language, a chart that does not say what it shows.
namespace layoutcheck {

struct Problem
{
    QString kind;  // cut, tab-arrows, scrolls, list-wider, heading-cut, cell-cut, raw-name,
                   // other-language, chart
    QString where; // the widget's object names from the window down
    QString text;  // the text concerned
    QString line() const
    {
        return kind + QLatin1String(" | ") + where + QLatin1String(" | ") + text;
    }
    bool operator==(const Problem& o) const
    {
        return kind == o.kind && where == o.where && text == o.text;
    }
};

struct Options
{
    // The database's column and field names: shown as they stand, they are raw names.
    QSet<QString> rawNames;
    // The texts of the other language (the ones that differ between the two).
    QSet<QString> foreign;
};

// Every problem of the visible widgets under `root`.
QList<Problem> check(QWidget* root, const Options& options);

// The object names from `root` (excluded) down to `w`, the unnamed ones left out.
QString path(const QWidget* w, const QWidget* root);

} // namespace layoutcheck
