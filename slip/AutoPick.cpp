// The animated automatic picks of one game or all five.

#include "app/Lotto.h"

void Lotto::BtnSelectAll_Click()
{
}

void Lotto::singlePickStep([[maybe_unused]] int game, [[maybe_unused]] int t)
{
}

void Lotto::allGamesPickStep([[maybe_unused]] int t)
{
}
