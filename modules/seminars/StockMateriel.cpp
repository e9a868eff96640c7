#include "StockMateriel.h"

#include "Catalogue.h"
#include "Dialogs.h"
#include "TqzDM.h"

StockMateriel::StockMateriel(TqzDM* dm) : dm(dm) {}

int StockMateriel::LireStock(const QString& designation)
{
    try {
        dm->NouvelleRequete();
        Dataset* q = dm->MaRequete;
        dm->RemplacerSQL(q, QStringLiteral("Select \"QuantiteEnStock\" From \"tblMaterielPedagogique\""),
                         QStringLiteral("Where \"Designation\" = :Designation"));
        q->setParam(QStringLiteral("Designation"), designation);
        q->open();
        if (q->isEmpty()) return 0;
        const QVariant v = q->value(QStringLiteral("QuantiteEnStock"));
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
        cmd.setSql({QStringLiteral("UPDATE \"VueMaterielPedagogique\" SET \"QuantiteEnStock\" = \"QuantiteEnStock\" - 1"),
                    QStringLiteral("WHERE \"Designation\" = :Designation AND \"QuantiteEnStock\" > 0")});
    else
        cmd.setSql({QStringLiteral("UPDATE \"VueMaterielPedagogique\" SET \"QuantiteEnStock\" = \"QuantiteEnStock\" + 1"),
                    QStringLiteral("WHERE \"Designation\" = :Designation")});
    cmd.setParam(QStringLiteral("Designation"), designation);
    qint64 changed = 0;
    try {
        changed = cmd.exec();
        dm->ValiderTransaction();
    } catch (const fb::Error& e) {
        try {
            dm->AnnulerTransaction();
        } catch (const fb::Error&) {
            // the connection itself is gone: the next command will say so
        }
        if (e.isConflict())
            Dialogs::message(tr("The stock of \"%1\" is being changed on another workstation. "
                                "Nothing was changed; try again in a moment.")
                                 .arg(designation) +
                             QStringLiteral("\n\n") + e.text());
        else
            Dialogs::message(cat::strException);
        return Resultat::Echec;
    }
    if (sens == Sens::Prendre && changed == 0) return Resultat::StockEpuise;
    return Resultat::Fait;
}
