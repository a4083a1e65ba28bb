// The bulk purchase of up to 100,000 tickets under filters.

#include "app/Lotto.h"

void Lotto::Btnbuy_Click()
{
}

void Lotto::BtnNumCancel_Click([[maybe_unused]] short Index)
{
}
