// The table of the first 17 real draws.

#include "app/Lotto.h"

void Lotto::BtnEx_Click()
{
}

void Lotto::LstTest_Click()
{
}
