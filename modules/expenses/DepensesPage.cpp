/*
 * Builds the expenses page as a page control with three tabs, in this order: expenses, purchase
 * orders and suppliers. Each tab page is built from the same context and parented to the tab
 * widget.
 */
#include "DepensesPage.h"

#include "CommandesPage.h"
#include "FournisseursPage.h"
#include "PageBuilder.h"
#include "SaisieDepenses.h"

#include <QTabWidget>

DepensesPage::DepensesPage(TqzDM* dm, QWidget* parent)
    : DepensesPage(PageContext::standard(dm), parent)
{
}

DepensesPage::DepensesPage(const PageContext& context, QWidget* parent) : QWidget(parent)
{
    page::PageBuilder ui(this, "DepensesPage", 0);
    page::Tabs pg = ui.tabs("PgDepenses");
    m_depenses = new SaisieDepenses(context, pg.widget());
    pg.tab(m_depenses, QT_TR_NOOP("Expenses"));
    m_commandes = new CommandesPage(context, pg.widget());
    pg.tab(m_commandes, QT_TR_NOOP("Purchase orders"));
    m_fournisseurs = new FournisseursPage(context, pg.widget());
    pg.tab(m_fournisseurs, QT_TR_NOOP("Suppliers"));
}
