#pragma once

#include <QVariant>
#include <functional>

class Dataset;
class QTextDocument;

// Mail merge of a certificate: every merge field of a document takes the value of the column
// of the same name (letter case ignored) of a record.
namespace fusion {

// Fills every merge field with valueOf(name): empty when the column is missing or null, a
// picture as the picture, a rich text (HTML) with its character formatting, anything else as
// its text. The lines of a value become line breaks inside the field's paragraph, so the
// field stays one and fills again on the next record. Laid out once, at the end.
void fusionner(QTextDocument* doc, const std::function<QVariant(const QString&)>& valueOf);

// The value of column `name` of `row` of `ds`, the name matched whatever its letter case;
// invalid when there is no such column or row.
QVariant valeur(const Dataset* ds, int row, const QString& name);

} // namespace fusion
