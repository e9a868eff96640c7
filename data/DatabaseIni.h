#pragma once

#include "fb/Connection.h"

#include <QStringList>

// Connection parameters as "name=value" lines, and the reader of the settings file "vq.ini"
// (section "Database Settings"), which is read once and never written.
class DatabaseIni
{
public:
    // For each of user_name, password, sql_role and lc_ctype with a non-blank value in the
    // file's section, the parameter whose name begins with the key (in lower case) is
    // replaced by "key=value", or the line is added. A missing, empty or unreadable file, a
    // missing section or a blank value change nothing. The `database` key is read and has
    // no effect: the database path comes from the program's folder.
    static void apply(const QString& iniPath, QStringList& params);
    static fb::ConnectParams toConnectParams(const QStringList& params);
};
