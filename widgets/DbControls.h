#pragma once

#include "DateEdit.h"
#include "FieldLink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTime>

// Edit controls bound to one field of a data source's current row. Each shows the value on
// every row change and writes it back when the user finishes an edit.

class DbEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit DbEdit(QWidget* parent = nullptr);
    void bind(DataSource* src, const QString& field);
    FieldLink* link() const { return m_link; }

private:
    FieldLink* m_link;
};

class DbMemo : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit DbMemo(QWidget* parent = nullptr);
    void bind(DataSource* src, const QString& field);
    FieldLink* link() const { return m_link; }

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    FieldLink* m_link;
};

// Stores checkedValue ("O") when checked and uncheckedValue ("N") when cleared.
class DbCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit DbCheckBox(QWidget* parent = nullptr);
    void bind(DataSource* src, const QString& field);
    void setValues(const QVariant& checked, const QVariant& unchecked);
    FieldLink* link() const { return m_link; }
    static bool isChecked(const QVariant& v, const QVariant& checkedValue);

private:
    FieldLink* m_link;
    QVariant m_checked = QStringLiteral("O"), m_unchecked = QStringLiteral("N");
};

class DbDateEdit : public DateEdit
{
    Q_OBJECT
public:
    explicit DbDateEdit(QWidget* parent = nullptr);
    void bind(DataSource* src, const QString& field);
    FieldLink* link() const { return m_link; }

private:
    FieldLink* m_link;
};

// A time box that may be left empty (no time): "9:30", "09:30", "0930", "9h30" and "9" are
// read; the time is shown as HH:mm.
class DbTimeEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit DbTimeEdit(QWidget* parent = nullptr);
    void bind(DataSource* src, const QString& field);
    FieldLink* link() const { return m_link; }
    QTime time() const { return parse(text()); } // invalid when empty or unreadable
    void setTime(const QTime& t);
    static QTime parse(const QString& text);

private:
    QVariant typedValue() const;

    FieldLink* m_link;
};

class DbNumberEdit : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit DbNumberEdit(QWidget* parent = nullptr);
    void bind(DataSource* src, const QString& field);
    FieldLink* link() const { return m_link; }

private:
    FieldLink* m_link;
    bool m_loading = false;
    bool m_dirty = false; // the user changed the value since it was loaded
};

// A drop-down of a few coded values: it shows each code's name and stores the code. A stored
// code that has no name here shows as it is, until the user chooses one.
class DbChoiceBox : public QComboBox
{
    Q_OBJECT
public:
    struct Choice
    {
        QVariant code;
        QString name;
    };
    explicit DbChoiceBox(QWidget* parent = nullptr);
    void bind(DataSource* src, const QString& field);
    void setChoices(const QList<Choice>& choices);
    FieldLink* link() const { return m_link; }

private:
    void load();
    FieldLink* m_link;
};
