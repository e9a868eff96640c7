#include "OccupationSalles.h"

#include "Catalogue.h"
#include "DateEdit.h"
#include "Dialogs.h"
#include "GraphiqueGrille.h"
#include "Grid.h"
#include "PageBuilder.h"
#include "PrintLinks.h"
#include "SaveEdits.h"
#include "TqzDM.h"

#include <QComboBox>
#include <QPushButton>
#include <tuple>

namespace {
const char* const kLien = "ImprimerGrilleListeOccupation";
}

OccupationSalles::OccupationSalles(TqzDM* dm, QWidget* parent) : QWidget(parent), dm(dm)
{
    DataSource* src = dm->dataSource(QStringLiteral("dsSemDatesSallesDS"));
    page::PageBuilder ui(this, "OccupationSalles", 4);
    page::Panel bar = ui.row();
    std::tie(m_debut, m_fin) = bar.period("lblDateDebutOccupation", "cboDateDebutOccupation",
                                          "lblDateFinOccupation", "cboDateFinOccupation");
    QPushButton* afficher = bar.button("btnAfficherOccupation", QT_TR_NOOP("Show"));
    QPushButton* imprimer = bar.button("btnImprimerOccupation", QT_TR_NOOP("Print"));
    QPushButton* exporter = bar.button("btnExporterOccupationSalles", QT_TR_NOOP("Export"));
    bar.label(QT_TR_NOOP("Group by"), "lblGrouperOccupation");
    m_grouper = bar.add<QComboBox>("cboGrouperOccupation");
    for (int i = 0; i < 3; ++i)
        m_grouper->addItem(QString());
    ui.texts().add(QT_TR_NOOP("None"), [this](const QString& t) { m_grouper->setItemText(0, t); });
    ui.texts().add(QT_TR_NOOP("Room"), [this](const QString& t) { m_grouper->setItemText(1, t); });
    ui.texts().add(QT_TR_NOOP("Day"), [this](const QString& t) { m_grouper->setItemText(2, t); });
    bar.stretch();

    page::Panel split = ui.split(Qt::Vertical); // the timeline is wide: under the list
    m_grille = split.grid("GrilleOccupationSalles", src, "NoSeminaire",
                          {{"NoSeminaire", QT_TR_NOOP("Seminar")},
                           {"CodeCours", QT_TR_NOOP("Code")},
                           {"NomCours", QT_TR_NOOP("Course")},
                           {"TitreCours", QT_TR_NOOP("Title")},
                           {"TypeSession", QT_TR_NOOP("Session type")},
                           {"DateDebut", QT_TR_NOOP("Start")},
                           {"DateFin", QT_TR_NOOP("End")},
                           {"DureeEnHres", QT_TR_NOOP("Hours")},
                           {"NoDetail", QT_TR_NOOP("Date no.")},
                           {"DateSeminaire", QT_TR_NOOP("Day")},
                           {"Jour", QT_TR_NOOP("Day of month")},
                           {"Mois", QT_TR_NOOP("Month")},
                           {"Annee", QT_TR_NOOP("Year")},
                           {"HreDebut", QT_TR_NOOP("Start time")},
                           {"HreFin", QT_TR_NOOP("End time")},
                           {"Periode", QT_TR_NOOP("Period")},
                           {"Salle", QT_TR_NOOP("Room")},
                           {"Lieu", QT_TR_NOOP("Place")},
                           {"Formateur", QT_TR_NOOP("Instructor")}});
    m_grille->setFilterVisible(true);
    m_graphique = new GraphiqueOccupation(m_grille, split.widget());
    split.add(m_graphique);
    split.setStretches({3, 2});

    connect(afficher, &QPushButton::clicked, this, &OccupationSalles::btnAfficherOccupationClick);
    connect(imprimer, &QPushButton::clicked, this, &OccupationSalles::btnImprimerOccupationClick);
    connect(exporter, &QPushButton::clicked, this,
            &OccupationSalles::btnExporterOccupationSallesClick);
    connect(m_grouper, &QComboBox::currentIndexChanged, this,
            &OccupationSalles::cboGrouperOccupationChange);

    TComponentPrinter* printer = TComponentPrinter::instance();
    printer->addLink(QString::fromLatin1(kLien), m_grille);
    printer->setLinkTitle(QString::fromLatin1(kLien), [this] {
        const QString periode = m_periode.texte();
        return periode.isEmpty() ? tr("Room allocation") : tr("Room allocation %1").arg(periode);
    });
    printer->setLinkPicture(QString::fromLatin1(kLien),
                            [this](QPainter& p, const QRectF& r) { m_graphique->imprimer(p, r); });
}

void OccupationSalles::btnAfficherOccupationClick()
{
    PeriodeStatistiques periode;
    if (!periode.lire(m_debut, m_fin)) return; // the list keeps what it showed
    // the dataset is shared with the seminar-status tab and the instructors' page: the whole
    // query is set each time
    Dataset* ds = dm->SemDatesSallesDS;
    const QString sqlSelect = QStringLiteral("SELECT * FROM \"VueSeminairesDatesSalles\"");
    const QString sqlWhere = periode.clause();
    if (!saveEdits(ds)) return;
    try {
        dm->RemplacerSQL(ds, sqlSelect, sqlWhere.isEmpty() ? QString() : sqlWhere);
        periode.poserParametres(ds);
        ds->open();
    } catch (const fb::Error&) {
        ds->discardEdits();
        Dialogs::message(cat::strException);
        return;
    }
    m_periode = periode;
    if (!m_grille->groupField().isEmpty()) m_grille->fetchAllRows();
}

void OccupationSalles::btnImprimerOccupationClick()
{
    ImprimerLien(QString::fromLatin1(kLien));
}

void OccupationSalles::btnExporterOccupationSallesClick()
{
    ExporterListe(m_grille);
}

void OccupationSalles::cboGrouperOccupationChange(int index)
{
    static const char* const champs[] = {"", "Salle", "DateSeminaire"};
    if (index < 0 || index > 2) return;
    m_grille->setGroupField(QString::fromLatin1(champs[index]));
}
