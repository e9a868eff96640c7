#pragma once

#include <QObject>

// The report data module: the report pipelines and their parameters will live here. It is
// created after the data module and before the main window, and lives until the end.
class TqzRptDM : public QObject
{
    Q_OBJECT
public:
    explicit TqzRptDM(QObject* parent = nullptr) : QObject(parent)
    {
        setObjectName(QStringLiteral("qzRptDM"));
    }
};
