#include "DatabaseIni.h"

#include <QFile>
#include <QHash>

namespace {
QString paramValue(const QStringList& params, const QString& name)
{
    for (const QString& p : params) {
        const int eq = p.indexOf(QLatin1Char('='));
        if (eq > 0 && p.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return p.mid(eq + 1);
    }
    return QString();
}
} // namespace

void DatabaseIni::apply(const QString& iniPath, QStringList& params)
{
    QFile f(iniPath);
    if (!f.open(QIODevice::ReadOnly) || f.size() > 1024 * 1024) return;
    const QByteArray raw = f.readAll();
    if (raw.contains('\0')) return; // not a text file
    const QStringList lines = QString::fromUtf8(raw).split(QLatin1Char('\n'));
    bool inSection = false;
    QHash<QString, QString> values;
    for (QString line : lines) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            inSection = line.mid(1, line.size() - 2)
                            .trimmed()
                            .compare(QLatin1String("Database Settings"), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection || line.startsWith(QLatin1Char(';'))) continue;
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        values.insert(line.left(eq).trimmed().toLower(), line.mid(eq + 1).trimmed());
    }
    static const char* const keys[] = {"database", "user_name", "password", "sql_role", "lc_ctype"};
    for (const char* k : keys) {
        const QString key = QString::fromLatin1(k);
        const QString value = values.value(key);
        if (value.trimmed().isEmpty()) continue;
        if (key == QLatin1String("database") && !fb::namesServer(value)) continue;
        const QString line = key + QLatin1Char('=') + value;
        bool replaced = false;
        for (QString& p : params) {
            if (p.toLower().startsWith(key)) {
                p = line;
                replaced = true;
                break;
            }
        }
        if (!replaced) params.append(line);
    }
}

QString DatabaseIni::serverDatabase(const QStringList& params)
{
    const QString name = paramValue(params, QStringLiteral("database")).trimmed();
    return fb::namesServer(name) ? name : QString();
}

fb::ConnectParams DatabaseIni::toConnectParams(const QStringList& params)
{
    fb::ConnectParams cp;
    const QString user = paramValue(params, QStringLiteral("user_name"));
    if (!user.isEmpty()) cp.user = user;
    cp.password = paramValue(params, QStringLiteral("password"));
    cp.role = paramValue(params, QStringLiteral("sql_role"));
    // Text travels as UTF-8 between the program and the engine whatever the file says: the
    // program decodes every text as UTF-8, and the database's own character set is UTF8.
    cp.charset = QStringLiteral("UTF8");
    // A server that does not answer must not hold the program at start-up for minutes.
    if (!serverDatabase(params).isEmpty()) cp.connectTimeoutSeconds = ServerConnectTimeout;
    return cp;
}
