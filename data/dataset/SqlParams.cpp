#include "SqlParams.h"

QStringList ParsedSql::unique() const
{
    QStringList out;
    for (const QString& n : names)
        if (!out.contains(n)) out.append(n);
    return out;
}

ParsedSql parseNamedParams(const QString& sql)
{
    ParsedSql r;
    const int n = int(sql.size());
    auto isNameChar = [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
    };
    int i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const int start = i++;
            while (i < n) {
                if (sql.at(i) == c) {
                    if (i + 1 < n && sql.at(i + 1) == c) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            r.positional += QStringView(sql).mid(start, i - start);
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            const int start = i;
            while (i < n && sql.at(i) != QLatin1Char('\n')) ++i;
            r.positional += QStringView(sql).mid(start, i - start);
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const int end = sql.indexOf(QLatin1String("*/"), i + 2);
            const int stop = end < 0 ? n : end + 2;
            r.positional += QStringView(sql).mid(i, stop - i);
            i = stop;
        } else if (c == QLatin1Char(':') && i + 1 < n && sql.at(i + 1) == QLatin1Char('"')) {
            int j = i + 2;
            QString name;
            while (j < n) {
                if (sql.at(j) == QLatin1Char('"')) {
                    if (j + 1 < n && sql.at(j + 1) == QLatin1Char('"')) {
                        name += QLatin1Char('"');
                        j += 2;
                        continue;
                    }
                    break;
                }
                name += sql.at(j++);
            }
            r.names.append(name);
            r.positional += QLatin1Char('?');
            i = qMin(n, j + 1);
        } else if (c == QLatin1Char(':') && i + 1 < n && isNameChar(sql.at(i + 1)) &&
                   !sql.at(i + 1).isDigit()) {
            int j = i + 1;
            while (j < n && isNameChar(sql.at(j))) ++j;
            r.names.append(sql.mid(i + 1, j - i - 1));
            r.positional += QLatin1Char('?');
            i = j;
        } else {
            r.positional += c;
            ++i;
        }
    }
    return r;
}
