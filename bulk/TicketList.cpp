// The draw for the bought tickets and a click on a ticket.

#include "app/Lotto.h"

void Lotto::Select_Click()
{
}

void Lotto::LstSpin_Click()
{
}
