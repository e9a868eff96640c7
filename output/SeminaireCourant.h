#pragma once

#include <QDate>
#include <QObject>
#include <QPointer>

class Dataset;

// The current seminar: the current row of the seminar list, which the seminar record, its
// dates, its registrations and its class list follow. Pages read it here rather than from
// another page's controls, so what they use is what the list holds.
class SeminaireCourant : public QObject
{
    Q_OBJECT
public:
    explicit SeminaireCourant(Dataset* seminaires, QObject* parent = nullptr);

    // NoSeminaire, -1 when there is none (empty list, seminar never saved).
    int numero() const;
    QString codeCours() const;
    QString nomCours() const;
    QDate dateDebut() const;
    // The seminar as printed titles name it ("SQL-201, 23 Nov 2026"); empty when none.
    QString libelle() const;
    static QString libelle(int numero, const QString& codeCours, const QDate& debut);

signals:
    // Another seminar became current, or the current one got its number.
    void changed();

private:
    QVariant valeur(const char* field) const;

    QPointer<Dataset> m_seminaires;
};
