// Where the window starts on its screen, and its pictures drawn again when it
// moves to a screen of another pixel ratio.

#include "app/Layout.h"
#include "app/platform/Form.h"
#include "resources/Artwork.h"
#include "tests/Support.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QRect>

using testing_support::FormTest;

namespace {

struct Placement {
    const char* name;
    QSize window;
    QRect area;
    QPoint expected;
};

TEST(StartPlaceTest, CentredInTheFreeAreaOrTopAndMarksInside)
{
    const Placement cases[] = {
        {"fits: centred", {605, 316}, {0, 0, 1024, 768}, {209, 226}},
        {"fits beside a left panel and under a top bar", {605, 316}, {64, 28, 1856, 1052}, {689, 396}},
        {"on a second screen", {605, 316}, {1920, 0, 1280, 1024}, {2257, 354}},
        {"exactly as large as the area", {605, 316}, {10, 20, 605, 316}, {10, 20}},
        // Scale 2 on 1024 x 768: 605 x 469 logical on 512 x 384.
        {"wider and taller: right end and top inside", {605, 469}, {0, 0, 512, 384}, {-93, 0}},
        {"taller only: top inside, centred across", {605, 469}, {0, 30, 800, 400}, {97, 30}},
    };
    for (const Placement& c : cases) {
        const QPoint at = platform::startPlace(c.window, c.area);
        EXPECT_EQ(at, c.expected) << c.name;
        const QRect placed(at, c.window);
        EXPECT_GE(placed.top(), c.area.top()) << c.name;
        EXPECT_LE(placed.right(), c.area.right()) << c.name << ": the close mark is off the area";
    }
}

class PixelRatioTest : public FormTest {};

TEST_F(PixelRatioTest, PicturesAreDrawnAgainForTheNewRatioInTheirOldPlaces)
{
    // A chosen cell carries the tick, the button faces are handed out.
    form.imgNum_Click(3);
    ASSERT_TRUE(form.imgNum[3].hasPicture());

    for (const qreal ratio : {1.25, 1.5, 2.0, 1.0}) {
        form.drawArtwork(ratio);
        struct Shown {
            const char* name;
            const QPixmap& picture;
            QSize logical;
        };
        const QSize face(platform::toPixels(layout::kGameButtonWidth), platform::toPixels(layout::kGameButtonHeight));
        const QSize cell(platform::toPixels(layout::kCellWidth), platform::toPixels(layout::kCellHeight));
        const Shown shown[] = {
            {"the slip", form.Picture(), {layout::kSlipPixelsWide, layout::kSlipPixelsHigh}},
            {"the about picture", form.Picture2.Picture(), {311, 234}},
            {"the ball tray", form.Picture3.Picture(), {279, 40}},
            {"the bonus ball", form.PicBall[6].Picture(), form.PicBall[6].size()},
            {"a hover face", form.btnAutoMove[0].Picture(), face},
            {"a pressed face", form.btnCancelClick[4].Picture(), face},
            {"a chosen cell", form.imgNum[3].Picture(), cell},
        };
        for (const Shown& s : shown) {
            EXPECT_DOUBLE_EQ(s.picture.devicePixelRatio(), ratio) << s.name << " at " << ratio;
            EXPECT_EQ(s.picture.deviceIndependentSize().toSize(), s.logical) << s.name << " at " << ratio;
        }
    }
    // Cells without a tick stay bare, and the hot spots stay where they were.
    EXPECT_FALSE(form.imgNum[4].hasPicture());
    EXPECT_FALSE(form.btnAuto[0].hasPicture());
    EXPECT_EQ(form.imgNum[3].Left(), form.cellPlaces[3][0]);
    EXPECT_EQ(form.Image1.Left(), layout::kAboutCloseLeft);
}

TEST_F(PixelRatioTest, AScreenChangeDrawsPicturesOfAnotherRatioAgain)
{
    const qreal screenRatio = form.devicePixelRatioF();
    form.drawArtwork(screenRatio * 2);  // as drawn for the screen the window left
    QEvent moved(QEvent::ScreenChangeInternal);
    QCoreApplication::sendEvent(&form, &moved);
    EXPECT_DOUBLE_EQ(form.Picture().devicePixelRatio(), screenRatio);
    EXPECT_DOUBLE_EQ(form.PicBall[0].Picture().devicePixelRatio(), screenRatio);
    EXPECT_DOUBLE_EQ(form.btnAutoMove[1].Picture().devicePixelRatio(), screenRatio);
}

// All pixels of the rectangle in one colour: nothing printed there.
bool plain(const QImage& picture, const QRect& r, QColor* seen = nullptr)
{
    const QRgb first = picture.pixel(r.topLeft());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (picture.pixel(x, y) != first) {
                if (seen)
                    *seen = QColor(picture.pixel(x, y));
                return false;
            }
    return true;
}

TEST(SlipArtworkTest, TheNoticeRunsAlongAFreeBand)
{
    for (const qreal ratio : {1.0, 2.0}) {
        const QImage slip = artwork::slipBackground(ratio).toImage();
        // The notice label's rows across the whole slip, in device pixels.
        const QRect notice(0, qRound(platform::toPixels(layout::kNoticeTop) * ratio), slip.width(),
                           qRound(platform::toPixels(layout::kNoticeHeight) * ratio));
        EXPECT_TRUE(plain(slip, notice)) << "something is printed under the notice at ratio " << ratio;
    }
}

TEST(AboutArtworkTest, ShowsNoButtonBelowItsText)
{
    const QImage about = artwork::aboutPicture().toImage();
    // Below the text, where an OK button would be, inside its border: paper only.
    EXPECT_TRUE(plain(about, QRect(2, 202, about.width() - 4, about.height() - 204)));
}

} // namespace
