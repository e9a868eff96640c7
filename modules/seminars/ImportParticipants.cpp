/*
 * Imports a company's participants from spreadsheet lines into tblParticipants for one
 * registration on a seminar. A fixed table of field definitions ties each field to its column,
 * label, size limit and recognised headings; champDeTitre, correspondance and memoriser turn a
 * sheet's headings into fields and into a remembered "heading=column" list and back. trouverCible
 * or cibleInscription finds the registration, its seminar and the course's material; preparer then
 * reads the lines below the heading line, refuses bad ones and flags duplicates. After the user's
 * choices, importer writes everything in one transaction, or nothing when any line is refused.
 */
#include "ImportParticipants.h"

#include "StockMateriel.h"
#include "dataset/Dataset.h"
#include "dataset/SqlCommand.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QRegularExpression>

// The import's texts, under one name for the translation
struct ImportParticipants
{
    // Gives the struct a static tr() whose context, "ImportParticipants", is the one the
    // QT_TRANSLATE_NOOP labels in definitions() use, so tr(d->libelle) finds their translations.
    Q_DECLARE_TR_FUNCTIONS(ImportParticipants)
};

namespace importation {

namespace {

// One importable field: the Champ value, where it is stored, its label, its size limit and the
// headings that name it.
struct Definition
{
    Champ champ;
    const char* colonne; // in tblParticipants
    const char* libelle;
    // preparer refuses a value longer than this; Remarques is the only field given 0, so it is
    // never refused for length.
    int longueur; // the column's size; 0: a text of any length
    // headings naming the field, written as normaliser() gives them
    QStringList titres;
};

// Built once, on the first call. Its order is the order of champs(), and therefore of the INSERT
// parameters and of the field list. Champ::Aucun has no entry here.
const QList<Definition>& definitions()
{
    static const QList<Definition> d = {
        {Champ::Nom,
         "NomParticipant",
         QT_TRANSLATE_NOOP("ImportParticipants", "Last name"),
         100,
         {QStringLiteral("nom"), QStringLiteral("lastname"), QStringLiteral("surname"),
          QStringLiteral("familyname"), QStringLiteral("nomdefamille")}},
        {Champ::Prenom,
         "PrenomParticipant",
         QT_TRANSLATE_NOOP("ImportParticipants", "First name"),
         100,
         {QStringLiteral("prenom"), QStringLiteral("firstname"), QStringLiteral("givenname"),
          QStringLiteral("forename")}},
        {Champ::NomComplet,
         "NomCompletParticipant",
         QT_TRANSLATE_NOOP("ImportParticipants", "Full name"),
         100,
         {QStringLiteral("nomcomplet"), QStringLiteral("fullname"), QStringLiteral("name"),
          QStringLiteral("participant"), QStringLiteral("prenometnom"),
          QStringLiteral("nometprenom")}},
        {Champ::Profession,
         "Profession",
         QT_TRANSLATE_NOOP("ImportParticipants", "Occupation"),
         100,
         {QStringLiteral("profession"), QStringLiteral("occupation"), QStringLiteral("fonction"),
          QStringLiteral("titre"), QStringLiteral("jobtitle"), QStringLiteral("title"),
          QStringLiteral("job"), QStringLiteral("metier")}},
        {Champ::Telephone,
         "Telephone",
         QT_TRANSLATE_NOOP("ImportParticipants", "Telephone"),
         40,
         {QStringLiteral("telephone"), QStringLiteral("tel"), QStringLiteral("phone"),
          QStringLiteral("phonenumber"), QStringLiteral("notelephone")}},
        {Champ::PosteTel,
         "PosteTel",
         QT_TRANSLATE_NOOP("ImportParticipants", "Ext."),
         40,
         {QStringLiteral("poste"), QStringLiteral("postetel"), QStringLiteral("ext"),
          QStringLiteral("extension"), QStringLiteral("postetelephonique"),
          QStringLiteral("telposte")}},
        {Champ::Email,
         "EmailParticipant",
         QT_TRANSLATE_NOOP("ImportParticipants", "E-mail"),
         120,
         {QStringLiteral("email"), QStringLiteral("courriel"), QStringLiteral("mail"),
          QStringLiteral("adressecourriel"), QStringLiteral("emailaddress"),
          QStringLiteral("adresseelectronique"), QStringLiteral("adressemail")}},
        {Champ::Materiel,
         "MaterielPedagogique",
         QT_TRANSLATE_NOOP("ImportParticipants", "Material"),
         200,
         {QStringLiteral("materiel"), QStringLiteral("material"),
          QStringLiteral("materielpedagogique"), QStringLiteral("teachingmaterial")}},
        {Champ::Divers,
         "Divers",
         QT_TRANSLATE_NOOP("ImportParticipants", "Miscellaneous"),
         200,
         {QStringLiteral("divers"), QStringLiteral("miscellaneous"), QStringLiteral("misc"),
          QStringLiteral("autre"), QStringLiteral("other")}},
        {Champ::Remarques,
         "Remarques",
         QT_TRANSLATE_NOOP("ImportParticipants", "Remarks"),
         0,
         {QStringLiteral("remarques"), QStringLiteral("remarque"), QStringLiteral("remarks"),
          QStringLiteral("notes"), QStringLiteral("note"), QStringLiteral("commentaires"),
          QStringLiteral("commentaire"), QStringLiteral("comments")}},
    };
    return d;
}

// Linear search of the table; nullptr for Champ::Aucun or any field without an entry.
const Definition* definition(Champ c)
{
    for (const Definition& d : definitions())
        if (d.champ == c) return &d;
    return nullptr;
}

// Precondition: `c` has a definition (not Champ::Aucun), since definition()'s result is used
// directly.
QString colonne(Champ c)
{
    return QString::fromLatin1(definition(c)->colonne);
}

// Letters and digits only, lower case, accents dropped: "Prénom" and "PRENOM" match, and so
// do "Nom complet" and "nom_complet".
QString normaliser(const QString& s)
{
    // Form D splits "é" into "e" plus a combining accent, and the accent is not a letter or digit,
    // so it is dropped with spaces and punctuation: "Nom complet" and "nom_complet" both give
    // "nomcomplet".
    const QString d = s.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(d.size());
    for (QChar c : d)
        if (c.isLetterOrNumber()) out += c.toLower();
    return out;
}

// A name as two people's names are compared: words in order, case and accents ignored.
QString cleNom(const QString& s)
{
    // Unlike normaliser, every other non-letter becomes a space and simplified() then collapses
    // the runs, so word boundaries survive: " Jean-Luc  DUPONT " gives "jean luc dupont".
    const QString d = s.normalized(QString::NormalizationForm_D);
    QString out;
    for (QChar c : d) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        out += c.isLetterOrNumber() ? c.toLower() : QLatin1Char(' ');
    }
    return out.simplified();
}

// A participant already in the database, with the company that registered them, the seminar's
// start date and course code, and their values keyed by column name.
struct Connu
{
    QVariant no;
    QString entreprise;
    QDate debut;
    QString codeCours;
    QHash<QString, QVariant> valeurs; // by column
};

// The participants of the seminar (`surSeminaire`), or those the company registered for other
// seminars, by name key; the latest first.
QMultiHash<QString, Connu> connus(Session* session, const Cible& cible, bool surSeminaire)
{
    // The two SQL pieces are joined with a fixed condition; only the parameter values come from
    // the registration.
    Dataset q(session);
    // SQL identifiers only: the two lookups differ by their fixed condition
    q.setSql(
        {QStringLiteral(
             "SELECT p.\"NoParticipant\", p.\"NomParticipant\", p.\"PrenomParticipant\", "
             "p.\"NomCompletParticipant\", p.\"Profession\", p.\"Telephone\", "
             "p.\"PosteTel\", p.\"EmailParticipant\", p.\"Divers\", e.\"NomEntreprise\", "
             "s.\"DateDebut\", s.\"CodeCours\" "
             "FROM \"tblParticipants\" p "
             "INNER JOIN \"tblEntreprise\" e ON e.\"NoEntreprise\" = p.\"NoEntreprise\" "
             "LEFT JOIN \"tblSeminaires\" s ON s.\"NoSeminaire\" = e.\"NoSeminaire\""),
         surSeminaire
             ? QStringLiteral("WHERE e.\"NoSeminaire\" = :NoSeminaire")
             : QStringLiteral("WHERE UPPER(TRIM(e.\"NomEntreprise\")) = "
                              "UPPER(TRIM(:NomEntreprise)) AND "
                              "(e.\"NoSeminaire\" IS NULL OR e.\"NoSeminaire\" <> :NoSeminaire)"),
         QStringLiteral("ORDER BY p.\"NoParticipant\"")});
    // :NoSeminaire appears in both conditions, so it is always set; :NomEntreprise only exists in
    // the company lookup.
    q.setParam(QStringLiteral("NoSeminaire"), cible.noSeminaire);
    if (!surSeminaire) q.setParam(QStringLiteral("NomEntreprise"), cible.nomEntreprise);
    q.open();
    // Every row is fetched before the loop walks them by index.
    q.fetchAll();
    QMultiHash<QString, Connu> out;
    // The columns copied into `valeurs`; MaterielPedagogique and Remarques are not selected.
    static const char* const cols[] = {"NomParticipant", "PrenomParticipant", "Profession",
                                       "Telephone",      "PosteTel",          "EmailParticipant",
                                       "Divers"};
    for (int r = 0; r < q.rowCount(); ++r) {
        Connu c;
        c.no = q.value(r, QStringLiteral("NoParticipant"));
        c.entreprise = q.value(r, QStringLiteral("NomEntreprise")).toString();
        c.debut = q.value(r, QStringLiteral("DateDebut")).toDate();
        c.codeCours = q.value(r, QStringLiteral("CodeCours")).toString();
        for (const char* col : cols)
            c.valeurs.insert(QString::fromLatin1(col), q.value(r, QString::fromLatin1(col)));
        // The key falls back to "first last" when no full name is stored, the form
        // Ligne::nomComplet() gives a line: "Anne" and "Roy" give the key "anne roy".
        QString nom = q.value(r, QStringLiteral("NomCompletParticipant")).toString();
        if (nom.trimmed().isEmpty())
            nom = c.valeurs.value(QStringLiteral("PrenomParticipant")).toString() +
                  QLatin1Char(' ') + c.valeurs.value(QStringLiteral("NomParticipant")).toString();
        // Rows come in ascending NoParticipant, and QMultiHash::value() returns the value inserted
        // last for a key, so value(cle) gives the highest number, the latest participant of that
        // name.
        out.insert(cleNom(nom), c); // the last inserted is found first
    }
    return out;
}

// The line's value of every column it gives, the full name formed as the page forms it.
QHash<QString, QString> valeursColonnes(const Ligne& l)
{
    // Keys are tblParticipants column names; empty values are left out, so they go to the database
    // as NULL.
    QHash<QString, QString> v;
    for (auto it = l.valeurs.cbegin(); it != l.valeurs.cend(); ++it)
        if (!it.value().isEmpty()) v.insert(colonne(it.key()), it.value());
    // The full-name column is always present, from the line's full name or "first last".
    if (!v.contains(colonne(Champ::NomComplet)))
        v.insert(colonne(Champ::NomComplet), l.nomComplet());
    // only a full name given: the last word is the last name, the words before it the first
    if (!v.contains(colonne(Champ::Nom)) && !v.contains(colonne(Champ::Prenom))) {
        // nomComplet() is simplified, so words are one space apart: "Marie Claire Roy" gives last
        // name "Roy" and first name "Marie Claire"; "Roy" alone gives espace -1, so mid(0) makes
        // it the last name and no first name is set.
        const QString complet = l.nomComplet();
        const int espace = complet.lastIndexOf(QLatin1Char(' '));
        v.insert(colonne(Champ::Nom), complet.mid(espace + 1));
        if (espace > 0) v.insert(colonne(Champ::Prenom), complet.left(espace));
    }
    return v;
}

// Runs one statement with every parameter in `params` bound by name and returns what exec()
// returns.
qint64 executer(Session* session, const QStringList& sql, const QHash<QString, QVariant>& params)
{
    SqlCommand cmd(session);
    cmd.setSql(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        cmd.setParam(it.key(), it.value());
    return cmd.exec();
}

} // namespace

// Every defined field, in table order, without Champ::Aucun.
QList<Champ> champs()
{
    QList<Champ> c;
    for (const Definition& d : definitions())
        c << d.champ;
    return c;
}

// Champ::Aucun is answered first because it has no definition to read a label from.
QString libelle(Champ c)
{
    if (c == Champ::Aucun) return ImportParticipants::tr("(not imported)");
    return ImportParticipants::tr(definition(c)->libelle);
}

// The first definition listing the normalised heading wins: "Téléphone" gives "telephone", so
// Telephone. A blank or punctuation-only heading normalises to nothing and gives Aucun.
Champ champDeTitre(const QString& titre)
{
    const QString n = normaliser(titre);
    if (n.isEmpty()) return Champ::Aucun;
    for (const Definition& d : definitions())
        if (d.titres.contains(n)) return d.champ;
    return Champ::Aucun;
}

// Remembered entries, keyed by the normalised heading memoriser wrote, take precedence over
// guessing. An entry whose column is empty or unknown maps to Aucun, so a column the user chose
// not to import stays unimported.
QList<Champ> correspondance(const QStringList& titres, const QStringList& memoire)
{
    QHash<QString, Champ> garde;
    for (const QString& m : memoire) {
        // section(…, 0, 0) is the text before the first '='; section(…, 1) is everything after it.
        const QString titre = m.section(QLatin1Char('='), 0, 0);
        const QString col = m.section(QLatin1Char('='), 1);
        Champ c = Champ::Aucun;
        for (const Definition& d : definitions())
            if (col == QLatin1String(d.colonne)) c = d.champ;
        garde.insert(titre, c);
    }
    QList<Champ> out;
    for (const QString& t : titres) {
        const QString n = normaliser(t);
        // Looked up by the normalised heading, since memoriser stores headings normalised.
        const Champ c = garde.contains(n) ? garde.value(n) : champDeTitre(t);
        // A field already given to an earlier column is not given again: headings "Nom", "Name",
        // "Nom" give Nom, NomComplet, Aucun.
        out << (c != Champ::Aucun && out.contains(c) ? Champ::Aucun : c);
    }
    return out;
}

// Pairs headings with fields up to the shorter list. Headings that normalise to nothing are
// skipped, and an unimported column is written "heading=", which correspondance reads back as
// Aucun.
QStringList memoriser(const QStringList& titres, const QList<Champ>& colonnes)
{
    QStringList out;
    for (int i = 0; i < titres.size() && i < colonnes.size(); ++i) {
        const QString n = normaliser(titres[i]);
        if (n.isEmpty()) continue;
        out << n + QLatin1Char('=') +
                   (colonnes[i] == Champ::Aucun
                        ? QString()
                        : QString::fromLatin1(definition(colonnes[i])->colonne));
    }
    return out;
}

int ligneTitres(const tableur::Feuille& feuille)
{
    int premiere = -1;
    for (int i = 0; i < feuille.lignes.size() && i < 20; ++i) {
        const QStringList& l = feuille.lignes[i];
        int nommes = 0;
        bool rempli = false;
        for (const QString& c : l) {
            if (!c.trimmed().isEmpty()) rempli = true;
            if (champDeTitre(c) != Champ::Aucun) ++nommes;
        }
        if (nommes >= 2) return i;
        if (rempli && premiere < 0) premiere = i;
    }
    return qMax(0, premiere);
}

// The full name if given, else "first last"; trimmed() drops the space when one part is missing,
// and the result is empty when neither is given.
QString Ligne::nomComplet() const
{
    const QString complet = valeurs.value(Champ::NomComplet).simplified();
    if (!complet.isEmpty()) return complet;
    return QString(valeurs.value(Champ::Prenom).simplified() + QLatin1Char(' ') +
                   valeurs.value(Champ::Nom).simplified())
        .trimmed();
}

namespace {
// `condition` goes between the SELECT and the ORDER BY and must use `param`; when noSeminaire > 0
// it may also use :NoSeminaire, which is then bound. The lowest NoEntreprise wins when several
// rows match.
Cible lireCible(Session* session, const QString& condition, const QString& param,
                const QVariant& valeur, int noSeminaire)
{
    Cible c;
    c.noSeminaire = noSeminaire;
    Dataset s(session);
    if (noSeminaire > 0) {
        s.setSql({QStringLiteral("SELECT \"NomCours\", \"CodeCours\", \"DateDebut\" FROM "
                                 "\"tblSeminaires\""),
                  QStringLiteral("WHERE \"NoSeminaire\" = :NoSeminaire")});
        s.setParam(QStringLiteral("NoSeminaire"), noSeminaire);
        s.open();
        // An unknown seminar gives noSeminaire -1 and no registration, course or material.
        if (s.isEmpty()) {
            c.noSeminaire = -1;
            return c;
        }
    }
    Dataset e(session);
    // SQL identifiers only: the registration by its number or by the company's name
    e.setSql({QStringLiteral("SELECT FIRST 1 \"NoEntreprise\", \"NoSeminaire\", \"NomEntreprise\" "
                             "FROM \"tblEntreprise\""),
              condition, QStringLiteral("ORDER BY \"NoEntreprise\"")});
    e.setParam(param, valeur);
    if (noSeminaire > 0) e.setParam(QStringLiteral("NoSeminaire"), noSeminaire);
    e.open();
    // A found registration replaces noSeminaire with its own (0 when it has none). Not found by
    // name: the typed name is kept and noEntreprise keeps its default, which importer refuses to
    // write to.
    if (!e.isEmpty()) {
        c.noEntreprise = e.value(QStringLiteral("NoEntreprise")).toInt();
        c.nomEntreprise = e.value(QStringLiteral("NomEntreprise")).toString().trimmed();
        c.noSeminaire = e.value(QStringLiteral("NoSeminaire")).toInt();
    } else if (param == QLatin1String("Entreprise")) {
        c.nomEntreprise = valeur.toString().trimmed();
    }
    // No seminar: no course, label or material.
    if (c.noSeminaire <= 0) return c;
    // Looked up by registration, the seminar is only known now; otherwise `s` already holds it,
    // the registration having been filtered on the same number.
    if (noSeminaire <= 0) {
        s.setSql({QStringLiteral("SELECT \"NomCours\", \"CodeCours\", \"DateDebut\" FROM "
                                 "\"tblSeminaires\""),
                  QStringLiteral("WHERE \"NoSeminaire\" = :NoSeminaire")});
        s.setParam(QStringLiteral("NoSeminaire"), c.noSeminaire);
        s.open();
    }
    // The label is the course code, a comma, then the start date in ISO form.
    if (!s.isEmpty()) {
        c.nomCours = s.value(QStringLiteral("NomCours")).toString();
        c.libelleSeminaire = s.value(QStringLiteral("CodeCours")).toString().trimmed() +
                             QStringLiteral(", ") +
                             s.value(QStringLiteral("DateDebut")).toDate().toString(Qt::ISODate);
    }
    // The material offered for the course, by course name, sorted and without repeats; preparer
    // checks the lines' material against it.
    Dataset m(session);
    m.setSql({QStringLiteral("SELECT DISTINCT \"Designation\" FROM \"VueMaterielCours\""),
              QStringLiteral("WHERE \"NomCours\" = :NomCours ORDER BY \"Designation\"")});
    m.setParam(QStringLiteral("NomCours"), c.nomCours);
    m.open();
    m.fetchAll();
    for (int r = 0; r < m.rowCount(); ++r)
        c.materiels << m.value(r, QStringLiteral("Designation")).toString();
    return c;
}
} // namespace

// Finds the seminar's registration by company name, compared with the UNICODE_CI_AI collation, so
// case and accents are ignored.
Cible trouverCible(Session* session, int noSeminaire, const QString& entreprise)
{
    return lireCible(session,
                     QStringLiteral("WHERE \"NoSeminaire\" = :NoSeminaire AND "
                                    "\"NomEntreprise\" COLLATE UNICODE_CI_AI = :Entreprise"),
                     QStringLiteral("Entreprise"), entreprise.trimmed(), noSeminaire);
}

// Finds a registration by its number; the seminar is the registration's own, as -1 skips the
// seminar check.
Cible cibleInscription(Session* session, int noEntreprise)
{
    return lireCible(session, QStringLiteral("WHERE \"NoEntreprise\" = :NoEntreprise"),
                     QStringLiteral("NoEntreprise"), noEntreprise, -1);
}

// `ligneTitres` is the 0-based heading line; data starts below it, and each line's `numero` is its
// 1-based line in the sheet. Cells beyond `colonnes` are ignored.
QList<Ligne> preparer(Session* session, const Cible& cible, const tableur::Feuille& feuille,
                      int ligneTitres, const QList<Champ>& colonnes)
{
    // Both lookups run once per call, not per line.
    const QMultiHash<QString, Connu> seminaire = connus(session, cible, true);
    const QMultiHash<QString, Connu> entreprise = connus(session, cible, false);
    // Holds the first line of each name key, including lines that are refused or already flagged.
    QHash<QString, int> vus; // name key -> line number
    QList<Ligne> lignes;
    for (int i = ligneTitres + 1; i < feuille.lignes.size(); ++i) {
        const QStringList& cellules = feuille.lignes[i];
        Ligne l;
        l.numero = i + 1;
        bool vide = true;
        // Any text makes the line count, even in an unimported column; such a line is kept and
        // then refused for lack of a last name. Only wholly blank lines are dropped.
        for (int c = 0; c < cellules.size() && c < colonnes.size(); ++c) {
            const QString v = cellules[c].trimmed();
            if (!v.isEmpty()) vide = false;
            if (colonnes[c] != Champ::Aucun && !v.isEmpty()) l.valeurs.insert(colonnes[c], v);
        }
        if (vide) continue;
        // the checks, the first failed one told
        const QString nom = l.nomComplet();
        // A first name alone is refused: a last name or a full name must be given.
        if (l.valeurs.value(Champ::Nom).isEmpty() && l.valeurs.value(Champ::NomComplet).isEmpty())
            l.refus = ImportParticipants::tr("the last name is missing.");
        for (auto it = l.valeurs.cbegin(); l.refus.isEmpty() && it != l.valeurs.cend(); ++it) {
            const Definition* d = definition(it.key());
            if (d->longueur > 0 && it.value().size() > d->longueur)
                l.refus = ImportParticipants::tr("%1 is longer than %2 characters.")
                              .arg(libelle(it.key()))
                              .arg(d->longueur);
        }
        // The name as it will be stored is limited to 100 characters even when built from a first
        // and a last name, each of which may be up to 100.
        if (l.refus.isEmpty() && nom.size() > 100)
            l.refus = ImportParticipants::tr("%1 is longer than %2 characters.")
                          .arg(libelle(Champ::NomComplet))
                          .arg(100);
        const QString email = l.valeurs.value(Champ::Email);
        // Exactly one '@', no whitespace, something on each side: "a@b" passes, "a@@b" and "a b@c"
        // fail.
        static const QRegularExpression adresse(QStringLiteral("^[^@\\s]+@[^@\\s]+$"));
        if (l.refus.isEmpty() && !email.isEmpty() && !adresse.match(email).hasMatch())
            l.refus = ImportParticipants::tr("%1 is not an e-mail address.").arg(email);
        const QString materiel = l.valeurs.value(Champ::Materiel);
        // Compared by name key, so case, accents and punctuation are ignored: "ordinateur
        // portable" matches "Ordinateur-Portable", and the stored value becomes the stock's
        // spelling.
        if (l.refus.isEmpty() && !materiel.isEmpty()) {
            const auto trouve =
                std::find_if(cible.materiels.cbegin(), cible.materiels.cend(),
                             [&](const QString& m) { return cleNom(m) == cleNom(materiel); });
            if (trouve == cible.materiels.cend())
                l.refus = ImportParticipants::tr("\"%1\" is not material of the course %2.")
                              .arg(materiel, cible.nomCours);
            else
                l.valeurs[Champ::Materiel] = *trouve; // as the stock names it
        }
        // the duplicates
        const QString cle = cleNom(nom);
        // Lines with an empty key get no duplicate check. Precedence is seminar, then file, then
        // company: a name already on the seminar is flagged SurSeminaire even if it is also on an
        // earlier line.
        if (!cle.isEmpty()) {
            if (seminaire.contains(cle)) {
                // value() gives the latest participant of that name, as connus inserts them.
                const Connu c = seminaire.value(cle);
                l.doublon = Doublon::SurSeminaire;
                l.noExistant = c.no;
                l.existant =
                    ImportParticipants::tr("registered on this seminar with %1").arg(c.entreprise);
                // Default choices: seminar and file duplicates are skipped, a person known to the
                // company reuses their stored details.
                l.choix = Choix::Ignorer;
            } else if (vus.contains(cle)) {
                l.doublon = Doublon::DansFichier;
                l.existant = ImportParticipants::tr("the same name as line %1").arg(vus.value(cle));
                l.choix = Choix::Ignorer;
            } else if (entreprise.contains(cle)) {
                const Connu c = entreprise.value(cle);
                l.doublon = Doublon::ConnuEntreprise;
                l.noExistant = c.no;
                l.existant =
                    ImportParticipants::tr("registered by %1 for %2 of %3")
                        .arg(c.entreprise, c.codeCours,
                             c.debut.isValid() ? c.debut.toString(Qt::ISODate) : QString());
                l.choix = Choix::Existant;
            }
            if (!vus.contains(cle)) vus.insert(cle, l.numero);
        }
        lignes << l;
    }
    return lignes;
}

// The choices offered for a kind of duplicate; Existant is only offered for the two kinds that
// carry an existing participant number.
QList<Choix> choixPossibles(Doublon d)
{
    switch (d) {
    case Doublon::Aucun:
        return {Choix::Ajouter, Choix::Ignorer};
    case Doublon::DansFichier:
        return {Choix::Ignorer, Choix::Ajouter};
    case Doublon::SurSeminaire:
    case Doublon::ConnuEntreprise:
        break;
    }
    return {Choix::Ignorer, Choix::Existant, Choix::Ajouter};
}

QString libelle(Choix c)
{
    switch (c) {
    case Choix::Ignorer:
        return ImportParticipants::tr("Skip");
    case Choix::Existant:
        return ImportParticipants::tr("Use existing");
    case Choix::Ajouter:
        break;
    }
    return ImportParticipants::tr("Add");
}

// No duplicate gives an empty text.
QString libelle(Doublon d)
{
    switch (d) {
    case Doublon::SurSeminaire:
        return ImportParticipants::tr("Already registered");
    case Doublon::ConnuEntreprise:
        return ImportParticipants::tr("Known to the company");
    case Doublon::DansFichier:
        return ImportParticipants::tr("Twice in the file");
    case Doublon::Aucun:
        break;
    }
    return QString();
}

// Any refused line, or a registration with no number, returns only the refusals and writes
// nothing. With `essai` every write is made and then rolled back, so the counts tell what an
// import would do and `fait` stays false.
Bilan importer(Session* session, const Cible& cible, const QList<Ligne>& lignes, bool confirmer,
               const QString& materiel, bool essai)
{
    Bilan b;
    for (const Ligne& l : lignes)
        if (!l.refus.isEmpty())
            b.refus << ImportParticipants::tr("Line %1: %2").arg(l.numero).arg(l.refus);
    if (!b.refus.isEmpty() || cible.noEntreprise <= 0) return b;

    // nothing of another edit rides along in this transaction
    if (session->hasPendingWrites()) session->commitWrites();
    try {
        for (const Ligne& l : lignes) {
            const QString nom = l.nomComplet();
            // Skipped lines are only counted and reported with their reason.
            if (l.choix == Choix::Ignorer) {
                ++b.ignores;
                b.lignes << ImportParticipants::tr("Line %1: %2 skipped (%3).")
                                .arg(l.numero)
                                .arg(nom, l.existant);
                continue;
            }
            QHash<QString, QString> v = valeursColonnes(l);
            // The participant already on the seminar is updated, not inserted: only their blank
            // Profession, Telephone, Ext., E-mail, Miscellaneous and Remarks take the line's
            // values; names and material are never changed.
            if (l.choix == Choix::Existant && l.doublon == Doublon::SurSeminaire) {
                // the registered participant stays; what it lacks comes from the line
                Dataset q(session);
                q.setSql({QStringLiteral("SELECT * FROM \"tblParticipants\""),
                          QStringLiteral("WHERE \"NoParticipant\" = :No")});
                q.setParam(QStringLiteral("No"), l.noExistant);
                q.open();
                QStringList sets;
                QHash<QString, QVariant> params{{QStringLiteral("No"), l.noExistant}};
                for (Champ c : {Champ::Profession, Champ::Telephone, Champ::PosteTel, Champ::Email,
                                Champ::Divers, Champ::Remarques}) {
                    const QString col = colonne(c);
                    if (!v.contains(col) || q.isEmpty()) continue;
                    // A stored non-blank value always wins over the line.
                    if (!q.value(col).toString().trimmed().isEmpty()) continue;
                    // SQL identifiers only: a fixed column name with its parameter mark
                    sets << QStringLiteral("\"%1\" = :%1").arg(col);
                    params.insert(col, v.value(col));
                }
                if (!sets.isEmpty())
                    executer(session,
                             {QStringLiteral("UPDATE \"tblParticipants\" SET ") +
                                  sets.join(QStringLiteral(", ")),
                              QStringLiteral("WHERE \"NoParticipant\" = :No")},
                             params);
                // Counted even when no field was filled in or the stored row was not found.
                ++b.completes;
                b.lignes << ImportParticipants::tr(
                                "Line %1: %2 already registered, kept (%3 fields filled in).")
                                .arg(l.numero)
                                .arg(nom)
                                .arg(sets.size());
                continue;
            }
            // A person known to the company is inserted anew for this registration, keeping their
            // stored names and taking stored details where the line has none.
            if (l.choix == Choix::Existant && l.doublon == Doublon::ConnuEntreprise) {
                // the person as the company registered them before, where the line says nothing
                Dataset q(session);
                q.setSql({QStringLiteral("SELECT * FROM \"tblParticipants\""),
                          QStringLiteral("WHERE \"NoParticipant\" = :No")});
                q.setParam(QStringLiteral("No"), l.noExistant);
                q.open();
                if (!q.isEmpty()) {
                    // the same person: named as before (absences and lists go by the name)
                    for (Champ c : {Champ::Nom, Champ::Prenom, Champ::NomComplet}) {
                        const QString stocke = q.value(colonne(c)).toString().trimmed();
                        if (!stocke.isEmpty()) v.insert(colonne(c), stocke);
                    }
                    for (Champ c : {Champ::Profession, Champ::Telephone, Champ::PosteTel,
                                    Champ::Email, Champ::Divers}) {
                        const QString col = colonne(c);
                        const QString stocke = q.value(col).toString().trimmed();
                        // Only fields the line leaves out are taken from the stored row; Remarks
                        // are never copied.
                        if (!l.valeurs.contains(c) && !stocke.isEmpty()) v.insert(col, stocke);
                    }
                }
            }
            // The line's material, else the material chosen for the whole import.
            QString m = v.value(colonne(Champ::Materiel));
            if (m.isEmpty()) m = materiel;
            QString confirm;
            // Confirm is "O" when a unit was taken and "N" otherwise, including when there is no
            // material, which counts as no unit.
            if (confirmer) {
                // as the Confirm registration command: a unit when the stock has one
                bool pris = false;
                if (!m.isEmpty()) {
                    SqlCommand prendre(session);
                    prendre.setSql(StockMateriel::sqlPrendre());
                    prendre.setParam(QStringLiteral("Designation"), m);
                    // A unit counts as taken when the command's exec() returns more than zero.
                    pris = prendre.exec() > 0;
                }
                confirm = pris ? QStringLiteral("O") : QStringLiteral("N");
                if (pris)
                    ++b.unitesPrises;
                else
                    ++b.sansUnite;
            }
            // Every field is bound, as NULL when the line has no value, since the INSERT names
            // them all.
            QHash<QString, QVariant> params;
            for (Champ c : champs()) {
                const QString col = colonne(c);
                params.insert(col, v.contains(col) ? QVariant(v.value(col)) : QVariant());
            }
            // Replaces the line's material with the one actually used, the import's default
            // included.
            params.insert(colonne(Champ::Materiel), m.isEmpty() ? QVariant() : QVariant(m));
            params.insert(QStringLiteral("NoEntreprise"), cible.noEntreprise);
            params.insert(QStringLiteral("Confirm"),
                          confirm.isEmpty() ? QVariant() : QVariant(confirm));
            // Confirme is 1 or 0 for the whole import, while Confirm holds the per-line O, N or
            // NULL.
            params.insert(QStringLiteral("Confirme"), confirmer ? 1 : 0);
            executer(
                session,
                {QStringLiteral(
                     "INSERT INTO \"tblParticipants\" (\"NoEntreprise\", \"NomParticipant\", "
                     "\"PrenomParticipant\", \"NomCompletParticipant\", \"Profession\", "
                     "\"Telephone\", \"PosteTel\", \"EmailParticipant\", "
                     "\"MaterielPedagogique\", \"Divers\", \"Remarques\", \"Confirm\", "
                     "\"Confirme\")"),
                 QStringLiteral("VALUES (:NoEntreprise, :NomParticipant, :PrenomParticipant, "
                                ":NomCompletParticipant, :Profession, :Telephone, :PosteTel, "
                                ":EmailParticipant, :MaterielPedagogique, :Divers, :Remarques, "
                                ":Confirm, :Confirme)")},
                params);
            ++b.ajoutes;
            QString etat;
            if (confirmer)
                etat =
                    confirm == QLatin1String("O")
                        ? ImportParticipants::tr("confirmed, one unit of \"%1\" taken").arg(m)
                        : (m.isEmpty() ? ImportParticipants::tr("confirmed, no material")
                                       : ImportParticipants::tr("confirmed, no unit of \"%1\" left")
                                             .arg(m));
            else
                etat = ImportParticipants::tr("not confirmed");
            b.lignes
                << ImportParticipants::tr("Line %1: %2 added, %3.").arg(l.numero).arg(nom, etat);
        }
        // One commit or rollback for all lines.
        if (essai)
            session->rollbackWrites();
        else
            session->commitWrites();
    } catch (const fb::Error&) {
        // On a database error everything is rolled back and the error rethrown, so the caller gets
        // no Bilan.
        try {
            session->rollbackWrites();
        } catch (const fb::Error&) {
            // the connection itself is gone: nothing was committed
        }
        throw;
    }
    // `fait` is true only when the writes were committed.
    b.fait = !essai;
    return b;
}

// One settings key per company name key: "Café  Dupont" gives "ImportParticipants/cafe_dupont".
QString cleReglages(const QString& entreprise)
{
    return QStringLiteral("ImportParticipants/") +
           cleNom(entreprise).replace(QLatin1Char(' '), QLatin1Char('_'));
}

} // namespace importation
