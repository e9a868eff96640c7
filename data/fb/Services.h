#pragma once

#include "Connection.h"

#include <QString>
#include <functional>

namespace fb {

// Back-up and restore through the engine's service manager. The engine that holds the
// database does the work, so a back-up runs while the program has the file open (a second
// process could not open it next to the embedded engine). `progress` receives each line of
// the tool's verbose output as it comes, on the calling thread. Both throw fb::Error.

// Writes a portable back-up of `database` (a file or "host:/path") to `backupFile` (on the
// machine of the engine).
void backupDatabase(const QString& database, const QString& backupFile,
                    const ConnectParams& params = {},
                    const std::function<void(const QString&)>& progress = {});

// Makes the new database `database` from `backupFile`; an existing file is never replaced.
void restoreDatabase(const QString& backupFile, const QString& database,
                     const ConnectParams& params = {},
                     const std::function<void(const QString&)>& progress = {});

} // namespace fb
