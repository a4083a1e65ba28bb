#pragma once

// The draw of a week and the winners among other players' tickets, from the
// same seeded engine the purchase uses.

#include "bulk/core/PrizeEvaluation.h"
#include "bulk/core/TicketGenerator.h"
#include "sim/WeekCounts.h"

#include <array>
#include <cstdint>

namespace sim {

inline constexpr std::int64_t kCombinations = 8145060;  // C(45, 6)
// Tickets out of the 8,145,060 that win each prize against any one draw:
// all six; five and the bonus; five and one of the other 38; four; three.
inline constexpr std::array<std::int64_t, bulk::kPrizes> kWinningCombinations = {1, 6, 228, 11115, 182780};

double prizeChance(int prize);  // 1 to 5

// Six main balls (ascending) and a bonus, uniformly from 1 to 45.
bulk::Draw drawWeek(bulk::Engine& engine);

// Uniform in [0, 1) with 53 bits.
double uniform(bulk::Engine& engine);

// Binomial(n, p), exact in distribution, in a time that does not grow with
// n: inversion while n p is small, else transformed rejection with a squeeze.
std::int64_t binomial(bulk::Engine& engine, std::int64_t n, double p);

// Winners per prize among `players` random tickets, one multinomial draw
// as a chain of binomials.
PrizeCounts playersWinners(bulk::Engine& engine, std::int64_t players);

} // namespace sim
