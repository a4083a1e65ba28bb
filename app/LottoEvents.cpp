// Wires the events of every control to the handler named after it.

#include "app/KeyboardReach.h"
#include "app/Lotto.h"

using platform::CommandButton;
using platform::MouseSurface;

// Wires every control's events to its handler, and is meant to run once per form: each call adds
// the connections again, so a second call would run every handler twice for each event.
void Lotto::connectEvents()
{
    connect(this, &MouseSurface::MouseDown, this, &Lotto::Form_MouseDown);
    connect(this, &MouseSurface::MouseMove, this, &Lotto::Form_MouseMove);
    connect(&btnClose, &MouseSurface::Click, this, &Lotto::btnClose_Click);
    connect(&btnMini, &MouseSurface::Click, this, &Lotto::btnMini_Click);

    // Each lambda captures i by value, so an element reports its own index to the shared handler:
    // a click on btnAuto[2] calls btnAuto_Click(2).
    for (short i = 0; i < 5; ++i) {
        // Under a mouse that has not moved since the last click the plain
        // image is on top, so it must click as well as the hover image.
        connect(&btnAuto[i], &MouseSurface::Click, this, [this, i] { btnAuto_Click(i); });
        connect(&btnCancel[i], &MouseSurface::Click, this, [this, i] { btnCancel_Click(i); });
        // The mouse-move forwarders pass the button, shift state and x, y through unchanged, with
        // the element's index put in front.
        connect(&btnAuto[i], &MouseSurface::MouseMove, this,
                [this, i](short b, short s, float x, float y) { btnAuto_MouseMove(i, b, s, x, y); });
        connect(&btnCancel[i], &MouseSurface::MouseMove, this, [this, i](short b, short s, float x,
                                                                         float y) {
            btnCancel_MouseMove(i, b, s, x, y);
        });
        // The move buttons take press and release separately rather than a click, so their
        // handlers see both ends of a press.
        connect(&btnAutoMove[i], &MouseSurface::MouseDown, this, [this, i](short b, short s,
                                                                           float x, float y) {
            btnAutoMove_MouseDown(i, b, s, x, y);
        });
        connect(&btnAutoMove[i], &MouseSurface::MouseUp, this,
                [this, i](short b, short s, float x, float y) { btnAutoMove_MouseUp(i, b, s, x, y); });
        connect(&btnCancelMove[i], &MouseSurface::MouseDown, this, [this, i](short b, short s,
                                                                             float x, float y) {
            btnCancelMove_MouseDown(i, b, s, x, y);
        });
        connect(&btnCancelMove[i], &MouseSurface::MouseUp, this, [this, i](short b, short s,
                                                                           float x, float y) {
            btnCancelMove_MouseUp(i, b, s, x, y);
        });
    }
    // These bounds must not exceed the size of each control array: ControlArray::operator[] throws
    // std::out_of_range on a larger index, and that would end the program while the form is being
    // wired.
    for (short i = 0; i < 225; ++i)
        connect(&imgNum[i], &MouseSurface::Click, this, [this, i] { imgNum_Click(i); });
    for (short i = 0; i < 30; ++i)
        connect(&lblNum[i], &MouseSurface::Click, this, [this, i] { lblNum_Click(i); });

    // Tick fires only while a timer is enabled with an interval above zero, so these handlers stay
    // idle until other code turns their timer on.
    connect(&sTmr, &platform::Timer::Tick, this, &Lotto::sTmr_Timer);
    connect(&ScrTmr, &platform::Timer::Tick, this, &Lotto::ScrTmr_Timer);
    connect(&NoticeTmr, &platform::Timer::Tick, this, &Lotto::NoticeTmr_Timer);

    // Command buttons report clicked, while labels and images report MouseSurface::Click, so each
    // control is connected through its own kind's signal.
    connect(&BtnSelect, &CommandButton::clicked, this, &Lotto::BtnSelect_Click);
    connect(&BtnSelectAll, &CommandButton::clicked, this, &Lotto::BtnSelectAll_Click);
    connect(&BtnSimul, &CommandButton::clicked, this, &Lotto::BtnSimul_Click);
    connect(&BtnNotice, &CommandButton::clicked, this, &Lotto::BtnNotice_Click);
    connect(&btnBack, &CommandButton::clicked, this, &Lotto::btnBack_Click);
    connect(&BtnWho, &CommandButton::clicked, this, &Lotto::BtnWho_Click);
    connect(&Image1, &MouseSurface::Click, this, &Lotto::Image1_Click);
    connect(&lblPicture2, &MouseSurface::MouseDown, this, &Lotto::lblPicture2_MouseDown);
    connect(&lblPicture2, &MouseSurface::MouseUp, this, &Lotto::lblPicture2_MouseUp);

    connect(&Btnbuy, &CommandButton::clicked, this, &Lotto::Btnbuy_Click);
    for (short i = 0; i < 3; ++i)
        connect(&BtnNumCancel[i], &CommandButton::clicked, this, [this, i] { BtnNumCancel_Click(i); });
    connect(&Select, &CommandButton::clicked, this, &Lotto::Select_Click);
    connect(&LstSpin, &platform::ListView::Click, this, &Lotto::LstSpin_Click);
    connect(&SelectOver, &CommandButton::clicked, this, &Lotto::SelectOver_Click);
    connect(&LstResult, &platform::ListView::Click, this, &Lotto::LstResult_Click);
    connect(&BtnSave, &CommandButton::clicked, this, &Lotto::BtnSave_Click);
    connect(&BtnEx, &CommandButton::clicked, this, &Lotto::BtnEx_Click);
    connect(&LstTest, &platform::ListView::Click, this, &Lotto::LstTest_Click);

    // Assigning a new unique_ptr destroys any earlier KeyboardReach, so a second wiring would also
    // rebuild it.
    keyboardReach_ = std::make_unique<KeyboardReach>(*this);
}
