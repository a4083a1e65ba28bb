// The animation timer's draws: the live draw of the slip (mode 5) and the
// ball draw for the bought tickets (mode 6), and what happens when another
// animation is started while one of them runs.

#include "tests/SlipSupport.h"

#include <algorithm>
#include <set>

namespace {

using slip_support::captionsOf;
using slip_support::cellOf;
using slip_support::FixedFractions;
using slip_support::runToEnd;
using slip_support::startBallDraw;
using testing_support::FormTest;

// The draw buttons the live draw hides while it runs.
bool drawButtonsShown(const Lotto& form)
{
    // Needs all four shown, while drawButtonsHidden needs all four hidden. A mixed state fails
    // both.
    return form.BtnSelectAll.Visible() && form.BtnSelect.Visible() && form.BtnSimul.Visible()
           && form.BtnNotice.Visible();
}
bool drawButtonsHidden(const Lotto& form)
{
    return !form.BtnSelectAll.Visible() && !form.BtnSelect.Visible() && !form.BtnSimul.Visible()
           && !form.BtnNotice.Visible();
}

class DrawTimer : public FormTest {
protected:
    // Goes through cellOf, so number is 1 to 45 within the game.
    void choose(int game, int number) { form.imgNum_Click(static_cast<short>(cellOf(game, number))); }
};

TEST_F(DrawTimer, LiveDrawStartClearsLastDrawAndHidesButtons)
{
    // An earlier draw's caption, a marked label and counter "1" are left in place, and all must be
    // cleared by the start.
    form.lblSelected[2].setCaption(QStringLiteral("5"));
    form.lblNum[3].setForeColor(platform::colors::kYellow);
    form.lblNum[3].setFontBold(true);
    form.sTmr.setTag(QStringLiteral("1"));

    form.BtnSelect_Click();

    for (const auto& l : form.lblSelected)
        EXPECT_EQ(l.Caption(), QString());
    EXPECT_EQ(form.lblNum[3].ForeColor(), platform::colors::kWhite);
    EXPECT_FALSE(form.lblNum[3].FontBold());
    EXPECT_TRUE(drawButtonsHidden(form));
    EXPECT_TRUE(form.Progress1.Visible());
    EXPECT_EQ(form.Progress1.Value(), 0.0f);
    EXPECT_EQ(form.btnAuto[0].Tag(), "5");
    EXPECT_EQ(form.sTmr.Tag(), "0");
    EXPECT_TRUE(form.sTmr.Enabled());
}

TEST_F(DrawTimer, LiveDrawPercentFollowsTicks)
{
    struct Step {
        int t;
        float value;
        const char* text;
    };
    // Each tick after the first adds 1.66, so after ticks 0 to 30 the value is 30 × 1.66 = 49.8,
    // shown as "50 %". Likewise 1.66 shows as "2 %" and 99.6 as "100 %".
    const Step steps[] = {{0, 0.0f, "0 %"}, {1, 1.66f, "2 %"}, {30, 49.8f, "50 %"}, {60, 99.6f, "100 %"}};
    form.BtnSelect_Click();
    int t = 0;
    for (const Step& s : steps) {
        // t carries over between steps, so no tick runs twice.
        for (; t <= s.t; ++t)
            form.sTmr_Timer();
        EXPECT_FLOAT_EQ(form.Progress1.Value(), s.value) << "tick " << s.t;
        EXPECT_EQ(form.Label2.Caption(), s.text) << "tick " << s.t;
    }
}

TEST_F(DrawTimer, LiveDrawRevealsSevenDistinctNumbersOnSchedule)
{
    // Label k settles on arrPick[k] at tick 29 + 5k. Before that it shows a rolling number from 1
    // to 45, and nothing at tick 0.
    const int revealAt[7] = {29, 34, 39, 44, 49, 54, 59};
    form.BtnSelect_Click();

    // The timer must still be on before each of the 61 ticks, 0 to 60, and off after the last.
    for (int t = 0; t <= 60; ++t) {
        ASSERT_TRUE(form.sTmr.Enabled()) << "stopped before tick " << t;
        form.sTmr_Timer();
        for (int k = 0; k < 7; ++k) {
            const QString shown = form.lblSelected[k].Caption();
            if (t == 0) {
                EXPECT_EQ(shown, QString());
            } else if (t >= revealAt[k]) {
                EXPECT_EQ(shown, rt::Str(form.arrPick[k])) << "tick " << t << " label " << k;
            } else {
                EXPECT_TRUE(shown.toInt() >= 1 && shown.toInt() <= 45) << shown.toStdString();
            }
        }
    }

    std::set<int> revealed;
    for (const auto& l : form.lblSelected)
        revealed.insert(l.Caption().toInt());
    EXPECT_EQ(revealed.size(), 7u);
    EXPECT_GE(*revealed.begin(), 1);
    EXPECT_LE(*revealed.rbegin(), 45);

    EXPECT_FALSE(form.sTmr.Enabled());
    EXPECT_EQ(form.sTmr.Tag(), "1");
    EXPECT_EQ(form.btnAuto[0].Tag(), "5");
    EXPECT_FALSE(form.Progress1.Visible());
    EXPECT_TRUE(drawButtonsShown(form));
}

TEST_F(DrawTimer, LiveDrawMarksSixWinnersInEveryGameButNeverTheBonus)
{
    // The draw becomes 1 to 7 for the whole test. Game 0 (1, 7, 20) gets only 1 marked, because 7
    // is the bonus. Game 2, holding only 7, gets nothing.
    FixedFractions fixed{1, 2, 3, 4, 5, 6, 7}; // winners 1..6, bonus 7
    for (int n : {1, 7, 20})
        choose(0, n);
    for (int n : {2, 1})
        choose(3, n);
    choose(2, 7);

    form.BtnSelect_Click();
    for (int t = 0; t <= 30; ++t)
        form.sTmr_Timer();
    choose(1, 3); // a game changed during the draw counts as it then stands
    // 31 ticks have run, so 30 remain, which makes 61 in all, as in the schedule test.
    EXPECT_EQ(runToEnd(form), 30);

    for (int k = 0; k < 7; ++k)
        ASSERT_EQ(form.lblSelected[k].Caption(), rt::Str(k + 1));
    // Labels 0 to 29 are the six slots of each of the five games.
    for (int i = 0; i < 30; ++i) {
        const auto& l = form.lblNum[i];
        const int n = l.Caption().toInt();
        const bool winner = n >= 1 && n <= 6;
        EXPECT_EQ(l.ForeColor(), winner ? platform::colors::kYellow : platform::colors::kWhite)
            << "label " << i << " " << l.Caption().toStdString();
        EXPECT_EQ(l.FontBold(), winner) << "label " << i;
    }
    EXPECT_TRUE(form.lblNum[0].FontBold());  // 1 in game 0
    EXPECT_TRUE(form.lblNum[6].FontBold());  // 3 in game 1
    EXPECT_TRUE(form.lblNum[18].FontBold()); // 2 in game 3
    EXPECT_TRUE(form.lblNum[19].FontBold()); // 1 in game 3
}

TEST_F(DrawTimer, BallDrawSlidesSortedBallsIntoTheTray)
{
    // Each ball starts at 4220. Ball s moves from tick 10s, ten steps of step[s]. For example,
    // ball 1 at tick 14 has made 14 + 1 - 10 = 5 moves, so it stands at 4220 - 362 × 5 = 2410.
    const float step[7] = {410, 362, 314, 266, 218, 170, 120};
    startBallDraw(form);

    for (int t = 0; t <= 70; ++t) {
        ASSERT_TRUE(form.sTmr.Enabled()) << "stopped before tick " << t;
        form.sTmr_Timer();
        for (int s = 0; s < 7; ++s) {
            const int moves = std::clamp(t + 1 - 10 * s, 0, 10);
            EXPECT_EQ(form.PicBall[s].Left(), 4220 - step[s] * moves) << "tick " << t << " ball " << s;
            EXPECT_FALSE(form.lblBall[s].Caption().isEmpty()) << "tick " << t << " ball " << s;
        }
        if (t == 10) {
            // 1.4 per tick: tick 10 gives 14.0, and the end, 70 × 1.4, gives 98 on Progress3 but
            // "100 %" on the label.
            EXPECT_EQ(form.Label1.Caption(), "14.0 %");
        }
    }

    const float expectedLeft[7] = {120, 600, 1080, 1560, 2040, 2520, 3020};
    std::set<int> numbers;
    for (int s = 0; s < 7; ++s) {
        EXPECT_EQ(form.PicBall[s].Left(), expectedLeft[s]);
        const int n = form.lblBall[s].Caption().toInt();
        EXPECT_TRUE(n >= 1 && n <= 45) << n;
        EXPECT_EQ(form.lblBall[s].Caption(), rt::Str(n));
        numbers.insert(n);
        // Only the six winning balls must ascend. Ball 6, the bonus, is left out, and so is
        // arrPick[6].
        if (s > 0 && s < 6) {
            EXPECT_LT(form.lblBall[s - 1].Caption().toInt(), n) << "ball " << s;
        }
        if (s < 6) {
            EXPECT_EQ(form.arrPick[s], n);
        }
    }
    EXPECT_EQ(numbers.size(), 7u);
    EXPECT_EQ(form.Label1.Caption(), "100 %");
    EXPECT_EQ(form.Progress3.Value(), 70.0f * 1.4f);
    EXPECT_FALSE(form.sTmr.Enabled());
    EXPECT_EQ(form.sTmr.Tag(), "1");
    EXPECT_EQ(form.btnAuto[0].Tag(), "6");
}

// The auto button of a game during the live draw: the game gets its numbers
// at once (sorted, as an automatic pick writes them, when it was empty or
// full), the draw goes on and marks them at its end.
TEST_F(DrawTimer, AutoDuringLiveDrawFillsTheGameAndTheDrawGoesOn)
{
    struct Case {
        int prefilled;
        bool sorted;
    };
    // A game that was empty or full comes out sorted. One with two hand choices keeps them in
    // place, so its order is not checked.
    const Case cases[] = {{0, true}, {6, true}, {2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefilled);
        // Cases share the form, so game 4 is cleared before each one.
        form.btnCancel_Click(4);
        for (int n = 1; n <= c.prefilled; ++n)
            choose(4, n);
        form.BtnSelect_Click();
        // 31 ticks leave the draw halfway through when the auto button is pressed.
        for (int t = 0; t <= 30; ++t)
            form.sTmr_Timer();
        const auto drawn = form.arrPick;

        form.btnAuto_Click(4);
        const QStringList picked = captionsOf(form, 4);
        EXPECT_FALSE(picked.contains(QString()));
        if (c.sorted) {
            for (int s = 1; s < 6; ++s)
                EXPECT_LT(picked[s - 1].toInt(), picked[s].toInt());
        }
        EXPECT_TRUE(slip_support::slipRulesHold(form));
        EXPECT_EQ(form.arrPick, drawn) << "the draw's numbers are not touched";

        EXPECT_EQ(runToEnd(form), 30);
        EXPECT_EQ(form.sTmr.Tag(), "1");
        EXPECT_EQ(form.btnAuto[0].Tag(), "5");
        EXPECT_FALSE(form.Progress1.Visible());
        EXPECT_TRUE(drawButtonsShown(form));
        for (int s = 0; s < 6; ++s) {
            // Only the first six drawn numbers are winners, and the marks in game 4's slots
            // lblNum[24..29] follow them.
            const auto winners = drawn.begin() + 6;
            const bool won = std::find(drawn.begin(), winners, picked[s].toInt()) != winners;
            EXPECT_EQ(form.lblNum[24 + s].FontBold(), won) << picked[s].toStdString();
        }
    }
}

// A start while the ball draw runs ends the draw first: the balls are all in
// the tray with the whole draw on them when the new animation begins.
TEST_F(DrawTimer, BallDrawCutShortEndsAtOnce)
{
    startBallDraw(form);
    // After 25 ticks, balls 0 and 1 have arrived and ball 2 has made 5 of its 10 moves.
    for (int t = 0; t <= 24; ++t)
        form.sTmr_Timer();
    // The all-games start must first finish the ball draw, with every ball in its final place and
    // a distinct, non-empty number.
    form.BtnSelectAll_Click();
    EXPECT_EQ(form.btnAuto[0].Tag(), "7");
    EXPECT_TRUE(form.sTmr.Enabled());

    constexpr float kPlaces[] = {120, 600, 1080, 1560, 2040, 2520, 3020};
    std::set<QString> balls;
    for (int s = 0; s < 7; ++s) {
        EXPECT_EQ(form.PicBall[s].Left(), kPlaces[s]);
        balls.insert(form.lblBall[s].Caption());
    }
    EXPECT_EQ(balls.size(), 7u);
    EXPECT_FALSE(balls.count(QString()));
    EXPECT_EQ(form.Label1.Caption(), "100 %");
}

} // namespace
