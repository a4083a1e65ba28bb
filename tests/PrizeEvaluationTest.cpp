// The prize rules and the pari-mutuel amounts, without a window.

#include "bulk/core/PrizeEvaluation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using bulk::Draw;
using bulk::TicketNumbers;

// The draw every test here shares: six main numbers and the bonus 7, which is not one of them.
const Draw kDraw{{3, 11, 19, 27, 35, 43}, 7};

// The cases pin the rule: six matches is first; five is second with the bonus and third without;
// four is fourth and three is fifth, bonus or not; two matches win nothing even with the bonus.
TEST(PrizeEvaluation, PrizeFollowsMatchesAndTheBonusOnlyForFive)
{
    struct Case {
        TicketNumbers ticket;
        int prize;
        const char* what;
    } const cases[] = {
        {{3, 11, 19, 27, 35, 43}, 1, "six"},
        {{3, 7, 11, 19, 27, 35}, 2, "five and the bonus"},
        {{3, 11, 19, 27, 35, 44}, 3, "five and another number"},
        {{3, 7, 11, 19, 27, 40}, 4, "four and the bonus"},
        {{3, 11, 19, 27, 40, 41}, 4, "four"},
        {{3, 11, 19, 40, 41, 42}, 5, "three"},
        {{3, 7, 11, 19, 41, 42}, 5, "three and the bonus"},
        {{3, 7, 11, 40, 41, 42}, 0, "two and the bonus"},
        {{1, 2, 4, 5, 6, 8}, 0, "none"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bulk::prizeOf(c.ticket, kDraw), c.prize) << c.what;
    }
}

// Bonus values 3 (one of the main numbers), 0 and 45 show that a full match stays first however
// the bonus relates to the ticket.
TEST(PrizeEvaluation, SixMatchesAreFirstWhateverTheBonus)
{
    for (const int bonus : {0, 1, 3, 45}) {
        const Draw draw{kDraw.main, bonus};
        EXPECT_EQ(bulk::prizeOf({3, 11, 19, 27, 35, 43}, draw), 1) << bonus;
    }
}

// Fields are split on '#' and read as numbers, so leading zeros vanish. Only the first six count,
// and any field that is missing or unreadable becomes 0.
TEST(PrizeEvaluation, TicketTextGivesItsSixNumbers)
{
    struct Case {
        const char* text;
        TicketNumbers numbers;
    } const cases[] = {
        {"3#12#18#25#33#41#", {3, 12, 18, 25, 33, 41}},
        {"1#2#3#4#5#45", {1, 2, 3, 4, 5, 45}},   // no closing separator
        {"01#2#3#4#5#6#", {1, 2, 3, 4, 5, 6}},
        {"1#2#3#4#5#6#7#8#", {1, 2, 3, 4, 5, 6}},  // only the first six fields
        {"1#x#3#", {1, 0, 3, 0, 0, 0}},             // nothing readable never matches
        {"", {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bulk::ticketNumbers(QString::fromUtf8(c.text)), c.numbers) << c.text;
    }
}

TEST(PrizeEvaluation, AmountsShareWhatTheFifthPrizesLeaveFlooredPerTicket)
{
    using Counts = std::array<std::int32_t, 5>;
    using Amounts = std::array<std::int64_t, 5>;
    struct Case {
        Counts counts;
        std::int32_t pool;
        Amounts amounts;
        const char* what;
    } const cases[] = {
        {{0, 0, 0, 1, 3}, 100000, {0, 0, 0, 14000, 10000}, "a fourth and three fifths"},
        {{0, 0, 0, 1, 2}, 10000, {0, 0, 0, -2000, 10000}, "fifths beyond the pool"},
        {{0, 0, 0, 0, 4}, 1000, {0, 0, 0, 0, 10000}, "only fifths"},
        {{3, 1, 2, 7, 50}, 1000000, {100000, 50000, 25000, 14285, 10000}, "every prize"},
        {{0, 0, 3, 0, 0}, 20000, {0, 0, 666, 0, 0}, "floored, not rounded (666.67)"},
        {{0, 0, 3, 0, 1}, 10000, {0, 0, 0, 0, 10000}, "nothing left"},
        {{0, 0, 0, 3, 2}, 10000, {0, 0, 0, -667, 10000}, "a negative share floors away from zero"},
        {{0, 0, 0, 0, 0}, 100000, {0, 0, 0, 0, 0}, "no winners"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bulk::prizeAmounts(c.counts, c.pool), c.amounts) << c.what;
    }
}

TEST(PrizeEvaluation, WinnersComeInPrizeOrderThenTicketOrder)
{
    const std::vector<QString> tickets = {
        QStringLiteral("3#11#19#40#41#42#"),   // 1: fifth
        QStringLiteral("3#11#19#27#35#44#"),   // 2: third
        QStringLiteral("1#2#4#5#6#8#"),        // 3: nothing
        QStringLiteral("3#7#11#19#27#35#"),    // 4: second
        QStringLiteral("3#11#19#27#35#43#"),   // 5: first
        QStringLiteral("3#11#19#27#35#45#"),   // 6: third
        QStringLiteral("3#7#11#19#27#43#"),    // 7: second
        QStringLiteral("11#19#27#35#40#41#"),  // 8: fourth
    };
    // The takings are 16000, and the pool is half of them, 8000, as the comment below works out.
    const auto result = bulk::evaluate(tickets, kDraw, 16000);

    // Ticket 8 holds 11, 19, 27 and 35 but not 3, so it is a fourth. Ticket 3 matches nothing and
    // is absent from the winners.
    EXPECT_EQ(result.counts, (std::array<std::int32_t, 5>{1, 2, 2, 1, 1}));
    std::vector<std::pair<int, int>> order;
    for (const auto& w : result.winners)
        order.emplace_back(w.prize, w.ticketNumber);
    // Winners are sorted by prize, and within one prize they keep ticket order; tickets are
    // numbered from 1.
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 5}, {2, 4}, {2, 7}, {3, 2}, {3, 6}, {4, 8}, {5, 1}}));
    EXPECT_EQ(result.winners.front().numbers, (TicketNumbers{3, 11, 19, 27, 35, 43}));

    // Pool 8000 less 10000 for the fifth leaves -2000 to share.
    EXPECT_EQ(result.amounts, (std::array<std::int64_t, 5>{-1200, -100, -100, -400, 10000}));
    EXPECT_EQ(result.takings, 16000);
    // The total won is each amount times its winner count, so the second and third prizes each pay
    // -100 to two winners.
    EXPECT_EQ(result.won, -1200 - 200 - 200 - 400 + 10000);
}

TEST(PrizeEvaluation, NoTicketsWinNothing)
{
    // With no tickets and no takings every count is zero and nothing is won.
    const auto result = bulk::evaluate({}, kDraw, 0);
    EXPECT_EQ(result.counts, (std::array<std::int32_t, 5>{}));
    EXPECT_TRUE(result.winners.empty());
    EXPECT_EQ(result.won, 0);
}

TEST(PrizeEvaluation, AHundredThousandFifthsStayInRange)
{
    // The largest payout possible: every ticket a fifth prize, and one first
    // prize that the fifths drive deep below zero.
    std::vector<QString> tickets(100000, QStringLiteral("3#11#19#40#41#42#"));
    tickets.back() = QStringLiteral("3#11#19#27#35#43#");
    // Takings of 200,000,000 make a pool of 100,000,000, while the 99,999 fifths claim 999,990,000
    // in fixed prizes.
    const auto result = bulk::evaluate(tickets, kDraw, 200000000);
    EXPECT_EQ(result.counts[4], 99999);
    EXPECT_EQ(result.amounts[0], -539994000);  // (100,000,000 - 999,990,000) x 0.6
    // The total adds the 99,999 fixed fifth prizes to the single first prize's negative share.
    EXPECT_EQ(result.won, 999990000 - 539994000);
}

} // namespace
