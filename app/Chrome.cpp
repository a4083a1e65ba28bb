// Window chrome: dragging, closing, minimising and the hover looks of the game-row buttons.

#include "app/Con_PacketMod.h"
#include "app/Layout.h"
#include "app/Lotto.h"
#include "app/platform/Runtime.h"

using platform::ControlArray;
using platform::Image;

namespace {

// Above this the bare background is slip; further down lies only the strip
// right of the raised panel, which is no title bar.
constexpr float kDragLimitY = 6000;

// The three stacked images of one kind of game-row button.
struct ButtonLooks {
    ControlArray<Image, layout::kGames>& plain;
    ControlArray<Image, layout::kGames>& hover;
    ControlArray<Image, layout::kGames>& pressed;

    void toPlain(int g)
    {
        hover[g].setVisible(false);
        pressed[g].setVisible(false);
        plain[g].setVisible(true);
    }
};

// The mouse came over the plain image of `self` in game g: that button alone
// looks hovered, every other game-row button goes back to plain.
void hoverOver(ButtonLooks self, ButtonLooks other, int g)
{
    if (self.hover[g].Visible())
        return;
    if (self.plain[g].Visible()) {
        self.plain[g].setVisible(false);
        self.hover[g].setVisible(true);
    }
    if (!self.hover[g].Visible())
        self.hover[g].setVisible(true);
    for (int i = 0; i < layout::kGames; ++i) {
        other.toPlain(i);
        if (i != g)
            self.toPlain(i);
    }
}

void pressLook(ButtonLooks looks, int g)
{
    if (!looks.pressed[g].Visible()) {
        looks.hover[g].setVisible(false);
        looks.pressed[g].setVisible(true);
    }
}

// After the click has run: a button still pressed looks plain again.
void releaseLook(ButtonLooks looks, int g)
{
    if (looks.pressed[g].Visible())
        looks.toPlain(g);
}

// Leaving for the bare background: whatever is hovered or pressed turns plain.
void leaveLook(ButtonLooks looks, int g)
{
    if (looks.hover[g].Visible()) {
        looks.hover[g].setVisible(false);
        looks.plain[g].setVisible(true);
    }
    if (looks.pressed[g].Visible()) {
        looks.pressed[g].setVisible(false);
        looks.plain[g].setVisible(true);
    }
}

} // namespace

void Lotto::Form_MouseDown([[maybe_unused]] short Button, [[maybe_unused]] short Shift,
                           [[maybe_unused]] float X, float Y)
{
    if (Y > kDragLimitY)
        return;
    // Any button will do: the bare background is the title bar.
    Con_PacketMod::ReleaseCapture();
    Con_PacketMod::SendMessageA(this, Con_PacketMod::WM_NCLBUTTONDOWN, Con_PacketMod::HTCAPTION, 0);
}

void Lotto::Form_MouseMove([[maybe_unused]] short Button, [[maybe_unused]] short Shift,
                           [[maybe_unused]] float X, [[maybe_unused]] float Y)
{
    const ButtonLooks autoLooks{btnAuto, btnAutoMove, btnAutoClick};
    const ButtonLooks cancelLooks{btnCancel, btnCancelMove, btnCancelClick};
    for (int i = 0; i < layout::kGames; ++i) {
        leaveLook(autoLooks, i);
        leaveLook(cancelLooks, i);
    }
}

namespace {

bool goingHome()
{
    return rt::MsgBox(QStringLiteral("         벌써 집에 갈려구?"), rt::MsgBoxStyle::YesNo)
        == rt::MsgBoxResult::Yes;
}

} // namespace

void Lotto::btnClose_Click()
{
    if (goingHome())
        Unload();
}

// The desktop's own ways to close the window (Alt+F4, the taskbar, logging
// out) ask the same question as the close mark.
void Lotto::Form_QueryUnload(short& Cancel)
{
    Cancel = goingHome() ? 0 : 1;
}

void Lotto::btnMini_Click() { setWindowState(1); }

void Lotto::btnAuto_MouseMove(short Index, [[maybe_unused]] short Button,
                              [[maybe_unused]] short Shift, [[maybe_unused]] float X,
                              [[maybe_unused]] float Y)
{
    hoverOver({btnAuto, btnAutoMove, btnAutoClick}, {btnCancel, btnCancelMove, btnCancelClick},
              Index);
}

void Lotto::btnCancel_MouseMove(short Index, [[maybe_unused]] short Button,
                                [[maybe_unused]] short Shift, [[maybe_unused]] float X,
                                [[maybe_unused]] float Y)
{
    hoverOver({btnCancel, btnCancelMove, btnCancelClick}, {btnAuto, btnAutoMove, btnAutoClick},
              Index);
}

void Lotto::btnAutoMove_MouseDown(short Index, [[maybe_unused]] short Button,
                                  [[maybe_unused]] short Shift, [[maybe_unused]] float X,
                                  [[maybe_unused]] float Y)
{
    pressLook({btnAuto, btnAutoMove, btnAutoClick}, Index);
}

void Lotto::btnAutoMove_MouseUp(short Index, [[maybe_unused]] short Button,
                                [[maybe_unused]] short Shift, [[maybe_unused]] float X,
                                [[maybe_unused]] float Y)
{
    btnAuto_Click(Index);
    releaseLook({btnAuto, btnAutoMove, btnAutoClick}, Index);
}

void Lotto::btnCancelMove_MouseDown(short Index, [[maybe_unused]] short Button,
                                    [[maybe_unused]] short Shift, [[maybe_unused]] float X,
                                    [[maybe_unused]] float Y)
{
    pressLook({btnCancel, btnCancelMove, btnCancelClick}, Index);
}

void Lotto::btnCancelMove_MouseUp(short Index, [[maybe_unused]] short Button,
                                  [[maybe_unused]] short Shift, [[maybe_unused]] float X,
                                  [[maybe_unused]] float Y)
{
    btnCancel_Click(Index);
    releaseLook({btnCancel, btnCancelMove, btnCancelClick}, Index);
}
