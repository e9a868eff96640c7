/*
 * Lists the merge fields offered with their translatable captions, works out a field's value for a
 * row of the class list, and feeds the field chooser. Most fields are plain columns read through
 * fusion::valeur. The hours attended are computed by a query over the seminar's dated days and the
 * participant's recorded absences. Captions are stored untranslated and translated only when
 * shown, under the "ChampsFusion" context. This lets ListeChamps relabel its items on a language
 * change, using the column name each item keeps in its data.
 */
#include "ChampsFusion.h"

#include "Fusion.h"
#include "TqzDM.h"
#include "dataset/Dataset.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

namespace champs {

namespace {
// Must match the context given to QT_TRANSLATE_NOOP in offerts(), or translate finds no caption.
const char* const kContext = "ChampsFusion";
} // namespace

const QList<Champ>& offerts()
{
    // A function-local static is built once, on the first call. Its order is the order in which
    // the chooser shows the fields.
    static const QList<Champ> list = {
        // the participant
        {"NomCompletParticipant", QT_TRANSLATE_NOOP("ChampsFusion", "Participant's full name")},
        {"PrenomParticipant", QT_TRANSLATE_NOOP("ChampsFusion", "Participant's first name")},
        {"NomParticipant", QT_TRANSLATE_NOOP("ChampsFusion", "Participant's last name")},
        {"Profession", QT_TRANSLATE_NOOP("ChampsFusion", "Participant's occupation")},
        {"EmailParticipant", QT_TRANSLATE_NOOP("ChampsFusion", "Participant's e-mail")},
        {"Telephone", QT_TRANSLATE_NOOP("ChampsFusion", "Participant's telephone")},
        {"HresPresence", QT_TRANSLATE_NOOP("ChampsFusion", "Hours attended")},
        {"MaterielPedagogique", QT_TRANSLATE_NOOP("ChampsFusion", "Participant's material")},
        // the company
        {"NomEntreprise", QT_TRANSLATE_NOOP("ChampsFusion", "Company")},
        {"Adresse", QT_TRANSLATE_NOOP("ChampsFusion", "Company address")},
        {"Ville", QT_TRANSLATE_NOOP("ChampsFusion", "Company city")},
        {"CodePostal", QT_TRANSLATE_NOOP("ChampsFusion", "Company postal code")},
        {"RespFormation", QT_TRANSLATE_NOOP("ChampsFusion", "Training manager")},
        {"TelResponsable", QT_TRANSLATE_NOOP("ChampsFusion", "Training manager's telephone")},
        {"EmailContact", QT_TRANSLATE_NOOP("ChampsFusion", "Company e-mail")},
        {"AdresseFac", QT_TRANSLATE_NOOP("ChampsFusion", "Billing address")},
        {"VilleFac", QT_TRANSLATE_NOOP("ChampsFusion", "Billing city")},
        {"CodePostalFac", QT_TRANSLATE_NOOP("ChampsFusion", "Billing postal code")},
        {"MontantPaye", QT_TRANSLATE_NOOP("ChampsFusion", "Amount paid")},
        {"SoldeRestant", QT_TRANSLATE_NOOP("ChampsFusion", "Balance due")},
        {"ModePaiement", QT_TRANSLATE_NOOP("ChampsFusion", "Payment method")},
        // the seminar
        {"NoSeminaire", QT_TRANSLATE_NOOP("ChampsFusion", "Seminar number")},
        {"CodeCours", QT_TRANSLATE_NOOP("ChampsFusion", "Course code")},
        {"NomCours", QT_TRANSLATE_NOOP("ChampsFusion", "Course name")},
        {"TitreCours", QT_TRANSLATE_NOOP("ChampsFusion", "Course title")},
        {"NiveauCours", QT_TRANSLATE_NOOP("ChampsFusion", "Course level")},
        {"DateDebut", QT_TRANSLATE_NOOP("ChampsFusion", "Start date")},
        {"DateFin", QT_TRANSLATE_NOOP("ChampsFusion", "End date")},
        {"DureeEnHres", QT_TRANSLATE_NOOP("ChampsFusion", "Duration in hours")},
        {"DureeEnJours", QT_TRANSLATE_NOOP("ChampsFusion", "Duration in days")},
        {"HresParJour", QT_TRANSLATE_NOOP("ChampsFusion", "Hours per day")},
        {"TypeSession", QT_TRANSLATE_NOOP("ChampsFusion", "Session type")},
        {"LangueCours", QT_TRANSLATE_NOOP("ChampsFusion", "Course language")},
        {"ConseillerFormation", QT_TRANSLATE_NOOP("ChampsFusion", "Training adviser")},
        {"TitreMateriel", QT_TRANSLATE_NOOP("ChampsFusion", "Course material")},
        {"CoutHoraire", QT_TRANSLATE_NOOP("ChampsFusion", "Hourly rate")},
        {"CoutJour", QT_TRANSLATE_NOOP("ChampsFusion", "Daily rate")},
    };
    return list;
}

QString heuresPresence()
{
    // This name is also listed in offerts(), so the chooser offers the hours attended like any
    // column, although valeur computes them.
    return QStringLiteral("HresPresence");
}

QString libelle(const QString& nom)
{
    // The comparison ignores letter case, so a name stored in a document in other casing still
    // finds its caption.
    for (const Champ& c : offerts())
        if (nom.compare(QLatin1String(c.nom), Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate(kContext, c.libelle);
    return nom;
}

QVariant valeur(TqzDM* dm, const Dataset* classe, int row, const QString& nom)
{
    // Any other field, or a call with no data module to query, reads the column of that name
    // directly.
    if (nom.compare(heuresPresence(), Qt::CaseInsensitive) != 0 || !dm)
        return fusion::valeur(classe, row, nom);
    const QVariant seminaire = fusion::valeur(classe, row, QStringLiteral("NoSeminaire"));
    // Without a seminar number there are no days to count, so the field stays empty.
    if (seminaire.isNull() || !seminaire.isValid()) return QVariant();
    // absences are recorded under the participant's full name, one per dated day missed
    Dataset q(dm->qzDatabase());
    // NbJours counts the seminar's dated days. Heures adds each day's DureeEnHre, skipping days on
    // which an absence is recorded under the participant's full name. For example, three 7-hour
    // days with one absence give NbJours 3 and Heures 14.
    q.setSql({QStringLiteral("SELECT COUNT(*) AS \"NbJours\", SUM(CASE WHEN EXISTS (SELECT 1 FROM "
                             "\"tblAbsencesParticipants\" a WHERE a.\"NoDetail\" = d.\"NoDetail\" "
                             "AND a.\"NomParticipant\" = :NomParticipant) THEN 0 ELSE "
                             "d.\"DureeEnHre\" END) AS \"Heures\" FROM \"tblDetailSeminaire\" d"),
              QStringLiteral("WHERE d.\"NoSeminaire\" = :NoSeminaire")});
    q.setParam(QStringLiteral("NoSeminaire"), seminaire);
    q.setParam(QStringLiteral("NomParticipant"),
               fusion::valeur(classe, row, QStringLiteral("NomCompletParticipant")));
    q.open();
    // When the seminar has no dated day, NbJours is 0 and the planned DureeEnHres of the row is
    // used instead.
    QVariant heures = q.isEmpty() || q.value(0, QStringLiteral("NbJours")).toInt() == 0
                          ? fusion::valeur(classe, row, QStringLiteral("DureeEnHres"))
                          : q.value(0, QStringLiteral("Heures"));
    if (heures.isNull() || !heures.isValid()) return QVariant();
    // as the screen writes numbers: "20.5", "20,5"
    return QLocale().toString(heures.toDouble(), 'g', 12);
}

} // namespace champs

ListeChamps::ListeChamps(QWidget* parent) : QListWidget(parent)
{
    remplir();
}

void ListeChamps::remplir()
{
    // Clearing first keeps a repeated call from adding the fields a second time.
    clear();
    for (const champs::Champ& c : champs::offerts()) {
        auto* item = new QListWidgetItem(QCoreApplication::translate("ChampsFusion", c.libelle));
        // The column name is kept as item data, where champChoisi and changeEvent read it back.
        // The tooltip shows the same column name.
        item->setData(Qt::UserRole, QString::fromLatin1(c.nom));
        item->setToolTip(QString::fromLatin1(c.nom));
        addItem(item);
    }
}

QString ListeChamps::champChoisi() const
{
    const QListWidgetItem* item = currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void ListeChamps::changeEvent(QEvent* e)
{
    // The items are relabelled in place, so the list and its current item stay as they were.
    if (e->type() == QEvent::LanguageChange)
        for (int i = 0; i < count(); ++i)
            item(i)->setText(champs::libelle(item(i)->data(Qt::UserRole).toString()));
    QListWidget::changeEvent(e);
}
