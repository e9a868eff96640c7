/*
 * Reads a whole zip file into memory and indexes its central directory by member name. It then
 * extracts single members on demand, copying stored ones and inflating deflated ones with zlib.
 * ouvrir clears the index and must succeed before contient or lire are of use, since both work on
 * the bytes and index it keeps. Files or members above tailleMax are refused.
 */
#include "ArchiveZip.h"

#include <QFile>

#include <zlib.h>

namespace {

// A spreadsheet of participants is far below this; a larger archive (or member) is refused
// rather than read into memory.
constexpr qint64 tailleMax = 256 * 1024 * 1024;

// Zip fields are little-endian: bytes 0x34 then 0x12 give 0x1234.
quint16 u16(const QByteArray& b, qint64 i)
{
    return quint16(uchar(b[i]) | uchar(b[i + 1]) << 8);
}

quint32 u32(const QByteArray& b, qint64 i)
{
    return quint32(u16(b, i)) | quint32(u16(b, i + 2)) << 16;
}

} // namespace

bool ArchiveZip::ouvrir(const QString& chemin)
{
    m_entrees.clear();
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly) || f.size() > tailleMax) return false;
    m_octets = f.readAll();
    const qint64 n = m_octets.size();
    // the end of the central directory: the last record of the file, before its comment
    qint64 fin = -1;
    // The end record is 22 bytes and may be followed by a comment of at most 65535 bytes, so the
    // backward search covers only that span. A file shorter than 22 bytes runs no step and is
    // refused.
    for (qint64 i = n - 22; i >= 0 && i >= n - 22 - 65535; --i)
        if (u32(m_octets, i) == 0x06054b50) {
            fin = i;
            break;
        }
    if (fin < 0) return false;
    // Offset 10 of the end record holds the total count of members, and offset 16 the file offset
    // where the central directory starts.
    const quint16 nombre = u16(m_octets, fin + 10);
    qint64 p = u32(m_octets, fin + 16);
    // Each central record is 46 fixed bytes followed by the name, extra field and comment, whose
    // three lengths give the step to the next record. When a name repeats, the later entry
    // replaces the earlier one in the hash.
    for (int k = 0; k < nombre; ++k) {
        if (p + 46 > n || u32(m_octets, p) != 0x02014b50) return false;
        Entree e;
        e.methode = u16(m_octets, p + 10);
        e.comprime = u32(m_octets, p + 20);
        e.taille = u32(m_octets, p + 24);
        const quint16 lnom = u16(m_octets, p + 28), lextra = u16(m_octets, p + 30),
                      lcomment = u16(m_octets, p + 32);
        e.debut = u32(m_octets, p + 42);
        if (p + 46 + lnom > n) return false;
        m_entrees.insert(QString::fromUtf8(m_octets.mid(p + 46, lnom)), e);
        p += 46 + lnom + lextra + lcomment;
    }
    return true;
}

bool ArchiveZip::lire(const QString& nom, QByteArray* octets) const
{
    const auto it = m_entrees.constFind(nom);
    if (it == m_entrees.cend()) return false;
    const Entree& e = it.value();
    const qint64 n = m_octets.size();
    // Method and sizes come from the central directory, but the data follow the local header,
    // whose own name and extra lengths can differ, so they are read from it here.
    if (qint64(e.debut) + 30 > n || u32(m_octets, e.debut) != 0x04034b50) return false;
    const qint64 donnees =
        qint64(e.debut) + 30 + u16(m_octets, e.debut + 26) + u16(m_octets, e.debut + 28);
    if (donnees + e.comprime > n || e.taille > tailleMax) return false;
    if (e.methode == 0) { // stored
        *octets = m_octets.mid(donnees, e.comprime);
        return true;
    }
    if (e.methode != 8) return false; // deflated is all spreadsheets use
    octets->resize(qsizetype(e.taille));
    z_stream z{};
    // Negative window bits make zlib inflate a raw deflate stream with no zlib header, which is
    // what a zip member holds.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(m_octets.constData() + donnees));
    z.avail_in = e.comprime;
    z.next_out = reinterpret_cast<Bytef*>(octets->data());
    z.avail_out = e.taille;
    const int r = inflate(&z, Z_FINISH);
    // Success needs the stream to end and to yield exactly the size the directory gave.
    const bool ok = r == Z_STREAM_END && z.total_out == e.taille;
    inflateEnd(&z);
    return ok;
}
