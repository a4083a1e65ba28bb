// The about picture: shown and hidden by "who?" and its close mark, and moved
// by a left drag on its title strip, within the bounds it is put back to.

#include "tests/Support.h"

#include <QTest>

using testing_support::FormTest;

namespace {

class AboutPictureTest : public FormTest {
protected:
    AboutPictureTest() { form.BtnWho_Click(); }

    // A left drag on the title strip from (100, 100) by (dx, dy) twips.
    void drag(float dx, float dy)
    {
        form.lblPicture2_MouseDown(1, 0, 100, 100);
        form.lblPicture2_MouseUp(1, 0, 100 + dx, 100 + dy);
    }
};

TEST_F(AboutPictureTest, WhoTogglesHoweverThePictureWasHidden)
{
    EXPECT_TRUE(form.Picture2.Visible());
    form.Image1_Click();
    EXPECT_FALSE(form.Picture2.Visible());
    form.BtnWho_Click();
    EXPECT_TRUE(form.Picture2.Visible());
    form.BtnWho_Click();
    EXPECT_FALSE(form.Picture2.Visible());
    form.Image1_Click();
    EXPECT_FALSE(form.Picture2.Visible());
}

TEST_F(AboutPictureTest, LeftDragJumpsByTheMouseTravelWithinBounds)
{
    struct Case {
        const char* what;
        float dx, dy;
        float left, top;
    };
    // The picture starts at 1440, 1200 and is 4680 x 3520.
    const Case cases[] = {
        {"inside", 500, 300, 1940, 1500},
        {"left edge exactly", -1440, 0, 0, 1200},
        {"past the left", -2000, 0, 0, 1200},
        {"past the top", 0, -1500, 1440, 0},
        {"past the top-left corner", -3000, -3000, 0, 0},
        {"right limit exactly", 5280, 0, 6720, 1200},
        {"just past the right limit", 5281, 0, 6645, 1200},
        {"far right", 20000, 0, 6645, 1200},
        {"bottom limit exactly", 0, 6040, 1440, 7240},
        {"far down", 0, 20000, 1440, 2955},
        // Half outside the panel is still allowed.
        {"partly outside", 4000, 5000, 5440, 6200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.Picture2.Move(1440, 1200);
        drag(c.dx, c.dy);
        EXPECT_EQ(form.Picture2.Left(), c.left);
        EXPECT_EQ(form.Picture2.Top(), c.top);
        EXPECT_EQ(form.dragAbout, 0);
    }
}

TEST_F(AboutPictureTest, OnlyTheLeftButtonDragsThroughTheTitleStrip)
{
    struct Case {
        const char* what;
        Qt::MouseButton pressWith, releaseWith;
        bool moves;
        std::int16_t dragAfter;
    };
    const Case cases[] = {
        {"left", Qt::LeftButton, Qt::LeftButton, true, 0},
        {"right", Qt::RightButton, Qt::RightButton, false, 0},
        {"middle", Qt::MiddleButton, Qt::MiddleButton, false, 0},
        // A left press waits for its own release.
        {"left press, right release", Qt::LeftButton, Qt::RightButton, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.Picture2.Move(1440, 1200);
        form.dragAbout = 0;
        QTest::mousePress(&form.lblPicture2, c.pressWith, {}, QPoint(10, 10));
        EXPECT_EQ(form.dragAbout, c.pressWith == Qt::LeftButton ? 1 : 0);
        // Released 30 px right and 20 px down, off the strip: 450 and 300 twips.
        QTest::mouseRelease(&form.lblPicture2, c.releaseWith, {}, QPoint(40, 30));
        EXPECT_EQ(form.Picture2.Left(), c.moves ? 1890 : 1440);
        EXPECT_EQ(form.Picture2.Top(), c.moves ? 1500 : 1200);
        EXPECT_EQ(form.dragAbout, c.dragAfter);
        if (c.pressWith != c.releaseWith) {
            // The matching release still completes the pending drag.
            QTest::mouseRelease(&form.lblPicture2, c.pressWith, {}, QPoint(40, 30));
            EXPECT_EQ(form.Picture2.Left(), 1890);
            EXPECT_EQ(form.dragAbout, 0);
        }
    }
}

} // namespace
