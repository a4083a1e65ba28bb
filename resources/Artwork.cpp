// The icon, the about picture, the ball tray and its balls, the hover and
// pressed button faces and the tick.

#include "resources/Artwork.h"

#include "app/Layout.h"
#include "app/platform/Units.h"
#include "resources/ArtworkPainting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace artwork {

using namespace detail;

namespace {

// The tray shades from near black to green; the balls sit on it, so their
// corners take the tray's colour at their own height.
QColor trayAt(double t)
{
    // Each stop pairs a position on the tray, from 0 at the top to 1 at the bottom, with the
    // colour there.
    struct Stop {
        double at;
        QColor color;
    };
    static const std::array<Stop, 3> stops = {{
        {0.0, QColor(6, 8, 6)},
        {0.45, QColor(10, 40, 16)},
        {1.0, QColor(40, 150, 60)},
    }};
    // Inputs outside the tray are pinned to its ends. Because of the clamp, the loop's last stop
    // (at 1.0) always matches, so the loop returns for every input.
    t = std::clamp(t, 0.0, 1.0);
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const auto& a = stops[i - 1];
            const auto& b = stops[i];
            // f is how far t lies between the two bracketing stops. For t = 0.2 it is 0.2 / 0.45 ≈
            // 0.444, which mixes (6, 8, 6) toward (10, 40, 16) into about (8, 22, 10).
            const double f = (t - a.at) / (b.at - a.at);
            const auto mix = [f](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * f)); };
            return QColor(mix(a.color.red(), b.color.red()), mix(a.color.green(), b.color.green()),
                          mix(a.color.blue(), b.color.blue()));
        }
    }
    return stops.back().color;
}

// The tray's logical size in pixels. drawBallPicture also divides by the height, so it samples the
// same shading as the tray.
constexpr int kTrayWidth = 279;
constexpr int kTrayHeight = 40;

// A casino chip: a red disc with white inserts round the rim and a lucky
// sign in the middle.
void drawChip(QPainter& p, const QRectF& r)
{
    // The painter state is saved and restored so the caller's pen, brush and font are unchanged
    // afterwards.
    p.save();
    const QPointF c = r.center();
    // Half a pixel comes off the radius so the outline stays inside r. The smaller side is used so
    // a non-square rect still gives a round chip.
    const double rad = std::min(r.width(), r.height()) / 2 - 0.5;
    QRadialGradient disc(c, rad, c - QPointF(rad * 0.3, rad * 0.3));
    disc.setColorAt(0, QColor(240, 60, 60));
    disc.setColorAt(1, QColor(150, 10, 20));
    p.setPen(QPen(QColor(100, 0, 10), std::max(0.8, rad / 16)));
    p.setBrush(disc);
    p.drawEllipse(c, rad, rad);

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Eight inserts, each rotated 45 degrees about the centre. Each insert is drawn pointing up,
    // from 0.98 to 0.68 of the radius, so it sits just inside the rim.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(c);
        p.rotate(45.0 * i);
        p.drawRoundedRect(QRectF(-rad * 0.14, -rad * 0.98, rad * 0.28, rad * 0.3), rad * 0.05, rad * 0.05);
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 220), std::max(0.8, rad / 14), Qt::DashLine));
    p.drawEllipse(c, rad * 0.6, rad * 0.6);
    p.setPen(QPen(QColor(255, 215, 90), std::max(0.8, rad / 12)));
    p.setBrush(QColor(190, 20, 35));
    p.drawEllipse(c, rad * 0.45, rad * 0.45);
    p.setPen(QColor(255, 225, 120));
    // The sign's size follows the radius but never drops below 6 pixels, so it still renders on
    // the 17-pixel title chip and on small icons.
    p.setFont(font(std::max(6, static_cast<int>(rad * 0.62)), true));
    p.drawText(QRectF(c.x() - rad * 0.45, c.y() - rad * 0.47, rad * 0.9, rad * 0.9), Qt::AlignCenter,
               QStringLiteral("福"));
    p.restore();
}

QPixmap face(const QString& caption, Face look, qreal ratio)
{
    // The face's size comes through the same layout-to-pixel rounding as the button it covers.
    const QRect r = pixels(0, 0, layout::kGameButtonWidth, layout::kGameButtonHeight);
    // The picture replaces the printed face, so it carries the paper too.
    QPixmap pm = canvas(r.width(), r.height(), ratio, Qt::white);
    QPainter p(&pm);
    smooth(p);
    drawFace(p, r, caption, look);
    return pm;
}

QPixmap drawAbout(qreal ratio)
{
    constexpr int w = 311;
    constexpr int h = 234;
    // The title strip's height comes from the layout, so the drawn strip matches the area that
    // drags the picture.
    const int strip = platform::toPixels(layout::kAboutGripHeight);
    QPixmap pm = canvas(w, h, ratio, QColor(252, 248, 244));
    QPainter p(&pm);
    smooth(p);

    QLinearGradient title(0, 0, 0, strip);
    title.setColorAt(0, kInk.lighter(115));
    title.setColorAt(1, kInkDark);
    p.fillRect(QRect(0, 0, w, strip), title);
    drawChip(p, QRectF(5, 4, 17, 17));
    p.setPen(Qt::white);
    p.setFont(font(12, true));
    p.drawText(QRect(27, 0, 220, strip), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("福 福 福 Lotto"));

    // The close mark, inside the hot spot that closes the picture.
    const QRect hot = pixels(layout::kAboutCloseLeft, 0, layout::kAboutCloseWidth, layout::kAboutCloseHeight)
                          .intersected(QRect(0, 0, w, h));
    // The box is square, sized to the hot spot's smaller side less 4 pixels. It is centred on the
    // hot spot horizontally and in the strip vertically, with the extra half pixel aligning its
    // outline to the pixel grid.
    const double side = std::min(hot.width(), hot.height()) - 4.0;
    const QRectF box(hot.center().x() + 0.5 - side / 2, (strip - side) / 2.0, side, side);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(QColor(255, 255, 255, 50));
    p.drawRoundedRect(box, 2, 2);
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
    // The cross is inset 4 pixels from the box on every side.
    const QRectF x = box.adjusted(4, 4, -4, -4);
    p.drawLine(x.topLeft(), x.bottomRight());
    p.drawLine(x.topRight(), x.bottomLeft());

    // The message.
    drawChip(p, QRectF(18, strip + 30, 54, 54));
    p.setPen(kInk);
    p.setFont(font(19, true));
    p.drawText(QRect(86, strip + 26, 215, 28), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("福 福 福 Lotto"));
    p.setPen(QColor(90, 70, 80));
    p.setFont(font(12));
    p.drawText(QRect(86, strip + 54, 215, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("로또 6/45 모의 추첨기"));
    p.drawText(QRect(86, strip + 72, 215, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("돈은 한 푼도 안 들어요 ^^"));
    p.setPen(QPen(kInkLight, 1));
    // The rule lies on a half-pixel y, so a 1-pixel line covers one row exactly instead of
    // blurring over two.
    p.drawLine(QPointF(14, strip + 112.5), QPointF(w - 14, strip + 112.5));
    p.setPen(kInkDark);
    p.setFont(font(17, true));
    p.drawText(QRect(0, strip + 124, w, 30), Qt::AlignCenter, QStringLiteral("재미로만 하세요"));
    p.setPen(QColor(110, 90, 100));
    p.setFont(font(11));
    p.drawText(QRect(0, strip + 154, w, 18), Qt::AlignCenter, QStringLiteral("대박은 꿈에서나... 행운을 빕니다!"));

    // No drawn OK button: the picture shows only what answers the mouse, its
    // title strip and its close mark.

    p.setPen(QPen(kInkDark, 1));
    p.setBrush(Qt::NoBrush);
    // The frame is inset by half a pixel so its 1-pixel stroke stays fully inside the picture.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return pm;
}

// No antialiasing is set: the picture is only axis-aligned one-pixel rows, which need none.
QPixmap drawTray(qreal ratio)
{
    QPixmap pm = canvas(kTrayWidth, kTrayHeight, ratio);
    QPainter p(&pm);
    // Each row takes the colour at its own centre, (y + 0.5) / 40. Row 0 samples t = 0.0125 and
    // row 39 samples t = 0.9875.
    for (int y = 0; y < kTrayHeight; ++y)
        p.fillRect(QRect(0, y, kTrayWidth, 1), trayAt((y + 0.5) / kTrayHeight));
    // A faint rail along the bottom where the balls roll.
    p.fillRect(QRect(0, kTrayHeight - 3, kTrayWidth, 1), QColor(120, 210, 130, 120));
    return pm;
}

// The ball's square is shaded with the tray rows it covers, starting at its layout top. For
// example, ball row 0 takes tray row `top`. This lets the opaque corners vanish into the tray once
// laid over it.
QPixmap drawBallPicture(const BallColors& colors, qreal ratio)
{
    const int side = platform::toPixels(layout::kBallSize);
    const int top = platform::toPixels(layout::kBallTop);
    QPixmap pm = canvas(side, side, ratio);
    QPainter p(&pm);
    for (int y = 0; y < side; ++y)
        p.fillRect(QRect(0, y, side, 1), trayAt((top + y + 0.5) / kTrayHeight));
    smooth(p);
    // The radius is 0.8 short of half the side, so the 0.8-wide outline stays inside the square.
    drawBall(p, QPointF(side / 2.0, side / 2.0), side / 2.0 - 0.8, colors);
    return pm;
}

QPixmap drawTick(qreal ratio)
{
    const QRect cell = pixels(0, 0, layout::kCellWidth, layout::kCellHeight);
    QPixmap pm = canvas(cell.width(), cell.height(), ratio);
    QPainter p(&pm);
    smooth(p);
    // A translucent marker stroke: the printed number still shows through.
    QPainterPath stroke;
    // The stroke starts 2 pixels below the cell's top and ends 2 pixels above its bottom. Its two
    // control points bend it left and then right along the way.
    stroke.moveTo(cell.width() * 0.55, 2.0);
    stroke.cubicTo(cell.width() * 0.4, cell.height() * 0.35, cell.width() * 0.62, cell.height() * 0.65,
                   cell.width() * 0.45, cell.height() - 2.0);
    // The pen is 72% of the cell's width with round caps, so the stroke's ends are rounded. Alpha
    // 170 keeps it translucent.
    p.setPen(QPen(QColor(232, 30, 86, 170), cell.width() * 0.72, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stroke);
    p.setPen(QPen(QColor(200, 10, 60, 120), 1.2, Qt::SolidLine, Qt::RoundCap));
    // A thin darker copy, 1.5 pixels to the left, edges the stroke's left side.
    p.drawPath(stroke.translated(-1.5, 0));
    return pm;
}

QPixmap drawIcon(int size, qreal ratio)
{
    QPixmap pm = canvas(size, size, ratio);
    QPainter p(&pm);
    smooth(p);
    drawChip(p, QRectF(0, 0, size, size));
    return pm;
}

} // namespace

// font() builds every drawn font from this family.
QString koreanFamily() { return QStringLiteral("NanumGothic"); }
QString narrowFamily() { return QStringLiteral("NanumBarunGothic"); }

namespace {

// Each picture is drawn once per pixel ratio, on first use.
template <class Draw>
QPixmap drawnOnce(std::map<qreal, QPixmap>& drawn, qreal ratio, Draw draw)
{
    // Entries are keyed by the exact ratio, so two ratios that differ in the last bit get separate
    // pictures. Each cache is its own function-local static map, filled only on a miss.
    auto it = drawn.find(ratio);
    if (it == drawn.end())
        it = drawn.emplace(ratio, draw(ratio)).first;
    return it->second;
}

} // namespace

QPixmap slipBackground(qreal ratio)
{
    static std::map<qreal, QPixmap> drawn;
    return drawnOnce(drawn, ratio, [](qreal r) { return drawSlip(r); });
}

QPixmap icon(qreal ratio)
{
    static std::map<qreal, QPixmap> drawn;
    return drawnOnce(drawn, ratio, [](qreal r) { return drawIcon(32, r); });
}

// Not cached: every call draws the chip afresh, at ratio 1, with size as its pixel side.
QPixmap iconAt(int size) { return drawIcon(size, 1); }

QPixmap aboutPicture(qreal ratio)
{
    static std::map<qreal, QPixmap> drawn;
    return drawnOnce(drawn, ratio, [](qreal r) { return drawAbout(r); });
}

QPixmap ballTray(qreal ratio)
{
    static std::map<qreal, QPixmap> drawn;
    return drawnOnce(drawn, ratio, [](qreal r) { return drawTray(r); });
}

QPixmap greenBall(qreal ratio)
{
    static std::map<qreal, QPixmap> drawn;
    return drawnOnce(drawn, ratio, [](qreal r) { return drawBallPicture(kGreen, r); });
}

QPixmap orangeBall(qreal ratio)
{
    static std::map<qreal, QPixmap> drawn;
    return drawnOnce(drawn, ratio, [](qreal r) { return drawBallPicture(kOrange, r); });
}

QPixmap autoHover(qreal ratio)
{
    static std::map<qreal, QPixmap> drawn;
    return drawnOnce(drawn, ratio, [](qreal r) { return face(QStringLiteral("자동"), Face::Hover, r); });
}

QPixmap autoPressed(qreal ratio)
{
    static std::map<qreal, QPixmap> drawn;
    return drawnOnce(drawn, ratio, [](qreal r) { return face(QStringLiteral("자동"), Face::Pressed, r); });
}

QPixmap cancelHover(qreal ratio)
{
    static std::map<qreal, QPixmap> drawn;
    return drawnOnce(drawn, ratio, [](qreal r) { return face(QStringLiteral("취소"), Face::Hover, r); });
}

QPixmap cancelPressed(qreal ratio)
{
    static std::map<qreal, QPixmap> drawn;
    return drawnOnce(drawn, ratio, [](qreal r) { return face(QStringLiteral("취소"), Face::Pressed, r); });
}

QPixmap tick(qreal ratio)
{
    static std::map<qreal, QPixmap> drawn;
    return drawnOnce(drawn, ratio, [](qreal r) { return drawTick(r); });
}

} // namespace artwork
