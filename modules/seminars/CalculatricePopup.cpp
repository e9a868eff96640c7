/*
 * Pairs a widget-free calculator with a pop-up keypad that drives it. Calculatrice keeps the
 * number being typed as text, the running total and the pending operator, and applies each
 * operator when the next one or = arrives, so 2+3*4= gives 20, not 14. The popup seeds it with a
 * value through ouvrir, sends each button's or key's characters to touche and redraws the screen
 * after each one. On OK or Enter it applies = and emits the result rounded to cents.
 */
#include "CalculatricePopup.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <cmath>

// Resetting first drops any pending operator or error and leaves m_nouvelle set, so the first
// digit typed replaces the seeded value.
void Calculatrice::demarrer(double value)
{
    *this = Calculatrice();
    m_saisie = QString::number(value, 'f', 2);
    // 12.50 shows as 12.5, 3.00 as 3
    while (m_saisie.contains(QLatin1Char('.')) &&
           (m_saisie.endsWith(QLatin1Char('0')) || m_saisie.endsWith(QLatin1Char('.'))))
        m_saisie.chop(1);
}

void Calculatrice::calculer()
{
    const double b = m_saisie.toDouble();
    if (m_op == QLatin1Char('+'))
        m_acc += b;
    else if (m_op == QLatin1Char('-'))
        m_acc -= b;
    else if (m_op == QLatin1Char('*'))
        m_acc *= b;
    else if (m_op == QLatin1Char('/')) {
        if (b == 0.0) {
            // The total and the typed text stay as they were; every key but C is ignored from now
            // on.
            m_erreur = true;
            return;
        }
        m_acc /= b;
    } else {
        // With no pending operator the typed number simply becomes the total; this is how the
        // first operator, or one pressed right after =, starts a chain.
        m_acc = b;
    }
    // Twelve significant digits: 2/3 leaves 0.666666666667.
    m_saisie = QString::number(m_acc, 'g', 12);
}

void Calculatrice::touche(QChar key)
{
    if (key == QLatin1Char('C') || key == QLatin1Char('c')) {
        *this = Calculatrice();
        return;
    }
    if (m_erreur) return;
    if (key.isDigit()) {
        // A lone 0 is replaced, so the 00 key on a fresh entry still shows 0 rather than 000.
        if (m_nouvelle || m_saisie == QLatin1String("0")) m_saisie.clear();
        m_nouvelle = false;
        m_saisie += key;
    } else if (key == QLatin1Char('.') || key == QLatin1Char(',')) {
        // A point that starts a number gives 0. rather than a bare point; ',' is taken the same
        // way because the text always keeps '.'.
        if (m_nouvelle) m_saisie = QStringLiteral("0");
        m_nouvelle = false;
        if (!m_saisie.contains(QLatin1Char('.'))) m_saisie += QLatin1Char('.');
    } else if (key == QLatin1Char('\b')) {
        // A result or seeded value cannot be erased digit by digit.
        if (m_nouvelle) return;
        m_saisie.chop(1);
        // Erasing the last digit, or everything but a minus sign, leaves 0 rather than an empty
        // entry.
        if (m_saisie.isEmpty() || m_saisie == QLatin1String("-")) m_saisie = QStringLiteral("0");
    } else if (QStringLiteral("+-*/").contains(key)) {
        // a second operator in a row only replaces the first
        if (!m_nouvelle || m_op.isNull()) calculer();
        m_op = key;
        m_nouvelle = true;
    } else if (key == QLatin1Char('=')) {
        // With nothing pending, = does nothing, so pressing it twice does not repeat the last
        // operation.
        if (m_op.isNull()) return;
        calculer();
        m_op = QChar();
        m_nouvelle = true;
    }
}

// 0.666666666667 gives 0.67; the error state gives 0.
double Calculatrice::valeur() const
{
    // money: cents are all a balance holds
    return m_erreur ? 0.0 : std::round(m_saisie.toDouble() * 100.0) / 100.0;
}

// The error state shows as E. Otherwise the internal '.' is swapped for the locale's decimal
// point, so 12.5 shows as 12,5 where a comma is used.
QString Calculatrice::affichage() const
{
    if (m_erreur) return QStringLiteral("E");
    QString s = m_saisie;
    s.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return s;
}

CalculatricePopup::CalculatricePopup(QWidget* parent) : QFrame(parent, Qt::Popup)
{
    setObjectName(QStringLiteral("CalculatricePopup"));
    setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);
    m_ecran = new QLineEdit(this);
    m_ecran->setObjectName(QStringLiteral("calcEcran"));
    m_ecran->setReadOnly(true);
    m_ecran->setAlignment(Qt::AlignRight);
    // Neither the screen nor the buttons take focus, so the popup keeps it and its keyPressEvent
    // receives every key.
    m_ecran->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(m_ecran, 0, 0, 1, 4);
    // shown glyph, key sent
    static const char* const keys[5][4][2] = {
        {{"C", "C"}, {"\u2190", "\b"}, {"\u00f7", "/"}, {"\u00d7", "*"}},
        {{"7", "7"}, {"8", "8"}, {"9", "9"}, {"\u2212", "-"}},
        {{"4", "4"}, {"5", "5"}, {"6", "6"}, {"+", "+"}},
        {{"1", "1"}, {"2", "2"}, {"3", "3"}, {"=", "="}},
        {{"0", "0"}, {".", "."}, {"00", "00"}, {"OK", ""}},
    };
    // Grid row 0 holds the screen, so keypad row r goes on row r + 1.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) {
            auto* b = new QPushButton(QString::fromUtf8(keys[r][c][0]), this);
            b->setFocusPolicy(Qt::NoFocus);
            b->setMinimumWidth(34);
            const QString sent = QString::fromLatin1(keys[r][c][1]);
            // Only the OK key sends nothing; it accepts instead of typing.
            if (sent.isEmpty()) {
                b->setObjectName(QStringLiteral("calcOK"));
                connect(b, &QPushButton::clicked, this, &CalculatricePopup::accepter);
            } else {
                // The point key shows the locale's separator but still sends '.'.
                if (sent == QLatin1String(".")) b->setText(QLocale().decimalPoint());
                connect(b, &QPushButton::clicked, this, [this, sent] {
                    // A key that sends several characters, as 00 does, types them one after
                    // another.
                    for (QChar k : sent)
                        m_calc.touche(k);
                    afficher();
                });
            }
            grid->addWidget(b, r + 1, c);
        }
    afficher();
}

void CalculatricePopup::ouvrir(double value, const QPoint& globalPos)
{
    m_calc.demarrer(value);
    afficher();
    move(globalPos);
    show();
    setFocus();
}

void CalculatricePopup::touche(QChar key)
{
    m_calc.touche(key);
    afficher();
}

void CalculatricePopup::accepter()
{
    // = applies any pending operator first, so 5+3 then OK gives 8; after a division by zero the
    // popup stays open.
    m_calc.touche(QLatin1Char('='));
    afficher();
    if (m_calc.erreur()) return; // a division by zero is no balance
    const double v = m_calc.valeur();
    // The popup hides before the value is handed out.
    hide();
    emit valeurAcceptee(v);
}

void CalculatricePopup::afficher()
{
    m_ecran->setText(m_calc.affichage());
}

void CalculatricePopup::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accepter();
        return;
    case Qt::Key_Escape:
        // Escape hides without emitting, so the row keeps its value.
        hide();
        return;
    case Qt::Key_Backspace:
        touche(QLatin1Char('\b'));
        return;
    case Qt::Key_Delete:
        touche(QLatin1Char('C'));
        return;
    default:
        break;
    }
    const QString t = e->text();
    // Characters the keypad understands go straight to touche; any other key falls through to
    // QFrame.
    if (t.size() == 1 && (t.at(0).isDigit() || QStringLiteral(".,+-*/=Cc").contains(t.at(0)))) {
        touche(t.at(0));
        return;
    }
    // A locale separator that is neither '.' nor ',' still types a point.
    if (t == QLocale().decimalPoint()) {
        touche(QLatin1Char('.'));
        return;
    }
    QFrame::keyPressEvent(e);
}
