// Window chrome: dragging, closing, minimising and the hover looks of the game-row buttons.

#include "app/Lotto.h"

void Lotto::Form_MouseDown([[maybe_unused]] short Button, [[maybe_unused]] short Shift, [[maybe_unused]] float X, [[maybe_unused]] float Y)
{
}

void Lotto::Form_MouseMove([[maybe_unused]] short Button, [[maybe_unused]] short Shift, [[maybe_unused]] float X, [[maybe_unused]] float Y)
{
}

void Lotto::btnClose_Click()
{
}

void Lotto::btnMini_Click()
{
}

void Lotto::btnAuto_MouseMove([[maybe_unused]] short Index, [[maybe_unused]] short Button, [[maybe_unused]] short Shift, [[maybe_unused]] float X, [[maybe_unused]] float Y)
{
}

void Lotto::btnCancel_MouseMove([[maybe_unused]] short Index, [[maybe_unused]] short Button, [[maybe_unused]] short Shift, [[maybe_unused]] float X, [[maybe_unused]] float Y)
{
}

void Lotto::btnAutoMove_MouseDown([[maybe_unused]] short Index, [[maybe_unused]] short Button, [[maybe_unused]] short Shift, [[maybe_unused]] float X, [[maybe_unused]] float Y)
{
}

void Lotto::btnAutoMove_MouseUp([[maybe_unused]] short Index, [[maybe_unused]] short Button, [[maybe_unused]] short Shift, [[maybe_unused]] float X, [[maybe_unused]] float Y)
{
}

void Lotto::btnCancelMove_MouseDown([[maybe_unused]] short Index, [[maybe_unused]] short Button, [[maybe_unused]] short Shift, [[maybe_unused]] float X, [[maybe_unused]] float Y)
{
}

void Lotto::btnCancelMove_MouseUp([[maybe_unused]] short Index, [[maybe_unused]] short Button, [[maybe_unused]] short Shift, [[maybe_unused]] float X, [[maybe_unused]] float Y)
{
}
