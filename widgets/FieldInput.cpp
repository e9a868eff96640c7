/*
 * Limits what a number line edit accepts, and fits line edits to their field. validate first
 * checks the text character by character: it allows digits, spaces, one leading sign and, for
 * decimal columns, separators. It then tries to read the whole text, so that a finished number is
 * told apart from one still being typed. fitToField sets the length limit and adds, reuses or
 * removes a NumberValidator owned by the edit.
 */
#include "FieldInput.h"

#include <QLineEdit>
#include <QLocale>

NumberValidator::NumberValidator(bool decimals, QObject* parent)
    : QValidator(parent), m_decimals(decimals)
{
}

QValidator::State NumberValidator::validate(QString& input, int&) const
{
    // read in the language the program shows numbers in, whatever it was when made
    const QLocale loc;
    bool digits = false, point = false;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        const QString one(c);
        if (c.isDigit()) {
            digits = true;
            continue;
        }
        // Spaces are allowed anywhere, including the two non-breaking kinds, since a typed or
        // pasted number may carry them between digit groups.
        if (c.isSpace() || c == QChar(0x00a0) || c == QChar(0x202f)) continue;
        if (c == QLatin1Char('-') || c == QLatin1Char('+') || one == loc.negativeSign() ||
            one == loc.positiveSign()) {
            // a sign leads the number
            if (digits || point || !input.left(i).trimmed().isEmpty()) return Invalid;
            continue;
        }
        // separators: whether they make a number is the reading's business
        if (m_decimals && (one == loc.decimalPoint() || one == loc.groupSeparator() ||
                           c == QLatin1Char('.') || c == QLatin1Char(','))) {
            point = true;
            continue;
        }
        return Invalid;
    }
    // With no digit yet (empty, "-", ","), the text may still become a number, so it is not
    // refused.
    if (!digits) return Intermediate;
    QString t = input;
    t.remove(QChar(0x00a0)).remove(QChar(0x202f));
    bool ok = false;
    if (m_decimals) {
        (void)loc.toDouble(t, &ok);
        // Falls back to the C locale, so a point is still read under a comma locale: "1.5" under
        // French.
        if (!ok) (void)QLocale::c().toDouble(t, &ok);
    } else {
        (void)loc.toLongLong(t.trimmed(), &ok);
        // The plain C reading is also tried, for a number the locale reading refused.
        if (!ok) (void)t.trimmed().toLongLong(&ok);
    }
    return ok ? Acceptable : Intermediate;
}

void fitToField(QLineEdit* edit, const Field& f)
{
    const bool text = f.type == fb::Column::Text && f.role == Field::Data && f.maxChars > 0;
    // Text columns are limited to their size. Every other field gets back QLineEdit's default
    // limit of 32767.
    edit->setMaxLength(text ? f.maxChars : 32767);
    // Only a NumberValidator that is a direct child of this edit is reused, so calling this again
    // after the field changes does not stack validators.
    auto* number = edit->findChild<NumberValidator*>(QString(), Qt::FindDirectChildrenOnly);
    if (f.isNumeric() && f.role == Field::Data) {
        const bool decimals = f.type == fb::Column::Decimal || f.type == fb::Column::Float;
        if (!number) number = new NumberValidator(decimals, edit);
        number->setDecimals(decimals);
        if (edit->validator() != number) edit->setValidator(number);
    } else if (number && edit->validator() == number) {
        edit->setValidator(nullptr);
    }
}
