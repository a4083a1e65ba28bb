/*
 * Turns a run's numbers into text. report lays out padded label and value lines from RunInfo and
 * Totals, then a prize table that sets your winners beside the counts expected from prizeChance.
 * csvHeader and csvRow give one comma-separated line per Week, with the columns in the header's
 * order. Amounts pass through grouped for thousands separators.
 */
#include "sim/Report.h"

#include "sim/Chance.h"

#include <cmath>
#include <cstdio>

namespace sim {

namespace {

const char* const kPrizeNames[bulk::kPrizes] = {"1st", "2nd", "3rd", "4th", "5th"};

// Output is cut to 255 characters. snprintf returns the length it wanted, so the copy clamps to
// what the buffer holds, and to 0 on an encoding error.
std::string format(const char* pattern, auto... args)
{
    char buffer[256];
    const int n = std::snprintf(buffer, sizeof buffer, pattern, args...);
    return std::string(buffer, static_cast<std::size_t>(n < 0 ? 0 : std::min<int>(n, sizeof buffer - 1)));
}

// Two decimals, thousands grouped: "1,419.22".
std::string groupedFixed(double v)
{
    // Rounded to cents first, so 1,419.224 becomes 141,922 cents: whole 1,419 and rest 22.
    const double cents = std::round(v * 100);
    const auto whole = static_cast<std::int64_t>(cents / 100);
    const auto rest = static_cast<int>(std::fmod(std::fabs(cents), 100.0));
    return grouped(whole) + format(".%02d", rest);
}

// Only positive amounts get "+"; grouped already puts "-" in front of negative ones.
std::string signedGrouped(std::int64_t n) { return (n > 0 ? "+" : "") + grouped(n); }

std::string weeks(std::int64_t n) { return grouped(n) + (n == 1 ? " week" : " weeks"); }

} // namespace

std::string grouped(std::int64_t n)
{
    // Through the unsigned magnitude, so the lowest 64-bit value has one too.
    std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that leaves a multiple of three digits, itself included,
        // to the end. Example: "1234567" has 7 digits, so commas go before the digits at 1 and 4,
        // giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return n < 0 ? "-" + out : out;
}

std::string report(const RunInfo& run, std::int64_t ticketsPerWeek, const Totals& t)
{
    std::string r;
    auto line = [&r](const std::string& label, const std::string& value) {
        r += format("%-28s%s\n", label.c_str(), value.c_str());
    };
    line("seed", std::to_string(run.seed));
    std::string weeksText = weeks(t.weeks);
    // Years count 52 weeks each, so 1,040 weeks show as 20.0 years.
    if (run.stopped)
        weeksText += " of " + grouped(run.weeksAsked) + " (stopped by Ctrl-C)";
    else
        weeksText += format(" (%.1f years)", static_cast<double>(t.weeks) / 52.0);
    line("weeks", weeksText);
    const char* how = run.source == TicketSource::Fresh  ? " (new ones every week)"
                      : run.source == TicketSource::File ? " (from the file, every week)"
                                                         : " (bought once, played every week)";
    line("tickets a week", grouped(ticketsPerWeek) + how);
    line("other players a week", run.players > 0 ? grouped(run.players) : std::string("none (the pool is your own takings)"));
    line("invested", grouped(t.invested) + " won");
    line("won", grouped(t.won) + " won");
    line("balance", signedGrouped(t.balance()) + " won");
    // Winnings as a percentage of the stake; "-" when nothing was invested, which avoids dividing
    // by zero.
    line("return", t.invested > 0 ? format("%.2f %%", 100.0 * static_cast<double>(t.won) / static_cast<double>(t.invested))
                                  : std::string("-"));
    r += '\n';
    r += format("%-7s%15s%20s%26s\n", "prize", "your winners", "expected", "won");
    // A prize's expected winners are ticket-weeks times its chance: 10 tickets for 1,040 weeks
    // make 10,400 ticket-weeks.
    const double ticketWeeks = static_cast<double>(ticketsPerWeek) * static_cast<double>(t.weeks);
    for (int p = 1; p <= bulk::kPrizes; ++p) {
        const auto i = static_cast<std::size_t>(p - 1);
        r += format("%-7s%15s%20s%26s\n", kPrizeNames[i], grouped(t.winners[i]).c_str(),
                    groupedFixed(ticketWeeks * prizeChance(p)).c_str(), grouped(t.wonByPrize[i]).c_str());
    }
    r += '\n';
    line("first 1st prize", t.firstJackpotWeek > 0 ? "week " + grouped(t.firstJackpotWeek)
                                                   : "none in " + weeks(t.weeks));
    line("longest run without prize", t.longestDry > 0 ? weeks(t.longestDry) + " (from week " + grouped(t.longestDryFrom) + ")"
                                                       : weeks(0));
    // The best and worst weeks exist only after at least one week.
    if (t.weeks > 0) {
        line("best week", "week " + grouped(t.bestWeek) + ", net " + signedGrouped(t.bestNet) + " won");
        line("worst week", "week " + grouped(t.worstWeek) + ", net " + signedGrouped(t.worstNet) + " won");
    }
    return r;
}

std::string csvHeader()
{
    return "week,n1,n2,n3,n4,n5,n6,bonus,"
           "winners1,winners2,winners3,winners4,winners5,"
           "amount1,amount2,amount3,amount4,amount5,"
           "invested,won,balance\n";
}

std::string csvRow(const Week& w)
{
    std::string r = std::to_string(w.number);
    // The winners columns hold only your own winners; the other players' winners are left out.
    for (const int n : w.draw.main)
        r += ',' + std::to_string(n);
    r += ',' + std::to_string(w.draw.bonus);
    for (const auto c : w.yours)
        r += ',' + std::to_string(c);
    for (const auto a : w.amounts)
        r += ',' + std::to_string(a);
    r += ',' + std::to_string(w.invested);
    r += ',' + std::to_string(w.won);
    r += ',' + std::to_string(w.balance);
    r += '\n';
    return r;
}

} // namespace sim
