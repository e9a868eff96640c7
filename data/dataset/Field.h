#pragma once

#include "fb/Statement.h"

#include <QPointer>
#include <QString>

class Dataset;

// One column a dataset exposes: a column of its SELECT, a lookup or a calculated field.
struct Field
{
    enum Role
    {
        Data,
        Lookup,
        Calculated
    };
    QString name;
    Role role = Data;
    fb::Column::Kind type = fb::Column::Text;
    int scale = 0;
    int length = 0;   // bytes, as the server describes text columns
    int maxChars = 0; // characters a text column holds; 0 when not a text column
    QString origin;   // table column it comes from (Data), empty for expressions
    QString relation; // table or view it comes from
    bool writable = false;
    bool visible = true;
    QString label;        // heading shown in grids; the name when empty
    int displayWidth = 0; // characters; 0 = decided by the view

    // Lookup: shows lookupResult of the row of lookupDataset whose lookupKey equals keyField.
    QString keyField;
    QPointer<Dataset> lookupDataset;
    QString lookupKey;
    QString lookupResult;

    QString heading() const { return label.isEmpty() ? name : label; }
    bool isNumeric() const
    {
        return type == fb::Column::Integer || type == fb::Column::BigInt ||
               type == fb::Column::Decimal || type == fb::Column::Float;
    }
};
