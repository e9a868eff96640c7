#pragma once

#include "Dependances.h"

#include <QCoreApplication>
#include <QPair>
#include <QStringList>
#include <QVector>

class Session;

// The upgrade step run each time a database is connected: it brings a file made by an
// earlier version up to the schema's rules: the columns and tables added since (the mail
// settings, the sent-mail table), then the foreign keys of Dependances. Each key is
// added once (the system tables say which exist), so a file already up to date costs one
// look at them. Rows that point at a row that is gone are first moved to the table
// tblOrphelins (the whole row kept as text), since the database would refuse the key
// while they are there.
//
// It never stops the start-up: a read-only database is left as it is, and a key that cannot
// be added now (other workstations using the tables on a server, no right to change the
// schema) is tried again at the next start.
class MiseAJourBase
{
    Q_DECLARE_TR_FUNCTIONS(MiseAJourBase)
public:
    struct Rapport
    {
        bool lectureSeule = false;
        // rows moved to tblOrphelins, per link
        QVector<QPair<const Dependances::Lien*, qint64>> orphelins;
        QStringList colonnes;  // columns, tables, indexes and procedures added ("table.column",
                               // "table", the index's or the procedure's name)
        QStringList ajoutees;  // keys added
        QStringList enAttente; // keys still missing, tried again at the next start
        QString erreur;        // why the step stopped early (the database's text)
    };
    static Rapport appliquer(Session& s);
    // What the user is told once, in the active language; empty when no row was moved.
    static QString texte(const Rapport& r);
};
