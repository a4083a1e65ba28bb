#pragma once

#include <QPointer>
#include <QWidget>

class QMouseEvent;

namespace platform {

// Mouse buttons and shift keys as the handlers receive them.
enum MouseButton : short { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftKey : short { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

// A surface that reports Click, MouseDown, MouseMove and MouseUp with the
// button, the shift state and the place in twips, relative to itself.
class MouseSurface : public QWidget {
    Q_OBJECT
public:
    explicit MouseSurface(QWidget* parent = nullptr);
    ~MouseSurface() override;

    // Delivers a release that belongs to this surface because the press began
    // on it, wherever the mouse is now and even if the press hid it.
    void deliverCapturedRelease(QMouseEvent* event);
    void deliverCapturedMove(QMouseEvent* event);

signals:
    void Click();
    void MouseDown(short Button, short Shift, float X, float Y);
    void MouseMove(short Button, short Shift, float X, float Y);
    void MouseUp(short Button, short Shift, float X, float Y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // No handler answers DblClick: the second press of a double-click is a
    // press like the first, so a quick second click counts as a click.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void release(QMouseEvent* event, QPointF local);
    bool leftPressed_ = false;
};

// Gives labels, images and the window their accessible roles.
void installAccessibility();

short buttonCode(Qt::MouseButton b);
short buttonsCode(Qt::MouseButtons b);
short shiftCode(Qt::KeyboardModifiers m);

// The mouse stays with the control a press began on until that button is
// released, as the window system of the original desktop did: Qt forgets its
// grab when the pressed widget is hidden, so this filter keeps it instead.
class MouseCapture : public QObject {
public:
    static void install();
    static void begin(MouseSurface* s);
    static MouseSurface* current();
    static void release();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<MouseSurface> captured_;
    static MouseCapture* instance();
};

} // namespace platform
