#pragma once

// The real results of the game's first 17 rounds, carried as one text, and
// the reader that turns the text into draws.

#include <QString>
#include <QStringView>

#include <array>
#include <vector>

namespace history {

// Fields of digits, each closed by "#", nine per round, newest round first:
// six numbers, the bonus, the sum and the average. Kept exactly as it was
// typed in: some numbers carry a leading zero and some do not, and the sums
// and averages were entered by hand (round 13's sum is off by ten).
inline constexpr char16_t PastDrawText[] =
    u"03#04#09#17#32#37#01#102#17#"
    u"06#07#24#37#38#40#33#152#25#"
    u"03#04#16#30#31#37#13#121#20#"
    u"02#06#12#31#33#40#15#124#20#"
    u"22#23#25#37#38#42#26#197#32#"
    u"02#11#21#25#39#45#44#143#23#"
    u"1#7#36#37#41#42#14#164#27#"
    u"9#25#30#33#41#44#06#182#30#"
    u"2#4#16#17#36#39#14#114#19#"
    u"8#19#25#34#37#39#09#162#27#"
    u"2#9#16#25#26#40#42#118#17#"
    u"14#15#26#27#40#42#34#164#27#"
    u"16#24#29#40#41#42#03#192#32#"
    u"14#27#30#31#40#42#02#184#31#"
    u"11#16#19#21#27#31#30#125#21#"
    u"9#13#21#25#32#42#02#142#24#"
    u"10#23#29#33#37#40#16#172#29#";

inline constexpr int kPastRounds = 17;

struct PastDraw {
    int round = 0;                   // 17 for the newest
    std::array<int, 6> numbers{};    // as read, ascending in the stored text
    QString bonus;                   // as stored, leading zero and all
    QString sum;                     // as stored, never recomputed
    QString average;                 // as stored, never recomputed
};

// Reads up to 17 draws from the front of text, newest first, labelling them
// 17 down to 1. A text that ends right after a bonus gives that draw with an
// empty sum and average and ends the reading. A draw whose fields run out
// earlier, or whose numbers are not whole numbers 1..45, is not returned and
// ends the reading, so a caller can count on every number being a lotto number.
std::vector<PastDraw> readPastDraws(QStringView text);

} // namespace history
