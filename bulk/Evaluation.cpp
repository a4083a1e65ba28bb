// The prize evaluation of the bought tickets.

#include "app/Lotto.h"

void Lotto::SelectOver_Click()
{
}
