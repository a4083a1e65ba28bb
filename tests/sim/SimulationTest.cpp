// Whole runs: seeded runs repeat, the report's figures add up, and long runs
// land within sound bounds of the exact expectations.

#include "sim/Chance.h"
#include "sim/Report.h"
#include "sim/Simulation.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Everything one run yields, kept so that two runs can be compared field by field.
struct PlayedRun {
    std::string report;
    std::string csv;
    sim::Totals totals;
    std::vector<sim::Week> weeks;
    std::vector<std::int64_t> balances;
};

// Plays every week in turn, building the CSV from its header plus one row per week, then writes
// the report from the run's settings and the final totals.
PlayedRun play(const sim::Setup& setup)
{
    sim::Simulation s(setup);
    PlayedRun r;
    r.csv = sim::csvHeader();
    for (std::int64_t w = 0; w < setup.weeks; ++w) {
        r.weeks.push_back(s.playWeek());
        r.csv += sim::csvRow(r.weeks.back());
    }
    r.totals = s.totals();
    r.balances = s.balances();
    sim::RunInfo info;
    info.seed = setup.seed;
    info.weeksAsked = setup.weeks;
    info.players = setup.players;
    info.source = setup.source;
    r.report = sim::report(info, s.ticketsPerWeek(), s.totals());
    return r;
}

sim::Setup setup(sim::TicketSource source, std::int64_t tickets, std::int64_t weeks, std::uint64_t seed,
                 std::int64_t players = 0)
{
    sim::Setup s;
    s.source = source;
    s.tickets = tickets;
    s.weeks = weeks;
    s.seed = seed;
    s.players = players;
    // Kept on for every run built here, so that balances() can be compared and checked.
    s.keepBalances = true;
    return s;
}

struct RunCase {
    const char* name;
    sim::Setup setup;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

std::vector<RunCase> runCases()
{
    // Must-have 7, excluded 5 and 9, and a sum of exactly 150.
    sim::Setup filtered = setup(sim::TicketSource::Bought, 300, 400, 11);
    filtered.filter.mustHave = {7, 0};
    filtered.filter.excluded = {5, 9};
    filtered.filter.lowerSum = 150;
    filtered.filter.upperSum = 150;
    // The file source has a repeated ticket. Setting tickets to 3, the count of file tickets, is
    // what makes the invested check in FiguresAddUp hold.
    sim::Setup file = setup(sim::TicketSource::File, 0, 300, 12);
    file.fileTickets = {bulk::Ticket{1, 2, 3, 4, 5, 6}, bulk::Ticket{3, 12, 18, 25, 33, 41},
                        bulk::Ticket{3, 12, 18, 25, 33, 41}};
    file.tickets = 3;
    return {
        {"bought_once", setup(sim::TicketSource::Bought, 2000, 500, 1)},
        {"fresh_every_week", setup(sim::TicketSource::Fresh, 2000, 200, 2)},
        {"with_a_million_players", setup(sim::TicketSource::Bought, 100, 500, 3, 1000000)},
        {"filtered", filtered},
        {"from_a_file", file},
    };
}

class WholeRun : public ::testing::TestWithParam<RunCase> {};

// The same seed must give byte-identical report, CSV and balances; seed + 1 must change at least
// the CSV.
TEST_P(WholeRun, SameSeedSameBytesOtherSeedOtherDraws)
{
    const sim::Setup& s = GetParam().setup;
    const PlayedRun a = play(s), b = play(s);
    EXPECT_EQ(a.report, b.report);
    EXPECT_EQ(a.csv, b.csv);
    EXPECT_EQ(a.balances, b.balances);
    sim::Setup other = s;
    other.seed += 1;
    EXPECT_NE(play(other).csv, a.csv);
}

// What the report prints, read back from its own text.
std::int64_t figure(const std::string& report, const QString& label)
{
    // Matches a whole line such as "balance   -1,234 won"; the multiline option lets ^ and $ match
    // at each line, and the commas are removed before converting.
    const QRegularExpression re(QStringLiteral("^%1 +([-+]?[0-9,]+) won$").arg(label), QRegularExpression::MultilineOption);
    const auto m = re.match(QString::fromStdString(report));
    EXPECT_TRUE(m.hasMatch()) << label.toStdString() << " in\n" << report;
    return m.captured(1).remove(u',').toLongLong();
}

TEST_P(WholeRun, FiguresAddUp)
{
    const sim::Setup& s = GetParam().setup;
    const PlayedRun r = play(s);
    const sim::Totals& t = r.totals;

    // The report: won is the sum over prizes, balance is won less invested.
    const std::int64_t invested = figure(r.report, QStringLiteral("invested"));
    const std::int64_t won = figure(r.report, QStringLiteral("won"));
    const std::int64_t balance = figure(r.report, QStringLiteral("balance"));
    EXPECT_EQ(invested, t.invested);
    EXPECT_EQ(won, t.won);
    EXPECT_EQ(balance, won - invested);
    // For example 2000 tickets over 500 weeks invest 1,000,000 times kTicketPrice.
    EXPECT_EQ(invested, s.weeks * s.tickets * bulk::kTicketPrice);
    std::int64_t byPrize = 0;
    // A prize row gives its name, the winner count, a decimal column and the money paid; groups 2
    // and 3 capture the count and the money.
    const QRegularExpression prizeRow(QStringLiteral("^(1st|2nd|3rd|4th|5th) +([0-9,]+) +[0-9.,]+ +([-0-9,]+)$"),
                                      QRegularExpression::MultilineOption);
    auto rows = prizeRow.globalMatch(QString::fromStdString(r.report));
    int prize = 0;
    while (rows.hasNext()) {
        const auto m = rows.next();
        // Rows are read in the report's order, 1st to 5th, matching winners[0] to winners[4].
        EXPECT_EQ(m.captured(2).remove(u',').toLongLong(), t.winners[static_cast<std::size_t>(prize)]);
        byPrize += m.captured(3).remove(u',').toLongLong();
        ++prize;
    }
    EXPECT_EQ(prize, 5);
    EXPECT_EQ(byPrize, won);

    // Week by week: each week's money from its winners and amounts, the
    // running balance, and the best and worst weeks among them.
    std::int64_t running = 0, best = INT64_MIN, worst = INT64_MAX;
    for (const sim::Week& w : r.weeks) {
        std::int64_t weekWon = 0;
        for (std::size_t p = 0; p < 5; ++p)
            weekWon += w.yours[p] * w.amounts[p];
        EXPECT_EQ(w.won, weekWon) << "week " << w.number;
        running += w.won - w.invested;
        EXPECT_EQ(w.balance, running) << "week " << w.number;
        best = std::max(best, w.won - w.invested);
        worst = std::min(worst, w.won - w.invested);
    }
    EXPECT_EQ(running, t.balance());
    EXPECT_EQ(r.balances.back(), t.balance());
    EXPECT_EQ(t.bestNet, best);
    EXPECT_EQ(t.worstNet, worst);
    // The CSV's last column ends at the same balance.
    const QStringList lastRow = QString::fromStdString(r.csv).trimmed().split(u'\n').last().split(u',');
    EXPECT_EQ(lastRow.last().toLongLong(), t.balance());
    EXPECT_EQ(lastRow.size(), 21);
}

INSTANTIATE_TEST_SUITE_P(Runs, WholeRun, ::testing::ValuesIn(runCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The pool is the window's: half of the takings, fifth prize fixed, the rest
// shared and floored per ticket, negative when the fifth prizes eat it.
TEST(WeekPayout, PaysAsTheWindowDoes)
{
    // Ten tickets bought once, played for 20000 weeks so that rare weeks with several winners
    // occur.
    const PlayedRun r = play(setup(sim::TicketSource::Bought, 10, 20000, 5));
    bool sawNegative = false;
    for (const sim::Week& w : r.weeks) {
        std::array<std::int32_t, 5> counts{};
        for (std::size_t p = 0; p < 5; ++p)
            counts[p] = static_cast<std::int32_t>(w.yours[p]);
        // The pool passed is half the week's takings, here 10 × kTicketPrice / 2.
        EXPECT_EQ(w.amounts, bulk::prizeAmounts(counts, 10 * bulk::kTicketPrice / 2)) << "week " << w.number;
        // Index 3 is the fourth prize, the one whose amount goes below zero when fifth prizes take
        // more than the pool.
        sawNegative = sawNegative || w.amounts[3] < 0;
    }
    // Ten tickets: two fifth prizes and a fourth in one week pay -2,000 for the fourth.
    EXPECT_TRUE(sawNegative);
}

// Totals over many weeks within six standard deviations of the exact
// expectation; the spread is taken from the weeks themselves, since tickets
// bought once win or lose together.
struct BoundCase {
    const char* name;
    sim::Setup setup;
};

void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

class LongRun : public ::testing::TestWithParam<BoundCase> {};

TEST_P(LongRun, PrizeCountsNearTheirExpectation)
{
    const sim::Setup& s = GetParam().setup;
    sim::Simulation simulation(s);
    std::array<double, 5> sum{}, sumSq{}, othersSum{};
    for (std::int64_t w = 0; w < s.weeks; ++w) {
        const sim::Week& week = simulation.playWeek();
        for (std::size_t p = 0; p < 5; ++p) {
            const auto x = static_cast<double>(week.yours[p]);
            sum[p] += x;
            sumSq[p] += x * x;
            othersSum[p] += static_cast<double>(week.others[p]);
        }
    }
    const double weeks = static_cast<double>(s.weeks);
    for (int p = 1; p <= 5; ++p) {
        const auto i = static_cast<std::size_t>(p - 1);
        // For example 5000 tickets over 20000 weeks at first-prize odds of 1 in 8,145,060 expect
        // about 12.3 winners.
        const double expected = weeks * static_cast<double>(simulation.ticketsPerWeek()) * sim::prizeChance(p);
        EXPECT_EQ(simulation.totals().winners[i], static_cast<std::int64_t>(sum[i]));
        // The spread measured over the weeks is floored at the Poisson spread expected / weeks, so
        // a prize that never or always comes out still gets a bound of non-zero width.
        const double weekVar = std::max(sumSq[i] / weeks - (sum[i] / weeks) * (sum[i] / weeks),
                                        expected / weeks);
        // The + 3 keeps small expectations, such as the 12.3 above, from failing on a count that
        // is off by one or two.
        EXPECT_NEAR(sum[i], expected, 6 * std::sqrt(weeks * weekVar) + 3) << "prize " << p;
        if (s.players > 0) {
            // Other players' winners are independent draws, so a Poisson spread of sqrt(theirs)
            // fits; ten tickets over 5000 weeks with a billion players expect about 614,000 first
            // prizes in all.
            const double theirs = weeks * static_cast<double>(s.players) * sim::prizeChance(p);
            EXPECT_NEAR(othersSum[i], theirs, 6 * std::sqrt(theirs) + 3) << "others, prize " << p;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bounds, LongRun,
                         ::testing::Values(BoundCase{"bought_5000_for_20000_weeks",
                                                     setup(sim::TicketSource::Bought, 5000, 20000, 77)},
                                           BoundCase{"fresh_2000_for_2000_weeks",
                                                     setup(sim::TicketSource::Fresh, 2000, 2000, 78)},
                                           BoundCase{"ten_with_a_billion_players_for_5000_weeks",
                                                     setup(sim::TicketSource::Bought, 10, 5000, 79, 1000000000)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Report, NamesTheFirstJackpotOrItsAbsence)
{
    sim::Totals t;
    t.weeks = 1040;
    sim::RunInfo info;
    info.seed = 42;
    // Totals with 1040 weeks and no first jackpot week set; the report must say none came.
    const std::string none = sim::report(info, 1, t);
    EXPECT_NE(none.find("none in 1,040 weeks"), std::string::npos) << none;
    t.firstJackpotWeek = 17;
    EXPECT_NE(sim::report(info, 1, t).find("week 17\n"), std::string::npos);
    // A stopped run prints the weeks played against the weeks asked for.
    info.stopped = true;
    info.weeksAsked = 5000;
    EXPECT_NE(sim::report(info, 1, t).find("1,040 weeks of 5,000 (stopped by Ctrl-C)"), std::string::npos);
}

TEST(Report, GroupsThousands)
{
    EXPECT_EQ(sim::grouped(0), "0");
    EXPECT_EQ(sim::grouped(999), "999");
    EXPECT_EQ(sim::grouped(1000), "1,000");
    EXPECT_EQ(sim::grouped(-1234567), "-1,234,567");
    // The minimum int64 has no positive counterpart, so this case checks that grouping still
    // prints its full magnitude.
    EXPECT_EQ(sim::grouped(INT64_MIN), "-9,223,372,036,854,775,808");
}

} // namespace
