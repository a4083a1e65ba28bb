#include "sim/Simulation.h"

#include "core/Xoshiro256.h"
#include "sim/Chance.h"

#include <algorithm>

namespace sim {

namespace {

// Draws, tickets and other players each get their own stream, so adding
// players to a run leaves its draws and tickets as they were.
std::uint64_t streamSeed(std::uint64_t seed, int stream)
{
    std::uint64_t x = seed ^ (0xD1B54A32D192ED03ull * static_cast<std::uint64_t>(stream + 1));
    return lotto::Xoshiro256::splitmix64(x);
}

} // namespace

Simulation::Simulation(const Setup& setup)
    : setup_(setup),
      draws_(streamSeed(setup.seed, 0)),
      tickets_(streamSeed(setup.seed, 1)),
      players_(streamSeed(setup.seed, 2))
{
    switch (setup_.source) {
    case TicketSource::Bought:
        generator_.emplace(setup_.filter);
        counts_ = std::make_unique<WeekCounts>();
        for (std::int64_t i = 0; i < setup_.tickets; ++i)
            counts_->add(generator_->next(tickets_));
        perWeek_ = setup_.tickets;
        break;
    case TicketSource::Fresh:
        generator_.emplace(setup_.filter);
        perWeek_ = setup_.tickets;
        break;
    case TicketSource::File:
        counts_ = std::make_unique<WeekCounts>();
        for (const auto& t : setup_.fileTickets)
            counts_->add(t);
        perWeek_ = static_cast<std::int64_t>(setup_.fileTickets.size());
        setup_.fileTickets.clear();
        break;
    }
    if (setup_.keepBalances)
        balances_.reserve(static_cast<std::size_t>(std::max<std::int64_t>(0, setup_.weeks)));
}

PrizeCounts Simulation::freshWinners(const bulk::Draw& draw)
{
    // In batches, so the sorting into prizes runs as one tight loop.
    constexpr std::int64_t kBatch = 4096;
    const DrawMask d(draw);
    PrizeCounts counts{};
    batch_.resize(kBatch);
    for (std::int64_t done = 0; done < perWeek_; done += kBatch) {
        const auto n = static_cast<std::size_t>(std::min(kBatch, perWeek_ - done));
        for (std::size_t i = 0; i < n; ++i)
            batch_[i] = generator_->nextMask(tickets_);
        const PrizeCounts c = d.count(std::span<const Mask>(batch_.data(), n));
        for (std::size_t p = 0; p < counts.size(); ++p)
            counts[p] += c[p];
    }
    return counts;
}

PrizeCounts Simulation::othersWinners()
{
    if (setup_.players <= 0)
        return {};
    // Drawn many weeks ahead in one tight loop: between the counting's
    // lookups in tables of tens of megabytes, a draw would find its code and
    // libm's tables cold every week. The players' own stream makes the order
    // of drawing immaterial to the results.
    constexpr std::size_t kWeeksAhead = 1024;
    if (nextOthers_ == others_.size()) {
        others_.resize(kWeeksAhead);
        for (auto& winners : others_)
            winners = playersWinners(players_, setup_.players);
        nextOthers_ = 0;
    }
    return others_[nextOthers_++];
}

const Week& Simulation::playWeek()
{
    Week& w = week_;
    w.number = totals_.weeks + 1;
    w.draw = drawWeek(draws_);
    w.yours = counts_ ? counts_->winners(w.draw) : freshWinners(w.draw);
    w.others = othersWinners();

    PrizeCounts all{};
    for (std::size_t p = 0; p < all.size(); ++p)
        all[p] = w.yours[p] + w.others[p];
    // Half of the takings of every ticket in the draw goes to the winners.
    const std::int64_t pool = (perWeek_ + setup_.players) * bulk::kTicketPrice / 2;
    w.amounts = bulk::poolAmounts(all, pool);

    w.invested = perWeek_ * bulk::kTicketPrice;
    w.won = 0;
    for (std::size_t p = 0; p < all.size(); ++p)
        w.won += w.yours[p] * w.amounts[p];
    record();
    return w;
}

void Simulation::record()
{
    const Week& w = week_;
    Totals& t = totals_;
    t.weeks = w.number;
    t.invested += w.invested;
    t.won += w.won;
    bool anyPrize = false;
    for (std::size_t p = 0; p < w.yours.size(); ++p) {
        t.winners[p] += w.yours[p];
        t.wonByPrize[p] += w.yours[p] * w.amounts[p];
        anyPrize = anyPrize || w.yours[p] > 0;
    }
    week_.balance = t.balance();

    if (t.firstJackpotWeek == 0 && w.yours[0] > 0)
        t.firstJackpotWeek = w.number;
    dry_ = anyPrize ? 0 : dry_ + 1;
    if (dry_ > t.longestDry) {
        t.longestDry = dry_;
        t.longestDryFrom = w.number - dry_ + 1;
    }
    const std::int64_t net = w.won - w.invested;
    if (w.number == 1 || net > t.bestNet) {
        t.bestNet = net;
        t.bestWeek = w.number;
    }
    if (w.number == 1 || net < t.worstNet) {
        t.worstNet = net;
        t.worstWeek = w.number;
    }
    if (setup_.keepBalances) {
        balances_.push_back(week_.balance);
        for (int p = 1; p <= 3; ++p)
            if (w.yours[static_cast<std::size_t>(p - 1)] > 0)
                marks_.push_back({w.number, p});
    }
}

} // namespace sim
