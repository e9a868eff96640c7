#include "CommandesPage.h"

#include "DateEdit.h"
#include "DbControls.h"
#include "Grid.h"
#include "OutputTexts.h"
#include "PageBuilder.h"
#include "PrintLinks.h"
#include "TqzDM.h"

#include <QPushButton>
#include <tuple>

namespace {
const char* const kLienBon = "ImprimerGrilleDetailCommande";
}

CommandesPage::CommandesPage(TqzDM* dm, QWidget* parent) : QWidget(parent), dm(dm)
{
    DataSource* src = dm->dataSource(QStringLiteral("dsCommandesDS"));
    DataSource* lignes = dm->dataSource(QStringLiteral("dsDetailCommandeDS"));
    page::PageBuilder ui(this, "TabCommandes", 4);
    page::Panel bar = ui.row();
    std::tie(m_debut, m_fin) =
        bar.period("lblDebutCommande", "cboDebutCommande", "lblFinCommande", "cboFinCommande");
    m_btnAfficher = bar.button("btnAfficherListeCommandes", QT_TR_NOOP("Show"));
    bar.stretch();
    m_btnImprimer = bar.button("btnImprimerBonCommande", QT_TR_NOOP("Print order form"));

    page::Panel split = ui.split(Qt::Horizontal);
    m_liste = split.grid("GrilleListeCommandes", src, "NoCommande",
                         {{"NoCommande", QT_TR_NOOP("No.")},
                          {"DateCommande", QT_TR_NOOP("Date")},
                          {"Par", QT_TR_NOOP("By")},
                          {"DateSouhaitee", QT_TR_NOOP("Wished for")},
                          {"Fournisseur", QT_TR_NOOP("Supplier")}});
    page::Panel record = split.column();
    m_ins = record.inspector(
        "insCommandes", src,
        {{"insCommandesDate", "DateCommande", QT_TR_NOOP("Date"), InspectorRow::Date},
         {"insCommandesPar", "Par", QT_TR_NOOP("By")},
         {"insCommandesDateSouhaitee", "DateSouhaitee", QT_TR_NOOP("Wished for"),
          InspectorRow::Date},
         {"insCommandesFournisseur", "lkFournisseur", QT_TR_NOOP("Supplier"),
          InspectorRow::Lookup}},
        0);
    record.label(QT_TR_NOOP("Remarks"), "lblRemarques");
    m_remarques = record.field<DbMemo>("dmRemarques", src, "Remarques");
    record.navigator("NavCommandes", src);
    record.label(QT_TR_NOOP("Order lines"), "lblDetailCommande");
    m_detail = record.grid("GrilleDetailCommande", lignes, "NoDetail",
                           {{"NoDetail", QT_TR_NOOP("No.")},
                            {"NoCommande", QT_TR_NOOP("Order")},
                            {"Description", QT_TR_NOOP("Description")},
                            {"Prix", QT_TR_NOOP("Price")},
                            {"Quantite", QT_TR_NOOP("Quantity")}},
                           page::Access::Editable, 2);
    record.navigator("NavDetailCommande", lignes);
    split.setStretches({2, 3});
    // the order form: the lines with their amounts and the order's total, printed only
    m_bon = new Grid(this);
    m_bon->setObjectName(QStringLiteral("GrilleBonCommande"));
    m_bon->hide();
    m_bon->setReadOnly(true);
    m_bon->setDataSource(lignes);
    m_bon->setColumns({QStringLiteral("Description"), QStringLiteral("Prix"),
                       QStringLiteral("Quantite"), QStringLiteral("MontantLigne")});
    m_bon->setFooterSum(QStringLiteral("MontantLigne"));
    ui.texts().add(QT_TR_NOOP("Description"), [this](const QString& t) {
        m_bon->setColumnTitle(QStringLiteral("Description"), t);
    });
    ui.texts().add(QT_TR_NOOP("Price"),
                   [this](const QString& t) { m_bon->setColumnTitle(QStringLiteral("Prix"), t); });
    ui.texts().add(QT_TR_NOOP("Quantity"), [this](const QString& t) {
        m_bon->setColumnTitle(QStringLiteral("Quantite"), t);
    });
    ui.texts().add(QT_TR_NOOP("Amount"), [this](const QString& t) {
        m_bon->setColumnTitle(QStringLiteral("MontantLigne"), t);
    });

    connect(m_btnAfficher, &QPushButton::clicked, this,
            &CommandesPage::btnAfficherListeCommandesClick);
    connect(m_btnImprimer, &QPushButton::clicked, this,
            &CommandesPage::btnImprimerBonCommandeClick);

    TComponentPrinter* printer = TComponentPrinter::instance();
    printer->addLink(QString::fromLatin1(kLienBon), m_bon);
    printer->setLinkTitle(QString::fromLatin1(kLienBon), [this] { return titreBonCommande(); });
}

QString CommandesPage::titreBonCommande() const
{
    Dataset* ds = dm->CommandesDS;
    if (!ds->isActive() || ds->currentRow() < 0) return tr("Order form");
    const QVariant no = ds->value(QStringLiteral("NoCommande"));
    QString titre = no.isNull() ? tr("Order form") : tr("Order form No. %1").arg(no.toLongLong());
    const QDate date = ds->value(QStringLiteral("DateCommande")).toDate();
    if (date.isValid()) titre += QStringLiteral(", ") + outtext::titleDate(date);
    const QString fournisseur = ds->value(QStringLiteral("Fournisseur")).toString();
    if (!fournisseur.isEmpty()) titre += QStringLiteral(" — ") + fournisseur;
    const QDate souhaitee = ds->value(QStringLiteral("DateSouhaitee")).toDate();
    if (souhaitee.isValid())
        titre += QStringLiteral(" — ") + tr("wished for %1").arg(outtext::titleDate(souhaitee));
    return titre;
}

void CommandesPage::btnAfficherListeCommandesClick()
{
    AfficherPeriode(dm, dm->CommandesDS, QStringLiteral("SELECT * FROM \"tblCommandes\""),
                    QStringLiteral("DateCommande"), m_debut, m_fin);
}

void CommandesPage::btnImprimerBonCommandeClick()
{
    ImprimerLien(QString::fromLatin1(kLienBon));
}
