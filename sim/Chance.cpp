/*
 * Simulates a week of the lottery: a uniform draw of six main balls and a bonus, and the count of
 * other players' tickets winning each prize. The winner counts come from one multinomial split
 * done as a chain of binomials, each over the tickets not yet placed. Each binomial picks between
 * geometric-gap inversion when n p is small and a rejection sampler otherwise. Every random value
 * comes from the engine the caller passes in, through uniform or the engine's below.
 */
#include "sim/Chance.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sim {

namespace {

// log(k!) less its Stirling approximation, for the rejection test.
double stirlingTail(double k)
{
    // For k up to 9 the correction is computed directly from lgamma once and kept. Larger k uses
    // the series in 1 / (k + 1). Callers pass whole numbers, so the cast indexes exactly.
    static const auto small = [] {
        std::array<double, 10> t{};
        for (int i = 0; i < 10; ++i)
            t[static_cast<std::size_t>(i)] = std::lgamma(i + 1.0) - (i + 0.5) * std::log(i + 1.0) + (i + 1.0)
                                             - 0.5 * std::log(2 * 3.14159265358979323846);
        return t;
    }();
    if (k <= 9)
        return small[static_cast<std::size_t>(k)];
    const double kp1sq = (k + 1) * (k + 1);
    return (1.0 / 12 - (1.0 / 360 - 1.0 / 1260 / kp1sq) / kp1sq) / (k + 1);
}

// Counts geometric gaps between successes: about n p + 1 steps.
std::int64_t byInversion(bulk::Engine& engine, std::int64_t n, double p)
{
    // logq is negative, so log(u) / logq is a non-negative gap length. trials holds the position
    // of the latest success.
    const double logq = std::log1p(-p);
    std::int64_t successes = 0;
    double trials = 0;
    for (;;) {
        const double u = 1.0 - uniform(engine);  // (0, 1]
        trials += std::ceil(std::log(u) / logq);
        // The first success that lands past n ends the count, so that success itself is not
        // counted.
        if (trials > static_cast<double>(n))
            return successes;
        ++successes;
    }
}

// Hörmann's BTRS for n p >= 10 and p <= 1/2.
std::int64_t byRejection(bulk::Engine& engine, std::int64_t n, double p)
{
    const double nd = static_cast<double>(n);
    const double spq = std::sqrt(nd * p * (1 - p));
    const double b = 1.15 + 2.53 * spq;
    const double a = -0.0873 + 0.0248 * b + 0.01 * p;
    const double c = nd * p + 0.5;
    const double vr = 0.92 - 4.2 / b;
    const double r = p / (1 - p);
    const double alpha = (2.83 + 5.1 / b) * spq;
    // m is the mode, floor((n + 1) p). The exact bound below is written around it.
    const double m = std::floor((nd + 1) * p);
    for (;;) {
        const double u = uniform(engine) - 0.5;
        double v = uniform(engine);
        const double us = 0.5 - std::fabs(u);
        const double k = std::floor((2 * a / us + b) * u + c);
        // Candidates outside 0..n can come from the tails of the hat and are redrawn.
        if (k < 0 || k > nd)
            continue;
        // This is the squeeze: in the hat's central part, away from u = ±0.5, a small enough v
        // accepts without the logarithms.
        if (us >= 0.07 && v <= vr)
            return static_cast<std::int64_t>(k);
        // Otherwise log(v) is scaled by the hat's height at u and compared with the log ratio of
        // the binomial probability at k to that at m.
        v = std::log(v * alpha / (a / (us * us) + b));
        const double bound = (m + 0.5) * std::log((m + 1) / (r * (nd - m + 1)))
                             + (nd + 1) * std::log((nd - m + 1) / (nd - k + 1))
                             + (k + 0.5) * std::log(r * (nd - k + 1) / (k + 1)) + stirlingTail(m)
                             + stirlingTail(nd - m) - stirlingTail(k) - stirlingTail(nd - k);
        if (v <= bound)
            return static_cast<std::int64_t>(k);
    }
}

} // namespace

double prizeChance(int prize)
{
    // Prizes are numbered from 1, so prize 5 reads index 4: 182780 / 8145060 ≈ 0.0224, about 1 in
    // 45.
    return static_cast<double>(kWinningCombinations[static_cast<std::size_t>(prize - 1)])
           / static_cast<double>(kCombinations);
}

bulk::Draw drawWeek(bulk::Engine& engine)
{
    std::array<int, bulk::kHighestNumber> pool{};
    for (int i = 0; i < bulk::kHighestNumber; ++i)
        pool[static_cast<std::size_t>(i)] = i + 1;
    // A partial shuffle: each of the first seven positions is swapped with one drawn from itself
    // to the end. The seven numbers are therefore distinct, and the seventh is the bonus.
    for (std::uint32_t i = 0; i < 7; ++i) {
        const std::uint32_t pick = i + engine.below(bulk::kHighestNumber - i);
        std::swap(pool[i], pool[pick]);
    }
    bulk::Draw draw;
    std::copy(pool.begin(), pool.begin() + 6, draw.main.begin());
    std::sort(draw.main.begin(), draw.main.end());
    draw.bonus = pool[6];
    return draw;
}

// Keeping the top 53 bits and scaling by 2^-53 gives multiples of 2^-53. The largest is (2^53 − 1)
// · 2^-53, so 1.0 is never returned.
double uniform(bulk::Engine& engine) { return static_cast<double>(engine.next() >> 11) * 0x1.0p-53; }

std::int64_t binomial(bulk::Engine& engine, std::int64_t n, double p)
{
    if (n <= 0 || p <= 0)
        return 0;
    if (p >= 1)
        return n;
    // Mirroring keeps both samplers at p ≤ 0.5. For example, Binomial(100, 0.9) is drawn as 100 −
    // Binomial(100, 0.1).
    if (p > 0.5)
        return n - binomial(engine, n, 1 - p);
    // For a million players at the first-prize chance of 1 / 8145060, n p ≈ 0.12, so the count
    // goes to inversion.
    if (static_cast<double>(n) * p < 10)
        return byInversion(engine, n, p);
    return byRejection(engine, n, p);
}

PrizeCounts playersWinners(bulk::Engine& engine, std::int64_t players)
{
    PrizeCounts winners{};
    std::int64_t left = players;
    std::int64_t combinationsLeft = kCombinations;
    // The loop stops once every ticket is placed, leaving the remaining prizes at zero.
    for (std::size_t p = 0; p < winners.size() && left > 0; ++p) {
        // Among the tickets that won none of the prizes before this one.
        const double chance = static_cast<double>(kWinningCombinations[p]) / static_cast<double>(combinationsLeft);
        winners[p] = binomial(engine, left, chance);
        left -= winners[p];
        combinationsLeft -= kWinningCombinations[p];
    }
    return winners;
}

} // namespace sim
