/*
 * Counts the winners of each prize for a fixed set of tickets against a draw, in two ways.
 * WeekCounts::add sorts each ticket, ranks its 3-, 4-, 5- and 6-number subsets in colex order, and
 * bumps one count per subset in a table for that size; for sizes 5 and 6 it also sets a presence
 * bit. WeekCounts::winners ranks the draw's subsets the same way, sums those counts, and turns the
 * sums into exact match counts by inclusion and exclusion; six-sets made of five main balls plus
 * the bonus give the second prizes. DrawMask and countEach instead test each ticket as a bit mask.
 * All of them return PrizeCounts with prize p at index p - 1.
 */
#include "sim/WeekCounts.h"

#include <algorithm>
#include <bit>
#include <new>

#include <sys/mman.h>

namespace sim {

namespace {

constexpr int kNumbers = bulk::kHighestNumber;
constexpr int kSize = bulk::kTicketSize;

// binom[n][k] = C(n, k) for n < 46, k <= 6.
struct Binomials {
    // Pascal's rule, row by row; C(0, k) is 0 for every k >= 1. Example: c[4][2] = c[3][1] +
    // c[3][2] = 3 + 3 = 6.
    std::array<std::array<std::uint32_t, kSize + 1>, kNumbers + 1> c{};
    constexpr Binomials()
    {
        for (int n = 0; n <= kNumbers; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= kSize; ++k)
                c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
        }
    }
};
constexpr Binomials kBinom;

// For each size k from 3 to 6, the places (0..5) of every k-subset, ascending.
const std::array<std::vector<std::array<int, kSize>>, kSize + 1>& subsetsBySize()
{
    // Built on the first call only. Each nonzero 6-bit mask is one subset of places: its set bits,
    // in ascending order, fill places, and k is their count. So out[3] gets 20 entries, out[4] 15,
    // out[5] 6 and out[6] 1. Sizes 1 and 2 are filled too but not read.
    static const auto subsets = [] {
        std::array<std::vector<std::array<int, kSize>>, kSize + 1> out;
        for (unsigned bits = 1; bits < (1u << kSize); ++bits) {
            std::array<int, kSize> places{};
            int k = 0;
            for (int i = 0; i < kSize; ++i)
                if (bits >> i & 1u)
                    places[static_cast<std::size_t>(k++)] = i;
            out[static_cast<std::size_t>(k)].push_back(places);
        }
        return out;
    }();
    return subsets;
}

// Colex rank of a sorted set: the sum of C(number - 1, place + 1).
// terms[i][j] is the share of the i-th number when it sits at place j.
using Terms = std::array<std::array<std::uint32_t, kSize>, kSize>;

// Precomputes all 36 shares once, so ranking each of a ticket's subsets costs only k additions.
// Every number must lie from 1 to kNumbers, because it indexes the table as n - 1.
Terms termsOf(const std::array<int, kSize>& sorted)
{
    Terms t{};
    for (int i = 0; i < kSize; ++i)
        for (int j = 0; j < kSize; ++j)
            t[i][j] = kBinom.c[sorted[static_cast<std::size_t>(i)] - 1][j + 1];
    return t;
}

// The number at places[j] is the j-th smallest of the subset, so it adds C(n - 1, j + 1). Example:
// {1, 2, 4} gives C(0,1) + C(1,2) + C(3,3) = 0 + 0 + 1 = 1. The k-subsets rank densely from 0 to
// C(kNumbers, k) - 1, which matches the table sizes.
std::uint32_t rankOf(const Terms& terms, const std::array<int, kSize>& places, int k)
{
    std::uint32_t r = 0;
    for (int j = 0; j < k; ++j)
        r += terms[static_cast<std::size_t>(places[static_cast<std::size_t>(j)])][static_cast<std::size_t>(j)];
    return r;
}

// The same sum over all six places, read straight from kBinom; used for the draw and for the bonus
// six-sets, which have no Terms.
std::uint32_t rank6(const std::array<int, kSize>& sorted)
{
    std::uint32_t r = 0;
    for (int j = 0; j < kSize; ++j)
        r += kBinom.c[sorted[static_cast<std::size_t>(j)] - 1][j + 1];
    return r;
}

} // namespace

// Duplicate numbers collapse into one bit; a number of 64 or more cannot be shifted in.
Mask maskOf(const bulk::Ticket& ticket)
{
    Mask m = 0;
    for (const auto n : ticket)
        m |= Mask{1} << n;
    return m;
}

// Tables of 2 MiB or more are rounded up to whole 2 MiB pages. Example: 1,000,000 counts take
// 4,000,000 bytes, which become 4,194,304. Anonymous mappings arrive zeroed, so every count starts
// at 0.
CountTable::CountTable(std::size_t size)
{
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    bytes_ = size * sizeof(std::uint32_t);
    const bool big = bytes_ >= kHugePage;
    if (big)
        bytes_ = (bytes_ + kHugePage - 1) / kHugePage * kHugePage;
    void* p = ::mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // Throwing here means a constructed table always has a mapping.
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    // The week's lookups land anywhere in the big tables; on small pages
    // each of them would also walk the page tables.
    if (big)
        ::madvise(p, bytes_, MADV_HUGEPAGE);
    data_ = static_cast<std::uint32_t*>(p);
}

// Unmaps with the rounded byte count the constructor mapped.
CountTable::~CountTable() { ::munmap(data_, bytes_); }

// One count per colex rank, C(kNumbers, k) per size. The bit vectors get size / 64 + 1 zeroed
// words, so the highest rank still has a word.
WeekCounts::WeekCounts()
    : holding3_(kBinom.c[kNumbers][3]),
      holding4_(kBinom.c[kNumbers][4]),
      holding5_(kBinom.c[kNumbers][5]),
      holding6_(kBinom.c[kNumbers][6]),
      held5_(kBinom.c[kNumbers][5] / 64 + 1),
      held6_(kBinom.c[kNumbers][6] / 64 + 1)
{
}

// Sorting is needed because colex ranks are only defined for ascending sets. Each ticket updates
// 20 + 15 + 6 + 1 = 42 counts.
void WeekCounts::add(const bulk::Ticket& ticket)
{
    std::array<int, kSize> sorted{};
    std::copy(ticket.begin(), ticket.end(), sorted.begin());
    std::sort(sorted.begin(), sorted.end());
    const Terms terms = termsOf(sorted);
    const auto& subsets = subsetsBySize();
    // Indexed by subset size. Only sizes 3 to 6 are used, and the null entries in bits make sizes
    // 3 and 4 skip the presence bits.
    CountTable* tables[kSize + 1] = {nullptr, nullptr, nullptr,
                                                     &holding3_, &holding4_, &holding5_, &holding6_};
    std::vector<std::uint64_t>* bits[kSize + 1] = {nullptr, nullptr, nullptr, nullptr, nullptr, &held5_, &held6_};
    for (int k = 3; k <= kSize; ++k)
        for (const auto& places : subsets[static_cast<std::size_t>(k)]) {
            const std::uint32_t r = rankOf(terms, places, k);
            ++tables[k]->data()[r];
            if (bits[k])
                (*bits[k])[r / 64] |= std::uint64_t{1} << (r % 64);
        }
    ++tickets_;
}

PrizeCounts WeekCounts::winners(const bulk::Draw& draw) const
{
    std::array<int, kSize> sorted = draw.main;
    std::sort(sorted.begin(), sorted.end());
    const Terms terms = termsOf(sorted);
    const auto& subsets = subsetsBySize();

    // held[k]: tickets counted once for every k-subset of the draw they hold.
    std::array<std::int64_t, kSize + 1> held{};
    // Sizes 3 and 4 read their tables directly, with 20 and 15 lookups.
    for (int k = 3; k <= 4; ++k) {
        const std::uint32_t* table = (k == 3 ? holding3_ : holding4_).data();
        for (const auto& places : subsets[static_cast<std::size_t>(k)])
            held[static_cast<std::size_t>(k)] += table[rankOf(terms, places, k)];
    }
    auto isHeld = [](const std::vector<std::uint64_t>& bits, std::uint32_t r) {
        return (bits[r / 64] >> (r % 64) & 1u) != 0;
    };
    // The presence bit is tested first, so the large table is read only for five-sets that some
    // ticket holds.
    for (const auto& places : subsets[5]) {
        const std::uint32_t r = rankOf(terms, places, 5);
        if (isHeld(held5_, r))
            held[5] += holding5_.data()[r];
    }
    {
        // The draw has a single six-subset, itself, so this is assigned rather than summed.
        const std::uint32_t r = rank6(sorted);
        if (isHeld(held6_, r))
            held[6] = holding6_.data()[r];
    }

    // Five of the draw and the bonus beside them: second prizes.
    std::int64_t second = 0;
    const int bonus = draw.bonus;
    // A bonus out of range or among the main balls leaves second at 0, so every five-match then
    // counts as a third prize.
    const bool bonusApart = bonus >= bulk::kLowestNumber && bonus <= bulk::kHighestNumber
                            && std::find(sorted.begin(), sorted.end(), bonus) == sorted.end();
    if (bonusApart) {
        // Leaves out one main ball at a time and merges the bonus into the other five in ascending
        // order. Example: {3,8,12,20,31,40} with 3 left out and bonus 10 gives {8,10,12,20,31,40}.
        // A bonus above all five is never placed inside the loop and goes last. A ticket with five
        // main balls and the bonus is exactly one of these six sets, so it is counted once.
        for (int left = 0; left < kSize; ++left) {
            std::array<int, kSize> six{};
            int to = 0;
            bool placed = false;
            for (int i = 0; i < kSize; ++i) {
                if (i == left)
                    continue;
                const int x = sorted[static_cast<std::size_t>(i)];
                if (!placed && bonus < x) {
                    six[static_cast<std::size_t>(to++)] = bonus;
                    placed = true;
                }
                six[static_cast<std::size_t>(to++)] = x;
            }
            if (!placed)
                six[kSize - 1] = bonus;
            const std::uint32_t r = rank6(six);
            if (isHeld(held6_, r))
                second += holding6_.data()[r];
        }
    }

    // exactly[m] = sum over k >= m of (-1)^(k - m) C(k, m) held[k]
    std::array<std::int64_t, kSize + 1> exactly{};
    // Example: a ticket with four matches adds C(4,3) = 4 to held[3] and 1 to held[4]. Then
    // exactly[3] gets 4 - C(4,3)·1 = 0 from it and exactly[4] gets 1.
    for (int m = 3; m <= kSize; ++m) {
        std::int64_t e = 0;
        for (int k = m; k <= kSize; ++k) {
            const std::int64_t term = static_cast<std::int64_t>(kBinom.c[k][m]) * held[static_cast<std::size_t>(k)];
            e += (k - m) % 2 == 0 ? term : -term;
        }
        exactly[static_cast<std::size_t>(m)] = e;
    }
    // Five-matches include the second prizes, so third is what remains.
    return {exactly[6], second, exactly[5] - second, exactly[4], exactly[3]};
}

DrawMask::DrawMask(const bulk::Draw& draw)
{
    for (const int n : draw.main)
        main_ |= Mask{1} << n;
    // A bonus among the main balls could not tell second from third.
    if (draw.bonus > 0 && draw.bonus < 64)
        bonus_ = (Mask{1} << draw.bonus) & ~main_;
}

// The number of shared bits is the number of matched main balls.
int DrawMask::prizeOf(Mask ticket) const
{
    switch (std::popcount(ticket & main_)) {
    case 6: return 1;
    case 5: return (ticket & bonus_) ? 2 : 3;
    case 4: return 4;
    case 3: return 5;
    default: return 0;
    }
}

namespace {

// Built twice, with and without the processor's own bit count, and picked
// when the program loads: the packaged program runs on any x86-64.
__attribute__((target_clones("popcnt", "default")))
void tally(std::span<const Mask> tickets, Mask main, Mask bonus, std::array<std::int64_t, 8>& byMatches,
           std::int64_t& second)
{
    // With a six-ball draw, m is at most 6, which fits byMatches' eight slots.
    for (const Mask t : tickets) {
        const int m = __builtin_popcountll(t & main);
        ++byMatches[static_cast<std::size_t>(m)];
        second += (m == 5 && (t & bonus)) ? 1 : 0;
    }
}

} // namespace

PrizeCounts DrawMask::count(std::span<const Mask> tickets) const
{
    std::array<std::int64_t, 8> byMatches{};
    std::int64_t second = 0;
    tally(tickets, main_, bonus_, byMatches, second);
    // byMatches[5] still includes the second prizes, hence the subtraction.
    return {byMatches[6], second, byMatches[5] - second, byMatches[4], byMatches[3]};
}

PrizeCounts countEach(std::span<const bulk::Ticket> tickets, const bulk::Draw& draw)
{
    const DrawMask d(draw);
    PrizeCounts counts{};
    for (const auto& t : tickets) {
        // prizeOf gives 1 to 5, stored at p - 1; 0 means no prize and is skipped.
        const int p = d.prizeOf(maskOf(t));
        if (p > 0)
            ++counts[static_cast<std::size_t>(p - 1)];
    }
    return counts;
}

} // namespace sim
