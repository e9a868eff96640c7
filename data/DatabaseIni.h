#pragma once

#include "fb/Connection.h"

#include <QStringList>

#include <functional>

// Connection parameters as "name=value" lines, and the reader of the settings file "vq.ini"
// (section "Database Settings"), which is read once and never written.
class DatabaseIni
{
public:
    // Seconds the attach to a server waits for an answer.
    static constexpr int ServerConnectTimeout = 10;
    // For each of user_name, password, sql_role and lc_ctype with a non-blank value in the
    // file's section, the parameter whose name begins with the key (in lower case) is
    // replaced by "key=value", or the line is added. A missing, empty or unreadable file, a
    // missing section or a blank value change nothing.
    // The `database` key counts only when it names a server (fb::namesServer): the line
    // "database=value" is then set, and the program attaches through that server. A file
    // name there has no effect: the local database is the file beside the program.
    static void apply(const QString& iniPath, QStringList& params);
    // Where the password of a server database comes from when the file has none: the
    // desktop's keyring, set by the program before the data module is made; called with
    // the server database and the user name, it answers empty when it knows nothing.
    static std::function<QString(const QString& database, const QString& user)> storedPassword;

    // A password written in clear in the file is moved out of it: `store` keeps it (the
    // keyring) and the file is written again without its password line. Where `store`
    // cannot keep it, the file keeps working as it is, readable by its owner only.
    enum class PasswordMove
    {
        NoPassword, // the file has none (or there is no file)
        Moved,      // kept by `store`, gone from the file
        KeptInFile, // still in the file, now readable by its owner only
        NotWritable // kept by `store`, but the file could not be written again
    };
    static PasswordMove
    movePasswordOut(const QString& iniPath,
                    const std::function<bool(const QString& database, const QString& user,
                                             const QString& password)>& store);
    // The key a server database's password is kept under in the keyring.
    static QString keyringKey(const QString& database, const QString& user);

    // The server database the parameters name, or empty for the file beside the program.
    static QString serverDatabase(const QStringList& params);
    static fb::ConnectParams toConnectParams(const QStringList& params);
};
