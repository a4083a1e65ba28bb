// The one animation timer and its draws.

#include "app/Lotto.h"

void Lotto::sTmr_Timer()
{
}

void Lotto::BtnSelect_Click()
{
}

void Lotto::liveDrawStep([[maybe_unused]] int t)
{
}

void Lotto::ballDrawStep([[maybe_unused]] int t)
{
}
