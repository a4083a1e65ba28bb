#include "app/Con_PacketMod.h"

#include "app/platform/MouseSurface.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace Con_PacketMod {

namespace {

// The desktop moves the window itself where it can (window managers on X11,
// Wayland), which also gives snapping and the like. Without one, as on a bare
// X server, the window follows the mouse by our own hand.
class DesktopMover : public WindowMover {
public:
    void moveWithMouse(QWidget* window) override
    {
        QWindow* handle = window->windowHandle();
        if (handle && handle->startSystemMove())
            return;
        // The release came before we got here: there is nothing to follow.
        if (QGuiApplication::mouseButtons() == Qt::NoButton)
            return;
        ManualMove move(window, QCursor::pos());
        move.exec();
    }
};

WindowMover* g_mover = nullptr;

} // namespace

WindowMover& windowMover()
{
    static DesktopMover desktop;
    return g_mover ? *g_mover : desktop;
}

void setWindowMover(WindowMover* mover) { g_mover = mover; }

std::int32_t ReleaseCapture()
{
    platform::MouseCapture::release();
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    return 1;
}

std::int32_t SendMessageA(QWidget* hWnd, std::int32_t Msg, std::int32_t wParam,
                          [[maybe_unused]] std::int32_t lParam)
{
    if (hWnd && Msg == WM_NCLBUTTONDOWN && wParam == HTCAPTION)
        windowMover().moveWithMouse(hWnd->window());
    return 0;
}

ManualMove::ManualMove(QWidget* window, QPoint pressGlobal)
    : window_(window), offset_(pressGlobal - window->pos())
{
    connect(window, &QObject::destroyed, this, [this] { finish(); });
    qApp->installEventFilter(this);
}

ManualMove::~ManualMove() { qApp->removeEventFilter(this); }

void ManualMove::exec()
{
    if (finished_)
        return;
    QEventLoop loop;
    loop_ = &loop;
    loop.exec();
    loop_ = nullptr;
}

void ManualMove::finish()
{
    finished_ = true;
    if (loop_)
        loop_->quit();
}

bool ManualMove::eventFilter(QObject* watched, QEvent* event)
{
    // Only widgets: Qt's own bookkeeping on the native window stays untouched.
    if (finished_ || !watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* me = static_cast<QMouseEvent*>(event);
        if (me->buttons() == Qt::NoButton) {
            // The release went somewhere we never heard of.
            finish();
            return false;
        }
        if (window_)
            window_->move(me->globalPosition().toPoint() - offset_);
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::MouseButtonRelease:
        // The release itself goes on, so the pressed widget forgets its press.
        finish();
        return false;
    case QEvent::Hide:
        if (watched == window_)
            finish();
        return false;
    default:
        return false;
    }
}

} // namespace Con_PacketMod
