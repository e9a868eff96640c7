#pragma once

#include "Catalogue.h"
#include "MiseAJourBase.h"
#include "dataset/DataSource.h"
#include "dataset/Dataset.h"
#include "dataset/Session.h"
#include "dataset/SqlCommand.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>

// The data module: the one owner of the database session and of every dataset the windows
// show or edit, and the small set of query operations every module handler uses.
// Exactly one instance, reachable through qzDM().
//
// It never talks to the user: an operation that fails says so by its result (or throws the
// database's error), and the window that called it decides what to show.
class TqzDM : public QObject
{
    Q_OBJECT
public:
    // Reads the settings file of `programDir` (the program's folder by default), loads the
    // catalogue and leaves the connection closed (DataModuleCreate).
    explicit TqzDM(const QString& programDir = QString(), QObject* parent = nullptr);
    ~TqzDM() override;

    Session* qzDatabase() { return &m_session; }
    const QStringList& connectionParams() const { return m_params; }
    QString programDir() const { return m_programDir; }
    // True for an installed copy (a file "velmarin.installed" beside the program's folder):
    // the settings file and the local database then live in the user's data folder
    // (velmarin/ under the XDG data home) instead of beside the program.
    bool installed() const { return m_installed; }
    // The folder of the settings file "vq.ini".
    QString dataDir() const { return m_dataDir; }
    // Where the local database file is, or is made when there is none yet.
    QString localDatabasePath() const;

    // Every dataset the module owns, in component order.
    QList<Dataset*> datasets() const { return m_datasets; }
    Dataset* dataset(const QString& name) const;
    DataSource* dataSource(const QString& name) const;
    // The data source the module keeps for one of its datasets (dm->source(dm->PersonnelDS)),
    // nullptr when it keeps none: what pages bind their controls to.
    DataSource* source(const Dataset* ds) const { return m_sourceOf.value(ds); }

    // --- operations
    // Connects to `path` and starts the session. False when the connection or the
    // transaction could not start: nothing is connected then, and connectError() says why.
    bool ConnecterBD(const QString& path);
    // The database's reason for the last failed ConnecterBD (none after a success).
    const std::optional<fb::Error>& connectError() const { return m_connectError; }
    // What the upgrade step run by the last ConnecterBD did (MiseAJourBase).
    const MiseAJourBase::Rapport& miseAJour() const { return m_miseAJour; }
    void DeconnecterBD();
    // False when ending the session failed; the connection is left as it was.
    bool InitialiserBD();
    // The database file the catalogue names beside the program's folder; empty when there is
    // no such file. When the settings file names a server database, that name instead.
    QString CheminBD();
    void TerminerApp();
    void ValiderTransaction();
    // Rolls back what is pending in the write transaction (a failed stock movement).
    void AnnulerTransaction();
    void RemplacerSQL(Dataset* ds, const QString& line1, const QString& line2 = QString());
    void RefreshCombo(Dataset* ds);
    void NouvelleRequete();
    void EditerSource(DataSource* src);
    int LireLangue();
    void EcrireLangue(int language);
    void ChangerLangue(int language);
    void LireInfosCentre();
    void UpdateStrings();

    int activeLanguage() const { return m_language; }
    Dictionary& siLang() { return m_dictionary; }

    // --- handlers
    void ParticipantsDSAfterPost();
    // An employee saved without a full name gets "Prenom Nom".
    void PersonnelDSBeforePost();
    void PersonnelDSAfterPost();
    void AbsencesDSBeforePost();
    void DepensesDSCalcFields(Dataset& ds, int row);
    // The taxes of an expense: tax A on the amount, tax B on the amount plus tax A, and the
    // total. Each input is taken as a fixed-point amount with four decimals; null counts as 0.
    struct TaxesDepense
    {
        double taxeA, taxeB, total;
    };
    static TaxesDepense CalculerTaxes(const QVariant& montantHT, const QVariant& tauxA,
                                      const QVariant& tauxB);
    // A new expense starts with the tax rates of the centre's settings.
    void DepensesDSNewRecord(Dataset& ds);
    void FeuilleTempsDSCalcFields(Dataset& ds, int row);
    // A new course name starts in the category chosen in the categories list.
    void ListeCoursDSNewRecord(Dataset& ds);
    // A category, course name or title was saved or deleted: the course lists read it anew.
    void ListesCoursChanged();

    // Current scratch query and its data source (NouvelleRequete).
    QPointer<Dataset> MaRequete;
    QPointer<DataSource> MaSource;
    SqlCommand MonSQL;

    // Centre data copied by LireInfosCentre
    QString NomCentre, MailServer, EmailServiceClient, SujetEmail;

    // clang-format off
    Dataset *SeminairesDS, *DetailSeminaireDS, *EntrepriseDS, *ParticipantsDS, *CatalogueDS,
        *PlansCoursDS, *MaterielPedagogiqueDS, *DetailMaterielDS, *EquipementsDS, *SalleDS,
        *CompetencesDS, *CompteRenduDS, *AbsencesDS, *PersonnelDS, *FeuilleTempsDS,
        *CorresPersonnelDS, *ContactsDS, *AppelsDS, *SuiviDS, *SupportDS, *DetailSupportDS,
        *DepensesDS, *CommandesDS, *DetailCommandeDS, *FournisseursDS, *ModelesDS, *UsersDS,
        *CFormationDS, *AbsencesParticipantsDS;
    Dataset *TypeSessionDS, *NiveauDS, *CategorieDS, *ListeCoursDS, *TitreCoursDS, *ProgrammeDS,
        *ModePaiementDS, *TypeEntrepriseDS, *TypeMaterielDS, *StatutEmployeDS, *FonctionDS,
        *CatDepensesDS, *LangueDS, *PeriodeDS;
    Dataset *VueSeminaireDS, *SemDatesSallesDS, *VueSemDatesParticipantsDS, *VueHoraireDS,
        *VueConfirmationDS, *VueListeCoursDS, *ListesPersonnelDS, *CodeCoursDS,
        *NomCompletPersonnelDS, *FormateurDS, *DesignationDS, *lkCatCoursDS, *lkListeCoursDS,
        *lkTitreCoursDS, *lkNomEntrepriseDS, *lkRespFormationDS;
    // clang-format on

signals:
    // The dispatcher's active language changed (every translation link re-applies its texts).
    void languageChanged(int language);
    // A detail dataset could not follow its master (database text).
    void datasetFailed(const QString& name, const QString& text);

private:
    Dataset* make(const QString& name, const QString& dsName, const QStringList& sql,
                  const QString& table = QString(), const QString& key = QString());
    void defineDatasets();

    QString m_programDir;
    QString m_dataDir;
    bool m_installed = false;
    QStringList m_params;
    Session m_session;
    std::optional<fb::Error> m_connectError;
    MiseAJourBase::Rapport m_miseAJour;
    Dictionary m_dictionary;
    int m_language = cat::English; // the dispatcher's start language
    QList<Dataset*> m_datasets;
    QHash<QString, DataSource*> m_sources;
    QHash<const Dataset*, DataSource*> m_sourceOf;
};

// The one data module of the program (set by its constructor).
TqzDM* qzDM();
