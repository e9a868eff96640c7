/*
 * Declares which tables hang on which others and uses that one table both to check a delete
 * beforehand and to carry it out. parcourir() walks the links below a table depth-first and builds
 * for each link a WHERE that reaches the affected rows through nested IN subqueries. bilan()
 * counts each link's rows and turns them into either a refusal, when rows that must stay exist, or
 * a question listing what would be deleted too. supprimerDependants() deletes those rows deepest
 * first. texteRefus() turns an engine foreign key error into the message of the link whose
 * constraint it names.
 */
#include "Dependances.h"

#include "dataset/Session.h"
#include "dataset/SqlCommand.h"

#include <QRegularExpression>
#include <functional>

namespace {
// QT_TRANSLATE_NOOP only marks the texts for extraction under the context "Dependances". They are
// translated where they are used, by Dependances::tr(), which must look them up under that same
// context.
#define T(text) QT_TRANSLATE_NOOP("Dependances", text)
// clang-format off
const QVector<Dependances::Lien> kLiens = {
    // Calls and follow-ups are the contact's history: they go with it.
    {"tblAppels", "NoAppel", "NoContact", "tblContacts", "NoContact", "FK_APPELS_CONTACT", true,
     T("1 call"), T("%1 calls"), T("calls"), T("the contact")},
    {"tblSuivi", "NoSuivi", "NoAppel", "tblAppels", "NoAppel", "FK_SUIVI_APPEL", true,
     T("1 follow-up"), T("%1 follow-ups"), T("follow-ups"), T("the call")},
    {"tblDetailSupport", "NoDetail", "NoDemande", "tblSupport", "NoDemande",
     "FK_DETAILSUPPORT_SUPPORT", true,
     T("1 intervention"), T("%1 interventions"), T("interventions"), T("the support request")},
    {"tblDetailCommande", "NoDetail", "NoCommande", "tblCommandes", "NoCommande",
     "FK_DETAILCOMMANDE_COMMANDE", true,
     T("1 order line"), T("%1 order lines"), T("order lines"), T("the order")},
    {"tblDetailMateriel", "NoDetail", "NoReference", "tblMaterielPedagogique", "NoReference",
     "FK_DETAILMATERIEL_MATERIEL", true,
     T("1 course assignment"), T("%1 course assignments"), T("course assignments"),
     T("the material item")},
    // An employee's own file goes with the employee; the time sheets are the record of hours
    // paid and keep the employee (who is marked inactive instead).
    {"tblCompetences", "NoCompetence", "NoMatricule", "tblPersonnel", "NoMatricule",
     "FK_COMPETENCES_PERSONNEL", true,
     T("1 competency"), T("%1 competencies"), T("competencies"), T("the employee")},
    {"tblCorresPersonnel", "NoCorrespondance", "NoMatricule", "tblPersonnel", "NoMatricule",
     "FK_CORRESPERSONNEL_PERSONNEL", true,
     T("1 letter"), T("%1 letters"), T("letters"), T("the employee")},
    {"tblUsers", "NoUser", "NoMatricule", "tblPersonnel", "NoMatricule", "FK_USERS_PERSONNEL", true,
     T("1 user account"), T("%1 user accounts"), T("user accounts"), T("the employee")},
    // the employee's number kept as text: no key can say it, the delete does
    {"tblAbsences", "NoAbsence", "NoMatricule", "tblPersonnel", "NoMatricule", nullptr, true,
     T("1 absence"), T("%1 absences"), T("absences"), T("the employee")},
    {"tblFeuilleTemps", "NoFeuille", "NoMatricule", "tblPersonnel", "NoMatricule",
     "FK_FEUILLETEMPS_PERSONNEL", false,
     T("1 time sheet"), T("%1 time sheets"), T("time sheets"), T("the employee")},
    {"tblTitreCours", "NoID", "NoCours", "tblListeCours", "NoCours", "FK_TITRECOURS_LISTECOURS",
     true, T("1 course title"), T("%1 course titles"), T("course titles"), T("the course name")},
    // A seminar's dates and the absences noted on them go with it. Registrations keep their
    // seminar and participants their company: the seminar pages delete them themselves,
    // giving each confirmed participant's material back to stock, which the database cannot.
    {"tblDetailSeminaire", "NoDetail", "NoSeminaire", "tblSeminaires", "NoSeminaire",
     "FK_DETAILSEMINAIRE_SEMINAIRE", true,
     T("1 seminar date"), T("%1 seminar dates"), T("seminar dates"), T("the seminar")},
    {"tblAbsencesParticipants", "NoAbsence", "NoDetail", "tblDetailSeminaire", "NoDetail",
     "FK_ABSPART_DETAILSEMINAIRE", true,
     T("1 participant absence"), T("%1 participant absences"), T("participant absences"),
     T("the seminar date")},
    {"tblEntreprise", "NoEntreprise", "NoSeminaire", "tblSeminaires", "NoSeminaire",
     "FK_ENTREPRISE_SEMINAIRE", false,
     T("1 company registration"), T("%1 company registrations"), T("company registrations"),
     T("the seminar")},
    {"tblParticipants", "NoParticipant", "NoEntreprise", "tblEntreprise", "NoEntreprise",
     "FK_PARTICIPANTS_ENTREPRISE", false,
     T("1 participant"), T("%1 participants"), T("participants"), T("the company registration")},
};

struct Phrase
{
    const char* table;
    const char* possede; // "This contact has %1."
};
// Owner tables that have no phrase here fall back to "This record has %1." in bilan();
// parentsVerifies() reports exactly these tables.
const Phrase kPhrases[] = {
    {"tblContacts", T("This contact has %1.")},
    {"tblAppels", T("This call has %1.")},
    {"tblSupport", T("This support request has %1.")},
    {"tblCommandes", T("This order has %1.")},
    {"tblMaterielPedagogique", T("This material item has %1.")},
    {"tblPersonnel", T("This employee has %1.")},
    {"tblListeCours", T("This course name has %1.")},
    {"tblDetailSeminaire", T("This seminar date has %1.")},
};
// clang-format on
#undef T

// Identifiers are quoted so the mixed-case table and column names keep their case in SQL instead
// of being folded to upper case.
QString q(const char* ident)
{
    return QLatin1Char('"') + QString::fromLatin1(ident) + QLatin1Char('"');
}

// The rows of `l` that belong to the rows `parentWhere` selects of its owner's table (the
// one row :No at the top).
QString selection(const Dependances::Lien& l, const QString& parentWhere)
{
    // At the top level the child column is compared with the row's key directly; a link with no
    // constraint holds the key as text and is compared with :NoTexte. Deeper down, the owner's
    // WHERE is nested. For a contact, the follow-ups get "NoAppel" IN (SELECT "NoAppel" FROM
    // "tblAppels" WHERE "NoContact" = :No).
    if (parentWhere.isEmpty())
        return q(l.colonne) +
               (l.contrainte ? QStringLiteral(" = :No") : QStringLiteral(" = :NoTexte"));
    // The columns and tables of the declared links, and a WHERE made the same way one level up.
    // SQL identifiers only: see above
    return q(l.colonne) + QStringLiteral(" IN (SELECT ") + q(l.cle) + QStringLiteral(" FROM ") +
           q(l.parent) + QStringLiteral(" WHERE ") + parentWhere + QLatin1Char(')');
}

// Every link below `table`, owners before their rows; the rows of a refusing link are not
// walked further (they stay, so what hangs on them stays too).
void parcourir(const QString& table, const QString& parentWhere,
               const std::function<void(const Dependances::Lien&, const QString&)>& avant,
               const std::function<void(const Dependances::Lien&, const QString&)>& apres)
{
    // Every call scans the whole link table. Only cascading links are followed downward, so a link
    // whose rows stay ends the walk at that point. avant runs before a link's children and apres
    // after them. The cascading links form no loop, which is what ends the recursion.
    for (const Dependances::Lien& l : kLiens) {
        if (table != QLatin1String(l.parent)) continue;
        const QString where = selection(l, parentWhere);
        if (avant) avant(l, where);
        if (l.cascade) parcourir(QString::fromLatin1(l.enfant), where, avant, apres);
        if (apres) apres(l, where);
    }
}

// Both names are always bound, as the number and as its text, because the WHERE built by
// selection() may use either. Works for any type that has setParam(), here Dataset and SqlCommand.
template <class T> void setParams(T& target, const QVariant& no)
{
    target.setParam(QStringLiteral("No"), no);
    target.setParam(QStringLiteral("NoTexte"), no.toString());
}

// Callers pass at least one part: {a} gives a, {a, b} gives "a and b", and {a, b, c} gives "a, b
// and c".
QString liste(const QStringList& parts)
{
    if (parts.size() == 1) return parts.first();
    QStringList head = parts.mid(0, parts.size() - 1);
    return Dependances::tr("%1 and %2").arg(head.join(QStringLiteral(", ")), parts.last());
}
} // namespace

const QVector<Dependances::Lien>& Dependances::liens()
{
    return kLiens;
}

const Dependances::Lien* Dependances::lienDeContrainte(const QString& name)
{
    // Names are matched exactly and case-sensitively. A link without a constraint is never found,
    // so its errors give no message.
    for (const Lien& l : kLiens)
        if (l.contrainte && name == QLatin1String(l.contrainte)) return &l;
    return nullptr;
}

QString Dependances::compte(const Lien& l, qint64 n)
{
    return n == 1 ? tr(l.un) : tr(l.plusieurs).arg(n);
}

QStringList Dependances::parentsVerifies()
{
    QStringList out;
    for (const Phrase& p : kPhrases)
        out << QString::fromLatin1(p.table);
    return out;
}

// A null key returns an empty check, with neither refusal nor question. Otherwise one COUNT query
// runs per link walked, each with its nested WHERE, so rows at every depth are counted.
Dataset::DeleteCheck Dependances::bilan(Session* s, const QString& table, const QVariant& no)
{
    Dataset::DeleteCheck out;
    if (no.isNull()) return out;
    QStringList partent, restent;
    qint64 total = 0;
    parcourir(table, QString(),
              [&](const Lien& l, const QString& where) {
                  Dataset d(s);
                  d.setDirectOpen(true);
                  d.setSql({QStringLiteral("SELECT COUNT(*) AS \"N\" FROM ") + q(l.enfant),
                            QStringLiteral("WHERE ") + where});
                  setParams(d, no);
                  d.open();
                  const qint64 n = d.isEmpty() ? 0 : d.value(0, QStringLiteral("N")).toLongLong();
                  d.close();
                  if (n == 0) return;
                  (l.cascade ? partent : restent) << compte(l, n);
                  if (l.cascade) total += n;
              },
              {});
    const char* possede = nullptr;
    for (const Phrase& p : kPhrases)
        if (table == QLatin1String(p.table)) possede = p.possede;
    // Any row that must stay refuses the whole delete, whatever else would cascade. Employees get
    // their own wording, which points to clearing Active.
    if (!restent.isEmpty()) {
        if (table == QLatin1String("tblPersonnel"))
            out.refusal = tr("This employee cannot be deleted: it has %1. Delete those first, or "
                             "clear Active to keep the employee out of the lists.")
                              .arg(liste(restent));
        else
            out.refusal = tr("This record cannot be deleted: it has %1.").arg(liste(restent));
        return out;
    }
    if (partent.isEmpty()) return out;
    // Example: a contact with 1 call carrying 2 follow-ups gives "This contact has 1 call and 2
    // follow-ups. Delete them all?", with total 3. A total of 1 chooses "Delete it too?".
    const QString phrase = possede ? tr(possede) : tr("This record has %1.");
    out.question = phrase.arg(liste(partent)) + QLatin1Char(' ') +
                   (total == 1 ? tr("Delete it too?") : tr("Delete them all?"));
    return out;
}

// Only apres is given, so each link's rows are deleted after the rows hanging on them. The
// follow-ups go before their calls, while the calls still exist for the follow-ups' IN subquery to
// find. The row itself is not deleted here, and a null key does nothing.
void Dependances::supprimerDependants(Session* s, const QString& table, const QVariant& no)
{
    if (no.isNull()) return;
    parcourir(table, QString(), {}, [&](const Lien& l, const QString& where) {
        if (!l.cascade) return;
        SqlCommand cmd(s);
        cmd.setSql(
            {QStringLiteral("DELETE FROM ") + q(l.enfant), QStringLiteral("WHERE ") + where});
        setParams(cmd, no);
        cmd.exec();
    });
}

QString Dependances::texteRefus(const fb::Error& e)
{
    // Any error other than a foreign key error gives the empty text, as does one whose constraint
    // name is missing from the message or from the links.
    if (!e.hasCode(fb::ForeignKey)) return QString();
    static const QRegularExpression nom(QStringLiteral("FOREIGN KEY constraint \"([^\"]+)\""));
    const QRegularExpressionMatch m = nom.match(e.text());
    const Lien* l = m.hasMatch() ? lienDeContrainte(m.captured(1)) : nullptr;
    if (!l) return QString();
    // Rows that still reference the record mean a delete was refused; any other foreign key error
    // means the owner that a saved row points to is gone.
    if (e.hasCode(fb::ForeignKeyReferencesPresent))
        return tr("This record cannot be deleted: %1 still depend on it.").arg(tr(l->pluriel));
    return tr("This record cannot be saved: %1 it belongs to no longer exists. Another user may "
              "have deleted it meanwhile.")
        .arg(tr(l->proprietaire));
}
