/*
 * Tests how TicketGenerator counts, picks a sampling path for, and draws tickets under a
 * TicketFilter. Each test builds a filter with makeFilter, constructs a generator from it
 * (optionally forcing a Sampling path), and draws with generate(count, engine) from a seeded
 * Engine. The drawn tickets are then checked one by one with meetsFilter, or for their spread of
 * numbers with chiSquare against every accepted ticket, listed once per suite by brute force. A
 * second check confirms that the chi-square bound does reject a known biased sampler.
 */
#include "bulk/core/TicketGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using bulk::Engine;
using bulk::Sampling;
using bulk::Ticket;
using bulk::TicketFilter;
using bulk::TicketGenerator;

// A must-have of 0 stands for no number, since meetsFilter skips it. An excluded 0 can never match
// a ball in 1..45. The sum bounds default to the full range kLowestSum..kHighestSum.
TicketFilter makeFilter(std::array<int, 2> mustHave, std::array<int, 2> excluded = {},
                        int lowerSum = bulk::kLowestSum, int upperSum = bulk::kHighestSum)
{
    TicketFilter f;
    f.mustHave = mustHave;
    f.excluded = excluded;
    f.lowerSum = lowerSum;
    f.upperSum = upperSum;
    return f;
}

// Each number is followed by a space, for failure messages.
std::string show(const Ticket& t)
{
    std::string s;
    for (const int n : t)
        s += std::to_string(n) + ' ';
    return s;
}

// The counts follow from the filters: 8145060 is C(45,6), and excluding two numbers leaves C(43,6)
// = 6096454. Must-have 1 and 2 leaves C(43,4) = 123410 candidates, but the largest other four,
// 42+43+44+45, sum to 174, so only one ticket reaches 177 and none reach 178. With 44 and 45 at
// most 11 is left for four numbers: 1+2+3+4 and 1+2+3+5. candidates ignores the sum bounds, and a
// must-have that is also excluded leaves none.
TEST(TicketGeneratorTest, CountsTheTicketsThatMeetTheFilters)
{
    struct Case {
        const char* name;
        TicketFilter filter;
        std::uint64_t accepted;
        std::uint64_t candidates;
    } const cases[] = {
        {"no filter", makeFilter({}), 8145060, 8145060},
        {"excluded 5 and 9", makeFilter({}, {5, 9}), 6096454, 6096454},
        {"must-have 1 2, sum from 177", makeFilter({1, 2}, {}, 177), 1, 123410},
        {"must-have 44 45, sum up to 100", makeFilter({44, 45}, {}, 21, 100), 2, 123410},
        {"must-have 7 twice", makeFilter({7, 7}), 1086008, 1086008},
        {"smallest sum only", makeFilter({}, {}, 21, 21), 1, 8145060},
        {"largest sum only", makeFilter({}, {}, 255, 255), 1, 8145060},
        {"must-have 1 2, sum from 200", makeFilter({1, 2}, {}, 200), 0, 123410},
        {"must-have 1 2, sum from 178", makeFilter({1, 2}, {}, 178), 0, 123410},
        {"bounds crossed", makeFilter({}, {}, 180, 120), 0, 8145060},
        {"must-have also excluded", makeFilter({7, 0}, {0, 7}), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TicketGenerator g(c.filter);
        EXPECT_EQ(g.accepted(), c.accepted);
        EXPECT_EQ(g.candidates(), c.candidates);
        // feasible() must be true exactly when at least one ticket is accepted.
        EXPECT_EQ(g.feasible(), c.accepted > 0);
    }
}

// The must-have numbers are given as 45, 44 to show that their order does not matter. 200 draws
// from two tickets should see both.
TEST(TicketGeneratorTest, NarrowFiltersGiveExactlyTheirFewTickets)
{
    Engine engine(7);
    TicketGenerator one(makeFilter({1, 2}, {}, 177));
    EXPECT_TRUE(one.exact());
    for (const Ticket& t : one.generate(50, engine))
        EXPECT_EQ(t, (Ticket{1, 2, 42, 43, 44, 45}));

    TicketGenerator two(makeFilter({45, 44}, {}, 21, 100));
    std::set<Ticket> seen;
    for (const Ticket& t : two.generate(200, engine))
        seen.insert(t);
    EXPECT_EQ(seen, (std::set<Ticket>{{1, 2, 3, 4, 44, 45}, {1, 2, 3, 5, 44, 45}}));
}

// A single sum of 150 still allows many tickets, yet exact() is expected to be true for it, while
// the unfiltered and mixed filters are expected to draw and reject.
TEST(TicketGeneratorTest, BroadFiltersDrawAndReject)
{
    EXPECT_FALSE(TicketGenerator(makeFilter({})).exact());
    EXPECT_FALSE(TicketGenerator(makeFilter({3, 40}, {5, 9}, 100, 200)).exact());
    EXPECT_TRUE(TicketGenerator(makeFilter({}, {}, 150, 150)).exact());
}

// Each path is forced in turn, and each run gets a fresh Engine with the given seed, so equal
// seeds must give equal lists and the next seed a different one.
TEST(TicketGeneratorTest, SameSeedSameTickets)
{
    for (const Sampling s : {Sampling::Reject, Sampling::Exact}) {
        const TicketFilter f = makeFilter({7, 0}, {}, 120, 160);
        auto run = [&](std::uint64_t seed) {
            Engine engine(seed);
            return TicketGenerator(f, s).generate(100, engine);
        };
        EXPECT_EQ(run(99), run(99));
        EXPECT_NE(run(99), run(100));
    }
}

// A count of zero or less returns no tickets before feasibility matters, but next() on a filter
// with no accepted ticket must throw instead of searching forever.
TEST(TicketGeneratorTest, NoTicketsForNoCountAndRefusesImpossibleFilters)
{
    Engine engine(1);
    TicketGenerator g(makeFilter({}));
    EXPECT_TRUE(g.generate(0, engine).empty());
    EXPECT_TRUE(g.generate(-5, engine).empty());

    TicketGenerator none(makeFilter({1, 2}, {}, 200));
    EXPECT_TRUE(none.generate(0, engine).empty());
    EXPECT_THROW(none.next(engine), std::logic_error);
}

struct FilterCase {
    const char* name;
    TicketFilter filter;
    int rejectCount;  // where few pass, blind drawing makes fewer tickets in good time
};

// gtest finds this printer by argument-dependent lookup in FilterCase's namespace, so parameter
// dumps show just the case name.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class TicketGeneratorFilterTest : public ::testing::TestWithParam<std::tuple<FilterCase, Sampling>> {};

// The first broken rule of a ticket, so a faulty generator gives one message.
::testing::AssertionResult meetsFilter(const Ticket& t, const TicketFilter& filter)
{
    const auto broken = [&t](const char* why) {
        return ::testing::AssertionFailure() << show(t) << ": " << why;
    };
    // Sorted with no equal neighbours means strictly ascending, so only the two ends need the
    // 1..45 check.
    if (!std::is_sorted(t.begin(), t.end()) || std::adjacent_find(t.begin(), t.end()) != t.end())
        return broken("not ascending and distinct");
    if (t.front() < 1 || t.back() > 45)
        return broken("a number outside 1..45");
    for (const int m : filter.mustHave) {
        if (m != 0 && std::find(t.begin(), t.end(), m) == t.end())
            return broken("lacks a must-have number");
    }
    for (const int x : filter.excluded) {
        if (std::find(t.begin(), t.end(), x) != t.end())
            return broken("holds an excluded number");
    }
    // Both sum bounds are inclusive.
    if (bulk::ticketSum(t) < filter.lowerSum || bulk::ticketSum(t) > filter.upperSum)
        return broken("sum outside the bounds");
    return ::testing::AssertionSuccess();
}

// The Reject path draws only rejectCount tickets and the others 2000. The ASSERT stops at the
// first bad ticket and names its index.
TEST_P(TicketGeneratorFilterTest, EveryTicketMeetsTheFilters)
{
    const auto& [c, sampling] = GetParam();
    TicketGenerator g(c.filter, sampling);
    Engine engine(2024);
    const auto tickets = g.generate(sampling == Sampling::Reject ? c.rejectCount : 2000, engine);
    for (std::size_t i = 0; i < tickets.size(); ++i)
        ASSERT_TRUE(meetsFilter(tickets[i], c.filter)) << "ticket " << i;
}

// The two filters that accept only one or two tickets draw just 10 tickets on the Reject path.
const FilterCase kFilterCases[] = {
    {"none", makeFilter({}), 2000},
    {"must_have_7", makeFilter({0, 7}), 2000},
    {"must_have_3_40_excluded_5_9", makeFilter({3, 40}, {5, 9}), 2000},
    {"sum_150", makeFilter({}, {}, 150, 150), 2000},
    {"sum_from_200", makeFilter({}, {}, 200), 2000},
    {"must_have_1_2_sum_from_177", makeFilter({1, 2}, {}, 177), 10},
    {"must_have_44_45_sum_up_to_100", makeFilter({44, 45}, {}, 21, 100), 10},
    {"everything", makeFilter({10, 20}, {11, 21}, 130, 140), 2000},
};

// An empty name comes only from a value outside the three enumerators.
std::string pathName(Sampling s)
{
    switch (s) {
    case Sampling::Automatic: return "auto";
    case Sampling::Reject: return "reject";
    case Sampling::Exact: return "exact";
    }
    return {};
}

} // namespace

// gtest finds a parameter's printer next to its type; static keeps this one
// private to the test.
namespace bulk {
static void PrintTo(Sampling s, std::ostream* os) { *os << pathName(s); }
} // namespace bulk

namespace {

// This produces names such as "none_reject"; gtest needs them to be identifiers, hence the
// underscores in the case names.
std::string filterCaseName(const ::testing::TestParamInfo<std::tuple<FilterCase, Sampling>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + pathName(std::get<1>(info.param));
}

// 8 filters times 3 paths give 24 tests.
INSTANTIATE_TEST_SUITE_P(
    Filters, TicketGeneratorFilterTest,
    ::testing::Combine(::testing::ValuesIn(kFilterCases),
                       ::testing::Values(Sampling::Automatic, Sampling::Reject, Sampling::Exact)),
    filterCaseName);

// ---- the distribution --------------------------------------------------------

// Must-have 7 and sums of exactly 150: the other five numbers sum to 143.
constexpr int kMust = 7;
// 150 - 7 = 143, the sum the five free numbers must reach.
constexpr int kTarget = 150 - kMust;

// 7 is left out of the pool, so each 5-of-44 choice (C(44,5) = 1086008 of them) is tried once.
// Those summing to 143 get 7 added and are sorted into ticket order.
std::vector<Ticket> allAcceptedTickets()
{
    std::vector<int> pool;
    for (int n = 1; n <= 45; ++n)
        if (n != kMust)
            pool.push_back(n);
    std::vector<Ticket> all;
    const int size = static_cast<int>(pool.size());
    for (int a = 0; a < size; ++a)
        for (int b = a + 1; b < size; ++b)
            for (int c = b + 1; c < size; ++c)
                for (int d = c + 1; d < size; ++d)
                    for (int e = d + 1; e < size; ++e) {
                        if (pool[a] + pool[b] + pool[c] + pool[d] + pool[e] != kTarget)
                            continue;
                        Ticket t{};
                        const int picked[] = {kMust, pool[a], pool[b], pool[c], pool[d], pool[e]};
                        std::copy(std::begin(picked), std::end(picked), t.begin());
                        std::sort(t.begin(), t.end());
                        all.push_back(t);
                    }
    return all;
}

// Sum over the free numbers of (O - Np)^2 / (Np(1 - p)): each ticket holds a
// number or not, so about one per number when the sampler is right.
double chiSquare(const std::vector<Ticket>& sample, const std::vector<Ticket>& all)
{
    // The arrays are indexed by the number itself, so slot 0 stays unused.
    std::array<double, 46> inAll{}, inSample{};
    for (const Ticket& t : all)
        for (const int n : t)
            ++inAll[static_cast<std::size_t>(n)];
    for (const Ticket& t : sample)
        for (const int n : t)
            ++inSample[static_cast<std::size_t>(n)];
    double stat = 0;
    const double draws = static_cast<double>(sample.size());
    for (int n = 1; n <= 45; ++n) {
        // Every ticket holds 7, so p = 1 for it would divide by zero.
        if (n == kMust)
            continue;
        // p is the share of accepted tickets holding n; a correct sampler holds n in about draws·p
        // tickets, with variance draws·p(1−p).
        const double p = inAll[static_cast<std::size_t>(n)] / static_cast<double>(all.size());
        const double expected = draws * p;
        const double diff = inSample[static_cast<std::size_t>(n)] - expected;
        stat += diff * diff / (expected * (1 - p));
    }
    return stat;
}

// 20000 draws are drawn per sampler, from a fixed seed so the statistic is the same on every run.
constexpr int kSampleSize = 20000;
// 44 numbers; the 99.99th percentile of chi-square with 44 degrees is about 85.
constexpr double kChiSquareBound = 90;

// The list of accepted tickets is built once per suite, in SetUpTestSuite, and shared by the
// parameterized tests and the TEST_F below.
class TicketDistributionTest : public ::testing::TestWithParam<Sampling> {
protected:
    static void SetUpTestSuite() { all_ = new std::vector<Ticket>(allAcceptedTickets()); }
    static void TearDownTestSuite()
    {
        delete all_;
        all_ = nullptr;
    }
    static std::vector<Ticket>* all_;
};
std::vector<Ticket>* TicketDistributionTest::all_ = nullptr;

TEST_P(TicketDistributionTest, NumberFrequenciesMatchTheAcceptedTickets)
{
    TicketGenerator g(makeFilter({kMust, 0}, {}, 150, 150), GetParam());
    // The count must match the brute-force list first, or the frequencies would be compared
    // against the wrong set.
    ASSERT_EQ(g.accepted(), all_->size());
    Engine engine(31337);
    const double stat = chiSquare(g.generate(kSampleSize, engine), *all_);
    // The statistic is recorded in the test's output properties, so a value close to the bound can
    // be seen even when the test passes.
    RecordProperty("chi_square", std::to_string(stat));
    EXPECT_LT(stat, kChiSquareBound);
}

TEST_F(TicketDistributionTest, TheBoundCatchesAStepByStepSampler)
{
    // The usual slip: choose the smallest free number evenly among those that
    // can still lead to a ticket, then a ticket evenly among the rest.
    std::map<int, std::vector<Ticket>> byFirst;
    for (const Ticket& t : *all_)
        byFirst[t[0] == kMust ? t[1] : t[0]].push_back(t);
    std::vector<const std::vector<Ticket>*> groups;
    for (const auto& [first, tickets] : byFirst)
        groups.push_back(&tickets);
    Engine engine(31337);
    std::vector<Ticket> sample;
    // Picking a group evenly over-weights the small groups, so their numbers turn up too often.
    for (int i = 0; i < kSampleSize; ++i) {
        const auto& group = *groups[engine.below(static_cast<std::uint32_t>(groups.size()))];
        sample.push_back(group[engine.below(static_cast<std::uint32_t>(group.size()))]);
    }
    const double stat = chiSquare(sample, *all_);
    RecordProperty("chi_square", std::to_string(stat));
    // This sampler must exceed the bound, which shows that the bound can tell such a sampler
    // apart.
    EXPECT_GT(stat, kChiSquareBound);
}

// Only the two forced paths are checked here; Automatic picks one of them.
INSTANTIATE_TEST_SUITE_P(Paths, TicketDistributionTest,
                         ::testing::Values(Sampling::Reject, Sampling::Exact),
                         [](const auto& info) { return pathName(info.param); });

} // namespace
