#pragma once

#include <QCoreApplication>
#include <QString>

class TqzDM;
namespace fb {
class Error;
}

// The stock of pedagogical material, read and moved one unit at a time. A material is known
// by its designation, and all rows bearing one designation are one stock: their units add
// up, a unit is taken from the first row that has one and given back to the first row.
//
// Each movement is one UPDATE relative to the stored value through MonSQL on the view
// VueMaterielPedagogique, committed at once; a failed movement rolls back only what is
// pending (every dataset post is committed when it returns, so nothing else is lost).
class StockMateriel
{
    Q_DECLARE_TR_FUNCTIONS(StockMateriel)
public:
    enum class Sens
    {
        Prendre,
        Rendre
    };
    enum class Resultat
    {
        Fait,        // the unit was taken or given back, and committed
        StockEpuise, // taking: no row with that designation had a unit left
        Echec        // the database refused; the message was shown, nothing changed
    };

    explicit StockMateriel(TqzDM* dm);
    virtual ~StockMateriel() = default;

    // Units in stock of the designation, all its rows together: 0 when no row, a null stock,
    // or a failure (shown as strException).
    virtual int LireStock(const QString& designation);

    // Takes one unit out or gives one back. Taking only touches rows whose stock is above
    // zero, so two workstations confirming the last unit at once cannot drive it below zero:
    // the second one finds nothing to take (StockEpuise). A lock conflict with another
    // workstation is told with the database's reason; any other failure shows strException.
    // Giving back fails (told) when no row bears the designation any more.
    Resultat ModifierStock(const QString& designation, Sens sens);

    // The give-back statement (parameter :Designation), for deletes that give units back in
    // their own transaction, and what is said when it finds no row.
    static QStringList sqlRendre();
    // The take statement (parameter :Designation): one unit from the first row that has one;
    // no row changed when none has (an import confirms in its own transaction with it).
    static QStringList sqlPrendre();
    static QString texteRenduImpossible(const QString& designation);

private:
    Resultat echec(const QString& designation, const fb::Error& e);

    TqzDM* dm;
};
