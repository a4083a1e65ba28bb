#pragma once

// What a run prints: the report on standard output and the rows of the CSV file.

#include "sim/Simulation.h"

#include <cstdint>
#include <string>

namespace sim {

// 1234567 -> "1,234,567"; negative amounts keep their sign in front.
std::string grouped(std::int64_t n);

struct RunInfo {
    std::uint64_t seed = 0;
    std::int64_t weeksAsked = 0;
    std::int64_t players = 0;
    TicketSource source = TicketSource::Bought;
    bool stopped = false;  // Ctrl-C before the last week
};

std::string report(const RunInfo& run, std::int64_t ticketsPerWeek, const Totals& totals);

std::string csvHeader();
std::string csvRow(const Week& week);

} // namespace sim
