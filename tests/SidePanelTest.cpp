// The side panel's rise on "T E S T", its way back on "닫기", and the wait of
// the close button, which lets the panel's own timer run.

#include "tests/Support.h"

#include <QTimer>

using testing_support::FormTest;

namespace {

class SidePanelTest : public FormTest {
protected:
    // Ticks until the timer stops itself; the count of ticks it took.
    int tickUntilStill(int limit = 100)
    {
        int ticks = 0;
        while (form.ScrTmr.Enabled() && ticks < limit) {
            form.ScrTmr_Timer();
            ++ticks;
        }
        return ticks;
    }
    void raisePanel()
    {
        form.BtnSimul_Click();
        ASSERT_EQ(tickUntilStill(), 18);
    }
    // Drives the panel down from inside the close button's wait, as its timer would.
    void driveTicksOnceWaiting()
    {
        QTimer::singleShot(0, &form, [this] {
            for (int i = 0; i < 100 && form.ScrTmr.Tag() != "HIDE"; ++i)
                form.ScrTmr_Timer();
        });
    }
    void expectHidden()
    {
        EXPECT_EQ(form.Height(), 4740);
        EXPECT_EQ(form.height(), 316);
        EXPECT_EQ(form.Picture1.Top(), 4740);
        EXPECT_EQ(form.ScrTmr.Tag(), "HIDE");
        EXPECT_FALSE(form.ScrTmr.Enabled());
        EXPECT_TRUE(form.BtnNotice.Visible());
        EXPECT_TRUE(form.BtnSelectAll.Visible());
    }
};

TEST_F(SidePanelTest, RisesIn18TicksToExactly450)
{
    form.NoticeTmr.setEnabled(true);
    form.BtnSimul_Click();
    EXPECT_EQ(form.Height(), 7035);
    EXPECT_EQ(form.height(), 469);
    EXPECT_FALSE(form.BtnNotice.Visible());
    EXPECT_FALSE(form.BtnSelectAll.Visible());
    EXPECT_FALSE(form.NoticeTmr.Enabled());
    EXPECT_TRUE(form.ScrTmr.Enabled());

    const float firstSteps[] = {4226.1f, 3763.6f, 3347.3f, 2972.7f};
    for (float expected : firstSteps) {
        form.ScrTmr_Timer();
        EXPECT_NEAR(form.Picture1.Top(), expected, 0.05f);
    }
    for (int tick = 5; tick <= 17; ++tick) {
        form.ScrTmr_Timer();
        ASSERT_GT(form.Picture1.Top(), 450) << tick;
        ASSERT_EQ(form.ScrTmr.Tag(), "HIDE");
        ASSERT_TRUE(form.ScrTmr.Enabled());
    }
    form.ScrTmr_Timer();
    EXPECT_EQ(form.Picture1.Top(), 450.0f);
    EXPECT_EQ(form.Picture1.Left(), 0.0f);
    EXPECT_EQ(form.ScrTmr.Tag(), "VIEW");
    EXPECT_FALSE(form.ScrTmr.Enabled());
    EXPECT_EQ(form.Height(), 7035);
}

TEST_F(SidePanelTest, SlidesDownVisiblyAndEndsAtTheStartSize)
{
    raisePanel();
    form.ScrTmr.setEnabled(true);
    float last = form.Picture1.Top();
    int ticks = 0;
    while (form.ScrTmr.Tag() == "VIEW" && ticks < 100) {
        form.ScrTmr_Timer();
        ++ticks;
        ASSERT_GT(form.Picture1.Top(), last);
        ASSERT_LE(form.Picture1.Top(), 4740);
        if (form.ScrTmr.Tag() == "VIEW") {
            ASSERT_EQ(form.Height(), 7035);  // the window shrinks only at the end
        }
        last = form.Picture1.Top();
    }
    EXPECT_EQ(ticks, 18);
    EXPECT_EQ(form.Picture1.Top(), 4740.0f);
    EXPECT_EQ(form.Height(), 4740);
    EXPECT_FALSE(form.ScrTmr.Enabled());
}

TEST_F(SidePanelTest, BackWaitsUntilThePanelIsDownThenResumesTheNotice)
{
    raisePanel();
    driveTicksOnceWaiting();
    form.btnBack_Click();
    expectHidden();
    EXPECT_TRUE(form.NoticeTmr.Enabled());
}

TEST_F(SidePanelTest, BackWaitsOnTheRealTimerEvenWhenTheWindowCloses)
{
    form.show();
    raisePanel();
    QTimer::singleShot(100, &form, [this] { form.Unload(); });
    // Should the panel never come down, stop its timer: the wait must then end too.
    bool rescued = false;
    QTimer::singleShot(5000, &form, [this, &rescued] {
        rescued = form.ScrTmr.Enabled();
        form.ScrTmr.setEnabled(false);
    });
    form.btnBack_Click();
    EXPECT_FALSE(rescued) << "the panel's own ticks did not bring it down";
    expectHidden();
    EXPECT_TRUE(form.NoticeTmr.Enabled());
}

TEST_F(SidePanelTest, SecondBackWhileWaitingWaitsToo)
{
    raisePanel();
    bool secondReturned = false;
    QTimer::singleShot(0, &form, [&] {
        driveTicksOnceWaiting();
        form.btnBack_Click();
        secondReturned = true;
        expectHidden();
    });
    form.btnBack_Click();
    EXPECT_TRUE(secondReturned);
    expectHidden();
    EXPECT_TRUE(form.NoticeTmr.Enabled());
}

TEST_F(SidePanelTest, BackGivesUpWhenNothingWillBringThePanelDown)
{
    raisePanel();
    QTimer::singleShot(0, &form, [this] { form.ScrTmr.setEnabled(false); });
    form.btnBack_Click();
    EXPECT_EQ(form.ScrTmr.Tag(), "VIEW");
    EXPECT_FALSE(form.NoticeTmr.Enabled());
}

TEST_F(SidePanelTest, BackWhileRisingOnlyBringsTheButtonsBack)
{
    form.BtnSimul_Click();
    for (int i = 0; i < 5; ++i)
        form.ScrTmr_Timer();
    form.btnBack_Click();
    EXPECT_TRUE(form.BtnNotice.Visible());
    EXPECT_TRUE(form.BtnSelectAll.Visible());
    EXPECT_TRUE(form.ScrTmr.Enabled());
    EXPECT_EQ(tickUntilStill(), 13);
    EXPECT_EQ(form.Picture1.Top(), 450.0f);
    EXPECT_EQ(form.ScrTmr.Tag(), "VIEW");
    EXPECT_EQ(form.Height(), 7035);
    EXPECT_TRUE(form.BtnNotice.Visible());
    EXPECT_FALSE(form.NoticeTmr.Enabled());
}

// T E S T asks for the panel: on its way down it turns and rises again (the
// close button's wait ends, the notice stays paused); up already, nothing
// changes. Either way the next 닫기 brings everything back.
TEST_F(SidePanelTest, TestButtonWhileThePanelReturnsOrIsUpKeepsItUp)
{
    struct Case {
        const char* name;
        int returnTicks;  // -1: the panel is up, not returning
    } const cases[] = {{"up", -1}, {"first tick of the return", 1}, {"last ticks of the return", 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.BtnNotice_Click();  // a notice runs, and the rise pauses it
        raisePanel();
        if (c.returnTicks < 0) {
            form.BtnSimul_Click();
        } else {
            QTimer::singleShot(0, &form, [this, c] {
                for (int i = 0; i < c.returnTicks; ++i)
                    form.ScrTmr_Timer();
                ASSERT_EQ(form.ScrTmr.Tag(), "VIEW");
                form.BtnSimul_Click();
            });
            form.btnBack_Click();
        }
        tickUntilStill();
        EXPECT_EQ(form.ScrTmr.Tag(), "VIEW");
        EXPECT_EQ(form.Picture1.Top(), 450.0f);
        EXPECT_EQ(form.Height(), 7035);
        EXPECT_FALSE(form.BtnNotice.Visible());
        EXPECT_FALSE(form.BtnSelectAll.Visible());
        EXPECT_FALSE(form.NoticeTmr.Enabled());

        driveTicksOnceWaiting();
        form.btnBack_Click();
        expectHidden();
        EXPECT_TRUE(form.NoticeTmr.Enabled()) << "the notice goes on";
        form.BtnNotice_Click();  // stop it for the next case
    }
}

TEST_F(SidePanelTest, RoundTripsRepeat)
{
    for (int trip = 0; trip < 2; ++trip) {
        SCOPED_TRACE(trip);
        raisePanel();
        EXPECT_EQ(form.Picture1.Top(), 450.0f);
        driveTicksOnceWaiting();
        form.btnBack_Click();
        expectHidden();
    }
}

} // namespace
