// Writes the program's icon, drawn by the same code as the window's at the
// size asked for, to a PNG file for desktop menus and software centres.
//
//   lotto-write-icon FILE SIZE

#include "resources/Artwork.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&ok);
    if (!ok || size < 16 || size > 1024)
        return 2;
    return artwork::iconAt(size).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
