#include "resources/Artwork.h"

#include "app/Layout.h"
#include "app/platform/Units.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

namespace artwork {

namespace {

// The printing inks of the slip: a pink-red on white paper.
const QColor kInk(214, 32, 76);
const QColor kInkDark(160, 16, 52);
const QColor kInkLight(240, 150, 176);
const QColor kPaperTint(255, 240, 244);
const QColor kStripTint(255, 228, 236);

struct BallColors {
    QColor light, mid, dark;
};
const BallColors kGreen{QColor(170, 240, 160), QColor(30, 150, 50), QColor(8, 70, 20)};
const BallColors kOrange{QColor(255, 236, 170), QColor(250, 140, 20), QColor(160, 64, 0)};

enum class Face { Plain, Hover, Pressed };

// The same rounding the widgets use, so a drawn rectangle lies exactly under
// the control placed at those twips.
QRect pixels(float left, float top, float width, float height)
{
    using platform::toPixels;
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

QFont font(int pixelSize, bool bold = false)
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

QPixmap canvas(int w, int h, const QColor& fill = Qt::transparent)
{
    QPixmap pm(w, h);
    pm.fill(fill);
    return pm;
}

// The tray shades from near black to green; the balls sit on it, so their
// corners take the tray's colour at their own height.
QColor trayAt(double t)
{
    struct Stop {
        double at;
        QColor color;
    };
    static const std::array<Stop, 3> stops = {{
        {0.0, QColor(6, 8, 6)},
        {0.45, QColor(10, 40, 16)},
        {1.0, QColor(40, 150, 60)},
    }};
    t = std::clamp(t, 0.0, 1.0);
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const auto& a = stops[i - 1];
            const auto& b = stops[i];
            const double f = (t - a.at) / (b.at - a.at);
            const auto mix = [f](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * f)); };
            return QColor(mix(a.color.red(), b.color.red()), mix(a.color.green(), b.color.green()),
                          mix(a.color.blue(), b.color.blue()));
        }
    }
    return stops.back().color;
}

constexpr int kTrayWidth = 279;
constexpr int kTrayHeight = 40;

void drawBall(QPainter& p, QPointF centre, double radius, const BallColors& c)
{
    p.save();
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

// A casino chip: a red disc with white inserts round the rim and a lucky
// sign in the middle.
void drawChip(QPainter& p, const QRectF& r)
{
    p.save();
    const QPointF c = r.center();
    const double rad = std::min(r.width(), r.height()) / 2 - 0.5;
    QRadialGradient disc(c, rad, c - QPointF(rad * 0.3, rad * 0.3));
    disc.setColorAt(0, QColor(240, 60, 60));
    disc.setColorAt(1, QColor(150, 10, 20));
    p.setPen(QPen(QColor(100, 0, 10), std::max(0.8, rad / 16)));
    p.setBrush(disc);
    p.drawEllipse(c, rad, rad);

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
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
    p.setFont(font(std::max(6, static_cast<int>(rad * 0.62)), true));
    p.drawText(QRectF(c.x() - rad * 0.45, c.y() - rad * 0.47, rad * 0.9, rad * 0.9), Qt::AlignCenter,
               QStringLiteral("福"));
    p.restore();
}

// One face of a game-row button; the slip prints the plain face, the hover
// and pressed faces are pictures laid over it.
void drawFace(QPainter& p, const QRectF& r, const QString& caption, Face face)
{
    p.save();
    // A pressed face sinks half a pixel.
    const double sink = face == Face::Pressed ? 0.5 : 0.0;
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

QPixmap face(const QString& caption, Face look)
{
    const QRect r = pixels(0, 0, layout::kGameButtonWidth, layout::kGameButtonHeight);
    // The picture replaces the printed face, so it carries the paper too.
    QPixmap pm = canvas(r.width(), r.height(), Qt::white);
    QPainter p(&pm);
    smooth(p);
    drawFace(p, r, caption, look);
    return pm;
}

// ---- the slip ---------------------------------------------------------------

QRect cellRect(int game, int number)
{
    const int column = (number - 1) % layout::kCellColumns;
    const int row = (number - 1) / layout::kCellColumns;
    return pixels(layout::cellLeft(game, column), layout::cellTop(row), layout::kCellWidth,
                  layout::kCellHeight);
}

QRect slotRect(int game, int slot)
{
    return pixels(layout::kSlotLeft[game][slot], layout::kSlotTop, layout::kSlotSize, layout::kSlotSize);
}

QRect autoRect(int game)
{
    return pixels(layout::kAutoLeft[game], layout::kGameButtonTop, layout::kGameButtonWidth,
                  layout::kGameButtonHeight);
}

QRect cancelRect(int game)
{
    return pixels(layout::kCancelLeft[game], layout::kGameButtonTop, layout::kGameButtonWidth,
                  layout::kGameButtonHeight);
}

// Everything printed for one game: its cells, slots and two captions.
QRect gameContent(int game)
{
    QRect r = cellRect(game, 1).united(cellRect(game, 45)).united(cellRect(game, 7));
    for (int s = 0; s < layout::kSlots; ++s)
        r = r.united(slotRect(game, s));
    return r.united(autoRect(game)).united(cancelRect(game));
}

constexpr int kTitleHeight = 24;
constexpr int kPanelTop = 26;
constexpr int kHeaderBottom = 46;
constexpr int kPanelBottom = 285;

void drawTitle(QPainter& p, int width)
{
    QLinearGradient g(0, 0, 0, kTitleHeight);
    g.setColorAt(0, kInk.lighter(115));
    g.setColorAt(1, kInkDark);
    p.fillRect(QRect(0, 0, width, kTitleHeight), g);

    p.setPen(Qt::white);
    p.setFont(font(15, true));
    p.drawText(QRect(10, 0, 120, kTitleHeight), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("로또 6/45"));
    p.setFont(font(11));
    p.drawText(QRect(104, 0, 300, kTitleHeight), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("福 福 福 Lotto  ·  온라인 연합복권 구매표"));
    p.setPen(QColor(255, 215, 225));
    p.setFont(font(10));
    p.drawText(QRect(330, 0, 230, kTitleHeight), Qt::AlignVCenter | Qt::AlignRight,
               QStringLiteral("1부터 45까지 6개 번호 표기"));

    // Minimise and close marks, each inside its own hot spot (the two spots overlap).
    const QRect mini = pixels(layout::kMiniLeft, 0, layout::kChromeSize, layout::kChromeSize);
    const QRect close = pixels(layout::kCloseLeft, 0, layout::kChromeSize, layout::kChromeSize);
    const QRectF miniBox = QRectF(mini).adjusted(0.5, 2.5, -3.5, -1.5);
    const QRectF closeBox = QRectF(close).adjusted(2.5, 2.5, -1.5, -1.5);
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRoundedRect(miniBox, 2, 2);
    p.drawRoundedRect(closeBox, 2, 2);
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(miniBox.left() + 3, miniBox.bottom() - 3.5),
               QPointF(miniBox.right() - 3, miniBox.bottom() - 3.5));
    const QRectF x = closeBox.adjusted(3.5, 3.5, -3.5, -3.5);
    p.drawLine(x.topLeft(), x.bottomRight());
    p.drawLine(x.topRight(), x.bottomLeft());
    p.restore();
}

void drawGame(QPainter& p, int game, int panelLeft, int panelRight)
{
    static const std::array<QString, layout::kGames> letters = {
        QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")};
    const QRect content = gameContent(game);

    p.save();
    const QRectF panel(panelLeft + 0.5, kPanelTop + 0.5, panelRight - panelLeft - 1, kPanelBottom - kPanelTop - 1);
    p.setPen(QPen(kInkLight, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(panel, 3, 3);

    // Header: the game's letter in a disc and its name.
    const QPointF disc(panelLeft + 11.5, (kPanelTop + kHeaderBottom) / 2.0 + 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(disc, 7.5, 7.5);
    p.setPen(Qt::white);
    p.setFont(font(11, true));
    p.drawText(QRectF(disc.x() - 7.5, disc.y() - 7.5, 15, 15), Qt::AlignCenter, letters[game]);
    p.setPen(kInk);
    p.setFont(font(11, true));
    p.drawText(QRect(panelLeft + 22, kPanelTop, 60, kHeaderBottom - kPanelTop), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("%1게임").arg(game + 1));
    p.setPen(kInkLight.darker(115));
    p.setFont(font(9));
    p.drawText(QRect(panelLeft, kPanelTop, panelRight - panelLeft - 5, kHeaderBottom - kPanelTop),
               Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("1,000원"));

    // The number field.
    const QRect cells = cellRect(game, 1).united(cellRect(game, 45)).united(cellRect(game, 7));
    p.setPen(Qt::NoPen);
    p.setBrush(kPaperTint);
    p.drawRoundedRect(QRectF(cells).adjusted(-2.5, -2.5, 2.5, 2.5), 3, 3);
    p.setFont(font(8, false));
    for (int m = 1; m <= layout::kNumbers; ++m) {
        const QRectF cell = QRectF(cellRect(game, m)).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(kInkLight, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(cell, 2, 2);
        p.setPen(kInk);
        p.drawText(cell, Qt::AlignCenter, QString::number(m));
    }

    // A dotted rule, then the six slots that show the chosen numbers.
    const int rule = (cells.bottom() + slotRect(game, 0).top()) / 2 + 1;
    p.setPen(QPen(kInkLight, 1, Qt::DotLine));
    p.drawLine(QPointF(content.left(), rule + 0.5), QPointF(content.right(), rule + 0.5));
    for (int s = 0; s < layout::kSlots; ++s) {
        const QRectF slot = QRectF(slotRect(game, s)).adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient g(slot.topLeft(), slot.bottomLeft());
        g.setColorAt(0, kInk.lighter(112));
        g.setColorAt(1, kInkDark);
        p.setPen(QPen(kInkDark.darker(120), 1));
        p.setBrush(g);
        p.drawRoundedRect(slot, 3, 3);
    }

    drawFace(p, autoRect(game), QStringLiteral("자동"), Face::Plain);
    drawFace(p, cancelRect(game), QStringLiteral("취소"), Face::Plain);
    p.restore();
}

void drawBottomStrip(QPainter& p, int width, int height)
{
    p.save();
    const int top = kPanelBottom + 1;
    QLinearGradient g(0, top, 0, height);
    g.setColorAt(0, kStripTint);
    g.setColorAt(1, QColor(255, 210, 224));
    p.fillRect(QRect(0, top, width, height - top), g);
    p.setPen(QPen(kInkLight, 1));
    p.drawLine(QPointF(0, top + 0.5), QPointF(width, top + 0.5));

    // The emblem: a lucky disc and the game's name.
    const QPointF emblem(15.5, (top + height) / 2.0);
    p.setPen(QPen(QColor(240, 190, 60), 1.5));
    p.setBrush(kInk);
    p.drawEllipse(emblem, 11, 11);
    p.setPen(Qt::white);
    p.setFont(font(13, true));
    p.drawText(QRectF(emblem.x() - 11, emblem.y() - 11, 22, 22), Qt::AlignCenter, QStringLiteral("福"));
    p.setPen(kInk);
    p.setFont(font(11, true));
    p.drawText(QRect(30, top + 2, 48, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("LOTTO"));
    p.setPen(kInkDark);
    p.setFont(font(10, true));
    p.drawText(QRect(30, top + 15, 48, 13), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("6/45"));

    // Six winning balls and the bonus, under the live draw's labels.
    std::array<QRect, 7> balls{};
    for (std::size_t k = 0; k < balls.size(); ++k)
        balls[k] = pixels(layout::kSelectedLeft[k], layout::kSelectedTop, layout::kSelectedSize,
                          layout::kSelectedSize);
    for (std::size_t k = 0; k < balls.size(); ++k) {
        const QPointF c = QRectF(balls[k]).center();
        drawBall(p, c, 10, k < 6 ? kGreen : kOrange);
    }
    const double plusX = (balls[5].right() + 1 + balls[6].left()) / 2.0;
    const double plusY = QRectF(balls[6]).center().y();
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(plusX - 3, plusY), QPointF(plusX + 3, plusY));
    p.drawLine(QPointF(plusX, plusY - 3), QPointF(plusX, plusY + 3));

    p.setPen(kInk);
    p.setFont(font(11, true));
    p.drawText(QRect(balls[6].right() + 8, top, 120, height - top), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("행운을 빕니다!"));
    p.restore();
}

QPixmap drawSlip()
{
    const int w = layout::kSlipPixelsWide;
    const int h = layout::kSlipPixelsHigh;
    QPixmap pm = canvas(w, h, Qt::white);
    QPainter p(&pm);
    smooth(p);
    drawTitle(p, w);

    // Neighbouring panels meet half-way between their printed contents.
    std::array<QRect, layout::kGames> content{};
    for (int g = 0; g < layout::kGames; ++g)
        content[static_cast<std::size_t>(g)] = gameContent(g);
    for (int g = 0; g < layout::kGames; ++g) {
        const auto i = static_cast<std::size_t>(g);
        const int left = g == 0 ? std::max(1, content[i].left() - 5)
                                : (content[i - 1].right() + 1 + content[i].left()) / 2;
        const int right = g == layout::kGames - 1 ? std::min(w - 1, content[i].right() + 3)
                                                  : (content[i].right() + 1 + content[i + 1].left()) / 2;
        drawGame(p, g, left, right);
    }
    drawBottomStrip(p, w, h);
    return pm;
}

QPixmap drawAbout()
{
    constexpr int w = 311;
    constexpr int h = 234;
    const int strip = platform::toPixels(layout::kAboutGripHeight);
    QPixmap pm = canvas(w, h, QColor(252, 248, 244));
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
    const double side = std::min(hot.width(), hot.height()) - 4.0;
    const QRectF box(hot.center().x() + 0.5 - side / 2, (strip - side) / 2.0, side, side);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(QColor(255, 255, 255, 50));
    p.drawRoundedRect(box, 2, 2);
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
    const QRectF x = box.adjusted(4, 4, -4, -4);
    p.drawLine(x.topLeft(), x.bottomRight());
    p.drawLine(x.topRight(), x.bottomLeft());

    // The message.
    drawChip(p, QRectF(18, strip + 18, 54, 54));
    p.setPen(kInk);
    p.setFont(font(19, true));
    p.drawText(QRect(86, strip + 14, 215, 28), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("福 福 福 Lotto"));
    p.setPen(QColor(90, 70, 80));
    p.setFont(font(12));
    p.drawText(QRect(86, strip + 42, 215, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("로또 6/45 모의 추첨기"));
    p.drawText(QRect(86, strip + 60, 215, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("돈은 한 푼도 안 들어요 ^^"));
    p.setPen(QPen(kInkLight, 1));
    p.drawLine(QPointF(14, strip + 92.5), QPointF(w - 14, strip + 92.5));
    p.setPen(kInkDark);
    p.setFont(font(17, true));
    p.drawText(QRect(0, strip + 98, w, 30), Qt::AlignCenter, QStringLiteral("재미로만 하세요"));
    p.setPen(QColor(110, 90, 100));
    p.setFont(font(11));
    p.drawText(QRect(0, strip + 126, w, 18), Qt::AlignCenter, QStringLiteral("대박은 꿈에서나... 행운을 빕니다!"));

    // An OK button, just for looks.
    drawFace(p, QRectF((w - 80) / 2.0, h - 34, 80, 24), QStringLiteral("확 인"), Face::Hover);

    p.setPen(QPen(kInkDark, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return pm;
}

QPixmap drawTray()
{
    QPixmap pm = canvas(kTrayWidth, kTrayHeight);
    QPainter p(&pm);
    for (int y = 0; y < kTrayHeight; ++y)
        p.fillRect(QRect(0, y, kTrayWidth, 1), trayAt((y + 0.5) / kTrayHeight));
    // A faint rail along the bottom where the balls roll.
    p.fillRect(QRect(0, kTrayHeight - 3, kTrayWidth, 1), QColor(120, 210, 130, 120));
    return pm;
}

QPixmap drawBallPicture(const BallColors& colors)
{
    const int side = platform::toPixels(layout::kBallSize);
    const int top = platform::toPixels(layout::kBallTop);
    QPixmap pm = canvas(side, side);
    QPainter p(&pm);
    for (int y = 0; y < side; ++y)
        p.fillRect(QRect(0, y, side, 1), trayAt((top + y + 0.5) / kTrayHeight));
    smooth(p);
    drawBall(p, QPointF(side / 2.0, side / 2.0), side / 2.0 - 0.8, colors);
    return pm;
}

QPixmap drawTick()
{
    const QRect cell = pixels(0, 0, layout::kCellWidth, layout::kCellHeight);
    QPixmap pm = canvas(cell.width(), cell.height());
    QPainter p(&pm);
    smooth(p);
    // A translucent marker stroke: the printed number still shows through.
    QPainterPath stroke;
    stroke.moveTo(cell.width() * 0.55, 2.0);
    stroke.cubicTo(cell.width() * 0.4, cell.height() * 0.35, cell.width() * 0.62, cell.height() * 0.65,
                   cell.width() * 0.45, cell.height() - 2.0);
    p.setPen(QPen(QColor(232, 30, 86, 170), cell.width() * 0.72, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stroke);
    p.setPen(QPen(QColor(200, 10, 60, 120), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stroke.translated(-1.5, 0));
    return pm;
}

QPixmap drawIcon()
{
    QPixmap pm = canvas(32, 32);
    QPainter p(&pm);
    smooth(p);
    drawChip(p, QRectF(0, 0, 32, 32));
    return pm;
}

} // namespace

QString koreanFamily() { return QStringLiteral("NanumGothic"); }

// Each picture is drawn once, on first use.
QPixmap slipBackground()
{
    static const QPixmap pm = drawSlip();
    return pm;
}
QPixmap icon()
{
    static const QPixmap pm = drawIcon();
    return pm;
}
QPixmap aboutPicture()
{
    static const QPixmap pm = drawAbout();
    return pm;
}
QPixmap ballTray()
{
    static const QPixmap pm = drawTray();
    return pm;
}
QPixmap greenBall()
{
    static const QPixmap pm = drawBallPicture(kGreen);
    return pm;
}
QPixmap orangeBall()
{
    static const QPixmap pm = drawBallPicture(kOrange);
    return pm;
}
QPixmap autoHover()
{
    static const QPixmap pm = face(QStringLiteral("자동"), Face::Hover);
    return pm;
}
QPixmap autoPressed()
{
    static const QPixmap pm = face(QStringLiteral("자동"), Face::Pressed);
    return pm;
}
QPixmap cancelHover()
{
    static const QPixmap pm = face(QStringLiteral("취소"), Face::Hover);
    return pm;
}
QPixmap cancelPressed()
{
    static const QPixmap pm = face(QStringLiteral("취소"), Face::Pressed);
    return pm;
}
QPixmap tick()
{
    static const QPixmap pm = drawTick();
    return pm;
}

} // namespace artwork
