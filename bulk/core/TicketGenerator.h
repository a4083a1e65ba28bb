#pragma once

// Random tickets under the purchase filters: must-have numbers, excluded
// numbers and inclusive bounds for the sum of the six numbers. Every ticket
// that meets the filters is equally likely, as if six numbers were drawn
// again and again until a ticket passed.

#include "core/Xoshiro256.h"

#include <array>
#include <cstdint>
#include <vector>

namespace bulk {

inline constexpr int kLowestNumber = 1;
inline constexpr int kHighestNumber = 45;
inline constexpr int kTicketSize = 6;
inline constexpr int kLowestSum = 1 + 2 + 3 + 4 + 5 + 6;
inline constexpr int kHighestSum = 40 + 41 + 42 + 43 + 44 + 45;

// Six distinct numbers from 1 to 45, ascending.
using Ticket = std::array<std::uint8_t, kTicketSize>;

int ticketSum(const Ticket& ticket);

// One seed per purchase; a fresh engine fed the same seed gives the same tickets.
class Engine {
public:
    explicit Engine(std::uint64_t seed) : bits_(seed) {}
    std::uint64_t next() { return bits_.next(); }
    // Uniform in [0, bound) without modulo bias; bound > 0. Inline: a
    // ticket takes six of these, and a simulation millions of tickets.
    std::uint32_t below(std::uint32_t bound)
    {
        // Lemire's multiply-and-shift; the rare low products are drawn again.
        std::uint64_t m = (next() >> 32) * bound;
        auto low = static_cast<std::uint32_t>(m);
        if (low < bound) {
            const std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;
            while (low < threshold) {
                m = (next() >> 32) * bound;
                low = static_cast<std::uint32_t>(m);
            }
        }
        return static_cast<std::uint32_t>(m >> 32);
    }

private:
    lotto::Xoshiro256 bits_;
};

struct TicketFilter {
    // 0 (or anything outside 1..45) means no choice.
    std::array<int, 2> mustHave{};
    std::array<int, 2> excluded{};
    int lowerSum = kLowestSum;
    int upperSum = kHighestSum;  // inclusive
};

// How tickets are drawn. Both give the same distribution; drawing and
// rejecting is quick while most tickets pass, counting and walking the
// accepted tickets is quick whatever the filters.
enum class Sampling { Automatic, Reject, Exact };

class TicketGenerator {
public:
    explicit TicketGenerator(const TicketFilter& filter, Sampling sampling = Sampling::Automatic);

    // How many tickets meet the filters; 0 when none can.
    std::uint64_t accepted() const { return accepted_; }
    // How many tickets hold the must-have numbers and avoid the excluded ones,
    // whatever their sum: what a blind draw chooses among.
    std::uint64_t candidates() const { return candidates_; }
    bool feasible() const { return accepted_ > 0; }
    bool exact() const { return exact_; }

    // One ticket; the filters must be feasible.
    Ticket next(Engine& engine);
    // The same ticket as a set of bits (number n as bit n), unsorted work spared.
    std::uint64_t nextMask(Engine& engine);
    // n tickets (none for n <= 0); the filters must be feasible when n > 0.
    std::vector<Ticket> generate(int n, Engine& engine);

private:
    Ticket fromMask(std::uint64_t mask) const;
    std::uint64_t drawAndReject(Engine& engine);
    std::uint64_t walk(Engine& engine);
    // Subsets of `size` numbers from pool_[from..] whose sum lies in [lo, hi].
    std::uint32_t countInRange(int from, int size, int lo, int hi) const;
    // Subsets of `size` numbers with sum at most `sum`, one entry per suffix.
    const std::uint32_t* atMost(int size, int sum) const;

    std::uint64_t mustMask_ = 0;
    int mustSum_ = 0;
    int free_ = kTicketSize;   // numbers left to choose beside the must-haves
    int lo_ = 0, hi_ = 0;      // bounds for the sum of those free numbers
    std::vector<std::uint8_t> pool_;  // numbers a free place may take, ascending
    std::vector<std::uint8_t> shuffled_;
    // cumulative_[(k * kSums + s) * suffixes_ + i]: k-subsets of pool_[i..]
    // with sum at most s.
    std::vector<std::uint32_t> cumulative_;
    int suffixes_ = 0;
    std::uint64_t accepted_ = 0;
    std::uint64_t candidates_ = 0;
    bool exact_ = false;
};

} // namespace bulk
