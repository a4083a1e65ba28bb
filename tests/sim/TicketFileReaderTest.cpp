// Reading back the file the window saves: the same tickets, and a clear
// answer, with its line, for every file that is not one.

#include "bulk/core/TicketFileFormat.h"
#include "bulk/core/TicketFileReader.h"
#include "core/CodePage949.h"

#include <gtest/gtest.h>

#include <QString>


#include <vector>

namespace {

// The header and separator lines as the window writes them to disk:
// 회 C8B8, 번 B9F8, 호 C8A3 in code page 949.
const QByteArray kHead = QByteArray::fromHex("22" "20c8b8" "20202020202020202020202020202020" "b9f8" "2020" "c8a3" "220d0a")
                         + '"' + QByteArray(32, '-') + "\"\r\n";

// Converts test text to code page 949 bytes by taking the conversion's value outright, so every
// string passed here is meant to be convertible.
QByteArray cp949(const QString& text) { return lotto::toCp949(text).value(); }

// Writes each number followed by '#', so {3, 12, 18, 25, 33, 41} becomes "3#12#18#25#33#41#", the
// text form handed to the block builder.
QString ticketText(const bulk::Ticket& t)
{
    QString s;
    for (const int n : t)
        s += QString::number(n) + u'#';
    return s;
}

// A block exactly as the window's save builds it.
QByteArray savedBlock(const std::vector<bulk::Ticket>& tickets)
{
    // The texts keep the vector's order, so a read-back can be compared with the original tickets
    // element by element.
    std::vector<QString> texts;
    for (const auto& t : tickets)
        texts.push_back(ticketText(t));
    return cp949(bulk::ticketFileBlock(texts));
}

// Generates n unfiltered tickets from an engine started at the given seed; each set in these tests
// gets its own seed.
std::vector<bulk::Ticket> someTickets(int n, std::uint64_t seed)
{
    bulk::Engine engine(seed);
    return bulk::TicketGenerator(bulk::TicketFilter{}).generate(n, engine);
}

TEST(TicketFileReader, ReadsBackWhatTheWindowSaved)
{
    const std::vector<bulk::Ticket> tickets = someTickets(10000, 1);
    const QByteArray bytes = savedBlock(tickets);
    // Confirms the writer produced the expected header first, so a failure further down points at
    // the reader rather than the writer.
    ASSERT_TRUE(bytes.startsWith(kHead));
    const bulk::TicketFileContents read = bulk::readTicketFile(bytes);
    // On failure, prints the reader's message together with the line it blamed.
    ASSERT_TRUE(read.ok()) << read.error.toStdString() << " at line " << read.errorLine;
    EXPECT_EQ(read.tickets, tickets);
    EXPECT_EQ(read.blocks, 1);
}

TEST(TicketFileReader, TwoSavesInOneMinuteGiveBothBlocks)
{
    const std::vector<bulk::Ticket> first = someTickets(3, 2), second = someTickets(5, 3);
    // The two saved blocks are simply concatenated, and each carries its own header and separator.
    const bulk::TicketFileContents read = bulk::readTicketFile(savedBlock(first) + savedBlock(second));
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.blocks, 2);
    // The expected result is the first block's tickets followed by the second's, in file order.
    std::vector<bulk::Ticket> both = first;
    both.insert(both.end(), second.begin(), second.end());
    EXPECT_EQ(read.tickets, both);
}

struct BadFile {
    const char* name;
    QByteArray bytes;
    int line;
    // Text the reader's error message must contain.
    const char* says;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class RefusedFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(RefusedFile, NamesTheLineAndTheFault)
{
    const BadFile& c = GetParam();
    const bulk::TicketFileContents read = bulk::readTicketFile(c.bytes);
    EXPECT_FALSE(read.ok());
    // A refused file must yield no tickets, not even the ones read before the fault.
    EXPECT_TRUE(read.tickets.empty());
    EXPECT_EQ(read.errorLine, c.line) << read.error.toStdString();
    // Matching a substring leaves the rest of the message's wording free to change.
    EXPECT_TRUE(read.error.contains(QLatin1String(c.says))) << read.error.toStdString();
}

// Wraps text in double quotes and ends it with CR LF, the form every saved line takes.
QByteArray line(const char* text) { return QByteArray("\"") + text + "\"\r\n"; }

// A valid first ticket line: number 0001, then six two-digit balls separated by "  : ".
const QByteArray kOne = line("0001    03  : 12  : 18  : 25  : 33  : 41");

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFile,
    ::testing::Values(
        BadFile{"empty", QByteArray(), 0, "empty"},
        BadFile{"utf8_instead_of_cp949",
                line(" 회                번  호") + line("--------------------------------") + kOne, 1, "UTF-8"},
        BadFile{"bytes_of_no_code_page", QByteArray("\"\xff\xfe\xff\"\r\n") + kOne, 1, "not code page 949"},
        BadFile{"no_header", kOne, 1, "header"},
        BadFile{"header_without_tickets", kHead, 2, "no tickets"},
        BadFile{"unquoted_ticket", kHead + "0001    03  : 12  : 18  : 25  : 33  : 41\r\n", 3, "double quotes"},
        BadFile{"lf_only", kHead + "\"0001    03  : 12  : 18  : 25  : 33  : 41\"\n", 3, "CR LF"},
        BadFile{"number_out_of_turn", kHead + kOne + line("0003    01  : 02  : 03  : 04  : 05  : 06"), 4,
                "ticket number 0003 where 0002"},
        BadFile{"ball_46", kHead + line("0001    03  : 12  : 18  : 25  : 33  : 46"), 3, "46 is not a lotto number"},
        BadFile{"ball_twice", kHead + line("0001    03  : 12  : 12  : 25  : 33  : 41"), 3, "twice"},
        BadFile{"five_balls", kHead + line("0001    03  : 12  : 18  : 25  : 33"), 3, "5 numbers"},
        BadFile{"letters", kHead + line("0001    03  : 1x  : 18  : 25  : 33  : 41"), 3, "two-digit"},
        BadFile{"separator_missing", kHead.left(kHead.indexOf('\n') + 1) + kOne, 2, "32 hyphens"},
        BadFile{"second_header_without_tickets", kHead + kOne + kHead, 5, "no tickets"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
