#pragma once

// Years of weekly draws for the same tickets (or fresh ones every week),
// paid from a pari-mutuel pool as the window pays one draw.

#include "bulk/core/PrizeEvaluation.h"
#include "bulk/core/TicketGenerator.h"
#include "sim/WeekCounts.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace sim {

inline constexpr std::int64_t kMaxTickets = 10'000'000;
inline constexpr std::int64_t kMaxPlayers = 1'000'000'000;
inline constexpr std::int64_t kMaxWeeks = 10'000'000;
inline constexpr std::int64_t kDefaultWeeks = 1040;

enum class TicketSource { Bought, Fresh, File };

struct Setup {
    TicketSource source = TicketSource::Bought;
    std::int64_t tickets = 1;          // a week, for bought and fresh tickets
    bulk::TicketFilter filter;         // for bought and fresh tickets
    std::vector<bulk::Ticket> fileTickets;
    std::int64_t weeks = kDefaultWeeks;
    std::uint64_t seed = 0;
    std::int64_t players = 0;          // other players' tickets a week
    bool keepBalances = false;         // the balance of every week, for the chart
};

struct Week {
    std::int64_t number = 0;  // from 1
    bulk::Draw draw;
    PrizeCounts yours{};
    PrizeCounts others{};
    std::array<std::int64_t, bulk::kPrizes> amounts{};  // paid per winning ticket
    std::int64_t invested = 0;
    std::int64_t won = 0;
    std::int64_t balance = 0;  // after this week
};

// A week in which one of your tickets won a first, second or third prize.
struct Mark {
    std::int64_t week = 0;
    int prize = 0;
};

struct Totals {
    std::int64_t weeks = 0;
    std::int64_t invested = 0;
    std::int64_t won = 0;
    PrizeCounts winners{};
    std::array<std::int64_t, bulk::kPrizes> wonByPrize{};
    std::int64_t firstJackpotWeek = 0;  // 0: none yet
    std::int64_t longestDry = 0;        // weeks in a row without any prize
    std::int64_t longestDryFrom = 0;
    std::int64_t bestWeek = 0;
    std::int64_t bestNet = 0;
    std::int64_t worstWeek = 0;
    std::int64_t worstNet = 0;
    std::int64_t balance() const { return won - invested; }
};

class Simulation {
public:
    // The setup must be sound (parseOptions checks it): feasible filters,
    // at least one ticket.
    explicit Simulation(const Setup& setup);

    std::int64_t ticketsPerWeek() const { return perWeek_; }
    const Week& playWeek();
    const Totals& totals() const { return totals_; }
    // Balance after each week played, week 1 first (kept on request).
    const std::vector<std::int64_t>& balances() const { return balances_; }
    const std::vector<Mark>& marks() const { return marks_; }

private:
    PrizeCounts freshWinners(const bulk::Draw& draw);
    PrizeCounts othersWinners();
    void record();

    Setup setup_;
    std::int64_t perWeek_ = 0;
    bulk::Engine draws_;
    bulk::Engine tickets_;
    bulk::Engine players_;
    std::optional<bulk::TicketGenerator> generator_;
    std::unique_ptr<WeekCounts> counts_;
    std::vector<Mask> batch_;
    std::vector<PrizeCounts> others_;  // other players' winners of the weeks ahead
    std::size_t nextOthers_ = 0;
    Week week_;
    Totals totals_;
    std::int64_t dry_ = 0;
    std::vector<std::int64_t> balances_;
    std::vector<Mark> marks_;
};

} // namespace sim
