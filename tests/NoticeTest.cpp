// The joke notice: started and stopped by its button, three passes from right
// to left, paused by the side panel and the idle timer it leaves behind.

#include "tests/Support.h"

#include <QTimer>

#include <cmath>

using testing_support::FormTest;

namespace {

// Fixture that drives the notice and side-panel timers by calling their tick handlers directly.
class NoticeTest : public FormTest {
protected:
    // Ticks until the timer stops itself; how many ticks each pass took.
    std::vector<int> ticksPerPass()
    {
        std::vector<int> passes;
        int ticks = 0;
        // The guard stops the loop after 100000 ticks in case the timer never disables itself.
        for (int guard = 0; form.NoticeTmr.Enabled() && guard < 100000; ++guard) {
            // The tag holds the pass number, so a change of tag marks the end of a pass.
            const QString pass = form.lblNotice.Tag();
            form.NoticeTmr_Timer();
            ++ticks;
            if (form.lblNotice.Tag() != pass) {
                passes.push_back(ticks);
                ticks = 0;
            }
        }
        return passes;
    }
    // Ticks a pass takes from `left`: 20 twips a tick until the text is out on the left.
    int expectedTicks(float left)
    {
        const int width = static_cast<int>(std::lround(form.lblNotice.Width()));
        // A pass from 8880 with width W takes ceil((8880 + W) / 20) ticks, one 20-twip step each.
        return static_cast<int>(std::ceil((left + width) / 20.0));
    }
    void raisePanel()
    {
        form.BtnSimul_Click();
        for (int tick = 0; tick < 100 && form.ScrTmr.Enabled(); ++tick)
            form.ScrTmr_Timer();
        ASSERT_FALSE(form.ScrTmr.Enabled()) << "the panel never stopped rising";
    }
    void lowerPanel()
    {
        // btnBack_Click keeps handling events while it waits for the panel, so this zero-delay
        // callback runs inside that wait and ticks the panel down.
        QTimer::singleShot(0, &form, [this] {
            for (int i = 0; i < 100 && form.ScrTmr.Tag() != "HIDE"; ++i)
                form.ScrTmr_Timer();
        });
        form.btnBack_Click();
    }
    void expectStopped()
    {
        EXPECT_FALSE(form.NoticeTmr.Enabled());
        EXPECT_EQ(form.lblNotice.Caption(), QString());
        EXPECT_EQ(form.BtnNotice.Caption(), QStringLiteral(" 뭐 지 ?"));
    }
};

TEST_F(NoticeTest, ButtonStartsAndStopsTheNotice)
{
    form.BtnNotice_Click();
    EXPECT_TRUE(form.NoticeTmr.Enabled());
    EXPECT_EQ(form.lblNotice.Tag(), "1");
    // The first pass starts at 8880; later passes restart at 9000.
    EXPECT_EQ(form.lblNotice.Left(), 8880);
    EXPECT_EQ(form.BtnNotice.Caption(), QStringLiteral(" 알았다~"));
    const QString text = form.lblNotice.Caption();
    EXPECT_EQ(text.size(), 136);
    EXPECT_TRUE(text.startsWith(QStringLiteral("***  요건 순전히 가짜입니다.")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("없슴      니다....!! ")));
    // The label grows with its text.
    EXPECT_GT(form.lblNotice.Width(), 75);

    form.NoticeTmr_Timer();
    EXPECT_EQ(form.lblNotice.Left(), 8860);

    form.BtnNotice_Click();
    expectStopped();
    EXPECT_EQ(form.lblNotice.Tag(), "1");
    // Stopping neither rewinds the pass number nor moves the label.
    EXPECT_EQ(form.lblNotice.Left(), 8860);  // not put back
}

TEST_F(NoticeTest, ThreePassesThenTheTimerStopsItself)
{
    form.BtnNotice_Click();
    const auto passes = ticksPerPass();
    // The first pass runs from 8880, the second and third from 9000.
    const std::vector<int> expected = {expectedTicks(8880), expectedTicks(9000), expectedTicks(9000)};
    EXPECT_EQ(passes, expected);
    EXPECT_FALSE(form.NoticeTmr.Enabled());
    EXPECT_EQ(form.lblNotice.Tag(), "4");
    EXPECT_EQ(form.lblNotice.Left(), 9000);
    EXPECT_EQ(form.BtnNotice.Caption(), QStringLiteral(" 알았다~"));

    // The next click starts three new passes from where the label stands.
    form.BtnNotice_Click();
    EXPECT_TRUE(form.NoticeTmr.Enabled());
    EXPECT_EQ(form.lblNotice.Tag(), "1");
    // A restart keeps the label where the last pass left it.
    EXPECT_EQ(form.lblNotice.Left(), 9000);
    EXPECT_EQ(ticksPerPass().size(), 3u);
}

TEST_F(NoticeTest, AfterAPanelRoundTripTheTimerIdlesAndTheFirstClickStopsIt)
{
    raisePanel();
    lowerPanel();
    ASSERT_TRUE(form.NoticeTmr.Enabled());
    for (int i = 0; i < 50; ++i)
        form.NoticeTmr_Timer();
    // Tag "0" means no pass, so the enabled timer ticks without moving the label.
    EXPECT_EQ(form.lblNotice.Tag(), "0");
    EXPECT_EQ(form.lblNotice.Left(), 8880);
    EXPECT_TRUE(form.NoticeTmr.Enabled());

    // The timer is running, so this click counts as a stop; only the second click starts a notice.
    form.BtnNotice_Click();
    expectStopped();
    form.BtnNotice_Click();
    EXPECT_TRUE(form.NoticeTmr.Enabled());
    EXPECT_EQ(form.BtnNotice.Caption(), QStringLiteral(" 알았다~"));
}

TEST_F(NoticeTest, ThePanelPausesANoticeWhichGoesOnAfterwards)
{
    form.BtnNotice_Click();
    for (int tick = 0; tick < 10000 && form.lblNotice.Tag() != "2"; ++tick)
        form.NoticeTmr_Timer();
    ASSERT_EQ(form.lblNotice.Tag(), "2");
    for (int i = 0; i < 37; ++i)
        form.NoticeTmr_Timer();
    const float left = form.lblNotice.Left();
    // 37 steps of 20 twips from 9000 put the label at 8260.
    ASSERT_EQ(left, 9000 - 37 * 20);

    raisePanel();
    // Raising the panel disables the timer; lowering it re-enables it with pass and position kept.
    EXPECT_FALSE(form.NoticeTmr.Enabled());
    lowerPanel();
    EXPECT_TRUE(form.NoticeTmr.Enabled());
    EXPECT_EQ(form.lblNotice.Tag(), "2");
    EXPECT_EQ(form.lblNotice.Left(), left);
    form.NoticeTmr_Timer();
    EXPECT_EQ(form.lblNotice.Left(), left - 20);
}

} // namespace
