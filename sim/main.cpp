// lotto-sim: the same tickets, every week, for years.

#include "core/Xoshiro256.h"
#include "sim/Chart.h"
#include "sim/Options.h"
#include "sim/Report.h"
#include "sim/Simulation.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>

#include <atomic>
#include <chrono>
#include <memory>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// 128 plus the number of SIGINT, 2.
constexpr int kInterrupted = 130;  // as a shell reports a run ended by Ctrl-C
constexpr int kIoError = 1;

// Set by the signal handler and polled once per week. Only the flag itself is shared, so relaxed
// ordering suffices.
std::atomic<bool> g_stop{false};

extern "C" void onInterrupt(int) { g_stop.store(true, std::memory_order_relaxed); }

// The painter's platform asks for a runtime folder it never uses for an image.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Only this one warning is dropped; every other message is formatted as Qt would and written
    // to standard error with a newline.
    if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    std::fputs(qPrintable(qFormatLogMessage(type, context, text) + u'\n'), stderr);
}

void say(const QString& text) { std::fprintf(stderr, "lotto-sim: %s\n", qPrintable(text)); }

// Wall-clock ticks with the process id in the high half, so two runs started in the same tick
// still differ; splitmix64 then spreads the bits. Used only when no seed was given.
std::uint64_t clockSeed()
{
    std::uint64_t x = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())
                      ^ (static_cast<std::uint64_t>(::getpid()) << 32);
    return lotto::Xoshiro256::splitmix64(x);
}

// A bar on standard error once a run has taken a second, when someone watches.
class Progress {
public:
    // The bar shows only when standard error is a terminal, so redirected output gets no carriage
    // returns.
    explicit Progress(std::int64_t weeks) : weeks_(weeks), shown_(::isatty(STDERR_FILENO) == 1) {}
    ~Progress() { clear(); }

    void update(std::int64_t done)
    {
        if (!shown_)
            return;
        const auto now = std::chrono::steady_clock::now();
        // Nothing is drawn for the first second, and after that at most every 100 ms.
        if (now - start_ < std::chrono::seconds(1) || now - last_ < std::chrono::milliseconds(100))
            return;
        last_ = now;
        constexpr int kWidth = 40;
        // Example: 250 of 1000 weeks fills 10 of the 40 cells and shows 25%.
        const int filled = static_cast<int>(kWidth * done / weeks_);
        std::string bar(static_cast<std::size_t>(filled), '#');
        bar.resize(kWidth, '.');
        std::fprintf(stderr, "\r[%s] %3d%%  week %s of %s ", bar.c_str(), static_cast<int>(100 * done / weeks_),
                     sim::grouped(done).c_str(), sim::grouped(weeks_).c_str());
        std::fflush(stderr);
        drawn_ = true;
    }

    void clear()
    {
        if (drawn_)
            std::fprintf(stderr, "\r%*s\r", 80, "");
        drawn_ = false;
    }

private:
    std::int64_t weeks_;
    bool shown_;
    bool drawn_ = false;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point last_{};
};

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietMessages);
    // Held by pointer so it can be destroyed before the QGuiApplication for the chart is made;
    // only one application object may exist at a time.
    auto app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lotto-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LOTTO_VERSION));

    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    sim::addOptions(parser);
    // parse rather than process, so errors leave through say with kUsageError.
    if (!parser.parse(QCoreApplication::arguments())) {
        say(parser.errorText());
        return sim::kUsageError;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("lotto-sim %s\n", LOTTO_VERSION);
        return 0;
    }
    sim::Parsed parsed = sim::checkOptions(parser);
    if (!parsed.options) {
        say(parsed.error);
        return sim::kUsageError;
    }
    sim::Options& o = *parsed.options;
    for (const QString& note : o.notes)
        say(note);
    // The seed, chosen or drawn, goes into the report and the chart title, so a run can be
    // repeated.
    if (!o.seeded)
        o.setup.seed = clockSeed();

    QFile csv(o.csvPath);
    // Opened before the simulation, so a bad path fails before a long run. With no path the file
    // stays closed, and every isOpen test below is false.
    if (!o.csvPath.isEmpty() && !csv.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        say(QStringLiteral("cannot write %1: %2").arg(o.csvPath, csv.errorString()));
        return kIoError;
    }
    if (!o.plotPath.isEmpty()) {
        // Opening for writing creates or truncates the chart file now, so an unwritable path fails
        // early; the probe closes at the end of its scope.
        QFile probe(o.plotPath);
        if (!probe.open(QIODevice::WriteOnly)) {
            say(QStringLiteral("cannot write %1: %2").arg(o.plotPath, probe.errorString()));
            return kIoError;
        }
    }

    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    // From here a Ctrl-C only sets the flag: the current week finishes, the loop ends, and the
    // report still follows.
    sigaction(SIGINT, &action, nullptr);

    sim::Simulation simulation(o.setup);
    bool csvOk = true;
    if (csv.isOpen())
        csvOk = csv.write(QByteArray::fromStdString(sim::csvHeader())) >= 0;
    {
        // Scoped so the destructor wipes the bar before the report goes to standard output.
        Progress progress(o.setup.weeks);
        std::string rows;
        for (std::int64_t w = 0; w < o.setup.weeks && !g_stop.load(std::memory_order_relaxed); ++w) {
            const sim::Week& week = simulation.playWeek();
            if (csv.isOpen()) {
                rows += sim::csvRow(week);
                // Rows are written in chunks over 1 MiB. Once one write fails, csvOk
                // short-circuits the later writes.
                if (rows.size() > (1u << 20)) {
                    csvOk = csvOk && csv.write(rows.data(), static_cast<qint64>(rows.size())) >= 0;
                    rows.clear();
                }
            }
            progress.update(w + 1);
        }
        if (csv.isOpen()) {
            csvOk = csvOk && csv.write(rows.data(), static_cast<qint64>(rows.size())) >= 0;
            // Flush runs first so it happens even after a failed write; flush and close errors
            // also count.
            csvOk = csv.flush() && csvOk;
            csv.close();
            csvOk = csvOk && csv.error() == QFileDevice::NoError;
        }
    }
    // A second Ctrl-C while the report is written ends the program at once.
    std::signal(SIGINT, SIG_DFL);

    const sim::Totals& totals = simulation.totals();
    sim::RunInfo run;
    run.seed = o.setup.seed;
    run.weeksAsked = o.setup.weeks;
    run.players = o.setup.players;
    run.source = o.setup.source;
    // Fewer weeks played than asked means the run was interrupted.
    run.stopped = totals.weeks < o.setup.weeks;
    std::fputs(sim::report(run, simulation.ticketsPerWeek(), totals).c_str(), stdout);
    std::fflush(stdout);

    // An I/O error overrides the interrupt status.
    int status = run.stopped ? kInterrupted : 0;
    if (!csvOk) {
        say(QStringLiteral("could not write all of %1").arg(o.csvPath));
        status = kIoError;
    }
    if (!o.plotPath.isEmpty()) {
        const QString title = QStringLiteral("%1 tickets a week, %2 weeks: balance %3 won (seed %4)")
                                  .arg(QString::fromStdString(sim::grouped(simulation.ticketsPerWeek())),
                                       QString::fromStdString(sim::grouped(totals.weeks)),
                                       QString::fromStdString(sim::grouped(totals.balance())),
                                       QString::number(o.setup.seed));
        // The chart is painted into an image: a painter with fonts, no display.
        app.reset();
        // Must be set before the QGuiApplication is constructed, so painting needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication painter(argc, argv);
        const QImage chart = sim::drawChart(simulation.balances(), simulation.marks(), title);
        // A failed save sets the I/O error status but keeps the report already printed.
        if (!chart.save(o.plotPath, "PNG")) {
            say(QStringLiteral("could not write the chart to %1").arg(o.plotPath));
            status = kIoError;
        }
    }
    return status;
}
