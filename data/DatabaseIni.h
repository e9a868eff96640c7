#pragma once

#include "fb/Connection.h"

#include <QStringList>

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
    // The server database the parameters name, or empty for the file beside the program.
    static QString serverDatabase(const QStringList& params);
    static fb::ConnectParams toConnectParams(const QStringList& params);
};
