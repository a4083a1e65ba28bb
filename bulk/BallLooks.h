#pragma once

// The looks that a click on a ticket, a result or a past draw gives the main
// balls and the tally board: one place knows plain and lit.

#include "app/Lotto.h"

namespace ball_looks {

// Main balls back to white, size 9, not bold; answers how many show a number.
inline int resetMainBalls(Lotto& form)
{
    int drawn = 0;
    for (int i = 0; i <= 5; ++i) {
        platform::Label& ball = form.lblBall[i];
        if (!ball.Caption().isEmpty())
            ++drawn;
        ball.setForeColor(platform::colors::kWhite);
        ball.setFontSize(9);
        ball.setFontBold(false);
    }
    return drawn;
}

// A main ball the ticket hit: yellow, size 10, bold.
inline void lightBall(platform::Label& ball)
{
    ball.setForeColor(platform::colors::kYellow);
    ball.setFontSize(10);
    ball.setFontBold(true);
}

inline void resetTally(Lotto& form)
{
    for (auto& up : form.NumUp)
        up.setBackColor(platform::colors::kLightGrey);
}

// Numbers outside 1..45 have no label to mark.
inline void markTally(Lotto& form, int number)
{
    if (number >= 1 && number <= form.NumUp.Count())
        form.NumUp[number - 1].setBackColor(platform::colors::kLightOrange);
}

} // namespace ball_looks
