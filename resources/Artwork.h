#pragma once

// The pictures of the window, drawn by code at start-up from the layout
// figures, each at its designed pixel size.

#include <QPixmap>

namespace artwork {

QPixmap slipBackground();  // 603 x 316: five game panels, slots, captions, ball strip
QPixmap icon();            // 32 x 32: a red gaming chip
QPixmap iconAt(int size);  // the same chip drawn at size x size, for menus and software centres
QPixmap aboutPicture();    // 311 x 234: a small message window
QPixmap ballTray();        // 279 x 40: near black shading to green
QPixmap greenBall();       // 24 x 24
QPixmap orangeBall();      // 24 x 24
QPixmap autoHover();       // 56 x 18: 자동, hover look
QPixmap autoPressed();     // 56 x 18: 자동, pressed look
QPixmap cancelHover();     // 56 x 18: 취소, hover look
QPixmap cancelPressed();   // 56 x 18: 취소, pressed look
QPixmap tick();            // 12 x 21: the marker stroke on a chosen cell

// The family used for Korean text ("굴림", "돋움", "MS Sans Serif" stand-ins).
QString koreanFamily();

} // namespace artwork
