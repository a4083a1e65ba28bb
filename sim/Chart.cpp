/*
 * Paints a run's weekly balances into an image. chartScale derives the plot rectangle and a value
 * range that always holds zero, and ChartScale::at maps a week and a balance to a pixel. drawChart
 * sends the grid, the figures, the break-even line, the balance path, the prize marks and the
 * legend through that one mapping. The balance path keeps only a few points per pixel column,
 * however many weeks there are.
 */
#include "sim/Chart.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>

namespace sim {

namespace {

constexpr double kLeft = 96, kRight = 24, kTop = 48, kBottom = 64;

// Indexed by prize - 1, for both the marks and the legend.
const std::array<QColor, 3> kMarkColours = {QColor(0xd0, 0x20, 0x20), QColor(0xf0, 0x90, 0x00),
                                            QColor(0x20, 0xa0, 0x40)};
const char* const kMarkNames[3] = {"1st prize", "2nd prize", "3rd prize"};

// 1, 2 or 5 times a power of ten, so that about `count` steps fill the span.
double niceStep(double span, int count)
{
    // Example: a span of 1,000,000 over 6 steps gives raw 166,666.7 and power 100,000; 1 x 100,000
    // falls short, so the step is 200,000.
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= raw)
            return m * power;
    return 10 * power;
}

// Short money figures for the axis: 1.5M, -20k, 3B.
QString shortAmount(double v)
{
    // The unit follows the magnitude while the sign stays on v, so -20,000 gives "-20k".
    const double a = std::fabs(v);
    struct Unit {
        double size;
        const char* suffix;
    } const units[] = {{1e12, "T"}, {1e9, "B"}, {1e6, "M"}, {1e3, "k"}};
    for (const auto& u : units)
        if (a >= u.size)
            return QString::number(v / u.size, 'g', 4) + QLatin1String(u.suffix);
    return QString::number(v, 'g', 6);
}

} // namespace

QPointF ChartScale::at(std::int64_t week, double balance) const
{
    const double x = plot.left() + plot.width() * static_cast<double>(week) / static_cast<double>(weeks);
    const double y = plot.bottom() - plot.height() * (balance - low) / (high - low);
    return {x, y};
}

ChartScale chartScale(const std::vector<std::int64_t>& balances, QSize size)
{
    ChartScale s;
    s.plot = QRectF(kLeft, kTop, size.width() - kLeft - kRight, size.height() - kTop - kBottom);
    // At least 1, so at() never divides by zero on an empty run.
    s.weeks = std::max<std::int64_t>(1, static_cast<std::int64_t>(balances.size()));
    // Starting at 0 keeps the start and the break-even line in range: balances that are all
    // negative still give hi = 0.
    double lo = 0, hi = 0;
    for (const auto b : balances) {
        lo = std::min(lo, static_cast<double>(b));
        hi = std::max(hi, static_cast<double>(b));
    }
    // A flat run gets a span of 1, which at() divides by and niceStep takes a logarithm of.
    if (hi - lo < 1)
        hi = lo + 1;
    // A little air above and below the line.
    const double pad = (hi - lo) * 0.05;
    s.low = lo - pad;
    s.high = hi + pad;
    return s;
}

QImage drawChart(const std::vector<std::int64_t>& balances, const std::vector<Mark>& marks,
                 const QString& title, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    const ChartScale s = chartScale(balances, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPixelSize(13);
    p.setFont(font);

    // Grid and axis figures.
    const QPen grid(QColor(0xe0, 0xe0, 0xe0), 1);
    const QPen text(QColor(0x30, 0x30, 0x30));
    const double yStep = niceStep(s.high - s.low, 6);
    for (double v = std::ceil(s.low / yStep) * yStep; v <= s.high; v += yStep) {
        const double y = s.at(0, v).y();
        p.setPen(grid);
        p.drawLine(QPointF(s.plot.left(), y), QPointF(s.plot.right(), y));
        p.setPen(text);
        // Repeated addition can leave a tiny residue where a figure should be zero, so any value
        // within half a step of zero prints as 0.
        p.drawText(QRectF(0, y - 10, kLeft - 8, 20), Qt::AlignRight | Qt::AlignVCenter,
                   shortAmount(std::fabs(v) < yStep / 2 ? 0 : v));
    }
    // At least one week a step. Steps of 1 or more are whole numbers, so truncating w below loses
    // nothing. Example: 1,040 weeks give a step of 200.
    const double xStep = std::max(1.0, niceStep(static_cast<double>(s.weeks), 8));
    for (double w = 0; w <= static_cast<double>(s.weeks); w += xStep) {
        const double x = s.at(static_cast<std::int64_t>(w), 0).x();
        p.setPen(grid);
        p.drawLine(QPointF(x, s.plot.top()), QPointF(x, s.plot.bottom()));
        p.setPen(text);
        p.drawText(QRectF(x - 50, s.plot.bottom() + 4, 100, 18), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(static_cast<std::int64_t>(w)));
    }
    // The break-even line.
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DashLine));
    p.drawLine(s.at(0, 0), s.at(s.weeks, 0));
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.drawRect(s.plot);

    // Labels.
    p.setPen(text);
    p.drawText(QRectF(s.plot.left(), size.height() - 26, s.plot.width(), 20), Qt::AlignCenter, QStringLiteral("week"));
    // Saved and restored so that the rotation does not reach later drawing.
    p.save();
    p.translate(16, s.plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-150, -10, 300, 20), Qt::AlignCenter, QStringLiteral("balance (won)"));
    p.restore();
    QFont bold = font;
    bold.setPixelSize(16);
    bold.setBold(true);
    p.setFont(bold);
    p.drawText(QRectF(s.plot.left(), 8, s.plot.width(), 28), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setFont(font);

    // The balance: one vertical stroke per pixel column from its lowest to
    // its highest week, joined column to column, so a million weeks draw as
    // fast as a thousand and no swing is lost.
    QPainterPath path;
    path.moveTo(s.at(0, 0));
    const auto n = static_cast<std::int64_t>(balances.size());
    std::int64_t i = 0;
    while (i < n) {
        // balances[i] is the balance after week i + 1, so it is drawn at that week's x, and its
        // pixel column is the floor of that x.
        const int column = static_cast<int>(std::floor(s.at(i + 1, 0).x()));
        std::int64_t lo = balances[static_cast<std::size_t>(i)], hi = lo;
        std::int64_t j = i;
        while (j < n && static_cast<int>(std::floor(s.at(j + 1, 0).x())) == column) {
            lo = std::min(lo, balances[static_cast<std::size_t>(j)]);
            hi = std::max(hi, balances[static_cast<std::size_t>(j)]);
            ++j;
        }
        // Example: 1,040,000 weeks over 1,080 pixels put about 963 weeks in a column, drawn as
        // four points: the first week, the lowest, the highest and the last. A one-week column
        // takes only the final lineTo.
        if (j - i > 1) {
            path.lineTo(s.at(i + 1, static_cast<double>(balances[static_cast<std::size_t>(i)])));
            path.lineTo(s.at(i + 1, static_cast<double>(lo)));
            path.lineTo(s.at(i + 1, static_cast<double>(hi)));
        }
        path.lineTo(s.at(j, static_cast<double>(balances[static_cast<std::size_t>(j - 1)])));
        i = j;
    }
    p.setPen(QPen(kBalanceColour, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);

    // Prize weeks, the biggest prize drawn last so it stays on top.
    std::vector<Mark> ordered = marks;
    // Sorted by descending prize number, so 1st prizes paint last; the stable sort keeps week
    // order among equal prizes.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Mark& a, const Mark& b) { return a.prize > b.prize; });
    for (const Mark& m : ordered) {
        // This also keeps the indexes into balances and kMarkColours in range.
        if (m.week < 1 || m.week > n || m.prize < 1 || m.prize > 3)
            continue;
        const QColor colour = kMarkColours[static_cast<std::size_t>(m.prize - 1)];
        const QPointF at = s.at(m.week, static_cast<double>(balances[static_cast<std::size_t>(m.week - 1)]));
        p.setPen(QPen(colour, 1));
        p.setBrush(colour);
        const double r = m.prize == 1 ? 6 : 4;
        p.drawEllipse(at, r, r);
        p.setPen(QPen(colour, 1, Qt::DotLine));
        p.drawLine(QPointF(at.x(), s.plot.bottom()), QPointF(at.x(), s.plot.bottom() - 8));
    }

    // Legend at the top right.
    double x = s.plot.right() - 330;
    // 330 is the balance entry's 90 pixels plus three 80-pixel entries, so the legend ends at the
    // plot's right edge.
    p.setPen(QPen(kBalanceColour, 2));
    p.drawLine(QPointF(x, 22), QPointF(x + 18, 22));
    p.setPen(text);
    p.drawText(QPointF(x + 22, 27), QStringLiteral("balance"));
    x += 90;
    for (std::size_t k = 0; k < kMarkColours.size(); ++k) {
        p.setPen(QPen(kMarkColours[k], 1));
        p.setBrush(kMarkColours[k]);
        p.drawEllipse(QPointF(x + 5, 22), 4, 4);
        p.setPen(text);
        p.drawText(QPointF(x + 14, 27), QLatin1String(kMarkNames[k]));
        x += 80;
    }
    p.end();
    return image;
}

} // namespace sim
