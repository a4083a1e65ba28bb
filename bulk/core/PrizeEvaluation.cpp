/*
 * Reads ticket texts into six numbers, turns the draw's main balls into a bit mask, and scores
 * each ticket by how many of its numbers hit that mask. evaluate() runs every ticket through
 * prizeFor, groups the winners by prize and pays them from half the takings through poolAmounts.
 * The mask is built once per call and shared by every ticket, and ticketNumbers, prizeFor and
 * poolAmounts share no state.
 */
#include "bulk/core/PrizeEvaluation.h"

#include <algorithm>
#include <cmath>

namespace bulk {

namespace {

// Numbers beyond this are not lotto numbers; capping keeps a stray long
// field from overflowing while it is read.
constexpr int kFieldCap = 1000000;

// Main balls as bits, so a ticket number is checked in one step.
std::uint64_t mainMask(const Draw& draw)
{
    // Bit n stands for ball n; with main balls 3, 12, 18, 25, 33 and 41, exactly those six bits
    // are set.
    std::uint64_t mask = 0;
    for (const int ball : draw.main) {
        // A ball without a number reads 0 and sets no bit, so it can never be matched.
        if (ball > 0 && ball < 64)
            mask |= std::uint64_t{1} << ball;
    }
    return mask;
}

// Numbers of 0 or less never match, so a ticket field that read as 0 counts as a miss.
bool inMask(std::uint64_t mask, int n) { return n > 0 && n < 64 && (mask >> n & 1u); }

int matchesIn(const TicketNumbers& ticket, std::uint64_t mask)
{
    int m = 0;
    for (const int n : ticket)
        m += inMask(mask, n) ? 1 : 0;
    return m;
}

int prizeFor(const TicketNumbers& ticket, std::uint64_t mask, int bonus)
{
    switch (matchesIn(ticket, mask)) {
    case 6:
        return 1;
    case 5:
        // With five hits there is exactly one miss; the prize is 2 only when that miss is the
        // bonus ball.
        for (const int n : ticket) {
            if (!inMask(mask, n))
                return n == bonus ? 2 : 3;
        }
        return 3;
    case 4:
        return 4;
    case 3:
        return 5;
    default:
        return 0;
    }
}

} // namespace

// Scans the text once: each "#" closes a field, digits build its value, and any other character
// spoils it. Scanning stops after the sixth "#", so "3#12#x5#" gives {3, 12, 0, 0, 0, 0}.
TicketNumbers ticketNumbers(QStringView ticketText)
{
    TicketNumbers numbers{};
    std::size_t field = 0;
    int value = 0;
    bool digits = false;
    bool plain = true;
    for (const QChar c : ticketText) {
        if (c == u'#') {
            // An empty field ("##") or one with any non-digit stores 0.
            numbers[field] = digits && plain ? value : 0;
            if (++field == numbers.size())
                break;
            value = 0;
            digits = false;
            plain = true;
        } else if (c >= u'0' && c <= u'9') {
            // The cap keeps value * 10 + 9 well inside an int, however many digits follow.
            value = std::min(value * 10 + (c.unicode() - u'0'), kFieldCap);
            digits = true;
        } else {
            plain = false;
        }
    }
    // A last field without its "#" still counts.
    if (field < numbers.size())
        numbers[field] = digits && plain ? value : 0;
    return numbers;
}

int matchCount(const TicketNumbers& ticket, const Draw& draw)
{
    return matchesIn(ticket, mainMask(draw));
}

int prizeOf(const TicketNumbers& ticket, const Draw& draw)
{
    return prizeFor(ticket, mainMask(draw), draw.bonus);
}

std::array<std::int64_t, kPrizes> prizeAmounts(const std::array<std::int32_t, kPrizes>& counts,
                                               std::int32_t pool)
{
    // Widens the 32-bit counts so both entry points share the one rule in poolAmounts.
    std::array<std::int64_t, kPrizes> wide{};
    for (std::size_t p = 0; p < kPrizes; ++p)
        wide[p] = counts[p];
    return poolAmounts(wide, pool);
}

std::array<std::int64_t, kPrizes> poolAmounts(const std::array<std::int64_t, kPrizes>& counts,
                                              std::int64_t pool)
{
    std::array<std::int64_t, kPrizes> amounts{};
    // The fifth prize is a fixed amount, whatever the pool.
    const std::int64_t fifth = counts[kPrizes - 1];
    if (fifth > 0)
        amounts[kPrizes - 1] = kFifthPrizeAmount;
    // Covers prizes 1 to 4 only. For example, a pool of 100,000 with 2 fifth prizes leaves 80,000;
    // 3 fourth prizes each get floor(80,000 * 0.2 / 3) = 5,333.
    for (std::size_t p = 0; p + 1 < kPrizes; ++p) {
        if (counts[p] <= 0)
            continue;
        // Kept in this order and in double precision: the floor of the
        // result is what the winners get, and a different order could
        // land on the other side of a whole number.
        const double rest = static_cast<double>(pool) - static_cast<double>(fifth) * kFifthPrizeAmount;
        amounts[p] = static_cast<std::int64_t>(
            std::floor(rest * kPoolShares[p] / static_cast<double>(counts[p])));
    }
    return amounts;
}

Evaluation evaluate(std::span<const QString> tickets, const Draw& draw, std::int32_t takings)
{
    Evaluation result;
    result.takings = takings;
    const std::uint64_t mask = mainMask(draw);

    // Tickets are visited in order, so each bucket is already ascending by ticket number; joining
    // the buckets puts prize 1 first.
    std::array<std::vector<Winner>, kPrizes> byPrize;
    for (std::size_t k = 0; k < tickets.size(); ++k) {
        const TicketNumbers numbers = ticketNumbers(tickets[k]);
        const int prize = prizeFor(numbers, mask, draw.bonus);
        if (prize == 0)
            continue;
        // The ticket number is one-based, matching the row text of the ticket list.
        byPrize[static_cast<std::size_t>(prize - 1)].push_back(
            {static_cast<std::int32_t>(k + 1), prize, numbers});
    }

    std::size_t total = 0;
    for (std::size_t p = 0; p < kPrizes; ++p) {
        result.counts[p] = static_cast<std::int32_t>(byPrize[p].size());
        total += byPrize[p].size();
    }
    result.winners.reserve(total);
    for (auto& winners : byPrize)
        result.winners.insert(result.winners.end(), winners.begin(), winners.end());

    // The pool is half the takings, rounded to the nearest whole number under the current rounding
    // mode.
    const auto pool = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(takings) / 2));
    result.amounts = prizeAmounts(result.counts, pool);
    // Prizes without winners have amount 0 and add nothing.
    for (std::size_t p = 0; p < kPrizes; ++p)
        result.won += result.amounts[p] * result.counts[p];
    return result;
}

} // namespace bulk
