// The play slip: choosing and removing numbers, cancel and auto.

#include "app/Lotto.h"

void Lotto::imgNum_Click([[maybe_unused]] short Index)
{
}

void Lotto::lblNum_Click([[maybe_unused]] short Index)
{
}

void Lotto::btnCancel_Click([[maybe_unused]] short Index)
{
}

void Lotto::btnAuto_Click([[maybe_unused]] short Index)
{
}

void Lotto::PickNumbers()
{
}

void Lotto::SortNumbers([[maybe_unused]] std::array<std::int32_t, 7>& A)
{
}

void Lotto::ResetRows([[maybe_unused]] std::int16_t& p)
{
}
