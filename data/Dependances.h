#pragma once

#include "dataset/Dataset.h"

#include <QCoreApplication>
#include <QVector>

class Session;

// The rows that hold another row's number: which go with the row they belong to, and which
// keep it from being deleted. Declared once here; the schema's foreign keys, and the upgrade
// step that adds them to an older file (MiseAJourBase), say the same to the database, so
// another workstation or a SQL tool cannot leave a row pointing at nothing either.
class Dependances
{
    Q_DECLARE_TR_FUNCTIONS(Dependances)
public:
    struct Lien
    {
        const char* enfant;       // the table whose rows belong to another's
        const char* cleEnfant;    // its key
        const char* colonne;      // its column holding the owner's number
        const char* parent;       // the owner's table
        const char* cle;          // the owner's key
        const char* contrainte;   // the foreign key's name; none for a number kept as text
        bool cascade;             // the rows go with their owner; otherwise they keep it
        const char* un;           // "1 call"
        const char* plusieurs;    // "%1 calls"
        const char* pluriel;      // "calls"
        const char* proprietaire; // "the contact": what such a row belongs to
    };
    // Owners come before the rows of their rows (contacts, calls, follow-ups).
    static const QVector<Lien>& liens();
    static const Lien* lienDeContrainte(const QString& name);

    // "3 calls", "1 follow-up", in the active language.
    static QString compte(const Lien& l, qint64 n);

    // What deleting row `no` of `table` would take with it, counted in the database.
    static Dataset::DeleteCheck bilan(Session* s, const QString& table, const QVariant& no);
    // Deletes, in the pending write transaction, every row that goes with row `no` of
    // `table`, deepest first (the database's cascade would, but a file whose keys could not
    // be added yet relies on this).
    static void supprimerDependants(Session* s, const QString& table, const QVariant& no);
    // A write refused by one of these keys, in the user's words; empty for any other.
    static QString texteRefus(const fb::Error& e);

    // The tables whose deletes ask with counts (the seminar pages count and give material
    // back to stock themselves).
    static QStringList parentsVerifies();
};
