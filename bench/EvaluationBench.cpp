// The evaluation of 100,000 tickets and the save of 10,000, on a real window.

#include "app/Lotto.h"
#include "app/platform/Runtime.h"
#include "bulk/core/PrizeEvaluation.h"
#include "bulk/core/TicketFileFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <span>
#include <vector>

namespace {

// Yes to every question, OK to everything else.
class YesToAll : public rt::MessageBoxService {
public:
    // The service is registered for the object's lifetime and reset to the program's own on
    // destruction, so it has to outlive every handler call in the benchmark.
    YesToAll() { rt::setMessageBoxService(this); }
    ~YesToAll() override { rt::setMessageBoxService(nullptr); }
    rt::MsgBoxResult show(const QString&, rt::MsgBoxStyle style) override
    {
        // Every yes/no question is answered Yes so the handler takes its confirming path; OK-only
        // boxes simply return Ok.
        return style == rt::MsgBoxStyle::YesNo ? rt::MsgBoxResult::Yes : rt::MsgBoxResult::Ok;
    }
};

class FixedClock : public rt::Clock {
public:
    // A fixed Now makes the saved file's name known in advance, so it can be removed between
    // iterations.
    FixedClock() { rt::setClock(this); }
    ~FixedClock() override { rt::setClock(nullptr); }
    QDateTime now() const override { return QDateTime(QDate(2024, 4, 12), QTime(15, 30)); }
};

// Tickets as the purchase writes them: six distinct numbers, ascending.
std::vector<QString> randomTickets(int n)
{
    // A fixed seed keeps the tickets, and with them the winners, the same from run to run.
    std::mt19937 gen(20240412);
    std::vector<int> pool(45);
    std::vector<QString> tickets;
    tickets.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        for (int i = 0; i < 45; ++i)
            pool[static_cast<std::size_t>(i)] = i + 1;
        // Each of the first six slots swaps with a random slot at or after it, so the six are
        // distinct numbers from 1 to 45.
        for (int i = 0; i < 6; ++i)
            std::swap(pool[static_cast<std::size_t>(i)],
                      pool[static_cast<std::size_t>(i + static_cast<int>(gen() % static_cast<unsigned>(45 - i)))]);
        std::sort(pool.begin(), pool.begin() + 6);
        QString text;
        for (int i = 0; i < 6; ++i)
            text += QString::number(pool[static_cast<std::size_t>(i)]) + u'#';
        tickets.push_back(text);
    }
    return tickets;
}

std::unique_ptr<Lotto> formWithTickets(int n)
{
    auto form = std::make_unique<Lotto>();
    form->Form_Load();
    const auto tickets = randomTickets(n);
    for (int k = 0; k < n; ++k) {
        // Each ticket gets a matching row in LstSpin, numbered from 1.
        form->arrTicket[static_cast<std::size_t>(k)] = tickets[static_cast<std::size_t>(k)];
        form->LstSpin.ListItems.Add().setText(rt::Str(k + 1));
    }
    const QStringList balls{"3", "11", "19", "27", "35", "43", "7"};
    // The balls carry the same seven numbers as the draw in BM_PrizeEvaluation.
    for (int i = 0; i < 7; ++i)
        form->lblBall[i].setCaption(balls[i]);
    // Lets the window take the new rows before any timing starts.
    QCoreApplication::processEvents();
    return form;
}

void BM_PrizeEvaluation(benchmark::State& state)
{
    const auto tickets = randomTickets(static_cast<int>(state.range(0)));
    const bulk::Draw draw{{3, 11, 19, 27, 35, 43}, 7};
    for (auto _ : state) {
        auto result = bulk::evaluate(tickets, draw, static_cast<std::int32_t>(tickets.size()) * 2000);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_PrizeEvaluation)->Name("PrizeEvaluation")->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SelectOver(benchmark::State& state)
{
    YesToAll boxes;
    const auto form = formWithTickets(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Each iteration runs the handler on the same form and the same tickets.
        form->SelectOver_Click();
        // Let the list announce its rows, as the window would before the next click.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    // The count of rows in LstResult after the last iteration.
    state.counters["winners"] = form->LstResult.ListItems.Count();
}
BENCHMARK(BM_SelectOver)->Name("SelectOver_Click")->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_BtnSave(benchmark::State& state)
{
    YesToAll boxes;
    FixedClock clock;
    QTemporaryDir dir;
    // Saves go into the temporary folder, which disappears with dir; the folder is cleared again
    // at the end.
    bulk::setProgramFolder(dir.path());
    // This path is only right because the clock is fixed and the name comes from Now.
    const QString path = QDir(dir.path()).filePath(bulk::ticketFileName(rt::Now()));
    const auto form = formWithTickets(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        form->BtnSave_Click();
        state.PauseTiming();
        // The file is removed outside the timing, so every timed save starts without it.
        QFile::remove(path);
        state.ResumeTiming();
    }
    bulk::setProgramFolder({});
}
BENCHMARK(BM_BtnSave)->Name("BtnSave_Click")->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
