#pragma once

// A grid over a small table with every kind of column, shared by the export and the print
// tests.
#include "Grid.h"
#include "Progress.h"
#include "TestDb.h"
#include "dataset/DataSource.h"
#include "dataset/Session.h"

#include <QDir>
#include <QObject>
#include <QStringList>
#include <cstring>
#include <memory>

namespace outputfixture {

using namespace Qt::StringLiterals;

inline const QString kTable = uR"(CREATE TABLE "tblO" ("NoO" INTEGER NOT NULL PRIMARY KEY,
  "Nom" VARCHAR(400), "Ville" VARCHAR(40), "Places" SMALLINT, "MontantPaye" NUMERIC(18,2),
  "DateDebut" DATE, "Taux" DOUBLE PRECISION, "Gros" BIGINT, "Memo" BLOB SUB_TYPE TEXT,
  "Cache" VARCHAR(10));
)"_s;

// Three records whose every cell tests a conversion: a negative small integer, a big integer
// past what an RK cell holds, money, a float, dates, nulls, accents and the euro sign.
inline const QString kSample = uR"(
INSERT INTO "tblO" VALUES (1, 'Bernard', 'Lyon', 12, 1234.5, '2025-03-04', 0.125, 10000000000, 'court', 'x');
INSERT INTO "tblO" VALUES (2, 'alice', 'Paris', -3, 2.5, NULL, NULL, -5, NULL, 'y');
INSERT INTO "tblO" VALUES (3, 'Chloé €', 'Lyon', 0, 7.25, '2024-12-31', 0.001, 7, NULL, 'z');
)"_s;

inline QString manyRows(int n)
{
    return uR"(SET TERM ^ ;
EXECUTE BLOCK AS DECLARE i INTEGER = 1; BEGIN
  WHILE (i <= %1) DO BEGIN
    INSERT INTO "tblO" ("NoO", "Nom", "Ville", "MontantPaye")
      VALUES (:i, 'Nom ' || LPAD(:i, 5, '0'), IIF(MOD(:i, 3) = 0, 'Lyon', 'Paris'), :i * 1.5);
    i = i + 1;
  END
END^
SET TERM ; ^
)"_s.arg(n);
}

inline const QStringList kColumns{u"Ville"_s,  u"Nom"_s,         u"NoO"_s,
                                  u"Places"_s, u"MontantPaye"_s, u"DateDebut"_s,
                                  u"Taux"_s,   u"Gros"_s,        u"Memo"_s};

// A grid over "tblO" as a page would show it: chosen columns in screen order, one hidden,
// one heading renamed.
struct Fixture
{
    TestDb db;
    Session session;
    QObject owner;
    Dataset* ds = nullptr;
    DataSource* src = nullptr;
    std::unique_ptr<Grid> grid;

    explicit Fixture(const QString& data = kSample,
                     const QString& select = u"SELECT * FROM \"tblO\" ORDER BY \"NoO\""_s,
                     const QStringList& columns = kColumns)
    {
        db.exec(kTable + data);
        session.connect(db.path());
        ds = new Dataset(&session, &owner);
        ds->setSql(select);
        src = new DataSource(ds, &owner);
        ds->open();
        grid = std::make_unique<Grid>();
        grid->setObjectName(u"GrilleListeTest"_s);
        grid->setDataSource(src);
        grid->setColumns(columns);
        grid->setColumnTitle(u"MontantPaye"_s, u"Payé"_s);
    }
    ~Fixture() { grid.reset(); }
};

// Records the progress shown; can stop the operation at a chosen report.
class RecordingProgress : public ProgressHandler
{
public:
    RecordingProgress() { Progress::install(this); }
    ~RecordingProgress() override { Progress::install(nullptr); }
    QStringList labels;
    int updates = 0, ends = 0;
    int stopAt = -1; // the report at which the user presses Cancel; -1: never
    void begin(const QString& label, qint64) override { labels << label; }
    bool update(qint64, qint64) override { return ++updates != stopAt; }
    void end() override { ++ends; }
};

// The names in a folder, hidden ones included.
inline QStringList entriesOf(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                               QDir::NoDotAndDotDot);
}

// The system's text for an errno value.
inline QString sysText(int errnum)
{
    return QString::fromLocal8Bit(std::strerror(errnum));
}

} // namespace outputfixture
