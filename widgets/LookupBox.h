#pragma once

#include "FieldLink.h"

#include <QComboBox>
#include <QPointer>

class DatasetModel;

// A drop-down list whose entries come from a list data source (one of its fields) or from
// fixed items. Optionally data-aware: bound to a field, it shows the field's value and a
// choice writes it. Signals the moments pages hook into: entered (focus comes in: a page
// narrows the list), aboutToPopup (a page re-reads the list), closeUp (the list closed, with
// or without a choice: a page widens the list again).
class LookupBox : public QComboBox
{
    Q_OBJECT
public:
    explicit LookupBox(QWidget* parent = nullptr);
    ~LookupBox() override;

    // A list source with no parent (a scratch query) is adopted and deleted when replaced.
    void setListSource(DataSource* src, const QString& listField);
    DataSource* listSource() const { return m_listSource; }
    void setItems(const QStringList& items);
    void setDataField(DataSource* src, const QString& field);
    FieldLink* link() const { return m_link; }

    // The shown text (typed or chosen).
    QString value() const { return currentText(); }
    void setValue(const QString& v);

    // The user chose `text` other than from the drop-down list (a type-ahead's pop-up): the
    // same as choosing it there: valueChosen, then closeUp with a choice.
    void choose(const QString& text);

    QSize minimumSizeHint() const override;
    void showPopup() override;
    void hidePopup() override;

signals:
    void entered();
    void aboutToPopup();
    void closeUp(bool withChoice);
    // The user chose or typed a value.
    void valueChosen(const QString& value);

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    void load();

    DataSource* m_listSource = nullptr;
    QPointer<DataSource> m_adopted;
    DatasetModel* m_listModel = nullptr;
    QString m_listField;
    FieldLink* m_link = nullptr;
    bool m_chosen = false;
    bool m_popupOpen = false;
};

// A pick box: a look-up box whose text may also be typed.
class PickBox : public LookupBox
{
    Q_OBJECT
public:
    explicit PickBox(QWidget* parent = nullptr);
};
