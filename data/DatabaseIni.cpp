/*
 * Reads the "Database Settings" section of an ini file and turns it into connection parameters
 * held as "name=value" lines. readSection() is the single reader: it maps lower-cased keys to
 * trimmed values and records the line each key is on. apply() merges chosen keys into the caller's
 * list and asks the storedPassword hook for a server password the file lacks; toConnectParams()
 * then builds the engine's parameters from that list. movePasswordOut() hands a clear-text
 * password to a store and rewrites the file without it.
 */
#include "DatabaseIni.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>

namespace {
// Compares the text before each line's first '=' with the name, trimmed and case-insensitively,
// and returns the first hit's value untrimmed. A missing name and an empty value both give the
// empty text.
QString paramValue(const QStringList& params, const QString& name)
{
    for (const QString& p : params) {
        const int eq = p.indexOf(QLatin1Char('='));
        if (eq > 0 && p.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return p.mid(eq + 1);
    }
    return QString();
}

// The file's lines, and for each key of its "Database Settings" section (in lower case) its
// value and the line it is on. False when there is no readable text file.
bool readSection(const QString& iniPath, QStringList* lines, QHash<QString, QString>* values,
                 QHash<QString, int>* lineOf = nullptr)
{
    QFile f(iniPath);
    // Files over 1 MiB are refused, as are files holding NUL bytes, since neither is the small
    // text file expected.
    if (!f.open(QIODevice::ReadOnly) || f.size() > 1024 * 1024) return false;
    const QByteArray raw = f.readAll();
    if (raw.contains('\0')) return false; // not a text file
    *lines = QString::fromUtf8(raw).split(QLatin1Char('\n'));
    bool inSection = false;
    // Splitting on '\n' leaves any '\r' in the stored lines, so a rewrite joined with '\n' keeps
    // the original line endings; the parse trims each line.
    for (int i = 0; i < lines->size(); ++i) {
        const QString line = lines->at(i).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            inSection = line.mid(1, line.size() - 2)
                            .trimmed()
                            .compare(QLatin1String("Database Settings"), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection || line.startsWith(QLatin1Char(';'))) continue;
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        const QString key = line.left(eq).trimmed().toLower();
        // A key that appears twice keeps its last value and its last line.
        values->insert(key, line.mid(eq + 1).trimmed());
        if (lineOf) lineOf->insert(key, i);
    }
    return true;
}
} // namespace

std::function<QString(const QString&, const QString&)> DatabaseIni::storedPassword;

QString DatabaseIni::keyringKey(const QString& database, const QString& user)
{
    // The user is trimmed and upper-cased, so " u1" and "U1" share a key: database "srv:base" with
    // user "u1" gives "database password/U1@srv:base".
    return QStringLiteral("database password/") + user.trimmed().toUpper() + QLatin1Char('@') +
           database.trimmed();
}

DatabaseIni::PasswordMove DatabaseIni::movePasswordOut(
    const QString& iniPath,
    const std::function<bool(const QString&, const QString&, const QString&)>& store)
{
    QStringList lines;
    QHash<QString, QString> values;
    QHash<QString, int> lineOf;
    if (!readSection(iniPath, &lines, &values, &lineOf)) return PasswordMove::NoPassword;
    const QString password = values.value(QStringLiteral("password"));
    if (password.trimmed().isEmpty()) return PasswordMove::NoPassword;
    QString user = values.value(QStringLiteral("user_name")).trimmed();
    if (user.isEmpty()) user = QStringLiteral("SYSDBA");
    const QString database = values.value(QStringLiteral("database"));
    // With no store, or when the store declines, the password stays in the file and the file's
    // permissions shrink to owner read and write.
    if (!store || !store(database, user, password)) {
        QFile::setPermissions(iniPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return PasswordMove::KeptInFile;
    }
    // Only the line recorded for the key is dropped. QSaveFile writes a temporary file and
    // replaces the original only on commit, so a failed write leaves the file as it was.
    lines.removeAt(lineOf.value(QStringLiteral("password")));
    QSaveFile out(iniPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(lines.join(QLatin1Char('\n')).toUtf8()) < 0 ||
        !out.commit()) {
        QFile::setPermissions(iniPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return PasswordMove::NotWritable;
    }
    return PasswordMove::Moved;
}

void DatabaseIni::apply(const QString& iniPath, QStringList& params)
{
    QStringList lines;
    QHash<QString, QString> values;
    if (!readSection(iniPath, &lines, &values)) return;
    // a server's password the file no longer holds: the keyring's
    if (values.value(QStringLiteral("password")).trimmed().isEmpty() && storedPassword &&
        fb::namesServer(values.value(QStringLiteral("database")))) {
        // The user comes from the file, or else from the parameters already in the list. An empty
        // answer from the hook leaves the password blank, so the loop below skips it.
        QString user = values.value(QStringLiteral("user_name")).trimmed();
        if (user.isEmpty()) user = paramValue(params, QStringLiteral("user_name")).trimmed();
        const QString kept = storedPassword(values.value(QStringLiteral("database")), user);
        if (!kept.isEmpty()) values.insert(QStringLiteral("password"), kept);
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
            // Only the first parameter whose lower-cased text starts with the key is overwritten.
            // The keys are handled in array order, which is also the order in which new lines are
            // appended.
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
    // An absent user leaves ConnectParams' own default in place.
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
