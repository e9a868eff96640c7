/*
 * Builds the writer for an export format: Xlsx and Csv get their own writers, while Biff4 and any
 * other value get the Biff4 writer.
 */
#include "SheetWriter.h"

#include "Biff4Writer.h"
#include "CsvWriter.h"
#include "XlsxWriter.h"

std::unique_ptr<SheetWriter> SheetWriter::make(SheetFormat format)
{
    switch (format) {
    case SheetFormat::Xlsx:
        return std::make_unique<XlsxWriter>();
    case SheetFormat::Csv:
        return std::make_unique<CsvWriter>();
    case SheetFormat::Biff4:
        break;
    }
    return std::make_unique<Biff4Writer>();
}
