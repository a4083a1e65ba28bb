#include "resources/Artwork.h"

#include <QPainter>

namespace artwork {

namespace {
QPixmap filled(int w, int h, QColor c)
{
    QPixmap p(w, h);
    p.fill(c);
    return p;
}
} // namespace

QString koreanFamily() { return QStringLiteral("NanumGothic"); }

QPixmap slipBackground() { return filled(603, 316, QColor(250, 235, 235)); }
QPixmap icon() { return filled(32, 32, Qt::red); }
QPixmap aboutPicture() { return filled(311, 234, QColor(230, 230, 250)); }
QPixmap ballTray() { return filled(279, 40, QColor(20, 90, 20)); }
QPixmap greenBall() { return filled(24, 24, Qt::darkGreen); }
QPixmap orangeBall() { return filled(24, 24, QColor(255, 140, 0)); }
QPixmap autoHover() { return filled(56, 18, Qt::yellow); }
QPixmap autoPressed() { return filled(56, 18, Qt::darkYellow); }
QPixmap cancelHover() { return filled(56, 18, Qt::cyan); }
QPixmap cancelPressed() { return filled(56, 18, Qt::darkCyan); }
QPixmap tick() { return filled(12, 21, QColor(230, 40, 80)); }

} // namespace artwork
