/*
 * Builds the purchase orders tab. A bar holds the period pickers with Show and Print, and below it
 * a split puts the orders list beside the order's record and its lines. The list and the record
 * sit on CommandesDS and the lines on DetailCommandeDS. PageLists drives the period list and the
 * printing of a hidden order-form grid. The grids and buttons must exist before batirListes binds
 * them, so it runs last.
 */
#include "CommandesPage.h"

#include "DateEdit.h"
#include "DbControls.h"
#include "Grid.h"
#include "OutputTexts.h"
#include "PageBuilder.h"
#include "PageLists.h"
#include "TqzDM.h"

#include <QPushButton>
#include <tuple>

// Builds with the program's standard context for this data module.
CommandesPage::CommandesPage(TqzDM* dm, QWidget* parent)
    : CommandesPage(PageContext::standard(dm), parent)
{
}

CommandesPage::CommandesPage(const PageContext& context, QWidget* parent)
    : QWidget(parent), dm(context.dm), m_listes(new PageLists(context, this))
{
    page::PageBuilder ui(this, "TabCommandes", 4);
    page::Panel bar = ui.row();
    std::tie(m_debut, m_fin) =
        bar.period("lblDebutCommande", "cboDebutCommande", "lblFinCommande", "cboFinCommande");
    m_btnAfficher = bar.button("btnAfficherListeCommandes", QT_TR_NOOP("Show"));
    bar.stretch();
    m_btnImprimer = bar.button("btnImprimerBonCommande", QT_TR_NOOP("Print order form"));

    page::Panel split = ui.split(Qt::Horizontal);
    // The orders list, keyed on NoCommande; its rows come from the declared list that batirListes
    // binds to the Show button.
    m_liste = split.grid("GrilleListeCommandes", dm->source(dm->CommandesDS), "NoCommande",
                         {{"NoCommande", QT_TR_NOOP("No.")},
                          {"DateCommande", QT_TR_NOOP("Date")},
                          {"Par", QT_TR_NOOP("By")},
                          {"DateSouhaitee", QT_TR_NOOP("Wished for")},
                          {"Fournisseur", QT_TR_NOOP("Supplier")}});
    batirFiche(split);
    // The list takes two parts of the width, and the record with its lines takes three.
    split.setStretches({2, 3});
    batirBon(ui.texts());
    batirListes();
}

// The order with its remarks, and its lines under it.
void CommandesPage::batirFiche(page::Panel& split)
{
    DataSource* src = dm->source(dm->CommandesDS);
    DataSource* lignes = dm->source(dm->DetailCommandeDS);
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
    // Order lines can be edited in this grid itself; the order number column shows which order
    // each line belongs to.
    m_detail = record.grid("GrilleDetailCommande", lignes, "NoDetail",
                           {{"NoDetail", QT_TR_NOOP("No.")},
                            {"NoCommande", QT_TR_NOOP("Order")},
                            {"Description", QT_TR_NOOP("Description")},
                            {"Prix", QT_TR_NOOP("Price")},
                            {"Quantite", QT_TR_NOOP("Quantity")}},
                           page::Access::Editable, 2);
    record.navigator("NavDetailCommande", lignes);
}

// The order form: the lines with their amounts and the order's total, printed only.
void CommandesPage::batirBon(page::PageTexts& texts)
{
    // Never shown on screen, this grid exists only to be printed. It reads the same lines as the
    // visible lines grid, but adds MontantLigne with a total in the footer.
    m_bon = new Grid(this);
    m_bon->setObjectName(QStringLiteral("GrilleBonCommande"));
    m_bon->hide();
    m_bon->setReadOnly(true);
    m_bon->setDataSource(dm->source(dm->DetailCommandeDS));
    m_bon->setColumns({QStringLiteral("Description"), QStringLiteral("Prix"),
                       QStringLiteral("Quantite"), QStringLiteral("MontantLigne")});
    m_bon->setFooterSum(QStringLiteral("MontantLigne"));
    const struct
    {
        const char* champ;
        const char* titre;
    } colonnes[] = {{"Description", QT_TR_NOOP("Description")},
                    {"Prix", QT_TR_NOOP("Price")},
                    {"Quantite", QT_TR_NOOP("Quantity")},
                    {"MontantLigne", QT_TR_NOOP("Amount")}};
    // Each title is registered with the page texts, which hand the hidden grid its heading in the
    // active language. champ is copied into the lambda because c does not outlive the loop.
    for (const auto& c : colonnes) {
        const QString champ = QString::fromLatin1(c.champ);
        texts.add(c.titre, [this, champ](const QString& t) { m_bon->setColumnTitle(champ, t); });
    }
}

// The orders of a period (at least one of its dates given), and the current order's form.
void CommandesPage::batirListes()
{
    DeclaredList commandes = DeclaredList::surDataset(
        m_liste, dm->CommandesDS, QStringLiteral("SELECT * FROM \"tblCommandes\""));
    // Filters DateCommande; one date may be left empty, but not both.
    commandes.surPeriode(m_debut, m_fin, QStringLiteral("DateCommande"), BornesPeriode::AuMoinsUne);
    // The orders list is bound to Show only; it has no print button.
    m_listes->bind(m_listes->add(std::move(commandes)), m_btnAfficher);

    DeclaredList bon;
    bon.grid = m_bon;
    bon.printLink = "ImprimerGrilleDetailCommande";
    bon.titleOf = [this] { return titreBonCommande(); };
    // The form has no Show button: it prints the lines of whatever order is current, titled by
    // titreBonCommande at print time.
    m_listes->bind(m_listes->add(std::move(bon)), nullptr, m_btnImprimer);
}

QString CommandesPage::titreBonCommande() const
{
    Dataset* ds = dm->CommandesDS;
    // With no open dataset or no current row there is no order to name.
    if (!ds->isActive() || ds->currentRow() < 0) return tr("Order form");
    const QVariant no = ds->value(QStringLiteral("NoCommande"));
    // For order 12 with a date, a supplier and a wished date this gives "Order form No. 12, <date>
    // — <supplier> — wished for <date>"; each part whose value is missing is left out.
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
