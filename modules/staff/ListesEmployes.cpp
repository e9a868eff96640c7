#include "ListesEmployes.h"

#include "Catalogue.h"
#include "Dialogs.h"
#include "Grid.h"
#include "PageBuilder.h"
#include "PrintLinks.h"
#include "SaveEdits.h"
#include "TqzDM.h"

#include <QPushButton>
#include <QTabWidget>

namespace {
struct Liste
{
    const char* lien;
    const char* nom; // as the buttons' hints name it, after the catalogue's verb
    const char* titre;
};
// in the order of the tabs
const Liste kListes[5] = {
    {"ImprimerGrilleListeEmployes", "la liste des employ\u00e9s",
     QT_TRANSLATE_NOOP("ListesEmployes", "Employees")},
    {"ImprimerGrilleListeTel", "la liste t\u00e9l\u00e9phonique",
     QT_TRANSLATE_NOOP("ListesEmployes", "Telephone list")},
    {"ImprimerGrilleListeSalaires", "la liste des salaires",
     QT_TRANSLATE_NOOP("ListesEmployes", "Salaries")},
    {"ImprimerGrilleListeAnciennete", "la liste d'anciennet\u00e9",
     QT_TRANSLATE_NOOP("ListesEmployes", "Seniority")},
    {"ImprimerGrilleListeAnniversaire", "la liste des anniversaires",
     QT_TRANSLATE_NOOP("ListesEmployes", "Birthdays")},
};
const int kAnniversaires = 4;
} // namespace

ListesEmployes::ListesEmployes(TqzDM* dm, QWidget* parent) : QWidget(parent), dm(dm)
{
    DataSource* personnel = dm->dataSource(QStringLiteral("dsPersonnelDS"));
    page::PageBuilder ui(this, "TabListePersonnel", 4);
    page::Panel bar = ui.row();
    m_afficher = bar.button("btnAfficherListes", QT_TR_NOOP("Show"));
    m_imprimer = bar.button("btnImprimerListe", QT_TR_NOOP("Print"));
    QPushButton* exporter = bar.button("btnExporterListeEmployes", QT_TR_NOOP("Export"));
    bar.stretch();

    page::Tabs pg = ui.tabs("PgListesEmployes");
    m_pg = pg.widget();
    m_grilles[0] = pg.tab("TabListesEmployes", QT_TR_NOOP("Employees"))
                       .grid("GrilleEmployes", personnel, "NoMatricule",
                             {{"NoMatricule", QT_TR_NOOP("No.")},
                              {"NomComplet", QT_TR_NOOP("Full name")},
                              {"Prenom", QT_TR_NOOP("First name")},
                              {"Statut", QT_TR_NOOP("Status")},
                              {"DateNaissance", QT_TR_NOOP("Date of birth")},
                              {"NASSS", QT_TR_NOOP("Social insurance No.")},
                              {"DateEmbauche", QT_TR_NOOP("Hired on")},
                              {"DateFin", QT_TR_NOOP("Left on")},
                              {"Actif", QT_TR_NOOP("Active")}});
    m_grilles[0]->setColumnCheckBox(QStringLiteral("Actif"));
    m_grilles[1] = pg.tab("TabTelephonique", QT_TR_NOOP("Telephone"))
                       .grid("GrilleTel", personnel, "NoMatricule",
                             {{"NoMatricule", QT_TR_NOOP("No.")},
                              {"NomComplet", QT_TR_NOOP("Full name")},
                              {"Telephone", QT_TR_NOOP("Telephone")},
                              {"Cellulaire", QT_TR_NOOP("Mobile")},
                              {"Email", QT_TR_NOOP("E-mail")}});
    m_grilles[2] = pg.tab("TabSalaires", QT_TR_NOOP("Salaries"))
                       .grid("GrilleSalaires", personnel, "NoMatricule",
                             {{"NoMatricule", QT_TR_NOOP("No.")},
                              {"NomComplet", QT_TR_NOOP("Full name")},
                              {"TauxHoraire", QT_TR_NOOP("Hourly rate A")},
                              {"TauxHoraireB", QT_TR_NOOP("Hourly rate B")},
                              {"SalaireMensuel", QT_TR_NOOP("Monthly salary")},
                              {"SalaireAnnuel", QT_TR_NOOP("Yearly salary")},
                              {"DateEmbauche", QT_TR_NOOP("Hired on")}});
    m_grilles[3] = pg.tab("TabListeAnnciennete", QT_TR_NOOP("Seniority"))
                       .grid("GrilleAnciennete", personnel, "NoMatricule",
                             {{"NoMatricule", QT_TR_NOOP("No.")},
                              {"NomComplet", QT_TR_NOOP("Full name")},
                              {"Statut", QT_TR_NOOP("Status")},
                              {"DateEmbauche", QT_TR_NOOP("Hired on")},
                              {"PosteOccupe", QT_TR_NOOP("Position")}});
    // the birthdays come from a query of their own, bound when shown
    m_grilles[kAnniversaires] =
        pg.tab("TabAnniversaire", QT_TR_NOOP("Birthdays"))
            .grid("GrilleAnniversaire", nullptr, nullptr,
                  {{"Nom", QT_TR_NOOP("Name")}, {"Anniversaire", QT_TR_NOOP("Birthday")}});

    connect(m_afficher, &QPushButton::clicked, this, &ListesEmployes::btnAfficherListesClick);
    connect(m_imprimer, &QPushButton::clicked, this, &ListesEmployes::btnImprimerListeClick);
    connect(exporter, &QPushButton::clicked, this, &ListesEmployes::btnExporterListeEmployesClick);
    connect(m_grilles[0], &Grid::doubleClicked, this, &ListesEmployes::employeChoisi);

    TComponentPrinter* printer = TComponentPrinter::instance();
    for (int i = 0; i < 5; ++i) {
        const QString nom = lien(i);
        printer->addLink(nom, m_grilles[i]);
        const char* titre = kListes[i].titre;
        printer->setLinkTitle(nom, [titre] { return tr(titre); });
    }
}

Grid* ListesEmployes::grille(int index) const
{
    return index >= 0 && index < 5 ? m_grilles[index] : nullptr;
}

QString ListesEmployes::lien(int index)
{
    return index >= 0 && index < 5 ? QString::fromLatin1(kListes[index].lien) : QString();
}

void ListesEmployes::btnAfficherListesClick()
{
    const int index = m_pg->currentIndex();
    if (index < 0 || index > 4) return;
    const QString nom = QString::fromUtf8(kListes[index].nom);
    m_afficher->setToolTip(cat::strAfficher + nom);
    m_imprimer->setToolTip(cat::strImprimer + nom);
    if (index == kAnniversaires) {
        try {
            dm->NouvelleRequete();
            dm->RemplacerSQL(
                dm->MaRequete,
                QStringLiteral(
                    "SELECT \"Nom\", \"NomComplet\", \"Anniversaire\" FROM "
                    "\"VueAnniversaire\" ORDER BY \"MoisNaissance\", \"JourNaissance\""));
            dm->MaRequete->open();
        } catch (const fb::Error&) {
            Dialogs::message(cat::strException); // the grid keeps its list
            return;
        }
        m_grilles[index]->setDataSource(dm->MaSource);
        return;
    }
    Dataset* ds = dm->PersonnelDS;
    if (!saveEdits(ds)) return; // the employee being edited stays, with the reason shown
    try {
        dm->RemplacerSQL(ds, QStringLiteral("SELECT * FROM \"tblPersonnel\""));
        ds->open();
    } catch (const fb::Error&) {
        ds->discardEdits();
        Dialogs::message(cat::strException);
    }
}

void ListesEmployes::btnImprimerListeClick()
{
    ImprimerLien(lien(m_pg->currentIndex()));
}

void ListesEmployes::btnExporterListeEmployesClick()
{
    if (Grid* g = grille(m_pg->currentIndex())) ExporterListe(g);
}
