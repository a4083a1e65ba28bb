#pragma once

// The pictures of the window, drawn by code at start-up from the layout
// figures, each at its designed pixel size.

#include <QPixmap>

namespace artwork {

// Each picture has its logical size in pixels, drawn for a screen of the given
// device pixel ratio (1, 1.25, 1.5, 2, ...): a pixmap of that many more device
// pixels that paints over the same logical place, crisp on that screen.
QPixmap slipBackground(qreal ratio = 1);  // 603 x 316: five game panels, slots, captions, ball strip
QPixmap icon(qreal ratio = 1);            // 32 x 32: a red gaming chip
QPixmap iconAt(int size);                 // the same chip drawn at size x size, for menus and software centres
QPixmap aboutPicture(qreal ratio = 1);    // 311 x 234: a small message window
QPixmap ballTray(qreal ratio = 1);        // 279 x 40: near black shading to green
QPixmap greenBall(qreal ratio = 1);       // 24 x 24
QPixmap orangeBall(qreal ratio = 1);      // 24 x 24
QPixmap autoHover(qreal ratio = 1);       // 56 x 18: 자동, hover look
QPixmap autoPressed(qreal ratio = 1);     // 56 x 18: 자동, pressed look
QPixmap cancelHover(qreal ratio = 1);     // 56 x 18: 취소, hover look
QPixmap cancelPressed(qreal ratio = 1);   // 56 x 18: 취소, pressed look
QPixmap tick(qreal ratio = 1);            // 12 x 21: the marker stroke on a chosen cell

// The family used for Korean text ("굴림", "돋움", "MS Sans Serif" stand-ins).
QString koreanFamily();
// A narrower family from the same set, for places the widest figures crowd.
QString narrowFamily();

} // namespace artwork
