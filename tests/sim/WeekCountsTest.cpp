// The counted winners of a week against the window's own prize rule applied
// to every ticket, on small and large ticket sets and draws made to hit the
// bonus rule.

#include "bulk/core/PrizeEvaluation.h"
#include "sim/Chance.h"
#include "sim/WeekCounts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using sim::PrizeCounts;

// Every ticket through bulk::prizeOf, the rule the window evaluates with.
PrizeCounts bruteForce(const std::vector<bulk::Ticket>& tickets, const bulk::Draw& draw)
{
    PrizeCounts counts{};
    for (const auto& t : tickets) {
        bulk::TicketNumbers numbers{};
        std::copy(t.begin(), t.end(), numbers.begin());
        const int p = bulk::prizeOf(numbers, draw);
        if (p > 0)
            ++counts[static_cast<std::size_t>(p - 1)];
    }
    return counts;
}

bulk::Ticket sortedTicket(std::array<int, 6> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    bulk::Ticket t{};
    std::copy(numbers.begin(), numbers.end(), t.begin());
    return t;
}

// Tickets that sit close to the draw: all six, five and the bonus, five and
// another number, four, three, each more than once, plus random ones.
std::vector<bulk::Ticket> nearTheDraw(const bulk::Draw& d, bulk::Engine& engine, int randomOnes)
{
    std::vector<int> others;
    for (int n = 1; n <= 45; ++n)
        if (std::find(d.main.begin(), d.main.end(), n) == d.main.end() && n != d.bonus)
            others.push_back(n);
    std::vector<bulk::Ticket> tickets;
    auto other = [&](std::size_t i) { return others[i % others.size()]; };
    for (int copy = 0; copy < 2; ++copy) {
        tickets.push_back(sortedTicket(d.main));
        for (std::size_t left = 0; left < 6; ++left) {
            std::array<int, 6> five = d.main;
            five[left] = d.bonus;  // second prize
            tickets.push_back(sortedTicket(five));
            five[left] = other(left + static_cast<std::size_t>(copy));  // third prize
            tickets.push_back(sortedTicket(five));
        }
        // Four and three matches, with and without the bonus among the rest.
        tickets.push_back(sortedTicket({d.main[0], d.main[1], d.main[2], d.main[3], d.bonus, other(3)}));
        tickets.push_back(sortedTicket({d.main[0], d.main[1], d.main[2], d.main[3], other(4), other(5)}));
        tickets.push_back(sortedTicket({d.main[0], d.main[1], d.main[2], d.bonus, other(6), other(7)}));
        tickets.push_back(sortedTicket({d.main[3], d.main[4], d.main[5], other(8), other(9), other(10)}));
    }
    bulk::TicketGenerator generator{bulk::TicketFilter{}};
    for (int i = 0; i < randomOnes; ++i)
        tickets.push_back(generator.next(engine));
    return tickets;
}

struct CountCase {
    const char* name;
    int randomTickets;
    int draws;
    bool nearDraw;  // add tickets made to win every prize
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class CountedWinners : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountedWinners, MatchEveryTicketCheckedOneByOne)
{
    const CountCase& c = GetParam();
    bulk::Engine engine(1234);
    bulk::TicketGenerator generator{bulk::TicketFilter{}};
    for (int round = 0; round < c.draws; ++round) {
        const bulk::Draw draw = sim::drawWeek(engine);
        std::vector<bulk::Ticket> tickets = c.nearDraw ? nearTheDraw(draw, engine, c.randomTickets)
                                                       : generator.generate(c.randomTickets, engine);
        sim::WeekCounts counts;
        for (const auto& t : tickets)
            counts.add(t);
        const PrizeCounts expected = bruteForce(tickets, draw);
        EXPECT_EQ(counts.winners(draw), expected) << "draw " << round;
        EXPECT_EQ(sim::countEach(tickets, draw), expected) << "draw " << round;
        // The same tickets as bits, counted in one sweep.
        std::vector<sim::Mask> masks;
        for (const auto& t : tickets)
            masks.push_back(sim::maskOf(t));
        EXPECT_EQ(sim::DrawMask(draw).count(masks), expected) << "draw " << round;
        if (c.nearDraw) {
            // Two copies each of one first, six second and six third prizes.
            EXPECT_EQ(expected[0], 2);
            EXPECT_EQ(expected[1], 12);
            EXPECT_GE(expected[2], 12);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TicketSets, CountedWinners,
                         ::testing::Values(CountCase{"one_random_ticket", 1, 50, false},
                                           CountCase{"a_hundred_random", 100, 50, false},
                                           CountCase{"fifty_thousand_random", 50000, 4, false},
                                           CountCase{"made_to_win_every_prize", 0, 30, true},
                                           CountCase{"made_to_win_among_twenty_thousand", 20000, 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// One ticket held many times counts as many winners.
TEST(CountedWinners, RepeatedTicketCountsEachCopy)
{
    const bulk::Draw draw{{3, 9, 17, 25, 33, 41}, 44};
    sim::WeekCounts counts;
    for (int i = 0; i < 1000; ++i)
        counts.add(sortedTicket({3, 9, 17, 25, 33, 44}));
    for (int i = 0; i < 7; ++i)
        counts.add(sortedTicket({3, 9, 17, 25, 33, 45}));
    EXPECT_EQ(counts.winners(draw), (PrizeCounts{0, 1000, 7, 0, 0}));
    EXPECT_EQ(counts.tickets(), 1007);
}

} // namespace
