#include "StatistiquesModule.h"

#include "ChiffreAffaires.h"
#include "Frequentation.h"
#include "OccupationSalles.h"

#include <QLayout>
#include <QVBoxLayout>

static QLayout* layoutOf(QWidget* w)
{
    if (!w->layout()) {
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
    }
    return w->layout();
}

void StatistiquesModule::install(TqzDM* dm, QWidget* pnlOccupation, QWidget* pnlFrequentation,
                                 QWidget* pnlRapportsFinanciers)
{
    occupation = new OccupationSalles(dm, pnlOccupation);
    layoutOf(pnlOccupation)->addWidget(occupation);
    frequentation = new Frequentation(dm, pnlFrequentation);
    layoutOf(pnlFrequentation)->addWidget(frequentation);
    chiffreAffaires = new ChiffreAffaires(dm, pnlRapportsFinanciers);
    layoutOf(pnlRapportsFinanciers)->addWidget(chiffreAffaires);
}
