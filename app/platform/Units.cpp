/*
 * Turns the program's &H00BBGGRR colour values into QColor, looking system colours up in the
 * application's palette.
 */
#include "app/platform/Units.h"

#include <QApplication>
#include <QPalette>

namespace platform {

QColor toQColor(OleColor c)
{
    // The high bit marks a system colour whose index is the low byte, e.g. kSysWindow 0x80000005
    // gives index 5 and so the palette's Base.
    if (c & 0x80000000u) {
        const QPalette pal = QApplication::palette();
        switch (c & 0xFFu) {
        case 0x04: return pal.color(QPalette::Window);          // menu background
        case 0x05: return pal.color(QPalette::Base);            // window background
        case 0x08: return pal.color(QPalette::Text);            // window text
        case 0x09: return pal.color(QPalette::HighlightedText); // active title text
        case 0x0F: return pal.color(QPalette::Button);          // button face
        case 0x12: return pal.color(QPalette::ButtonText);
        // Any other system index falls back to the window colour.
        default: return pal.color(QPalette::Window);
        }
    }
    // Red sits in the low byte and blue in the third, e.g. kLightOrange 0x0080C0FF gives red 255,
    // green 192 and blue 128.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

} // namespace platform
