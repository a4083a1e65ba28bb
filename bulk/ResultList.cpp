// A click on a winning ticket.

#include "app/Lotto.h"

void Lotto::LstResult_Click()
{
}
