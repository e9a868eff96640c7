// Makes a database file from the schema, optionally with the demo centre.
#include "MakeDb.h"
#include "fb/Error.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The program name is dropped. Every argument that is not a known flag becomes the path, and
    // the last one wins: "a.fdb b.fdb" makes b.fdb.
    QStringList args = app.arguments().mid(1);
    bool demo = false, ifAbsent = false, replace = false, stats = false;
    QString path;
    for (const QString& a : std::as_const(args)) {
        if (a == QLatin1String("--demo"))
            demo = true;
        else if (a == QLatin1String("--if-absent"))
            ifAbsent = true;
        else if (a == QLatin1String("--replace"))
            replace = true;
        else if (a == QLatin1String("--statistics"))
            stats = true;
        else if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            path.clear(), args.clear();
        else
            path = a;
    }
    // With no path, the usage text is printed and the exit code is 2.
    if (path.isEmpty()) {
        std::fputs("usage: vqmakedb [--demo] [--if-absent | --replace] FILE\n"
                   "       vqmakedb --statistics FILE   recompute index statistics\n"
                   "Makes a Velmarin database file from the schema; --demo loads the demo "
                   "centre.\nAn existing file is never overwritten unless --replace is given.\n",
                   stderr);
        return 2;
    }
    try {
        // --statistics is checked before the existence test and the creation flags, so --demo,
        // --if-absent and --replace have no effect with it.
        if (stats) {
            makedb::recomputeStatistics(path);
            return 0;
        }
        // For an existing file, --if-absent exits 0 without touching it. Without --replace the run
        // refuses with code 1. With --replace the file is removed before create.
        if (QFile::exists(path)) {
            if (ifAbsent) return 0;
            if (!replace) {
                std::fprintf(stderr, "%s exists; not overwritten\n", qPrintable(path));
                return 1;
            }
            QFile::remove(path);
        }
        makedb::create(path, demo);
    } catch (const fb::Error& e) {
        std::fprintf(stderr, "vqmakedb: %s\n", qPrintable(e.text()));
        // The file at path is removed after the error is reported, whichever step threw.
        QFile::remove(path);
        return 1;
    }
    return 0;
}
