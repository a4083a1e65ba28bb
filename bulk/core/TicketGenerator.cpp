#include "bulk/core/TicketGenerator.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

namespace bulk {

namespace {

constexpr int kSums = kHighestSum + 1;

// A walk costs about as much as six blind tries: walk once fewer than one
// candidate in six passes the sum test.
constexpr std::uint64_t kRejectLimit = 6;

std::uint64_t choose(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    std::uint64_t c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return c;
}

bool isNumber(int n) { return n >= kLowestNumber && n <= kHighestNumber; }

std::uint64_t bit(int n) { return std::uint64_t{1} << n; }

} // namespace

int ticketSum(const Ticket& ticket)
{
    int s = 0;
    for (const auto n : ticket)
        s += n;
    return s;
}

TicketGenerator::TicketGenerator(const TicketFilter& filter, Sampling sampling)
{
    std::uint64_t excludedMask = 0;
    for (const int n : filter.excluded)
        if (isNumber(n))
            excludedMask |= bit(n);
    for (const int n : filter.mustHave)
        if (isNumber(n))
            mustMask_ |= bit(n);
    // A number both wanted and refused: no ticket can have it both ways.
    if (mustMask_ & excludedMask)
        return;

    for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
        if (mustMask_ & bit(n))
            mustSum_ += n;
        else if (!(excludedMask & bit(n)))
            pool_.push_back(static_cast<std::uint8_t>(n));
    }
    shuffled_ = pool_;
    free_ = kTicketSize - std::popcount(mustMask_);
    lo_ = filter.lowerSum - mustSum_;
    hi_ = filter.upperSum - mustSum_;

    // Subset counts by size and exact sum over every suffix of the pool,
    // built from the back, then made cumulative over the sum.
    const int poolSize = static_cast<int>(pool_.size());
    const int sizes = free_ + 1;
    suffixes_ = poolSize + 1;
    cumulative_.assign(static_cast<std::size_t>(sizes * kSums * suffixes_), 0);
    auto at = [&](int size, int sum, int from) -> std::uint32_t& {
        return cumulative_[static_cast<std::size_t>((size * kSums + sum) * suffixes_ + from)];
    };
    at(0, 0, poolSize) = 1;
    for (int i = poolSize - 1; i >= 0; --i) {
        const int x = pool_[static_cast<std::size_t>(i)];
        for (int k = 0; k < sizes; ++k)
            for (int sum = 0; sum < kSums; ++sum)
                at(k, sum, i) = at(k, sum, i + 1) + (k > 0 && sum >= x ? at(k - 1, sum - x, i + 1) : 0);
    }
    for (int k = 0; k < sizes; ++k)
        for (int sum = 1; sum < kSums; ++sum)
            for (int i = 0; i <= poolSize; ++i)
                at(k, sum, i) += at(k, sum - 1, i);

    candidates_ = choose(poolSize, free_);
    accepted_ = countInRange(0, free_, lo_, hi_);
    switch (sampling) {
    case Sampling::Exact: exact_ = true; break;
    case Sampling::Reject: exact_ = false; break;
    case Sampling::Automatic: exact_ = accepted_ * kRejectLimit < candidates_; break;
    }
}

const std::uint32_t* TicketGenerator::atMost(int size, int sum) const
{
    return cumulative_.data() + static_cast<std::ptrdiff_t>((size * kSums + sum) * suffixes_);
}

std::uint32_t TicketGenerator::countInRange(int from, int size, int lo, int hi) const
{
    if (size < 0 || size > free_)
        return 0;
    lo = std::max(lo, 0);
    hi = std::min(hi, kSums - 1);
    if (lo > hi)
        return 0;
    const std::uint32_t upTo = atMost(size, hi)[from];
    return lo == 0 ? upTo : upTo - atMost(size, lo - 1)[from];
}

Ticket TicketGenerator::fromMask(std::uint64_t mask) const
{
    Ticket t{};
    for (auto& n : t) {
        n = static_cast<std::uint8_t>(std::countr_zero(mask));
        mask &= mask - 1;
    }
    return t;
}

std::uint64_t TicketGenerator::drawAndReject(Engine& engine)
{
    // A partial shuffle picks the free numbers; whatever order the pool was
    // left in, the chosen set is uniform.
    const auto poolSize = static_cast<std::uint32_t>(shuffled_.size());
    for (;;) {
        std::uint64_t mask = mustMask_;
        int sum = 0;
        for (int j = 0; j < free_; ++j) {
            const auto at = static_cast<std::uint32_t>(j);
            const std::uint32_t pick = at + engine.below(poolSize - at);
            std::swap(shuffled_[at], shuffled_[pick]);
            sum += shuffled_[at];
            mask |= bit(shuffled_[at]);
        }
        if (sum >= lo_ && sum <= hi_)
            return mask;
    }
}

std::uint64_t TicketGenerator::walk(Engine& engine)
{
    // Pick the r-th accepted ticket in the order of their smallest free
    // number, then of the next, and so on. At one size and sum range the
    // counts over the suffixes lie side by side and only fall, so the next
    // number is found by a short scan.
    std::uint32_t r = engine.below(static_cast<std::uint32_t>(accepted_));
    std::uint64_t mask = mustMask_;
    int lo = lo_;
    int hi = hi_;
    int from = 0;
    for (int k = free_; k > 0; --k) {
        const std::uint32_t* upper = atMost(k, std::min(hi, kSums - 1));
        const std::uint32_t* lower = lo > 0 ? atMost(k, lo - 1) : nullptr;
        auto count = [&](int i) { return upper[i] - (lower ? lower[i] : 0); };
        // Tickets whose next number comes at or after `from`, less those
        // that skip past i: the first i with count(i + 1) below this holds r.
        const std::uint32_t target = count(from) - r;
        int i = from;
        while (count(i + 1) >= target)
            ++i;
        r -= count(from) - count(i);
        const int x = pool_[static_cast<std::size_t>(i)];
        mask |= bit(x);
        lo -= x;
        hi -= x;
        from = i + 1;
    }
    return mask;
}

Ticket TicketGenerator::next(Engine& engine) { return fromMask(nextMask(engine)); }

std::uint64_t TicketGenerator::nextMask(Engine& engine)
{
    if (!feasible())
        throw std::logic_error("no ticket meets the filters");
    return exact_ ? walk(engine) : drawAndReject(engine);
}

std::vector<Ticket> TicketGenerator::generate(int n, Engine& engine)
{
    std::vector<Ticket> tickets;
    if (n <= 0)
        return tickets;
    tickets.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        tickets.push_back(next(engine));
    return tickets;
}

} // namespace bulk
