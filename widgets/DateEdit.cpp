/*
 * Implements a line edit with a drop-down button that holds an optional date. Typed text is read
 * by parse() when editing finishes, or at once when the text is emptied; setDate() then stores the
 * date and emits dateChanged, and commitText() also emits dateEdited, as a day picked in the
 * calendar does. showDate() writes the text with signals blocked and keeps it in m_shown, so a
 * locale change reformats only text the user has not touched. lirePeriode() reads two pickers into
 * a Periode and refuses text that gave no date.
 */
#include "DateEdit.h"

#include "Catalogue.h"
#include "Dialogs.h"
#include "dataset/DatasetModel.h"
#include "dataset/Periode.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

DateEdit::DateEdit(QWidget* parent) : QWidget(parent)
{
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    m_edit = new QLineEdit(this);
    m_edit->setClearButtonEnabled(true);
    // the form a date is typed in, in the words of the active language ("j mmm aaaa")
    m_edit->setPlaceholderText(tr("d mmm yyyy"));
    m_button = new QToolButton(this);
    m_button->setArrowType(Qt::DownArrow);
    m_button->setFocusPolicy(Qt::NoFocus);
    lay->addWidget(m_edit, 1);
    lay->addWidget(m_button);
    setFocusProxy(m_edit);
    connect(m_edit, &QLineEdit::editingFinished, this, &DateEdit::commitText);
    // Committing here only when the text has become empty while a date is held lets the clear
    // button, or deleting every character, drop the date without waiting for focus to leave;
    // showDate blocks this signal, so showing an empty date does not trigger it.
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty() && m_date.isValid()) commitText(); // the clear button
    });
    connect(m_button, &QToolButton::clicked, this, &DateEdit::showCalendar);
}

QString DateEdit::format(const QDate& d)
{
    return DatasetModel::dateText(d);
}

QDate DateEdit::parse(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return QDate();
    // The readings are tried in order and the first valid one wins: the grid's pattern, the
    // locale's short format, ISO, then the locale's long format.
    QDate d = QLocale().toDate(t, DatasetModel::datePattern());
    if (!d.isValid()) d = QLocale().toDate(t, QLocale::ShortFormat);
    if (!d.isValid()) d = QDate::fromString(t, Qt::ISODate);
    if (!d.isValid()) d = QLocale().toDate(t, QLocale::LongFormat);
    // two-digit years read as this century
    if (d.isValid() && d.year() < 1930) d = d.addYears(100);
    return d;
}

QDate DateEdit::date() const
{
    return m_date;
}

bool DateEdit::isEmpty() const
{
    return !m_date.isValid();
}

QString DateEdit::text() const
{
    return m_edit->text();
}

void DateEdit::setText(const QString& text)
{
    m_edit->setText(text);
    commitText();
}

void DateEdit::showDate(const QDate& d)
{
    m_shown = format(d);
    // Blocking signals keeps the textChanged handler from committing the text being shown.
    m_edit->blockSignals(true);
    m_edit->setText(m_shown);
    m_edit->blockSignals(false);
}

void DateEdit::changeEvent(QEvent* e)
{
    // a text being typed stays as typed
    if (e->type() == QEvent::LocaleChange && m_edit->text() == m_shown) showDate(m_date);
    if (e->type() == QEvent::LanguageChange) m_edit->setPlaceholderText(tr("d mmm yyyy"));
    QWidget::changeEvent(e);
}

void DateEdit::setDate(const QDate& d)
{
    // Every invalid date becomes a null QDate, so all empty values compare equal to m_date.
    const QDate nd = d.isValid() ? d : QDate();
    showDate(nd);
    if (nd == m_date) return;
    m_date = nd;
    emit dateChanged(m_date);
}

void DateEdit::commitText()
{
    const QDate d = parse(m_edit->text());
    if (!m_edit->text().trimmed().isEmpty() && !d.isValid()) {
        // unreadable: show the last good value again
        showDate(m_date);
        return;
    }
    // The same date leaves the text as typed (an ISO entry stays in ISO form) and emits nothing.
    if (d == m_date) return;
    setDate(d);
    emit dateEdited(m_date);
}

void DateEdit::showCalendar()
{
    emit dropDown();
    QMenu menu(this);
    auto* cal = new QCalendarWidget(&menu);
    // An empty picker opens the calendar on today.
    cal->setSelectedDate(m_date.isValid() ? m_date : QDate::currentDate());
    auto* act = new QWidgetAction(&menu);
    act->setDefaultWidget(cal);
    menu.addAction(act);
    bool picked = false;
    // A click both stores the day and closes the menu; picked records it for closeUp, sent once
    // exec() returns.
    connect(cal, &QCalendarWidget::clicked, &menu, [&](const QDate& d) {
        picked = true;
        setDate(d);
        emit dateEdited(d);
        menu.close();
    });
    menu.exec(mapToGlobal(QPoint(0, height())));
    emit closeUp(picked);
}

bool lirePeriode(const DateEdit* cboDebut, const DateEdit* cboFin, Periode* periode,
                 BornesPeriode bornes)
{
    // Presence is judged by the text, while the dates used are the committed ones, so text that
    // gave no date is told apart from an empty picker.
    const bool hasD = !cboDebut->text().trimmed().isEmpty();
    const bool hasF = !cboFin->text().trimmed().isEmpty();
    const QDate d = cboDebut->date(), f = cboFin->date();
    if (!hasD && !hasF && bornes == BornesPeriode::AuMoinsUne) {
        Dialogs::message(cat::strPromptDate);
        return false;
    }
    // a text that reads as no date is refused rather than taken for an open bound
    if ((hasD && !d.isValid()) || (hasF && !f.isValid()) || !Periode::enOrdre(d, f)) {
        Dialogs::message(cat::strDateInvalide);
        return false;
    }
    *periode = {hasD ? d : QDate(), hasF ? f : QDate()};
    return true;
}
