#pragma once

#include "dataset/DataSource.h"
#include "dataset/Dataset.h"

#include <QStringList>
#include <memory>

class Session;

// A query of its own with the data source that shows it, for a pick list or a grid that
// adopts the source once the query opened. Until then the caller holds both: a query that
// fails to open goes with its source, and the box keeps the list it had.
inline std::unique_ptr<DataSource> sourceRequete(Session* session, const QStringList& sql)
{
    auto source = std::make_unique<DataSource>();
    auto* ds = new Dataset(session, source.get());
    ds->setSql(sql);
    source->setDataset(ds);
    return source;
}
