/*
 * Implements the borderless fixed-size window. Sizes are kept in twips and turned into pixels on
 * each change. Painting fills the back colour and then draws the picture unscaled. Closes take two
 * paths: the program's own Unload always closes, and any other close asks QueryUnload first. Show,
 * screen-change and pixel-ratio events run followPixelRatio, which reports a new ratio to
 * subclasses only when a picture is set and its ratio differs from the window's.
 */
#include "app/platform/Form.h"

#include <QEvent>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace platform {

Form::Form()
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_NoMousePropagation);
}

bool Form::event(QEvent* e)
{
    // The base class handles the event first, so its mouse handling and its result stay as they
    // are; the ratio check only adds to it.
    const bool handled = MouseSurface::event(e);
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        followPixelRatio();
        break;
    default:
        break;
    }
    return handled;
}

void Form::followPixelRatio()
{
    // The background picture tells what ratio the pictures were drawn for.
    const qreal ratio = devicePixelRatioF();
    // With no picture there is nothing to redraw, and equal ratios mean the pictures already fit,
    // so repeated Show events cost nothing.
    if (picture_.isNull() || qFuzzyCompare(picture_.devicePixelRatio(), ratio))
        return;
    pixelRatioChanged(ratio);
}

void Form::setWidth(Twips w)
{
    width_ = w;
    applySize();
}

void Form::setHeight(Twips h)
{
    height_ = h;
    applySize();
}

void Form::applySize() { setFixedSize(toPixels(width_), toPixels(height_)); }

void Form::setPicture(const QPixmap& p)
{
    picture_ = p;
    update();
}

void Form::setBackColor(OleColor c)
{
    backColor_ = c;
    update();
}

void Form::setWindowState(int state)
{
    // Any value other than 1 restores the window.
    if (state == 1)
        showMinimized();
    else
        showNormal();
}

void Form::centreOnScreen()
{
    // A window not yet shown may have no screen, so the primary screen is used instead; with no
    // screen at all the window stays where it is.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    move(startPlace(QSize(toPixels(width_), toPixels(height_)), s->availableGeometry()));
}

QPoint startPlace(QSize window, const QRect& area)
{
    int x = area.left() + (area.width() - window.width()) / 2;
    int y = area.top() + (area.height() - window.height()) / 2;
    // Example: a 900-pixel-wide window in an 800-wide area whose left is 0 gets x = 799 + 1 - 900
    // = -100, so its right edge meets the area's right edge.
    if (window.width() > area.width())
        x = area.right() + 1 - window.width();
    if (window.height() > area.height())
        y = area.top();
    return {x, y};
}

void Form::Unload()
{
    // The flag is set only around close(), so closeEvent can tell this close from any other; it is
    // cleared again whether or not the window closed.
    unloading_ = true;
    close();
    unloading_ = false;
}

void Form::closeEvent(QCloseEvent* event)
{
    if (unloading_) {
        event->accept();
        return;
    }
    // Cancel starts at 0, so a handler that leaves it alone lets the window close.
    short cancel = 0;
    QueryUnload(cancel);
    if (cancel != 0)
        event->ignore();
    else
        event->accept();
}

void Form::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(backColor_));
    if (!picture_.isNull())
        p.drawPixmap(0, 0, picture_);
    // A ratio that changed without a screen change still gets its pictures,
    // once this paint is over.
    if (!picture_.isNull() && !qFuzzyCompare(picture_.devicePixelRatio(), devicePixelRatioF()))
        QMetaObject::invokeMethod(this, &Form::followPixelRatio, Qt::QueuedConnection);
}

} // namespace platform
