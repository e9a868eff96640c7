#pragma once

#include "PageContext.h"

#include <QWidget>

class TqzDM;
class SaisieDepenses;
class CommandesPage;
class FournisseursPage;

// The expenses and purchasing page: its page control PgDepenses holds the expenses, the
// purchase orders with their lines, and the suppliers.
class DepensesPage : public QWidget
{
    Q_OBJECT
public:
    DepensesPage(const PageContext& context, QWidget* parent = nullptr);
    explicit DepensesPage(TqzDM* dm, QWidget* parent = nullptr);

    SaisieDepenses* depenses() const { return m_depenses; }
    CommandesPage* commandes() const { return m_commandes; }
    FournisseursPage* fournisseurs() const { return m_fournisseurs; }

private:
    SaisieDepenses* m_depenses;
    CommandesPage* m_commandes;
    FournisseursPage* m_fournisseurs;
};
