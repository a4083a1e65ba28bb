// A long random session on the slip: clicks on cells, labels, auto and
// cancel, starts of every animation and timer ticks in between. After every
// step the slip's rules must hold.

#include "tests/SlipSupport.h"

#include <map>
#include <random>

namespace {

using slip_support::slipRulesHold;
using slip_support::startBallDraw;
using slip_support::TickPictures;
using testing_support::FormTest;

using SlipSequence = FormTest;

TEST_F(SlipSequence, RandomSessionKeepsTheSlipRules)
{
    enum Action { Tick, Cell, Label, Cancel, Auto, LiveDraw, AllGames, BallDraw };
    // Ticks dominate so that animations often run to their end.
    std::discrete_distribution<int> pickAction({40, 15, 5, 2, 2, 1, 1, 1});
    const std::uint64_t seed = testing_support::testSeed(20240601);
    SCOPED_TRACE(testing_support::replayHint(seed));
    random.seed(seed);
    std::mt19937_64 rng(seed);
    auto below = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };

    std::map<QString, int> finished; // by mode
    for (int step = 0; step < 20000; ++step) {
        const int action = pickAction(rng);
        // The handlers are called whether or not their button is shown: a
        // superset of what a user can reach.
        switch (action) {
        case Tick:
            for (int n = 1 + below(8); n > 0 && form.sTmr.Enabled(); --n) {
                form.sTmr_Timer();
                if (!form.sTmr.Enabled())
                    ++finished[form.btnAuto[0].Tag()];
                ASSERT_TRUE(slipRulesHold(form, TickPictures::Ignored))
                    << "step " << step << " tick of mode " << form.btnAuto[0].Tag().toStdString();
            }
            break;
        case Cell:
            form.imgNum_Click(static_cast<short>(below(225)));
            break;
        case Label:
            form.lblNum_Click(static_cast<short>(below(30)));
            break;
        case Cancel:
            form.btnCancel_Click(static_cast<short>(below(5)));
            break;
        case Auto:
            form.btnAuto_Click(static_cast<short>(below(5)));
            break;
        case LiveDraw:
            form.BtnSelect_Click();
            break;
        case AllGames:
            form.BtnSelectAll_Click();
            break;
        case BallDraw:
            startBallDraw(form);
            break;
        }
        // Animations may be mid-flash here, so tick pictures are not held to the Tags.
        ASSERT_TRUE(slipRulesHold(form, TickPictures::Ignored)) << "step " << step << " action " << action;
    }

    // The session must have carried every kind of animation to its end.
    for (const char* mode : {"5", "6", "7"})
        EXPECT_GT(finished[QString::fromLatin1(mode)], 0) << "mode " << mode;
    int singleGame = 0;
    for (const char* mode : {"0", "1", "2", "3", "4"})
        singleGame += finished[QString::fromLatin1(mode)];
    EXPECT_GT(singleGame, 0);
}

} // namespace
