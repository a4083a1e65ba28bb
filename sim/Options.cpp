/*
 * Registers lotto-sim's command-line options and turns their parsed values into an Options record
 * or a one-line refusal. checkOptions runs in a fixed order: first the choice of ticket source and
 * the ticket count, then the must and exclude pairs, the sum bounds and the filters' feasibility.
 * After those come weeks, seed, players and output paths, and the ticket file comes last, so the
 * file is read only after every other option has passed. A number named twice in a pair is mended
 * rather than refused, and each mend adds a line to notes.
 */
#include "sim/Options.h"

#include "bulk/core/TicketFileReader.h"

#include <algorithm>

namespace sim {

namespace {

// Option names, shared by addOptions and checkOptions.
const QString kTickets = QStringLiteral("tickets");
const QString kFresh = QStringLiteral("fresh");
const QString kFrom = QStringLiteral("tickets-from");
const QString kMust = QStringLiteral("must");
const QString kExclude = QStringLiteral("exclude");
const QString kSum = QStringLiteral("sum");
const QString kWeeks = QStringLiteral("weeks");
const QString kSeed = QStringLiteral("seed");
const QString kPlayers = QStringLiteral("players");
const QString kCsv = QStringLiteral("csv");
const QString kPlot = QStringLiteral("plot");

// A whole number, with "," or "_" allowed between digits ("1,000,000").
std::optional<std::int64_t> wholeNumber(QString text)
{
    // Separators are removed wherever they stand, not only between digits, so "1_000_000" and
    // "1,0,0" become 1000000 and 100. toLongLong then rejects anything else, including values past
    // 64 bits.
    text.remove(u',');
    text.remove(u'_');
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

// "7" or "7,12": one or two lotto numbers.
std::optional<std::array<int, 2>> numberPair(const QString& text)
{
    // An empty value splits into one empty part, which toInt refuses; three or more parts are
    // refused outright.
    const QStringList parts = text.split(u',');
    if (parts.isEmpty() || parts.size() > 2)
        return std::nullopt;
    // Zero-filled: with one number the second slot stays 0, which callers read as no number.
    std::array<int, 2> pair{};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const int n = parts[i].trimmed().toInt(&ok);
        if (!ok || n < bulk::kLowestNumber || n > bulk::kHighestNumber)
            return std::nullopt;
        pair[static_cast<std::size_t>(i)] = n;
    }
    return pair;
}

Parsed refuse(const QString& why) { return {std::nullopt, why}; }

} // namespace

void addOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "Plays the same lotto tickets (6 of 45) every week for years and reports what they win.\n"
        "Prizes are paid from a pool of half the week's takings (2,000 won a ticket), as in the window."));
    parser.addOptions({
        {kTickets, QStringLiteral("Buy N random tickets (up to 10,000,000) and play them every week."), QStringLiteral("N")},
        {kFresh, QStringLiteral("Buy N new random tickets every week instead.")},
        {kFrom, QStringLiteral("Play the tickets of a file saved by the window."), QStringLiteral("FILE")},
        {kMust, QStringLiteral("Numbers every random ticket must hold (one or two)."), QStringLiteral("A[,B]")},
        {kExclude, QStringLiteral("Numbers no random ticket may hold (one or two)."), QStringLiteral("A[,B]")},
        {kSum, QStringLiteral("Bounds for the sum of a random ticket's six numbers, both included."), QStringLiteral("LO-HI")},
        {kWeeks, QStringLiteral("Weekly draws to simulate (default 1,040: twenty years)."), QStringLiteral("W")},
        {kSeed, QStringLiteral("Seed for a run that repeats exactly (default: from the clock)."), QStringLiteral("S")},
        {kPlayers, QStringLiteral("Other players' random tickets in each week's pool (up to 1,000,000,000)."), QStringLiteral("M")},
        {kCsv, QStringLiteral("Write one row a week to FILE."), QStringLiteral("FILE")},
        {kPlot, QStringLiteral("Draw the running balance into FILE.png (1200 x 600)."), QStringLiteral("FILE.png")},
    });
}

Parsed checkOptions(const QCommandLineParser& parser)
{
    Options o;
    Setup& s = o.setup;
    // Stray arguments are refused before anything else is checked.
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));

    // Exactly one ticket source must be named, and the options that shape random tickets go only
    // with --tickets.
    const bool fromFile = parser.isSet(kFrom);
    if (fromFile && parser.isSet(kTickets))
        return refuse(QStringLiteral("give either --tickets or --tickets-from, not both"));
    if (fromFile && (parser.isSet(kFresh) || parser.isSet(kMust) || parser.isSet(kExclude) || parser.isSet(kSum)))
        return refuse(QStringLiteral("--fresh, --must, --exclude and --sum shape random tickets, not those of a file"));
    if (!fromFile && !parser.isSet(kTickets))
        return refuse(QStringLiteral("say how many tickets to play (--tickets N) or which file holds them (--tickets-from FILE)"));

    // The upper limit is checked before the lower one; the accepted range is 1 to kMaxTickets.
    if (parser.isSet(kTickets)) {
        const auto n = wholeNumber(parser.value(kTickets));
        if (!n)
            return refuse(QStringLiteral("--tickets wants a whole number, not \"%1\"").arg(parser.value(kTickets)));
        if (*n > kMaxTickets)
            return refuse(QStringLiteral("at most 10,000,000 tickets a week"));
        if (*n < 1)
            return refuse(QStringLiteral("--tickets wants at least one ticket"));
        s.tickets = *n;
        // Without --fresh, the tickets are bought once and played every week.
        s.source = parser.isSet(kFresh) ? TicketSource::Fresh : TicketSource::Bought;
    }

    // The must-have pair: a second number only beside a different first one.
    std::array<int, 2> must{};
    if (parser.isSet(kMust)) {
        const auto pair = numberPair(parser.value(kMust));
        if (!pair)
            return refuse(QStringLiteral("--must wants one or two numbers from 1 to 45 (like 7 or 7,12), not \"%1\"")
                              .arg(parser.value(kMust)));
        must = *pair;
        // Example: --must 7,7 becomes {7, 0} with a note, so every ticket needs 7 once.
        if (must[1] == must[0]) {
            must[1] = 0;
            o.notes << QStringLiteral("--must names %1 twice: every ticket holds it once").arg(must[0]);
        }
    }
    std::array<int, 2> excluded{};
    if (parser.isSet(kExclude)) {
        const auto pair = numberPair(parser.value(kExclude));
        if (!pair)
            return refuse(QStringLiteral("--exclude wants one or two numbers from 1 to 45 (like 5 or 5,9), not \"%1\"")
                              .arg(parser.value(kExclude)));
        excluded = *pair;
        if (excluded[1] == excluded[0]) {
            excluded[1] = 0;
            o.notes << QStringLiteral("--exclude names %1 twice: it is left out once").arg(excluded[0]);
        }
    }
    // Zero slots are empty and skipped, while --must 7,12 with --exclude 12 is refused here.
    for (const int no : excluded)
        if (no != 0 && std::find(must.begin(), must.end(), no) != must.end())
            return refuse(QStringLiteral("%1 is both a must-have and an excluded number").arg(no));

    int lower = bulk::kLowestSum, upper = bulk::kHighestSum;
    if (parser.isSet(kSum)) {
        // Split on '-', so a negative bound cannot be written: "-5-10" has three parts. With
        // anything but two parts, okLo and okHi stay false and the check below refuses the value.
        const QStringList bounds = parser.value(kSum).split(u'-');
        bool okLo = false, okHi = false;
        if (bounds.size() == 2) {
            lower = bounds[0].trimmed().toInt(&okLo);
            upper = bounds[1].trimmed().toInt(&okHi);
        }
        // Only each bound's own limit is checked here; their order is checked next.
        if (!okLo || !okHi || lower < bulk::kLowestSum || upper > bulk::kHighestSum)
            return refuse(QStringLiteral("--sum wants two sums from 21 to 255 like 120-180, not \"%1\"")
                              .arg(parser.value(kSum)));
        if (lower > upper)
            return refuse(QStringLiteral("the sum range %1-%2 runs backwards: the lower bound comes first")
                              .arg(lower)
                              .arg(upper));
    }
    // The filter is set even for a file, but feasibility is tested only for random tickets, since
    // file tickets are not made by the generator.
    s.filter.mustHave = must;
    s.filter.excluded = excluded;
    s.filter.lowerSum = lower;
    s.filter.upperSum = upper;
    if (!fromFile && !bulk::TicketGenerator(s.filter).feasible())
        return refuse(QStringLiteral("no ticket can meet these filters"));

    if (parser.isSet(kWeeks)) {
        const auto w = wholeNumber(parser.value(kWeeks));
        // Separators are allowed as for --tickets, and the range is 1 to kMaxWeeks.
        if (!w || *w < 1 || *w > kMaxWeeks)
            return refuse(QStringLiteral("--weeks wants a whole number from 1 to 10,000,000, not \"%1\"")
                              .arg(parser.value(kWeeks)));
        s.weeks = *w;
    }
    if (parser.isSet(kSeed)) {
        bool ok = false;
        // Read directly, so unlike the counts no separators are allowed; any 64-bit unsigned value
        // is accepted.
        s.seed = parser.value(kSeed).trimmed().toULongLong(&ok);
        if (!ok)
            return refuse(QStringLiteral("--seed wants a whole number from 0 to 18446744073709551615, not \"%1\"")
                              .arg(parser.value(kSeed)));
        o.seeded = true;
    }
    if (parser.isSet(kPlayers)) {
        const auto m = wholeNumber(parser.value(kPlayers));
        // Zero is allowed and means no other players.
        if (!m || *m < 0 || *m > kMaxPlayers)
            return refuse(QStringLiteral("--players wants a whole number from 0 to 1,000,000,000, not \"%1\"")
                              .arg(parser.value(kPlayers)));
        s.players = *m;
    }
    // value() is empty for an unset option; the isSet checks below tell an unset option from one
    // given an empty name.
    o.csvPath = parser.value(kCsv);
    o.plotPath = parser.value(kPlot);
    if (parser.isSet(kPlot) && o.plotPath.isEmpty())
        return refuse(QStringLiteral("--plot wants a file name"));
    if (parser.isSet(kCsv) && o.csvPath.isEmpty())
        return refuse(QStringLiteral("--csv wants a file name"));
    // Weekly balances are kept only when a chart is asked for.
    s.keepBalances = !o.plotPath.isEmpty();

    if (fromFile) {
        o.ticketFile = parser.value(kFrom);
        bulk::TicketFileContents file = bulk::readTicketFile(o.ticketFile);
        if (!file.ok()) {
            // A line number is added only when the reader reports one above zero.
            const QString where = file.errorLine > 0 ? QStringLiteral(", line %1").arg(file.errorLine) : QString();
            return refuse(QStringLiteral("%1%2: %3").arg(o.ticketFile, where, file.error));
        }
        // Same cap as --tickets, counted after reading.
        if (static_cast<std::int64_t>(file.tickets.size()) > kMaxTickets)
            return refuse(QStringLiteral("%1: more than 10,000,000 tickets").arg(o.ticketFile));
        // The tickets of every save in the file are played together, and the note tells how many
        // saves and tickets there are.
        if (file.blocks > 1)
            o.notes << QStringLiteral("%1 holds %2 saves (made within one minute): playing the tickets of all of them, %3 in all")
                           .arg(o.ticketFile)
                           .arg(file.blocks)
                           .arg(file.tickets.size());
        s.source = TicketSource::File;
        s.fileTickets = std::move(file.tickets);
        // The ticket count comes from the file, not from --tickets, which cannot be given with it.
        s.tickets = static_cast<std::int64_t>(s.fileTickets.size());
    }
    // error stays empty on success.
    return {std::move(o), {}};
}

} // namespace sim
