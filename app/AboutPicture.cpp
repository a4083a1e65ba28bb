// The about picture: shown, closed and dragged by its title strip.

#include "app/Lotto.h"
#include "app/platform/MouseSurface.h"

namespace {

// Where a picture pushed too far right or down is put back.
constexpr float kRightLimit = 9060;
constexpr float kBottomLimit = 9000;
constexpr float kPutBackLeft = 6645;
constexpr float kPutBackTop = 2955;

} // namespace

void Lotto::BtnWho_Click() { Picture2.setVisible(!Picture2.Visible()); }

void Lotto::Image1_Click() { Picture2.setVisible(false); }

void Lotto::lblPicture2_MouseDown(short Button, [[maybe_unused]] short Shift, float X, float Y)
{
    if (Button != platform::kLeftButton)
        return;
    dragAbout = 1;
    arrDragX[0] = Picture2.Left();
    arrDragY[0] = Picture2.Top();
    arrDragX[1] = X;
    arrDragY[1] = Y;
}

void Lotto::lblPicture2_MouseUp(short Button, [[maybe_unused]] short Shift, float X, float Y)
{
    if (Button != platform::kLeftButton || dragAbout != 1)
        return;
    // The picture does not follow the mouse; it jumps by the mouse's travel.
    Picture2.Move(arrDragX[0] + X - arrDragX[1], arrDragY[0] + Y - arrDragY[1]);
    if (kRightLimit - static_cast<float>(Picture2.Width() / 2) < Picture2.Left())
        Picture2.setLeft(kPutBackLeft);
    if (Picture2.Left() < 0)
        Picture2.setLeft(0);
    if (Picture2.Top() < 0)
        Picture2.setTop(0);
    if (kBottomLimit - static_cast<float>(Picture2.Height() / 2) < Picture2.Top())
        Picture2.setTop(kPutBackTop);
    dragAbout = 0;
}
