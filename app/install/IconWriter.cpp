// Writes the program's logo as PNG files of the usual icon sizes into the folder given, for
// the desktop menu of an installed copy: icons/<n>x<n>/apps/velmarin.png.
#include "Artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: vqicons FOLDER\n", stderr);
        return 2;
    }
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        const QString dir =
            QString::fromLocal8Bit(argv[1]) + QStringLiteral("/icons/%1x%1/apps").arg(side);
        if (!QDir().mkpath(dir) || !art::logo(side).save(dir + QStringLiteral("/velmarin.png")))
            return 1;
    }
    return 0;
}
