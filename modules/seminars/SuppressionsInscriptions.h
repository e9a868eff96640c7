#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>

class TqzDM;
class Dataset;

// What deleting a seminar, a company registration or a participant takes with it. Rows that
// belong to the deleted one go in the same transaction as the delete, and every unit of
// material a confirmed participant took goes back to stock: nothing is left behind that no
// list shows, and no unit is lost. Installed as the datasets' delete handlers; the class list
// follows every delete.
class SuppressionsInscriptions
{
    Q_DECLARE_TR_FUNCTIONS(SuppressionsInscriptions)
public:
    explicit SuppressionsInscriptions(TqzDM* dm);
    ~SuppressionsInscriptions(); // takes its handlers back

    // The questions the navigators ask before such a delete.
    static QString questionSeminaire();
    static QString questionEntreprise();

private:
    void avantSuppressionSeminaire(Dataset& seminaires);
    void avantSuppressionEntreprise(Dataset& entreprises);
    void avantSuppressionParticipant(Dataset& participants);
    // Gives back the units taken by the participants the WHERE line selects (its parameter
    // :No), in the pending write transaction.
    void rendreUnites(const QString& where, const QVariant& no);
    qint64 executer(const QStringList& sql, const QVariant& no);
    void suivreListeClasse();

    QPointer<TqzDM> dm;
};
