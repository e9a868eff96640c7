#include "PeriodeStatistiques.h"

#include "Catalogue.h"
#include "DateEdit.h"
#include "Dialogs.h"
#include "Grid.h"
#include "GridContent.h"
#include "OutputTexts.h"
#include "TqzDM.h"
#include "dataset/Dataset.h"
#include "dataset/DatasetModel.h"

#include <QCoreApplication>
#include <QDateTime>

QString PeriodeStatistiques::clause(const QString& autre) const
{
    if (autre.isEmpty()) return clause();
    const QString c = condition(QStringLiteral("DateDebut"));
    return QStringLiteral("WHERE ") + autre + (c.isEmpty() ? c : QStringLiteral(" AND ") + c);
}

bool AfficherSurRequete(TqzDM* dm, Grid* grille, const QString& ligne1,
                        const PeriodeStatistiques& periode,
                        const std::function<void(Dataset*)>& preparer, const QString& condition,
                        const QString& tri)
{
    dm->NouvelleRequete();
    QPointer<DataSource> source = dm->MaSource;
    Dataset* ds = dm->MaRequete;
    try {
        QString suite = periode.clause(condition);
        if (!tri.isEmpty()) suite += QLatin1Char('\n') + tri;
        dm->RemplacerSQL(ds, ligne1, suite.isEmpty() ? QString() : suite);
        periode.poserParametres(ds);
        if (preparer) preparer(ds);
        ds->open();
    } catch (const fb::Error&) {
        delete source.data(); // nobody shows it: the grid keeps its own
        Dialogs::message(cat::strException);
        return false;
    }
    grille->setKeyField(QStringLiteral("NoSeminaire"));
    grille->setDataSource(source); // the grid adopts it; the former list goes
    // a long list is read with its progress shown, and may be stopped there: the totals are
    // then those of the rows read
    try {
        GridContent::fetchAll(grille, outtext::readingRows());
    } catch (const fb::Error&) {
        Dialogs::message(cat::strException);
    }
    return true;
}
