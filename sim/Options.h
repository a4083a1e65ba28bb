#pragma once

// The command line of lotto-sim, checked the way the purchase panel checks
// its filters: the same refusals, the same quiet mends (said aloud here).

#include "sim/Simulation.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

namespace sim {

inline constexpr int kUsageError = 2;

struct Options {
    Setup setup;
    bool seeded = false;   // false: the caller seeds from the clock
    QString csvPath;
    QString plotPath;
    QString ticketFile;
    QStringList notes;     // mends made, for standard error
};

struct Parsed {
    std::optional<Options> options;  // nullopt: refused
    QString error;                   // why, in one line
};

void addOptions(QCommandLineParser& parser);
// After parser.parse(); --help and --version are the caller's.
Parsed checkOptions(const QCommandLineParser& parser);

} // namespace sim
