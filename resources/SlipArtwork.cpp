// The play slip's background: the title bar, five game panels with their
// cells, slots and printed buttons, and the strip of balls along the bottom.

#include "resources/ArtworkPainting.h"

#include "app/Layout.h"

#include <QLinearGradient>

#include <algorithm>
#include <array>

namespace artwork::detail {

namespace {

// Soft pinks: one behind each number field and one at the top of the bottom strip's gradient.
constexpr QColor kPaperTint(255, 240, 244);
constexpr QColor kStripTint(255, 228, 236);

QRect cellRect(int game, int number)
{
    // Numbers count from 1, row by row. Number m goes to column (m − 1) % kCellColumns and row (m
    // − 1) / kCellColumns.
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
    // Cells 1 and 7 mark the ends of the first row and 45 the last row. The last row is short, so
    // a union of 1 and 45 alone would not cover the field's full width.
    QRect r = cellRect(game, 1).united(cellRect(game, 45)).united(cellRect(game, 7));
    for (int s = 0; s < layout::kSlots; ++s)
        r = r.united(slotRect(game, s));
    return r.united(autoRect(game)).united(cancelRect(game));
}

constexpr int kTitleHeight = 24;
constexpr int kPanelBottom = 285;
constexpr QColor kBandTint(255, 246, 249);

// The band between the title and the game panels is left free of print: the
// notice scrolls along it, and must read cleanly over a flat colour.
QRect noticeBand(int width)
{
    // The band ends 3 pixels above the first cell. drawGame reads only its bottom, so it passes a
    // width of 0.
    const int bottom = cellRect(0, 1).top() - 3;
    return {0, kTitleHeight, width, bottom - kTitleHeight};
}

// Each game's name goes where its last row of numbers ends (43, 44, 45 leave
// four cells free).
QRect gameName(int game)
{
    // The free cells of the last row run from column 3 to column 6. The name rect joins the first
    // and last of these.
    const QRect first = pixels(layout::cellLeft(game, 3), layout::cellTop(6), layout::kCellWidth, layout::kCellHeight);
    const QRect last = pixels(layout::cellLeft(game, 6), layout::cellTop(6), layout::kCellWidth, layout::kCellHeight);
    return first.united(last);
}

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
    // The two hot spots overlap, so the boxes are inset unevenly: the minimise box loses more on
    // its right and the close box more on its left. This keeps the drawn boxes apart.
    const QRectF miniBox = QRectF(mini).adjusted(0.5, 2.5, -3.5, -1.5);
    const QRectF closeBox = QRectF(close).adjusted(2.5, 2.5, -1.5, -1.5);
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRoundedRect(miniBox, 2, 2);
    p.drawRoundedRect(closeBox, 2, 2);
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    // The minimise bar lies 3.5 pixels above its box's bottom and 3 pixels in from each side.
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
    // QRect::bottom() is one less than the edge, so the panel starts exactly where the notice band
    // ends.
    const int panelTop = noticeBand(0).bottom() + 1;
    // The half-pixel offset and the one pixel taken off each side keep the 1-pixel outline inside
    // the panel's bounds and on pixel centres.
    const QRectF panel(panelLeft + 0.5, panelTop + 0.5, panelRight - panelLeft - 1, kPanelBottom - panelTop - 1);
    p.setPen(QPen(kInkLight, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(panel, 3, 3);

    // The number field.
    const QRect cells = cellRect(game, 1).united(cellRect(game, 45)).united(cellRect(game, 7));
    p.setPen(Qt::NoPen);
    p.setBrush(kPaperTint);
    // The tint reaches 2.5 pixels past the cells at the sides and bottom and 1.5 above.
    p.drawRoundedRect(QRectF(cells).adjusted(-2.5, -1.5, 2.5, 2.5), 3, 3);

    // The game's letter in a disc and its name, after its last numbers.
    const QRect name = gameName(game);
    // The disc has radius 7.5 and is centred 8.5 pixels into the name rect, so it ends 16 pixels
    // in. The name itself starts 19 pixels in.
    const QPointF disc(name.left() + 8.5, QRectF(name).center().y());
    p.setBrush(kInk);
    p.drawEllipse(disc, 7.5, 7.5);
    p.setPen(Qt::white);
    p.setFont(font(11, true));
    p.drawText(QRectF(disc.x() - 7.5, disc.y() - 7.5, 15, 15), Qt::AlignCenter, letters[game]);
    p.setPen(kInk);
    p.drawText(name.adjusted(19, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("%1게임").arg(game + 1));
    p.setFont(font(8, false));
    for (int m = 1; m <= layout::kNumbers; ++m) {
        // Each cell is inset half a pixel so the 1-pixel outlines of neighbouring cells don't
        // overlap.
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

    // These are the plain faces printed on the slip. The hover and pressed pictures drawn by
    // drawFace with the same rects cover them exactly.
    drawFace(p, autoRect(game), QStringLiteral("자동"), Face::Plain);
    drawFace(p, cancelRect(game), QStringLiteral("취소"), Face::Plain);
    p.restore();
}

void drawBottomStrip(QPainter& p, int width, int height)
{
    p.save();
    // The strip starts one pixel below the panels' bottom and fills to the slip's foot.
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
    // Seven spots from the layout: the six winning balls first, then the bonus.
    for (std::size_t k = 0; k < balls.size(); ++k)
        balls[k] = pixels(layout::kSelectedLeft[k], layout::kSelectedTop, layout::kSelectedSize,
                          layout::kSelectedSize);
    for (std::size_t k = 0; k < balls.size(); ++k) {
        const QPointF c = QRectF(balls[k]).center();
        // A fixed radius of 10 is used rather than one derived from kSelectedSize. The first six
        // balls are green and the bonus is orange.
        drawBall(p, c, 10, k < 6 ? kGreen : kOrange);
    }
    // right() + 1 is the sixth ball's outer edge, so the plus sits at the middle of the gap before
    // the bonus.
    const double plusX = (balls[5].right() + 1 + balls[6].left()) / 2.0;
    const double plusY = QRectF(balls[6]).center().y();
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(plusX - 3, plusY), QPointF(plusX + 3, plusY));
    p.drawLine(QPointF(plusX, plusY - 3), QPointF(plusX, plusY + 3));

    p.setPen(kInk);
    p.setFont(font(11, true));
    // The closing words start 8 pixels past the bonus ball and are centred vertically in the
    // strip.
    p.drawText(QRect(balls[6].right() + 8, top, 120, height - top), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("행운을 빕니다!"));
    p.restore();
}

} // namespace

QPixmap drawSlip(qreal ratio)
{
    const int w = layout::kSlipPixelsWide;
    const int h = layout::kSlipPixelsHigh;
    // The notice band is filled after the title, and the panels follow. drawGame draws each panel
    // from the band's bottom, so the panels never cover the band.
    QPixmap pm = canvas(w, h, ratio, Qt::white);
    QPainter p(&pm);
    smooth(p);
    drawTitle(p, w);
    p.fillRect(noticeBand(w), kBandTint);

    // Neighbouring panels meet half-way between their printed contents.
    std::array<QRect, layout::kGames> content{};
    for (int g = 0; g < layout::kGames; ++g)
        content[static_cast<std::size_t>(g)] = gameContent(g);
    for (int g = 0; g < layout::kGames; ++g) {
        const auto i = static_cast<std::size_t>(g);
        // The first panel reaches 5 pixels left of its content, but not past x = 1. Inner edges
        // split the gap between neighbours: contents ending at 100 and starting at 110 meet at
        // (101 + 110) / 2 = 105.
        const int left = g == 0 ? std::max(1, content[i].left() - 5)
                                : (content[i - 1].right() + 1 + content[i].left()) / 2;
        // The last panel reaches 3 pixels past its content, but not beyond w − 1.
        const int right = g == layout::kGames - 1 ? std::min(w - 1, content[i].right() + 3)
                                                  : (content[i].right() + 1 + content[i + 1].left()) / 2;
        drawGame(p, g, left, right);
    }
    drawBottomStrip(p, w, h);
    return pm;
}

} // namespace artwork::detail
