#pragma once

// Winners per prize of a fixed set of tickets against a draw, without looking
// at the tickets again. Made once: how many tickets hold each set of three,
// four, five and six numbers. Against a draw, N_k = the sum of those counts
// over the k-subsets of the six main balls counts every ticket with m matches
// C(m, k) times, so the exact number of tickets with m matches follows by
// inclusion and exclusion from N_3 .. N_6. The bonus splits the five-matches:
// a second prize is a five-subset of the draw plus the bonus, a six-set count.

#include "bulk/core/PrizeEvaluation.h"
#include "bulk/core/TicketGenerator.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace sim {

using PrizeCounts = std::array<std::int64_t, bulk::kPrizes>;  // prize p at p - 1

// Number n as bit n.
using Mask = std::uint64_t;
Mask maskOf(const bulk::Ticket& ticket);

// A zeroed table of counts straight from the system, on huge pages where it
// gives them.
class CountTable {
public:
    explicit CountTable(std::size_t size);
    ~CountTable();
    CountTable(const CountTable&) = delete;
    CountTable& operator=(const CountTable&) = delete;
    std::uint32_t* data() { return data_; }
    const std::uint32_t* data() const { return data_; }

private:
    std::uint32_t* data_ = nullptr;
    std::size_t bytes_ = 0;
};

class WeekCounts {
public:
    WeekCounts();

    void add(const bulk::Ticket& ticket);
    std::int64_t tickets() const { return tickets_; }

    // The draw's main balls in any order, distinct, 1 to 45; the bonus apart.
    PrizeCounts winners(const bulk::Draw& draw) const;

private:
    CountTable holding3_, holding4_, holding5_, holding6_;
    // One bit per set of five and of six numbers that some ticket holds:
    // small enough to stay in the cache, so a week only goes out to the big
    // tables for sets that are there.
    std::vector<std::uint64_t> held5_, held6_;
    std::int64_t tickets_ = 0;
};

// The same by looking at every ticket: the plain loop the counts replace,
// and what fresh tickets, drawn anew each week, are classified with.
class DrawMask {
public:
    explicit DrawMask(const bulk::Draw& draw);
    // 0 for no prize, else 1 to 5.
    int prizeOf(Mask ticket) const;
    PrizeCounts count(std::span<const Mask> tickets) const;

private:
    Mask main_ = 0;
    Mask bonus_ = 0;
};

PrizeCounts countEach(std::span<const bulk::Ticket> tickets, const bulk::Draw& draw);

} // namespace sim
