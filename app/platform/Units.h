#pragma once

#include <QColor>
#include <cmath>
#include <cstdint>

namespace platform {

// Places and sizes are kept in twips exactly as the handlers write them;
// only the Qt widget is moved in whole pixels (15 twips a pixel at 96 dpi).
using Twips = float;
inline constexpr float kTwipsPerPixel = 15.0f;

inline int toPixels(Twips t) { return static_cast<int>(std::lround(t / kTwipsPerPixel)); }
inline Twips toTwips(double pixels) { return static_cast<Twips>(pixels * kTwipsPerPixel); }

// Colours are &H00BBGGRR values; &H800000nn names the desktop's system colour nn.
using OleColor = std::uint32_t;

namespace colors {
inline constexpr OleColor kWhite = 0x00FFFFFF;
inline constexpr OleColor kYellow = 0x0000FFFF;
inline constexpr OleColor kBlack = 0x00000000;
inline constexpr OleColor kLightGrey = 0x00C0C0C0;
inline constexpr OleColor kLightOrange = 0x0080C0FF;
inline constexpr OleColor kListGrey = 0x00E0E0E0;
inline constexpr OleColor kDarkBlue = 0x00C00000;
inline constexpr OleColor kPaleYellow = 0x00C0FFFF;
inline constexpr OleColor kSysMenu = 0x80000004;
inline constexpr OleColor kSysWindow = 0x80000005;
inline constexpr OleColor kSysWindowText = 0x80000008;
inline constexpr OleColor kSysTitleText = 0x80000009;
} // namespace colors

// Resolves system colours through the application's palette.
QColor toQColor(OleColor c);

// Point sizes are turned into pixel sizes at 96 dpi, whatever the screen claims,
// so the skin's text keeps its place over the artwork.
inline int fontPixels(float points) { return static_cast<int>(std::lround(points * 96.0f / 72.0f)); }

} // namespace platform
