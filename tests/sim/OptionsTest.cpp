// The command line: the purchase panel's refusals and mends, and the limits
// of the simulator.

#include "sim/Options.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Builds the parser as the program does, with help, version and sim::addOptions. It prepends a
// program name because QCommandLineParser takes the first argument as one. A syntax error such as
// an unknown option returns no options with the parser's own text; otherwise checkOptions judges
// the values.
sim::Parsed parse(QStringList args)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    sim::addOptions(parser);
    args.prepend(QStringLiteral("lotto-sim"));
    // The unknown_option case fails here, and the parser's message names the option, which is why
    // "jackpot" is the phrase that case looks for.
    if (!parser.parse(args))
        return {std::nullopt, parser.errorText()};
    return sim::checkOptions(parser);
}

struct Refusal {
    const char* name;
    QStringList args;
    const char* says;
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class Refused : public ::testing::TestWithParam<Refusal> {};

// Only a fragment of the message is matched, so each case fixes the reason given and leaves the
// wording around it free.
TEST_P(Refused, SaysWhyAndRunsNothing)
{
    const sim::Parsed p = parse(GetParam().args);
    EXPECT_FALSE(p.options.has_value());
    EXPECT_TRUE(p.error.contains(QLatin1String(GetParam().says))) << p.error.toStdString();
}

// Worked bounds: six distinct numbers from 1 to 45 sum to at least 1+2+3+4+5+6 = 21 and at most
// 40+41+42+43+44+45 = 255, hence "10-300" is refused. With 1 and 2 as must-haves the largest sum
// is 1+2+42+43+44+45 = 177, so no ticket reaches 200 and "200-255" is refused. 10,000,001 tickets
// is one more than the limit.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, Refused,
    ::testing::Values(
        Refusal{"no_tickets_at_all", {}, "--tickets N"},
        Refusal{"tickets_not_a_number", {"--tickets", "many"}, "whole number"},
        Refusal{"tickets_a_fraction", {"--tickets", "2.5"}, "whole number"},
        Refusal{"more_than_ten_million", {"--tickets", "10000001"}, "at most 10,000,000"},
        Refusal{"no_ticket", {"--tickets", "0"}, "at least one"},
        Refusal{"excluded_is_the_must_have", {"--tickets", "5", "--must", "7", "--exclude", "7"},
                "7 is both a must-have and an excluded"},
        Refusal{"second_excluded_is_the_second_must_have", {"--tickets", "5", "--must", "3,7", "--exclude", "5,7"},
                "7 is both"},
        Refusal{"sum_backwards", {"--tickets", "5", "--sum", "180-120"}, "runs backwards"},
        Refusal{"sum_beyond_any_ticket", {"--tickets", "5", "--sum", "10-300"}, "from 21 to 255"},
        Refusal{"sum_half_given", {"--tickets", "5", "--sum", "120"}, "like 120-180"},
        Refusal{"no_ticket_meets_the_filters", {"--tickets", "5", "--must", "1,2", "--sum", "200-255"},
                "no ticket can meet"},
        Refusal{"must_beyond_45", {"--tickets", "5", "--must", "46"}, "from 1 to 45"},
        Refusal{"three_must_haves", {"--tickets", "5", "--must", "1,2,3"}, "one or two"},
        Refusal{"both_sources", {"--tickets", "5", "--tickets-from", "x.txt"}, "not both"},
        Refusal{"filters_on_a_file", {"--tickets-from", "x.txt", "--must", "7"}, "not those of a file"},
        Refusal{"no_weeks", {"--tickets", "5", "--weeks", "0"}, "--weeks"},
        Refusal{"too_many_players", {"--tickets", "5", "--players", "1000000001"}, "--players"},
        Refusal{"seed_not_a_number", {"--tickets", "5", "--seed", "x"}, "--seed"},
        Refusal{"missing_file", {"--tickets-from", "/nonexistent/tickets.txt"}, "cannot open"},
        Refusal{"unknown_option", {"--tickets", "5", "--jackpot"}, "jackpot"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Accepted, DefaultsAndLimits)
{
    // Both counts are written with thousands commas, which are accepted, and each sits exactly at
    // its limit.
    const sim::Parsed p = parse({"--tickets", "10,000,000", "--players", "1,000,000,000"});
    ASSERT_TRUE(p.options) << p.error.toStdString();
    EXPECT_EQ(p.options->setup.tickets, 10000000);
    EXPECT_EQ(p.options->setup.players, 1000000000);
    // Without --weeks, --seed, --fresh or --plot the run takes 1040 weeks of tickets bought once,
    // unseeded, with no balances kept.
    EXPECT_EQ(p.options->setup.weeks, 1040);
    EXPECT_EQ(p.options->setup.source, sim::TicketSource::Bought);
    EXPECT_FALSE(p.options->seeded);
    EXPECT_FALSE(p.options->setup.keepBalances);
}

// As the panel does: a repeated must-have or excluded number counts once.
TEST(Accepted, RepeatedNumbersAreMendedAndSaidSo)
{
    // "7,7" and "9,9" each shrink to one number, with 0 in the second slot, and each mend adds a
    // note, hence two notes. "150-150" is an allowed one-value range, and --plot turns on
    // keepBalances.
    const sim::Parsed p = parse({"--tickets", "5", "--fresh", "--must", "7,7", "--exclude", "9,9", "--sum", "150-150",
                                 "--seed", "3", "--plot", "x.png"});
    ASSERT_TRUE(p.options) << p.error.toStdString();
    const sim::Setup& s = p.options->setup;
    EXPECT_EQ(s.filter.mustHave, (std::array<int, 2>{7, 0}));
    EXPECT_EQ(s.filter.excluded, (std::array<int, 2>{9, 0}));
    EXPECT_EQ(s.filter.lowerSum, 150);
    EXPECT_EQ(s.filter.upperSum, 150);
    EXPECT_EQ(s.source, sim::TicketSource::Fresh);
    EXPECT_EQ(s.seed, 3u);
    EXPECT_TRUE(p.options->seeded);
    EXPECT_TRUE(s.keepBalances);
    EXPECT_EQ(p.options->notes.size(), 2);
}

TEST(Accepted, TicketsOfAFileAndItsFaultsWithTheirLine)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.txt")), bad = dir.filePath(QStringLiteral("bad.txt"));
    // A save's header: one fixed line of bytes, then a quoted line of 32 dashes, both ended by CR
    // LF.
    const QByteArray head = QByteArray::fromHex("2220c8b820202020202020202020202020202020b9f82020c8a3220d0a")
                            + '"' + QByteArray(32, '-') + "\"\r\n";
    // One ticket line: quoted, a four-digit ticket number, then six numbers parted by colons.
    const QByteArray one = "\"0001    03  : 12  : 18  : 25  : 33  : 41\"\r\n";
    // The good file holds two saves, each a header and ticket 0001; the bad one holds a single
    // header followed by two tickets both numbered 0001.
    for (const auto& [path, bytes] : {std::pair{good, head + one + head + one}, std::pair{bad, head + one + one}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const sim::Parsed p = parse({"--tickets-from", good});
    ASSERT_TRUE(p.options) << p.error.toStdString();
    EXPECT_EQ(p.options->setup.source, sim::TicketSource::File);
    EXPECT_EQ(p.options->setup.fileTickets.size(), 2u);
    ASSERT_EQ(p.options->notes.size(), 1);
    EXPECT_TRUE(p.options->notes[0].contains(QLatin1String("2 saves"))) << p.options->notes[0].toStdString();

    const sim::Parsed refused = parse({"--tickets-from", bad});
    EXPECT_FALSE(refused.options);
    EXPECT_TRUE(refused.error.contains(QLatin1String("line 4: ticket number 0001 where 0002"))) << refused.error.toStdString();
}

} // namespace
