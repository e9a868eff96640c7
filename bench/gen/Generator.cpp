/*
 * Builds a new benchmark database at a given path and reports how many rows went into each table
 * and how long it took. generate creates the schema, attaches, and hands the connection to
 * Builder. Builder first writes reference data and office activity through one Inserter per table,
 * all sharing one write transaction that it commits before anything else runs. It then deactivates
 * the secondary indexes of the seminar tables, lets SeminarFiller write seminars in chunks of 200,
 * and reactivates the indexes. Builder draws every random choice from one generator seeded with
 * opt.seed, and table sizes come from volumesFor(opt.scale).
 */
#include "Generator.h"

#include "Inserter.h"
#include "SeminarFiller.h"
#include "Words.h"

#include "MakeDb.h"
#include "fb/Connection.h"
#include "fb/Error.h"
#include "fb/Script.h"
#include "fb/Statement.h"
#include "fb/Transaction.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTime>
#include <cmath>
#include <random>

namespace gen {

// Sums the per-table counts; an empty map gives 0.
qint64 Report::totalRows() const
{
    qint64 n = 0;
    for (qint64 v : rows)
        n += v;
    return n;
}

// Negative scales act as 0. Seminars grow linearly with scale, while office-side volumes stop at
// scale 1. At scale 0.5: seminars 2000, staff 100, trainers 60, advisors 4, rooms 20, companyPool
// round(3000·√0.5) = 2121. At scale 4, companyPool would be 6000 and is capped at 3000. At scale 0
// the floors apply: 1 seminar, 8 staff, trainers max(3, 8·6/10 = 4) = 4, advisors 2.
Volumes volumesFor(double scale)
{
    const double s = qMax(scale, 0.0);
    const double office = qMin(s, 1.0); // the centre's own size stops growing at scale 1
    auto atLeast = [](int floor, double v) { return qMax(floor, int(std::lround(v))); };
    Volumes v;
    v.seminars = atLeast(1, 4000 * s);
    v.companiesPerSeminar = 10;
    v.participantsPerCompany = 5;
    // company names come from a family name and a pattern: 3,000 distinct at most
    v.companyPool = qBound(5, int(std::lround(1000 * std::sqrt(s) * 3)), 3000);
    v.staff = atLeast(8, 200 * office);
    // Integer division keeps trainers at 60% of staff rounded down, e.g. 200 staff gives 120
    // trainers. staff() gives the first m_vol.trainers employees the trainer post and the next
    // m_vol.advisors the advisor post.
    v.trainers = qMax(3, v.staff * 6 / 10);
    v.advisors = qMax(2, int(std::lround(8 * office)));
    v.rooms = atLeast(3, 40 * office);
    v.material = atLeast(10, 500 * office);
    v.equipment = atLeast(5, 100 * office);
    v.contacts = atLeast(10, 5000 * office);
    v.supportRequests = atLeast(5, 3000 * office);
    v.expenses = atLeast(10, 10000 * office);
    v.orders = atLeast(3, 2000 * office);
    v.reports = atLeast(3, 500 * office);
    // Capping at staff lets the users loop in staff() stride across distinct employees.
    v.users = qMin(v.staff, 10);
    return v;
}

namespace {

// The literals in this file contain accented characters, so they are decoded as UTF-8 rather than
// Latin-1.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// a concatenation as a plain string (string builders do not become variants)
QString str(const QString& v)
{
    return v;
}

// Decomposing to form D splits an accented letter into its base letter plus a combining mark, and
// the non-ASCII marks are then dropped. "Écran" becomes "ECRAN" and then "ECR". A name with fewer
// than three ASCII letters is padded with X, so "3D" gives "DXX".
QString asciiUpper3(const QString& name)
{
    QString out;
    for (QChar c : name.normalized(QString::NormalizationForm_D))
        if (c.isLetter() && c.unicode() < 128) out += c.toUpper();
    return QString(out + QStringLiteral("XXX")).left(3);
}

// The client side of the generator: reference data and office activity, row by row through
// prepared INSERTs in one transaction; the seminar family is written by SeminarFiller.
class Builder
{
public:
    // The write transaction starts here, and every Inserter later created by table() writes into
    // it. m_opt is kept by reference, so the Options must outlive the Builder.
    Builder(fb::Connection& conn, const Options& opt)
        : m_conn(conn), m_opt(opt), m_vol(volumesFor(opt.scale)), m_rng(opt.seed),
          m_tx(conn, fb::TxOptions::write())
    {
        m_tx.start();
    }
    // run clears m_inserters after counting, so this only deletes inserters left behind when run
    // stops early with an exception.
    ~Builder() { qDeleteAll(m_inserters); }
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    // The step order matters. catalogue() fills m_courses, which staff(), suppliersAndMaterial()
    // and office() pick from. staff() fills m_staff and m_trainers, which office() and centre()
    // use. The reference rows are committed before SeminarFiller, which receives m_sources, starts
    // writing.
    void run(Report& report)
    {
        lookups();
        catalogue();
        rooms();
        staff();
        suppliersAndMaterial();
        office();
        centre();
        m_tx.commit();
        // Counts are added with +=, so the totals accumulate into whatever the Report already
        // holds.
        for (auto* ins : std::as_const(m_inserters))
            report.rows[ins->table()] += ins->count();
        qDeleteAll(m_inserters);
        m_inserters.clear();
        // At this point the total covers only the rows counted above, plus anything report held on
        // entry.
        progress(
            QStringLiteral("reference data and office activity: %1 rows").arg(report.totalRows()));

        // Keys inserted in random order into large indexes make the engine write back pages
        // all the time once the indexes outgrow its cache; building them once at the end is
        // several times faster (and counts their keys afresh).
        const QStringList deferred = secondaryIndexes();
        // Only the indexes returned by secondaryIndexes are switched off; constraint-backed
        // indexes stay active during the fill.
        setIndexesActive(deferred, false);
        SeminarFiller filler(m_conn, m_vol, m_sources, m_opt.seed, m_opt.today, m_opt.names);
        SeminarTotals total;
        QElapsedTimer sinceReport;
        sinceReport.start();
        // SeminarFiller is called with at most 200 seminars at a time. For 4100 seminars that is
        // 20 full chunks and a last chunk of 100. Elapsed time is checked only between chunks, so
        // progress lines appear roughly every 5 s at most.
        const int chunk = 200;
        for (int first = 0; first < m_vol.seminars; first += chunk) {
            total += filler.fill(first, qMin(chunk, m_vol.seminars - first));
            if (sinceReport.elapsed() > 5000) {
                progress(QStringLiteral("seminars %1/%2, participants %3")
                             .arg(total.seminars)
                             .arg(m_vol.seminars)
                             .arg(total.participants));
                sinceReport.restart();
            }
        }
        progress(QStringLiteral("building %1 indexes").arg(deferred.size()));
        // Reactivating rebuilds each index in one pass over the filled tables.
        setIndexesActive(deferred, true);
        // The seminar-family counts come from SeminarFiller's totals rather than from Inserters,
        // so they are added here under their table names.
        report.rows[QStringLiteral("tblSeminaires")] += total.seminars;
        report.rows[QStringLiteral("tblDetailSeminaire")] += total.dates;
        report.rows[QStringLiteral("tblEntreprise")] += total.companies;
        report.rows[QStringLiteral("tblParticipants")] += total.participants;
        report.rows[QStringLiteral("tblAbsencesParticipants")] += total.absences;
    }

private:
    // The indexes of the seminar family other than primary keys.
    QStringList secondaryIndexes()
    {
        // The query runs in its own read-only transaction. The LEFT JOIN with IS NULL drops every
        // index that backs a constraint, not only primary keys. TRIM removes the padding on
        // system-table names. The five table names are bound as parameters and matched exactly as
        // written.
        fb::Transaction tx(m_conn, fb::TxOptions::browse());
        fb::Statement st(m_conn);
        st.prepare(
            tx,
            QStringLiteral(
                "SELECT TRIM(i.RDB$INDEX_NAME) FROM RDB$INDICES i "
                "LEFT JOIN RDB$RELATION_CONSTRAINTS c ON c.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
                "WHERE c.RDB$CONSTRAINT_NAME IS NULL AND i.RDB$RELATION_NAME IN (?, ?, ?, ?, ?)"));
        const char* tables[] = {"tblSeminaires", "tblDetailSeminaire", "tblEntreprise",
                                "tblParticipants", "tblAbsencesParticipants"};
        for (int i = 0; i < 5; ++i)
            st.setParam(i, QString::fromLatin1(tables[i]));
        st.open(tx);
        QStringList names;
        while (st.fetch())
            names << st.value(0).toString();
        st.free();
        tx.commit();
        return names;
    }
    void setIndexesActive(const QStringList& names, bool active)
    {
        // Builds one ALTER INDEX per name, quoting the name to keep its case, and runs them as one
        // script. An empty list gives an empty script.
        QString script;
        for (const QString& n : names)
            script += QStringLiteral("ALTER INDEX \"%1\" %2;\n")
                          .arg(n, active ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE"));
        fb::runScript(m_conn, script);
    }

    // Each Inserter is allocated on the heap and owned by m_inserters, so the returned reference
    // stays valid as the list grows. When a key column is named, add() returns a number, which the
    // callers below store and reuse as the parent reference in child rows.
    Inserter& table(const char* name, std::initializer_list<const char*> cols,
                    const char* key = nullptr)
    {
        QStringList c;
        for (const char* col : cols)
            c << QString::fromLatin1(col);
        auto* ins = new Inserter(m_conn, m_tx, QString::fromLatin1(name), c,
                                 key ? QString::fromLatin1(key) : QString());
        m_inserters << ins;
        return *ins;
    }
    // Returns a value in 0..n-1. For n ≤ 1 it returns 0 without drawing, so the random sequence
    // only advances for real choices.
    int uniform(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    // favours the front of a list
    int skewed(int n)
    {
        const double u = std::uniform_real_distribution<double>(0, 1)(m_rng);
        // Squaring u biases results toward the front: the index is below n/4 whenever u < 0.5,
        // i.e. half the time. For example, n = 100 and u = 0.3 give index 9.
        return qMin(n - 1, int(n * u * u));
    }
    // The list must be non-empty, since index 0 is read even for a single element.
    template <typename L> auto pick(const L& list) { return list.at(uniform(int(list.size()))); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_rng) < p; }
    // a day in the ten years before today or the year after it
    QDate anyDay(int pastDays = 3650, int futureDays = 365)
    {
        // With the defaults, uniform(4015) − 3650 spans −3650..364 days, so today itself is
        // included.
        return m_opt.today.addDays(uniform(pastDays + futureDays) - pastDays);
    }
    // Returns today minus 0..days−1 days, so today is possible but not the future.
    QDate pastDay(int days = 3650) { return m_opt.today.addDays(-uniform(days)); }
    QString personName()
    {
        // 65% of names come from the French lists, the rest from the English lists. Both halves of
        // a name use skewed(), so a few common names dominate.
        if (chance(0.65))
            return words::frenchFirstNames().at(skewed(int(words::frenchFirstNames().size()))) +
                   QLatin1Char(' ') +
                   words::frenchLastNames().at(skewed(int(words::frenchLastNames().size())));
        return words::englishFirstNames().at(skewed(int(words::englishFirstNames().size()))) +
               QLatin1Char(' ') +
               words::englishLastNames().at(skewed(int(words::englishLastNames().size())));
    }
    QString phone()
    {
        // The suffix is always four digits, 1000..9999.
        return pick(words::areaCodes()) + QStringLiteral(" 555-") +
               QString::number(1000 + uniform(9000));
    }
    QString companyName()
    {
        QString p = pick(words::companyPatterns());
        // A single family name is drawn once and replaces every % in the pattern.
        return p.replace(QLatin1Char('%'), pick(words::frenchLastNames()));
    }
    QString emailOf(const QString& fullName)
    {
        // Accents are stripped as in asciiUpper3, and spaces become dots. Other characters, such
        // as hyphens or apostrophes, are dropped: "Élise Côté" gives "elise.cote".
        QString local = fullName.normalized(QString::NormalizationForm_D).toLower();
        QString out;
        for (QChar c : local)
            if ((c.isLetter() && c.unicode() < 128) || c == QLatin1Char(' '))
                out += c == QLatin1Char(' ') ? QLatin1Char('.') : c;
        return out + QStringLiteral("@courriel.example");
    }
    QVariant money(double lo, double hi)
    {
        // Rounds to cents, e.g. 37.456 becomes 37.46.
        return std::round(std::uniform_real_distribution<double>(lo, hi)(m_rng) * 100) / 100;
    }
    void progress(const QString& line)
    {
        if (m_opt.progress) m_opt.progress(line);
    }

    void lookups()
    {
        auto& ts = table("tblTypeSession", {"TypeSession", "Description"});
        ts.add({s("Inter-entreprises"), s("Session publique ouverte à toutes les entreprises")});
        ts.add({s("Intra-entreprise"), s("Session réservée aux employés d'une seule entreprise")});
        ts.add({s("Sur mesure"), s("Contenu adapté aux besoins du client")});
        ts.add({s("En ligne"), s("Classe virtuelle en direct")});
        // Fills a single-column lookup table with one row per value, in list order.
        auto one = [this](const char* t, const char* col, const QStringList& values) {
            auto& ins = table(t, {col});
            for (const QString& v : values)
                ins.add({v});
        };
        one("tblNiveau", "NiveauCours", words::levels());
        one("tblStatutEmploye", "StatutEmploye",
            {s("Permanent"), s("Temps partiel"), s("Contractuel"), s("Pigiste")});
        one("tblModePaiement", "ModePaiement",
            {s("Chèque"), s("Virement"), s("Carte de crédit"), s("Comptant"),
             s("Bon de commande")});
        one("tblTypeEntreprise", "TypeEntreprise",
            {s("PME"), s("Grande entreprise"), s("Organisme public"), s("OBNL"),
             s("Travailleur autonome")});
        one("tblTypeMateriel", "TypeMateriel", words::materialKinds());
        one("tblFonction", "NomPoste", functions());
        one("tblCatDepenses", "Categorie",
            {s("Fournitures de bureau"), s("Matériel informatique"), s("Déplacements"), s("Repas"),
             s("Publicité"), s("Loyer"), s("Télécommunications"), s("Documentation")});
        one("tblLangue", "Langue", {s("Français"), s("English")});
        one("tblPeriode", "Periode", {s("AM"), s("PM"), s("Soir"), s("Journée")});
        one("tblProgrammeFormation", "Nom",
            {s("Bureautique avancée"), s("Développeur web"), s("Gestionnaire de projet"),
             s("Administrateur réseau"), s("Analyste de données")});
    }
    // staff() relies on this order: index 2 is the trainer post and index 3 the advisor post.
    static QStringList functions()
    {
        return {s("Directrice générale"), s("Directeur de la formation"),
                s("Formateur"),           s("Conseillère en formation"),
                s("Technicien"),          s("Adjointe administrative")};
    }

    // A catalogue course before insertion; days ranges over 1..9 and sets both the hour and the
    // cost columns.
    struct Course
    {
        QString code, name, title, category, level, language;
        int days;
    };

    // For each category, every course name gets a tblListeCours row whose returned NoCours keys
    // one tblTitreCours row per title suffix, and each title becomes one Course. byCat.value(c)
    // yields an empty list when a category has no names.
    void catalogue()
    {
        auto& cat = table("tblCategorieCours", {"CategorieCours"});
        auto& names = table("tblListeCours", {"NomCours", "CategorieCours"}, "NoCours");
        auto& titles = table("tblTitreCours", {"NoCours", "TitreCours"});
        const QStringList cats = words::categories();
        const QList<QStringList> byCat = words::courseNamesByCategory();
        const QStringList suffixes = words::titleSuffixes();
        const QStringList levels = words::levels();
        int nameNo = 0;
        for (int c = 0; c < cats.size(); ++c) {
            cat.add({cats[c]});
            for (const QString& name : byCat.value(c)) {
                ++nameNo;
                const int noCours = names.add({name, cats[c]});
                for (int k = 0; k < suffixes.size(); ++k) {
                    const QString title = name + QStringLiteral(" - ") + suffixes[k];
                    titles.add({noCours, title});
                    // The code is three letters, the suffix number, then nameNo padded to two
                    // digits. The seventh name with its first suffix, for example "Excel", gives
                    // "EXC-107". Once nameNo exceeds 99 it simply prints three digits.
                    m_courses.append({QStringLiteral("%1-%2%3")
                                          .arg(asciiUpper3(name))
                                          .arg(k + 1)
                                          .arg(nameNo, 2, 10, QLatin1Char('0')),
                                      name, title, cats[c], levels.value(qMin(k, 3)),
                                      chance(0.85) ? s("Français") : s("English"), 1 + uniform(9)});
                }
            }
        }
        std::shuffle(m_courses.begin(), m_courses.end(), m_rng); // popularity is not by name
        auto& ins = table("tblCatalogue",
                          {"CodeCours", "NomCours", "TitreCours", "Categorie", "Niveau", "Langue",
                           "DureeEnHres", "DureeEnJours", "CoutHoraire", "CoutJour"},
                          "NoCours");
        auto& plans = table("tblPlanCours",
                            {"CodePlanCours", "CodeCours", "NomCours", "TitreCours", "Description",
                             "PublicVise", "Prealables", "Objectif", "DureeEnHres", "DureeEnJours",
                             "CoutHoraire", "CoutJour", "LangueCours"});
        for (int i = 0; i < m_courses.size(); ++i) {
            const Course& c = m_courses[i];
            // The hourly rate is 40..90 in steps of 5, and the daily rate is seven hours' worth:
            // uniform giving 3 yields 55 per hour and 385 per day.
            const double hourly = 40 + 5 * uniform(11);
            const int no = ins.add({c.code, c.name, c.title, c.category, c.level, c.language,
                                    7 * c.days, c.days, hourly, 7 * hourly});
            // Because the list was shuffled, courseMin is the number returned for whichever course
            // landed first. Together with courseCount it is the range handed to SeminarFiller
            // through m_sources.
            if (i == 0) m_sources.courseMin = no;
            // Only courses at positions 0, 3, 6 and so on get a plan. The first level has no
            // prerequisite, stored as NULL.
            if (i % 3 == 0)
                plans.add(
                    {str(QStringLiteral("PLN-") + c.code), c.code, c.name, c.title,
                     str(s("Une formation pratique sur ") + c.title + QLatin1Char('.')),
                     str(s("Toute personne qui utilise ") + c.name + s(" au travail.")),
                     c.level == levels.first() ? QVariant() : QVariant(s("Le niveau précédent.")),
                     s("Maîtriser les fonctions essentielles et gagner en autonomie."), 7 * c.days,
                     c.days, hourly, 7 * hourly, c.language});
        }
        m_sources.courseCount = int(m_courses.size());
    }

    void rooms()
    {
        auto& ins = table("tblSallesFormation",
                          {"NomSalle", "Capacite", "Description", "Lieu", "Adresse", "CodePostal",
                           "Ville", "Divers"},
                          "NoSalle");
        const QStringList names = words::roomNames();
        for (int i = 0; i < m_vol.rooms; ++i) {
            // Named rooms come first, and any extra rooms are numbered from 1 past the list: with
            // 10 names, i = 12 gives "Laboratoire 3".
            QString name = i < names.size()
                               ? s("Salle ") + names[i]
                               : s("Laboratoire ") + QString::number(i - names.size() + 1);
            const int no =
                ins.add({name, 8 + 2 * uniform(12),
                         i % 3 ? s("Salle de cours avec projecteur")
                               : s("Laboratoire : un poste par participant"),
                         words::sites().at(i % words::sites().size()), s("1200, boulevard Laurier"),
                         s("G1V 4T3"), s("Québec"),
                         chance(0.2) ? QVariant(s("Tableau blanc interactif.")) : QVariant()});
            // roomMin records the number returned for the first room; roomCount is all m_vol.rooms
            // rows.
            if (i == 0) m_sources.roomMin = no;
        }
        m_sources.roomCount = m_vol.rooms;
    }

    void staff()
    {
        auto& ins = table("tblPersonnel",
                          {"Matricule", "Nom", "Prenom", "NomComplet", "Adresse", "CodePostal",
                           "Ville", "Telephone", "Cellulaire", "Email", "EmailProfessionnel",
                           "TauxHoraire", "SalaireAnnuel", "Statut", "PosteOccupe", "DateNaissance",
                           "DateEmbauche", "Actif", "Notes"},
                          "NoMatricule");
        QSet<QString> taken;
        const QStringList posts = functions();
        for (int i = 0; i < m_vol.staff; ++i) {
            QString first, last, full;
            // Redraws until the full name is unseen, so each employee name is distinct. Later
            // tables refer to people by name, so the names need to tell them apart.
            do {
                const bool fr = chance(0.7);
                first = fr ? pick(words::frenchFirstNames()) : pick(words::englishFirstNames());
                last = fr ? pick(words::frenchLastNames()) : pick(words::englishLastNames());
                full = first + QLatin1Char(' ') + last;
            } while (taken.contains(full));
            taken.insert(full);
            // trainers first, so the seminar loop finds them as a run of numbers
            const bool trainer = i < m_vol.trainers;
            const bool advisor = !trainer && i < m_vol.trainers + m_vol.advisors;
            // Employees who are neither trainers nor advisors get a random post from the whole
            // list, which can still be the trainer or advisor title.
            const QString post = trainer ? posts[2] : advisor ? posts[3] : pick(posts);
            const QDate hired = pastDay(5000);
            // Matricules run E1001, E1002, … in staff order.
            const QString matricule = QStringLiteral("E%1").arg(1001 + i);
            const int no = ins.add(
                {matricule, last, first, full,
                 str(QString::number(100 + uniform(9000)) + s(", ") + pick(words::streets())),
                 str(pick(words::postalPrefixes()) + s(" 2K4")), pick(words::cities()), phone(),
                 phone(), emailOf(full), emailOf(full).replace(s("courriel"), s("velmarin")),
                 money(25, 75), money(40000, 95000),
                 pick(QStringList{s("Permanent"), s("Temps partiel"), s("Contractuel"),
                                  s("Pigiste")}),
                 post, m_opt.today.addYears(-22 - uniform(40)).addDays(-uniform(365)), hired,
                 chance(0.9) ? s("O") : s("N"),
                 chance(0.2) ? QVariant(s("Disponible les soirs.")) : QVariant()});
            // Trainers are the first rows, so trainerMin plus trainerCount covers exactly the
            // trainers' numbers.
            if (i == 0) m_sources.trainerMin = no;
            m_staff.append({no, matricule, full, hired});
            if (advisor) m_sources.advisors << full;
            if (trainer) m_trainers << full;
        }
        m_sources.trainerCount = m_vol.trainers;

        auto& comp =
            table("tblCompetences", {"NoMatricule", "NomFormateur", "Competence", "TitreCours",
                                     "DetailCompetence", "NiveauCompetence"});
        auto& abs =
            table("tblAbsences", {"NoMatricule", "NomComplet", "DateAbsence", "DateFin", "HreDebut",
                                  "HreFin", "Periode", "Motif", "Indisponible"});
        auto& sheets =
            table("tblFeuilleTemps", {"NoMatricule", "DateFeuille", "HresTravail", "HresFormation",
                                      "HresMaladie", "HresVacances", "HresRecup"});
        auto& corres = table("tblCorresPersonnel",
                             {"NoMatricule", "DateCorrespondance", "Objet", "Correspondance"});
        // Each trainer gets 2 to 5 competences on random courses, which may repeat. Every employee
        // gets five absences of up to five days each, two letters, and the monthly sheets.
        for (int i = 0; i < m_staff.size(); ++i) {
            const Employee& e = m_staff[i];
            if (i < m_vol.trainers)
                for (int k = 2 + uniform(4); k > 0; --k) {
                    const Course& c = pick(m_courses);
                    comp.add({e.no, e.name, c.name, c.title,
                              str(s("Donne ce cours depuis ") + QString::number(1 + uniform(12)) +
                                  s(" ans")),
                              1 + uniform(5)});
                }
            for (int k = 0; k < 5; ++k) {
                const QDate d = anyDay(3650, 120);
                const bool am = chance(0.5);
                abs.add({e.matricule, e.name, d, d.addDays(uniform(5)),
                         am ? QTime(8, 30) : QTime(13, 0), am ? QTime(12, 0) : QTime(16, 30),
                         am ? s("AM") : s("PM"),
                         pick(QStringList{s("Vacances"), s("Maladie"), s("Rendez-vous"),
                                          s("Formation externe"), s("Congé parental")}),
                         s("O")});
            }
            // one sheet a month since hiring, at most ten years back
            QDate month = qMax(e.hired, m_opt.today.addYears(-10));
            // Snaps to the first of the month. The loop then adds one sheet per month up to and
            // including the current month, each with 120..160 work hours.
            month = QDate(month.year(), month.month(), 1);
            for (; month <= m_opt.today; month = month.addMonths(1))
                sheets.add({e.no, month, 120 + uniform(41), uniform(30), uniform(2) * 7,
                            uniform(4) * 7, uniform(8)});
            for (int k = 0; k < 2; ++k)
                corres.add(
                    {e.no, pastDay(), s("Révision du taux horaire"),
                     s("Bonjour, votre taux horaire est révisé à compter du mois prochain.")});
        }
        auto& users =
            table("tblUsers", {"NoMatricule", "NomComplet", "UserName", "MotPasse", "Groupe"});
        for (int i = 0; i < m_vol.users; ++i) {
            // Striding spreads users across the staff: 200 staff and 10 users pick indexes 0, 20,
            // …, 180. Only the first user goes in the administrators group.
            const Employee& e = m_staff[i * m_staff.size() / m_vol.users];
            users.add({e.no, e.name, QStringLiteral("user%1").arg(i + 1), QStringLiteral("secret"),
                       i == 0 ? s("Administrateurs") : s("Utilisateurs")});
        }
    }

    void suppliersAndMaterial()
    {
        auto& sup = table("tblFournisseurs", {"NomFournisseur", "Adresse", "Ville", "CodePostal",
                                              "Telephone", "Email", "SiteWeb", "Contact"});
        // One supplier row is written per name in words::suppliers().
        for (const QString& name : words::suppliers())
            sup.add(
                {name, str(QString::number(100 + uniform(9000)) + s(", ") + pick(words::streets())),
                 pick(words::cities()), str(pick(words::postalPrefixes()) + s(" 1A1")), phone(),
                 s("ventes@fournisseur.example"), s("https://fournisseur.example"), personName()});
        auto& mat =
            table("tblMaterielPedagogique",
                  {"CodeMateriel", "Designation", "Editeur", "Auteur", "ISBN", "QuantiteEnStock",
                   "NiveauReapprovisionnement", "Fournisseur", "TypeMateriel", "Langue"},
                  "NoReference");
        auto& detail =
            table("tblDetailMateriel", {"NoReference", "CodeCours", "NomCours", "TitreCours"});
        for (int i = 0; i < m_vol.material; ++i) {
            // Courses and material kinds repeat in turn by index, so the material count may exceed
            // either list.
            const Course& c = m_courses[i % m_courses.size()];
            const QString kind = words::materialKinds().at(i % words::materialKinds().size());
            const int no = mat.add(
                {QStringLiteral("MAT-%1").arg(i + 1, 4, 10, QLatin1Char('0')),
                 str(kind + s(" - ") + c.title), pick(words::suppliers()), personName(),
                 QStringLiteral("978-2-%1-%2-%3")
                     .arg(1000 + uniform(9000))
                     .arg(1000 + uniform(9000))
                     .arg(uniform(10)),
                 uniform(200), 5 + uniform(16), pick(words::suppliers()), kind, c.language});
            // Each material is linked to its own course, then to 0 to 2 further random courses,
            // which may repeat.
            detail.add({no, c.code, c.name, c.title});
            for (int k = uniform(3); k > 0; --k) {
                const Course& o = pick(m_courses);
                detail.add({no, o.code, o.name, o.title});
            }
        }
        auto& eq =
            table("tblEquipements", {"CodeEquipement", "NoSerie", "NomEquipement",
                                     "DescriptionEquipement", "Quantite", "DateAchat", "Etat"});
        const QStringList kinds{s("Projecteur"), s("Ordinateur portable"), s("Écran 27 pouces"),
                                s("Tableau blanc"), s("Imprimante")};
        for (int i = 0; i < m_vol.equipment; ++i)
            eq.add({QStringLiteral("EQ-%1").arg(i + 1, 4, 10, QLatin1Char('0')),
                    QStringLiteral("SN%1").arg(100000 + uniform(900000)), pick(kinds),
                    chance(0.3) ? QVariant(s("Prêté aux salles du siège social.")) : QVariant(),
                    1 + uniform(10), pastDay(),
                    pick(QStringList{s("Neuf"), s("Bon"), s("À réparer")})});
    }

    void office()
    {
        auto& contacts =
            table("tblContacts",
                  {"NomContact", "PrenomContact", "NomComplet", "Entreprise", "Profession",
                   "TelContact", "CellContact", "EmailContact", "NoCivique", "Rue", "Ville",
                   "CodePostal", "Pays", "EstClient", "ReferePar", "Correspondance"},
                  "NoContact");
        auto& calls = table(
            "tblAppels", {"NoContact", "DateAppel", "AppelRecuPar", "FaireSuivreA", "MotifAppel"},
            "NoAppel");
        auto& follow =
            table("tblSuivi", {"NoAppel", "SuiviEffectuePar", "DateSuivi", "DateProchaineAction",
                               "Description", "Notes", "ProchaineAction", "SuiviEffectue"});
        for (int i = 0; i < m_vol.contacts; ++i) {
            const QString full = personName();
            // Everything before the first space becomes the first name, and the rest becomes the
            // family name, even if it contains more spaces.
            const int sp = int(full.indexOf(QLatin1Char(' ')));
            const int no = contacts.add(
                {full.mid(sp + 1), full.left(sp), full, companyName(), pick(words::professions()),
                 phone(), phone(), emailOf(full), QString::number(100 + uniform(9000)),
                 pick(words::streets()), pick(words::cities()),
                 str(pick(words::postalPrefixes()) + s(" 3B7")), s("Canada"),
                 chance(0.4) ? s("O") : s("N"), chance(0.2) ? QVariant(personName()) : QVariant(),
                 chance(0.1) ? QVariant(s("Merci de votre intérêt pour nos formations."))
                             : QVariant()});
            // Each contact gets 0 to 5 calls, keyed by the returned NoContact. Each call gets a
            // follow-up 60% of the time, keyed by the returned NoAppel.
            for (int k = uniform(6); k > 0; --k) {
                const QDate d = pastDay();
                const int call = calls.add(
                    {no, d, pick(m_staff).name, pick(m_staff).name, pick(words::callReasons())});
                if (chance(0.6))
                    follow.add({call, pick(m_staff).name, d.addDays(uniform(10)),
                                d.addDays(10 + uniform(30)), s("Rappel fait, offre envoyée."),
                                chance(0.3)
                                    ? QVariant(s("Attend l'approbation de son gestionnaire."))
                                    : QVariant(),
                                s("Relancer"), chance(0.7) ? s("O") : s("N")});
            }
        }
        auto& support =
            table("tblSupport",
                  {"DateDemande", "NomDemandeur", "PrenomDemandeur", "EntrepriseDemandeur",
                   "CoursSuivi", "TelDemandeur", "PosteDemandeur", "EmailDemandeur", "PrisePar"},
                  "NoDemande");
        auto& supDetail = table("tblDetailSupport", {"NoDemande", "Date", "Par", "Resolu",
                                                     "DetailSupport", "Formateur", "Rapport"});
        for (int i = 0; i < m_vol.supportRequests; ++i) {
            const QString full = personName();
            const int sp = int(full.indexOf(QLatin1Char(' ')));
            const QDate d = pastDay();
            const int no = support.add(
                {d, full.mid(sp + 1), full.left(sp), companyName(), pick(m_courses).title, phone(),
                 QString::number(100 + uniform(900)), emailOf(full), pick(m_staff).name});
            // k counts down, so only the last detail row written for a request, k == 1, is marked
            // resolved.
            for (int k = 1 + uniform(3); k > 0; --k)
                supDetail.add({no, d.addDays(uniform(5)), pick(m_staff).name,
                               k == 1 ? s("O") : s("N"), pick(words::supportTopics()),
                               pick(m_trainers),
                               chance(0.5) ? QVariant(s("Réglé par téléphone.")) : QVariant()});
        }
        auto& exp = table("tblDepenses", {"Designation", "Categorie", "Par", "DateDepense",
                                          "MontantHT", "TauxTaxesA", "TauxTaxesB"});
        const QStringList expCats{s("Fournitures de bureau"),
                                  s("Matériel informatique"),
                                  s("Déplacements"),
                                  s("Repas"),
                                  s("Publicité"),
                                  s("Loyer"),
                                  s("Télécommunications"),
                                  s("Documentation")};
        for (int i = 0; i < m_vol.expenses; ++i)
            exp.add({pick(words::expenseItems()), pick(expCats), pick(m_staff).name, pastDay(),
                     money(5, 2500), 5.0, 9.975});
        auto& orders = table("tblCommandes",
                             {"DateCommande", "DateSouhaitee", "Par", "Fournisseur", "Remarques"},
                             "NoCommande");
        auto& lines = table("tblDetailCommande", {"NoCommande", "Description", "Prix", "Quantite"});
        for (int i = 0; i < m_vol.orders; ++i) {
            const QDate d = pastDay();
            const int no = orders.add(
                {d, d.addDays(7 + uniform(21)), pick(m_staff).name, pick(words::suppliers()),
                 chance(0.2) ? QVariant(s("Livrer à la réception.")) : QVariant()});
            // Each order gets 1 to 5 lines, keyed by the returned NoCommande.
            for (int k = 1 + uniform(5); k > 0; --k)
                lines.add({no, str(pick(words::materialKinds()) + s(" - ") + pick(m_courses).title),
                           money(10, 150), 1 + uniform(30)});
        }
        auto& reports = table("tblCompteRendu",
                              {"TypeCompteRendu", "DescriptionCompteRendu", "DateCompteRendu",
                               "DateEvenement", "EffectuePar", "NomContact", "DetailCompteRendu"});
        for (int i = 0; i < m_vol.reports; ++i) {
            const QDate d = pastDay();
            // The event date falls 0 to 6 days before the report date.
            reports.add({pick(QStringList{s("Réunion"), s("Visite client"), s("Incident")}),
                         s("Compte rendu de la rencontre"), d, d.addDays(-uniform(7)),
                         pick(m_staff).name, personName(),
                         s("Points discutés : calendrier, budget, suivi des inscriptions.")});
        }
        auto& models = table("tblModeles", {"NomModele", "Description", "Categorie", "Modele"});
        for (const char* name :
             {"Confirmation", "Attestation", "Facture", "Relance", "Convocation"})
            models.add({s(name), str(s("Modèle de lettre : ") + s(name)), s("Lettres"),
                        s("<p>Bonjour «NomCompletParticipant»,</p><p>Votre inscription au cours "
                          "«TitreCours» du «DateDebut» est confirmée.</p>")});
    }

    void centre()
    {
        // Writes a single row. The first employee, who is always a trainer, is named director
        // general, and the last employee is named training director. m_staff always holds at least
        // 8 employees.
        table("tblCFormation",
              {"NomCentre", "DirecteurGeneral", "DirecteurFormation", "Adresse", "CodePostal",
               "Ville", "Telephone", "Email", "EmailServiceClient", "NoTaxeA", "DescriptionTaxeA",
               "NoTaxeB", "DescriptionTaxeB", "TauxTaxeA", "TauxTaxeB", "CodeLangue", "Langue",
               "MailServer", "SujetEmail"})
            .add({s("Centre de formation Velmarin"), m_staff.first().name, m_staff.last().name,
                  s("1200, boulevard Laurier"), s("G1V 4T3"), s("Québec"), s("418 555-0100"),
                  s("info@velmarin.example"), s("service@velmarin.example"), s("123456789"),
                  s("TPS"), s("1234567890"), s("TVQ"), 5.0, 9.975, 2, s("Français"),
                  s("smtp.velmarin.example"), s("Votre inscription")});
    }

    // no is the number returned by the tblPersonnel insert, used as the NoMatricule of child rows;
    // hired bounds the monthly time sheets.
    struct Employee
    {
        int no;
        QString matricule, name;
        QDate hired;
    };

    // The remaining members are shared by the steps of run. m_rng drives every random draw,
    // m_inserters owns the Inserters, and m_sources collects key ranges and advisor names for
    // SeminarFiller.
    fb::Connection& m_conn;
    const Options& m_opt;
    Volumes m_vol;
    std::mt19937 m_rng;
    fb::Transaction m_tx;
    QList<Inserter*> m_inserters;
    QList<Course> m_courses;
    QList<Employee> m_staff;
    QStringList m_trainers;
    SeminarSources m_sources;
};

} // namespace

Report generate(const QString& path, const Options& options)
{
    // generate only writes to a new file; an existing path raises fb::Error before anything is
    // created.
    if (QFile::exists(path))
        throw fb::Error(QStringLiteral("%1 exists; choose a new file").arg(path));
    QElapsedTimer total;
    total.start();
    makedb::create(path, false);
    Report report;
    {
        // The scope makes sure the connection is detached and the Builder destroyed before
        // statistics are recomputed on the file.
        fb::Connection conn;
        conn.attach(path);
        QElapsedTimer fill;
        fill.start();
        // The temporary Builder starts its transaction on construction and is destroyed at the end
        // of this statement.
        Builder(conn, options).run(report);
        // fillSeconds covers only the Builder's work, while totalSeconds also includes database
        // creation and the statistics pass.
        report.fillSeconds = fill.nsecsElapsed() / 1e9;
        conn.detach();
    }
    if (options.progress) options.progress(QStringLiteral("recomputing index statistics"));
    makedb::recomputeStatistics(path);
    report.totalSeconds = total.nsecsElapsed() / 1e9;
    return report;
}

} // namespace gen
