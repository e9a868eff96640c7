#pragma once

#include <QString>

namespace makedb {

QString schemaSql();
QString demoSql();

// Creates a database file from the schema, with the demo centre when asked; then recomputes
// every index's statistics (an index created on an empty table keeps the selectivity it had
// then, and the optimizer walks whole tables with it).
void create(const QString& path, bool withDemo);

// Recomputes the selectivity of every index of a database file.
void recomputeStatistics(const QString& path);

} // namespace makedb
