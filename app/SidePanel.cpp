// The side panel that slides up over the slip and back.

#include "app/Lotto.h"

void Lotto::BtnSimul_Click()
{
}

void Lotto::btnBack_Click()
{
}

void Lotto::ScrTmr_Timer()
{
}
