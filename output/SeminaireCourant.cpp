/*
 * Reads the seminar list's current row for pages (number, code, name, start date) and builds the
 * label printed titles use. The dataset's row, post and open signals are relayed as changed() so
 * readers refresh.
 */
#include "SeminaireCourant.h"

#include "OutputTexts.h"
#include "dataset/Dataset.h"

#include <QStringList>

SeminaireCourant::SeminaireCourant(Dataset* seminaires, QObject* parent)
    : QObject(parent), m_seminaires(seminaires)
{
    connect(seminaires, &Dataset::currentRowChanged, this, &SeminaireCourant::changed);
    // A new seminar gets its number only once posted, so readers of numero() must hear of it then.
    connect(seminaires, &Dataset::posted, this, &SeminaireCourant::changed);
    connect(seminaires, &Dataset::opened, this, &SeminaireCourant::changed);
}

QVariant SeminaireCourant::valeur(const char* field) const
{
    Dataset* ds = m_seminaires;
    // A deleted, closed or rowless dataset gives a null value, which numero() turns into -1.
    if (!ds || !ds->isActive() || ds->currentRow() < 0) return QVariant();
    return ds->value(QString::fromLatin1(field));
}

int SeminaireCourant::numero() const
{
    const QVariant v = valeur("NoSeminaire");
    return v.isNull() ? -1 : v.toInt();
}

QString SeminaireCourant::codeCours() const
{
    return valeur("CodeCours").toString().trimmed();
}

QString SeminaireCourant::nomCours() const
{
    return valeur("NomCours").toString();
}

QDate SeminaireCourant::dateDebut() const
{
    return valeur("DateDebut").toDate();
}

QString SeminaireCourant::libelle() const
{
    return libelle(numero(), codeCours(), dateDebut());
}

QString SeminaireCourant::libelle(int numero, const QString& codeCours, const QDate& debut)
{
    if (numero < 0) return QString();
    QStringList parts;
    if (!codeCours.isEmpty()) parts << codeCours;
    if (debut.isValid()) parts << outtext::titleDate(debut);
    // Number 5 with neither a code nor a valid date gives "seminar 5"; with code "SQL-201" alone,
    // just "SQL-201".
    return parts.isEmpty() ? tr("seminar %1").arg(numero) : parts.join(QStringLiteral(", "));
}
