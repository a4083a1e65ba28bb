/*
 * Turns Qt mouse events into MouseDown, MouseMove, MouseUp and Click signals carrying button
 * codes, shift codes and twip positions. Each press makes its surface the target of the single
 * MouseCapture, an application-wide event filter that sends moves and the release to that surface
 * wherever the pointer is, even after the press hid it. The release clears the capture. Click
 * follows only a left release inside the surface's rectangle after a left press on it.
 */
#include "app/platform/MouseSurface.h"

#include "app/platform/Units.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

namespace platform {

short buttonCode(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return kLeftButton;
    case Qt::RightButton: return kRightButton;
    case Qt::MiddleButton: return kMiddleButton;
    // Any button other than these three reports 0.
    default: return 0;
    }
}

short buttonsCode(Qt::MouseButtons b)
{
    short code = 0;
    // Held buttons add up: left and right together give 3.
    if (b & Qt::LeftButton) code |= kLeftButton;
    if (b & Qt::RightButton) code |= kRightButton;
    if (b & Qt::MiddleButton) code |= kMiddleButton;
    return code;
}

short shiftCode(Qt::KeyboardModifiers m)
{
    short code = 0;
    if (m & Qt::ShiftModifier) code |= kShiftMask;
    if (m & Qt::ControlModifier) code |= kCtrlMask;
    if (m & Qt::AltModifier) code |= kAltMask;
    return code;
}

MouseSurface::MouseSurface(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    // The first surface creates the one capture filter for the whole application; later calls only
    // return it.
    MouseCapture::install();
    installAccessibility();
}

MouseSurface::~MouseSurface()
{
    // A surface that goes while its press is held (the window closed from the
    // keyboard meanwhile) must not stay the target of the capture.
    if (MouseCapture::current() == this)
        MouseCapture::release();
}

void MouseSurface::mousePressEvent(QMouseEvent* event)
{
    // Accepted so the press does not pass on to the parent widget.
    event->accept();
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
    // Every press, of any button, takes the capture.
    MouseCapture::begin(this);
    const QPointF p = event->position();
    emit MouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), toTwips(p.x()),
                   toTwips(p.y()));
}

void MouseSurface::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void MouseSurface::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const QPointF p = event->position();
    emit MouseMove(buttonsCode(event->buttons()), shiftCode(event->modifiers()), toTwips(p.x()),
                   toTwips(p.y()));
}

void MouseSurface::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    release(event, event->position());
}

void MouseSurface::deliverCapturedRelease(QMouseEvent* event)
{
    // The event's position is relative to the widget it was sent to, so the global position is
    // mapped into this surface.
    release(event, mapFromGlobal(event->globalPosition()));
}

void MouseSurface::deliverCapturedMove(QMouseEvent* event)
{
    const QPointF p = mapFromGlobal(event->globalPosition());
    emit MouseMove(buttonsCode(event->buttons()), shiftCode(event->modifiers()), toTwips(p.x()),
                   toTwips(p.y()));
}

void MouseSurface::release(QMouseEvent* event, QPointF local)
{
    // The capture is cleared before any handler runs, so a handler that hides or deletes widgets
    // starts with no capture held.
    MouseCapture::release();
    // Example: a left press on the surface that is dragged off and released outside its rectangle
    // still reports MouseUp but raises no Click.
    const bool click = event->button() == Qt::LeftButton && leftPressed_
        && rect().contains(local.toPoint());
    if (event->button() == Qt::LeftButton)
        leftPressed_ = false;
    // A MouseUp handler may delete the surface; the guarded pointer then turns null and Click is
    // not sent.
    QPointer<MouseSurface> self(this);
    emit MouseUp(buttonCode(event->button()), shiftCode(event->modifiers()), toTwips(local.x()),
                 toTwips(local.y()));
    if (click && self)
        emit Click();
}

MouseCapture* MouseCapture::instance()
{
    // Made on first use, parented to the application so it is deleted with it, and installed to
    // filter every object's events.
    static MouseCapture* capture = [] {
        auto* c = new MouseCapture;
        c->setParent(qApp);
        qApp->installEventFilter(c);
        return c;
    }();
    return capture;
}

void MouseCapture::install() { instance(); }
void MouseCapture::begin(MouseSurface* s) { instance()->captured_ = s; }
MouseSurface* MouseCapture::current() { return instance()->captured_; }
void MouseCapture::release() { instance()->captured_ = nullptr; }

bool MouseCapture::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    // Qt forgets the pressed widget when it is hidden and then drops the moves
    // and the release at the window, before any widget sees them: catch them there.
    if (captured_ && !captured_->isVisible() && watched->isWindowType()
        && (type == QEvent::MouseButtonRelease || type == QEvent::MouseMove)
        && captured_->window()->windowHandle() == watched) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (type == QEvent::MouseButtonRelease)
            captured_->deliverCapturedRelease(me);
        else if (me->buttons() != Qt::NoButton)
            captured_->deliverCapturedMove(me);
        // The event still goes on to the window so Qt keeps its own state; only moves with a
        // button held are passed to the surface.
        return QObject::eventFilter(watched, event);
    }
    // While the capture is held, a move or release sent to any other widget goes to the captured
    // surface instead and stops there; a move with no button held passes through untouched.
    if (captured_ && watched != captured_
        && (type == QEvent::MouseButtonRelease || type == QEvent::MouseMove)
        && watched->isWidgetType()) {
        auto* me = static_cast<QMouseEvent*>(event);
        // Read once, because delivering the release clears captured_.
        MouseSurface* target = captured_;
        if (type == QEvent::MouseButtonRelease)
            target->deliverCapturedRelease(me);
        else if (me->buttons() != Qt::NoButton)
            target->deliverCapturedMove(me);
        else
            return QObject::eventFilter(watched, event);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
