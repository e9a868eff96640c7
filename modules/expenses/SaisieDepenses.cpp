#include "SaisieDepenses.h"

#include "DateEdit.h"
#include "DbControls.h"
#include "Grid.h"
#include "OutputTexts.h"
#include "PageBuilder.h"
#include "PrintLinks.h"
#include "TqzDM.h"

#include <QLocale>
#include <QPushButton>
#include <tuple>

namespace {
const char* const kLienListe = "ImprimerGrilleListeDepenses";

// A number as typed in the active language (or with a decimal point); empty: null.
QVariant nombreSaisi(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return QVariant();
    bool ok = false;
    double v = QLocale().toDouble(t, &ok);
    if (!ok) v = QLocale::c().toDouble(t, &ok);
    return ok ? QVariant(v) : QVariant();
}
} // namespace

SaisieDepenses::SaisieDepenses(TqzDM* dm, QWidget* parent) : QWidget(parent), dm(dm)
{
    DataSource* src = dm->dataSource(QStringLiteral("dsDepensesDS"));
    page::PageBuilder ui(this, "TabSaisieDepenses", 4);
    page::Panel bar = ui.row();
    std::tie(m_debut, m_fin) = bar.period("lblDateDebutDepenses", "cboDateDebutDepenses",
                                          "lblDateFinDepenses", "cboDateFinDepenses");
    m_btnAfficher = bar.button("btnAfficherDepenses", QT_TR_NOOP("Show"));
    bar.stretch();
    m_btnImprimer = bar.button("btnImprimerListeDepenses", QT_TR_NOOP("Print"));
    m_btnExporter = bar.button("btnExporterDepenses", QT_TR_NOOP("Export"));

    page::Panel split = ui.split(Qt::Horizontal);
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
    m_grille = split.grid("GrilleDepenses", src, "NoDepenses",
                          {{"NoDepenses", QT_TR_NOOP("No.")},
                           {"DateDepense", QT_TR_NOOP("Date")},
                           {"Categorie", QT_TR_NOOP("Category")},
                           {"Designation", QT_TR_NOOP("Description")},
                           {"Par", QT_TR_NOOP("By")},
                           {"MontantHT", QT_TR_NOOP("Amount")},
                           {"TauxTaxesA", QT_TR_NOOP("Tax A rate")},
                           {"TauxTaxesB", QT_TR_NOOP("Tax B rate")},
                           {"MontantTaxesA", QT_TR_NOOP("Tax A")},
                           {"MontantTaxesB", QT_TR_NOOP("Tax B")},
                           {"TotalTTC", QT_TR_NOOP("Total")}});
    for (const char* f : {"MontantHT", "MontantTaxesA", "MontantTaxesB", "TotalTTC"})
        m_grille->setFooterSum(QString::fromLatin1(f));
    split.setStretches({2, 5});

    auto editor = [this](const char* row) {
        return m_ins->findChild<DbEdit*>(QString::fromLatin1(row) + QStringLiteral("Editor"));
    };
    m_montant = editor("InsDepensesMontantHT");
    m_tauxA = editor("InsDepensesTauxTxA");
    m_tauxB = editor("InsDepensesTauxTxB");
    m_taxeA = editor("InsDepensesMontantTxA");
    m_taxeB = editor("InsDepensesMontantTxB");
    m_total = editor("InsDepensesTotalTTC");
    for (DbEdit* e : {m_montant, m_tauxA, m_tauxB})
        connect(e, &QLineEdit::textEdited, this, &SaisieDepenses::montrerTaxesSaisies);

    connect(m_btnAfficher, &QPushButton::clicked, this, &SaisieDepenses::btnAfficherDepensesClick);
    connect(m_btnImprimer, &QPushButton::clicked, this,
            &SaisieDepenses::btnImprimerListeDepensesClick);
    connect(m_btnExporter, &QPushButton::clicked, this, &SaisieDepenses::btnExporterDepensesClick);

    TComponentPrinter* printer = TComponentPrinter::instance();
    printer->addLink(QString::fromLatin1(kLienListe), m_grille);
    printer->setLinkTitle(QString::fromLatin1(kLienListe), [this] { return titreListeDepenses(); });
}

void SaisieDepenses::montrerTaxesSaisies()
{
    Dataset* ds = dm->DepensesDS;
    if (!ds->isEditing()) return;
    const TqzDM::TaxesDepense t = TqzDM::CalculerTaxes(
        nombreSaisi(m_montant->text()), nombreSaisi(m_tauxA->text()), nombreSaisi(m_tauxB->text()));
    auto show = [ds](DbEdit* e, const char* field, double v) {
        const Field* f = ds->field(QString::fromLatin1(field));
        e->setText(f ? DatasetModel::displayText(*f, v) : QString::number(v));
    };
    show(m_taxeA, "MontantTaxesA", t.taxeA);
    show(m_taxeB, "MontantTaxesB", t.taxeB);
    show(m_total, "TotalTTC", t.total);
}

QString SaisieDepenses::titreListeDepenses() const
{
    if (!m_listeAffichee) return tr("Expenses");
    const QString debut = outtext::titleDate(m_periode.debut);
    const QString fin = outtext::titleDate(m_periode.fin);
    if (m_periode.debut.isNull()) return tr("Expenses until %1").arg(fin);
    if (m_periode.fin.isNull()) return tr("Expenses from %1").arg(debut);
    return tr("Expenses from %1 to %2").arg(debut, fin);
}

void SaisieDepenses::btnAfficherDepensesClick()
{
    if (AfficherPeriode(dm, dm->DepensesDS, QStringLiteral("SELECT * FROM \"tblDepenses\""),
                        QStringLiteral("DateDepense"), m_debut, m_fin, &m_periode))
        m_listeAffichee = true;
}

void SaisieDepenses::btnImprimerListeDepensesClick()
{
    ImprimerLien(QString::fromLatin1(kLienListe));
}

void SaisieDepenses::btnExporterDepensesClick()
{
    ExporterListe(m_grille);
}
