// Writes the program's icon, drawn by the same code as the window's, to a PNG
// file for the desktop menu.

#include "resources/Artwork.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const int size = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 32;
    const QPixmap icon = artwork::icon();
    const QPixmap out = size == icon.width() ? icon
        : icon.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return out.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
