#pragma once

#include "DbControls.h"
#include "FieldLink.h"

#include <QPointer>
#include <QScrollArea>

class QGridLayout;
class QLabel;
class QToolButton;
class LookupBox;

// One row of a record inspector: a label and an editor bound to a field of the current row.
class InspectorRow : public QObject
{
    Q_OBJECT
public:
    enum Kind
    {
        Text,
        Lookup,
        PopupGrid,
        CheckBox,
        Memo,
        Date,
        Time,
        Currency,
        Choice // a few coded values, each shown by its name (setRowChoices)
    };
    Q_ENUM(Kind)

    Kind kind() const { return m_kind; }
    QString fieldName() const { return m_field; }
    QWidget* editor() const { return m_editor; }
    QLabel* label() const { return m_label; }
    QToolButton* button() const { return m_button; }
    FieldLink* link() const;
    // The shown text of the editor (what the user sees in the row).
    QString text() const;
    // For look-up and pop-up grid rows: the list the row offers.
    LookupBox* lookupBox() const;
    void setCaption(const QString& caption);

private:
    friend class RecordInspector;
    InspectorRow(QObject* parent) : QObject(parent) {}
    Kind m_kind = Text;
    QString m_field;
    QLabel* m_label = nullptr;
    QWidget* m_editor = nullptr;
    QToolButton* m_button = nullptr;
    QWidget* m_cell = nullptr; // what sits beside the label: the editor, or it and its button
};

// The record inspector: the fields of the current row of a data source as labelled rows
// (text, look-up, pop-up grid, check box, memo, date, time, currency). Rows may carry a
// button; look-up rows report when their list opens and closes.
class RecordInspector : public QScrollArea
{
    Q_OBJECT
    Q_PROPERTY(int dividerPos READ dividerPos WRITE setDividerPos)
public:
    explicit RecordInspector(QWidget* parent = nullptr);

    void setDataSource(DataSource* src);
    DataSource* dataSource() const { return m_source; }

    // Adds a row named `name` (its objectName) for `field`. Look-up rows take their list from
    // the field's lookup definition unless setRowList() gives another.
    InspectorRow* addRow(const QString& name, const QString& field, const QString& caption,
                         InspectorRow::Kind kind = InspectorRow::Text, bool withButton = false);
    void setRowList(const QString& rowName, DataSource* list, const QString& listField,
                    const QStringList& popupColumns = {});
    // For a choice row: the codes it offers and the name each is shown by.
    void setRowChoices(const QString& rowName, const QList<DbChoiceBox::Choice>& choices);
    InspectorRow* row(const QString& name) const;
    QList<InspectorRow*> rows() const { return m_rows; }

    // Width of the label column in pixels.
    int dividerPos() const { return m_divider; }
    void setDividerPos(int px);

signals:
    void editButtonClicked(const QString& rowName);
    void popup(const QString& rowName);
    void closeUp(const QString& rowName, bool withChoice);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // Lays the rows out in one column, or in two when one column would need scrolling and two
    // have the width.
    void flow();
    void placeRows(int columns);
    int oneColumnHeight() const;

    QPointer<DataSource> m_source;
    QWidget* m_body;
    QGridLayout* m_grid;
    int m_columns = 1;
    bool m_flowQueued = false;
    QList<InspectorRow*> m_rows;
    int m_divider = 120;
};
