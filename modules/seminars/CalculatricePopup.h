#pragma once

#include <QFrame>
#include <QString>

class QLineEdit;

// The arithmetic of a pocket calculator, without any widget: keys come one at a time
// ('0'-'9', '.', '+', '-', '*', '/', '=', 'C' clear, '\b' erase the last digit) and are
// worked out left to right as typed, like the calculators the staff know.
class Calculatrice
{
public:
    void touche(QChar key);
    void touches(const QString& keys)
    {
        for (QChar c : keys)
            touche(c);
    }
    void demarrer(double value); // starts from a value, as if typed
    double valeur() const;       // the number shown
    QString affichage() const;   // the number shown, in the user's number format
    bool erreur() const { return m_erreur; }

private:
    void calculer();

    double m_acc = 0.0;
    QChar m_op;
    QString m_saisie = QStringLiteral("0"); // digits with '.' as decimal point
    bool m_nouvelle = true;                 // the next digit starts a new number
    bool m_erreur = false;                  // division by zero: only C goes on
};

// The pop-up calculator of a money row: opened seeded with the row's value, it hands back
// the result when the user presses OK or Enter, and nothing when closed otherwise.
class CalculatricePopup : public QFrame
{
    Q_OBJECT
public:
    explicit CalculatricePopup(QWidget* parent = nullptr);

    void ouvrir(double value, const QPoint& globalPos);
    Calculatrice& calculatrice() { return m_calc; }
    void touche(QChar key);
    void accepter();

signals:
    void valeurAcceptee(double value);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void afficher();

    Calculatrice m_calc;
    QLineEdit* m_ecran;
};
