#pragma once

// Sorting bought tickets into prizes 1 to 5 against a draw and paying them
// from half of the takings. Plain values in, plain values out: the window
// reads the balls and the ticket store, calls evaluate() and writes the
// results to its labels and lists.

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace bulk {

inline constexpr int kPrizes = 5;
inline constexpr std::int32_t kTicketPrice = 2000;
inline constexpr std::int32_t kFifthPrizeAmount = 10000;
// What is left of the pool after the fixed fifth prizes, for prizes 1 to 4.
inline constexpr std::array<double, 4> kPoolShares = {0.6, 0.1, 0.1, 0.2};

// The six numbers of a ticket text such as "3#12#18#25#33#41#". A field
// that is missing or not a plain number reads as 0, which no ball carries.
using TicketNumbers = std::array<int, 6>;
TicketNumbers ticketNumbers(QStringView ticketText);

// Six main balls and the bonus, as numbers (a ball without a number is 0).
struct Draw {
    std::array<int, 6> main{};
    int bonus = 0;
};

// How many of the ticket's numbers are main balls.
int matchCount(const TicketNumbers& ticket, const Draw& draw);

// The prize of a ticket, 1 to 5, or 0 for none. The bonus only tells a
// second from a third prize: it counts when the one number that missed the
// main balls is the bonus.
int prizeOf(const TicketNumbers& ticket, const Draw& draw);

struct Winner {
    std::int32_t ticketNumber = 0;  // row of the ticket list, from 1
    int prize = 0;
    TicketNumbers numbers{};
};

struct Evaluation {
    std::array<std::int32_t, kPrizes> counts{};   // winners of prize p at p - 1
    std::array<std::int64_t, kPrizes> amounts{};  // won per winning ticket, 0 without winners
    std::vector<Winner> winners;                  // prize 1 first, ascending ticket number within
    std::int32_t takings = 0;
    std::int64_t won = 0;                         // sum of count x amount over the prizes
};

// Amounts per winning ticket from the counts and the pool. Prizes 1 to 4
// share what the fifth prizes leave, floored per ticket; when the fifth
// prizes eat more than the pool, those amounts come out negative.
std::array<std::int64_t, kPrizes> prizeAmounts(const std::array<std::int32_t, kPrizes>& counts,
                                               std::int32_t pool);
// The same rule for pools and counts past 32 bits (millions of tickets a week).
std::array<std::int64_t, kPrizes> poolAmounts(const std::array<std::int64_t, kPrizes>& counts,
                                              std::int64_t pool);

// Every ticket against the draw. The pool is half of the takings.
Evaluation evaluate(std::span<const QString> tickets, const Draw& draw, std::int32_t takings);

} // namespace bulk
