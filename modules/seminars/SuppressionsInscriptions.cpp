/*
 * Cascades deletes of seminars, company registrations and participants through hooks installed on
 * the data module's datasets. Before a row goes, its before-delete hook gives back the stock of
 * the confirmed participants concerned. It then deletes the dependent rows with the same :No
 * parameter, in the pending write transaction. After a company or participant delete, the class
 * list combo is read again. The hooks capture this, so the object must outlive them; the
 * destructor clears them while the data module still exists.
 */
#include "SuppressionsInscriptions.h"

#include "StockMateriel.h"
#include "TqzDM.h"
#include "dataset/SqlCommand.h"

SuppressionsInscriptions::SuppressionsInscriptions(TqzDM* dm) : dm(dm)
{
    dm->SeminairesDS->beforeDelete = [this](Dataset& d) { avantSuppressionSeminaire(d); };
    dm->EntrepriseDS->beforeDelete = [this](Dataset& d) { avantSuppressionEntreprise(d); };
    dm->ParticipantsDS->beforeDelete = [this](Dataset& d) { avantSuppressionParticipant(d); };
    // Only company and participant deletes refresh the class list; a seminar delete installs no
    // after-delete hook.
    dm->EntrepriseDS->afterDelete = [this](Dataset&) { suivreListeClasse(); };
    dm->ParticipantsDS->afterDelete = [this](Dataset&) { suivreListeClasse(); };
}

SuppressionsInscriptions::~SuppressionsInscriptions()
{
    // dm is a QPointer, so if the data module went first there are no datasets left to unhook.
    if (!dm) return;
    for (Dataset* ds : {dm->SeminairesDS, dm->EntrepriseDS, dm->ParticipantsDS}) {
        ds->beforeDelete = nullptr;
        ds->afterDelete = nullptr;
    }
}

QString SuppressionsInscriptions::questionSeminaire()
{
    return tr("Delete this seminar with its dates, its company registrations and their "
              "participants? Units of material taken go back to stock.");
}

QString SuppressionsInscriptions::questionEntreprise()
{
    return tr("Delete this company registration and its participants? Units of material taken "
              "go back to stock.");
}

qint64 SuppressionsInscriptions::executer(const QStringList& sql, const QVariant& no)
{
    SqlCommand cmd(dm->qzDatabase());
    cmd.setSql(sql);
    cmd.setParam(QStringLiteral("No"), no);
    return cmd.exec(); // pending: the delete commits it, or rolls it back
}

void SuppressionsInscriptions::rendreUnites(const QString& where, const QVariant& no)
{
    // read in the write transaction, rows locked: a confirmation made meanwhile on another
    // workstation is either seen here or waits for this delete
    Dataset pris(dm->qzDatabase());
    pris.setSql({QStringLiteral("SELECT \"NoParticipant\", \"MaterielPedagogique\" FROM "
                                "\"tblParticipants\""),
                 where + QStringLiteral(" AND \"Confirme\" = 1 AND \"Confirm\" = 'O' WITH LOCK")});
    pris.setParam(QStringLiteral("No"), no);
    pris.openForUpdate();
    pris.fetchAll();
    // Each locked row gives back one unit: two confirmed participants who took the same
    // designation make two return statements. Rows whose material is blank or only spaces give
    // nothing back.
    for (int r = 0; r < pris.rowCount(); ++r) {
        const QString materiel = pris.value(r, QStringLiteral("MaterielPedagogique")).toString();
        if (materiel.trimmed().isEmpty()) continue;
        SqlCommand cmd(dm->qzDatabase());
        cmd.setSql(StockMateriel::sqlRendre());
        cmd.setParam(QStringLiteral("Designation"), materiel);
        // A return statement that changes no row throws out of the before-delete hook, with a
        // message naming the material.
        if (cmd.exec() == 0) throw fb::Error(StockMateriel::texteRenduImpossible(materiel));
    }
}

void SuppressionsInscriptions::avantSuppressionParticipant(Dataset& p)
{
    const QVariant no = p.value(QStringLiteral("NoParticipant"));
    // A null number selects no participant, so the hook does nothing.
    if (no.isNull()) return;
    rendreUnites(QStringLiteral("WHERE \"NoParticipant\" = :No"), no);
}

void SuppressionsInscriptions::avantSuppressionEntreprise(Dataset& e)
{
    const QVariant no = e.value(QStringLiteral("NoEntreprise"));
    if (no.isNull()) return;
    // the participants list is brought to browse state first (a detail of this one)
    rendreUnites(QStringLiteral("WHERE \"NoEntreprise\" = :No"), no);
    // The participants are deleted only after their units were returned, because once their rows
    // are gone their material can no longer be read.
    executer({QStringLiteral("DELETE FROM \"tblParticipants\""),
              QStringLiteral("WHERE \"NoEntreprise\" = :No")},
             no);
}

void SuppressionsInscriptions::avantSuppressionSeminaire(Dataset& s)
{
    const QVariant no = s.value(QStringLiteral("NoSeminaire"));
    if (no.isNull()) return;
    const QString desEntreprises =
        QStringLiteral("WHERE \"NoEntreprise\" IN (SELECT \"NoEntreprise\" FROM \"tblEntreprise\" "
                       "WHERE \"NoSeminaire\" = :No)");
    // Order matters here. The participants are found through tblEntreprise, so their units are
    // returned and their rows deleted while the companies still exist. Absences are likewise found
    // through tblDetailSeminaire and go before the dates.
    rendreUnites(desEntreprises, no);
    executer({QStringLiteral("DELETE FROM \"tblParticipants\""), desEntreprises}, no);
    executer({QStringLiteral("DELETE FROM \"tblEntreprise\""),
              QStringLiteral("WHERE \"NoSeminaire\" = :No")},
             no);
    executer({QStringLiteral("DELETE FROM \"tblAbsencesParticipants\""),
              QStringLiteral("WHERE \"NoDetail\" IN (SELECT \"NoDetail\" FROM "
                             "\"tblDetailSeminaire\" WHERE \"NoSeminaire\" = :No)")},
             no);
    executer({QStringLiteral("DELETE FROM \"tblDetailSeminaire\""),
              QStringLiteral("WHERE \"NoSeminaire\" = :No")},
             no);
}

void SuppressionsInscriptions::suivreListeClasse()
{
    try {
        dm->RefreshCombo(dm->VueSeminaireDS);
    } catch (const fb::Error&) {
        // the delete is committed; the class list is read again at the next move
    }
}
