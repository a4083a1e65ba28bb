/*
 * Checks PastDrawText and readPastDraws. The text is 17 rounds of nine '#'-closed digit fields:
 * six numbers, then bonus, sum and average. The reader turns it into draws, newest first,
 * numbering them from 17 down by position. The tests check sample draws, stopping on broken input,
 * and the 17-draw cap.
 */
#include "history/core/PastDraws.h"

#include <QList>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

using history::PastDraw;
using history::PastDrawText;
using history::readPastDraws;

TEST(PastDrawsText, IsNineDigitFieldsPerRoundEachClosedByHash)
{
    const QStringView text(PastDrawText);
    EXPECT_EQ(text.size(), 467);
    // std::size counts the array's terminating null, hence the minus one.
    EXPECT_EQ(std::size(PastDrawText) - 1, 467u);
    ASSERT_TRUE(text.endsWith(u'#'));

    // Dropping the final '#' keeps split from adding an empty last field, leaving exactly 153
    // fields.
    const auto fields = text.chopped(1).split(u'#');
    ASSERT_EQ(fields.size(), 17 * 9);
    for (const auto& field : fields) {
        EXPECT_FALSE(field.isEmpty());
        EXPECT_TRUE(std::all_of(field.begin(), field.end(), [](QChar c) { return c.isDigit(); }))
            << field.toString().toStdString();
    }
}

TEST(PastDrawsReader, ReadsSeventeenRoundsNewestFirstAsStored)
{
    const auto draws = readPastDraws(PastDrawText);
    ASSERT_EQ(draws.size(), 17u);

    struct Case {
        int round;
        std::array<int, 6> numbers;
        const char* bonus;
        const char* sum;
        const char* average;
    } const cases[] = {
        {17, {3, 4, 9, 17, 32, 37}, "01", "102", "17"},
        {13, {22, 23, 25, 37, 38, 42}, "26", "197", "32"},  // entered sum, not 187
        {11, {1, 7, 36, 37, 41, 42}, "14", "164", "27"},
        {7, {2, 9, 16, 25, 26, 40}, "42", "118", "17"},     // entered average
        {1, {10, 23, 29, 33, 37, 40}, "16", "172", "29"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.round);
        // Index 0 is round 17, so round r sits at 17 - r. For example, round 1 is at index 16.
        const PastDraw& d = draws.at(static_cast<std::size_t>(17 - c.round));
        EXPECT_EQ(d.round, c.round);
        EXPECT_EQ(d.numbers, c.numbers);
        EXPECT_EQ(d.bonus, QLatin1String(c.bonus));
        EXPECT_EQ(d.sum, QLatin1String(c.sum));
        EXPECT_EQ(d.average, QLatin1String(c.average));
    }
    // Every draw is six distinct numbers in ascending order.
    for (const auto& d : draws)
        EXPECT_TRUE(std::adjacent_find(d.numbers.begin(), d.numbers.end(), std::greater_equal<>())
                    == d.numbers.end()) << d.round;
}

// A draw is kept once its six numbers and bonus are read: "ends after a bonus" keeps two, the
// second with an empty sum. A number outside 1 to 45, a letter or an empty field drops the draw in
// progress and ends reading. A null lastSum marks cases with no draw to inspect. In the first
// draw, 21 is 1+2+3+4+5+6.
TEST(PastDrawsReader, StopsWhereTheTextEndsOrGoesWrong)
{
    struct Case {
        const char* name;
        const char16_t* text;
        std::size_t draws;
        const char16_t* lastSum;
    } const cases[] = {
        {"empty", u"", 0, nullptr},
        {"ends after a bonus", u"1#2#3#4#5#6#07#21#3#8#9#10#11#12#13#14#", 2, u""},
        {"ends inside the numbers", u"1#2#3#4#5#6#07#21#3#8#9#10#", 1, u"21"},
        {"no closing hash", u"1#2#3#4#5#6#07#21#3", 1, u"21"},
        {"number 0", u"1#2#3#4#5#6#07#21#3#0#9#10#11#12#13#14#63#10#", 1, u"21"},
        {"number 46", u"1#2#3#4#5#6#07#21#3#8#9#10#11#12#46#14#63#10#", 1, u"21"},
        {"letter", u"1#2#3#4#5#6#07#21#3#8#9#x#11#12#13#14#63#10#", 1, u"21"},
        {"empty field", u"1#2#3#4#5#6#07#21#3#8##10#11#12#13#14#63#10#", 1, u"21"},
        {"long run of digits", u"00000000000000000000001#2#3#4#5#6#07#21#3#", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto draws = readPastDraws(QStringView(c.text));
        ASSERT_EQ(draws.size(), c.draws);
        if (c.lastSum) {
            EXPECT_EQ(draws.back().sum, QStringView(c.lastSum));
        }
    }
}

TEST(PastDrawsReader, ReadsNoMoreThanSeventeenRounds)
{
    // Thirty-four rounds of valid text still give 17 draws. The last draw is round 1, so the
    // surplus is ignored rather than renumbered.
    const QString twice = QStringView(PastDrawText).toString().repeated(2);
    const auto draws = readPastDraws(twice);
    ASSERT_EQ(draws.size(), 17u);
    EXPECT_EQ(draws.back().round, 1);
}

} // namespace
