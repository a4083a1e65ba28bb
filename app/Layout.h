#pragma once

// Where things stand on the slip, in twips. The window places its hot spots
// and labels from these, and the artwork draws its cells, slots, captions and
// balls from the same figures, so the two cannot drift apart.

#include <array>

namespace layout {

inline constexpr float kFormWidth = 9075;
inline constexpr float kFormHeight = 4740;
inline constexpr float kFormHeightWithPanel = 7035;

inline constexpr int kGames = 5;
inline constexpr int kNumbers = 45;
inline constexpr int kSlots = 6;
inline constexpr int kCellColumns = 7;

// Number cells: Left = base(g) + step(g) * column, Top = top + rowStep * row.
inline constexpr std::array<float, kGames> kCellBase = {140, 1890, 3660, 5410, 7160};
inline constexpr std::array<float, kGames> kCellStep = {250, 255, 255, 255, 258};
inline constexpr float kCellTop = 740;
inline constexpr float kCellRowStep = 405;
inline constexpr float kCellWidth = 180;
inline constexpr float kCellHeight = 315;

inline float cellLeft(int game, int column) { return kCellBase[game] + kCellStep[game] * column; }
inline float cellTop(int row) { return kCellTop + kCellRowStep * row; }

// The six slots of each game's number strip.
inline constexpr std::array<std::array<float, kSlots>, kGames> kSlotLeft = {{
    {150, 440, 700, 960, 1230, 1500},
    {1960, 2240, 2520, 2780, 3040, 3310},
    {3740, 4000, 4270, 4560, 4820, 5080},
    {5500, 5760, 6050, 6290, 6580, 6840},
    {7310, 7580, 7840, 8130, 8400, 8670},
}};
inline constexpr float kSlotTop = 3660;
inline constexpr float kSlotSize = 255;

// The auto and cancel captions under each game's slots.
inline constexpr std::array<float, kGames> kAutoLeft = {120, 1900, 3700, 5430, 7320};
inline constexpr std::array<float, kGames> kCancelLeft = {960, 2750, 4540, 6270, 8160};
inline constexpr float kGameButtonTop = 3960;
inline constexpr float kGameButtonWidth = 840;
inline constexpr float kGameButtonHeight = 270;

// The seven balls of the bottom strip, six winning numbers and the bonus.
inline constexpr std::array<float, 7> kSelectedLeft = {1200, 1580, 1960, 2320, 2700, 3080, 3570};
inline constexpr float kSelectedTop = 4370;
inline constexpr float kSelectedSize = 255;

// Window chrome hot spots at the top-right corner.
inline constexpr float kMiniLeft = 8560;
inline constexpr float kCloseLeft = 8790;
inline constexpr float kChromeSize = 255;

// The scrolling notice runs along a free band of the slip at this Top.
inline constexpr float kNoticeLeft = 8880;
inline constexpr float kNoticeTop = 480;
inline constexpr float kNoticeHeight = 195;

// The ball tray of the side panel.
inline constexpr std::array<float, 7> kBallLeft = {120, 600, 1080, 1560, 2040, 2520, 3000};
inline constexpr float kBallTop = 120;
inline constexpr float kBallSize = 365;
inline constexpr float kBallStartLeft = 4220;

// The about picture's title strip and close mark.
inline constexpr float kAboutWidth = 4680;
inline constexpr float kAboutHeight = 3520;
inline constexpr float kAboutGripHeight = 375;
inline constexpr float kAboutCloseLeft = 4420;
inline constexpr float kAboutCloseWidth = 255;
inline constexpr float kAboutCloseHeight = 300;

// Pixel sizes of the pictures.
inline constexpr int kSlipPixelsWide = 603;
inline constexpr int kSlipPixelsHigh = 316;

} // namespace layout
