/*
 * Provides the shared steps every picture is built with. canvas makes a pixmap for a screen's
 * pixel ratio, smooth sets the antialiasing hints, pixels turns layout figures into pixel
 * rectangles, and font makes a pixel-sized font in the Korean family. On top of these, drawBall
 * paints a shaded ball with its shine and drawFace paints a rounded button in one of its three
 * looks. Callers make a canvas, open a QPainter on it and call smooth before drawing.
 */
#include "resources/ArtworkPainting.h"

#include "app/platform/Units.h"
#include "resources/Artwork.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace artwork::detail {

QRect pixels(float left, float top, float width, float height)
{
    using platform::toPixels;
    // Each figure is converted on its own, so the width is the rounded width. It is not the
    // difference of two rounded edges.
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

QFont font(int pixelSize, bool bold)
{
    QFont f(koreanFamily());
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void smooth(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QPixmap canvas(int w, int h, qreal ratio, const QColor& fill)
{
    // The device size is the logical size times the ratio, rounded. For example, 56 x 18 at 1.25
    // gives 70 x 23, since qRound(22.5) is 23. Setting the ratio then lets painters work in
    // logical pixels.
    QPixmap pm(qRound(w * ratio), qRound(h * ratio));
    pm.setDevicePixelRatio(ratio);
    pm.fill(fill);
    return pm;
}

void drawBall(QPainter& p, QPointF centre, double radius, const BallColors& c)
{
    p.save();
    // The gradient's focus sits up and to the left of the centre, matching the shine. It blends
    // light, then mid at 55%, then dark at the rim.
    QRadialGradient g(centre, radius, centre - QPointF(radius * 0.35, radius * 0.4));
    g.setColorAt(0.0, c.light);
    g.setColorAt(0.55, c.mid);
    g.setColorAt(1.0, c.dark);
    p.setPen(QPen(c.dark.darker(130), 0.8));
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
    // A small shine, up and to the left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(centre - QPointF(radius * 0.38, radius * 0.45), radius * 0.28, radius * 0.18);
    p.restore();
}

void drawFace(QPainter& p, const QRectF& r, const QString& caption, Face face)
{
    p.save();
    // A pressed face sinks half a pixel.
    const double sink = face == Face::Pressed ? 0.5 : 0.0;
    // The insets of 2.5 and 1.5 put the 1-pixel outline on pixel centres and leave a margin inside
    // r. For a pressed face the whole box, caption included, moves half a pixel right and down.
    const QRectF box = r.adjusted(2.5, 1.5, -2.5, -1.5).translated(sink, sink);
    QColor text = kInk;
    switch (face) {
    case Face::Plain:
        p.setPen(QPen(kInkLight, 1));
        p.setBrush(Qt::white);
        break;
    case Face::Hover: {
        QLinearGradient g(box.topLeft(), box.bottomLeft());
        g.setColorAt(0, QColor(255, 236, 242));
        g.setColorAt(1, QColor(255, 196, 214));
        p.setPen(QPen(kInk, 1));
        p.setBrush(g);
        text = kInkDark;
        break;
    }
    case Face::Pressed: {
        QLinearGradient g(box.topLeft(), box.bottomLeft());
        g.setColorAt(0, kInkDark);
        g.setColorAt(1, kInk);
        p.setPen(QPen(kInkDark.darker(130), 1));
        p.setBrush(g);
        text = Qt::white;
        break;
    }
    }
    p.drawRoundedRect(box, 4, 4);
    p.setPen(text);
    p.setFont(font(11, true));
    p.drawText(box, Qt::AlignCenter, caption);
    p.restore();
}

} // namespace artwork::detail
