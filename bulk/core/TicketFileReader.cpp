/*
 * Parses the bytes of a saved ticket file back into tickets and checks every line against the
 * layout the window writes. readTicketFile splits the bytes at LF and requires a CR before each
 * split. It decodes each line from code page 949 and strips the enclosing double quotes, then runs
 * a three-state walk: header, then separator, then numbered ticket lines until another header
 * opens the next block. readTicketLine checks one ticket line against the number the walk expects
 * next. The first failure clears the tickets and records the line and the reason; the path
 * overload only adds opening the file.
 */
#include "bulk/core/TicketFileReader.h"

#include "bulk/core/TicketFileFormat.h"
#include "core/CodePage949.h"

#include <QFile>
#include <QStringDecoder>


#include <algorithm>
#include <optional>

namespace bulk {

namespace {

// Decodes and encodes again, so the bytes count as UTF-8 only when nothing failed and the round
// trip gives the same bytes back. Plain ASCII passes too, which is why the header check below also
// compares against the code page 949 decoding.
bool isUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    return !decoder.hasError() && text.toUtf8() == bytes;
}

bool twoDigitNumber(QStringView s, int& n)
{
    // isDigit also accepts digits from other scripts; the range test keeps the two characters to
    // ASCII 0 to 9.
    if (s.size() != 2 || !s[0].isDigit() || !s[1].isDigit() || s[0].unicode() > u'9' || s[1].unicode() > u'9')
        return false;
    n = (s[0].unicode() - u'0') * 10 + (s[1].unicode() - u'0');
    return true;
}

// "0001    03  : 12  : 18  : 25  : 33  : 41"; the reason when it is not.
QString readTicketLine(QStringView text, int expected, Ticket& ticket)
{
    const QString sample = QStringLiteral("0001    03  : 12  : 18  : 25  : 33  : 41");
    // The first run of four spaces ends the ticket number. A gap below 4 rejects a missing gap and
    // a number shorter than four digits, such as "001    ...".
    const qsizetype gap = text.indexOf(QStringLiteral("    "));
    if (gap < 4)
        return QStringLiteral("not a ticket line (expected like \"%1\")").arg(sample);
    const QStringView number = text.left(gap);
    if (!std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return QStringLiteral("the ticket number \"%1\" is not a number").arg(number);
    // Below 10000 the number must be zero-padded to exactly four digits: for ticket 12, "00012"
    // has the right value but five digits, so it is rejected. Past 9999 only the value is
    // compared.
    if (number.toInt() != expected || (expected < 10000 && number.size() != 4))
        return QStringLiteral("ticket number %1 where %2 was expected")
            .arg(number, QString::number(expected).rightJustified(4, u'0'));
    const QStringView rest = text.mid(gap + 4);
    // Each of the six fields must then be exactly two digits, so "3" or " 3" fails in
    // twoDigitNumber.
    const auto fields = rest.split(QStringLiteral("  : "));
    if (fields.size() != kTicketSize)
        return QStringLiteral("%1 numbers where 6 were expected, joined by \"  : \"").arg(fields.size());
    std::array<int, kTicketSize> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (!twoDigitNumber(fields[static_cast<qsizetype>(i)], numbers[i]))
            return QStringLiteral("\"%1\" is not a two-digit number").arg(fields[static_cast<qsizetype>(i)]);
        if (numbers[i] < kLowestNumber || numbers[i] > kHighestNumber)
            return QStringLiteral("%1 is not a lotto number (1 to 45)").arg(numbers[i]);
    }
    // Sorting puts duplicates side by side for adjacent_find and stores the ticket ascending,
    // whatever order the line gave.
    std::sort(numbers.begin(), numbers.end());
    if (std::adjacent_find(numbers.begin(), numbers.end()) != numbers.end())
        return QStringLiteral("a number appears twice");
    for (std::size_t i = 0; i < numbers.size(); ++i)
        ticket[i] = static_cast<std::uint8_t>(numbers[i]);
    return {};
}

} // namespace

TicketFileContents readTicketFile(const QByteArray& bytes)
{
    TicketFileContents out;
    // Returns out by value with its tickets cleared, so a failed read never hands back part of the
    // tickets.
    auto fail = [&out](int line, const QString& why) {
        out.tickets.clear();
        out.errorLine = line;
        out.error = why;
        return out;
    };
    if (bytes.isEmpty())
        return fail(0, QStringLiteral("the file is empty (the window leaves an empty file when asked to save "
                                      "more than 10,000 tickets)"));

    // A file ending in CR LF leaves one empty piece after the last LF, which is dropped next. An
    // unterminated last line stays and fails the CR check.
    QList<QByteArray> lines = bytes.split('\n');
    // The last line ends the file with its line end.
    if (lines.back().isEmpty())
        lines.removeLast();
    const QString header = ticketFileHeader();
    const QString separator = ticketFileSeparator();
    // 0: a header comes next, 1: a separator, 2: tickets or a new header.
    int expecting = 0;
    int nextTicket = 1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNo = static_cast<int>(i + 1);
        QByteArray raw = lines[i];
        // The CR is checked on the raw bytes before decoding, so a line ending in LF alone fails
        // here.
        if (!raw.endsWith('\r'))
            return fail(lineNo, QStringLiteral("the line does not end with CR LF"));
        raw.chop(1);
        const std::optional<QString> decoded = lotto::fromCp949(raw);
        if (!decoded) {
            return fail(lineNo, isUtf8(raw) ? QStringLiteral("the text is UTF-8, not code page 949 (the window saves "
                                                             "in code page 949)")
                                            : QStringLiteral("the bytes are not code page 949 text"));
        }
        const QString& line = *decoded;
        // Requiring two characters keeps a lone quote from counting as both the opening and the
        // closing quote.
        if (line.size() < 2 || !line.startsWith(u'"') || !line.endsWith(u'"'))
            return fail(lineNo, QStringLiteral("the line is not in double quotes"));
        const QStringView text = QStringView(line).mid(1, line.size() - 2);
        if (text == header) {
            // A header may open the file or follow a block that has at least one ticket. For
            // example, header, separator, header reaches this with expecting 2 and nextTicket 1,
            // and fails.
            if (expecting == 1 || (expecting == 2 && nextTicket == 1))
                return fail(lineNo, QStringLiteral("a header where tickets were expected"));
            ++out.blocks;
            expecting = 1;
            nextTicket = 1;
            continue;
        }
        if (expecting == 0) {
            // A header read as UTF-8 would have become mojibake above: say so.
            if (isUtf8(raw) && QString::fromUtf8(raw) != line)
                return fail(lineNo, QStringLiteral("the text is UTF-8, not code page 949 (the window saves in code page 949)"));
            return fail(lineNo, QStringLiteral("the file does not start with the header of a saved ticket file"));
        }
        if (expecting == 1) {
            if (text != separator)
                return fail(lineNo, QStringLiteral("expected the line of 32 hyphens under the header"));
            expecting = 2;
            continue;
        }
        // Ticket numbers restart at 1 in each block, following the reset at the header.
        Ticket ticket{};
        const QString why = readTicketLine(text, nextTicket, ticket);
        if (!why.isEmpty())
            return fail(lineNo, why);
        out.tickets.push_back(ticket);
        ++nextTicket;
    }
    if (expecting != 2 || nextTicket == 1)
        return fail(static_cast<int>(lines.size()), QStringLiteral("a header with no tickets under it"));
    return out;
}

TicketFileContents readTicketFile(const QString& path)
{
    QFile file(path);
    // errorLine stays 0 because the error concerns the whole file.
    if (!file.open(QIODevice::ReadOnly)) {
        TicketFileContents out;
        out.error = QStringLiteral("cannot open the file: %1").arg(file.errorString());
        return out;
    }
    return readTicketFile(file.readAll());
}

} // namespace bulk
