#include "FormateursPage.h"

#include "Catalogue.h"
#include "DateEdit.h"
#include "DbControls.h"
#include "Dialogs.h"
#include "Grid.h"
#include "Navigator.h"
#include "PageBuilder.h"
#include "PrintLinks.h"
#include "RecordInspector.h"
#include "SaveEdits.h"
#include "TqzDM.h"
#include "dataset/Periode.h"

#include <QEvent>
#include <QPushButton>
#include <QTabWidget>
#include <tuple>

namespace {
const char* const kLienAbsences = "ImprimerGrilleListeAbsences";
const char* const kLienCompteRendu = "ImprimerGrilleListeCompteRendu";
const char* const kLienHoraire = "ImprimerGrilleHoraire";
const char* const kLienHres = "ImprimerGrilleHresFormateurs";
const char* const kLienCompetences = "ImprimerGrilleListeCompetences";

// "Schedule from 2 Mar 2026 to 30 Jun 2026", or the list's name alone without a period.
QString titrePeriode(const QString& liste, const QDate periode[2])
{
    const QString d = DateEdit::format(periode[0]), f = DateEdit::format(periode[1]);
    if (periode[0].isValid() && periode[1].isValid())
        return FormateursPage::tr("%1 from %2 to %3").arg(liste, d, f);
    if (periode[0].isValid()) return FormateursPage::tr("%1 from %2").arg(liste, d);
    if (periode[1].isValid()) return FormateursPage::tr("%1 up to %2").arg(liste, f);
    return liste;
}
} // namespace

FormateursPage::FormateursPage(TqzDM* dm, QTabWidget* pgHresFormateurs, QWidget* parent)
    : QWidget(parent), dm(dm), m_pg(pgHresFormateurs)
{
    DataSource* absences = dm->dataSource(QStringLiteral("dsAbsencesDs"));
    DataSource* compteRendu = dm->dataSource(QStringLiteral("dsCompteRenduDS"));

    page::PageBuilder ui(this, "TabConsultationFormateurs", 0);
    page::Tabs pg = ui.tabs(pgHresFormateurs);

    // --- employees' absences
    page::Panel tabAbs = pg.tab("TabAbsences", QT_TR_NOOP("Absences"), 4);
    page::Panel splitAbs = tabAbs.split(Qt::Horizontal);
    page::Panel ficheAbs = splitAbs.column();
    RecordInspector* insAbsences = ficheAbs.inspector(
        "insAbsences", absences,
        {{"insAbsencesNoAbsence", "NoAbsence", QT_TR_NOOP("Absence No.")},
         {"insAbsenceslkNomComplet", "lkNomComplet", QT_TR_NOOP("Employee"), InspectorRow::Lookup},
         {"insAbsencesNoMatricule", "NoMatricule", QT_TR_NOOP("Employee No.")},
         {"insAbsencesDateAbsence", "DateAbsence", QT_TR_NOOP("From"), InspectorRow::Date},
         {"insAbsencesDateFin", "DateFin", QT_TR_NOOP("To"), InspectorRow::Date},
         {"insAbsencesHreDebut", "HreDebut", QT_TR_NOOP("Start time"), InspectorRow::Time},
         {"insAbsencesHreFin", "HreFin", QT_TR_NOOP("End time"), InspectorRow::Time},
         {"insAbsenceslkPeriode", "lkPeriode", QT_TR_NOOP("Period"), InspectorRow::Lookup},
         {"insAbsencesMotif", "Motif", QT_TR_NOOP("Reason")},
         {"insAbsencesIndisponible", "Indisponible", QT_TR_NOOP("Unavailable"),
          InspectorRow::CheckBox}});
    ficheAbs.navigator("NavAbsences", absences);
    page::Panel listeAbs = splitAbs.column(1);
    page::Panel barAbs = listeAbs.row();
    QPushButton* afficherAbs = barAbs.button("btnAfficherListeAbsences", QT_TR_NOOP("Show list"));
    QPushButton* imprimerAbs = barAbs.button("btnImprimerListeAbsences", QT_TR_NOOP("Print list"));
    QPushButton* exporterAbs = barAbs.button("btnExporterListeAbsences", QT_TR_NOOP("Export"));
    barAbs.stretch();
    m_absences = listeAbs.grid("GrilleListeAbsences", absences, "NoAbsence",
                               {{"NoAbsence", QT_TR_NOOP("No.")},
                                {"NoMatricule", QT_TR_NOOP("Employee No.")},
                                {"NomComplet", QT_TR_NOOP("Employee")},
                                {"DateAbsence", QT_TR_NOOP("From")},
                                {"DateFin", QT_TR_NOOP("To")},
                                {"HreDebut", QT_TR_NOOP("Start time")},
                                {"HreFin", QT_TR_NOOP("End time")},
                                {"Periode", QT_TR_NOOP("Period")},
                                {"Motif", QT_TR_NOOP("Reason")},
                                {"Indisponible", QT_TR_NOOP("Unavailable")}});
    m_absences->setColumnCheckBox(QStringLiteral("Indisponible"));
    splitAbs.setStretches({1, 2});

    // --- reports
    page::Panel tabCR = pg.tab("TabCompteRendu", QT_TR_NOOP("Reports"), 4);
    page::Panel splitCR = tabCR.split(Qt::Horizontal);
    page::Panel ficheCR = splitCR.column();
    ficheCR.inspector("insCompteRendu", compteRendu,
                      {{"insCompteRenduNoCompteRendu", "NoCompteRendu", QT_TR_NOOP("Report No.")},
                       {"insCompteRenduTypeCompteRendu", "TypeCompteRendu", QT_TR_NOOP("Kind")},
                       {"insCompteRenduDateCompteRendu", "DateCompteRendu",
                        QT_TR_NOOP("Written on"), InspectorRow::Date},
                       {"insCompteRenduDescriptionCompteRendu", "DescriptionCompteRendu",
                        QT_TR_NOOP("Description")},
                       {"insCompteRenduDateEvenement", "DateEvenement", QT_TR_NOOP("Event on"),
                        InspectorRow::Date},
                       {"insCompteRendulkpNomComplet", "lkpNomComplet", QT_TR_NOOP("Written by"),
                        InspectorRow::Lookup},
                       {"insCompteRenduNomContact", "NomContact", QT_TR_NOOP("Contact")}});
    ficheCR.label(QT_TR_NOOP("Report"));
    ficheCR.field<DbMemo>("dbDetailCompteRendu", compteRendu, "DetailCompteRendu");
    ficheCR.navigator("NavCompteRendu", compteRendu);
    page::Panel listeCR = splitCR.column(1);
    page::Panel barCR = listeCR.row();
    QPushButton* afficherCR = barCR.button("btnAfficherListeCompteRendu", QT_TR_NOOP("Show list"));
    QPushButton* imprimerCR = barCR.button("btnImprimerListeCompteRendu", QT_TR_NOOP("Print list"));
    QPushButton* exporterCR = barCR.button("btnExporterCompteRendu", QT_TR_NOOP("Export"));
    barCR.stretch();
    m_compteRendu = listeCR.grid("GrilleListeCompteRendu", compteRendu, "NoCompteRendu",
                                 {{"NoCompteRendu", QT_TR_NOOP("No.")},
                                  {"TypeCompteRendu", QT_TR_NOOP("Kind")},
                                  {"DateCompteRendu", QT_TR_NOOP("Written on")},
                                  {"DescriptionCompteRendu", QT_TR_NOOP("Description")},
                                  {"DateEvenement", QT_TR_NOOP("Event on")},
                                  {"EffectuePar", QT_TR_NOOP("Written by")},
                                  {"NomContact", QT_TR_NOOP("Contact")},
                                  {"DetailCompteRendu", QT_TR_NOOP("Report")}});
    splitCR.setStretches({1, 2});

    // --- schedule
    page::Panel tabHoraire = pg.tab("TabHoraire", QT_TR_NOOP("Schedule"), 4);
    page::Panel barHoraire = tabHoraire.row();
    std::tie(m_debutHoraire, m_finHoraire) = barHoraire.period(
        "lblDateDebutHoraire", "cboDateDebutHoraire", "lblDateFinHoraire", "cboDateFinHoraire");
    m_btnHoraire = barHoraire.button("btnAfficherHoraire", QT_TR_NOOP("Show"));
    QPushButton* imprimerHoraire = barHoraire.button("btnImprimerHoraire", QT_TR_NOOP("Print"));
    QPushButton* exporterHoraire = barHoraire.button("btnExproterHoraire", QT_TR_NOOP("Export"));
    barHoraire.stretch();
    m_horaire = tabHoraire.grid("GrilleHoraire", nullptr, "NoSeminaire",
                                {{"NoSeminaire", QT_TR_NOOP("Seminar")},
                                 {"Formateur", QT_TR_NOOP("Instructor")},
                                 {"NomCours", QT_TR_NOOP("Course")},
                                 {"TitreCours", QT_TR_NOOP("Title")},
                                 {"DateDebut", QT_TR_NOOP("Start")},
                                 {"Salle", QT_TR_NOOP("Room")}});

    // --- hours taught
    page::Panel tabHres = pg.tab("TabHresCours", QT_TR_NOOP("Hours"), 4);
    page::Panel barHres = tabHres.row();
    std::tie(m_debutHres, m_finHres) =
        barHres.period("lblDateDebutHres", "cboDateDebutHres", "lblDateFinHres", "cboDateFinHres");
    QPushButton* afficherHres = barHres.button("btnAfficherHresCours", QT_TR_NOOP("Show"));
    QPushButton* imprimerHres = barHres.button("btnImprimerHresCours", QT_TR_NOOP("Print"));
    QPushButton* exporterHres = barHres.button("btnExporterHresFormateurs", QT_TR_NOOP("Export"));
    barHres.stretch();
    m_hres = tabHres.grid("GrilleHresFormateurs", nullptr, "NoSeminaire",
                          {{"NoSeminaire", QT_TR_NOOP("Seminar")},
                           {"CodeCours", QT_TR_NOOP("Course code")},
                           {"Formateur", QT_TR_NOOP("Instructor")},
                           {"NomCours", QT_TR_NOOP("Course")},
                           {"TitreCours", QT_TR_NOOP("Title")},
                           {"DateDebut", QT_TR_NOOP("Start")},
                           {"DureeEnHres", QT_TR_NOOP("Hours")},
                           {"DureeEnJours", QT_TR_NOOP("Days")}});
    // hours per instructor, and in all
    m_hres->setGroupField(QStringLiteral("Formateur"));
    m_hres->setGroupSum(QStringLiteral("DureeEnHres"));
    m_hres->setGroupSum(QStringLiteral("DureeEnJours"));
    m_hres->setFooterSum(QStringLiteral("DureeEnHres"));
    m_hres->setFooterSum(QStringLiteral("DureeEnJours"));

    // --- every employee's competencies
    page::Panel tabComp = pg.tab("TabListeCompetences", QT_TR_NOOP("Competencies"), 4);
    page::Panel barComp = tabComp.row();
    QPushButton* afficherComp = barComp.button("btnAfficherListeCompetences", QT_TR_NOOP("Show"));
    QPushButton* imprimerComp = barComp.button("btnImprimerListeCompetences", QT_TR_NOOP("Print"));
    QPushButton* exporterComp = barComp.button("btnExporterCompetences", QT_TR_NOOP("Export"));
    barComp.stretch();
    m_competences = tabComp.grid("GrilleListeCompetences", nullptr, "NoMatricule",
                                 {{"NoMatricule", QT_TR_NOOP("Employee No.")},
                                  {"NoEntreprise", QT_TR_NOOP("Company No.")},
                                  {"Nom", QT_TR_NOOP("Last name")},
                                  {"Prenom", QT_TR_NOOP("First name")},
                                  {"NomComplet", QT_TR_NOOP("Full name")},
                                  {"Competence", QT_TR_NOOP("Course")},
                                  {"DetailCompetence", QT_TR_NOOP("Details")},
                                  {"NiveauCompetence", QT_TR_NOOP("Level")}});

    connect(afficherAbs, &QPushButton::clicked, this,
            &FormateursPage::btnAfficherListeAbsencesClick);
    connect(afficherCR, &QPushButton::clicked, this,
            &FormateursPage::btnAfficherListeCompteRenduClick);
    connect(m_btnHoraire, &QPushButton::clicked, this,
            [this] { btnAfficherHoraireClick(m_btnHoraire); });
    connect(afficherHres, &QPushButton::clicked, this,
            [this, afficherHres] { btnAfficherHoraireClick(afficherHres); });
    connect(afficherComp, &QPushButton::clicked, this,
            &FormateursPage::btnAfficherListeCompetencesClick);
    connect(m_pg, &QTabWidget::currentChanged, this, &FormateursPage::PgHresFormateursChange);
    // the employee chosen by name brings the employee number along
    connect(insAbsences, &RecordInspector::closeUp, this,
            [this](const QString& row, bool withChoice) {
                if (!withChoice || row != QLatin1String("insAbsenceslkNomComplet")) return;
                Dataset* abs = this->dm->AbsencesDS;
                Dataset* noms = this->dm->NomCompletPersonnelDS;
                if (!abs->isActive() || abs->currentRow() < 0 || !noms->isActive()) return;
                const QVariant nom = abs->value(QStringLiteral("NomComplet"));
                noms->fetchAll();
                for (int r = 0; r < noms->rowCount(); ++r)
                    if (noms->value(r, QStringLiteral("NomComplet")) == nom) {
                        abs->setValue(QStringLiteral("NoMatricule"),
                                      noms->value(r, QStringLiteral("NoMatricule")).toString());
                        break;
                    }
            });

    struct Lien
    {
        QPushButton* imprimer;
        QPushButton* exporter;
        const char* nom;
        Grid* grille;
    };
    for (const Lien& l : {Lien{imprimerAbs, exporterAbs, kLienAbsences, m_absences},
                          Lien{imprimerCR, exporterCR, kLienCompteRendu, m_compteRendu},
                          Lien{imprimerHoraire, exporterHoraire, kLienHoraire, m_horaire},
                          Lien{imprimerHres, exporterHres, kLienHres, m_hres},
                          Lien{imprimerComp, exporterComp, kLienCompetences, m_competences}}) {
        const QString nom = QString::fromLatin1(l.nom);
        connect(l.imprimer, &QPushButton::clicked, this, [nom] { ImprimerLien(nom); });
        connect(l.exporter, &QPushButton::clicked, this, [g = l.grille] { ExporterListe(g); });
        TComponentPrinter::instance()->addLink(nom, l.grille);
    }
    TComponentPrinter* printer = TComponentPrinter::instance();
    printer->setLinkTitle(QString::fromLatin1(kLienAbsences), [] { return tr("Absences"); });
    printer->setLinkTitle(QString::fromLatin1(kLienCompteRendu), [] { return tr("Reports"); });
    printer->setLinkTitle(QString::fromLatin1(kLienHoraire),
                          [this] { return titrePeriode(tr("Schedule"), m_periodeHoraire); });
    printer->setLinkTitle(QString::fromLatin1(kLienHres),
                          [this] { return titrePeriode(tr("Hours taught"), m_periodeHres); });
    printer->setLinkTitle(QString::fromLatin1(kLienCompetences), [] { return tr("Competencies"); });
}

void FormateursPage::retranslateUi()
{
    // the tab that holds this page in the instructors' page control PgFormateurs
    if (auto* tabs =
            parentWidget() ? qobject_cast<QTabWidget*>(parentWidget()->parentWidget()) : nullptr)
        tabs->setTabText(tabs->indexOf(this), tr("Consultation"));
}

void FormateursPage::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(e);
}

void FormateursPage::btnAfficherListeAbsencesClick()
{
    Dataset* ds = dm->AbsencesDS;
    if (!saveEdits(ds)) return; // the absence being edited stays, with the reason shown
    try {
        dm->RemplacerSQL(ds, QStringLiteral("SELECT * FROM \"tblAbsences\""));
        ds->open();
    } catch (const fb::Error& e) {
        ds->discardEdits();
        Dialogs::error(e.text()); // the database's own reason
    }
}

void FormateursPage::btnAfficherListeCompteRenduClick()
{
    Dataset* ds = dm->CompteRenduDS;
    if (!saveEdits(ds)) return; // the report being edited stays, with the reason shown
    try {
        dm->RemplacerSQL(ds, QStringLiteral("SELECT * FROM \"tblCompteRendu\""));
        ds->open();
    } catch (const fb::Error&) {
        ds->discardEdits();
        Dialogs::message(cat::strException);
    }
}

bool FormateursPage::btnAfficherHoraireClick(QObject* caller)
{
    const bool horaire = caller == m_btnHoraire;
    const DateEdit* debut = horaire ? m_debutHoraire : m_debutHres;
    const DateEdit* fin = horaire ? m_finHoraire : m_finHres;
    Grid* grille = horaire ? m_horaire : m_hres;
    Periode periode;
    if (!lirePeriode(debut, fin, &periode)) return false; // the grid keeps what it showed
    try {
        dm->NouvelleRequete();
        Dataset* q = dm->MaRequete;
        if (horaire) {
            dm->RemplacerSQL(
                q,
                QStringLiteral("SELECT DISTINCT \"NoSeminaire\",\"Formateur\",\"NomCours\", "
                               "\"TitreCours\", \"DateDebut\", \"Salle\",\"DureeEnHres\","
                               "\"DureeEnHre\",\"DureeEnJours\" FROM "
                               "\"VueSeminairesDatesSalles\""),
                periode.clause(QStringLiteral("DateDebut")));
        } else {
            // Hours taught: per seminar and instructor, only the days this instructor taught
            // within the period, each with its own hours. A seminar shared by two instructors
            // gives each one the days they taught, never the seminar's whole length.
            // SQL identifiers only: the period's WHERE names its parameters, then a GROUP BY
            dm->RemplacerSQL(
                q,
                QStringLiteral("SELECT \"NoSeminaire\", \"Formateur\", \"CodeCours\", "
                               "\"NomCours\", \"TitreCours\", \"DateDebut\", "
                               "SUM(\"DureeEnHre\") AS \"DureeEnHres\", "
                               "COUNT(DISTINCT \"DateSeminaire\") AS \"DureeEnJours\" "
                               "FROM \"VueSeminairesDatesSalles\""),
                periode.clause(QStringLiteral("DateSeminaire")) +
                    QStringLiteral(" GROUP BY \"NoSeminaire\", \"Formateur\", \"CodeCours\", "
                                   "\"NomCours\", \"TitreCours\", \"DateDebut\""));
        }
        periode.poserParametres(q);
        q->open();
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException); // the grid keeps what it showed
        return false;
    }
    grille->setDataSource(dm->MaSource);
    grille->setKeyField(QStringLiteral("NoSeminaire"));
    QDate* affichee = horaire ? m_periodeHoraire : m_periodeHres;
    affichee[0] = periode.debut;
    affichee[1] = periode.fin;
    return true;
}

void FormateursPage::btnAfficherListeCompetencesClick()
{
    Dataset* ds = dm->ListesPersonnelDS;
    try {
        ds->close();
        ds->open();
    } catch (const fb::Error&) {
        ds->discardEdits();
        Dialogs::message(cat::strException);
        return;
    }
    m_competences->setDataSource(dm->dataSource(QStringLiteral("dsListesPersonnelDS")));
    m_competences->setKeyField(QStringLiteral("NoMatricule"));
}

void FormateursPage::PgHresFormateursChange(int)
{
    if (!dm->qzDatabase()->isConnected()) return; // tabs being added while the window is built
    Dataset* ds = dm->SemDatesSallesDS;
    // the seminar current in the upcoming list stays shown there; none: an empty list
    QVariant no;
    if (ds->isActive() && ds->currentRow() >= 0) no = ds->value(QStringLiteral("NoSeminaire"));
    try {
        dm->RemplacerSQL(ds, QStringLiteral("SELECT * FROM \"VueSeminairesDatesSalles\""),
                         QStringLiteral("WHERE \"NoSeminaire\" = :NoSeminaire"));
        ds->setParam(QStringLiteral("NoSeminaire"), no);
        ds->open();
    } catch (const fb::Error&) {
        ds->discardEdits();
        Dialogs::message(cat::strException);
    }
}
