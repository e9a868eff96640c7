#pragma once

#include "RecordingDialogs.h"
#include "SeminairesPage.h"
#include "TestDb.h"
#include "TqzDM.h"
#include "fb/Connection.h"
#include "fb/Script.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

// A program folder with a fresh database from the schema, a small centre loaded into it,
// and the data module connected with every dataset open (as after the splash).
struct SeminarFixture
{
    QTemporaryDir root;
    QString dbPath;
    RecordingDialogs dlg;
    std::unique_ptr<TqzDM> dm;

    explicit SeminarFixture(const QString& data)
    {
        QDir(root.path()).mkpath(QStringLiteral("bin"));
        QDir(root.path()).mkpath(QStringLiteral("data"));
        dbPath = root.path() + QStringLiteral("/data/vq.410");
        QFile::copy(QStringLiteral(VQ_EMPTY_DB), dbPath);
        QFile::setPermissions(dbPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        {
            fb::Connection c;
            c.attach(dbPath);
            fb::runScript(c, data);
        }
        dm = std::make_unique<TqzDM>(root.path() + QStringLiteral("/bin"));
        dm->ConnecterBD(dm->CheminBD());
        for (Dataset* ds : dm->datasets())
            ds->open();
    }
};

// Lists seminar n alone and makes it the current seminar, as a click on the list does.
inline void showSeminar(TqzDM* dm, SeminairesPage* page, int n)
{
    dm->RemplacerSQL(dm->SeminairesDS, QStringLiteral("SELECT * FROM \"tblSeminaires\""),
                     QStringLiteral("WHERE \"NoSeminaire\" = :N"));
    dm->SeminairesDS->setParam(QStringLiteral("N"), n);
    dm->SeminairesDS->open();
    page->GrilleListeSeminairesChangeNode();
}
