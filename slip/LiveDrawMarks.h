#pragma once

// Marks a game's numbers that equal one of the six winning numbers of the
// live draw shown on the slip: yellow and bold. The bonus never counts, and
// before any draw (empty draw labels) nothing is marked.

#include "app/Layout.h"
#include "app/Lotto.h"

namespace slip {

inline void markAgainstLiveDraw(Lotto& form, int game)
{
    for (int j = 0; j < layout::kSlots; ++j) {
        platform::Label& label = form.lblNum[game * layout::kSlots + j];
        for (int k = 0; k < layout::kSlots; ++k) {
            const QString& drawn = form.lblSelected[k].Caption();
            if (!drawn.isEmpty() && drawn == label.Caption()) {
                label.setForeColor(platform::colors::kYellow);
                label.setFontBold(true);
            }
        }
    }
}

} // namespace slip
