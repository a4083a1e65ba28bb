// The purchase of 100,000 tickets: the real handler on a real window, rows
// published to the view, and the ticket generator on its own.

#include "app/Lotto.h"
#include "app/platform/Runtime.h"
#include "bulk/core/TicketGenerator.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace {

// Yes to the long-run question, OK to everything else; any other text is a
// refusal, which would make the figures meaningless.
class ScriptedBoxes : public rt::MessageBoxService {
public:
    // Registered for the object's lifetime and reset on destruction, so the form built after it
    // uses these answers.
    ScriptedBoxes() { rt::setMessageBoxService(this); }
    ~ScriptedBoxes() override { rt::setMessageBoxService(nullptr); }
    rt::MsgBoxResult show(const QString& text, rt::MsgBoxStyle style) override
    {
        if (style == rt::MsgBoxStyle::YesNo)
            return rt::MsgBoxResult::Yes;
        // Any OK-only box counts as a refusal; its text is kept, the last one winning.
        refusal = text;
        return rt::MsgBoxResult::Ok;
    }
    QString refusal;
};

double residentMegabytes()
{
    // statm holds the total and resident sizes in pages; the resident count times the page size is
    // given in millions of bytes.
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

struct Filters {
    int yes0 = 0, yes1 = 0;
    int lowerSum = 0, upperSum = 0;  // 0: no bound
};

void purchase(benchmark::State& state, const Filters& f)
{
    ScriptedBoxes boxes;
    Lotto form;
    form.Form_Load();
    form.show();
    QCoreApplication::processEvents();
    form.ComNumYes[0].setListIndex(f.yes0);
    form.ComNumYes[1].setListIndex(f.yes1);
    // Sum list indices run from 100, so index = sum - 99 and index 0 means no bound, e.g. 150
    // gives index 51.
    form.ComNumSum[0].setListIndex(f.lowerSum ? f.lowerSum - 99 : 0);
    form.ComNumSum[1].setListIndex(f.upperSum ? f.upperSum - 99 : 0);
    // The ticket count comes from the benchmark argument, typed into the count box.
    form.TxtNum.setText(QString::number(state.range(0)));

    // Hand back what earlier runs freed, so the growth is this purchase's own.
    malloc_trim(0);
    const double before = residentMegabytes();
    double peak = before;
    for (auto _ : state) {
        form.Btnbuy_Click();
        // Publishing the rows is inside the timing, so the figure includes the view taking them.
        QCoreApplication::processEvents();  // the view takes the new rows
        state.PauseTiming();
        // Resident size is sampled after each purchase, outside the timing; the reported growth is
        // the peak over all iterations minus the starting size.
        peak = std::max(peak, residentMegabytes());
        state.ResumeTiming();
    }
    // A refusal or a row count different from the argument marks the run as failed.
    if (!boxes.refusal.isEmpty() || form.LstSpin.model().rowCount() != state.range(0))
        state.SkipWithError("the purchase did not go through");
    state.counters["rss_growth_MB"] = peak - before;
    // The iteration-invariant rate multiplies the count by the iterations and divides by the
    // elapsed time, giving tickets per second.
    state.counters["tickets_per_s"] =
        benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

void generate(benchmark::State& state, const bulk::TicketFilter& filter)
{
    // The seed grows with each iteration, so every run draws a different but repeatable stream.
    std::uint64_t seed = 1;
    for (auto _ : state) {
        // The generator and the engine are built inside the loop, so their setup is timed as well.
        bulk::TicketGenerator generator(filter);
        bulk::Engine engine(seed++);
        auto tickets = generator.generate(static_cast<int>(state.range(0)), engine);
        benchmark::DoNotOptimize(tickets.data());
    }
    state.counters["tickets_per_s"] =
        benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}

bulk::TicketFilter coreFilter(const Filters& f)
{
    bulk::TicketFilter filter;
    // The must-have values go in as they are, zeros included; the sum bounds are set only when
    // nonzero, otherwise the filter keeps its own defaults.
    filter.mustHave = {f.yes0, f.yes1};
    if (f.lowerSum)
        filter.lowerSum = f.lowerSum;
    if (f.upperSum)
        filter.upperSum = f.upperSum;
    return filter;
}

const Filters kNoFilter{};
const Filters kSum150{0, 0, 150, 150};
const Filters kNarrow{1, 2, 177, 0};  // one ticket only: 1 2 42 43 44 45

// Each filter runs twice, once through the whole handler on a window and once through the
// generator alone.
void Btnbuy_Click(benchmark::State& state) { purchase(state, kNoFilter); }
void Btnbuy_Click_Sum150(benchmark::State& state) { purchase(state, kSum150); }
void Btnbuy_Click_Narrow(benchmark::State& state) { purchase(state, kNarrow); }
void TicketGenerator(benchmark::State& state) { generate(state, coreFilter(kNoFilter)); }
void TicketGenerator_Sum150(benchmark::State& state) { generate(state, coreFilter(kSum150)); }
void TicketGenerator_Narrow(benchmark::State& state) { generate(state, coreFilter(kNarrow)); }

double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double slowest(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// Every benchmark gets 100,000 tickets, millisecond units, and a min and a max over repetitions
// beside the default statistics.
void hundredThousand(benchmark::internal::Benchmark* b)
{
    b->Arg(100000)->Unit(benchmark::kMillisecond);
    b->ComputeStatistics("min", fastest)->ComputeStatistics("max", slowest);
}

} // namespace

BENCHMARK(Btnbuy_Click)->Apply(hundredThousand);
BENCHMARK(Btnbuy_Click_Sum150)->Apply(hundredThousand);
BENCHMARK(Btnbuy_Click_Narrow)->Apply(hundredThousand);
BENCHMARK(TicketGenerator)->Apply(hundredThousand);
BENCHMARK(TicketGenerator_Sum150)->Apply(hundredThousand);
BENCHMARK(TicketGenerator_Narrow)->Apply(hundredThousand);
