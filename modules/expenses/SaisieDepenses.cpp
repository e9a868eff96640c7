/*
 * Builds the expenses entry tab: period pickers with Show, Print and Export, and the expense
 * record beside a grid of amounts with totals in its footer. The record and the grid share
 * DepensesDS. batirListe declares the period list to PageLists and keeps a pointer to it, which
 * titreListeDepenses reads for the printed title. While a row is being edited, typing in the
 * amount or a rate recomputes the two taxes and the total through TqzDM::CalculerTaxes and shows
 * them in their editors.
 */
#include "SaisieDepenses.h"

#include "DateEdit.h"
#include "DbControls.h"
#include "Grid.h"
#include "OutputTexts.h"
#include "PageBuilder.h"
#include "PageLists.h"
#include "TqzDM.h"

#include <QLocale>
#include <QPushButton>
#include <tuple>

namespace {
// A number as typed in the active language (or with a decimal point); empty: null.
QVariant nombreSaisi(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return QVariant();
    bool ok = false;
    // The active language's form is tried first. If it refuses the text, the C locale reads it
    // with a decimal point, so "12.50" still gives 12.5. Text that neither locale accepts gives
    // null, the same as empty text.
    double v = QLocale().toDouble(t, &ok);
    if (!ok) v = QLocale::c().toDouble(t, &ok);
    return ok ? QVariant(v) : QVariant();
}
} // namespace

SaisieDepenses::SaisieDepenses(TqzDM* dm, QWidget* parent)
    : SaisieDepenses(PageContext::standard(dm), parent)
{
}

SaisieDepenses::SaisieDepenses(const PageContext& context, QWidget* parent)
    : QWidget(parent), dm(context.dm), m_listes(new PageLists(context, this))
{
    page::PageBuilder ui(this, "TabSaisieDepenses", 4);
    page::Panel bar = ui.row();
    std::tie(m_debut, m_fin) = bar.period("lblDateDebutDepenses", "cboDateDebutDepenses",
                                          "lblDateFinDepenses", "cboDateFinDepenses");
    m_btnAfficher = bar.button("btnAfficherDepenses", QT_TR_NOOP("Show"));
    bar.stretch();
    m_btnImprimer = bar.button("btnImprimerListeDepenses", QT_TR_NOOP("Print"));
    m_btnExporter = bar.button("btnExporterDepenses", QT_TR_NOOP("Export"));

    page::Panel split = ui.split(Qt::Horizontal);
    batirFiche(split);
    batirGrille(split);
    split.setStretches({2, 5});
    batirListe();
}

// The expense record; its taxes and total follow the amount and the rates as they are typed.
void SaisieDepenses::batirFiche(page::Panel& split)
{
    DataSource* src = dm->source(dm->DepensesDS);
    page::Panel record = split.column();
    m_ins = record.inspector(
        "InsDepenses", src,
        {{"InsDepensesDate", "DateDepense", QT_TR_NOOP("Date"), InspectorRow::Date},
         {"InsDepensesCategorie", "lkCatDepenses", QT_TR_NOOP("Category"), InspectorRow::Lookup},
         {"InsDepensesDesignation", "Designation", QT_TR_NOOP("Description")},
         {"InsDepensesPar", "Par", QT_TR_NOOP("By")},
         {"InsDepensesMontantHT", "MontantHT", QT_TR_NOOP("Amount before taxes"),
          InspectorRow::Currency},
         {"InsDepensesTauxTxA", "TauxTaxesA", QT_TR_NOOP("Tax A rate (%)"), InspectorRow::Currency},
         {"InsDepensesTauxTxB", "TauxTaxesB", QT_TR_NOOP("Tax B rate (%)"), InspectorRow::Currency},
         {"InsDepensesMontantTxA", "MontantTaxesA", QT_TR_NOOP("Tax A"), InspectorRow::Currency},
         {"InsDepensesMontantTxB", "MontantTaxesB", QT_TR_NOOP("Tax B"), InspectorRow::Currency},
         {"InsDepensesTotalTTC", "TotalTTC", QT_TR_NOOP("Total with taxes"),
          InspectorRow::Currency}});
    record.navigator("NavDepenses", src);

    auto editor = [this](const char* row) {
        // Each editor is found by its inspector row name; qobject_cast gives null when a row's
        // editor is not a DbEdit.
        return qobject_cast<DbEdit*>(m_ins->row(QString::fromLatin1(row))->editor());
    };
    m_montant = editor("InsDepensesMontantHT");
    m_tauxA = editor("InsDepensesTauxTxA");
    m_tauxB = editor("InsDepensesTauxTxB");
    m_taxeA = editor("InsDepensesMontantTxA");
    m_taxeB = editor("InsDepensesMontantTxB");
    m_total = editor("InsDepensesTotalTTC");
    // textEdited fires only on the user's typing and not on setText, so showing the results cannot
    // trigger the recomputation again.
    for (DbEdit* e : {m_montant, m_tauxA, m_tauxB})
        connect(e, &QLineEdit::textEdited, this, &SaisieDepenses::montrerTaxesSaisies);
}

// The amounts and their totals, whole; the expense's number and tax rates are in the record
// beside.
void SaisieDepenses::batirGrille(page::Panel& split)
{
    m_grille = split.grid("GrilleDepenses", dm->source(dm->DepensesDS), "NoDepenses",
                          {{"DateDepense", QT_TR_NOOP("Date")},
                           {"Categorie", QT_TR_NOOP("Category")},
                           {"Designation", QT_TR_NOOP("Description")},
                           {"Par", QT_TR_NOOP("By")},
                           {"MontantHT", QT_TR_NOOP("Amount")},
                           {"MontantTaxesA", QT_TR_NOOP("Tax A")},
                           {"MontantTaxesB", QT_TR_NOOP("Tax B")},
                           {"TotalTTC", QT_TR_NOOP("Total")}});
    // Each money column gets its sum in the grid's footer.
    for (const char* f : {"MontantHT", "MontantTaxesA", "MontantTaxesB", "TotalTTC"})
        m_grille->setFooterSum(QString::fromLatin1(f));
}

// The expenses of a period, at least one of its dates given.
void SaisieDepenses::batirListe()
{
    DeclaredList l = DeclaredList::surDataset(m_grille, dm->DepensesDS,
                                              QStringLiteral("SELECT * FROM \"tblDepenses\""));
    l.surPeriode(m_debut, m_fin, QStringLiteral("DateDepense"), BornesPeriode::AuMoinsUne);
    l.printLink = "ImprimerGrilleListeDepenses";
    l.titleOf = [this] { return titreListeDepenses(); };
    // The pointer is kept so the title can read the last period shown and whether the list was
    // ever shown.
    m_liste = &m_listes->add(std::move(l));
    m_listes->bind(*m_liste, m_btnAfficher, m_btnImprimer, m_btnExporter);
}

void SaisieDepenses::montrerTaxesSaisies()
{
    Dataset* ds = dm->DepensesDS;
    // Outside editing, the editors show stored values and nothing is recomputed.
    if (!ds->isEditing()) return;
    // Reads the text on screen rather than the stored fields, so the results follow each keystroke
    // before the row is saved.
    const TqzDM::TaxesDepense t = TqzDM::CalculerTaxes(
        nombreSaisi(m_montant->text()), nombreSaisi(m_tauxA->text()), nombreSaisi(m_tauxB->text()));
    auto show = [ds](DbEdit* e, const char* field, double v) {
        const Field* f = ds->field(QString::fromLatin1(field));
        // The value is formatted like the field's stored value when the dataset has that field,
        // else as a plain number. Only the editor text changes here; the fields are not written.
        e->setText(f ? DatasetModel::displayText(*f, v) : QString::number(v));
    };
    show(m_taxeA, "MontantTaxesA", t.taxeA);
    show(m_taxeB, "MontantTaxesB", t.taxeB);
    show(m_total, "TotalTTC", t.total);
}

QString SaisieDepenses::titreListeDepenses() const
{
    // Before the first show there is no period to name.
    if (!m_liste || !m_liste->everShown) return tr("Expenses");
    const Periode& periode = m_liste->periode;
    const QString debut = outtext::titleDate(periode.debut);
    const QString fin = outtext::titleDate(periode.fin);
    // With no start this gives "Expenses until <end>", with no end "Expenses from <start>", and
    // with both "Expenses from <start> to <end>".
    if (periode.debut.isNull()) return tr("Expenses until %1").arg(fin);
    if (periode.fin.isNull()) return tr("Expenses from %1").arg(debut);
    return tr("Expenses from %1 to %2").arg(debut, fin);
}
