// The module pages in their content panels, and the print and export operations every
// module calls.
#include "TMainDemoEng.h"

#include "PrintLinks.h"

void TMainDemoEng::installModules()
{
    m_seminaires.install(m_dm, pnlSeminaires, pnlFormateurs);
    m_contacts.install(m_dm, pnlContacts, pnlSupport);
}

void TMainDemoEng::ImprimerLien(const QString& name)
{
    ::ImprimerLien(name);
}

void TMainDemoEng::ExporterListe(Grid* grid)
{
    ::ExporterListe(grid);
}
