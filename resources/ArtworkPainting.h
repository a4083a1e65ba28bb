#pragma once

// The inks and drawing helpers the pictures share; private to resources/.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

namespace artwork::detail {

// The printing inks of the slip: a pink-red on white paper.
inline constexpr QColor kInk(214, 32, 76);
inline constexpr QColor kInkDark(160, 16, 52);
inline constexpr QColor kInkLight(240, 150, 176);

struct BallColors {
    QColor light, mid, dark;
};
inline constexpr BallColors kGreen{QColor(170, 240, 160), QColor(30, 150, 50), QColor(8, 70, 20)};
inline constexpr BallColors kOrange{QColor(255, 236, 170), QColor(250, 140, 20), QColor(160, 64, 0)};

enum class Face { Plain, Hover, Pressed };

// The same rounding the widgets use, so a drawn rectangle lies exactly under
// the control placed at those twips.
QRect pixels(float left, float top, float width, float height);
QFont font(int pixelSize, bool bold = false);
void smooth(QPainter& p);
// A picture of w x h logical pixels for a screen of the given pixel ratio.
QPixmap canvas(int w, int h, qreal ratio, const QColor& fill = Qt::transparent);

void drawBall(QPainter& p, QPointF centre, double radius, const BallColors& c);
// One face of a game-row button; the slip prints the plain face, the hover
// and pressed faces are pictures laid over it.
void drawFace(QPainter& p, const QRectF& r, const QString& caption, Face face);

QPixmap drawSlip(qreal ratio);

} // namespace artwork::detail
