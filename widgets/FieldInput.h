#pragma once

#include "dataset/Field.h"

#include <QValidator>

class QLineEdit;

// What a number box lets the user type: digits, a sign in front, and for columns with
// decimals the decimal separator of the user's language (a comma in French; the point is
// read too) and its group separators. Letters never go in. What is typed is read by the
// dataset when it is stored (an incomplete "-" is refused there, with its field named).
class NumberValidator : public QValidator
{
    Q_OBJECT
public:
    NumberValidator(bool decimals, QObject* parent);
    void setDecimals(bool decimals) { m_decimals = decimals; }
    State validate(QString& input, int& pos) const override;

private:
    bool m_decimals;
};

// Makes a line edit over `f` take no more than the field can store: a text column's length
// (so the engine never truncates), a number column's characters (NumberValidator).
void fitToField(QLineEdit* edit, const Field& f);
