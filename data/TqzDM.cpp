/*
 * The application's data module: one object that owns the database session, every dataset and data
 * source the screens use, and the handlers that fill calculated fields and act before and after
 * posts and deletes. The constructor settles the program and data folders, turns the settings file
 * into connection parameters, defines all datasets (their SQL, update tables, master/detail pairs,
 * lookups, calculated fields, handlers and periods) and then disconnects. ConnecterBD connects and
 * runs the upgrade step before any dataset is opened. qzDM() hands out the most recently
 * constructed instance until that instance is destroyed.
 */
#include "TqzDM.h"

#include "fb/Decimal.h"

#include "DatabaseIni.h"
#include "Dependances.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cmath>

namespace {
// Set by the constructor and cleared by the destructor only while it still points at that object;
// null before any module exists.
TqzDM* g_dm = nullptr;

// Wraps a name in double quotes so the database keeps its mixed case: q("NoContact") gives
// "NoContact" with the quotes. Here it only ever receives names written in this file.
QString q(const char* ident)
{
    return QLatin1Char('"') + QString::fromLatin1(ident) + QLatin1Char('"');
}

// Seminars starting today or later ('Today' is the server's date), the soonest day first.
const QString kAVenir =
    QStringLiteral("WHERE \"DateDebut\" >= 'Today' ORDER BY \"DateDebut\", \"NoSeminaire\", "
                   "\"DateSeminaire\"");

// The statement is kept as a list of lines: the SELECT first, then the optional clause as a second
// line; an empty clause gives a one-line list.
QStringList selectAll(const char* table, const QString& where = QString())
{
    QStringList l{QStringLiteral("SELECT * FROM ") + q(table)};
    if (!where.isEmpty()) l << where;
    return l;
}
} // namespace

TqzDM* qzDM()
{
    return g_dm;
}

// When programDir is empty the program's own folder is used, and the data folder is derived from
// it below.
TqzDM::TqzDM(const QString& programDir, QObject* parent)
    : QObject(parent), MonSQL(&m_session),
      m_programDir(programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir)
{
    // An installed copy cannot write beside itself: its settings and database live in the
    // user's data folder. Run from its build folder, everything stays beside the program.
    m_installed =
        QFileInfo::exists(QDir(m_programDir).filePath(QStringLiteral("../velmarin.installed")));
    m_dataDir = m_installed
                    ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          QStringLiteral("/velmarin")
                    : m_programDir;
    setObjectName(QStringLiteral("qzDM"));
    g_dm = this;
    m_session.setObjectName(QStringLiteral("qzDatabase"));
    // These two entries are the starting parameters; DatabaseIni::apply then gets them together
    // with the settings file in the data folder.
    m_params = {QStringLiteral("user_name=SYSDBA"), QStringLiteral("lc_ctype=UTF8")};
    // the settings file's name is looked up in lower case
    DatabaseIni::apply(QDir(m_dataDir).filePath(QStringLiteral("vq.ini")), m_params);
    // The datasets must exist before anything that could touch them; UpdateStrings and
    // InitialiserBD come after.
    defineDatasets();
    // DataModuleCreate. Nothing is connected yet, so InitialiserBD has nothing that can fail.
    UpdateStrings();
    // InitialiserBD swallows any database error and returns false; its result is not used here.
    InitialiserBD();
}

// Order matters: MonSQL is released first, then the datasets go, then the session is disconnected
// with any database error ignored so destruction never throws.
TqzDM::~TqzDM()
{
    MonSQL.release();
    // The list is emptied before deleting, so anything that walks m_datasets while a dataset is
    // being deleted finds it empty.
    const QList<Dataset*> all = m_datasets;
    m_datasets.clear();
    qDeleteAll(all);
    if (MaSource && !MaSource->parent()) delete MaSource.data();
    if (MaRequete && !MaRequete->parent()) delete MaRequete.data();
    try {
        m_session.disconnect();
    } catch (const fb::Error&) {
    }
    if (g_dm == this) g_dm = nullptr;
}

// Creates a dataset owned by this module, gives it its SQL and, when table is non-empty, the table
// and key that writes go to. Its failed signal is passed on as datasetFailed with the dataset's
// name. A non-empty dsName also creates a DataSource, found both by that name and by its dataset.
Dataset* TqzDM::make(const QString& name, const QString& dsName, const QStringList& sql,
                     const QString& table, const QString& key)
{
    auto* ds = new Dataset(&m_session, this);
    ds->setObjectName(name);
    ds->setSql(sql);
    if (!table.isEmpty()) ds->setUpdateTable(table, key);
    connect(ds, &Dataset::failed, this,
            [this, name](const QString& text) { emit datasetFailed(name, text); });
    m_datasets.append(ds);
    if (!dsName.isEmpty()) {
        auto* src = new DataSource(ds, this);
        src->setObjectName(dsName);
        m_sources.insert(dsName, src);
        m_sourceOf.insert(ds, src);
    }
    return ds;
}

void TqzDM::defineDatasets()
{
    // A dataset over one table, read with SELECT * and the optional clause, and written back to
    // that same table by the given key.
    auto table = [this](const char* name, const char* dsName, const char* tbl, const char* key,
                        const QString& where = QString()) {
        return make(QString::fromLatin1(name), QString::fromLatin1(dsName), selectAll(tbl, where),
                    QString::fromLatin1(tbl), QString::fromLatin1(key));
    };
    // byOwner("NoContact") gives WHERE "NoContact" = :NoContact: the parameter carries the
    // column's own name.
    auto byOwner = [](const char* col) -> QString {
        return QStringLiteral("WHERE ") + q(col) + QStringLiteral(" = :") +
               QString::fromLatin1(col);
    };
    // A dataset with given SQL and no update table.
    auto list = [this](const char* name, const char* dsName, const QStringList& sql) {
        return make(QString::fromLatin1(name), QString::fromLatin1(dsName), sql);
    };

    // Lists used as lookup sources come first so lookups resolve as soon as rows show.
    // Datasets over one table
    SeminairesDS =
        table("SeminairesDS", "dsSeminairesDS", "tblSeminaires", "NoSeminaire",
              QStringLiteral("WHERE \"DateDebut\" >= CURRENT_DATE - 30 ORDER BY \"DateDebut\""));
    // Both this and EntrepriseDS are filtered by the seminar's number; ParticipantsDS is filtered
    // by the company's number, making a three-level chain.
    DetailSeminaireDS = table("DetailSeminaireDS", "dsDetailSeminaireDS", "tblDetailSeminaire",
                              "NoDetail", byOwner("NoSeminaire"));
    EntrepriseDS = table("EntrepriseDS", "dsEntrepriseDS", "tblEntreprise", "NoEntreprise",
                         byOwner("NoSeminaire"));
    ParticipantsDS = table("ParticipantsDS", "dsParticipantsDS", "tblParticipants", "NoParticipant",
                           byOwner("NoEntreprise"));
    CatalogueDS = table("CatalogueDS", "dsCatalogueDS", "tblCatalogue", "NoCours");
    PlansCoursDS = table("PlansCoursDS", "dsPlansCoursDS", "tblPlanCours", "NoPlanCours");
    MaterielPedagogiqueDS = table("MaterielPedagogiqueDS", "dsMaterielPedagogiqueDS",
                                  "tblMaterielPedagogique", "NoReference");
    DetailMaterielDS = table("DetailMaterielDS", "dsDetailMaterielDS", "tblDetailMateriel",
                             "NoDetail", byOwner("NoReference"));
    EquipementsDS = table("EquipementsDS", "dsEquipementsDS", "tblEquipements", "NoEquipement");
    SalleDS = table("SalleDS", "dsSalleDS", "tblSallesFormation", "NoSalle");
    CompetencesDS = table("CompetencesDS", "dsCompetencesDS", "tblCompetences", "NoCompetence",
                          byOwner("NoMatricule"));
    CompteRenduDS = table("CompteRenduDS", "dsCompteRenduDS", "tblCompteRendu", "NoCompteRendu");
    AbsencesDS = table("AbsencesDS", "dsAbsencesDs", "tblAbsences", "NoAbsence");
    PersonnelDS = table("PersonnelDS", "dsPersonnelDS", "tblPersonnel", "NoMatricule");
    FeuilleTempsDS = table("FeuilleTempsDS", "dsFeuilleTempsDS", "tblFeuilleTemps", "NoFeuille");
    CorresPersonnelDS =
        table("CorresPersonnelDS", "dsCorresPersonnelDS", "tblCorresPersonnel", "NoCorrespondance");
    ContactsDS = table("ContactsDS", "dsContactsDS", "tblContacts", "NoContact");
    AppelsDS = table("AppelsDS", "dsAppelsDS", "tblAppels", "NoAppel", byOwner("NoContact"));
    SuiviDS = table("SuiviDS", "dsSuiviDS", "tblSuivi", "NoSuivi", byOwner("NoAppel"));
    SupportDS = table("SupportDS", "dsSupportDS", "tblSupport", "NoDemande");
    DetailSupportDS = table("DetailSupportDS", "dsDetailSupportDS", "tblDetailSupport", "NoDetail",
                            byOwner("NoDemande"));
    DepensesDS = table("DepensesDS", "dsDepensesDS", "tblDepenses", "NoDepenses");
    CommandesDS = table("CommandesDS", "dsCommandesDS", "tblCommandes", "NoCommande");
    DetailCommandeDS = table("DetailCommandeDS", "dsDetailCommandeDS", "tblDetailCommande",
                             "NoDetail", byOwner("NoCommande"));
    FournisseursDS =
        table("FournisseursDS", "dsFournisseursDS", "tblFournisseurs", "NoFournisseur");
    // This table's key column is TID.
    ModelesDS = table("ModelesDS", "dsModelesDS", "tblModeles", "TID");
    UsersDS = table("UsersDS", "dsUserDS", "tblUsers", "NoUser");
    CFormationDS = table("CFormationDS", "dsCFormationDS", "tblCFormation", "NoCentre");
    AbsencesParticipantsDS = table("AbsencesParticipantsDS", "dsAbsencesParticipantsDS",
                                   "tblAbsencesParticipants", "NoAbsence");
    // the sent mail, newest first (written by the mail sender, only read on screen)
    list("CourrielsDS", "dsCourrielsDS",
         {QStringLiteral("SELECT * FROM \"tblCourriels\""),
          QStringLiteral("ORDER BY \"NoCourriel\" DESC")});

    // Look-up tables
    TypeSessionDS = table("TypeSessionDS", "dsTypeSessionDS", "tblTypeSession", "NoTypeSession");
    NiveauDS = table("NiveauDS", "dsNiveauDS", "tblNiveau", "NoNiveau");
    CategorieDS = table("CategorieDS", "dsCategorieDS", "tblCategorieCours", "NoCategorie");
    ListeCoursDS = table("ListeCoursDS", "dsListeCoursDS", "tblListeCours", "NoCours");
    TitreCoursDS =
        table("TitreCoursDS", "dsTitreCoursDS", "tblTitreCours", "NoID", byOwner("NoCours"));
    // The key here is the programme's name, a text column.
    ProgrammeDS = table("ProgrammeDS", "dsProgrammeDS", "tblProgrammeFormation", "Nom");
    ModePaiementDS =
        table("ModePaiementDS", "dsModePaiementDS", "tblModePaiement", "NoModePaiement");
    TypeEntrepriseDS =
        table("TypeEntrepriseDS", "dsTypeEntrepriseDS", "tblTypeEntreprise", "NoType");
    TypeMaterielDS = table("TypeMaterielDS", "dsTypeMaterielDS", "tblTypeMateriel", "NoType");
    StatutEmployeDS =
        table("StatutEmployeDS", "dsStatutEmploye", "tblStatutEmploye", "NoStatutEmploye");
    FonctionDS = table("FonctionDS", "dsFonctionDS", "tblFonction", "NoPoste");
    CatDepensesDS = table("CatDepensesDS", "dsCatDepensesDS", "tblCatDepenses", "NoCat");
    LangueDS = table("LangueDS", "dsLangueDS", "tblLangue", "NoLangue");
    PeriodeDS = table("PeriodeDS", "dsPeriodeDS", "tblPeriode", "NoPeriode");

    // Lists and views
    VueSeminaireDS =
        list("VueSeminaireDS", "dsVueSeminaireDS",
             selectAll("VueSeminaires", QStringLiteral("WHERE \"NoSeminaire\" = :NoSeminaire")));
    // Set to -1 before any seminar is chosen, so the parameter holds a value from the start; the
    // same is done for VueHoraireDS and VueConfirmationDS.
    VueSeminaireDS->setParam(QStringLiteral("NoSeminaire"), -1);
    // the seminar days to come, the soonest first: what the upcoming-seminars tab opens on
    SemDatesSallesDS = list("SemDatesSallesDS", "dsSemDatesSallesDS",
                            selectAll("VueSeminairesDatesSalles", kAVenir));
    // No clause: every row of the view.
    VueSemDatesParticipantsDS = list("VueSemDatesParticipantsDS", "dsVueSemDateParticipantsDS",
                                     selectAll("VueSemDatesParticipants"));
    VueHoraireDS = list("VueHoraireDS", "dsVueHoraireDS",
                        {QStringLiteral("SELECT \"Formateur\", \"NoSeminaire\", \"NoDetail\", "
                                        "\"DateSeminaire\", \"Salle\", \"Lieu\", \"Horaire\", "
                                        "\"DureeEnHre\", \"Periode\", \"NomCours\", \"HreDebut\", "
                                        "\"HreFin\" FROM \"VueSeminairesDatesSalles\""),
                         QStringLiteral("WHERE \"NoSeminaire\" = :NoSeminaire")});
    VueHoraireDS->setParam(QStringLiteral("NoSeminaire"), -1);
    VueConfirmationDS =
        list("VueConfirmationDS", "dsVueConfirmationDS",
             selectAll("VueSeminaires", QStringLiteral("WHERE \"NoSeminaire\" = :NoSeminaire")));
    VueConfirmationDS->setParam(QStringLiteral("NoSeminaire"), -1);
    VueListeCoursDS = list("VueListeCoursDS", "dsVueListeCours", selectAll("VueListeCours"));
    // The inner join keeps only employees with at least one skill, one row per skill; NoEntreprise
    // is a typed NULL column.
    ListesPersonnelDS = list(
        "ListesPersonnelDS", "dsListesPersonnelDS",
        {QStringLiteral("SELECT P.\"NoMatricule\", CAST(NULL AS INTEGER) AS \"NoEntreprise\", "
                        "P.\"Nom\", P.\"Prenom\", P.\"NomComplet\", C.\"Competence\", "
                        "C.\"DetailCompetence\", C.\"NiveauCompetence\" FROM \"tblPersonnel\" P "
                        "JOIN \"tblCompetences\" C ON C.\"NoMatricule\" = P.\"NoMatricule\"")});
    // An empty source name: no DataSource is made, and the dataset serves as a lookup source.
    CodeCoursDS =
        list("CodeCoursDS", "",
             {QStringLiteral("SELECT \"NoCours\", \"CodeCours\", \"NomCours\", \"TitreCours\", "
                             "\"Niveau\", \"DureeEnHres\", \"DureeEnJours\", \"Langue\", "
                             "\"CoutHoraire\", \"CoutJour\" FROM \"tblCatalogue\"")});
    NomCompletPersonnelDS =
        list("NomCompletPersonnelDS", "",
             {QStringLiteral("SELECT \"NoMatricule\", \"NomComplet\" FROM \"tblPersonnel\"")});
    FormateurDS = list("FormateurDS", "dsFormateurDS",
                       {QStringLiteral("Select distinct \"NomComplet\" from \"VuePersonnel\"")});
    // NomCours is not given a value here.
    DesignationDS = list("DesignationDS", "dsDesignationDS",
                         {QStringLiteral("SELECT \"Designation\" FROM \"VueMaterielCours\""),
                          QStringLiteral("WHERE \"NomCours\" = :NomCours")});
    lkCatCoursDS =
        list("lkCatCoursDS", "dsCatCoursDS",
             {QStringLiteral("Select distinct \"CategorieCours\" from \"VueListeCours\"")});
    lkListeCoursDS = list("lkListeCoursDS", "",
                          {QStringLiteral("Select distinct \"NomCours\" from \"VueListeCours\"")});
    lkTitreCoursDS =
        list("lkTitreCoursDS", "",
             {QStringLiteral("Select distinct \"TitreCours\" from \"VueListeCours\"")});
    // GROUP BY walks the name index in order: the first names come without sorting them all
    lkNomEntrepriseDS = list("lkNomEntrepriseDS", "dsNomEntrepriseDS",
                             {QStringLiteral("SELECT \"NomEntreprise\" FROM \"tblEntreprise\" "
                                             "GROUP BY \"NomEntreprise\"")});
    // each name costs a visit to every registration of that company: start-up opens the
    // cursor only, and the drop-down (read anew as it opens) reads names as it scrolls
    lkNomEntrepriseDS->setInitialFetch(0);
    // DISTINCT over the address and contact columns of one company name: companies sharing a name
    // but differing in these columns give several rows.
    lkRespFormationDS =
        list("lkRespFormationDS", "dsRespFormationDS",
             {QStringLiteral(
                  "SELECT DISTINCT \"Adresse\", \"Ville\", \"CodePostal\", \"AdresseFac\", "
                  "\"VilleFac\", \"CodePostalFac\", \"RespFormation\", \"TelResponsable\", "
                  "\"EmailContact\", \"PosteTelContact\", \"Telecopie\" FROM \"tblEntreprise\""),
              QStringLiteral("WHERE \"NomEntreprise\" = :NomEntreprise")});

    // Master/detail pairs
    DetailSeminaireDS->setMaster(SeminairesDS);
    // Each detail below uses a byOwner clause on the master's key defined above, e.g. AppelsDS by
    // NoContact under ContactsDS and SuiviDS by NoAppel under AppelsDS.
    EntrepriseDS->setMaster(SeminairesDS);
    ParticipantsDS->setMaster(EntrepriseDS);
    CompetencesDS->setMaster(PersonnelDS);
    AppelsDS->setMaster(ContactsDS);
    SuiviDS->setMaster(AppelsDS);
    DetailSupportDS->setMaster(SupportDS);
    DetailCommandeDS->setMaster(CommandesDS);
    DetailMaterielDS->setMaster(MaterielPedagogiqueDS);
    // The course titles follow the current course name by NoCours.
    TitreCoursDS->setMaster(ListeCoursDS);

    // Lookup fields: choices are stored by name, so key and result are mostly the same column
    auto lk = [](Dataset* ds, const char* name, const char* key, Dataset* src, const char* srcKey,
                 const char* result) {
        // Arguments in order: the lookup field's name, the column of ds it reads, the source
        // dataset, the source column matched against it, and the source column shown.
        ds->addLookupField(QString::fromLatin1(name), QString::fromLatin1(key), src,
                           QString::fromLatin1(srcKey), QString::fromLatin1(result));
    };
    // A seminar's CodeCours is matched against CodeCoursDS's CodeCours and that same column is
    // shown.
    lk(SeminairesDS, "lkCodeCours", "CodeCours", CodeCoursDS, "CodeCours", "CodeCours");
    lk(SeminairesDS, "lkTypeSession", "TypeSession", TypeSessionDS, "TypeSession", "TypeSession");
    lk(SeminairesDS, "lkConseiller", "ConseillerFormation", NomCompletPersonnelDS, "NomComplet",
       "NomComplet");
    lk(DetailSeminaireDS, "lkFormateur", "Formateur", FormateurDS, "NomComplet", "NomComplet");
    lk(EntrepriseDS, "lkTypeEntreprise", "TypeEntreprise", TypeEntrepriseDS, "TypeEntreprise",
       "TypeEntreprise");
    lk(EntrepriseDS, "lkModePaiement", "ModePaiement", ModePaiementDS, "ModePaiement",
       "ModePaiement");
    lk(ListeCoursDS, "lkCategorie", "CategorieCours", CategorieDS, "CategorieCours",
       "CategorieCours");
    // The catalogue takes its categories from the distinct categories of VueListeCours, not from
    // CategorieDS.
    lk(CatalogueDS, "lkCategorie", "Categorie", lkCatCoursDS, "CategorieCours", "CategorieCours");
    lk(CatalogueDS, "lkNomCours", "NomCours", lkListeCoursDS, "NomCours", "NomCours");
    lk(CatalogueDS, "lkLangue", "Langue", LangueDS, "Langue", "Langue");
    lk(CatalogueDS, "lkNiveau", "Niveau", NiveauDS, "NiveauCours", "NiveauCours");
    lk(CatalogueDS, "lkTitreCours", "TitreCours", lkTitreCoursDS, "TitreCours", "TitreCours");
    lk(PlansCoursDS, "lkCodeCours", "CodeCours", CodeCoursDS, "CodeCours", "CodeCours");
    lk(PlansCoursDS, "lkLangueLogiciel", "LangueLogiciel", LangueDS, "Langue", "Langue");
    lk(MaterielPedagogiqueDS, "lkLangue", "Langue", LangueDS, "Langue", "Langue");
    lk(MaterielPedagogiqueDS, "lkTypeMateriel", "TypeMateriel", TypeMaterielDS, "TypeMateriel",
       "TypeMateriel");
    lk(MaterielPedagogiqueDS, "lkFournisseur", "Fournisseur", FournisseursDS, "NomFournisseur",
       "NomFournisseur");
    lk(DetailMaterielDS, "lkCodeCours", "CodeCours", CodeCoursDS, "CodeCours", "CodeCours");
    lk(CompetencesDS, "lkTitreCours", "TitreCours", lkTitreCoursDS, "TitreCours", "TitreCours");
    lk(CompetencesDS, "lkCompetence", "Competence", lkListeCoursDS, "NomCours", "NomCours");
    // A report's EffectuePar holds an employee's full name.
    lk(CompteRenduDS, "lkpNomComplet", "EffectuePar", NomCompletPersonnelDS, "NomComplet",
       "NomComplet");
    lk(AbsencesDS, "lkNomComplet", "NomComplet", NomCompletPersonnelDS, "NomComplet", "NomComplet");
    lk(AbsencesDS, "lkPeriode", "Periode", PeriodeDS, "Periode", "Periode");
    // An employee's PosteOccupe is matched against FonctionDS's NomPoste.
    lk(PersonnelDS, "lkFonction", "PosteOccupe", FonctionDS, "NomPoste", "NomPoste");
    lk(PersonnelDS, "lkStatutEmploye", "Statut", StatutEmployeDS, "StatutEmploye", "StatutEmploye");
    lk(DepensesDS, "lkCatDepenses", "Categorie", CatDepensesDS, "Categorie", "Categorie");
    lk(CommandesDS, "lkFournisseur", "Fournisseur", FournisseursDS, "NomFournisseur",
       "NomFournisseur");
    lk(UsersDS, "lkNomComplet", "NomComplet", NomCompletPersonnelDS, "NomComplet", "NomComplet");
    // a letter is kept by the employee's number and read by the employee's name
    lk(CorresPersonnelDS, "lkEmploye", "NoMatricule", NomCompletPersonnelDS, "NoMatricule",
       "NomComplet");
    // so is a time sheet
    lk(FeuilleTempsDS, "lkEmploye", "NoMatricule", NomCompletPersonnelDS, "NoMatricule",
       "NomComplet");

    // Calculated fields and handlers
    DepensesDS->addCalcField(QStringLiteral("MontantTaxesA"), fb::Column::Float, -2);
    DepensesDS->addCalcField(QStringLiteral("MontantTaxesB"), fb::Column::Float, -2);
    DepensesDS->addCalcField(QStringLiteral("TotalTTC"), fb::Column::Float, -2);
    // All three tax columns are computed together from the row's amount and rates by
    // CalculerTaxes.
    DepensesDS->setCalcHandler([this](Dataset& ds, int row) { DepensesDSCalcFields(ds, row); });
    // A new expense takes its rates from the centre's record.
    DepensesDS->onNewRecord = [this](Dataset& ds) { DepensesDSNewRecord(ds); };
    // the amount of an order line, for the printed order form
    DetailCommandeDS->addCalcField(QStringLiteral("MontantLigne"), fb::Column::Float, -2);
    // Zero when either the price or the quantity is null; otherwise the plain product in double,
    // e.g. Prix 12.5 and Quantite 4 give 50.0.
    DetailCommandeDS->setCalcHandler([](Dataset& ds, int row) {
        const QVariant prix = ds.value(row, QStringLiteral("Prix"));
        const QVariant quantite = ds.value(row, QStringLiteral("Quantite"));
        ds.setCalc(QStringLiteral("MontantLigne"), prix.isNull() || quantite.isNull()
                                                       ? 0.0
                                                       : prix.toDouble() * quantite.toDouble());
    });
    // a call names its contact, the one whose calls these are
    AppelsDS->addCalcField(QStringLiteral("NomContact"), fb::Column::Text);
    // The name is set only when ContactsDS is open, has a current row and that row's NoContact
    // equals the call's; this handler sets nothing in any other case.
    AppelsDS->setCalcHandler([this](Dataset& ds, int row) {
        Dataset* contacts = ContactsDS;
        const QVariant no = ds.value(row, QStringLiteral("NoContact"));
        if (!no.isNull() && contacts->isActive() && contacts->currentRow() >= 0 &&
            contacts->value(QStringLiteral("NoContact")) == no)
            ds.setCalc(QStringLiteral("NomContact"), contacts->value(QStringLiteral("NomComplet")));
    });
    // Filled from DateFeuille by FeuilleTempsDSCalcFields.
    FeuilleTempsDS->addCalcField(QStringLiteral("Mois"), fb::Column::Integer);
    FeuilleTempsDS->addCalcField(QStringLiteral("Annee"), fb::Column::Integer);
    FeuilleTempsDS->setCalcHandler(
        [this](Dataset& ds, int row) { FeuilleTempsDSCalcFields(ds, row); });
    // Each saved participant rereads the seminar view and commits the session's pending writes.
    ParticipantsDS->afterPost = [this](Dataset&) { ParticipantsDSAfterPost(); };
    // Before an employee is saved, a blank full name is built from first and last name; after the
    // save the writes are committed.
    PersonnelDS->beforePost = [this](Dataset&) { PersonnelDSBeforePost(); };
    PersonnelDS->afterPost = [this](Dataset&) { PersonnelDSAfterPost(); };
    // Every saved absence is marked unavailable.
    AbsencesDS->beforePost = [this](Dataset&) { AbsencesDSBeforePost(); };
    // a course name added under a category belongs to it, and every course list offers it
    ListeCoursDS->onNewRecord = [this](Dataset& ds) { ListeCoursDSNewRecord(ds); };
    // A post or delete in any of these three tables refreshes the open course lookup lists.
    for (Dataset* ds : {CategorieDS, ListeCoursDS, TitreCoursDS}) {
        ds->afterPost = [this](Dataset&) { ListesCoursChanged(); };
        ds->afterDelete = [this](Dataset&) { ListesCoursChanged(); };
    }

    // Rows of other tables that belong to a deleted one: counted for the question, deleted
    // with it in the same transaction, or keeping it (Dependances).
    Dataset::setConstraintText(&Dependances::texteRefus);
    // Only datasets whose update table is in this list get the count-and-delete handlers; the
    // others keep their defaults.
    const QStringList verifies = Dependances::parentsVerifies();
    for (Dataset* ds : std::as_const(m_datasets)) {
        if (!verifies.contains(ds->updateTable())) continue;
        // The count is taken with the key of the row being deleted, read from the dataset's key
        // field.
        ds->deleteCheck = [this](Dataset& d) {
            return Dependances::bilan(&m_session, d.updateTable(), d.value(d.keyField()));
        };
        // Removes, in the pending write transaction, the rows that go with the one being deleted.
        ds->beforeDelete = [this](Dataset& d) {
            Dependances::supprimerDependants(&m_session, d.updateTable(), d.value(d.keyField()));
        };
    }

    // The records that hold a period: its end may not come before its start. An order's
    // wished date and a follow-up's next action are dates of their own, not the end of a
    // span, and are left free.
    auto period = [](Dataset* ds, const char* startDate, const char* endDate,
                     const char* startTime = "", const char* endTime = "") {
        // An empty name means that part of the period is not checked, as for the seminar day
        // below, which checks times only.
        ds->addPeriod({QString::fromLatin1(startDate), QString::fromLatin1(endDate),
                       QString::fromLatin1(startTime), QString::fromLatin1(endTime)});
    };
    period(SeminairesDS, "DateDebut", "DateFin");
    period(DetailSeminaireDS, "", "", "HreDebut", "HreFin"); // one session day
    period(PersonnelDS, "DateEmbauche", "DateFin");
    // An absence is checked on both its dates and its times.
    period(AbsencesDS, "DateAbsence", "DateFin", "HreDebut", "HreFin");
}

// A linear search by object name; the first match wins and an unknown name gives nullptr.
Dataset* TqzDM::dataset(const QString& name) const
{
    for (Dataset* ds : m_datasets)
        if (ds->objectName() == name) return ds;
    return nullptr;
}

// Null for an unknown name, including datasets made with an empty source name.
DataSource* TqzDM::dataSource(const QString& name) const
{
    return m_sources.value(name);
}

// The previous error and upgrade report are cleared first, so after a failed connect the report is
// empty and the error is the new one.
bool TqzDM::ConnecterBD(const QString& path)
{
    m_connectError.reset();
    m_miseAJour = {};
    try {
        m_session.connect(path, DatabaseIni::toConnectParams(m_params));
    } catch (const fb::Error& e) {
        m_connectError = e;
        // On failure the upgrade step is not run.
        return false;
    }
    // before any dataset opens: adding a key wants the tables to itself
    m_miseAJour = MiseAJourBase::appliquer(m_session);
    return true;
}

// Errors from disconnecting are not caught here; InitialiserBD catches them.
void TqzDM::DeconnecterBD()
{
    MonSQL.release();
    m_session.disconnect();
}

// Returns false when disconnecting raised a database error, true otherwise.
bool TqzDM::InitialiserBD()
{
    try {
        DeconnecterBD();
        return true;
    } catch (const fb::Error&) {
        return false;
    }
}

// For a local file, the path is returned only when a file exists there; otherwise the result is
// empty, so a missing database reads as no path.
QString TqzDM::CheminBD()
{
    // A server database is checked by the server when attaching: its file is not ours to see.
    const QString server = DatabaseIni::serverDatabase(m_params);
    if (!server.isEmpty()) return server;
    const QString path = localDatabasePath();
    return QFileInfo(path).isFile() ? path : QString();
}

// An installed copy keeps vq.410 in the data folder; a build-folder copy joins the program folder
// with cat::localPath and cleans the result, so any . or .. parts collapse.
QString TqzDM::localDatabasePath() const
{
    if (m_installed) return QDir(m_dataDir).filePath(QStringLiteral("vq.410"));
    QString dir = m_programDir;
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    return QDir::cleanPath(dir + cat::localPath(cat::strDatabaseName));
}

// Does nothing when not connected; otherwise the datasets are closed before the session
// disconnects.
void TqzDM::TerminerApp()
{
    if (!m_session.isConnected()) return;
    MonSQL.release();
    m_session.closeAllDatasets();
    m_session.disconnect();
}

void TqzDM::ValiderTransaction()
{
    m_session.commitWrites();
}

void TqzDM::AnnulerTransaction()
{
    m_session.rollbackWrites();
}

// A null second line gives a one-line statement; an empty but non-null one is kept as a second
// line. The dataset is closed and left closed with its new SQL.
void TqzDM::RemplacerSQL(Dataset* ds, const QString& line1, const QString& line2)
{
    if (!ds) return;
    QStringList lines{line1};
    if (!line2.isNull()) lines << line2;
    ds->close();
    ds->setSql(lines);
}

// Reopening reads the rows afresh; errors from open reach the caller.
void TqzDM::RefreshCombo(Dataset* ds)
{
    if (!ds) return;
    ds->close();
    ds->open();
}

// Makes a fresh source with a dataset that the source owns; the source itself has no parent until
// a view adopts it.
void TqzDM::NouvelleRequete()
{
    // A pair nobody adopted is nobody's: the earlier pair bound to a grid or list belongs to
    // that view and lives on with it.
    if (MaSource && !MaSource->parent()) delete MaSource.data();
    auto* src = new DataSource();
    auto* ds = new Dataset(&m_session, src);
    ds->setObjectName(QStringLiteral("MaRequete"));
    src->setObjectName(QStringLiteral("MaSource"));
    src->setDataset(ds);
    MaRequete = ds;
    MaSource = src;
}

// Does nothing without a source or dataset; any state other than Edit, insert included, leads to
// edit().
void TqzDM::EditerSource(DataSource* src)
{
    if (!src || !src->dataset()) return;
    if (src->dataset()->state() != Dataset::Edit) src->edit();
}

// Reads the current row of the centre's record; a null code leaves the language in use.
int TqzDM::LireLangue()
{
    if (!CFormationDS->isActive()) CFormationDS->open();
    const QVariant v = CFormationDS->value(QStringLiteral("CodeLangue"));
    if (v.isNull()) return m_language;
    return v.toInt();
}

// The centre's record is put in edit through its data source, changed and posted; with no centre
// record nothing is written.
void TqzDM::EcrireLangue(int language)
{
    if (!CFormationDS->isActive()) CFormationDS->open();
    if (CFormationDS->isEmpty()) return; // no centre record to hold the language
    EditerSource(dataSource(QStringLiteral("dsCFormationDS")));
    CFormationDS->setValue(QStringLiteral("CodeLangue"), language);
    CFormationDS->post();
}

// Any value other than English or French is ignored: no strings are updated and no signal is sent.
void TqzDM::ChangerLangue(int language)
{
    if (language != cat::English && language != cat::French) return;
    m_language = language;
    UpdateStrings(); // siLangChangeLanguage
    emit languageChanged(language);
}

// Reads the current row of CFormationDS without opening it, so the dataset must already be open; a
// null column gives an empty string.
void TqzDM::LireInfosCentre()
{
    auto text = [this](const char* col) {
        const QVariant v = CFormationDS->value(QString::fromLatin1(col));
        return v.isNull() ? QString() : v.toString();
    };
    NomCentre = text("NomCentre");
    MailServer = text("MailServer");
    EmailServiceClient = text("EmailServiceClient");
    SujetEmail = text("SujetEmail");
}

void TqzDM::UpdateStrings()
{
    m_dictionary.updateStrings(m_language);
}

// A refresh error propagates and the commit is not reached.
void TqzDM::ParticipantsDSAfterPost()
{
    RefreshCombo(VueSeminaireDS);
    ValiderTransaction();
}

// Only a blank full name is filled. Prenom " Anne " and Nom "Roy" give "Anne Roy"; only Nom "Roy"
// gives "Roy"; both blank leave the field as it is.
void TqzDM::PersonnelDSBeforePost()
{
    if (!PersonnelDS->value(QStringLiteral("NomComplet")).toString().trimmed().isEmpty()) return;
    const QString prenom = PersonnelDS->value(QStringLiteral("Prenom")).toString().trimmed();
    const QString nom = PersonnelDS->value(QStringLiteral("Nom")).toString().trimmed();
    const QString complet = QString(prenom + QLatin1Char(' ') + nom).trimmed();
    if (!complet.isEmpty()) PersonnelDS->setValue(QStringLiteral("NomComplet"), complet);
}

void TqzDM::PersonnelDSAfterPost()
{
    ValiderTransaction();
}

void TqzDM::AbsencesDSBeforePost()
{
    AbsencesDS->setValue(QStringLiteral("Indisponible"), QStringLiteral("O"));
}

// Worked example: 100.00 at rates 5 and 9.975 gives ht 10000 cents, rate A 50000, taxeA
// 10000×50000/1000000 = 500 cents (5.00); taxeB is taken on 10500 cents: 10500×99750/1000000 =
// 1047.375, rounded to 1047 (10.47); total 11547 cents (115.47). Tax B is charged on the amount
// plus tax A. A null or invalid value counts as zero.
TqzDM::TaxesDepense TqzDM::CalculerTaxes(const QVariant& montantHT, const QVariant& tauxA,
                                         const QVariant& tauxB)
{
    // In cents and ten-thousandths of a percent, as the columns hold them: the amount at two
    // decimals, the rates at four, each tax rounded once to the cent (half away from zero),
    // and the total the sum of what is shown.
    namespace dec = fb::decimal;
    auto fixe = [](const QVariant& v, int decimales) -> __int128 {
        return v.isNull() || !v.isValid() ? 0 : dec::scaled(v.toDouble(), decimales);
    };
    const __int128 ht = fixe(montantHT, 2);
    const std::int64_t taxeA = dec::divideRounded(ht * fixe(tauxA, 4), __int128(1000000));
    const std::int64_t taxeB = dec::divideRounded((ht + taxeA) * fixe(tauxB, 4), __int128(1000000));
    const auto montant = [](__int128 cents) { return double(cents) / 100.0; };
    return {montant(taxeA), montant(taxeB), montant(ht + taxeA + taxeB)};
}

// Each of the three results goes to its own calculated column.
void TqzDM::DepensesDSCalcFields(Dataset& ds, int row)
{
    const TaxesDepense t = CalculerTaxes(ds.value(row, QStringLiteral("MontantHT")),
                                         ds.value(row, QStringLiteral("TauxTaxesA")),
                                         ds.value(row, QStringLiteral("TauxTaxesB")));
    ds.setCalc(QStringLiteral("MontantTaxesA"), t.taxeA);
    ds.setCalc(QStringLiteral("MontantTaxesB"), t.taxeB);
    ds.setCalc(QStringLiteral("TotalTTC"), t.total);
}

// With a centre record present, the new row's two rates are copied from its current row.
void TqzDM::DepensesDSNewRecord(Dataset& ds)
{
    if (!CFormationDS->isActive()) CFormationDS->open();
    if (CFormationDS->isEmpty()) return; // no settings yet: the rates are typed
    ds.setValue(QStringLiteral("TauxTaxesA"), CFormationDS->value(QStringLiteral("TauxTaxeA")));
    ds.setValue(QStringLiteral("TauxTaxesB"), CFormationDS->value(QStringLiteral("TauxTaxeB")));
}

// A new course name takes the current category when CategorieDS is open and on a row; otherwise it
// is left blank.
void TqzDM::ListeCoursDSNewRecord(Dataset& ds)
{
    if (!CategorieDS->isActive() || CategorieDS->currentRow() < 0) return;
    ds.setValue(QStringLiteral("CategorieCours"),
                CategorieDS->value(QStringLiteral("CategorieCours")));
}

void TqzDM::ListesCoursChanged()
{
    // The lists are read again only where they are open: a closed one reads afresh when
    // opened. A list that cannot be read now keeps its rows; the saved change stays saved.
    for (Dataset* ds : {lkCatCoursDS, lkListeCoursDS, lkTitreCoursDS, VueListeCoursDS}) {
        if (!ds->isActive()) continue;
        try {
            RefreshCombo(ds);
        } catch (const fb::Error&) {
        }
    }
}

// A null or invalid date leaves both month and year null.
void TqzDM::FeuilleTempsDSCalcFields(Dataset& ds, int row)
{
    const QDate d = ds.value(row, QStringLiteral("DateFeuille")).toDate();
    ds.setCalc(QStringLiteral("Mois"), d.isValid() ? QVariant(d.month()) : QVariant());
    ds.setCalc(QStringLiteral("Annee"), d.isValid() ? QVariant(d.year()) : QVariant());
}
