// The joke notice that scrolls across the window.

#include "app/Lotto.h"

void Lotto::BtnNotice_Click()
{
}

void Lotto::NoticeTmr_Timer()
{
}
