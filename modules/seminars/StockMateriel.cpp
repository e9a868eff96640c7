/*
 * Reads and moves the stock of pedagogical material by designation. LireStock sums a designation's
 * rows in a query of its own. ModifierStock runs the shared command MonSQL with one of the two
 * statements below, commits, and retries update conflicts before reporting through echec.
 */
#include "StockMateriel.h"

#include "Catalogue.h"
#include "Dialogs.h"
#include "TqzDM.h"

StockMateriel::StockMateriel(TqzDM* dm) : dm(dm) {}

int StockMateriel::LireStock(const QString& designation)
{
    try {
        Dataset q(dm->qzDatabase());
        // SUM without GROUP BY returns one row even when nothing matches. Stocks 2 and 3 give 5,
        // while no row gives null and therefore 0.
        q.setSql({QStringLiteral("Select Sum(\"QuantiteEnStock\") As \"QuantiteEnStock\" "
                                 "From \"tblMaterielPedagogique\""),
                  QStringLiteral("Where \"Designation\" = :Designation")});
        q.setParam(QStringLiteral("Designation"), designation);
        q.open();
        if (q.isEmpty()) return 0;
        const QVariant v = q.value(QStringLiteral("QuantiteEnStock"));
        return v.isNull() ? 0 : v.toInt();
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
        return 0;
    }
}

StockMateriel::Resultat StockMateriel::ModifierStock(const QString& designation, Sens sens)
{
    SqlCommand& cmd = dm->MonSQL;
    if (sens == Sens::Prendre)
        cmd.setSql(sqlPrendre());
    else
        cmd.setSql(sqlRendre());
    cmd.setParam(QStringLiteral("Designation"), designation);
    qint64 changed = 0;
    // The movement is relative (stock - 1, stock + 1): when another workstation's movement on
    // the same row was committed while this one waited for it, running it again on the row
    // as it now is gives the right stock (and finds the last unit gone). A row still locked
    // after the lock time-out is told instead.
    constexpr int essais = 3;
    // With essais = 3, update conflicts on tries 1 and 2 rerun the command and one on try 3 goes
    // to echec. Any other error goes there at once.
    for (int essai = 1;; ++essai) {
        try {
            changed = cmd.exec();
            dm->ValiderTransaction();
            break;
        } catch (const fb::Error& e) {
            try {
                // The rollback comes before any retry or report, so each try starts from a fresh
                // transaction.
                dm->AnnulerTransaction();
            } catch (const fb::Error&) {
                // the connection itself is gone: the next command will say so
            }
            if (e.isUpdateConflict() && essai < essais) continue;
            return echec(designation, e);
        }
    }
    // exec returns the number of rows changed. Zero on a take returns StockEpuise without a
    // message.
    if (sens == Sens::Prendre && changed == 0) return Resultat::StockEpuise;
    if (sens == Sens::Rendre && changed == 0) {
        Dialogs::message(texteRenduImpossible(designation));
        return Resultat::Echec;
    }
    return Resultat::Fait;
}

StockMateriel::Resultat StockMateriel::echec(const QString& designation, const fb::Error& e)
{
    {
        // A lock conflict is shown with the designation and the database's own text. A lost
        // connection gets its own text, and anything else gets strException.
        if (e.isConflict())
            Dialogs::message(tr("The stock of \"%1\" is being changed on another workstation. "
                                "Nothing was changed; try again in a moment.")
                                 .arg(designation) +
                             QStringLiteral("\n\n") + e.text());
        else
            Dialogs::message(e.isConnectionLost() ? Dataset::connectionLostText()
                                                  : cat::strException);
        return Resultat::Echec;
    }
}

QStringList StockMateriel::sqlRendre()
{
    return {QStringLiteral("UPDATE \"VueMaterielPedagogique\" SET \"QuantiteEnStock\" = "
                           "COALESCE(\"QuantiteEnStock\", 0) + 1"),
            QStringLiteral("WHERE \"NoReference\" = (SELECT FIRST 1 \"NoReference\" FROM "
                           "\"tblMaterielPedagogique\" "
                           "WHERE \"Designation\" = :Designation ORDER BY \"NoReference\")")};
}

QStringList StockMateriel::sqlPrendre()
{
    return {QStringLiteral("UPDATE \"VueMaterielPedagogique\" SET \"QuantiteEnStock\" = "
                           "\"QuantiteEnStock\" - 1"),
            QStringLiteral("WHERE \"NoReference\" = (SELECT FIRST 1 \"NoReference\" FROM "
                           "\"tblMaterielPedagogique\" "
                           "WHERE \"Designation\" = :Designation AND \"QuantiteEnStock\" > "
                           "0 ORDER BY \"NoReference\") "
                           "AND \"QuantiteEnStock\" > 0")};
}

QString StockMateriel::texteRenduImpossible(const QString& designation)
{
    return tr("The unit of \"%1\" cannot go back to stock: no material bears that designation "
              "any more. Nothing was changed.")
        .arg(designation);
}
