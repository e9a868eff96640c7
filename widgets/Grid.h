#pragma once

#include "GridModels.h"
#include "dataset/DataSource.h"
#include "dataset/DatasetModel.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QTableView;
class QLineEdit;
class GridFooter;

// The data grid: shows the dataset of a data source (replaceable at run time) through a lazy
// model, with a key column, sorting by a header click, an instant filter box, grouping by a
// column, footer totals and per-column edit buttons. The grid's current row and the dataset's
// current row follow each other.
class Grid : public QWidget
{
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    // A data source with no parent (a scratch query) is adopted: it lives as long as the grid
    // shows it and is deleted when the grid moves to another one.
    void setDataSource(DataSource* src);
    DataSource* dataSource() const { return m_source; }
    Dataset* dataset() const { return m_model->dataset(); }

    QTableView* view() const { return m_view; }
    DatasetModel* model() const { return m_model; }
    GridFilterProxy* proxy() const { return m_proxy; }
    GroupModel* groups() const { return m_groups; }

    // --- columns, by field name
    // The visible fields in this order; the others are hidden. Empty: every field.
    void setColumns(const QStringList& fields);
    void setColumnTitle(const QString& field, const QString& title);
    // Columns of the list left out of view until the user shows them from the headings' menu
    // (right click on a heading); the choice is remembered. What is printed and exported
    // follows what is shown.
    void setOptionalColumns(const QStringList& fields);
    bool isColumnHidden(const QString& field) const;
    void setColumnHidden(const QString& field, bool hidden);
    QString columnTitle(const QString& field) const;
    void setColumnWidth(const QString& field, int pixels);
    int columnWidth(const QString& field) const;
    // A column with an edit button ("..."), which emits editButtonClicked(field).
    void setColumnButton(const QString& field, bool on);
    // A flag column shown as a check box (checked for "O", or non-zero numbers).
    void setColumnCheckBox(const QString& field, bool on = true);
    bool isCheckBoxColumn(const QString& field) const { return m_checkColumns.contains(field); }
    QStringList visibleFields() const; // in screen order
    void setKeyField(const QString& field) { m_keyField = field; }
    QString keyField() const { return m_keyField; }
    QVariant keyValue() const;
    void setReadOnly(bool ro);

    // --- rows
    int currentRow() const; // dataset row, -1 when none
    void setCurrentRow(int datasetRow);
    void sortByField(const QString& field, Qt::SortOrder order = Qt::AscendingOrder);
    QString sortField() const;
    Qt::SortOrder sortOrder() const;
    void fetchAllRows();
    // True while sorting, filtering or grouping goes on between events.
    bool isBusy() const { return m_proxy->isBusy() || m_groups->isBusy(); }

    // --- instant filter
    void setFilterVisible(bool on);
    void setFilterText(const QString& text);
    QLineEdit* filterBox() const { return m_filter; }

    // --- grouping
    void setGroupField(const QString& field); // empty: none
    QString groupField() const;
    // Groups ordered by this field's value in each group's first row (a month's name ordered
    // by its date); empty: by the group field's own value.
    void setGroupOrderField(const QString& field);
    // A group row shows the sum of the field over its rows, under the field's column.
    void setGroupSum(const QString& field, bool on = true);
    QStringList groupSumFields() const { return m_groupSumFields; }
    // The sum of a group row (a row of view()->model()); 0 for any other row.
    double groupSumValue(int viewRow, const QString& field) const;
    QString groupSumText(int viewRow, const QString& field) const;

    // --- footer totals
    void setFooterSum(const QString& field, bool on = true);
    QStringList footerFields() const { return m_footerFields; }
    double footerValue(const QString& field) const;
    QString footerText(const QString& field) const;
    // A total of the field as the footer and the group rows show it ("1,250.00").
    QString totalText(const QString& field, double value) const;

signals:
    void currentRowChanged(int datasetRow);
    void clicked(int datasetRow, const QString& field);
    void doubleClicked(int datasetRow, const QString& field);
    void editButtonClicked(const QString& field);
    // The pick list of a lookup column opens (before its items are read), and closes; after a
    // choice the value is already in the row.
    void lookupPopup(const QString& field);
    void lookupCloseUp(const QString& field, bool withChoice);

protected:
    // A new locale (language switch): the cells show their dates and numbers in it.
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void buildModels();
    void setUpView();
    void connectView();
    void installDelegate(); // the in-place editors (GridEdit.cpp)
    void bind();
    void applyColumns();
    // Shares the view's width between the visible columns (GridColumns.cpp).
    void fitColumns();
    void watchColumnWidths();
    int contentWidth(int column) const; // the widest cell of the rows on screen
    void headingsMenu(const QPoint& at);
    QString widthKey(const QString& field) const;
    void syncFromDataset(int row);
    void viewRowChanged(const QModelIndex& cur, const QModelIndex& prev);
    int datasetRowOfView(int viewRow) const;
    int viewRowOfDataset(int dsRow) const;
    QString fieldAt(int column) const;
    void updateSpans();
    void updateSpansOnScreen();
    void applyGroupColumns();
    void updateFooter();
    void commitEditor();
    // The user changed the text of the open cell editor: the record goes into edit state.
    void cellEdited();
    // The cell editor closed with Escape: an edit it started and nothing else changed ends.
    void editorReverted();

    QTableView* m_view;
    QLineEdit* m_filter;
    GridFooter* m_footer;
    DatasetModel* m_model;
    GridFilterProxy* m_proxy;
    GroupModel* m_groups;
    QPointer<DataSource> m_source;
    QPointer<DataSource> m_adopted;
    QPointer<Dataset> m_bound; // the dataset whose signals this grid follows
    DataSource m_viewSource;   // what the model shows: follows m_source
    QStringList m_columns;
    QStringList m_optional;
    QSet<QString> m_shownOptional;
    QHash<QString, QString> m_titles;
    QHash<QString, int> m_widths;
    QSet<QString> m_buttons;
    QSet<QString> m_checkColumns;
    QStringList m_footerFields;
    mutable QHash<QString, double> m_footerSums;
    QString m_keyField;
    QString m_groupField;
    QString m_groupOrderField;
    QStringList m_groupSumFields;
    mutable QPointer<QWidget> m_editor; // the open in-place editor, if any
    mutable QPersistentModelIndex m_editorIndex;
    bool m_loadingEditor = false;   // the cell editor is being given the row's value
    bool m_cellStartedEdit = false; // the edit under way began with a key in a cell
    bool m_syncing = false;
    bool m_autoSized = false;
    bool m_fitting = false;      // the columns are being sized by the grid, not the user
    bool m_drawingWidth = false; // the user holds a heading's edge
    bool m_reapplyQueued = false;
    friend class GridFooter;
    friend class GridDelegate;
    friend class GridLookupCombo;
};
