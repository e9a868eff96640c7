#pragma once

#include <QDate>
#include <QWidget>

class QLineEdit;
class QToolButton;
class QCalendarWidget;

// A date picker that may be left empty: empty text means no date. The date is shown as grids
// show it ("23 Nov 2026", in the active language); typed text is read in that form, the
// locale's short date format or ISO; the button drops a calendar down.
class DateEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged USER true)
public:
    explicit DateEdit(QWidget* parent = nullptr);

    QDate date() const; // invalid when empty or unreadable
    void setDate(const QDate& d);
    void clear() { setDate(QDate()); }
    bool isEmpty() const;
    QString text() const;
    void setText(const QString& text);
    QLineEdit* lineEdit() const { return m_edit; }
    // Text of a date as the picker shows it.
    static QString format(const QDate& d);
    static QDate parse(const QString& text);

signals:
    void dateChanged(const QDate& d);
    // The user changed the date (typing finished or a day picked); not on setDate().
    void dateEdited(const QDate& d);
    // The calendar is about to drop down.
    void dropDown();
    // The calendar closed, with a day picked or not.
    void closeUp(bool accepted);

public slots:
    void showCalendar();

protected:
    // A new locale (language switch): the date is shown in its format.
    void changeEvent(QEvent* e) override;

private:
    void commitText();
    void showDate(const QDate& d);

    QLineEdit* m_edit;
    QToolButton* m_button;
    QDate m_date;
    QString m_shown; // the text last shown for m_date (anything else was typed)
};

struct Periode;

// How a list treats a period with no date at all.
enum class BornesPeriode
{
    Ouvertes,  // both may be left empty: no bound, every row
    AuMoinsUne // at least one date is asked for ("Please enter a date")
};

// Reads the period of two pickers into `periode`. Tells the user and returns false, leaving
// `periode` as it was, when a picker holds a text that is no date, when the end is before the
// start, or when no date is given and `bornes` asks for one: nothing is to be listed then.
bool lirePeriode(const DateEdit* debut, const DateEdit* fin, Periode* periode,
                 BornesPeriode bornes = BornesPeriode::Ouvertes);
