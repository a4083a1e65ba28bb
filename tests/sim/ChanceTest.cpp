// The week's draw and the binomial draws behind other players' winners,
// against their exact distributions.

#include "sim/Chance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

TEST(WeekDraw, SixAscendingDistinctBallsAndABonusApart)
{
    bulk::Engine engine(5);
    std::array<int, 46> seen{};
    constexpr int kDraws = 45000;
    for (int i = 0; i < kDraws; ++i) {
        const bulk::Draw d = sim::drawWeek(engine);
        std::set<int> balls(d.main.begin(), d.main.end());
        balls.insert(d.bonus);
        ASSERT_EQ(balls.size(), 7u);
        ASSERT_TRUE(std::is_sorted(d.main.begin(), d.main.end()));
        ASSERT_GE(*balls.begin(), 1);
        ASSERT_LE(*balls.rbegin(), 45);
        for (const int n : d.main)
            ++seen[static_cast<std::size_t>(n)];
    }
    // Each number is a main ball 6000 times on average; 6 sd is about 440.
    for (int n = 1; n <= 45; ++n)
        EXPECT_NEAR(seen[static_cast<std::size_t>(n)], kDraws * 6 / 45, 450) << "number " << n;
}

TEST(Binomial, EdgesNeedNoDraw)
{
    bulk::Engine engine(1);
    EXPECT_EQ(sim::binomial(engine, 0, 0.3), 0);
    EXPECT_EQ(sim::binomial(engine, 1000, 0), 0);
    EXPECT_EQ(sim::binomial(engine, 1000, 1), 1000);
    EXPECT_EQ(sim::binomial(engine, -5, 0.3), 0);
}

struct BinomialCase {
    const char* name;
    std::int64_t n;
    double p;
};

void PrintTo(const BinomialCase& c, std::ostream* os) { *os << c.name; }

class BinomialLaw : public ::testing::TestWithParam<BinomialCase> {};

// Mean and variance of many draws within sound bounds, and for small means
// the whole distribution by a chi-square test against the exact one.
TEST_P(BinomialLaw, FollowsTheExactDistribution)
{
    const BinomialCase& c = GetParam();
    bulk::Engine engine(99);
    constexpr int kSamples = 200000;
    std::vector<std::int64_t> xs(kSamples);
    double sum = 0, sumSq = 0;
    for (auto& x : xs) {
        x = sim::binomial(engine, c.n, c.p);
        ASSERT_GE(x, 0);
        ASSERT_LE(x, c.n);
        sum += static_cast<double>(x);
        sumSq += static_cast<double>(x) * static_cast<double>(x);
    }
    const double n = static_cast<double>(c.n);
    const double mean = n * c.p, var = n * c.p * (1 - c.p);
    const double sampleMean = sum / kSamples;
    const double sampleVar = sumSq / kSamples - sampleMean * sampleMean;
    EXPECT_NEAR(sampleMean, mean, 6 * std::sqrt(var / kSamples));
    // The variance of a sample variance is about 2 var^2 / samples for these shapes.
    EXPECT_NEAR(sampleVar, var, 6 * var * std::sqrt(2.0 / kSamples) + 1e-9);

    if (mean > 200)
        return;
    // Chi-square over the values with an expected count of at least 20.
    std::vector<double> pmf;
    const double logq = std::log1p(-c.p), logp = std::log(c.p);
    for (std::int64_t k = 0; k <= std::min<std::int64_t>(c.n, static_cast<std::int64_t>(mean + 12 * std::sqrt(var) + 20)); ++k)
        pmf.push_back(std::exp(std::lgamma(n + 1) - std::lgamma(static_cast<double>(k) + 1)
                               - std::lgamma(n - static_cast<double>(k) + 1) + static_cast<double>(k) * logp
                               + (n - static_cast<double>(k)) * logq));
    std::vector<double> seen(pmf.size() + 1, 0);
    for (const auto x : xs)
        ++seen[std::min(static_cast<std::size_t>(x), pmf.size())];
    double chi2 = 0, pooledSeen = 0, pooledWant = 0;
    int cells = 0;
    for (std::size_t k = 0; k <= pmf.size(); ++k) {
        const double want = k < pmf.size() ? pmf[k] * kSamples : 0;
        pooledSeen += seen[k];
        pooledWant += want;
        if (pooledWant >= 20 || k == pmf.size()) {
            chi2 += (pooledSeen - pooledWant) * (pooledSeen - pooledWant) / std::max(pooledWant, 1.0);
            pooledSeen = pooledWant = 0;
            ++cells;
        }
    }
    // Far beyond the 99.9 % point for these degrees of freedom.
    const double dof = cells - 1;
    EXPECT_LT(chi2, dof + 6 * std::sqrt(2 * dof) + 10) << cells << " cells";
}

INSTANTIATE_TEST_SUITE_P(Shapes, BinomialLaw,
                         ::testing::Values(BinomialCase{"counted_gaps_tiny_mean", 1000000000, 1.2e-9},
                                           BinomialCase{"counted_gaps_mean_five", 100, 0.05},
                                           BinomialCase{"rejection_mean_twenty", 1000, 0.02},
                                           BinomialCase{"rejection_first_prize_of_a_billion", 1000000000,
                                                        1.0 / 8145060},
                                           BinomialCase{"rejection_fifth_prize_of_a_billion", 1000000000,
                                                        182780.0 / 8145060},
                                           BinomialCase{"more_than_half", 5000, 0.7}),
                         [](const auto& info) { return std::string(info.param.name); });

// Other players' winners per prize: the multinomial's means and the
// exclusive prizes (no ticket counted twice).
TEST(PlayersWinners, MeansOfABillionPlayersPerPrize)
{
    bulk::Engine engine(2024);
    constexpr int kWeeks = 4000;
    constexpr std::int64_t kPlayers = 1000000000;
    std::array<double, 5> sum{};
    for (int w = 0; w < kWeeks; ++w) {
        const sim::PrizeCounts c = sim::playersWinners(engine, kPlayers);
        std::int64_t all = 0;
        for (std::size_t p = 0; p < c.size(); ++p) {
            sum[p] += static_cast<double>(c[p]);
            all += c[p];
        }
        ASSERT_LE(all, kPlayers);
    }
    for (int p = 1; p <= 5; ++p) {
        const double mean = static_cast<double>(kPlayers) * sim::prizeChance(p);
        EXPECT_NEAR(sum[static_cast<std::size_t>(p - 1)] / kWeeks, mean, 6 * std::sqrt(mean / kWeeks)) << "prize " << p;
    }
}

TEST(PlayersWinners, NoPlayersNoWinners)
{
    bulk::Engine engine(3);
    EXPECT_EQ(sim::playersWinners(engine, 0), sim::PrizeCounts{});
}

TEST(PrizeChance, OddsOfOneTicket)
{
    EXPECT_DOUBLE_EQ(1 / sim::prizeChance(1), 8145060.0);
    EXPECT_DOUBLE_EQ(1 / sim::prizeChance(2), 8145060.0 / 6);
    // Six; five and the bonus; five and one of the other 38; four of six and
    // two of 39; three of six and three of 39.
    std::int64_t winning = 0;
    for (const auto w : sim::kWinningCombinations)
        winning += w;
    EXPECT_EQ(winning, 1 + 6 + 6 * 38 + 15 * 741 + 20 * 9139);
}

} // namespace
