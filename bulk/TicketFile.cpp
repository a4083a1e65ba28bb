// Saving the bought tickets to a dated file.

#include "app/Lotto.h"

void Lotto::BtnSave_Click()
{
}
