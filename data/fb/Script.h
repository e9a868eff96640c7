#pragma once

#include <QString>
#include <QStringList>

namespace fb {

class Connection;

// Splits an isql-style script into statements: ";" ends a statement unless SET TERM changed
// the terminator; quotes, quoted identifiers and comments are respected. SET TERM lines and
// COMMIT statements are consumed by the splitter and never returned.
QStringList splitScript(const QString& script);

// Runs a script: DDL statements are committed one by one (later statements need them),
// runs of DML share one transaction.
void runScript(Connection& conn, const QString& script);

} // namespace fb
