#pragma once

// The two desktop calls behind the borderless window's drag: drop any mouse
// capture, then tell the window its caption was pressed, which moves it with
// the mouse until the button is released.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <cstdint>

class QEventLoop;
class QWidget;

namespace Con_PacketMod {

inline constexpr std::int32_t WM_NCLBUTTONDOWN = 0xA1;
inline constexpr std::int32_t HTCAPTION = 2;

// Ends any mouse capture of the program, so later releases go where the mouse is.
std::int32_t ReleaseCapture();

// WM_NCLBUTTONDOWN with HTCAPTION moves the window hWnd belongs to with the
// mouse; every other message is ignored. Always answers 0.
std::int32_t SendMessageA(QWidget* hWnd, std::int32_t Msg, std::int32_t wParam,
                          std::int32_t lParam);

// Moves a window with the mouse while a button is held. The desktop's own
// mover is used unless a test puts another in its place.
class WindowMover {
public:
    virtual ~WindowMover() = default;
    virtual void moveWithMouse(QWidget* window) = 0;
};

WindowMover& windowMover();
// Replaces the mover (nullptr restores the desktop's).
void setWindowMover(WindowMover* mover);

// The move without a window manager: keeps the offset between the mouse and
// the window at the press and moves the window after every mouse move, until
// a button is released or the window is hidden or destroyed. While it runs the
// window's widgets hear no mouse presses or moves.
class ManualMove : public QObject {
public:
    ManualMove(QWidget* window, QPoint pressGlobal);
    ~ManualMove() override;

    bool finished() const { return finished_; }
    // Lets events run until the move has finished.
    void exec();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finish();

    QPointer<QWidget> window_;
    QPoint offset_;
    bool finished_ = false;
    QEventLoop* loop_ = nullptr;
};

} // namespace Con_PacketMod
