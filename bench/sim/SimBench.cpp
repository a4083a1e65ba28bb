// How fast lotto-sim plays its weeks: the counted fixed tickets against a
// plain loop over every ticket, fresh tickets every week, and the cost of
// other players' winners.

#include "sim/Chance.h"
#include "sim/Simulation.h"
#include "sim/WeekCounts.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

sim::Setup setupOf(sim::TicketSource source, std::int64_t tickets, std::int64_t weeks, std::int64_t players = 0)
{
    sim::Setup s;
    s.source = source;
    s.tickets = tickets;
    s.weeks = weeks;
    s.seed = 20240412;
    s.players = players;
    return s;
}

// The whole run as the program makes it: buying and counting the tickets
// once, then every week's draw, winners and payout.
void run(benchmark::State& state, const sim::Setup& setup)
{
    for (auto _ : state) {
        sim::Simulation simulation(setup);
        for (std::int64_t w = 0; w < setup.weeks; ++w)
            benchmark::DoNotOptimize(simulation.playWeek());
        benchmark::DoNotOptimize(simulation.totals().won);
    }
    state.counters["weeks/s"] = benchmark::Counter(static_cast<double>(setup.weeks) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

// Goal: 100,000 fixed tickets for 1,000,000 weeks in 2 s at most.
void BM_FixedTickets_100k_1M_weeks(benchmark::State& state)
{
    run(state, setupOf(sim::TicketSource::Bought, 100000, 1000000));
}
BENCHMARK(BM_FixedTickets_100k_1M_weeks)->Unit(benchmark::kMillisecond)->Iterations(1);

// What the counting saves: one week of the plain loop over every ticket,
// per ticket. The same 1,000,000 weeks would take that times 10^11.
void BM_PlainLoop_100k_tickets_one_week(benchmark::State& state)
{
    bulk::TicketGenerator generator{bulk::TicketFilter{}};
    bulk::Engine engine(7);
    const std::vector<bulk::Ticket> tickets = generator.generate(100000, engine);
    bulk::Engine draws(8);
    for (auto _ : state)
        benchmark::DoNotOptimize(sim::countEach(tickets, sim::drawWeek(draws)));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(tickets.size()));
}
BENCHMARK(BM_PlainLoop_100k_tickets_one_week)->Unit(benchmark::kMicrosecond);

// The plain loop at its quickest: tickets kept as bits, one bit count each.
void BM_PlainLoop_100k_masks_one_week(benchmark::State& state)
{
    bulk::TicketGenerator generator{bulk::TicketFilter{}};
    bulk::Engine engine(7);
    std::vector<sim::Mask> masks;
    for (int i = 0; i < 100000; ++i)
        masks.push_back(generator.nextMask(engine));
    bulk::Engine draws(8);
    for (auto _ : state)
        benchmark::DoNotOptimize(sim::DrawMask(sim::drawWeek(draws)).count(masks));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(masks.size()));
}
BENCHMARK(BM_PlainLoop_100k_masks_one_week)->Unit(benchmark::kMicrosecond);

// The counted week alone, tables already made.
void BM_CountedWeek_100k_tickets(benchmark::State& state)
{
    bulk::TicketGenerator generator{bulk::TicketFilter{}};
    bulk::Engine engine(7);
    sim::WeekCounts counts;
    for (int i = 0; i < 100000; ++i)
        counts.add(generator.next(engine));
    bulk::Engine draws(8);
    for (auto _ : state)
        benchmark::DoNotOptimize(counts.winners(sim::drawWeek(draws)));
}
BENCHMARK(BM_CountedWeek_100k_tickets)->Unit(benchmark::kNanosecond);

// Goal: 100,000 fresh tickets a week for 1,000 weeks in 5 s at most.
void BM_FreshTickets_100k_1000_weeks(benchmark::State& state)
{
    run(state, setupOf(sim::TicketSource::Fresh, 100000, 1000));
}
BENCHMARK(BM_FreshTickets_100k_1000_weeks)->Unit(benchmark::kMillisecond)->Iterations(1);

// Goal: 1,000,000,000 other players add at most a microsecond a week.
void BM_PlayersWinners_1G(benchmark::State& state)
{
    bulk::Engine engine(9);
    for (auto _ : state)
        benchmark::DoNotOptimize(sim::playersWinners(engine, 1000000000));
}
BENCHMARK(BM_PlayersWinners_1G)->Unit(benchmark::kNanosecond);

// The same goal seen on whole weeks: 1,000 fixed tickets, with and without
// the players; the difference per week is what the players cost.
void BM_Weeks_1000_tickets(benchmark::State& state)
{
    run(state, setupOf(sim::TicketSource::Bought, 1000, 100000, state.range(0)));
}
BENCHMARK(BM_Weeks_1000_tickets)->Arg(0)->Arg(1000000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
