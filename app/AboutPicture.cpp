// The about picture: shown, closed and dragged by its title strip.

#include "app/Lotto.h"

void Lotto::BtnWho_Click()
{
}

void Lotto::Image1_Click()
{
}

void Lotto::lblPicture2_MouseDown([[maybe_unused]] short Button, [[maybe_unused]] short Shift, [[maybe_unused]] float X, [[maybe_unused]] float Y)
{
}

void Lotto::lblPicture2_MouseUp([[maybe_unused]] short Button, [[maybe_unused]] short Shift, [[maybe_unused]] float X, [[maybe_unused]] float Y)
{
}
