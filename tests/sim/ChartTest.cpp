// The chart: a PNG of the stated size whose balance line ends at the balance
// the report gives.

#include "sim/Chart.h"
#include "sim/Simulation.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>

#include <cmath>

namespace {

// Sums the absolute differences of the red, green and blue channels, so the result runs from 0 for
// equal colours to 765 for black against white.
int distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// The row in a pixel column whose colour is nearest to the balance line's.
int lineRowIn(const QImage& image, int x)
{
    // The start value 1 << 30 lies far above the largest possible distance of 765, so the first
    // row always replaces it; bestY stays -1 only for an image with no rows.
    int bestY = -1, best = 1 << 30;
    for (int y = 0; y < image.height(); ++y) {
        const int d = distance(image.pixelColor(x, y), sim::kBalanceColour);
        if (d < best) {
            best = d;
            bestY = y;
        }
    }
    // A column whose nearest colour is 120 or more away counts as holding no line and gives -1,
    // which the caller's ASSERT_GE reports.
    return best < 120 ? bestY : -1;
}

// Encodes the image to PNG bytes in memory and decodes them again, so the test checks what a saved
// file would hold; the signature check confirms the eight-byte PNG header was written.
QImage throughPng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    EXPECT_TRUE(bytes.startsWith("\x89PNG\r\n\x1a\n"));
    // Writing leaves the buffer at its end; closing and reopening it read-only sets the position
    // back to the start for the reader.
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "PNG");
    return reader.read();
}

struct ChartCase {
    const char* name;
    std::int64_t tickets;
    std::int64_t weeks;
};

void PrintTo(const ChartCase& c, std::ostream* os) { *os << c.name; }

class Chart : public ::testing::TestWithParam<ChartCase> {};

TEST_P(Chart, PngOfTheStatedSizeEndingAtTheBalance)
{
    sim::Setup s;
    s.tickets = GetParam().tickets;
    s.weeks = GetParam().weeks;
    s.seed = 8;
    // Kept so that simulation.balances() gives the week-by-week series that drawChart and
    // chartScale take.
    s.keepBalances = true;
    sim::Simulation simulation(s);
    for (std::int64_t w = 0; w < s.weeks; ++w)
        simulation.playWeek();
    // Without marks, which would cover the end of the line.
    const QImage png = throughPng(sim::drawChart(simulation.balances(), {}, QStringLiteral("test")));
    ASSERT_EQ(png.size(), sim::kChartSize);

    const sim::ChartScale scale = sim::chartScale(simulation.balances());
    const QPointF end = scale.at(s.weeks, static_cast<double>(simulation.totals().balance()));
    // One column left of the end point, so the sampled column lies on the line itself and not on
    // its last, possibly partial, pixel.
    const int x = static_cast<int>(std::floor(end.x())) - 1;
    const int y = lineRowIn(png, x);
    ASSERT_GE(y, 0) << "no balance line in column " << x;
    EXPECT_NEAR(y, end.y(), 2.5);
    // And it starts at 0 on the left.
    const QPointF start = scale.at(0, 0);
    EXPECT_NEAR(lineRowIn(png, static_cast<int>(start.x()) + 1), start.y(), 2.5);
}

INSTANTIATE_TEST_SUITE_P(Runs, Chart,
                         ::testing::Values(ChartCase{"fewer_weeks_than_pixels", 50, 300},
                                           ChartCase{"many_weeks_per_pixel", 200, 60000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChartMarks, PrizeWeeksAreMarkedOnTheLine)
{
    // The mark at week 3 is checked at the value 100000, which is balances[2]: week w's balance is
    // balances[w - 1], and week 0 sits at 0, as the start check above uses.
    const std::vector<std::int64_t> balances = {-2000, -4000, 100000, 98000, 96000};
    const QImage image = sim::drawChart(balances, {{3, 1}}, QStringLiteral("mark"));
    const QPointF at = sim::chartScale(balances).at(3, 100000);
    const QColor c = image.pixelColor(at.toPoint());
    EXPECT_GT(c.red(), 180);
    EXPECT_LT(c.green(), 80);
}

} // namespace
