/*
 * Writes the seminar family with a single Firebird EXECUTE BLOCK whose text is built once from a
 * template: expand() appends one declaration per short text and per word list and turns the
 * {step}, {u}, {n:L} and {item:L} marks into SQL. The constructor gathers the parameter values in
 * the same order as those declarations, and fill() puts the chunk's five values in front, prepares
 * the statement on its first call and runs it in a write transaction of its own. The draws depend
 * only on the seed and each chunk's first seminar number, so the same seed, chunking and source
 * rows give the same output.
 */
#include "SeminarFiller.h"

#include "Words.h"
#include "fb/Connection.h"
#include "fb/Transaction.h"

#include <QTime>
#include <memory>

namespace gen {

namespace {

// A word list handed to the block as one parameter: every word padded to the width of the
// longest, so the block finds word k at k * width + 1.
struct WordList
{
    // Parameter name, used both in the declaration and in every SUBSTRING lookup of this list.
    QString name;
    QStringList words;
    // Slot width in QString units, at least 1 so an empty list still declares VARCHAR(1); for
    // these words that equals characters, which is what SUBSTRING counts.
    int width = 1;

    WordList(const QString& n, const QStringList& w) : name(n), words(w)
    {
        for (const QString& s : words)
            width = qMax(width, int(s.size()));
    }
    // Example: AM, PM and Journée give width 7 and a 21-character string; word 1 sits at 1 * 7 + 1
    // = 8, and TRIM strips the padding, so a word's own leading or trailing spaces would be lost
    // as well.
    QString packed() const
    {
        QString out;
        out.reserve(words.size() * width);
        for (const QString& s : words)
            out += s.leftJustified(width, QLatin1Char(' '));
        return out;
    }
    // The declared length is the whole packed string, words.size() * width, so the value bound by
    // the constructor fits exactly.
    QString declaration() const
    {
        return QStringLiteral("%1 VARCHAR(%2) CHARACTER SET UTF8 = ?")
            .arg(name)
            .arg(qMax(1, int(words.size()) * width));
    }
};

// `front` followed by the words of `rest` it does not hold: the generator draws the first
// words of a list far more often than the others.
QStringList frontLoaded(QStringList front, const QStringList& rest)
{
    // Words of front keep their order and duplicates from rest are dropped; contains() is
    // case-sensitive, so Martin and MARTIN stay separate entries.
    for (const QString& w : rest)
        if (!front.contains(w)) front << w;
    return front;
}

// The order here fixes both the declaration order in expand() and the order of the packed values
// in the constructor. An empty advisor list becomes one dash so that MOD(S, {n:ADV}) never divides
// by zero.
QList<WordList> wordLists(const QStringList& advisors, Names names = Names::Usual)
{
    const bool homonyms = names == Names::Homonyms;
    return {
        {QStringLiteral("FNF"), homonyms
                                    ? frontLoaded({QStringLiteral("Jean"), QStringLiteral("Élise"),
                                                   QStringLiteral("ELISE"), QStringLiteral("élise"),
                                                   QStringLiteral("Elise"), QStringLiteral("Marie"),
                                                   QStringLiteral("MARIE")},
                                                  words::frenchFirstNames())
                                    : words::frenchFirstNames()},
        {QStringLiteral("LNF"),
         homonyms ? frontLoaded({QStringLiteral("Martin"), QStringLiteral("MARTIN"),
                                 QStringLiteral("martin"), QStringLiteral("Œuvre"),
                                 QStringLiteral("Oeuvre"), QStringLiteral("OEUVRE"),
                                 QStringLiteral("Ça"), QStringLiteral("ÇA")},
                                words::frenchLastNames())
                  : words::frenchLastNames()},
        {QStringLiteral("FNE"), words::englishFirstNames()},
        {QStringLiteral("LNE"), words::englishLastNames()},
        {QStringLiteral("CITY"), words::cities()},
        {QStringLiteral("AREA"), words::areaCodes()},
        {QStringLiteral("FSA"), words::postalPrefixes()},
        {QStringLiteral("STREET"), words::streets()},
        {QStringLiteral("PROF"), words::professions()},
        {QStringLiteral("PAT"),
         homonyms ? frontLoaded({QStringLiteral("Groupe %"), QStringLiteral("GROUPE %"),
                                 QStringLiteral("groupe %"), QStringLiteral("Œuvres %"),
                                 QStringLiteral("Oeuvres %"), QStringLiteral("ÇA %"),
                                 QStringLiteral("Ça %")},
                                words::companyPatterns())
                  : words::companyPatterns()},
        {QStringLiteral("ADV"), advisors.isEmpty() ? QStringList{QStringLiteral("-")} : advisors},
        {QStringLiteral("TSES"),
         {QStringLiteral("Inter-entreprises"), QStringLiteral("Intra-entreprise"),
          QStringLiteral("Sur mesure"), QStringLiteral("En ligne")}},
        {QStringLiteral("MATK"), words::materialKinds()},
        {QStringLiteral("TENT"),
         {QStringLiteral("PME"), QStringLiteral("Grande entreprise"),
          QStringLiteral("Organisme public"), QStringLiteral("OBNL"),
          QStringLiteral("Travailleur autonome")}},
        {QStringLiteral("PAY"),
         {QStringLiteral("Chèque"), QStringLiteral("Virement"), QStringLiteral("Carte de crédit"),
          QStringLiteral("Comptant"), QStringLiteral("Bon de commande")}},
        {QStringLiteral("REMP"), words::participantRemarks()},
        {QStringLiteral("REMC"), words::companyRemarks()},
        {QStringLiteral("MISC"), words::miscNotes()},
        {QStringLiteral("PERIODS"),
         {QStringLiteral("AM"), QStringLiteral("PM"), QStringLiteral("Journée")}},
    };
}

// Short texts the block glues words with, in the order of their declarations.
struct TextParam
{
    // Parameter name as declared in the block.
    const char* name;
    // Declared VARCHAR length; the value must fit it, and only values change with Names, so
    // declarations are identical in every mode.
    int length;
    QString value;
};

// What every participant's full name and every company's name start with (SharedPrefix).
const char* const kNamePrefix = "Marie-Ève Saint-Jean-Baptiste-de-Lévis ";
// Both prefixes fit the 60 characters PFX and CPFX are declared with.
const char* const kCompanyPrefix = "Société Générale des Entreprises du Québec ";

// Returned in declaration order; expand() declares from textParams() with the default, which holds
// because Names changes only the two prefix values, never a name or length. Outside SharedPrefix
// the prefixes are empty and names come out unprefixed.
QList<TextParam> textParams(Names names = Names::Usual)
{
    const bool prefix = names == Names::SharedPrefix;
    return {
        {"PFX", 60, prefix ? QString::fromUtf8(kNamePrefix) : QString(QLatin1String(""))},
        {"CPFX", 60, prefix ? QString::fromUtf8(kCompanyPrefix) : QString(QLatin1String(""))},
        {"SP", 1, QStringLiteral(" ")},
        {"COMMA", 2, QStringLiteral(", ")},
        {"AT_SIGN", 1, QStringLiteral("@")},
        {"EMPTY", 1, QString(QLatin1String(""))},
        {"APOS", 1, QStringLiteral("'")},
        {"PCT", 1, QStringLiteral("%")},
        {"EXAMPLE", 10, QStringLiteral(".example")},
        {"CONTACT", 12, QStringLiteral("formation@")},
        {"TEL", 4, QStringLiteral("555-")},
        {"ALPHA", 20, QStringLiteral("ABCEGHJKLMNPRSTVWXYZ")},
        {"OUI", 1, QStringLiteral("O")},
        {"NON", 1, QStringLiteral("N")},
        {"HORAIRE", 20, QStringLiteral("9 h - 16 h 30")},
        {"JOURNEE", 10, QStringLiteral("Journée")},
        {"NOTE_F", 200,
         QStringLiteral("Vérifier la liste de classe la veille. Évaluations à "
                        "remettre le dernier jour.")},
        {"NOTE_T", 200,
         QStringLiteral("Installer les fichiers d'exercices sur les postes de la "
                        "salle et vérifier le projecteur.")},
    };
}

// The loop over the seminars of one chunk. {step} draws the next number of a Lehmer generator
// (S, 31 bits), {u} also makes it a fraction U in [0, 1); {n:L} is the word count of list L
// and {item:L} its word number X. Drawing with U * U favours the front of a list: common
// names, popular courses and big clients come up more often.
const char* const kBlock = R"(
EXECUTE BLOCK (
  I0 INTEGER = ?, N INTEGER = ?, TOTAL INTEGER = ?, SEED BIGINT = ?, TODAY DATE = ?,
  C_MIN INTEGER = ?, C_N INTEGER = ?, R_MIN INTEGER = ?, R_N INTEGER = ?,
  T_MIN INTEGER = ?, T_N INTEGER = ?, POOL INTEGER = ?, COMP_AVG INTEGER = ?,
  PART_AVG INTEGER = ?, H_START TIME = ?, H_END TIME = ?
  {declarations}
)
RETURNS (N_SEM INTEGER, N_DATES INTEGER, N_COMP INTEGER, N_PART INTEGER, N_ABS INTEGER)
AS
DECLARE S BIGINT; DECLARE U DOUBLE PRECISION; DECLARE X INTEGER;
DECLARE I INTEGER; DECLARE J INTEGER; DECLARE K INTEGER;
DECLARE NC INTEGER; DECLARE NR INTEGER; DECLARE NT INTEGER; DECLARE NP INTEGER;
DECLARE NCOMP INTEGER; DECLARE DAYS INTEGER; DECLARE CO INTEGER; DECLARE CONF SMALLINT;
DECLARE PAST SMALLINT;
DECLARE D0 DATE; DECLARE DF DATE; DECLARE D DATE;
DECLARE NS INTEGER; DECLARE ND INTEGER; DECLARE ND1 INTEGER; DECLARE NE INTEGER;
DECLARE CODE VARCHAR(30); DECLARE NOM VARCHAR(100); DECLARE TITRE VARCHAR(200);
DECLARE NIV VARCHAR(100); DECLARE LANG VARCHAR(100);
DECLARE HRS NUMERIC(18,2); DECLARE JRS NUMERIC(18,2);
DECLARE CH NUMERIC(18,2); DECLARE CJ NUMERIC(18,2); DECLARE AMOUNT NUMERIC(18,2);
DECLARE SALLE VARCHAR(100); DECLARE LIEU VARCHAR(200); DECLARE FORM VARCHAR(100);
DECLARE CONS VARCHAR(100); DECLARE TSESS VARCHAR(100); DECLARE TMAT VARCHAR(100);
DECLARE NOTEF VARCHAR(200); DECLARE NOTET VARCHAR(200); DECLARE STATUT VARCHAR(5);
DECLARE ESUR VARCHAR(100); DECLARE ENOM VARCHAR(100); DECLARE EDOM VARCHAR(100);
DECLARE ECITY VARCHAR(100); DECLARE EADR VARCHAR(200); DECLARE ECP VARCHAR(30);
DECLARE ERESP VARCHAR(100); DECLARE ETEL VARCHAR(40); DECLARE EMAIL VARCHAR(120);
DECLARE ETYPE VARCHAR(100); DECLARE EPAY VARCHAR(100); DECLARE EREM VARCHAR(200);
DECLARE EPOSTE VARCHAR(40);
DECLARE FN VARCHAR(100); DECLARE LN VARCHAR(100); DECLARE PPROF VARCHAR(100);
DECLARE PREM VARCHAR(200); DECLARE PMISC VARCHAR(200); DECLARE PER VARCHAR(100);
BEGIN
  N_SEM = 0; N_DATES = 0; N_COMP = 0; N_PART = 0; N_ABS = 0;
  S = MOD(SEED * 7919 + I0 * 104729, 2147483646) + 1;
  I = I0;
  WHILE (I < I0 + N) DO
  BEGIN
    -- start: spread over ten years back and one ahead, a few days of jitter, on a weekday
    {step}
    D0 = TODAY - 3650 + CAST(CAST(I AS BIGINT) * 4015 / TOTAL AS INTEGER) + MOD(S, 7) - 3;
    K = EXTRACT(WEEKDAY FROM D0);
    IF (K = 6) THEN D0 = D0 + 2; ELSE IF (K = 0) THEN D0 = D0 + 1;
    PAST = IIF(D0 < TODAY, 1, 0);
    {u}
    NC = C_MIN + CAST(FLOOR(C_N * U * U) AS INTEGER);
    SELECT "CodeCours", "NomCours", "TitreCours", "Niveau", "Langue", "DureeEnHres",
           "DureeEnJours", "CoutHoraire", "CoutJour"
      FROM "tblCatalogue" WHERE "NoCours" = :NC
      INTO :CODE, :NOM, :TITRE, :NIV, :LANG, :HRS, :JRS, :CH, :CJ;
    DAYS = CAST(JRS AS INTEGER);
    IF (DAYS < 1) THEN DAYS = 1;
    DF = D0; K = 1;
    WHILE (K < DAYS) DO
    BEGIN
      DF = DF + 1;
      IF (EXTRACT(WEEKDAY FROM DF) = 6) THEN DF = DF + 2;
      K = K + 1;
    END
    {step}
    NR = R_MIN + MOD(S, R_N);
    SELECT "NomSalle", "Lieu" FROM "tblSallesFormation" WHERE "NoSalle" = :NR INTO :SALLE, :LIEU;
    {u}
    NT = T_MIN + CAST(FLOOR(T_N * U) AS INTEGER);
    SELECT "NomComplet" FROM "tblPersonnel" WHERE "NoMatricule" = :NT INTO :FORM;
    {step} X = MOD(S, {n:ADV}); CONS = {item:ADV};
    {u} X = CAST(FLOOR({n:TSES} * U * U) AS INTEGER); TSESS = {item:TSES};
    {u} X = CAST(FLOOR({n:MATK} * U * U) AS INTEGER); TMAT = {item:MATK};
    {step}
    NOTEF = IIF(MOD(S, 10) < 7, NOTE_F, NULL);
    NOTET = IIF(MOD(S / 10, 10) < 4, NOTE_T, NULL);
    STATUT = IIF(MOD(S / 100, 20) = 0, NON, OUI);
    INSERT INTO "tblSeminaires" ("CodeCours", "NomCours", "TitreCours", "NiveauCours",
        "DateDebut", "DateFin", "DureeEnHres", "DureeEnJours", "HresParJour", "CoutHoraire",
        "CoutJour", "TypeSession", "TypeMateriel", "TitreMateriel", "NotesAuFormateur",
        "NotesAuTech", "ConseillerFormation", "LangueCours", "StatutCours")
      VALUES (:CODE, :NOM, :TITRE, :NIV, :D0, :DF, :HRS, :JRS, 7, :CH, :CJ, :TSESS, :TMAT,
        :TITRE, :NOTEF, :NOTET, :CONS, :LANG, :STATUT)
      RETURNING "NoSeminaire" INTO :NS;
    N_SEM = N_SEM + 1;

    D = D0; K = 0;
    WHILE (K < DAYS) DO
    BEGIN
      INSERT INTO "tblDetailSeminaire" ("NoSeminaire", "DateSeminaire", "Salle", "Lieu",
          "Horaire", "DureeEnHre", "Formateur", "Periode", "HreDebut", "HreFin")
        VALUES (:NS, :D, :SALLE, :LIEU, :HORAIRE, 7, :FORM, :JOURNEE, :H_START, :H_END)
        RETURNING "NoDetail" INTO :ND;
      IF (K = 0) THEN ND1 = ND;
      N_DATES = N_DATES + 1;
      D = D + 1;
      IF (EXTRACT(WEEKDAY FROM D) = 6) THEN D = D + 2;
      K = K + 1;
    END

    {step}
    NCOMP = 1 + MOD(S, 2 * COMP_AVG - 1);
    J = 0;
    WHILE (J < NCOMP) DO
    BEGIN
      -- a company's name, address and contact follow from its number alone, so all its
      -- registrations carry the same data
      {u}
      CO = CAST(FLOOR(POOL * U * U) AS INTEGER);
      X = MOD(CO, {n:LNF}); ESUR = {item:LNF};
      X = MOD(CO / {n:LNF}, {n:PAT}); ENOM = CPFX || REPLACE({item:PAT}, PCT, ESUR);
      X = MOD(CO * 7, {n:CITY}); ECITY = {item:CITY};
      ETEL = {item:AREA} || SP || TEL || CAST(1000 + MOD(CO * 97, 9000) AS VARCHAR(4));
      ECP = {item:FSA} || SP || CAST(1 + MOD(CO, 9) AS VARCHAR(1))
            || SUBSTRING(ALPHA FROM 1 + MOD(CO * 3, 20) FOR 1) || CAST(MOD(CO * 7, 10) AS VARCHAR(1));
      X = MOD(CO * 13, {n:STREET});
      EADR = CAST(100 + MOD(CO * 37, 9000) AS VARCHAR(5)) || COMMA || {item:STREET};
      X = MOD(CO * 11, {n:FNF}); ERESP = {item:FNF};
      X = MOD(CO * 17, {n:LNF}); ERESP = ERESP || SP || {item:LNF};
      EDOM = LOWER(REPLACE(REPLACE(ESUR, SP, EMPTY), APOS, EMPTY));
      EMAIL = CONTACT || EDOM || EXAMPLE;
      EPOSTE = CAST(1000 + MOD(CO * 7, 9000) AS VARCHAR(4));
      X = MOD(CO, {n:TENT}); ETYPE = {item:TENT};
      {u} X = CAST(FLOOR({n:PAY} * U) AS INTEGER); EPAY = {item:PAY};
      {step} X = MOD(S / 10, {n:REMC}); EREM = IIF(MOD(S, 10) < 3, {item:REMC}, NULL);
      {step}
      NP = 1 + MOD(S, 2 * PART_AVG - 1);
      AMOUNT = CJ * DAYS * NP;
      INSERT INTO "tblEntreprise" ("NoSeminaire", "TypeEntreprise", "NomEntreprise", "Adresse",
          "Ville", "CodePostal", "AdresseFac", "VilleFac", "CodePostalFac", "RespFormation",
          "TelResponsable", "EmailContact", "PosteTelContact", "Telecopie", "MontantPaye",
          "SoldeRestant", "ModePaiement", "Remarques")
        VALUES (:NS, :ETYPE, :ENOM, :EADR, :ECITY, :ECP, :EADR, :ECITY, :ECP, :ERESP, :ETEL,
          :EMAIL, :EPOSTE, NULL, IIF(:PAST = 1, :AMOUNT, 0), IIF(:PAST = 1, 0, :AMOUNT),
          :EPAY, :EREM)
        RETURNING "NoEntreprise" INTO :NE;
      N_COMP = N_COMP + 1;

      K = 0;
      WHILE (K < NP) DO
      BEGIN
        {u}
        IF (U < 0.65) THEN
        BEGIN
          {u} X = CAST(FLOOR({n:FNF} * U * U) AS INTEGER); FN = PFX || {item:FNF};
          {u} X = CAST(FLOOR({n:LNF} * U * U) AS INTEGER); LN = {item:LNF};
        END
        ELSE
        BEGIN
          {u} X = CAST(FLOOR({n:FNE} * U * U) AS INTEGER); FN = PFX || {item:FNE};
          {u} X = CAST(FLOOR({n:LNE} * U * U) AS INTEGER); LN = {item:LNE};
        END
        {step} X = MOD(S, {n:PROF}); PPROF = {item:PROF};
        {step}
        CONF = IIF(PAST = 1, IIF(MOD(S, 10) < 9, 1, 0), IIF(MOD(S, 10) < 3, 1, 0));
        X = MOD(S / 10, {n:REMP}); PREM = IIF(MOD(S / 100, 100) < 15, {item:REMP}, NULL);
        X = MOD(S / 10000, {n:MISC}); PMISC = IIF(MOD(S / 1000, 10) = 0, {item:MISC}, NULL);
        INSERT INTO "tblParticipants" ("NoEntreprise", "NomParticipant", "PrenomParticipant",
            "NomCompletParticipant", "Profession", "Telephone", "PosteTel", "EmailParticipant",
            "MaterielPedagogique", "Confirm", "Confirme", "Remarques", "Divers")
          VALUES (:NE, :LN, :FN, :FN || :SP || :LN, :PPROF, :ETEL,
            CAST(100 + MOD(:S / 7, 900) AS VARCHAR(3)),
            LOWER(LEFT(:FN, 1) || REPLACE(REPLACE(:LN, :SP, :EMPTY), :APOS, :EMPTY)) || :AT_SIGN
              || :EDOM || :EXAMPLE,
            :TITRE, IIF(:CONF = 1, :OUI, :NON), :CONF, :PREM, :PMISC);
        N_PART = N_PART + 1;
        {step}
        IF (PAST = 1 AND MOD(S, 100) < 3) THEN
        BEGIN
          X = MOD(S / 100, {n:PERIODS}); PER = {item:PERIODS};
          INSERT INTO "tblAbsencesParticipants" ("NoDetail", "NomParticipant", "Periode")
            VALUES (:ND1, :FN || :SP || :LN, :PER);
          N_ABS = N_ABS + 1;
        END
        K = K + 1;
      END
      J = J + 1;
    END
    I = I + 1;
  END
  SUSPEND;
END
)";

} // namespace

// Adds another chunk's counts field by field, so a caller can sum the results of several fill()
// calls.
SeminarTotals& SeminarTotals::operator+=(const SeminarTotals& o)
{
    seminars += o.seminars;
    dates += o.dates;
    companies += o.companies;
    participants += o.participants;
    absences += o.absences;
    return *this;
}

static QString expand(const QList<WordList>& lists)
{
    QString text = QString::fromUtf8(kBlock);
    QString decl;
    // Each declaration starts with a comma and a newline because the template's last fixed
    // parameter, H_END, has none of its own; text parameters come first, then word lists, matching
    // the constructor's order of values.
    for (const TextParam& t : textParams())
        decl += QStringLiteral(",\n  %1 VARCHAR(%2) CHARACTER SET UTF8 = ?")
                    .arg(QLatin1String(t.name))
                    .arg(t.length);
    for (const WordList& l : lists)
        decl += QStringLiteral(",\n  ") + l.declaration();
    text.replace(QStringLiteral("{declarations}"), decl);
    // {u} steps the generator and scales S to U = S / 2147483647; S stays in [1, 2147483646], so U
    // lies strictly between 0 and 1 and FLOOR(n * U * U) stays in [0, n). Squaring favours low
    // indexes: with n = 100, half the draws fall below 25.
    text.replace(QStringLiteral("{u}"),
                 QStringLiteral("S = MOD(S * 48271, 2147483647); U = S / 2147483647e0;"));
    // {step} is the Lehmer step S = S * 48271 mod 2147483647; the product stays below 2^47, well
    // inside BIGINT. The block seeds S as MOD(SEED * 7919 + I0 * 104729, 2147483646) + 1, which is
    // never zero, so the sequence cannot stick at 0.
    text.replace(QStringLiteral("{step}"), QStringLiteral("S = MOD(S * 48271, 2147483647);"));
    for (const WordList& l : lists) {
        // Word counts are written into the text as literals; the three PERIODS, for instance, turn
        // the absence lookup into MOD(S / 100, 3).
        text.replace(QStringLiteral("{n:%1}").arg(l.name), QString::number(l.words.size()));
        // Each {item:L} becomes a substring of parameter L at slot X, so the block must set X
        // before using it; the X set for CITY is reused for AREA and FSA, which ties those three
        // lists together by position.
        text.replace(
            QStringLiteral("{item:%1}").arg(l.name),
            QStringLiteral("TRIM(SUBSTRING(%1 FROM X * %2 + 1 FOR %2))").arg(l.name).arg(l.width));
    }
    return text;
}

// Built with Usual names and a one-dash advisor list, so its counts and widths can differ from the
// text a filler prepares with Homonyms or real advisors, though it declares the same parameters in
// the same order.
QString SeminarFiller::blockText()
{
    return expand(wordLists({QStringLiteral("-")}));
}

SeminarFiller::SeminarFiller(fb::Connection& conn, const Volumes& volumes,
                             const SeminarSources& src, quint32 seed, const QDate& today,
                             Names names)
    : m_conn(conn), m_volumes(volumes), m_seed(seed), m_today(today)
{
    // Values for C_MIN through H_END in declaration order; each day row gets 9:00 and 16:30 as its
    // start and end. The block draws the number of companies as 1 + MOD(S, 2 * COMP_AVG - 1), from
    // 1 to 2 * COMP_AVG - 1 with COMP_AVG as mean (10 gives 1 to 19), and participants per company
    // the same way from PART_AVG.
    m_fixedParams = {src.courseMin,
                     src.courseCount,
                     src.roomMin,
                     src.roomCount,
                     src.trainerMin,
                     src.trainerCount,
                     volumes.companyPool,
                     volumes.companiesPerSeminar,
                     volumes.participantsPerCompany,
                     QTime(9, 0),
                     QTime(16, 30)};
    // Text values, then packed word lists, in the order expand() declares them.
    for (const TextParam& t : textParams(names))
        m_fixedParams << t.value;
    const QList<WordList> lists = wordLists(src.advisors, names);
    for (const WordList& l : lists)
        m_fixedParams << l.packed();
    // Expanded from the same lists as the packed values, so the counts and widths in the text
    // agree with the strings bound.
    m_text = expand(lists);
}

SeminarFiller::~SeminarFiller() = default;

SeminarTotals SeminarFiller::fill(int first, int count)
{
    // Each chunk commits on its own, so chunks written by earlier calls stay in the file if a
    // later one fails.
    fb::Transaction tx(m_conn, fb::TxOptions::write());
    tx.start();
    // Prepared on the first call only and reused by later chunks.
    if (!m_st) {
        m_st = std::make_unique<fb::Statement>(m_conn);
        m_st->prepare(tx, m_text);
    }
    QVariantList params{first, count, qMax(1, m_volumes.seminars), qint64(m_seed), m_today};
    params += m_fixedParams;
    for (int i = 0; i < params.size(); ++i)
        m_st->setParam(i, params.at(i));
    // Runs the whole loop on the server: per company it writes a registration whose amount CJ *
    // DAYS * NP counts as paid for past starts and as balance otherwise, and per participant a
    // confirmation at 90 % past or 30 % future, with an absence on the first day for 3 % of past
    // participants.
    m_st->execute(tx);
    SeminarTotals t;
    // The block ends in one SUSPEND, so its single row holds the five counters in RETURNS order.
    t.seminars = m_st->value(0).toLongLong();
    t.dates = m_st->value(1).toLongLong();
    t.companies = m_st->value(2).toLongLong();
    t.participants = m_st->value(3).toLongLong();
    t.absences = m_st->value(4).toLongLong();
    tx.commit();
    return t;
}

} // namespace gen
