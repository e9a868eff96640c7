#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// The parts of a zip archive, as .xlsx and .ods files are made: stored or deflated members,
// read with zlib. (A zip library of its own cannot go in this program: the ones Debian has
// export the same minizip functions as the one the .xlsx list export uses, and in one
// process either the export or the reading then calls the other's.)
class ArchiveZip
{
public:
    // Reads the archive's directory; false when the file cannot be read or is no zip archive.
    bool ouvrir(const QString& chemin);
    bool contient(const QString& nom) const { return m_entrees.contains(nom); }
    // The member's bytes; false when it is missing or damaged.
    bool lire(const QString& nom, QByteArray* octets) const;

private:
    struct Entree
    {
        quint32 debut = 0; // its local header
        quint32 comprime = 0, taille = 0;
        quint16 methode = 0;
    };
    QByteArray m_octets;
    QHash<QString, Entree> m_entrees;
};
