// A click on a winning ticket shows its matches on the balls and the tally board.

#include "tests/Support.h"

#include <vector>

namespace {

using platform::OleColor;
namespace colors = platform::colors;

class ResultListTest : public testing_support::FormTest {
protected:
    // Tickets 1 and 2 lose, 3 is a fifth prize, 4 a first: the rows of the
    // result list are then "4" (first) and "3" (fifth).
    ResultListTest()
    {
        // Against the balls 9, 19, 29, 33, 39, 41 with bonus 7, ticket 3 shares 9, 19 and 29, and
        // ticket 4 shares all six.
        const std::vector<QString> tickets = {
            QStringLiteral("1#2#20#30#40#45#"), QStringLiteral("10#11#12#13#14#15#"),
            QStringLiteral("9#19#29#30#31#32#"), QStringLiteral("9#19#29#33#39#41#")};
        for (std::size_t k = 0; k < tickets.size(); ++k) {
            form.arrTicket[k] = tickets[k];
            form.LstSpin.ListItems.Add().setText(rt::Str(static_cast<int>(k + 1)));
        }
        const QStringList balls{"9", "19", "29", "33", "39", "41", "7"};
        for (int i = 0; i < 7; ++i)
            form.lblBall[i].setCaption(balls[i]);
        // The bonus ball gets a colour that the clicks must leave untouched, as checked later.
        form.lblBall[6].setForeColor(colors::kSysWindow);
        // Evaluates the tickets against the ball captions and fills the result list, first prize
        // first.
        form.SelectOver_Click();
    }

    void click(int row)
    {
        // Selects a row by its 1-based list index before the click handler reads the selection.
        form.LstResult.select(row);
        form.LstResult_Click();
    }

    // Which main balls are lit, as their captions; a ball lit only in part fails.
    QStringList litBalls() const
    {
        QStringList lit;
        for (int i = 0; i < 6; ++i) {
            const auto& b = form.lblBall[i];
            // A ball counts as lit only when its colour, boldness and size all agree, and any mix
            // of the two looks raises a failure here.
            const bool yellow = b.ForeColor() == colors::kYellow;
            EXPECT_EQ(b.FontBold(), yellow) << i;
            EXPECT_EQ(b.FontSize(), yellow ? 10.0f : 9.0f) << i;
            EXPECT_EQ(b.ForeColor(), yellow ? colors::kYellow : colors::kWhite) << i;
            if (yellow)
                lit << b.Caption();
        }
        return lit;
    }

    std::vector<int> markedNumbers() const
    {
        std::vector<int> marked;
        // Every tally button must be either light orange or light grey. The marking covers all six
        // numbers of the clicked ticket, not only the matched ones.
        for (int i = 0; i < 45; ++i) {
            const OleColor c = form.NumUp[i].BackColor();
            if (c == colors::kLightOrange)
                marked.push_back(i + 1);
            else
                EXPECT_EQ(c, colors::kLightGrey) << i;
        }
        return marked;
    }
};

TEST_F(ResultListTest, FifthPrizeRowLightsItsThreeBallsAndSixNumbers)
{
    ASSERT_EQ(form.LstResult.ListItems.Item(2).Text(), "3");
    click(2);

    EXPECT_EQ(litBalls(), (QStringList{"9", "19", "29"}));
    EXPECT_EQ(markedNumbers(), (std::vector<int>{9, 19, 29, 30, 31, 32}));
}

TEST_F(ResultListTest, FirstPrizeRowLightsEveryMainBallButNotTheBonus)
{
    // Clicking the fifth-prize row first shows that the first-prize click clears earlier
    // highlights.
    click(2);
    click(1);

    EXPECT_EQ(litBalls().size(), 6);
    EXPECT_EQ(markedNumbers(), (std::vector<int>{9, 19, 29, 33, 39, 41}));
    EXPECT_EQ(form.lblBall[6].ForeColor(), colors::kSysWindow);
    EXPECT_FALSE(form.lblBall[6].FontBold());
}

TEST_F(ResultListTest, EmptyBallsResetEverythingAndLightNothing)
{
    click(1);
    // With one ball caption blank, the next click resets the balls and the tally and lights
    // nothing.
    form.lblBall[2].setCaption(QString());

    click(2);

    EXPECT_TRUE(litBalls().isEmpty());
    EXPECT_TRUE(markedNumbers().empty());
}

TEST_F(ResultListTest, EmptyListLeavesTheHighlightsAlone)
{
    click(1);
    form.LstResult.ListItems.Clear();

    // With no rows the click changes nothing, so the first-prize highlights remain.
    form.LstResult_Click();

    EXPECT_EQ(litBalls().size(), 6);
    EXPECT_EQ(markedNumbers().size(), 6u);
}

} // namespace
