#pragma once

#include "DataSource.h"

#include <QAbstractTableModel>
#include <QPointer>

// A Qt table model over the dataset of a data source, for grids and drop-down lists.
// Rows come from the dataset's open cursor as the view asks for them (canFetchMore /
// fetchMore); editing a cell makes its row current and sets the field, which puts the
// dataset into edit state; the view posts by moving to another row or through a navigator.
class DatasetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DatasetModel(DataSource* source, QObject* parent = nullptr);
    explicit DatasetModel(Dataset* ds, QObject* parent = nullptr);

    DataSource* source() const { return m_source; }
    Dataset* dataset() const { return m_source ? m_source->dataset() : nullptr; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // The text a cell shows for a value of a field, in the default locale (the active
    // language's): dates as dateText(), money with its decimals. Shared by grids, record
    // inspectors, printing and export.
    static QString displayText(const Field& f, const QVariant& v);
    // A date as the program shows it: "23 Nov 2026", "23 nov. 2026".
    static QString dateText(const QDate& d);
    static QString datePattern() { return QStringLiteral("d MMM yyyy"); }
    int columnOf(const QString& fieldName) const;

private:
    void bind(Dataset* ds);

    QPointer<DataSource> m_source;
    QPointer<Dataset> m_bound;
    QList<QMetaObject::Connection> m_conns;
    bool m_ownSource = false;
    bool m_inReset = false;
    bool m_fetching = false;
};
