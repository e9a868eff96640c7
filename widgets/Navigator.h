#pragma once

#include "dataset/DataSource.h"

#include <QWidget>
#include <functional>

class QToolButton;

// The record navigator: first, previous, next, last, insert, delete (with confirmation),
// edit, post, cancel, refresh. A refused post or delete shows the database's reason and
// leaves the record as it was, nothing typed lost.
class Navigator : public QWidget
{
    Q_OBJECT
public:
    enum Button
    {
        First,
        Prior,
        Next,
        Last,
        Insert,
        Delete,
        Edit,
        Post,
        Cancel,
        Refresh
    };
    Q_ENUM(Button)

    explicit Navigator(QWidget* parent = nullptr);
    void setDataSource(DataSource* src);
    DataSource* dataSource() const { return m_source; }
    QToolButton* button(Button b) const { return m_buttons[b]; }
    void setButtonVisible(Button b, bool visible);

    // Runs a button's action as a click would; false when refused or cancelled.
    bool trigger(Button b);
    // Called before an action; returning false cancels it.
    // The question asked before a delete, when the default one says too little (a delete
    // that takes other rows with it).
    std::function<QString()> deleteQuestionFor;
    std::function<bool(Button)> beforeAction;

    static QString deleteQuestion();

signals:
    void clicked(Navigator::Button b);

protected:
    void changeEvent(QEvent* e) override; // the hints follow the language

private:
    void applyTips();
    void updateButtons();
    void bindDataset(Dataset* ds);

    QPointer<DataSource> m_source;
    QPointer<Dataset> m_bound;
    QToolButton* m_buttons[Refresh + 1];
    QList<QMetaObject::Connection> m_conns;
};
