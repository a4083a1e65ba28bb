// The animated automatic picks: one game (modes 0..4) and all five (mode 7).

#include "tests/SlipSupport.h"

#include <functional>
#include <vector>

namespace {

using slip_support::captionsOf;
using slip_support::cellOf;
using slip_support::FixedFractions;
using slip_support::gameRulesHold;
using slip_support::runToEnd;
using testing_support::FormTest;

// Gathers the Tag of each number cell of the game in number order, 1 to 45, through cellOf, so a
// flash can be checked to leave every cell's tag as it was.
QStringList tagsOf(const Lotto& form, int game)
{
    QStringList out;
    for (int n = 1; n <= 45; ++n)
        out << form.imgNum[cellOf(game, n)].Tag();
    return out;
}

// Indexes imgNum directly as game * 45 + offset, not through cellOf, and lists each offset 0 to 44
// whose cell shows a picture, which is the ticked cell.
std::vector<int> tickedOffsets(const Lotto& form, int game)
{
    std::vector<int> out;
    for (int o = 0; o < 45; ++o) {
        if (form.imgNum[game * 45 + o].hasPicture())
            out.push_back(o);
    }
    return out;
}

// A picked game: six ascending numbers, their cells chosen and ticked, no other cell.
::testing::AssertionResult pickedGame(const Lotto& form, int game)
{
    // Each caption must be a plain integer that rt::Str gives back unchanged, so empty or padded
    // captions fail. Each must also be above the one before it and at most 45. Since last starts
    // at 0, a 0 fails too. For "3","3" the second fails because 3 <= 3. The remaining cell checks
    // go to gameRulesHold.
    const QStringList shown = captionsOf(form, game);
    int last = 0;
    for (const QString& c : shown) {
        const int n = c.toInt();
        if (rt::Str(n) != c || n <= last || n > 45)
            return ::testing::AssertionFailure() << "game " << game << ": " << shown.join(',').toStdString();
        last = n;
    }
    return gameRulesHold(form, game);
}

using AutoPick = FormTest;

TEST_F(AutoPick, SelectAllStartsModeSevenFromTickZeroHidingNothing)
{
    // The counter is set to "1" beforehand, so the check on "0" proves the all-games start resets
    // it.
    form.sTmr.setTag(QStringLiteral("1"));
    form.BtnSelectAll_Click();
    EXPECT_EQ(form.btnAuto[0].Tag(), "7");
    EXPECT_EQ(form.sTmr.Tag(), "0");
    EXPECT_TRUE(form.sTmr.Enabled());
    // Unlike the live draw, the all-games pick leaves all four draw buttons shown.
    EXPECT_TRUE(form.BtnSelectAll.Visible());
    EXPECT_TRUE(form.BtnSelect.Visible());
    EXPECT_TRUE(form.BtnSimul.Visible());
    EXPECT_TRUE(form.BtnNotice.Visible());
}

// The auto button keeps the counter, so the flash lasts as long as the last
// animation left room for; one still running ends first, so that is always
// a whole flash.
TEST_F(AutoPick, SingleGameFlashLengthDependsOnWhereTheCounterStands)
{
    struct Case {
        const char* before;
        std::function<void()> setUp;
        int flashTicks;
    };
    const Case cases[] = {
        {"start-up", [] {}, 11},
        {"finished all-games pick",
         [this] {
             form.BtnSelectAll_Click();
             runToEnd(form);
         },
         10},
        {"all-games pick under way",
         [this] {
             form.BtnSelectAll_Click();
             for (int i = 0; i < 5; ++i)
                 form.sTmr_Timer();
         },
         10},
    };
    // The cases share one form in order, so each setUp starts from what the case before it left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        c.setUp();
        form.btnAuto_Click(3);
        const QStringList captions = captionsOf(form, 3);
        const QStringList tags = tagsOf(form, 3);

        // For flashTicks ticks the timer stays on, exactly one cell of game 3 is ticked, and the
        // game's captions and tags stay put. The tick after that ends the pick.
        for (int i = 0; i < c.flashTicks; ++i) {
            form.sTmr_Timer();
            ASSERT_TRUE(form.sTmr.Enabled()) << "flash tick " << i;
            EXPECT_EQ(tickedOffsets(form, 3).size(), 1u);
            EXPECT_EQ(captionsOf(form, 3), captions);
            EXPECT_EQ(tagsOf(form, 3), tags);
        }
        form.sTmr_Timer();
        EXPECT_FALSE(form.sTmr.Enabled());
        EXPECT_TRUE(pickedGame(form, 3));
        EXPECT_EQ(form.sTmr.Tag(), "1");
        EXPECT_EQ(form.btnAuto[0].Tag(), "3");
    }
}

TEST_F(AutoPick, SingleGamePickReplacesOnlyItsGame)
{
    // Game 2 is filled by hand with 7, 14, ... 42. Game 0 gets 44 and then 2, and its captions
    // keep that click order.
    for (int n = 1; n <= 6; ++n)
        form.imgNum_Click(static_cast<short>(cellOf(2, n * 7)));
    for (int n : {44, 2})
        form.imgNum_Click(static_cast<short>(cellOf(0, n)));

    form.btnAuto_Click(2);
    runToEnd(form);

    EXPECT_TRUE(pickedGame(form, 2));
    EXPECT_EQ(captionsOf(form, 0), (QStringList{"44", "2", "", "", "", ""}));
    EXPECT_EQ(form.imgNum[cellOf(0, 44)].Tag(), "1");
    EXPECT_EQ(form.imgNum[cellOf(0, 2)].Tag(), "1");
    // After a single pick, arrPick[0..5] mirrors game 2's slots lblNum[12..17] and arrPick[6] is
    // 0.
    for (int s = 0; s < 6; ++s)
        EXPECT_EQ(rt::Str(form.arrPick[s]), form.lblNum[12 + s].Caption());
    EXPECT_EQ(form.arrPick[6], 0);
}

// The last draw, if shown, had winners 10, 3, 30, 1, 2, 5 and bonus 20. A
// single game picks 10, 20, 30, 40, 44, 45; the all-games pick draws every
// game from the draw's own seven numbers, so each game holds the bonus or a
// winner in its place.
TEST_F(AutoPick, PicksMarkWinnersOfTheLastLiveDrawButNotTheBonus)
{
    struct Case {
        const char* name;
        bool allGames;
        bool drawShown;
    };
    const Case cases[] = {
        {"single, no draw", false, false},
        {"single, after draw", false, true},
        {"all, no draw", true, false},
        {"all, after draw", true, true},
    };
    const QStringList draw = {"10", "3", "30", "1", "2", "5", "20"};
    const QStringList winners = draw.mid(0, 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Kept for the whole case, these values steer the pick. For a single game they give the
        // captions checked on the next lines.
        FixedFractions fixed = c.allGames ? FixedFractions{10, 3, 30, 1, 2, 5, 20}
                                          : FixedFractions{10, 20, 30, 40, 44, 45};
        for (int k = 0; k < 7; ++k)
            form.lblSelected[k].setCaption(c.drawShown ? draw[k] : QString());
        // All 30 labels start yellow and bold, so the checks below prove a pick clears the marks
        // of every game, not only the picked one.
        for (auto& l : form.lblNum) { // marks of an earlier draw
            l.setForeColor(platform::colors::kYellow);
            l.setFontBold(true);
        }

        if (c.allGames)
            form.BtnSelectAll_Click();
        else
            form.btnAuto_Click(1);
        runToEnd(form);

        if (!c.allGames) {
            EXPECT_EQ(captionsOf(form, 1), (QStringList{"10", "20", "30", "40", "44", "45"}));
        }
        for (int i = 0; i < 30; ++i) {
            const auto& l = form.lblNum[i];
            // i / 6 == 1 selects labels 6 to 11, game 1's slots.
            const bool picked = c.allGames || i / 6 == 1;
            const bool marked = picked && c.drawShown && winners.contains(l.Caption());
            EXPECT_EQ(l.FontBold(), marked) << "label " << i << " " << l.Caption().toStdString();
            EXPECT_EQ(l.ForeColor(), marked ? platform::colors::kYellow : platform::colors::kWhite)
                << "label " << i;
        }
    }
}

TEST_F(AutoPick, AllGamesFlashesItsPatternThenFillsEveryGame)
{
    // Game 2's hand choices must survive the flashing of the first run unchanged.
    for (int n : {5, 6, 7})
        form.imgNum_Click(static_cast<short>(cellOf(2, n)));
    const QStringList captions = captionsOf(form, 2);
    const QStringList tags = tagsOf(form, 2);

    // Ten runs, because the picks vary and every run must still give five different games.
    for (int run = 0; run < 10; ++run) {
        SCOPED_TRACE(run);
        form.BtnSelectAll_Click();
        for (int t = 0; t <= 15; ++t) {
            form.sTmr_Timer();
            ASSERT_TRUE(form.sTmr.Enabled()) << "tick " << t;
            const auto first = tickedOffsets(form, 0);
            ASSERT_EQ(first.size(), 1u);
            // Offset 44 is never the one ticked in game 0.
            EXPECT_NE(first[0], 44) << "game 0 never flashes 45";
            for (int j = 1; j < 5; ++j) {
                // Game j shows a tick only where x * (j + 1) lands in its own range.
                const auto ticked = tickedOffsets(form, j);
                ASSERT_LE(ticked.size(), 1u);
                for (int o : ticked) {
                    const int i = j * 45 + o;
                    // For example j = 2, offset 6 gives i = 96: 96 % 3 == 0 and 96 / 3 = 32, which
                    // is within 43.
                    EXPECT_EQ(i % (j + 1), 0) << "game " << j << " offset " << o;
                    EXPECT_LE(i / (j + 1), 43) << "game " << j << " offset " << o;
                }
            }
            // Only the first run checks game 2 unchanged, because each finished run overwrites
            // every game.
            if (run == 0) {
                EXPECT_EQ(captionsOf(form, 2), captions);
                EXPECT_EQ(tagsOf(form, 2), tags);
            }
        }
        form.sTmr_Timer();
        ASSERT_FALSE(form.sTmr.Enabled());
        std::set<QStringList> games;
        for (int g = 0; g < 5; ++g) {
            EXPECT_TRUE(pickedGame(form, g));
            games.insert(captionsOf(form, g));
        }
        EXPECT_EQ(games.size(), 5u) << "every game gets its own pick";
        // At the end arrPick mirrors the last game's slots, lblNum[24..29].
        for (int s = 0; s < 6; ++s)
            EXPECT_EQ(rt::Str(form.arrPick[s]), form.lblNum[24 + s].Caption());
        EXPECT_EQ(form.sTmr.Tag(), "1");
        EXPECT_EQ(form.btnAuto[0].Tag(), "7");
    }
}

} // namespace
