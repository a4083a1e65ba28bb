/*
 * Checks the runtime helpers the form relies on: a replaceable random source and the number
 * drawing built on it, number rounding and parsing, text formatting and splitting, and code page
 * 949 output lines. Where a test installs a source with setRandomSource, it detaches it with
 * nullptr afterwards. The remaining checks are tables of inputs against expected results.
 */
#include "app/platform/Runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

TEST(Random, FractionsStayBelowOneAndNumbersWithinOneToFortyFive)
{
    // The cases agree with floor(r × 45) + 1: 0.5 gives 22.5, floored to 22, plus one makes 23.
    // Exactly 44/45 gives 45, and the float just below it gives 44.
    struct Case {
        float r;
        int number;
    } const cases[] = {
        {0.0f, 1},
        {std::nextafter(1.0f, 0.0f), 45},  // the largest float below 1
        {44.0f / 45.0f, 45},
        {std::nextafter(44.0f / 45.0f, 0.0f), 44},
        {0.5f, 23},
    };
    for (const auto& c : cases) {
        // A scripted source that holds a single fraction.
        rt::SequenceRandom fixed({c.r});
        rt::setRandomSource(&fixed);
        EXPECT_EQ(rt::randomNumber(45), c.number) << "r = " << c.r;
        rt::setRandomSource(nullptr);
    }

    // All 200,000 draws from seed 7 must lie in [0, 1) and come within 0.001 of both ends.
    rt::SeededRandom random(7);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 200000; ++i) {
        const float r = random.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

TEST(Random, SeededStreamsRepeatAndClockReseedsWithinOneTickDiffer)
{
    // Seeded streams repeat, reseeds included, and a reseed starts a new stream.
    rt::SeededRandom a(42), b(42);
    // Both streams reseed at draw 50 and must still agree, so a seeded stream's reseed is
    // reproducible too.
    for (int i = 0; i < 100; ++i) {
        if (i == 50) {
            a.reseed();
            b.reseed();
        }
        ASSERT_EQ(a.next(), b.next()) << "draw " << i;
    }
    rt::SeededRandom c(42), d(42);
    // Reseeding d before it draws must start a new stream, so fewer than 5 of its 100 draws may
    // match c's.
    d.reseed();
    int same = 0;
    for (int i = 0; i < 100; ++i)
        same += c.next() == d.next();
    EXPECT_LT(same, 5);

    // Five reseeds in a row, as the all-games pick does within one tick.
    rt::ClockSeededRandom random;
    std::set<std::vector<float>> streams;
    for (int i = 0; i < 5; ++i) {
        random.reseed();
        std::vector<float> head;
        for (int k = 0; k < 6; ++k)
            head.push_back(random.next());
        streams.insert(head);
    }
    EXPECT_EQ(streams.size(), 5u);
}

// Int floors, so -2.5 becomes -3, not -2.
TEST(Numbers, IntRoundsTowardsMinusInfinity)
{
    EXPECT_EQ(rt::Int(2.5), 2);
    EXPECT_EQ(rt::Int(-2.5), -3);
    EXPECT_EQ(rt::Int(44.999), 44);
    EXPECT_EQ(rt::Int(7), 7);
}

TEST(Numbers, WhatReadsAsANumber)
{
    // Surrounding spaces, signs, a bare leading or trailing point and exponents all read as
    // numeric. nan, inf, a hex prefix, grouping commas, inner spaces and 1e999, beyond double
    // range, do not.
    struct Case {
        const char* text;
        bool numeric;
    } const cases[] = {
        {"100", true},    {" 100 ", true},  {"-5", true},    {"+5", true},    {"2.5", true},
        {".5", true},     {"5.", true},     {"1e10", true},  {"1E-3", true},  {"03", true},
        {"", false},      {"   ", false},   {"abc", false},  {"12a", false},  {"nan", false},
        {"inf", false},   {"-", false},     {".", false},    {"1e", false},   {"1,000", false},
        {"&H10", false},  {"1e999", false}, {"1 2", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::IsNumeric(QString::fromUtf8(c.text)), c.numeric) << '"' << c.text << '"';
}

TEST(Numbers, TextToIntegerRoundsHalvesToEvenAndReportsOverflow)
{
    // toLong rounds halves to even (2.5 → 2, 3.5 → 4, -2.5 → -2) and gives nullopt for text
    // outside 32 bits or not numeric.
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    } const cases[] = {
        {"2.5", 2},          {"3.5", 4},     {"-2.5", -2},          {"03", 3},
        {"100000", 100000},  {"2.4", 2},     {"2147483647", 2147483647},
        {"2147483648", std::nullopt},        {"1e10", std::nullopt}, {"-1e10", std::nullopt},
        {"letters", std::nullopt},           {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::toLong(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';

    EXPECT_EQ(rt::toInteger(QStringLiteral("32767")), std::optional<std::int16_t>(32767));
    EXPECT_EQ(rt::toInteger(QStringLiteral("32768")), std::nullopt);
    EXPECT_EQ(rt::toDouble(QStringLiteral("1e10")), 1e10);
    EXPECT_EQ(rt::toDouble(QStringLiteral("inf")), std::nullopt);
}

TEST(Numbers, ValueOfProgramWrittenText)
{
    // Val of empty text is 0, and leading zeros and trailing spaces are ignored.
    EXPECT_EQ(rt::Val(QString()), 0);
    EXPECT_EQ(rt::Val(QStringLiteral("12")), 12);
    EXPECT_EQ(rt::Val(QStringLiteral("01")), 1);
    EXPECT_EQ(rt::Val(QStringLiteral("7 ")), 7);
    EXPECT_EQ(rt::ValInt(QStringLiteral("44")), 44);
    EXPECT_EQ(rt::ValInt(QString()), 0);
}

TEST(Text, NumberToText)
{
    // Str writes a whole double without a decimal point.
    EXPECT_EQ(rt::Str(7), "7");
    EXPECT_EQ(rt::Str(-2000), "-2000");
    EXPECT_EQ(rt::Str(5.0), "5");
    EXPECT_EQ(rt::Str(2.5), "2.5");
}

TEST(Text, FormatPatterns)
{
    // A '0' pads to its width but never truncates, as 10000 with "0000" shows, and '#0' rounds to
    // a whole number, 49.8 → 50. 60 * 1.66f is multiplied in float before widening and still
    // formats as 100. The comma pattern groups thousands and keeps the sign in front.
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    } const cases[] = {
        {3, "00", "03"},
        {45, "00", "45"},
        {7, "0000", "0007"},
        {10000, "0000", "10000"},
        {0, "#0", "0"},
        {49.8, "#0", "50"},
        {double(60 * 1.66f), "#0", "100"},
        {14, "#0.0", "14.0"},
        {double(70 * 1.4f), "#0.0", "98.0"},
        {10000, "###,###,###,##0", "10,000"},
        {200000000, "###,###,###,##0", "200,000,000"},
        {-2000, "###,###,###,##0", "-2,000"},
        {0, "###,###,###,##0", "0"},
        {999, "###,###,###,##0", "999"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.text))
            << c.value << " with " << c.pattern;
}

TEST(Text, FormatDateAndTime)
{
    const QDateTime morning(QDate(2026, 1, 3), QTime(9, 5));
    // In these patterns "mm" is the month and "hhmm" is hours and minutes, each padded to two
    // digits.
    EXPECT_EQ(rt::Format(morning, QStringLiteral("mmdd")), "0103");
    EXPECT_EQ(rt::Format(morning, QStringLiteral("hhmm")), "0905");
    const QDateTime afternoon(QDate(2026, 4, 12), QTime(15, 30));
    EXPECT_EQ(rt::Format(afternoon, QStringLiteral("mmdd")) + rt::Format(afternoon, QStringLiteral("hhmm")),
              "04121530");
}

TEST(Text, SplitKeepsAnEmptyLastField)
{
    // A trailing separator yields an empty last field, and a multi-character separator is matched
    // as a whole.
    EXPECT_EQ(rt::Split(QStringLiteral("3#12#18#25#33#41#"), QStringLiteral("#")),
              QStringList({"3", "12", "18", "25", "33", "41", ""}));
    EXPECT_EQ(rt::Split(QStringLiteral("03   04   "), QStringLiteral("   ")),
              QStringList({"03", "04", ""}));
}

TEST(Text, QuotedLineInCodePage949)
{
    // The line is the text encoded in code page 949, wrapped in double quotes and ended with CR
    // LF.
    const QByteArray line = rt::quotedLine(QStringLiteral(" 회                번  호"));
    const QByteArray expected = QByteArray("\" \xC8\xB8") + QByteArray(16, ' ')
        + QByteArray("\xB9\xF8  \xC8\xA3\"\r\n");
    EXPECT_EQ(line, expected);
    // mid(1, size - 4) drops the opening quote and the closing quote with its CR LF, and decoding
    // the bytes left gives back the original text.
    EXPECT_EQ(rt::fromCp949(line.mid(1, line.size() - 4)), QStringLiteral(" 회                번  호"));
}

} // namespace
